#include "reportcsv.h"

#include "resultscsv.h"

#include <QStringList>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace results {

namespace {

const QString LineEnd = QStringLiteral("\r\n");


QByteArray lines(const QStringList &header, const std::vector<QStringList> &rows)
{
    QString text = header.join(QLatin1Char(',')) + LineEnd;
    for (const QStringList &row : rows)
        text += row.join(QLatin1Char(',')) + LineEnd;
    return text.toUtf8();
}

std::optional<double> fraction(std::optional<double> percent)
{
    if (!percent)
        return std::nullopt;
    return *percent / 100.0;
}

// Names and times as the results CSV writes them; empty where there is none.
QString endedBy(const std::optional<recording::RunEnd> &how)
{
    return how ? recording::endName(*how) : QString();
}

QString utc(const QDateTime &time)
{
    return time.isValid() ? recording::isoTime(time) : QString();
}

} // namespace

QString csvNumber(std::optional<double> value)
{
    if (!value || !std::isfinite(*value))
        return QString();
    // Fifteen significant digits, the most a double always keeps through a
    // round trip as decimal text, in fixed notation so that no reader has to
    // know about exponents, and always with a decimal point.
    const double v = *value == 0.0 ? 0.0 : *value; // never "-0"
    const int magnitude = v == 0.0 ? 0 : int(std::floor(std::log10(std::fabs(v))));
    const int decimals = std::max(1, 14 - magnitude);
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed, decimals);
    return QString::fromLatin1(buffer, int(result.ptr - buffer));
}

QByteArray questionsCsv(const Report &report)
{
    std::vector<QStringList> rows;
    rows.reserve(report.questions.size());
    for (const QuestionRow &q : report.questions) {
        const ItemFigures &f = q.figures;
        QStringList row{ q.hash, recording::csvField(q.question), QString::number(f.answered),
                         csvNumber(fraction(f.facility)), csvNumber(fraction(f.sd)),
                         csvNumber(fraction(f.randomGuess)), csvNumber(fraction(f.discrimination)),
                         csvNumber(fraction(f.efficiency)) };
        for (int chosen : q.chosen)
            row << QString::number(chosen);
        row << (q.right >= 1 && q.right <= 4 ? QString::number(q.right) : QString());
        rows.push_back(row);
    }
    return lines({ QStringLiteral("question_hash"), QStringLiteral("question"), QStringLiteral("answered"),
                   QStringLiteral("facility"), QStringLiteral("sd"), QStringLiteral("random_guess"),
                   QStringLiteral("discrimination"), QStringLiteral("efficiency"),
                   QStringLiteral("chose1"), QStringLiteral("chose2"), QStringLiteral("chose3"),
                   QStringLiteral("chose4"), QStringLiteral("right") },
                 rows);
}

QByteArray summaryCsv(const Report &report)
{
    const TestFigures &f = report.summary;
    const QStringList row{ QString::number(f.runs), QString::number(f.questions),
                           csvNumber(fraction(f.mean)), csvNumber(fraction(f.median)),
                           csvNumber(fraction(f.sd)), csvNumber(f.skewness), csvNumber(f.kurtosis),
                           csvNumber(fraction(f.cic)), csvNumber(fraction(f.errorRatio)),
                           csvNumber(fraction(f.standardError)) };
    return lines({ QStringLiteral("runs"), QStringLiteral("questions"), QStringLiteral("mean"),
                   QStringLiteral("median"), QStringLiteral("sd"), QStringLiteral("skewness"),
                   QStringLiteral("kurtosis"), QStringLiteral("cic"), QStringLiteral("error_ratio"),
                   QStringLiteral("standard_error") },
                 { row });
}

QByteArray studentsCsv(const Report &report)
{
    std::vector<QStringList> rows;
    rows.reserve(report.runs.size());
    for (const RunRow &r : report.runs) {
        const std::optional<qint64> seconds = r.durationSeconds();
        rows.push_back({ recording::csvField(r.run.runId), recording::csvField(r.run.student), recording::csvField(r.run.account),
                         recording::csvField(r.run.computer), utc(r.run.started), utc(r.ended), endedBy(r.endedBy),
                         seconds ? QString::number(*seconds) : QString(), QString::number(r.answered),
                         QString::number(r.correct), csvNumber(r.percentage()),
                         r.counted ? QStringLiteral("1") : QStringLiteral("0") });
    }
    return lines({ QStringLiteral("run_id"), QStringLiteral("student"), QStringLiteral("account"),
                   QStringLiteral("computer"), QStringLiteral("started"), QStringLiteral("ended"),
                   QStringLiteral("ended_by"), QStringLiteral("seconds"), QStringLiteral("answered"),
                   QStringLiteral("correct"), QStringLiteral("percent"), QStringLiteral("counted") },
                 rows);
}

namespace {

Report reportOf(const std::vector<recording::AnswerRow> &rows, bool everyRun)
{
    return analyse(rows.empty() ? QString() : rows.front().run.testFile, rows,
                   everyRun ? Counting::EveryRun : Counting::FirstRunPerStudent);
}

} // namespace

QByteArray questionsDocument(const std::vector<recording::AnswerRow> &rows, bool everyRun)
{
    return questionsCsv(reportOf(rows, everyRun));
}

QByteArray summaryDocument(const std::vector<recording::AnswerRow> &rows, bool everyRun)
{
    return summaryCsv(reportOf(rows, everyRun));
}

} // namespace results
