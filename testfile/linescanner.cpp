#include "linescanner.h"

#include "errors.h"

#include <cstring>

namespace testfile::detail {

namespace {

// The first CR or LF in [p, end), or end.
const char *findLineBreak(const char *p, const char *end)
{
    const auto *lf = static_cast<const char *>(std::memchr(p, '\n', size_t(end - p)));
    const char *limit = lf ? lf : end;
    const auto *cr = static_cast<const char *>(std::memchr(p, '\r', size_t(limit - p)));
    return cr ? cr : limit;
}

} // namespace

qsizetype byteOrderMarkLength(QByteArrayView bytes)
{
    return bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
}

LineScanner::LineScanner(const QByteArray &bytes)
    : m_buffer(bytes), m_end(bytes.size()), m_eof(true)
{
    start();
}

LineScanner::LineScanner(InputFile file, qsizetype bufferSize)
    : m_file(std::move(file)), m_buffer(bufferSize, Qt::Uninitialized)
{
    start();
}

void LineScanner::start()
{
    fill();
    m_pos = byteOrderMarkLength(QByteArrayView(m_buffer.constData(), m_end));
    settle();
}

void LineScanner::fill()
{
    if (!m_file || m_eof || m_error != 0)
        return;
    // Keep the unread bytes, the start of a line, at the front.
    if (m_pos != 0) {
        std::memmove(m_buffer.data(), m_buffer.constData() + m_pos, size_t(m_end - m_pos));
        m_end -= m_pos;
        m_pos = 0;
    }
    qsizetype filled = 0;
    const qsizetype room = m_buffer.size() - m_end;
    m_error = m_file->read(m_buffer.data() + m_end, room, &filled);
    m_end += filled;
    if (m_error != 0 || filled < room)
        m_eof = true;
}

void LineScanner::skipLfOfCrLf()
{
    if (!m_crBeforeEnd)
        return;
    if (m_pos == m_end)
        fill();
    if (m_pos != m_end && m_buffer.at(m_pos) == '\n')
        ++m_pos;
    m_crBeforeEnd = false;
}

void LineScanner::settle()
{
    skipLfOfCrLf();
    if (m_pos == m_end)
        fill();
}

int LineScanner::nextLine(qsizetype maxBytes, QByteArrayView *line)
{
    *line = QByteArrayView();
    skipLfOfCrLf();
    for (;;) {
        if (m_error != 0)
            return m_error;
        const char *p = m_buffer.constData() + m_pos;
        const qsizetype available = m_end - m_pos;
        // Looking one byte past the limit tells a line that is too long.
        const char *window = p + qMin(available, maxBytes + 1);
        const char *stop = findLineBreak(p, window);
        if (stop != window) {
            *line = QByteArrayView(p, stop - p);
            m_pos += stop - p + 1;
            if (*stop == '\r') {
                if (m_pos != m_end)
                    m_pos += m_buffer.at(m_pos) == '\n' ? 1 : 0;
                else
                    m_crBeforeEnd = true; // its LF, if any, is still in the file
            }
            return Err::None;
        }
        if (available > maxBytes)
            return Err::BadRecordLength;
        if (m_eof) {
            if (available == 0)
                return Err::InputPastEnd;
            *line = QByteArrayView(p, available);
            m_pos = m_end;
            return Err::None;
        }
        fill();
    }
}

} // namespace testfile::detail
