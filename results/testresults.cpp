#include "testresults.h"

#include "resultsmodule.h"

#include <QHash>

namespace recording {

TestResults compactResults(const std::vector<AnswerRow> &rows)
{
    TestResults results;
    results.answers.reserve(rows.size());
    QHash<QString, int> runIndex;
    QHash<QString, int> questionIndex;
    int current = -1;
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const AnswerRow &row = rows[k];
        // A store gives a run's rows one after another: the previous row's
        // run is tried first.
        if (k == 0 || row.run.runId != rows[k - 1].run.runId) {
            auto it = runIndex.constFind(row.run.runId);
            if (it == runIndex.constEnd()) {
                it = runIndex.insert(row.run.runId, int(results.runs.size()));
                results.runs.push_back({ row.run, row.ended, row.endedBy });
            }
            current = *it;
        }
        auto question = questionIndex.constFind(row.questionHash);
        if (question == questionIndex.constEnd()) {
            question = questionIndex.insert(row.questionHash, int(results.questions.size()));
            results.questions.push_back(
                    { row.questionHash, row.answer.question, row.answer.responses, row.answer.right });
        }
        results.answers.push_back(
                { current, *question, row.answer.position, row.answer.chosen, row.answer.correct });
    }
    return results;
}

bool ResultsReader::testResults(const QString &testFile, TestResults *out)
{
    std::vector<AnswerRow> rows;
    if (!answers(testFile, &rows))
        return false;
    *out = compactResults(rows);
    return true;
}

} // namespace recording
