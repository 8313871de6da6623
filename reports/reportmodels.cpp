#include "reportmodels.h"

#include <QCoreApplication>

namespace reports {

QString ReportText::percent(std::optional<double> value, const QLocale &locale)
{
    if (!value)
        return undefined();
    //: A percentage; %1 is the number in the desktop's format.
    return tr("%1%").arg(locale.toString(*value, 'f', 2));
}

QString ReportText::number(std::optional<double> value, int decimals, const QLocale &locale)
{
    return value ? locale.toString(*value, 'f', decimals) : undefined();
}

QString ReportText::howEnded(const results::RunRow &run)
{
    if (!run.endedBy)
        return tr("Under way");
    switch (*run.endedBy) {
    case recording::RunEnd::EndReached:
        return tr("End reached");
    case recording::RunEnd::Quit:
        return tr("Quit");
    case recording::RunEnd::Closed:
        return tr("Window closed");
    }
    return QString();
}

QString ReportText::duration(std::optional<qint64> seconds, const QLocale &locale)
{
    if (!seconds || *seconds < 0)
        return undefined();
    const qint64 minutes = *seconds / 60;
    //: A run's duration: minutes and seconds.
    return tr("%1 min %2 s").arg(locale.toString(minutes)).arg(*seconds % 60, 2, 10, QLatin1Char('0'));
}

QString ReportText::time(const QDateTime &utc, const QLocale &locale)
{
    return utc.isValid() ? locale.toString(utc.toLocalTime(), QLocale::ShortFormat) : undefined();
}

// --- Students -------------------------------------------------------------

void ReportModel::setReport(const results::Report *report, const QLocale &locale)
{
    beginResetModel();
    m_report = report;
    m_locale = locale;
    endResetModel();
}

StudentsModel::StudentsModel(QObject *parent) : ReportModel(parent) {}

const results::RunRow *StudentsModel::run(int row) const
{
    if (!m_report || row < 0 || row >= int(m_report->runs.size()))
        return nullptr;
    return &m_report->runs[row];
}

int StudentsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() || !m_report ? 0 : int(m_report->runs.size());
}

int StudentsModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant StudentsModel::data(const QModelIndex &index, int role) const
{
    const results::RunRow *r = run(index.row());
    if (!r)
        return {};
    if (role == Qt::TextAlignmentRole) {
        const bool figure = index.column() >= Duration && index.column() <= Percentage;
        return QVariant::fromValue(Qt::Alignment((figure ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter));
    }
    const bool display = role == Qt::DisplayRole;
    if (!display && role != Qt::UserRole)
        return {};
    switch (index.column()) {
    case Student:
        return r->run.student;
    case Account:
        return r->run.account;
    case Computer:
        return r->run.computer;
    case Started:
        return display ? QVariant(ReportText::time(r->run.started, m_locale)) : QVariant(r->run.started);
    case Duration: {
        const std::optional<qint64> seconds = r->durationSeconds();
        if (display)
            return ReportText::duration(seconds, m_locale);
        return seconds ? QVariant(*seconds) : QVariant(qint64(-1));
    }
    case Answered:
        return display ? QVariant(m_locale.toString(r->answered)) : QVariant(r->answered);
    case Correct:
        return display ? QVariant(m_locale.toString(r->correct)) : QVariant(r->correct);
    case Percentage:
        return display ? QVariant(ReportText::percent(r->percentage(), m_locale))
                       : QVariant(r->percentage().value_or(-1.0));
    case Ended:
        return ReportText::howEnded(*r);
    case Counted:
        return r->counted ? ReportText::tr("Yes") : ReportText::tr("No");
    }
    return {};
}

QVariant StudentsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case Student: return ReportText::tr("Student");
    case Account: return ReportText::tr("Account");
    case Computer: return ReportText::tr("Computer");
    case Started: return ReportText::tr("Started");
    case Duration: return ReportText::tr("Duration");
    case Answered: return ReportText::tr("Answered");
    case Correct: return ReportText::tr("Correct");
    case Percentage: return ReportText::tr("Percentage");
    case Ended: return ReportText::tr("How it ended");
    case Counted: return ReportText::tr("In the statistics");
    }
    return {};
}

