#include "statistics.h"

#include <QTest>

#include <cmath>

using results::Counting;
using results::ItemFigures;
using results::Report;
using results::TestFigures;

using Figure = std::optional<double>;
using Figures = QList<Figure>;
using Scores = std::vector<double>;
Q_DECLARE_METATYPE(Figure)
Q_DECLARE_METATYPE(Scores)

namespace {

const Figure None = std::nullopt;

// Both undefined, or both defined and equal to 1e-12 of the larger.
bool sameFigure(Figure actual, Figure expected)
{
    if (!actual || !expected)
        return actual.has_value() == expected.has_value();
    return std::fabs(*actual - *expected) <= 1e-12 * std::max(1.0, std::fabs(*expected));
}

QString text(Figure f)
{
    return f ? QString::number(*f, 'g', 17) : QStringLiteral("undefined");
}

void compareFigures(const Figures &actual, const Figures &expected, const QStringList &names)
{
    for (qsizetype k = 0; k < names.size(); ++k)
        if (!sameFigure(actual[k], expected[k]))
            QFAIL(qPrintable(QStringLiteral("%1 is %2, expected %3")
                                     .arg(names[k], text(actual[k]), text(expected[k]))));
}

recording::AnswerRow answer(const QString &runId, const QString &account, const QString &student,
                            int startMinute, std::optional<recording::RunEnd> end,
                            const QString &question, int right, int chosen)
{
    recording::AnswerRow row;
    row.run.runId = runId;
    row.run.testFile = QStringLiteral("/tests/t.txt");
    row.run.account = account;
    row.run.student = student;
    row.run.computer = QStringLiteral("pc1");
    row.run.started = QDateTime(QDate(2026, 12, 1), QTime(9, startMinute), Qt::UTC);
    if (end) {
        row.endedBy = end;
        row.ended = row.run.started.addSecs(300);
    }
    row.answer.question = question;
    row.answer.responses = { QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QString() };
    row.answer.right = right;
    row.answer.chosen = chosen;
    row.answer.correct = chosen == right;
    row.questionHash = recording::questionHash(question, row.answer.responses, right);
    return row;
}

} // namespace

// Moodle's figures on cases small enough to work out by hand (the working
// is in the comments); everything else is a consequence of these.
class tst_Statistics : public QObject
{
    Q_OBJECT

private slots:
    void itemFigures_data();
    void itemFigures();
    void testFigures_data();
    void testFigures();
    void countsFirstEndedRunPerStudent();
    void countsEveryEndedRun();
    void questionsByContent();
    void anyHashTextIsAQuestion();
    void scoreLine_data();
    void scoreLine();
};

void tst_Statistics::itemFigures_data()
{
    QTest::addColumn<Scores>("x");
    QTest::addColumn<Scores>("rest");
    QTest::addColumn<int>("nonEmpty");
    // facility, sd, random guess, discrimination, efficiency
    QTest::addColumn<Figures>("expected");

    // mean x 1/2; V(x) = 4(1/4)/3 = 1/3; rest mean 3/2, V = 5/3; C = 1/3;
    // D = (1/3)/sqrt(5/9) = 1/sqrt 5; sorted together C_max = 2/3.
    QTest::addRow("two right, two wrong")
            << Scores{ 1, 1, 0, 0 } << Scores{ 3, 1, 2, 0 } << 4
            << Figures{ 50.0, 100.0 * std::sqrt(1.0 / 3.0), 25.0, 100.0 / std::sqrt(5.0), 50.0 };
    // Those who got it right did worse on the rest: C = -1, V(x) = 1/2, V = 2.
    QTest::addRow("misleading question")
            << Scores{ 1, 0 } << Scores{ 0, 2 } << 3
            << Figures{ 50.0, 100.0 * std::sqrt(0.5), 100.0 / 3.0, -100.0, -100.0 };
    QTest::addRow("everyone right: no spread to correlate")
            << Scores{ 1, 1, 1 } << Scores{ 0, 1, 2 } << 4 << Figures{ 100.0, 0.0, 25.0, None, None };
    QTest::addRow("the rest of the test alike")
            << Scores{ 1, 0 } << Scores{ 1, 1 } << 2 << Figures{ 50.0, 100.0 * std::sqrt(0.5), 50.0, None, None };
    QTest::addRow("one run") << Scores{ 1 } << Scores{ 2 } << 4 << Figures{ 100.0, None, 25.0, None, None };
    QTest::addRow("nobody answered") << Scores{} << Scores{} << 4 << Figures{ None, None, 25.0, None, None };
    QTest::addRow("no response to guess") << Scores{ 0, 1 } << Scores{ 0, 1 } << 0
                                          << Figures{ 50.0, 100.0 * std::sqrt(0.5), None, 100.0, 100.0 };
}

