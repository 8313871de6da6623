#include "taking/frmtest.h"

#include "shell/application.h"
#include "shell/commondialog.h"
#include "shell/fileerrorreport.h"
#include "shell/frmbrinta.h"
#include "shell/numberformat.h"
#include "shell/platformservices.h"
#include "testfile/answercodes.h"
#include "testfile/errors.h"
#include "testfile/reader.h"
#include "testfile/record.h"
#include "ui_frmTest.h"

#include <QIcon>
#include <QRadioButton>

#include <utility>

namespace {

// The numeric value of a text as the answer check reads it: the leading
// decimal number, sign included, after any leading blanks; 0 when there is
// none. Held to 16 bits, as the answer numbers are.
qint16 leadingNumber(const QString &text)
{
    qsizetype pos = 0;
    while (pos < text.size() && (text.at(pos) == QLatin1Char(' ') || text.at(pos) == QLatin1Char('\t')))
        ++pos;
    bool negative = false;
    if (pos < text.size() && (text.at(pos) == QLatin1Char('-') || text.at(pos) == QLatin1Char('+'))) {
        negative = text.at(pos) == QLatin1Char('-');
        ++pos;
    }
    int value = 0;
    for (; pos < text.size() && text.at(pos) >= QLatin1Char('0') && text.at(pos) <= QLatin1Char('9'); ++pos)
        value = qMin(value * 10 + text.at(pos).digitValue(), 0x10000);
    if (negative)
        value = -value;
    return qint16(qBound(-0x8000, value, 0x7fff));
}

} // namespace

frmTest::frmTest(PlatformServices &platform, frmBrinta &mainWindow, QObject *parent)
    : DesignedForm(platform, parent)
    , m_mainWindow(mainWindow)
{
}

frmTest::~frmTest() = default;

QWidget *frmTest::createControls()
{
    QWidget *w = DesignedForm::createControls();
    w->setWindowIcon(designIcon(QStringLiteral("testwindow-icon")));
    // The question and the responses are shown in disabled boxes, which most
    // styles draw in a grey too pale to read at a desk. Keep them looking
    // disabled, but dark enough to read comfortably.
    QPalette palette = w->palette();
    const QColor readable = palette.color(QPalette::Active, QPalette::Text);
    QColor grey = palette.color(QPalette::Disabled, QPalette::Text);
    grey.setRgb((readable.red() + grey.red()) / 2, (readable.green() + grey.green()) / 2,
                (readable.blue() + grey.blue()) / 2);
    palette.setColor(QPalette::Disabled, QPalette::Text, grey);
    w->setPalette(palette);
    // The first control in the tab order that can take the focus: every
    // control before it is disabled or cannot be focused.
    ui()->cmdNextQuestion->setFocus();
    return w;
}

void frmTest::connectControls()
{
    connect(ui()->cmdNextQuestion, &QPushButton::clicked, this, &frmTest::cmdNextQuestion_Click);
    connect(ui()->cmdQuit, &QPushButton::clicked, this, &frmTest::cmdQuit_Click);
    // clicked, not toggled: the user's choice is judged, never a value the
    // program sets.
    connect(ui()->optResponse1, &QRadioButton::clicked, this, &frmTest::optResponse1_Click);
    connect(ui()->optResponse2, &QRadioButton::clicked, this, &frmTest::optResponse2_Click);
    connect(ui()->optResponse3, &QRadioButton::clicked, this, &frmTest::optResponse3_Click);
    connect(ui()->optResponse4, &QRadioButton::clicked, this, &frmTest::optResponse4_Click);
}

QRadioButton *frmTest::optResponse(int k)
{
    switch (k) {
    case 1:
        return ui()->optResponse1;
    case 2:
        return ui()->optResponse2;
    case 3:
        return ui()->optResponse3;
    default:
        return ui()->optResponse4;
    }
}

void frmTest::Form_Load()
{
    CorrectAnswers = 0;
    Correct1 = 0;
    Correct2 = 0;
    Correct3 = 0;
    Correct4 = 0;
    FractionCorrect = 0.0;
    QuestionsShown = 0;
    ui()->txtPercentage->clear();
    CurrentQuestion = 1;
    platform().randomizeFromClock();
    OrderDraw = qint16(platform().drawOneTo(3));
}

