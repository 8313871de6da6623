#include "resultswindow.h"

#include "authorpassword.h"
#include "reportcsv.h"
#include "reportmodels.h"
#include "resultsdesk.h"

#include <QAction>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QFont>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPrinter>
#include <QPushButton>
#include <QSaveFile>
#include <QSortFilterProxyModel>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QTextDocument>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace reports {

QChart *makeQuestionsChart(const results::Report &report)
{
    auto *facility = new QBarSet(ReportText::tr("Facility index"));
    auto *efficiency = new QBarSet(ReportText::tr("Discriminative efficiency"));
    QStringList numbers;
    double lowest = 0.0;
    for (std::size_t k = 0; k < report.questions.size(); ++k) {
        const results::ItemFigures &f = report.questions[k].figures;
        facility->append(f.facility.value_or(0.0));
        efficiency->append(f.efficiency.value_or(0.0));
        lowest = std::min({ lowest, f.facility.value_or(0.0), f.efficiency.value_or(0.0) });
        numbers << QString::number(k + 1);
    }
    auto *series = new QBarSeries;
    series->append(facility);
    series->append(efficiency);
    auto *chart = new QChart;
    chart->addSeries(series);
    chart->setTitle(ReportText::tr("Facility index and discriminative efficiency"));
    auto *questions = new QBarCategoryAxis;
    questions->append(numbers);
    questions->setTitleText(ReportText::tr("Question"));
    chart->addAxis(questions, Qt::AlignBottom);
    series->attachAxis(questions);
    auto *percent = new QValueAxis;
    percent->setRange(std::floor(lowest / 20.0) * 20.0, 100.0);
    percent->setTickType(QValueAxis::TicksDynamic);
    percent->setTickAnchor(0.0);
    percent->setTickInterval(20.0);
    percent->setLabelFormat(QStringLiteral("%.0f"));
    percent->setTitleText(ReportText::tr("Percent"));
    chart->addAxis(percent, Qt::AlignLeft);
    series->attachAxis(percent);
    chart->legend()->setAlignment(Qt::AlignBottom);
    return chart;
}

ResultsWindow::ResultsWindow(ResultsDesk &desk, Opener openReader, QWidget *parent)
    : QMainWindow(parent), m_desk(desk), m_openReader(std::move(openReader))
{
    setWindowTitle(tr("Brinta Results"));
    buildControls();
}

ResultsWindow::~ResultsWindow() = default;

QTableView *ResultsWindow::makeTable(const char *name, const QString &accessibleName, QAbstractItemModel *model,
                                     QSortFilterProxyModel **proxy)
{
    auto *view = new QTableView;
    view->setObjectName(QLatin1String(name));
    view->setAccessibleName(accessibleName);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setTabKeyNavigation(false); // Tab leaves the table, arrows move inside
    view->verticalHeader()->hide();
    if (proxy) {
        *proxy = new QSortFilterProxyModel(this);
        (*proxy)->setSourceModel(model);
        (*proxy)->setSortRole(Qt::UserRole);
        view->setModel(*proxy);
        view->setSortingEnabled(true);
        view->sortByColumn(-1, Qt::AscendingOrder);
    } else {
        view->setModel(model);
    }
    return view;
}

QPushButton *ResultsWindow::makeButton(const char *name, const QString &text, const QString &accessibleName,
                                       void (ResultsWindow::*slot)())
{
    auto *button = new QPushButton(text);
    button->setObjectName(QLatin1String(name));
    button->setAccessibleName(accessibleName);
    connect(button, &QPushButton::clicked, this, slot);
    return button;
}

