#include "testresults.h"

#include "resultsmodule.h"

#include <QHash>

#include <algorithm>
#include <climits>
#include <iterator>
#include <limits>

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

bool readScoreLine(QStringView line, int run, const QHash<qint64, int> &questions,
                   std::vector<ScoredAnswer> *out)
{
    const std::size_t first = out->size();
    auto reject = [&] {
        out->resize(first);
        return false;
    };
    qint64 numbers[4] = {};
    int field = 0;
    bool digits = false;
    for (const QChar c : line) {
        const char16_t u = c.unicode();
        if (u >= u'0' && u <= u'9') {
            if (numbers[field] > (std::numeric_limits<qint64>::max() - 9) / 10)
                return reject();
            numbers[field] = numbers[field] * 10 + (u - u'0');
            digits = true;
        } else if (u == u' ' && digits && field < 3) {
            ++field;
            digits = false;
        } else if (u == u';' && digits && field == 3) {
            const auto question = questions.constFind(numbers[1]);
            if (question == questions.constEnd() || numbers[0] < 1 || numbers[0] > INT_MAX
                || numbers[2] < 1 || numbers[2] > 4 || numbers[3] > 1)
                return reject();
            out->push_back({ run, *question, int(numbers[0]), int(numbers[2]), numbers[3] == 1 });
            std::fill(std::begin(numbers), std::end(numbers), 0);
            field = 0;
            digits = false;
        } else {
            return reject();
        }
    }
    if (field != 0 || digits)
        return reject();
    // Appended as they arrived, which is nearly always in order.
    std::stable_sort(out->begin() + std::ptrdiff_t(first), out->end(),
                     [](const ScoredAnswer &a, const ScoredAnswer &b) { return a.position < b.position; });
    return true;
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