void frmTest::cmdNextQuestion_Click()
{
    const int error = showNextRecord();
    if (error != testfile::Err::None)
        reportFileError(error, *this, m_mainWindow);
}

int frmTest::showNextRecord()
{
    if (m_mainWindow.CommonDialog1()->fileName().isEmpty()) {
        selectFileFirst();
        return testfile::Err::None;
    }

    ui()->cmdNextQuestion->setText(QStringLiteral("Next Question"));
    ui()->cmdNextQuestion->setEnabled(false);
    QuestionCount = 0;
    CorrectAnswers = 0;
    FractionCorrect = 0.0;
    FileName = m_mainWindow.CommonDialog1()->fileName();

    if (const int error = loadTestFile())
        return error;
    putRecordsInOrder();

    // At or past the end: records removed from the file since the last press
    // can leave CurrentQuestion beyond the new count, and the table entries
    // up there belong to no record any more.
    if (CurrentQuestion - 1 >= QuestionCount) {
        platform().messageBox(
                QStringLiteral("End of file has been reached.  Call instructor to see your score."));
        return testfile::Err::None;
    }
    return showRecord(CurrentQuestion);
}

void frmTest::selectFileFirst()
{
    platform().messageBox(QStringLiteral("Select file first"));
    unload();
    m_mainWindow.unload();
    // After the unload this loads the window again, with a new draw, and
    // keeps it out of sight until the next Take Test.
    hide();
    m_mainWindow.load();
    // Modeless: the modal show that opened this window has returned with the
    // unload, so nothing is left waiting and the next test run starts from
    // the same depth as this one did.
    m_mainWindow.show();
}

int frmTest::loadTestFile()
{
    testfile::TestFileReader reader;
    if (const int error = reader.open(FileName))
        return error;
    int i = 1;
    while (!reader.atEnd()) {
        if (i > QuestionCapacity)
            return testfile::Err::SubscriptOutOfRange;
        testfile::QuestionRecord record;
        if (const int error = reader.readRecord(&record))
            return error;
        QuestionLine[i] = record.questionLine;
        for (int k = 0; k < 4; ++k)
            ResponseLine[k][i] = record.responseLines[k];
        AnswerNumber[i] = testfile::decodeAnswer(record.answerField);
        ++i;
        ++QuestionCount;
    }
    reader.close();
    return testfile::Err::None;
}

void frmTest::putRecordsInOrder()
{
    if (OrderDraw != 2 && OrderDraw != 3)
        return;
    // An exchange sort that also swaps equal lines, so questions with the
    // same text change places among themselves: the order a file has always
    // been given, kept so that a test comes out the same.
    for (int i = 1; i <= QuestionCount - 1; ++i) {
        for (int j = i + 1; j <= QuestionCount; ++j) {
            const bool inOrder = OrderDraw == 2 ? QuestionLine[i] < QuestionLine[j]
                                                : QuestionLine[i] > QuestionLine[j];
            if (!inOrder)
                exchangeRecords(i, j);
        }
    }
}

void frmTest::exchangeRecords(int i, int j)
{
    std::swap(QuestionLine[i], QuestionLine[j]);
    for (TextTable &responses : ResponseLine)
        std::swap(responses[i], responses[j]);
    std::swap(AnswerNumber[i], AnswerNumber[j]);
}

int frmTest::showRecord(int c)
{
    QString text;
    if (const int error = testfile::textOfLine(QuestionLine[c], &text))
        return error;
    ui()->txtQuestion->setPlainText(text);

    QPlainTextEdit *const responseBoxes[4] = { ui()->txtResponse1, ui()->txtResponse2,
                                               ui()->txtResponse3, ui()->txtResponse4 };
    for (int k = 0; k < 4; ++k) {
        if (const int error = testfile::textOfLine(ResponseLine[k][c], &text))
            return error;
        responseBoxes[k]->setPlainText(text);
        // The button has no caption: assistive technology names it by the
        // response it picks.
        optResponse(k + 1)->setAccessibleName(
                text.isEmpty() ? QStringLiteral("Response %1").arg(k + 1) : text);
    }
    ui()->txtAnswer->setText(QString::number(AnswerNumber[c]));

    NextQuestion();

    widget()->setWindowTitle(QStringLiteral("Question ") + signPosition(CurrentQuestion - 1)
                             + QLatin1Char('/') + signPosition(QuestionCount)
                             + QStringLiteral("  ") + FileName);

    // Keyboard users go straight on to the responses instead of landing on
    // Quit, where the disabled button passed the focus.
    for (int k = 1; k <= 4; ++k) {
        if (!optResponse(k)->isHidden()) {
            optResponse(k)->setFocus(Qt::OtherFocusReason);
            break;
        }
    }
    return testfile::Err::None;
}