void ResultsWindow::buildControls()
{
    auto *central = new QWidget;
    auto *layout = new QVBoxLayout(central);

    auto *top = new QHBoxLayout;
    auto *testLabel = new QLabel(tr("&Test:"));
    m_test = new QComboBox;
    m_test->setObjectName(QStringLiteral("cboTest"));
    m_test->setAccessibleName(tr("Test"));
    m_test->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_test->setMinimumContentsLength(40);
    testLabel->setBuddy(m_test);
    connect(m_test, &QComboBox::activated, this, [this] { readAnswers(); });
    m_everyRun = new QCheckBox(tr("Count &every run"));
    m_everyRun->setObjectName(QStringLiteral("chkEveryRun"));
    m_everyRun->setAccessibleName(tr("Count every run, not only each student's first"));
    m_everyRun->setToolTip(tr("Moodle counts only each student's first finished run by default: later runs "
                              "may not meet the assumptions of the item analysis."));
    connect(m_everyRun, &QCheckBox::toggled, this, [this] { analyse(); });
    top->addWidget(testLabel);
    top->addWidget(m_test, 1);
    top->addWidget(m_everyRun);
    top->addWidget(makeButton("cmdRefresh", tr("&Refresh"), tr("Refresh"), &ResultsWindow::refresh));
    layout->addLayout(top);

    m_status = new QLabel;
    m_status->setObjectName(QStringLiteral("lblStatus"));
    m_status->setWordWrap(true);
    layout->addWidget(m_status);

    m_students = new StudentsModel(this);
    m_questions = new QuestionsModel(this);
    m_summary = new SummaryModel(this);
    m_tabs = new QTabWidget;
    m_tabs->setObjectName(QStringLiteral("tabReport"));
    m_tabs->setAccessibleName(tr("Report"));

    auto *studentsPage = new QWidget;
    auto *studentsLayout = new QVBoxLayout(studentsPage);
    m_studentsView = makeTable("tblStudents", tr("Students"), m_students, &m_studentsProxy);
    studentsLayout->addWidget(m_studentsView);
    auto *studentsButtons = new QHBoxLayout;
    studentsButtons->addWidget(makeButton("cmdDeleteRun", tr("&Delete Run..."), tr("Delete the selected run"),
                                          &ResultsWindow::deleteSelectedRun));
    studentsButtons->addStretch();
    studentsButtons->addWidget(makeButton("cmdExportStudents", tr("Export Students as &CSV..."),
                                          tr("Export the students table as CSV"), &ResultsWindow::exportStudents));
    studentsLayout->addLayout(studentsButtons);
    m_tabs->addTab(studentsPage, tr("&Students"));

    auto *questionsPage = new QWidget;
    auto *questionsLayout = new QVBoxLayout(questionsPage);
    auto *splitter = new QSplitter(Qt::Horizontal);
    auto *questionsView = makeTable("tblQuestions", tr("Questions"), m_questions, &m_questionsProxy);
    splitter->addWidget(questionsView);
    m_chartView = new QChartView;
    m_chartView->setObjectName(QStringLiteral("chtQuestions"));
    m_chartView->setAccessibleName(tr("Bar chart of the facility index and the discriminative efficiency "
                                      "of each question"));
    m_chartView->setRenderHint(QPainter::Antialiasing);
    m_chartView->setMinimumWidth(320);
    splitter->addWidget(m_chartView);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);
    splitter->setSizes({ 600, 360 });
    questionsLayout->addWidget(splitter);
    auto *questionsButtons = new QHBoxLayout;
    questionsButtons->addStretch();
    questionsButtons->addWidget(makeButton("cmdExportQuestions", tr("Export Questions as CS&V..."),
                                           tr("Export the questions table as CSV"), &ResultsWindow::exportQuestions));
    questionsLayout->addLayout(questionsButtons);
    m_tabs->addTab(questionsPage, tr("&Questions"));

    auto *summaryPage = new QWidget;
    auto *summaryLayout = new QVBoxLayout(summaryPage);
    auto *summaryView = makeTable("tblSummary", tr("Summary"), m_summary, nullptr);
    summaryView->horizontalHeader()->setStretchLastSection(true);
    summaryLayout->addWidget(summaryView);
    auto *summaryButtons = new QHBoxLayout;
    summaryButtons->addStretch();
    summaryButtons->addWidget(makeButton("cmdExportSummary", tr("Export Summary as CS&V..."),
                                         tr("Export the summary as CSV"), &ResultsWindow::exportSummary));
    summaryLayout->addLayout(summaryButtons);
    m_tabs->addTab(summaryPage, tr("S&ummary"));
    layout->addWidget(m_tabs, 1);

    auto *bottom = new QHBoxLayout;
    bottom->addWidget(makeButton("cmdDeleteTest", tr("Delete &All Results of This Test..."),
                                 tr("Delete all results of this test"), &ResultsWindow::deleteTest));
    bottom->addStretch();
    bottom->addWidget(makeButton("cmdExportPdf", tr("Export Report as PD&F..."), tr("Export the report as PDF"),
                                 &ResultsWindow::exportPdf));
    bottom->addWidget(makeButton("cmdPrint", tr("&Print..."), tr("Print the report"), &ResultsWindow::print));
    bottom->addWidget(makeButton("cmdClose", tr("C&lose"), tr("Close"), &ResultsWindow::closeWindow));
    layout->addLayout(bottom);
    setCentralWidget(central);

    // The desktop's keys, and the common ones beside them wherever the
    // desktop names others.
    auto addShortcut = [this](QKeySequence::StandardKey standard, const QKeySequence &common,
                              void (ResultsWindow::*slot)()) {
        auto *action = new QAction(this);
        QList<QKeySequence> keys = QKeySequence::keyBindings(standard);
        if (!keys.contains(common))
            keys << common;
        action->setShortcuts(keys);
        connect(action, &QAction::triggered, this, slot);
        addAction(action);
    };
    addShortcut(QKeySequence::Refresh, QKeySequence(Qt::Key_F5), &ResultsWindow::refresh);
    addShortcut(QKeySequence::Print, QKeySequence(Qt::CTRL | Qt::Key_P), &ResultsWindow::print);
    addShortcut(QKeySequence::Close, QKeySequence(Qt::CTRL | Qt::Key_W), &ResultsWindow::closeWindow);
    // Delete in the students table deletes the selected run (after asking).
    auto *deleteKey = new QAction(m_studentsView);
    deleteKey->setShortcut(QKeySequence::Delete);
    deleteKey->setShortcutContext(Qt::WidgetShortcut);
    connect(deleteKey, &QAction::triggered, this, &ResultsWindow::deleteSelectedRun);
    m_studentsView->addAction(deleteKey);

    resize(1000, 640);
    showReport();
}

