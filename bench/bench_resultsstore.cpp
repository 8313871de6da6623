// The results window over a real store, the one the settings name (SQLite
// or PostgreSQL; scripts/bench-resultswindow.sh sets it):
//
//   bench_resultsstore fill          adds 10 000 runs of a 50-question test
//   bench_resultsstore sql           prints the same as SQL statements, for
//                                    psql to add them to a server in
//                                    seconds rather than a statement each
//   bench_resultsstore show [rounds] prints the median time from choosing
//                                    the test to its figures painted, and
//                                    exits non-zero above 1 s
//
// Run on the offscreen platform, with a HOME of its own (the built-in
// authoring password).

#include "resultsbenchdata.h"
#include "resultscsv.h"
#include "resultsmodule.h"

#include <QApplication>

#include <cstring>
#include <set>

namespace {

QString sqlText(const QString &text)
{
    return QLatin1Char('\'') + QString(text).replace(QLatin1Char('\''), QLatin1String("''")) + QLatin1Char('\'');
}

// The runs, their answers and ends as INSERT statements of a thousand rows
// each, in one transaction.
void printSql(const std::vector<recording::AnswerRow> &rows)
{
    QTextStream out(stdout);
    out << "BEGIN;\n";
    std::set<QString> runs;
    QStringList values;
    auto flush = [&](const char *table, const char *columns) {
        if (values.isEmpty())
            return;
        out << "INSERT INTO " << table << " (" << columns << ") VALUES\n" << values.join(QLatin1String(",\n"))
            << ";\n";
        values.clear();
    };
    for (const recording::AnswerRow &row : rows) {
        if (!runs.insert(row.run.runId).second)
            continue;
        values << QStringLiteral("(%1, %2, %3, %4, %5, %6)")
                          .arg(sqlText(row.run.runId), sqlText(row.run.testFile), sqlText(row.run.student),
                               sqlText(row.run.account), sqlText(row.run.computer),
                               sqlText(recording::isoTime(row.run.started)));
        if (values.size() == 1000)
            flush("runs", "run_id, test_file, student, account, computer, started");
    }
    flush("runs", "run_id, test_file, student, account, computer, started");
    for (const recording::AnswerRow &row : rows) {
        const recording::Answer &a = row.answer;
        values << QStringLiteral("(%1, %2, %3, %4, %5, %6, %7, %8, %9, %10, %11, %12)")
                          .arg(sqlText(row.run.runId), QString::number(a.position), sqlText(row.questionHash),
                               sqlText(a.question), sqlText(a.responses[0]), sqlText(a.responses[1]),
                               sqlText(a.responses[2]), sqlText(a.responses[3]), QString::number(a.right))
                          .arg(a.chosen)
                          .arg(a.correct ? 1 : 0)
                          .arg(a.seconds);
        if (values.size() == 1000)
            flush("answers", "run_id, position, question_hash, question, response1, response2, response3, "
                             "response4, right_response, chosen, correct, seconds");
    }
    flush("answers", "run_id, position, question_hash, question, response1, response2, response3, "
                     "response4, right_response, chosen, correct, seconds");
    runs.clear();
    for (const recording::AnswerRow &row : rows) {
        if (!row.endedBy || !runs.insert(row.run.runId).second)
            continue;
        values << QStringLiteral("(%1, %2, %3)")
                          .arg(sqlText(row.run.runId), sqlText(recording::isoTime(row.ended)),
                               sqlText(recording::endName(*row.endedBy)));
        if (values.size() == 1000)
            flush("run_ends", "run_id, ended, ended_by");
    }
    flush("run_ends", "run_id, ended, ended_by");
    out << "COMMIT;\n";
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc >= 2 && std::strcmp(argv[1], "fill") == 0) {
        int added = 0;
        QString error;
        if (!recording::importAnswers(schoolRuns(), &added, &error)) {
            std::fprintf(stderr, "bench_resultsstore: %s\n", qPrintable(error));
            return 1;
        }
        std::printf("%d\n", added);
        return 0;
    }
    if (argc >= 2 && std::strcmp(argv[1], "sql") == 0) {
        printSql(schoolRuns());
        return 0;
    }
    if (argc < 2 || std::strcmp(argv[1], "show") != 0) {
        std::fprintf(stderr, "usage: bench_resultsstore fill | sql | show [rounds]\n");
        return 2;
    }
    const int rounds = argc > 2 ? std::max(1, atoi(argv[2])) : 7;
    BenchDesk desk;
    reports::ResultsWindow window(desk, recording::openResultsReader);
    if (!window.unlock())
        return 1;
    window.show();
    window.setCountEveryRun(true);
    const double shown = showTestMs(window, rounds);
    if (window.report().summary.runs != Runs) {
        std::fprintf(stderr, "the window shows %d runs\n", window.report().summary.runs);
        return 1;
    }
    std::printf("%.1f\n", shown);
    return shown > LimitMs ? 1 : 0;
}
