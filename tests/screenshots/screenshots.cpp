// Takes a picture of each window in its main states, as the X server shows
// it: brinta_screenshots OUTPUT_FOLDER. Run it under an X server; with
// QT_SCALE_FACTOR=2 it writes the @2x pictures.

#include "testhelpers.h"

#include "application.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

QString suffix()
{
    const QByteArray scale = qgetenv("QT_SCALE_FACTOR");
    return scale.isEmpty() || scale == "1" ? QString() : QStringLiteral("@%1x").arg(QString::fromLatin1(scale));
}

bool shoot(Form &form, const QString &folder, const QString &name)
{
    QWidget *w = form.window();
    if (!QTest::qWaitForWindowExposed(w))
        return false;
    w->activateWindow();
    if (!QTest::qWaitForWindowActive(w))
        qWarning("%s never became the active window", qPrintable(name));
    QTest::qWait(100); // let the X server finish drawing
    QScreen *screen = w->screen();
    const QPixmap shot = screen->grabWindow(w->winId());
    const QString path = QDir(folder).filePath(name + suffix() + QStringLiteral(".png"));
    if (shot.isNull() || !shot.save(path)) {
        qCritical("could not write %s", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

// Opens `file` and shows the test window, ready to begin.
void openInTestWindow(Program &program, const QString &file)
{
    program.platform.queueFile(file);
    program.mainWindow.mnuOpenFile_Click();
    program.testWindow.show();
}

// Begins the test and picks the second response to the first question.
void answerFirstQuestion(Program &program)
{
    QTest::mouseClick(control<QPushButton>(program.testWindow, "cmdNextQuestion"), Qt::LeftButton);
    QTest::mouseClick(control<QRadioButton>(program.testWindow, "optResponse2"), Qt::LeftButton);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setWindowIcon(designIcon(QStringLiteral("lightbulb")));
    QStandardPaths::setTestModeEnabled(true);
    if (argc != 2) {
        std::fprintf(stderr, "usage: brinta_screenshots OUTPUT_FOLDER\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("fractions.txt"));
    writeFile(path, record("Which fraction is the largest?", { "1/2", "2/3", "3/5", "5/8" }, 312)
                    + record("What is 3/4 of 12?", { "6", "8", "9", "10" }, 963)
                    + record("Which decimal equals 1/5?", { "0.15", "0.2", "0.25", "0.5" }, 425));

    Program p;
    p.platform.setRndSource([] { return 0.0f; }); // questions in file order
    p.start();
    bool ok = shoot(p.mainWindow, folder, QStringLiteral("main-window"));

    openInTestWindow(p, path);
    ok = shoot(p.testWindow, folder, QStringLiteral("test-window-ready")) && ok;
    answerFirstQuestion(p);
    ok = shoot(p.testWindow, folder, QStringLiteral("test-window-answered")) && ok;
    p.testWindow.unload();

    p.authoringWindow.show();
    ok = shoot(p.authoringWindow, folder, QStringLiteral("authoring-window-locked")) && ok;
    auto *password = control<QLineEdit>(p.authoringWindow, "txtPassword");
    password->setFocus();
    QTest::keyClicks(password, BuiltInPassword);
    p.platform.queueInput(QStringLiteral("y"));
    QTest::keyClick(password, Qt::Key_Tab);
    if (!QTest::qWaitFor([&] { return !p.platform.prompts.isEmpty(); })) {
        qCritical("the password was not taken");
        return 1;
    }
    QTest::qWait(50);
    QTest::keyClicks(control<QLineEdit>(p.authoringWindow, "txtQuestion"),
                     QStringLiteral("What is 7 x 8?"));
    const char *answers[] = { "54", "56", "58", "64" };
    for (int k = 1; k <= 4; ++k) {
        const QByteArray name = "txtResponse" + QByteArray::number(k);
        control<QPlainTextEdit>(p.authoringWindow, name.constData())->setPlainText(QString::fromLatin1(answers[k - 1]));
    }
    QTest::mouseClick(control<QRadioButton>(p.authoringWindow, "optResponse2"), Qt::LeftButton);
    ok = shoot(p.authoringWindow, folder, QStringLiteral("authoring-window-unlocked")) && ok;
    p.authoringWindow.unload();
    p.mainWindow.unload();
    settle();

    // The test window once more, in German: the longest of the translations.
    QObject german;
    installTranslations(&german, QLocale(QStringLiteral("de_DE")));
    Program de;
    de.platform.setRndSource([] { return 0.0f; });
    de.start();
    const QString germanPath = dir.filePath(QStringLiteral("brueche.txt"));
    writeFile(germanPath, record("Welcher Bruch ist der größte?", { "1/2", "2/3", "3/5", "5/8" }, 312)
                          + record("Wie viel sind 3/4 von 12?", { "6", "8", "9", "10" }, 963));
    openInTestWindow(de, germanPath);
    answerFirstQuestion(de);
    ok = shoot(de.testWindow, folder, QStringLiteral("test-window-answered-de")) && ok;
    de.testWindow.unload();
    return ok ? 0 : 1;
}