void ResultsWindow::closeWindow()
{
    close();
}

QChart *ResultsWindow::chart() const
{
    return m_chartView->chart();
}

bool ResultsWindow::unlock()
{
    for (;;) {
        const std::optional<QString> typed =
                m_desk.askPassword(nullptr, tr("Type the authoring password to see the results."),
                                   authorPasswordLength());
        if (!typed)
            return false;
        if (isAuthorPassword(*typed))
            break;
        m_desk.message(nullptr, tr("Incorrect password"));
    }
    QString error;
    m_reader = m_openReader(&error);
    if (!m_reader) {
        m_desk.message(nullptr, tr("The results cannot be read: %1").arg(error));
        return false;
    }
    return readTests();
}

bool ResultsWindow::readTests()
{
    const QString chosen = currentTest();
    std::vector<recording::RecordedTest> tests;
    if (!m_reader->tests(&tests)) {
        m_desk.message(this, tr("The results cannot be read: %1").arg(m_reader->errorString()));
        return false;
    }
    m_tests = std::move(tests);
    const QSignalBlocker quiet(m_test);
    m_test->clear();
    const QLocale locale;
    for (const recording::RecordedTest &test : m_tests) {
        //: A test in the list: its file, how many runs it has and when the last one started.
        m_test->addItem(tr("%1 (%n run(s), the last on %2)", nullptr, test.runs)
                                .arg(QDir::toNativeSeparators(test.testFile),
                                     ReportText::time(test.lastStarted, locale)),
                        test.testFile);
    }
    const int index = m_test->findData(chosen);
    m_test->setCurrentIndex(index >= 0 ? index : (m_tests.empty() ? -1 : 0));
    readAnswers();
    return true;
}

QString ResultsWindow::currentTest() const
{
    return m_test->currentData().toString();
}

bool ResultsWindow::chooseTest(const QString &testFile)
{
    const QString path = QFileInfo(testFile).absoluteFilePath();
    const int index = m_test->findData(path);
    if (index < 0) {
        m_desk.message(this, tr("No results have been recorded for %1.").arg(QDir::toNativeSeparators(path)));
        return false;
    }
    m_test->setCurrentIndex(index);
    readAnswers();
    return true;
}

void ResultsWindow::refresh()
{
    if (m_reader)
        readTests();
}

void ResultsWindow::readAnswers()
{
    // The previous test's results are freed once the new figures are on
    // screen, not before.
    auto previous = std::make_shared<recording::TestResults>(std::move(m_results));
    QTimer::singleShot(0, this, [previous] { *previous = recording::TestResults(); });
    m_results = recording::TestResults();
    const QString test = currentTest();
    // A school's server may take a while over thousands of runs.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const bool read = !m_reader || test.isEmpty() || m_reader->testResults(test, &m_results);
    if (read)
        analyse();
    QGuiApplication::restoreOverrideCursor();
    if (!read) {
        m_desk.message(this, tr("The results cannot be read: %1").arg(m_reader->errorString()));
        m_results = recording::TestResults();
        analyse();
    }
}

void ResultsWindow::setCountEveryRun(bool every)
{
    m_everyRun->setChecked(every);
}

void ResultsWindow::analyse()
{
    m_report = results::analyse(currentTest(), m_results,
                                m_everyRun->isChecked() ? results::Counting::EveryRun
                                                        : results::Counting::FirstRunPerStudent);
    showReport();
}