void tst_Statistics::itemFigures()
{
    QFETCH(Scores, x);
    QFETCH(Scores, rest);
    QFETCH(int, nonEmpty);
    QFETCH(Figures, expected);
    const ItemFigures f = results::itemFigures(x, rest, nonEmpty);
    QCOMPARE(f.answered, int(x.size()));
    compareFigures({ f.facility, f.sd, f.randomGuess, f.discrimination, f.efficiency }, expected,
                   { "facility", "sd", "random guess", "discrimination", "efficiency" });
}

void tst_Statistics::testFigures_data()
{
    QTest::addColumn<Scores>("scores");
    QTest::addColumn<int>("questions");
    QTest::addColumn<QList<Figure>>("itemVariances");
    // mean, median, sd, skewness, kurtosis, cic, error ratio, standard error
    QTest::addColumn<Figures>("expected");

    // Mean 3/2; m2 = 5/4, m4 = 41/16; k2 = 5/3; symmetric, so k3 = 0;
    // k4 = 16(5 m4 - 9 m2^2)/6 = -10/3, kurtosis -10/3 / (25/9) = -1.2.
    // CIC = 100 (4/3)(1 - (4/3)/(5/3)) = 80/3; ER = 100 sqrt(11/15);
    // SE = ER/100 sqrt(5/3) = sqrt(11)/3 marks, of 4.
    const Figure third = 1.0 / 3.0;
    QTest::addRow("symmetric")
            << Scores{ 0, 1, 2, 3 } << 4 << QList<Figure>{ third, third, third, third }
            << Figures{ 37.5, 37.5, 25.0 * std::sqrt(5.0 / 3.0), 0.0, -1.2, 80.0 / 3.0,
                        100.0 * std::sqrt(11.0 / 15.0), 25.0 * std::sqrt(11.0) / 3.0 };
    // Mean 3/4; m2 = 27/16, m3 = 81/32, m4 = 1701/256; k2 = 9/4,
    // k3 = 16 m3/6 = 27/4, k4 = 16(5 m4 - 9 m2^2)/6 = 81/4: skewness
    // (27/4)/(27/8) = 2, kurtosis (81/4)/(81/16) = 4. Item variances
    // {0, 0, 3/4}: CIC = 150 (1 - (3/4)/(9/4)) = 100, ER = 0.
    QTest::addRow("one high score")
            << Scores{ 0, 0, 0, 3 } << 3 << QList<Figure>{ 0.0, 0.0, 0.75 }
            << Figures{ 25.0, 0.0, 50.0, 2.0, 4.0, 100.0, 0.0, 0.0 };
    QTest::addRow("all alike") << Scores{ 2, 2, 2, 2 } << 4 << QList<Figure>{ 0.0, 0.0, 0.0, 0.0 }
                               << Figures{ 50.0, 50.0, 0.0, None, None, None, None, None };
    QTest::addRow("three runs: no kurtosis") << Scores{ 0, 1, 2 } << 2 << QList<Figure>{ 0.5, 0.5 }
                                             << Figures{ 50.0, 50.0, 50.0, 0.0, None, 0.0, 100.0, 50.0 };
    // V(X) = 2, the items' variances add up to 1: CIC = 100 (4/3)(1/2).
    QTest::addRow("two runs: no skewness") << Scores{ 1, 3 } << 4 << QList<Figure>{ 0.5, 0.5, 0.0, 0.0 }
                                           << Figures{ 50.0, 50.0, 25.0 * std::sqrt(2.0), None, None,
                                                       200.0 / 3.0, 100.0 * std::sqrt(1.0 / 3.0),
                                                       25.0 * std::sqrt(2.0 / 3.0) };
    QTest::addRow("one run") << Scores{ 3 } << 4 << QList<Figure>{ None, None, None, None }
                             << Figures{ 75.0, 75.0, None, None, None, None, None, None };
    QTest::addRow("no run") << Scores{} << 4 << QList<Figure>{ None, None, None, None }
                            << Figures{ None, None, None, None, None, None, None, None };
    QTest::addRow("one question: no consistency")
            << Scores{ 0, 1, 1, 0 } << 1 << QList<Figure>{ 1.0 / 3.0 }
            << Figures{ 50.0, 50.0, 100.0 * std::sqrt(1.0 / 3.0), 0.0, -6.0, None, None, None };
    QTest::addRow("a question answered once")
            << Scores{ 0, 1, 2 } << 2 << QList<Figure>{ 0.5, None }
            << Figures{ 50.0, 50.0, 50.0, 0.0, None, None, None, None };
    // Two questions nobody varied on, while the scores vary: CIC 200 %, and
    // the error ratio would be the root of -1.
    QTest::addRow("consistency above 100 percent") << Scores{ 0, 2 } << 2 << QList<Figure>{ 0.0, 0.0 }
                                             << Figures{ 50.0, 50.0, 100.0 * std::sqrt(2.0) / 2.0, None,
                                                         None, 200.0, None, None };
}