void frmTest::NextQuestion()
{
    ui()->txtFeedback->clear();
    ++CurrentQuestion;
    ++QuestionsShown;
    for (int k = 1; k <= 4; ++k)
        optResponse(k)->setEnabled(true);
    for (int k = 1; k <= 4; ++k)
        optResponse(k)->setVisible(false);
    // The buttons run from 1 up to the last response that has a text; an
    // empty response below it still gets its button.
    if (!ui()->txtResponse4->toPlainText().isEmpty()) {
        for (int k = 4; k >= 1; --k)
            optResponse(k)->setVisible(true);
    }
    if (!ui()->txtResponse3->toPlainText().isEmpty()) {
        for (int k = 3; k >= 1; --k)
            optResponse(k)->setVisible(true);
    }
    if (!ui()->txtResponse2->toPlainText().isEmpty()) {
        for (int k = 2; k >= 1; --k)
            optResponse(k)->setVisible(true);
    }
}

void frmTest::cmdQuit_Click()
{
    hide();
    unload();
    m_mainWindow.unload();
    m_mainWindow.load();
    // Modeless: the main window's Take Test returns once this window is
    // unloaded, so every test run leaves the program as deep as it found it.
    m_mainWindow.show();
}

void frmTest::optResponse1_Click()
{
    answerClicked(1);
}

void frmTest::optResponse2_Click()
{
    answerClicked(2);
}

void frmTest::optResponse3_Click()
{
    answerClicked(3);
}

void frmTest::optResponse4_Click()
{
    answerClicked(4);
}

void frmTest::answerClicked(int k)
{
    CorrectResponse = leadingNumber(ui()->txtAnswer->text());
    if (optResponse(k)->isChecked()) {
        if (CorrectResponse == k) {
            qint16 *const counters[4] = { &Correct1, &Correct2, &Correct3, &Correct4 };
            ++*counters[k - 1];
            ui()->txtFeedback->setText(QStringLiteral("Correct Answer"));
        } else {
            ui()->txtFeedback->setText(QStringLiteral("Incorrect Answer"));
        }
    }
    for (int b = 1; b <= 4; ++b)
        optResponse(b)->setEnabled(false);
    for (int b = 1; b <= 4; ++b) {
        // An auto-exclusive button refuses to be unchecked while it is the
        // checked one of its group; setChecked() emits no click, so no
        // handler runs.
        QRadioButton *button = optResponse(b);
        button->setAutoExclusive(false);
        button->setChecked(false);
        button->setAutoExclusive(true);
    }
    ui()->cmdNextQuestion->setEnabled(true);
    PercentEarned();
    // The next step is Next Question; without this the focus would have
    // fallen through the disabled buttons onto Quit.
    ui()->cmdNextQuestion->setFocus(Qt::OtherFocusReason);
}

void frmTest::PercentEarned()
{
    ui()->txtPercentage->setEnabled(false);
    CorrectAnswers = Correct1 + Correct2 + Correct3 + Correct4;
    FractionCorrect = double(CorrectAnswers) / double(QuestionsShown);
    // The fraction as plain text first, then that text shown as a percentage
    // with two decimals.
    ui()->txtPercentage->setText(QString::number(FractionCorrect, 'g', 15));
    const double shown = ui()->txtPercentage->text().toDouble();
    ui()->txtPercentage->setText(QString::number(shown * 100.0, 'f', 2) + QLatin1Char('%'));
}

// The moc output is compiled here, where the design class is complete.
#include "moc_frmtest.cpp"
