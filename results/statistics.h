#pragma once

#include "runrecording.h"
#include "testresults.h"

#include <QDateTime>
#include <QString>

#include <array>
#include <optional>
#include <vector>

// The item analysis of a test's recorded runs, as Moodle's quiz statistics
// report defines it (the formulas are written out in DESIGN.md). Pure
// functions, Qt Core only: the window, the command line and the tests all
// compute through these.
//
// An item score is 1 for a right answer and 0 otherwise. A run's test score
// X is the sum of its item scores. Every figure that its formula leaves
// undefined (a division by zero, too few runs) is an empty optional, never
// 0 or NaN.
namespace results {

// Which runs the statistics count. A run counts only once it has ended (by
// the end message, Quit or the window closing): one under way may still
// change. A student is the pair (account, student name): with personal
// accounts the account tells people apart, on a shared account the name
// typed at Begin does.
enum class Counting {
    FirstRunPerStudent, // the earliest ended run of each student (the default)
    EveryRun,           // every ended run, each as if by another student
};

// The figures of one question, in Moodle's units: percentages.
struct ItemFigures
{
    int answered = 0;                      // s_i: the counted runs that answered it
    std::optional<double> facility;        // F_i
    std::optional<double> sd;              // SD_i
    std::optional<double> randomGuess;     // 100 / number of non-empty responses
    std::optional<double> discrimination;  // D_i = 100 r(x_i, X - x_i)
    std::optional<double> efficiency;      // DE_i
};

// The figures of the whole test. Mean, median, sd and standardError are
// percentages of the number of questions; cic and errorRatio percentages;
// skewness and kurtosis plain numbers, as Moodle shows them.
struct TestFigures
{
    int runs = 0;
    int questions = 0;
    std::optional<double> mean;
    std::optional<double> median;
    std::optional<double> sd;
    std::optional<double> skewness;
    std::optional<double> kurtosis;
    std::optional<double> cic;
    std::optional<double> errorRatio;
    std::optional<double> standardError;
};

// Sample variance (divided by s - 1); undefined below two values.
std::optional<double> sampleVariance(const std::vector<double> &values);

// One question's figures from the item scores x of the runs that answered it
// and, in the same order, the rest-of-test scores X - x of those runs.
ItemFigures itemFigures(const std::vector<double> &itemScores,
                        const std::vector<double> &restScores, int nonEmptyResponses);

// The test's figures from the counted runs' scores, the number of questions
// and each question's item-score variance (undefined when the question was
// answered by fewer than two counted runs).
TestFigures testFigures(const std::vector<double> &scores, int questions,
                        const std::vector<std::optional<double>> &itemVariances);

// One run as the students table shows it.
struct RunRow
{
    recording::Run run;
    QDateTime ended; // invalid while under way
    std::optional<recording::RunEnd> endedBy;
    int answered = 0; // every answer the run recorded, as the student saw them
    int correct = 0;
    bool counted = false; // part of the statistics under the chosen Counting

    // The percentage the student saw: correct over answered.
    std::optional<double> percentage() const;
    // Seconds from start to end; undefined while under way.
    std::optional<qint64> durationSeconds() const;
};

// One question (one content hash) as the questions table shows it.
struct QuestionRow
{
    QString hash;
    QString question;
    std::array<QString, 4> responses;
    int right = 0;                   // 1..4, 0 when the answer code named none
    std::array<int, 4> chosen = {};  // counted runs that chose each response
    ItemFigures figures;
};

// Everything the report shows for one test.
struct Report
{
    QString testFile;
    Counting counting = Counting::FirstRunPerStudent;
    std::vector<RunRow> runs;           // every run, in the order read
    std::vector<QuestionRow> questions; // every question a counted run answered
    TestFigures summary;
};

// Builds the report from a test's answer rows (as ResultsReader::answers()
// gives them: grouped by run, runs by start). A question is its content
// hash; a question answered twice in one run counts with its first answer.
// A counted run that never answered a question is left out of that
// question's figures, as Moodle leaves an attempt out of the figures of a
// question it did not contain; its test score is what it answered right.
Report analyse(const QString &testFile, const std::vector<recording::AnswerRow> &rows,
               Counting counting);
// The same from a test's results as a store keeps them compact: a run's
// answers in the order given, runs shown in the order given.
Report analyse(const QString &testFile, const recording::TestResults &results, Counting counting);

} // namespace results
