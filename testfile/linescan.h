#pragma once

// Byte-level reading behind TestFileReader and countRecords(). The reader
// walks a file line by line; the counter, which must keep up with large
// files, walks it by 64-byte blocks. Both give the same records and the same
// errors for any bytes, which the tests and the fuzzer hold them to.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <cstring>

namespace testfile::detail {

// Files larger than this are not test files; refusing them keeps a wrong
// pick in the file dialog from filling memory.
constexpr qint64 MaxFileSize = 64 * 1024 * 1024;

// Opens `path` for reading, provided it is a regular file of at most
// MaxFileSize bytes. Returns an error number; on success *fd is the open
// descriptor, which the caller closes, and *size the file's size.
int openTestFile(const QString &path, int *fd, qint64 *size);

// Fills `buffer` from the file as far as it goes; *filled < size only at
// the end of the file. Returns an error number.
int readFully(int fd, char *buffer, qsizetype size, qsizetype *filled);

// Reads the whole test file at `path` into memory. Returns an error number.
int loadTestFile(const QString &path, QByteArray *bytes);

// Bytes of a leading UTF-8 byte order mark, or 0.
qsizetype byteOrderMarkLength(QByteArrayView bytes);

// Converts the sixth line of a record to a 16-bit integer. Returns
// Err::TypeMismatch for a field that is not a number and Err::Overflow for
// one outside -32768..32767.
int parseAnswerField(QByteArrayView line, qint16 *value);

// Walks lines: CR LF, a bare LF and a lone CR each end a line; a last line
// without any line end still counts.
class LineScanner
{
public:
    explicit LineScanner(QByteArrayView bytes)
        : m_pos(bytes.data()), m_end(bytes.data() + bytes.size())
    {
    }

    bool atEnd() const { return m_pos == m_end; }
    qsizetype remaining() const { return m_end - m_pos; }

    // The next line without its line end; false when nothing is left.
    bool nextLine(QByteArrayView *line)
    {
        if (m_pos == m_end)
            return false;
        const char *stop = findLineBreak(m_pos, m_end);
        *line = QByteArrayView(m_pos, stop - m_pos);
        if (stop == m_end)
            m_pos = stop;
        else if (*stop == '\r' && stop + 1 != m_end && stop[1] == '\n')
            m_pos = stop + 2;
        else
            m_pos = stop + 1;
        return true;
    }

private:
    // The first CR or LF in [p, end), or end.
    static const char *findLineBreak(const char *p, const char *end)
    {
        const auto *lf = static_cast<const char *>(std::memchr(p, '\n', size_t(end - p)));
        const char *limit = lf ? lf : end;
        const auto *cr = static_cast<const char *>(std::memchr(p, '\r', size_t(limit - p)));
        return cr ? cr : limit;
    }

    const char *m_pos;
    const char *m_end;
};

// The six lines of one record, still as bytes.
struct RecordBytes
{
    QByteArrayView textLines[5];
    qint16 answerField = 0;
};

// Reads one record. A line missing before the sixth is Err::InputPastEnd;
// the answer field's own errors come from parseAnswerField().
int scanRecord(LineScanner &scanner, RecordBytes *record);

// Counts records over a file fed in pieces of any size, with the same
// outcome as reading it record by record through scanRecord() but without
// looking at text lines at all: it finds line ends 64 bytes at a time and
// parses only every sixth line. Pieces go in without a byte order mark.
class RecordCounter
{
public:
    void feed(QByteArrayView piece);
    // The error a full read would end with; *count is the records before it.
    int finish(qint64 *count);

private:
    bool endNumberLine(QByteArrayView lastPart);

    qint64 m_records = 0;
    int m_error = 0;
    int m_lineInRecord = 0;   // lines of the current record already ended
    bool m_lineOpen = false;  // bytes of an unended line have been fed
    bool m_afterCr = false;   // the last piece ended with a CR
    QByteArray m_numberLine;  // start of a sixth line cut by a piece boundary
};

// countRecordsInData() over pieces of `pieceSize` bytes, so that tests and
// the fuzzer can put piece boundaries anywhere.
int countRecordsInPieces(QByteArrayView bytes, qsizetype pieceSize, qint64 *count);

} // namespace testfile::detail
