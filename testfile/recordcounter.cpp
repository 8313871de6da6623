#include "recordcounter.h"

#include "answerfield.h"
#include "errors.h"

#include <QtAlgorithms>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace testfile::detail {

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
    if (failed() || piece.isEmpty())
        return;
    const char *begin = piece.data();
    const char *end = begin + piece.size();
    const qint64 base = m_offset;
    // Where the line after a line end starts: past a CR LF as one.
    const auto startAfter = [begin, end, base](const char *lineEnd) {
        const bool crLf = *lineEnd == '\r' && lineEnd + 1 != end && lineEnd[1] == '\n';
        return base + (lineEnd - begin) + (crLf ? 2 : 1);
    };
    if (m_afterCr && *begin == '\n')
        m_lineStart = base + 1; // the second half of a CR LF cut by the piece boundary

    // Every CR ends a line, and so does every LF not right after a CR. The
    // line ends of a block are the bits of a mask: text lines are passed by
    // counting bits, and only the sixth line of a record is looked at.
    quint64 previousCr = m_afterCr ? 1 : 0;
    for (const char *block = begin; block < end; block += 64) {
        const qsizetype n = qMin<qsizetype>(64, end - block);
        const BlockMasks masks = n == 64 ? blockMasks(block) : scalarMasks(block, n);
        quint64 ends = masks.cr | (masks.lf & ~((masks.cr << 1) | previousCr));
        previousCr = masks.cr >> 63;
        if (ends == 0)
            continue;
        // Any line but the first to end in a block is shorter than the
        // block, so the text limit (at least 64) needs one check a block.
        const qint64 firstEnd = base + (block - begin) + qCountTrailingZeroBits(ends);
        if (m_lineInRecord < 5 && firstEnd - m_lineStart > m_limits.text) {
            m_error = Err::BadRecordLength;
            return;
        }
        const char *lastTextEnd = nullptr;
        while (ends != 0) {
            if (m_lineInRecord < 5) {
                const int need = 5 - m_lineInRecord;
                if (int(qPopulationCount(ends)) < need) {
                    m_lineInRecord += int(qPopulationCount(ends));
                    lastTextEnd = block + 63 - qCountLeadingZeroBits(ends);
                    break;
                }
                for (int i = 1; i < need; ++i)
                    ends &= ends - 1;
                const char *fifthEnd = block + qCountTrailingZeroBits(ends);
                ends &= ends - 1;
                m_lineInRecord = 5;
                m_lineStart = startAfter(fifthEnd);
                lastTextEnd = nullptr;
                continue;
            }
            const char *lineEnd = block + qCountTrailingZeroBits(ends);
            ends &= ends - 1;
            if (base + (lineEnd - begin) - m_lineStart > m_limits.answer) {
                m_error = Err::BadRecordLength;
                return;
            }
            const char *numberStart = begin + qMax<qint64>(m_lineStart - base, 0);
            if (!endNumberLine(QByteArrayView(numberStart, lineEnd - numberStart)))
                return;
            m_lineInRecord = 0;
            m_lineStart = startAfter(lineEnd);
        }
        if (lastTextEnd)
            m_lineStart = startAfter(lastTextEnd);
    }
    m_afterCr = end[-1] == '\r';
    m_offset = base + piece.size();

    // The line still open goes on in the next piece, or is the file's last.
    const qint64 open = m_offset - m_lineStart;
    if (open > (m_lineInRecord < 5 ? m_limits.text : m_limits.answer))
        m_error = Err::BadRecordLength;
    else if (m_lineInRecord == 5 && open > 0)
        m_numberLine.append(end - qMin<qint64>(open, piece.size()), qMin<qint64>(open, piece.size()));
}

bool RecordCounter::endNumberLine(QByteArrayView lastPart)
{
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
    if (m_records == m_maxRecords) {
        m_error = Err::Overflow;
        return false;
    }
    ++m_records;
    return true;
}

int RecordCounter::finish(qint64 *count)
{
    // A last line without a line end still counts.
    if (!failed() && m_offset > m_lineStart) {
        if (m_lineInRecord < 5)
            ++m_lineInRecord;
        else if (endNumberLine(QByteArrayView()))
            m_lineInRecord = 0;
    }
    if (!failed() && m_lineInRecord != 0)
        m_error = Err::InputPastEnd;
    *count = m_records;
    return m_error;
}

int countRecordsInFile(InputFile &file, qint64 *count, qint64 maxRecords)
{
    *count = 0;
    // Small pieces that stay in the cache: counting a large file then costs
    // about what copying it out of the page cache costs.
    QByteArray buffer(CountPieceSize, Qt::Uninitialized);
    RecordCounter counter(LineLimits(), maxRecords);
    bool first = true;
    while (!counter.failed()) {
        qsizetype filled = 0;
        if (const int error = file.read(buffer.data(), CountPieceSize, &filled))
            return error;
        QByteArrayView piece(buffer.constData(), filled);
        if (first)
            piece = piece.sliced(byteOrderMarkLength(piece));
        first = false;
        counter.feed(piece);
        if (filled < CountPieceSize)
            break;
    }
    return counter.finish(count);
}

int countRecordsInPieces(QByteArrayView bytes, qsizetype pieceSize, qint64 *count, LineLimits limits)
{
    bytes = bytes.sliced(byteOrderMarkLength(bytes));
    RecordCounter counter(limits);
    for (qsizetype at = 0; at < bytes.size() && !counter.failed(); at += pieceSize)
        counter.feed(bytes.sliced(at, qMin(pieceSize, bytes.size() - at)));
    return counter.finish(count);
}

} // namespace testfile::detail
