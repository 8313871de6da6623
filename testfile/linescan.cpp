#include "testfile/linescan.h"

#include "testfile/errors.h"
#include "testfile/filedescriptor.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace testfile::detail {

int openTestFile(const QString &path, int *fd, qint64 *size)
{
    *fd = -1;
    *size = 0;
    // A NUL would silently cut the name short at the system call.
    if (path.isEmpty() || path.contains(QChar(u'\0')))
        return Err::BadFileName;

    // O_NONBLOCK: opening a FIFO must not wait for a writer; the type check
    // below refuses it anyway.
    FileDescriptor file(::open(QFile::encodeName(path).constData(),
                               O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (!file.isValid())
        return errorFromErrno(errno, path);

    struct stat st;
    if (::fstat(file.get(), &st) != 0)
        return errorFromErrno(errno);
    // Folders, FIFOs and devices open fine but are no test files, and some
    // would never end (/dev/zero).
    if (!S_ISREG(st.st_mode) || st.st_size > MaxFileSize)
        return Err::PathFileAccessError;

    *size = st.st_size;
    *fd = file.release();
    return Err::None;
}

int readFully(int fd, char *buffer, qsizetype size, qsizetype *filled)
{
    *filled = 0;
    while (*filled < size) {
        const ssize_t n = ::read(fd, buffer + *filled, size_t(size - *filled));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errorFromErrno(errno);
        }
        if (n == 0)
            break;
        *filled += n;
    }
    return Err::None;
}

int loadTestFile(const QString &path, QByteArray *bytes)
{
    bytes->clear();
    int raw = -1;
    qint64 size = 0;
    const int error = openTestFile(path, &raw, &size);
    if (error != Err::None)
        return error;
    FileDescriptor file(raw);

    // One byte of slack so a file that grew since it was opened shows up
    // without a second allocation in the common case.
    QByteArray data(qsizetype(size) + 1, Qt::Uninitialized);
    qsizetype total = 0;
    for (;;) {
        qsizetype filled = 0;
        const int readError = readFully(file.get(), data.data() + total, data.size() - total, &filled);
        if (readError != Err::None)
            return readError;
        total += filled;
        if (total < data.size())
            break;
        if (total > MaxFileSize)
            return Err::PathFileAccessError;
        data.resize(qMin<qsizetype>(total * 2, MaxFileSize + 1));
    }
    data.truncate(total);
    *bytes = std::move(data);
    return Err::None;
}

static bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

qsizetype byteOrderMarkLength(QByteArrayView bytes)
{
    return bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
}

int parseAnswerField(QByteArrayView line, qint16 *value)
{
    // The program itself writes three plain digits.
    if (line.size() == 3 && isDigit(line[0]) && isDigit(line[1]) && isDigit(line[2])) {
        *value = qint16((line[0] - '0') * 100 + (line[1] - '0') * 10 + (line[2] - '0'));
        return Err::None;
    }
    *value = 0;
    const char *p = line.data();
    const char *end = p + line.size();
    while (p != end && (*p == ' ' || *p == '\t'))
        ++p;
    // The field ends at a comma or a blank; whatever follows on the line is
    // discarded.
    const char *fieldEnd = p;
    while (fieldEnd != end && *fieldEnd != ',' && *fieldEnd != ' ' && *fieldEnd != '\t')
        ++fieldEnd;
    if (p == fieldEnd)
        return Err::None; // an empty field reads as 0

    bool negative = false;
    if (*p == '+' || *p == '-') {
        negative = *p == '-';
        ++p;
    }

    // Anything past 32768 is an overflow already; stop growing there so
    // long digit runs cannot overflow the accumulator.
    constexpr qint32 Saturated = 100000;
    qint32 magnitude = 0;
    bool anyDigit = false;
    for (; p != fieldEnd && *p >= '0' && *p <= '9'; ++p) {
        anyDigit = true;
        if (magnitude < Saturated)
            magnitude = magnitude * 10 + (*p - '0');
    }

    // A decimal fraction rounds half to even.
    int roundUp = 0;
    if (p != fieldEnd && *p == '.') {
        ++p;
        const char *fraction = p;
        for (; p != fieldEnd && *p >= '0' && *p <= '9'; ++p)
            anyDigit = true;
        if (fraction != p) {
            const char first = *fraction;
            bool restNonZero = false;
            for (const char *q = fraction + 1; q != p; ++q)
                restNonZero |= *q != '0';
            if (first > '5' || (first == '5' && (restNonZero || magnitude % 2 == 1)))
                roundUp = 1;
        }
    }
    if (!anyDigit || p != fieldEnd)
        return Err::TypeMismatch;

    const qint32 result = (negative ? -1 : 1) * (magnitude + roundUp);
    if (result < -32768 || result > 32767)
        return Err::Overflow;
    *value = qint16(result);
    return Err::None;
}

int scanRecord(LineScanner &scanner, RecordBytes *record)
{
    for (QByteArrayView &line : record->textLines) {
        if (!scanner.nextLine(&line))
            return Err::InputPastEnd;
    }
    QByteArrayView numberLine;
    if (!scanner.nextLine(&numberLine))
        return Err::InputPastEnd;
    return parseAnswerField(numberLine, &record->answerField);
}

namespace {

// Bit i set where byte i is a CR, resp. an LF.
struct BlockMasks
{
    quint64 cr = 0;
    quint64 lf = 0;
};

BlockMasks scalarMasks(const char *p, qsizetype n)
{
    BlockMasks masks;
    for (qsizetype i = 0; i < n; ++i) {
        masks.cr |= quint64(p[i] == '\r') << i;
        masks.lf |= quint64(p[i] == '\n') << i;
    }
    return masks;
}

BlockMasks blockMasks(const char *p)
{
#if defined(__SSE2__)
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i lf = _mm_set1_epi8('\n');
    BlockMasks masks;
    for (int i = 0; i < 4; ++i) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + 16 * i));
        masks.cr |= quint64(quint32(_mm_movemask_epi8(_mm_cmpeq_epi8(v, cr)))) << (16 * i);
        masks.lf |= quint64(quint32(_mm_movemask_epi8(_mm_cmpeq_epi8(v, lf)))) << (16 * i);
    }
    return masks;
