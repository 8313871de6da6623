#include "statistics.h"

#include <QHash>
#include <QPair>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

namespace results {

namespace {

double mean(const std::vector<double> &values)
{
    return std::accumulate(values.begin(), values.end(), 0.0) / double(values.size());
}

// Sample covariance of two equally long lists (s >= 2).
double covariance(const std::vector<double> &a, double meanA, const std::vector<double> &b,
                  double meanB)
{
    double sum = 0.0;
    for (std::size_t k = 0; k < a.size(); ++k)
        sum += (a[k] - meanA) * (b[k] - meanB);
    return sum / double(a.size() - 1);
}

// Sorts scores: by counting when they are small whole numbers, as item and
// test scores are, which on a school's data is many times faster.
void sortScores(std::vector<double> &values)
{
    constexpr double Largest = 100000.0;
    const bool whole = std::all_of(values.begin(), values.end(), [](double v) {
        return v >= 0.0 && v <= Largest && v == std::floor(v);
    });
    if (!whole) {
        std::sort(values.begin(), values.end());
        return;
    }
    const auto top = values.empty() ? 0.0 : *std::max_element(values.begin(), values.end());
    std::vector<std::size_t> counts(std::size_t(top) + 1, 0);
    for (double v : values)
        ++counts[std::size_t(v)];
    std::size_t k = 0;
    for (std::size_t v = 0; v < counts.size(); ++v)
        for (std::size_t n = 0; n < counts[v]; ++n)
            values[k++] = double(v);
}

} // namespace

std::optional<double> sampleVariance(const std::vector<double> &values)
{
    if (values.size() < 2)
        return std::nullopt;
    const double m = mean(values);
    return covariance(values, m, values, m);
}

ItemFigures itemFigures(const std::vector<double> &x, const std::vector<double> &rest,
                        int nonEmptyResponses)
{
    ItemFigures f;
    f.answered = int(x.size());
    if (nonEmptyResponses > 0)
        f.randomGuess = 100.0 / nonEmptyResponses;
    if (x.empty())
        return f;
    // Item scores run from 0 to 1, so Moodle's division by the score range
    // leaves the figures as they are.
    const double meanX = mean(x);
    f.facility = 100.0 * meanX;
    if (x.size() < 2)
        return f;
    const double meanRest = mean(rest);
    const double varX = covariance(x, meanX, x, meanX);
    const double varRest = covariance(rest, meanRest, rest, meanRest);
    const double cov = covariance(x, meanX, rest, meanRest);
    f.sd = 100.0 * std::sqrt(varX);
    if (varX > 0.0 && varRest > 0.0)
        f.discrimination = 100.0 * cov / std::sqrt(varX * varRest);
    // The largest covariance these two lists of scores can have: both in
    // the same order.
    std::vector<double> xSorted = x;
    std::vector<double> restSorted = rest;
    sortScores(xSorted);
    sortScores(restSorted);
    const double covMax = covariance(xSorted, meanX, restSorted, meanRest);
    if (covMax > 0.0)
        f.efficiency = 100.0 * cov / covMax;
    return f;
}

TestFigures testFigures(const std::vector<double> &scores, int questions,
                        const std::vector<std::optional<double>> &itemVariances)
{
    TestFigures f;
    f.runs = int(scores.size());
    f.questions = questions;
    if (scores.empty() || questions <= 0)
        return f;
    const double s = double(scores.size());
    const double toPercent = 100.0 / questions;

    const double meanX = mean(scores);
    f.mean = meanX * toPercent;
    std::vector<double> sorted = scores;
    sortScores(sorted);
    const std::size_t middle = sorted.size() / 2;
    const double median = sorted.size() % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2.0;
    f.median = median * toPercent;
    if (scores.size() < 2)
        return f;

    double m2 = 0.0, m3 = 0.0, m4 = 0.0;
    for (double x : scores) {
        const double d = x - meanX;
        m2 += d * d;
        m3 += d * d * d;
        m4 += d * d * d * d;
    }
    m2 /= s;
    m3 /= s;
    m4 /= s;
    const double k2 = s * m2 / (s - 1.0);
    const double sd = std::sqrt(k2);
    f.sd = sd * toPercent;
    if (k2 > 0.0 && scores.size() >= 3) {
        const double k3 = s * s * m3 / ((s - 1.0) * (s - 2.0));
        f.skewness = k3 / std::pow(k2, 1.5);
    }
    if (k2 > 0.0 && scores.size() >= 4) {
        const double k4 = s * s * ((s + 1.0) * m4 - 3.0 * (s - 1.0) * m2 * m2)
                / ((s - 1.0) * (s - 2.0) * (s - 3.0));
        f.kurtosis = k4 / (k2 * k2);
    }

    const bool everyVariance = std::all_of(itemVariances.begin(), itemVariances.end(),
                                           [](const std::optional<double> &v) { return v.has_value(); });
    if (questions >= 2 && k2 > 0.0 && everyVariance && int(itemVariances.size()) == questions) {
        double sumItemVariances = 0.0;
        for (const std::optional<double> &v : itemVariances)
            sumItemVariances += *v;
        const double p = questions;
        f.cic = 100.0 * p / (p - 1.0) * (1.0 - sumItemVariances / k2);
        // Above 100 % (possible when few runs share the questions) the
        // error ratio would be the root of a negative number; exactly 100 %
        // may come out a rounding error above.
        const double unexplained = 1.0 - *f.cic / 100.0;
        if (unexplained > -1e-12) {
            f.errorRatio = 100.0 * std::sqrt(std::max(0.0, unexplained));
            f.standardError = *f.errorRatio / 100.0 * sd * toPercent;
        }
    }
    return f;
}

std::optional<double> RunRow::percentage() const
{
    if (answered == 0)
        return std::nullopt;
    return 100.0 * correct / answered;
}

std::optional<qint64> RunRow::durationSeconds() const
{
    if (!ended.isValid() || !run.started.isValid())
        return std::nullopt;
    return run.started.secsTo(ended);
}

namespace {

int nonEmptyResponses(const std::array<QString, 4> &responses)
{
    return int(std::count_if(responses.begin(), responses.end(),
                             [](const QString &r) { return !r.trimmed().isEmpty(); }));
}

} // namespace

Report analyse(const QString &testFile, const std::vector<recording::AnswerRow> &rows,
               Counting counting)
{
    return analyse(testFile, recording::compactResults(rows), counting);
}

Report analyse(const QString &testFile, const recording::TestResults &results, Counting counting)
{
    Report report;
    report.testFile = testFile;
    report.counting = counting;

    // Only runs that answered something are shown, in the order given, and
    // a run's answers are taken in the order given. An answer pointing at no
    // run or question is left out.
    const int questionCount = int(results.questions.size());
    auto usable = [&](const recording::ScoredAnswer &answer) {
        return answer.run >= 0 && std::size_t(answer.run) < results.runs.size() && answer.question >= 0
                && answer.question < questionCount;
    };
    std::vector<int> runOf(results.runs.size(), -1);
    for (const recording::ScoredAnswer &answer : results.answers) {
        if (usable(answer))
            runOf[std::size_t(answer.run)] = 0;
    }
    for (std::size_t k = 0; k < results.runs.size(); ++k) {
        if (runOf[k] < 0)
            continue;
        runOf[k] = int(report.runs.size());
        const recording::RecordedRun &recorded = results.runs[k];
        RunRow run;
        run.run = recorded.run;
        run.ended = recorded.ended;
        run.endedBy = recorded.endedBy;
        report.runs.push_back(std::move(run));
    }
    std::vector<std::vector<std::size_t>> runRows(report.runs.size());
    for (std::size_t k = 0; k < results.answers.size(); ++k) {
        const recording::ScoredAnswer &answer = results.answers[k];
        if (!usable(answer))
            continue;
        const std::size_t index = std::size_t(runOf[std::size_t(answer.run)]);
        RunRow &run = report.runs[index];
        ++run.answered;
        run.correct += answer.correct ? 1 : 0;
        runRows[index].push_back(k);
    }

    // Which runs count: ended ones; by default only each student's earliest.
    std::vector<std::size_t> order(report.runs.size());
    std::iota(order.begin(), order.end(), std::size_t(0));
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        const recording::Run &ra = report.runs[a].run;
        const recording::Run &rb = report.runs[b].run;
        if (ra.started != rb.started)
            return ra.started < rb.started;
        return ra.runId < rb.runId;
    });
    QHash<QPair<QString, QString>, bool> studentCounted;
    for (std::size_t k : order) {
        RunRow &run = report.runs[k];
        if (!run.endedBy)
            continue;
        if (counting == Counting::EveryRun) {
            run.counted = true;
            continue;
        }
        const QPair<QString, QString> student(run.run.account, run.run.student);
        if (!studentCounted.contains(student)) {
            studentCounted.insert(student, true);
            run.counted = true;
        }
    }

    // Each counted run's answers, each question once (its first answer),
    // and the questions some counted run answered.
    std::vector<std::vector<std::size_t>> counted; // row indices per counted run
    std::vector<std::size_t> seenBy(results.questions.size(), 0); // 1 + the last counted run that answered it
    for (std::size_t k : order) {
        if (!report.runs[k].counted)
            continue;
        std::vector<std::size_t> answers;
        answers.reserve(runRows[k].size());
        for (std::size_t r : runRows[k]) {
            const int q = results.answers[r].question;
            if (seenBy[q] != counted.size() + 1) {
                seenBy[q] = counted.size() + 1;
                answers.push_back(r);
            }
        }
        counted.push_back(std::move(answers));
    }

    // The table's order: by question text, then hash, so a question keeps
    // its place however the file and the runs were ordered.
    std::vector<int> byText;
    const std::vector<recording::RecordedQuestion> &seen = results.questions;
    for (std::size_t q = 0; q < seen.size(); ++q) {
        if (seenBy[q] != 0)
            byText.push_back(int(q));
    }
    std::sort(byText.begin(), byText.end(), [&](int a, int b) {
        const int c = seen[a].question.compare(seen[b].question);
        return c != 0 ? c < 0 : seen[a].hash < seen[b].hash;
    });
    std::vector<int> place(seen.size(), -1);
    report.questions.reserve(byText.size());
    for (std::size_t k = 0; k < byText.size(); ++k) {
        place[byText[k]] = int(k);
        const recording::RecordedQuestion &question = seen[byText[k]];
        QuestionRow row;
        row.hash = question.hash;
        row.question = question.question;
        row.responses = question.responses;
        row.right = question.right;
        report.questions.push_back(std::move(row));
    }

    const std::size_t questions = report.questions.size();
    std::vector<std::vector<double>> itemScores(questions);
    std::vector<std::vector<double>> restScores(questions);
    std::vector<double> scores;
    scores.reserve(counted.size());
    for (const std::vector<std::size_t> &run : counted) {
        double total = 0.0;
        for (std::size_t r : run)
            total += results.answers[r].correct ? 1.0 : 0.0;
        scores.push_back(total);
        for (std::size_t r : run) {
            const recording::ScoredAnswer &answer = results.answers[r];
            const int q = place[answer.question];
            const double x = answer.correct ? 1.0 : 0.0;
            itemScores[q].push_back(x);
            restScores[q].push_back(total - x);
            if (answer.chosen >= 1 && answer.chosen <= 4)
                ++report.questions[q].chosen[answer.chosen - 1];
        }
    }

    std::vector<std::optional<double>> itemVariances;
    itemVariances.reserve(questions);
    for (std::size_t q = 0; q < questions; ++q) {
        QuestionRow &question = report.questions[q];
        question.figures = itemFigures(itemScores[q], restScores[q], nonEmptyResponses(question.responses));
        itemVariances.push_back(sampleVariance(itemScores[q]));
    }
    report.summary = testFigures(scores, int(questions), itemVariances);
    return report;
}

} // namespace results
