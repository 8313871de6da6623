#include "testhelpers.h"

#include "frmcreate.h"
#include "frmtest.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>

// The whole road: a teacher writes a three-question test into a new file
// through the authoring window, then a student takes it through the test
// window, answering one question wrongly.
class tst_EndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void writeThenTakeATest();

private:
    QTemporaryDir dir;
};

namespace {

struct Question
{
    QString text;
    QStringList responses;
    int correct;   // 1..4
    float draw;    // the scripted r that picks its answer code
    QByteArray code;
};

const QList<Question> Questions = {
    { "What is 7 x 8?", { "54", "56", "58", "64" }, 2, 0.0f, "921" },
    { "Which planet is largest?", { "Mars", "Venus", "Jupiter", "Earth" }, 3, 0.45f, "381" },
    { "Capital of \"France\", please", { "Paris", "Rome", "Bern", "Oslo" }, 1, 0.99f, "961" },
};

template <typename T>
T *authoring(Program &p, const QByteArray &name)
{
    return control<T>(p.authoringWindow, name.constData());
}

template <typename T>
T *taking(Program &p, const QByteArray &name)
{
    return control<T>(p.testWindow, name.constData());
}

// Moves the focus on with Tab, as the teacher does, and lets the window's
// focus handlers run.
void tab(QWidget *from)
{
    QTest::keyClick(from, Qt::Key_Tab);
    QTest::qWait(0);
}

} // namespace

void tst_EndToEnd::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    useBuiltInPassword();
    QVERIFY(dir.isValid());
}

void tst_EndToEnd::writeThenTakeATest()
{
    const QString path = dir.filePath(QStringLiteral("multiplication and more.txt"));
    Program p;
    p.start();
    p.chooseFile(path);

    // --- The teacher writes the test -------------------------------------
    bool written = false;
    const bool authored = whileModal(
            [&] { QVERIFY(clickMenuBar(p.mainWindow, "mnuCreate")); },
            [&] {
                QWidget *w = p.authoringWindow.window();
                QVERIFY(QTest::qWaitForWindowActive(w));
                auto *password = authoring<QLineEdit>(p, "txtPassword");
                QTRY_VERIFY(password->hasFocus());
                QTest::keyClicks(password, BuiltInPassword);
                p.platform.queueInput(QStringLiteral("n"));
                tab(password);
                QTRY_COMPARE(w->windowTitle(), QStringLiteral("Question  1"));

                for (int n = 0; n < Questions.size(); ++n) {
                    const Question &q = Questions[n];
                    auto *question = authoring<QLineEdit>(p, "txtQuestion");
                    QTRY_VERIFY(question->hasFocus());
                    QTest::keyClicks(question, q.text);
                    tab(question);
                    for (int k = 1; k <= 4; ++k) {
                        auto *box = authoring<QPlainTextEdit>(p, "txtResponse" + QByteArray::number(k));
                        QTest::mouseClick(box->viewport(), Qt::LeftButton);
                        QTest::keyClicks(box->viewport(), q.responses[k - 1]);
                    }
                    QTest::mouseClick(authoring<QRadioButton>(p, "optResponse" + QByteArray::number(q.correct)),
                                      Qt::LeftButton);
                    QCOMPARE(authoring<QLineEdit>(p, "txtAnswer")->text(), QString::number(q.correct));
                    p.platform.queueRnd(q.draw);
                    auto *save = authoring<QPushButton>(p, "cmdSave");
                    QVERIFY(save->isEnabled());
                    QTest::mouseClick(save, Qt::LeftButton);
                    QVERIFY(!save->isEnabled());
                    QTest::mouseClick(authoring<QPushButton>(p, "cmdNewQuestion"), Qt::LeftButton);
                    QCOMPARE(w->windowTitle(), QStringLiteral("Question  %1").arg(n + 2));
                    QVERIFY(authoring<QLineEdit>(p, "txtQuestion")->text().isEmpty());
                }
                QTest::mouseClick(authoring<QPushButton>(p, "cmdQuit"), Qt::LeftButton);
                written = true;
            });
    QVERIFY(authored);
    QVERIFY(written);
    QVERIFY(!p.authoringWindow.isLoaded());
    QVERIFY(!p.mainWindow.mnuCreate()->isEnabled());
    QVERIFY2(p.platform.boxes.isEmpty(), qPrintable(p.platform.boxes.value(0).text));

    QByteArray expected;
    for (const Question &q : Questions) {
        expected += '"' + q.text.toUtf8() + "\"\r\n";
        for (const QString &r : q.responses)
            expected += '"' + r.toUtf8() + "\"\r\n";
        expected += q.code + "\r\n";
    }
    QCOMPARE(readFile(path), expected);

    // --- The student takes it --------------------------------------------
    const QStringList verdicts = { "Correct Answer", "Incorrect Answer", "Correct Answer" };
    const QStringList percentages = { "100.00%", "50.00%", "66.67%" };
    bool taken = false;
    p.platform.queueRnd(0.1f); // file order
    const bool ran = whileModal(
            [&] { QVERIFY(clickMenuBar(p.mainWindow, "mnuTake")); },
            [&] {
                QWidget *w = p.testWindow.window();
                QVERIFY(QTest::qWaitForWindowExposed(w));
                auto *next = taking<QPushButton>(p, "cmdNextQuestion");
                for (int n = 0; n < Questions.size(); ++n) {
                    const Question &q = Questions[n];
                    QTest::mouseClick(next, Qt::LeftButton);
                    QCOMPARE(w->windowTitle(),
                             QStringLiteral("Question  %1/ 3  %2").arg(n + 1).arg(path));
                    QCOMPARE(taking<QPlainTextEdit>(p, "txtQuestion")->toPlainText(), q.text);
                    for (int k = 1; k <= 4; ++k) {
                        QCOMPARE(taking<QPlainTextEdit>(p, "txtResponse" + QByteArray::number(k))->toPlainText(),
                                 q.responses[k - 1]);
                    }
                    // The second question is answered wrongly.
                    const int pick = n == 1 ? q.correct % 4 + 1 : q.correct;
                    QTest::mouseClick(taking<QRadioButton>(p, "optResponse" + QByteArray::number(pick)),
                                      Qt::LeftButton);
                    QCOMPARE(taking<QLineEdit>(p, "txtFeedback")->text(), verdicts[n]);
                    QCOMPARE(taking<QLineEdit>(p, "txtPercentage")->text(), percentages[n]);
                }
                QTest::mouseClick(next, Qt::LeftButton);
                QCOMPARE(p.platform.boxes.size(), 1);
                QCOMPARE(p.platform.boxes[0].text,
                         QStringLiteral("End of file has been reached.  Call instructor to see your score."));
                QCOMPARE(taking<QLineEdit>(p, "txtPercentage")->text(), QStringLiteral("66.67%"));
                QTest::mouseClick(taking<QPushButton>(p, "cmdQuit"), Qt::LeftButton);
                taken = true;
            });
    QVERIFY(ran);
    QVERIFY(taken);
    QVERIFY(!p.testWindow.isLoaded());
    QVERIFY(p.mainWindow.window()->isVisible());
    QVERIFY(!p.mainWindow.mnuTake()->isEnabled());
    // Taking a test never writes to the file.
    QCOMPARE(readFile(path), expected);
}

QTEST_MAIN(tst_EndToEnd)
#include "tst_endtoend.moc"
