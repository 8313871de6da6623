#pragma once

#include "statistics.h"

#include <QAbstractTableModel>
#include <QCoreApplication>
#include <QLocale>

// The report's three tables as models: what each cell says on screen (in
// the desktop's number format, "—" for an undefined figure) and what it
// sorts by (Qt::UserRole: the plain number or time). Qt Core only, so they
// are tested without a window.
namespace reports {

// The texts every table and the printed report share.
struct ReportText
{
    Q_DECLARE_TR_FUNCTIONS(ReportText)

public:
    static QString undefined() { return QStringLiteral("\u2014"); }
    // A percentage with two decimals, as Moodle shows its figures.
    static QString percent(std::optional<double> value, const QLocale &locale);
    static QString number(std::optional<double> value, int decimals, const QLocale &locale);
    static QString howEnded(const results::RunRow &run);
    static QString duration(std::optional<qint64> seconds, const QLocale &locale);
    static QString time(const QDateTime &utc, const QLocale &locale);
};

// What the three tables share: the report they show, and in which locale.
class ReportModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    // Shows `report`, which must outlive the model or the next call.
    void setReport(const results::Report *report, const QLocale &locale = QLocale());

protected:
    using QAbstractTableModel::QAbstractTableModel;

    const results::Report *m_report = nullptr;
    QLocale m_locale;
};

class StudentsModel : public ReportModel
{
    Q_OBJECT

public:
    enum Column { Student, Account, Computer, Started, Duration, Answered, Correct, Percentage, Ended,
                  Counted, ColumnCount };

    explicit StudentsModel(QObject *parent = nullptr);
    // The run of a row of this model (not of a proxy over it).
    const results::RunRow *run(int row) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
};

class QuestionsModel : public ReportModel
{
    Q_OBJECT

public:
    enum Column { Number, Question, Answered, Facility, Sd, RandomGuess, Discrimination, Efficiency,
                  Chose1, Chose2, Chose3, Chose4, ColumnCount };

    explicit QuestionsModel(QObject *parent = nullptr);
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // The count of a response as the table shows it, the right one marked.
    static QString chosenText(const results::QuestionRow &question, int response, const QLocale &locale);
};

// The test's figures, one per row: name and value.
class SummaryModel : public ReportModel
{
    Q_OBJECT

public:
    enum Row { Runs, Questions, Mean, Median, Sd, Skewness, Kurtosis, Cic, ErrorRatio, StandardError,
               RowCount };

    explicit SummaryModel(QObject *parent = nullptr);
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
};

// The whole report as HTML for printing and PDF: the summary, the chart
// (the image resource `chartImage`, left out when empty) and both tables.
QString reportHtml(const results::Report &report, const QLocale &locale, const QString &chartImage);

// Every cell of a model as a plain-text grid, header first (for tests and
// for the printed tables).
QList<QStringList> modelText(const QAbstractItemModel &model);

} // namespace reports