void ResultsWindow::showReport()
{
    const QLocale locale;
    m_students->setReport(&m_report, locale);
    m_questions->setReport(&m_report, locale);
    m_summary->setReport(&m_report, locale);
    for (QTableView *view : findChildren<QTableView *>())
        view->resizeColumnsToContents();
    if (QTableView *questions = findChild<QTableView *>(QStringLiteral("tblQuestions")))
        questions->setColumnWidth(QuestionsModel::Question, 240);

    QChart *old = m_chartView->chart();
    m_chartView->setChart(makeQuestionsChart(m_report));
    delete old;

    const bool any = !m_report.runs.empty();
    m_tabs->setEnabled(any);
    if (m_tests.empty())
        m_status->setText(tr("No results have been recorded yet."));
    else if (!any)
        m_status->setText(tr("This test has no results."));
    else if (m_report.counting == results::Counting::FirstRunPerStudent)
        m_status->setText(tr("%1 of %2 runs counted: each student's first finished run.")
                                  .arg(locale.toString(m_report.summary.runs), locale.toString(int(m_report.runs.size()))));
    else
        m_status->setText(tr("%1 of %2 runs counted: every finished run.")
                                  .arg(locale.toString(m_report.summary.runs), locale.toString(int(m_report.runs.size()))));
}

void ResultsWindow::saveCsv(const QString &title, const QString &name, const QByteArray &document)
{
    const std::optional<QString> path = m_desk.saveFileName(this, title, name, tr("CSV files (*.csv)"));
    if (!path)
        return;
    QSaveFile file(*path);
    if (!file.open(QIODevice::WriteOnly) || file.write(document) != document.size() || !file.commit())
        m_desk.message(this, tr("Cannot write file %1:\n%2.").arg(QDir::toNativeSeparators(*path), file.errorString()));
}

void ResultsWindow::exportStudents()
{
    saveCsv(tr("Export Students as CSV"), tr("students.csv"), results::studentsCsv(m_report));
}

void ResultsWindow::exportQuestions()
{
    saveCsv(tr("Export Questions as CSV"), tr("questions.csv"), results::questionsCsv(m_report));
}

void ResultsWindow::exportSummary()
{
    saveCsv(tr("Export Summary as CSV"), tr("summary.csv"), results::summaryCsv(m_report));
}

QImage ResultsWindow::chartImage() const
{
    QChartView view(makeQuestionsChart(m_report));
    view.setRenderHint(QPainter::Antialiasing);
    view.resize(900, 450);
    return view.grab().toImage();
}

void ResultsWindow::printReport(QPrinter *printer) const
{
    QTextDocument document;
    QFont font = document.defaultFont();
    font.setPointSizeF(8.0);
    document.setDefaultFont(font);
    const QString chart = QStringLiteral("chart.png");
    document.addResource(QTextDocument::ImageResource, QUrl(chart), chartImage());
    document.setHtml(reportHtml(m_report, QLocale(), m_report.questions.empty() ? QString() : chart));
    document.print(printer);
}

void ResultsWindow::exportPdf()
{
    const std::optional<QString> path = m_desk.saveFileName(this, tr("Export Report as PDF"), tr("report.pdf"),
                                                            tr("PDF files (*.pdf)"));
    if (!path)
        return;
    QPrinter printer(QPrinter::HighResolution);
    // Landscape: the questions table has twelve columns.
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(*path);
    printer.setDocName(tr("Results of %1").arg(m_report.testFile));
    printReport(&printer);
    if (!QFileInfo(*path).isFile())
        m_desk.message(this, tr("Cannot write file %1.").arg(QDir::toNativeSeparators(*path)));
}

void ResultsWindow::print()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setDocName(tr("Results of %1").arg(m_report.testFile));
    if (m_desk.choosePrinter(this, &printer))
        printReport(&printer);
}

void ResultsWindow::deleteSelectedRun()
{
    const QModelIndexList selected = m_studentsView->selectionModel()->selectedRows();
    if (selected.isEmpty()) {
        m_desk.message(this, tr("Choose a run in the students table first."));
        return;
    }
    const results::RunRow *run = m_students->run(m_studentsProxy->mapToSource(selected.first()).row());
    if (!run || !m_reader)
        return;
    const QString runId = run->run.runId;
    if (!m_desk.confirm(this, tr("Delete the run of %1 that started %2? This cannot be undone.")
                                      .arg(run->run.student, ReportText::time(run->run.started, QLocale()))))
        return;
    if (!m_reader->deleteRun(runId))
        m_desk.message(this, tr("The run could not be deleted: %1").arg(m_reader->errorString()));
    refresh();
}

void ResultsWindow::deleteTest()
{
    const QString test = currentTest();
    if (test.isEmpty() || !m_reader)
        return;
    if (!m_desk.confirm(this, tr("Delete all %n run(s) of %1? This cannot be undone.", nullptr,
                                 int(m_report.runs.size()))
                                      .arg(QDir::toNativeSeparators(test))))
        return;
    if (!m_reader->deleteTest(test))
        m_desk.message(this, tr("The results could not be deleted: %1").arg(m_reader->errorString()));
    refresh();
}

} // namespace reports