void tst_Statistics::testFigures()
{
    QFETCH(Scores, scores);
    QFETCH(int, questions);
    QFETCH(QList<Figure>, itemVariances);
    QFETCH(Figures, expected);
    const TestFigures f = results::testFigures(scores, questions, { itemVariances.begin(), itemVariances.end() });
    QCOMPARE(f.runs, int(scores.size()));
    QCOMPARE(f.questions, questions);
    compareFigures({ f.mean, f.median, f.sd, f.skewness, f.kurtosis, f.cic, f.errorRatio, f.standardError },
                   expected,
                   { "mean", "median", "sd", "skewness", "kurtosis", "cic", "error ratio", "standard error" });
}

void tst_Statistics::countsFirstEndedRunPerStudent()
{
    using recording::RunEnd;
    const std::vector<recording::AnswerRow> rows = {
        // Ann's second run (later) comes first in the rows: the start decides.
        answer("r2", "ann", "Ann A", 30, RunEnd::EndReached, "Q1", 1, 1),
        answer("r2", "ann", "Ann A", 30, RunEnd::EndReached, "Q2", 2, 2),
        answer("r1", "ann", "Ann A", 10, RunEnd::Quit, "Q1", 1, 2),
        // A run under way never counts, though it is Bob's first.
        answer("r3", "bob", "Bob B", 5, std::nullopt, "Q1", 1, 1),
        answer("r4", "bob", "Bob B", 40, RunEnd::Closed, "Q1", 1, 1),
        answer("r4", "bob", "Bob B", 40, RunEnd::Closed, "Q2", 2, 1),
        // One shared account, two students by the names they typed.
        answer("r5", "class", "Cem", 20, RunEnd::EndReached, "Q2", 2, 2),
        answer("r6", "class", "Dana", 21, RunEnd::EndReached, "Q2", 2, 3),
        answer("r7", "class", "Cem", 50, RunEnd::EndReached, "Q1", 1, 1),
    };
    const Report report = results::analyse(QStringLiteral("/tests/t.txt"), rows, Counting::FirstRunPerStudent);
    QStringList counted;
    for (const results::RunRow &run : report.runs) {
        if (run.counted)
            counted << run.run.runId;
    }
    QCOMPARE(counted, QStringList({ "r1", "r4", "r5", "r6" }));
    QCOMPARE(report.runs.size(), std::size_t(7));
    const results::RunRow &r2 = report.runs[0];
    QCOMPARE(r2.answered, 2);
    QCOMPARE(r2.correct, 2);
    QCOMPARE(*r2.percentage(), 100.0);
    QCOMPARE(*r2.durationSeconds(), qint64(300));
    QVERIFY(!report.runs[2].durationSeconds()); // r3, under way

    // Scores: r1 0 (Q1 wrong), r4 1 (Q1 right, Q2 wrong), r5 1, r6 0.
    QCOMPARE(report.summary.runs, 4);
    QCOMPARE(report.summary.questions, 2);
    QCOMPARE(*report.summary.mean, 25.0);
    QCOMPARE(report.questions.size(), std::size_t(2));
    const results::QuestionRow &q1 = report.questions[0];
    QCOMPARE(q1.question, QStringLiteral("Q1"));
    QCOMPARE(q1.figures.answered, 2); // r1 and r4
    QCOMPARE(*q1.figures.facility, 50.0);
    QCOMPARE(q1.chosen, (std::array<int, 4>{ 1, 1, 0, 0 }));
    QCOMPARE(*q1.figures.randomGuess, 100.0 / 3.0); // the fourth response is empty
    const results::QuestionRow &q2 = report.questions[1];
    QCOMPARE(q2.figures.answered, 3); // r4, r5, r6
    QCOMPARE(q2.chosen, (std::array<int, 4>{ 1, 1, 1, 0 }));
    QCOMPARE(q2.right, 2);
}

