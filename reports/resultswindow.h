#pragma once

#include "resultsmodule.h"
#include "statistics.h"

#include <QMainWindow>

#include <functional>
#include <memory>
#include <vector>

class QAbstractItemModel;
class QChart;
class QChartView;
class QCheckBox;
class QComboBox;
class QLabel;
class QPrinter;
class QPushButton;
class QSortFilterProxyModel;
class QTabWidget;
class QTableView;
class ResultsDesk;

namespace reports {

class QuestionsModel;
class StudentsModel;
class SummaryModel;

// The results window: who scored what and how each question did. The
// report (results::analyse) decides every figure and the models say how it
// reads; the window only shows them and passes on what the teacher asks.
class ResultsWindow : public QMainWindow
{
    Q_OBJECT

public:
    using Opener = std::function<std::unique_ptr<recording::ResultsReader>(QString *errorMessage)>;

    ResultsWindow(ResultsDesk &desk, Opener openReader, QWidget *parent = nullptr);
    ~ResultsWindow() override;

    // Asks for the authoring password until it is right or cancelled, and
    // only then opens the store and lists its tests. False when cancelled
    // or when the store cannot be read; then nothing has been read.
    bool unlock();

    // Chooses a test by its file; false (and a message) when the store has
    // no results for it.
    bool chooseTest(const QString &testFile);
    // Reads the list of tests and the chosen test's answers again.
    void refresh();
    void setCountEveryRun(bool every);

    const results::Report &report() const { return m_report; }
    QChart *chart() const;

    void exportStudents();
    void exportQuestions();
    void exportSummary();
    void exportPdf();
    void print();
    void deleteSelectedRun();
    void deleteTest();
    void closeWindow();

    // The chart as an image, as the printed report shows it.
    QImage chartImage() const;
    // Prints the whole report on `printer` (a PDF file or a real printer).
    void printReport(QPrinter *printer) const;

private:
    void buildControls();
    QTableView *makeTable(const char *name, const QString &accessibleName, QAbstractItemModel *model,
                          QSortFilterProxyModel **proxy);
    QPushButton *makeButton(const char *name, const QString &text, const QString &accessibleName,
                            void (ResultsWindow::*slot)());
    bool readTests();
    void readAnswers();
    void analyse();
    void saveCsv(const QString &title, const QString &name, const QByteArray &document);
    QString currentTest() const;
    void showReport();

    ResultsDesk &m_desk;
    Opener m_openReader;
    std::unique_ptr<recording::ResultsReader> m_reader;
    std::vector<recording::RecordedTest> m_tests;
    recording::TestResults m_results;
    results::Report m_report;

    QComboBox *m_test = nullptr;
    QCheckBox *m_everyRun = nullptr;
    QLabel *m_status = nullptr;
    QTabWidget *m_tabs = nullptr;
    StudentsModel *m_students = nullptr;
    QuestionsModel *m_questions = nullptr;
    SummaryModel *m_summary = nullptr;
    QSortFilterProxyModel *m_studentsProxy = nullptr;
    QSortFilterProxyModel *m_questionsProxy = nullptr;
    QTableView *m_studentsView = nullptr;
    QChartView *m_chartView = nullptr;
};

// A bar chart of the facility index and the discriminative efficiency of
// each question, numbered as the questions table numbers them; an undefined
// figure draws no bar.
QChart *makeQuestionsChart(const results::Report &report);

} // namespace reports