// --- Questions ------------------------------------------------------------

QuestionsModel::QuestionsModel(QObject *parent) : ReportModel(parent) {}

int QuestionsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() || !m_report ? 0 : int(m_report->questions.size());
}

int QuestionsModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QString QuestionsModel::chosenText(const results::QuestionRow &question, int response, const QLocale &locale)
{
    const QString count = locale.toString(question.chosen[response - 1]);
    //: The count of a response, marked as the right one.
    return response == question.right ? ReportText::tr("%1 (right)").arg(count) : count;
}

QVariant QuestionsModel::data(const QModelIndex &index, int role) const
{
    if (!m_report || index.row() < 0 || index.row() >= int(m_report->questions.size()))
        return {};
    const results::QuestionRow &q = m_report->questions[index.row()];
    const results::ItemFigures &f = q.figures;
    const int column = index.column();
    if (role == Qt::TextAlignmentRole) {
        const bool text = column == Question;
        return QVariant::fromValue(Qt::Alignment((text ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter));
    }
    if (role == Qt::ToolTipRole && column >= Chose1)
        return q.responses[column - Chose1];
    if (role == Qt::ToolTipRole && column == Question)
        return q.question;
    const bool display = role == Qt::DisplayRole;
    if (!display && role != Qt::UserRole)
        return {};
    auto figure = [&](std::optional<double> value) {
        return display ? QVariant(ReportText::percent(value, m_locale)) : QVariant(value.value_or(-1e9));
    };
    switch (column) {
    case Number:
        return display ? QVariant(m_locale.toString(index.row() + 1)) : QVariant(index.row() + 1);
    case Question:
        return q.question;
    case Answered:
        return display ? QVariant(m_locale.toString(f.answered)) : QVariant(f.answered);
    case Facility:
        return figure(f.facility);
    case Sd:
        return figure(f.sd);
    case RandomGuess:
        return figure(f.randomGuess);
    case Discrimination:
        return figure(f.discrimination);
    case Efficiency:
        return figure(f.efficiency);
    case Chose1:
    case Chose2:
    case Chose3:
    case Chose4:
        return display ? QVariant(chosenText(q, column - Chose1 + 1, m_locale)) : QVariant(q.chosen[column - Chose1]);
    }
    return {};
}

QVariant QuestionsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case Number: return ReportText::tr("No.");
    case Question: return ReportText::tr("Question");
    case Answered: return ReportText::tr("Answered");
    case Facility: return ReportText::tr("Facility index");
    case Sd: return ReportText::tr("Standard deviation");
    case RandomGuess: return ReportText::tr("Random guess score");
    case Discrimination: return ReportText::tr("Discrimination index");
    case Efficiency: return ReportText::tr("Discriminative efficiency");
    case Chose1: return ReportText::tr("Response 1");
    case Chose2: return ReportText::tr("Response 2");
    case Chose3: return ReportText::tr("Response 3");
    case Chose4: return ReportText::tr("Response 4");
    }
    return {};
}

// --- Summary --------------------------------------------------------------

SummaryModel::SummaryModel(QObject *parent) : ReportModel(parent) {}

int SummaryModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() || !m_report ? 0 : RowCount;
}

int SummaryModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 2;
}

QVariant SummaryModel::data(const QModelIndex &index, int role) const
{
    if (!m_report || role != Qt::DisplayRole)
        return {};
    const int row = index.row();
    if (index.column() == 0)
        return headerData(row, Qt::Vertical, Qt::DisplayRole);
    const results::TestFigures &f = m_report->summary;
    switch (row) {
    case Runs: return m_locale.toString(f.runs);
    case Questions: return m_locale.toString(f.questions);
    case Mean: return ReportText::percent(f.mean, m_locale);
    case Median: return ReportText::percent(f.median, m_locale);
    case Sd: return ReportText::percent(f.sd, m_locale);
    case Skewness: return ReportText::number(f.skewness, 4, m_locale);
    case Kurtosis: return ReportText::number(f.kurtosis, 4, m_locale);
    case Cic: return ReportText::percent(f.cic, m_locale);
    case ErrorRatio: return ReportText::percent(f.errorRatio, m_locale);
    case StandardError: return ReportText::percent(f.standardError, m_locale);
    }
    return {};
}