void tst_Statistics::countsEveryEndedRun()
{
    using recording::RunEnd;
    const std::vector<recording::AnswerRow> rows = {
        answer("r1", "ann", "Ann", 10, RunEnd::Quit, "Q1", 1, 2),
        answer("r2", "ann", "Ann", 30, RunEnd::EndReached, "Q1", 1, 1),
        answer("r3", "bob", "Bob", 5, std::nullopt, "Q1", 1, 1),
    };
    const Report report = results::analyse(QStringLiteral("/tests/t.txt"), rows, Counting::EveryRun);
    QCOMPARE(report.runs[0].counted, true);
    QCOMPARE(report.runs[1].counted, true);
    QCOMPARE(report.runs[2].counted, false);
    QCOMPARE(report.summary.runs, 2);
    QCOMPARE(*report.questions[0].figures.facility, 50.0);
}

void tst_Statistics::questionsByContent()
{
    using recording::RunEnd;
    // The same text with another right response is another question; the
    // same question twice in one run counts with its first answer.
    const std::vector<recording::AnswerRow> rows = {
        answer("r1", "ann", "Ann", 10, RunEnd::EndReached, "Same text", 1, 1),
        answer("r1", "ann", "Ann", 10, RunEnd::EndReached, "Same text", 1, 2),
        answer("r1", "ann", "Ann", 10, RunEnd::EndReached, "Same text", 2, 2),
        answer("r2", "bob", "Bob", 11, RunEnd::EndReached, "Same text", 2, 1),
    };
    const Report report = results::analyse(QStringLiteral("/tests/t.txt"), rows, Counting::FirstRunPerStudent);
    QCOMPARE(report.questions.size(), std::size_t(2));
    QCOMPARE(report.runs[0].answered, 3); // as the student saw them
    QCOMPARE(report.runs[0].correct, 2);
    int answeredRight1 = 0;
    for (const results::QuestionRow &q : report.questions) {
        if (q.right == 1) {
            ++answeredRight1;
            QCOMPARE(q.figures.answered, 1);
            QCOMPARE(*q.figures.facility, 100.0);
            QCOMPARE(q.chosen, (std::array<int, 4>{ 1, 0, 0, 0 }));
        } else {
            QCOMPARE(q.figures.answered, 2);
            QCOMPARE(*q.figures.facility, 50.0);
        }
    }
    QCOMPARE(answeredRight1, 1);
    // Ann scored 2 of 2, Bob 0.
    QCOMPARE(*report.summary.mean, 50.0);
    QCOMPARE(*report.summary.median, 50.0);
}

