#pragma once

#include "runrecording.h"
#include "testresults.h"

#include <QDateTime>
#include <QString>

// Runs and answers whose every field follows from a few numbers, so a test
// can tell a whole row from a torn or mixed one by looking at it alone.
namespace fixtures {

inline recording::Run run(int number, const QString &testFile = QStringLiteral("/tests/algebra.txt"))
{
    recording::Run r;
    r.runId = QStringLiteral("%1").arg(number, 32, 16, QLatin1Char('0'));
    r.testFile = testFile;
    r.student = QStringLiteral("Student \"%1\", Ölmez").arg(number);
    r.account = QStringLiteral("s%1").arg(number);
    r.computer = QStringLiteral("room-4-pc%1").arg(number % 7);
    r.started = QDateTime(QDate(2026, 12, 1), QTime(8, 0), Qt::UTC).addSecs(number * 60);
    return r;
}

inline recording::Answer answer(int position, int chosen = 0)
{
    recording::Answer a;
    a.position = position;
    a.question = QStringLiteral("Question %1, with a comma\nand a line").arg(position);
    for (int i = 0; i < 4; ++i)
        a.responses[size_t(i)] = QStringLiteral("response %1 of %2").arg(i + 1).arg(position);
    a.right = 1 + position % 4;
    a.chosen = chosen > 0 ? chosen : 1 + (position * 7) % 4;
    a.correct = a.right == a.chosen;
    a.seconds = position + 0.25;
    return a;
}

// Whether a read answer is exactly the one answer(position) made.
inline bool isWhole(const recording::Answer &a)
{
    const recording::Answer expected = answer(a.position, a.chosen);
    return a.question == expected.question && a.responses == expected.responses && a.right == expected.right
            && a.correct == (a.right == a.chosen) && a.seconds == expected.seconds;
}

// Where two readings of a test's results differ (runs, their order and
// ends; each run's answers in order, with their questions' texts), or an
// empty string when they agree. Question numbering is the reader's own.
inline QString difference(const recording::TestResults &got, const recording::TestResults &expected)
{
    auto answersOf = [](const recording::TestResults &results, std::size_t run) {
        QStringList out;
        for (const recording::ScoredAnswer &a : results.answers) {
            if (std::size_t(a.run) != run)
                continue;
            const recording::RecordedQuestion &q = results.questions.at(std::size_t(a.question));
            out << QStringLiteral("%1 %2 %3 %4 [%5|%6|%7]")
                            .arg(a.position)
                            .arg(q.hash)
                            .arg(a.chosen)
                            .arg(a.correct)
                            .arg(q.question, q.responses[0] + q.responses[1] + q.responses[2] + q.responses[3])
                            .arg(q.right);
        }
        return out;
    };
    if (got.runs.size() != expected.runs.size())
        return QStringLiteral("%1 runs, expected %2").arg(got.runs.size()).arg(expected.runs.size());
    for (std::size_t k = 0; k < got.runs.size(); ++k) {
        const recording::RecordedRun &a = got.runs[k];
        const recording::RecordedRun &b = expected.runs[k];
        if (a.run.runId != b.run.runId || a.run.student != b.run.student || a.run.account != b.run.account
            || a.run.started != b.run.started || a.ended != b.ended || a.endedBy != b.endedBy)
            return QStringLiteral("run %1 is %2, expected %3").arg(k).arg(a.run.runId, b.run.runId);
        const QStringList gotAnswers = answersOf(got, k);
        const QStringList expectedAnswers = answersOf(expected, k);
        if (gotAnswers != expectedAnswers)
            return QStringLiteral("run %1 answered\n%2\nexpected\n%3")
                    .arg(a.run.runId, gotAnswers.join(QLatin1Char('\n')), expectedAnswers.join(QLatin1Char('\n')));
    }
    return QString();
}

} // namespace fixtures