QVariant SummaryModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (orientation == Qt::Horizontal)
        return section == 0 ? ReportText::tr("Figure") : ReportText::tr("Value");
    switch (section) {
    case Runs: return ReportText::tr("Runs counted");
    case Questions: return ReportText::tr("Questions");
    case Mean: return ReportText::tr("Average score");
    case Median: return ReportText::tr("Median score");
    case Sd: return ReportText::tr("Standard deviation");
    case Skewness: return ReportText::tr("Skewness");
    case Kurtosis: return ReportText::tr("Kurtosis");
    case Cic: return ReportText::tr("Coefficient of internal consistency");
    case ErrorRatio: return ReportText::tr("Error ratio");
    case StandardError: return ReportText::tr("Standard error");
    }
    return {};
}

// --- The printed report ---------------------------------------------------

QList<QStringList> modelText(const QAbstractItemModel &model)
{
    QList<QStringList> grid;
    QStringList header;
    for (int c = 0; c < model.columnCount(); ++c)
        header << model.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
    grid << header;
    for (int r = 0; r < model.rowCount(); ++r) {
        QStringList row;
        for (int c = 0; c < model.columnCount(); ++c)
            row << model.data(model.index(r, c), Qt::DisplayRole).toString();
        grid << row;
    }
    return grid;
}

namespace {

QString htmlTable(const QList<QStringList> &grid, int widthPercent = 100)
{
    QString html = QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" width=\"%1%\">")
                           .arg(widthPercent);
    for (qsizetype r = 0; r < grid.size(); ++r) {
        html += QStringLiteral("<tr>");
        const QString cell = r == 0 ? QStringLiteral("th") : QStringLiteral("td");
        for (const QString &text : grid[r])
            html += QStringLiteral("<%1>%2</%1>").arg(cell, text.toHtmlEscaped());
        html += QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table>");
}

} // namespace

QString reportHtml(const results::Report &report, const QLocale &locale, const QString &chartImage)
{
    SummaryModel summary;
    summary.setReport(&report, locale);
    QuestionsModel questions;
    questions.setReport(&report, locale);
    StudentsModel students;
    students.setReport(&report, locale);

    QList<QStringList> summaryGrid = modelText(summary);
    QString html = QStringLiteral("<html><body>");
    html += QStringLiteral("<h1>%1</h1>").arg(ReportText::tr("Results of %1").arg(report.testFile).toHtmlEscaped());
    html += QStringLiteral("<p>%1</p>")
                    .arg((report.counting == results::Counting::FirstRunPerStudent
                                  ? ReportText::tr("The statistics count each student's first finished run.")
                                  : ReportText::tr("The statistics count every finished run."))
                                 .toHtmlEscaped());
    html += QStringLiteral("<h2>%1</h2>").arg(ReportText::tr("Summary").toHtmlEscaped()) + htmlTable(summaryGrid, 50);
    if (!chartImage.isEmpty())
        html += QStringLiteral("<h2>%1</h2><p><img src=\"%2\" width=\"720\"></p>")
                        .arg(ReportText::tr("Facility index and discriminative efficiency").toHtmlEscaped(),
                             chartImage.toHtmlEscaped());
    html += QStringLiteral("<h2>%1</h2>").arg(ReportText::tr("Questions").toHtmlEscaped()) + htmlTable(modelText(questions));
    html += QStringLiteral("<h2>%1</h2>").arg(ReportText::tr("Students").toHtmlEscaped()) + htmlTable(modelText(students));
    return html + QStringLiteral("</body></html>");
}

} // namespace reports