void tst_Statistics::anyHashTextIsAQuestion()
{
    using recording::RunEnd;
    // Hashes as an older store or a hand-made import may hold them: two
    // that share their first sixteen characters, one of them hex.
    std::vector<recording::AnswerRow> rows = {
        answer("r1", "ann", "Ann", 10, RunEnd::EndReached, "A", 1, 1),
        answer("r1", "ann", "Ann", 10, RunEnd::EndReached, "B", 1, 2),
        answer("r2", "bob", "Bob", 11, RunEnd::EndReached, "A", 1, 2),
    };
    rows[0].questionHash = rows[2].questionHash = QString(64, u'a');
    rows[1].questionHash = QString(16, u'a') + QString(48, u'-');
    const Report report = results::analyse(QStringLiteral("/tests/t.txt"), rows, Counting::FirstRunPerStudent);
    QCOMPARE(report.questions.size(), std::size_t(2));
    QCOMPARE(report.questions[0].figures.answered, 2);
    QCOMPARE(report.questions[1].figures.answered, 1);
}

QTEST_APPLESS_MAIN(tst_Statistics)
// A run's line of answers as the store keeps it: read in order of position,
// or refused whole.
void tst_Statistics::scoreLine_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("read"); // position:question index:chosen:correct, or "refused"

    QTest::addRow("empty") << QString() << QString();
    QTest::addRow("two") << QStringLiteral("1 10 2 0;2 20 4 1;") << QStringLiteral("1:0:2:0 2:1:4:1");
    QTest::addRow("arrived out of order") << QStringLiteral("3 20 1 1;1 10 2 0;2 10 3 0;")
                                          << QStringLiteral("1:0:2:0 2:0:3:0 3:1:1:1");
    QTest::addRow("a question not in the test") << QStringLiteral("1 10 2 0;2 30 1 1;") << QStringLiteral("refused");
    QTest::addRow("no last separator") << QStringLiteral("1 10 2 0") << QStringLiteral("refused");
    QTest::addRow("a field missing") << QStringLiteral("1 10 2;") << QStringLiteral("refused");
    QTest::addRow("a field too many") << QStringLiteral("1 10 2 0 1;") << QStringLiteral("refused");
    QTest::addRow("response 5") << QStringLiteral("1 10 5 0;") << QStringLiteral("refused");
    QTest::addRow("correct 2") << QStringLiteral("1 10 2 2;") << QStringLiteral("refused");
    QTest::addRow("position 0") << QStringLiteral("0 10 2 0;") << QStringLiteral("refused");
    QTest::addRow("position past int") << QStringLiteral("2147483648 10 2 0;") << QStringLiteral("refused");
    QTest::addRow("a number past 64 bits") << QStringLiteral("1 99999999999999999999 2 0;")
                                           << QStringLiteral("refused");
    QTest::addRow("a sign") << QStringLiteral("-1 10 2 0;") << QStringLiteral("refused");
    QTest::addRow("two spaces") << QStringLiteral("1  10 2 0;") << QStringLiteral("refused");
    QTest::addRow("other digits") << QStringLiteral("1 1\u0660 2 0;") << QStringLiteral("refused");
}

void tst_Statistics::scoreLine()
{
    QFETCH(QString, line);
    QFETCH(QString, read);
    const QHash<qint64, int> questions = { { 10, 0 }, { 20, 1 } };
    // Another run's answer before, which a refusal must leave alone.
    std::vector<recording::ScoredAnswer> out = { { 0, 1, 4, 3, true } };
    const bool accepted = recording::readScoreLine(line, 5, questions, &out);
    QCOMPARE(out.front().run, 0);
    QCOMPARE(out.front().position, 4);
    if (read == QLatin1String("refused")) {
        QVERIFY(!accepted);
        QCOMPARE(out.size(), std::size_t(1));
        return;
    }
    QVERIFY(accepted);
    QStringList got;
    for (std::size_t k = 1; k < out.size(); ++k) {
        QCOMPARE(out[k].run, 5);
        got << QStringLiteral("%1:%2:%3:%4").arg(out[k].position).arg(out[k].question).arg(out[k].chosen).arg(
                out[k].correct ? 1 : 0);
    }
    QCOMPARE(got.join(QLatin1Char(' ')), read);
}

#include "tst_statistics.moc"
