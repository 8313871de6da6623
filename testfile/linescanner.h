#pragma once

// Lines of a test file, one at a time, through one buffer of fixed size.
// The test window reads a file at every press, so what a press costs must
// not grow with the file: no line is held past its limit, and no more than
// one buffer is read ahead of the line being taken.

#include "inputfile.h"
#include "record.h"

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

namespace testfile::detail {

// The longest line the reader takes in each place of a record, line end
// not counted.
struct LineLimits
{
    qsizetype text = MaxTextLineBytes;
    qsizetype answer = MaxAnswerLineBytes;
};

// Bytes of a leading UTF-8 byte order mark, or 0.
qsizetype byteOrderMarkLength(QByteArrayView bytes);

// CR LF, a bare LF and a lone CR each end a line; a last line without any
// line end still counts. A leading byte order mark is skipped.
class LineScanner
{
public:
    static constexpr qsizetype DefaultBufferSize = 64 * 1024;

    // Lines of bytes already in memory.
    explicit LineScanner(const QByteArray &bytes);
    // Lines of `file`, read through a buffer of `bufferSize` bytes, which
    // must be larger than any limit given to nextLine().
    explicit LineScanner(InputFile file, qsizetype bufferSize = DefaultBufferSize);

    // No byte is left. A read error still to be reported is not the end.
    bool atEnd() const { return m_pos == m_end && m_eof && m_error == 0; }

    // The next line without its line end, valid until the next call.
    // Returns Err::InputPastEnd when nothing is left, Err::BadRecordLength
    // for a line of more than `maxBytes` bytes (known after reading
    // maxBytes + 1 of them), or the error of a failed read.
    [[nodiscard]] int nextLine(qsizetype maxBytes, QByteArrayView *line);

    // Reads on when the buffer is used up, so that atEnd() is true exactly
    // when the file has no byte left. Ends the life of the last line.
    void settle();

    // The error of a failed read, reported by the next nextLine().
    [[nodiscard]] int error() const { return m_error; }

    // Bytes taken from the file so far (0 for bytes in memory).
    qint64 bytesRead() const { return m_file ? m_file->bytesRead() : 0; }

private:
    // The first fill, past a leading byte order mark.
    void start();
    void fill();
    void skipLfOfCrLf();

    std::optional<InputFile> m_file;
    QByteArray m_buffer;
    qsizetype m_pos = 0;
    qsizetype m_end = 0;
    bool m_eof = false;
    bool m_crBeforeEnd = false; // a line ended in a CR at the buffer's end
    int m_error = 0;
};

} // namespace testfile::detail
