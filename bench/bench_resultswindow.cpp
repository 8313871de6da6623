// The results window on a school's data: 10 000 runs of a 50-question test.
// Prints, as a markdown table, the median time of the item analysis (each
// way of counting) and of the window from choosing the test to showing its
// figures, after a warm-up; exits non-zero when one takes more than 1 s.
//
//   bench_resultswindow [rounds]      (7 by default; run on the offscreen platform)

#include "resultsbenchdata.h"
#include "resultsdesk.h"
#include "resultswindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <random>

namespace {

// A store that has the rows in memory already: what is timed is the
// window's own work, not a database's.
class MemoryStore : public recording::ResultsReader
{
public:
    explicit MemoryStore(const std::vector<recording::AnswerRow> &rows)
        : m_rows(rows), m_results(recording::compactResults(rows))
    {
    }
    bool tests(std::vector<recording::RecordedTest> *out) override
    {
        *out = { { TestFile, Runs, m_rows.back().run.started } };
        return true;
    }
    bool answers(const QString &, std::vector<recording::AnswerRow> *out) override
    {
        *out = m_rows;
        return true;
    }
    bool testResults(const QString &, recording::TestResults *out) override
    {
        *out = m_results;
        return true;
    }
    bool deleteRun(const QString &) override { return false; }
    bool deleteTest(const QString &) override { return false; }
    QString errorString() const override { return QString(); }

private:
    const std::vector<recording::AnswerRow> &m_rows;
    const recording::TestResults m_results;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true); // the built-in password, whatever this machine has set
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 7;
    const std::vector<recording::AnswerRow> rows = schoolRuns();

    const double first = medianMs(rounds, [&] {
        results::analyse(TestFile, rows, results::Counting::FirstRunPerStudent);
    });
    const double every = medianMs(rounds, [&] { results::analyse(TestFile, rows, results::Counting::EveryRun); });

    BenchDesk desk;
    reports::ResultsWindow window(desk, [&](QString *) { return std::make_unique<MemoryStore>(rows); });
    if (!window.unlock())
        return 1;
    window.show();
    window.setCountEveryRun(true); // the heavier counting
    const double shown = showTestMs(window, rounds);
    if (window.report().summary.runs != Runs || window.report().questions.size() != std::size_t(Questions)) {
        std::fprintf(stderr, "the window shows %d runs and %zu questions\n", window.report().summary.runs,
                     window.report().questions.size());
        return 1;
    }

    std::printf("\n%d runs of a %d-question test (%zu answers), median of %d after a warm-up.\n\n", Runs,
                Questions, rows.size(), rounds);
    std::printf("| Step | Median (ms) | Limit (ms) |\n|---|---:|---:|\n");
    std::printf("| statistics, each student's first run | %.1f | %.0f |\n", first, LimitMs);
    std::printf("| statistics, every run | %.1f | %.0f |\n", every, LimitMs);
    std::printf("| window: choose the test to figures painted (store in memory) | %.1f | %.0f |\n\n", shown,
                LimitMs);
    int status = 0;
    for (double ms : { first, every, shown }) {
        if (ms > LimitMs)
            status = 1;
    }
    if (status)
        std::fprintf(stderr, "A step of the results window took more than %.0f ms.\n", LimitMs);
    return status;
}
