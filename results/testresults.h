#pragma once

#include "runrecording.h"

#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringView>

#include <array>
#include <optional>
#include <vector>

// A test's results as the item analysis needs them: each run once, each
// distinct question once, and each answer as a few small numbers pointing
// at them. A school's year of runs is half a million answers; read as whole
// rows they cost seconds, read this way a fraction of one.
namespace recording {

struct RecordedRun
{
    Run run;
    QDateTime ended; // invalid while the run is under way
    std::optional<RunEnd> endedBy;
};

struct RecordedQuestion
{
    QString hash;
    QString question;
    std::array<QString, 4> responses;
    int right = 0; // 1..4, 0 when the answer code named none
};

struct ScoredAnswer
{
    int run = 0;      // index into TestResults::runs
    int question = 0; // index into TestResults::questions
    int position = 0;
    int chosen = 0;   // 1..4
    bool correct = false;
};

struct TestResults
{
    std::vector<RecordedRun> runs;           // by start, then run id
    std::vector<RecordedQuestion> questions; // in no particular order
    // Each run's answers in the order they were given (by position).
    std::vector<ScoredAnswer> answers;
};

// The same results from whole answer rows (as ResultsReader::answers()
// orders them); a run's rows keep their order, and each run and each
// question hash appears once.
TestResults compactResults(const std::vector<AnswerRow> &rows);

// A run's answers, or some of them, as a store keeps them in a line of
// "position question chosen correct;" entries, `question` being the store's
// number for it (`questions` maps those to indices). Appends them to `out`
// for run index `run`, in order of position; false, with nothing appended,
// when the line is not such a list or names a question not in `questions`.
bool readScoreLine(QStringView line, int run, const QHash<qint64, int> &questions,
                   std::vector<ScoredAnswer> *out);

} // namespace recording