#else
    return scalarMasks(p, 64);
#endif
}

} // namespace

void RecordCounter::feed(QByteArrayView piece)
{
    if (m_error != Err::None || piece.isEmpty())
        return;
    const char *begin = piece.data();
    const char *end = begin + piece.size();
    // Where the line after a line end starts: past a CR LF as one.
    const auto nextLineStart = [end](const char *lineEnd) {
        return lineEnd + (*lineEnd == '\r' && lineEnd + 1 != end && lineEnd[1] == '\n' ? 2 : 1);
    };

    const char *lineStart = begin;
    if (m_afterCr && *begin == '\n')
        ++lineStart; // the second half of a CR LF cut by the piece boundary
    const char *numberStart = lineStart; // of the sixth line, once it has begun
    const char *lastLineEnd = nullptr;
    int lineInRecord = m_lineInRecord;

    // Every CR ends a line, and so does every LF not right after a CR. The
    // line ends of a block are bits of a mask: text lines are passed by
    // clearing bits, and only the sixth line of a record is looked at.
    quint64 previousCr = m_afterCr ? 1 : 0;
    for (const char *block = begin; block < end; block += 64) {
        const qsizetype n = qMin<qsizetype>(64, end - block);
        const BlockMasks masks = n == 64 ? blockMasks(block) : scalarMasks(block, n);
        quint64 ends = masks.cr | (masks.lf & ~(masks.lf & ((masks.cr << 1) | previousCr)));
        previousCr = masks.cr >> 63;
        while (ends != 0) {
            if (lineInRecord < 5) {
                quint64 lowest = 0;
                do {
                    lowest = ends & (~ends + 1);
                    ends ^= lowest;
                    ++lineInRecord;
                } while (ends != 0 && lineInRecord < 5);
                lastLineEnd = block + qCountTrailingZeroBits(lowest);
                if (lineInRecord == 5)
                    numberStart = nextLineStart(lastLineEnd);
                continue;
            }
            lastLineEnd = block + qCountTrailingZeroBits(ends);
            ends &= ends - 1;
            if (!endNumberLine(QByteArrayView(numberStart, lastLineEnd - numberStart))) {
                m_lineInRecord = lineInRecord;
                return;
            }
            lineInRecord = 0;
        }
    }
    m_lineInRecord = lineInRecord;
    m_afterCr = end[-1] == '\r';

    // Bytes after the last line end belong to a line that goes on in the
    // next piece, or is the last line of the file.
    if (lastLineEnd)
        lineStart = nextLineStart(lastLineEnd);
    if (lineStart < end)
        m_lineOpen = true;
    else if (lastLineEnd)
        m_lineOpen = false;
    if (lineInRecord == 5 && numberStart < end)
        m_numberLine.append(numberStart, end - numberStart);
}

bool RecordCounter::endNumberLine(QByteArrayView lastPart)
{
    m_lineOpen = false;
    QByteArrayView line = lastPart;
    const bool joined = !m_numberLine.isEmpty();
    if (joined) {
        m_numberLine.append(lastPart);
        line = m_numberLine;
    }
    qint16 value = 0;
    m_error = parseAnswerField(line, &value);
    if (joined)
        m_numberLine.clear();
    if (m_error != Err::None)
        return false;
    ++m_records;
    return true;
}

int RecordCounter::finish(qint64 *count)
{
    // A last line without a line end still counts.
    if (m_error == Err::None && m_lineOpen) {
        if (m_lineInRecord < 5)
            ++m_lineInRecord;
        else if (endNumberLine(QByteArrayView()))
            m_lineInRecord = 0;
    }
    if (m_error == Err::None && m_lineInRecord != 0)
        m_error = Err::InputPastEnd;
    *count = m_records;
    return m_error;
}

int countRecordsInPieces(QByteArrayView bytes, qsizetype pieceSize, qint64 *count)
{
    bytes = bytes.sliced(byteOrderMarkLength(bytes));
    RecordCounter counter;
    for (qsizetype at = 0; at < bytes.size(); at += pieceSize)
        counter.feed(bytes.sliced(at, qMin(pieceSize, bytes.size() - at)));
    return counter.finish(count);
}

} // namespace testfile::detail
