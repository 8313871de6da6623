#pragma once

// Counting the records of a file for the authoring window. A teacher may
// point it at any file, however large, so the count must stay near the
// speed of `wc -l`: it finds line ends 64 bytes at a time (SSE2 where the
// processor has it), never builds the text of a line, and parses only
// every sixth line. It takes the file in pieces of any size and resumes
// where the last piece stopped, and it ends with the same count and the
// same error as reading the file record by record, line limits included;
// the tests and the fuzzer hold the two to that.

#include "inputfile.h"
#include "linescanner.h"

#include <QByteArray>
#include <QByteArrayView>

#include <limits>

namespace testfile::detail {

constexpr qint64 NoRecordLimit = std::numeric_limits<qint64>::max();

class RecordCounter
{
public:
    // The text limit must be at least 64 bytes, one block. A record past
    // `maxRecords` ends the count with Err::Overflow.
    explicit RecordCounter(LineLimits limits = LineLimits(), qint64 maxRecords = NoRecordLimit)
        : m_limits(limits), m_maxRecords(maxRecords)
    {
        Q_ASSERT(limits.text >= 64);
    }

    // Pieces go in without a byte order mark.
    void feed(QByteArrayView piece);
    // Once the outcome is known, more pieces change nothing.
    bool failed() const { return m_error != 0; }
    // The error a full read would end with; *count is the records before it.
    [[nodiscard]] int finish(qint64 *count);

private:
    bool endNumberLine(QByteArrayView lastPart);

    LineLimits m_limits;
    qint64 m_maxRecords;
    qint64 m_records = 0;
    int m_error = 0;
    int m_lineInRecord = 0;   // lines of the current record already ended
    qint64 m_offset = 0;      // position in the file of the next piece
    qint64 m_lineStart = 0;   // position in the file where the open line starts
    bool m_afterCr = false;   // the last piece ended with a CR
    QByteArray m_numberLine;  // start of a sixth line cut by a piece boundary
};

// Counts the records of an open file, reading it in pieces of
// CountPieceSize bytes and no further than the outcome needs.
constexpr qsizetype CountPieceSize = 128 * 1024;
[[nodiscard]] int countRecordsInFile(InputFile &file, qint64 *count, qint64 maxRecords = NoRecordLimit);

// The count over bytes in memory fed in pieces of `pieceSize` bytes, so
// that tests and the fuzzer can put piece boundaries anywhere.
[[nodiscard]] int countRecordsInPieces(QByteArrayView bytes, qsizetype pieceSize, qint64 *count,
                                       LineLimits limits = LineLimits());

} // namespace testfile::detail
