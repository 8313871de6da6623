/*
 * Drives the whole program through Program, whose platform member replays queued dialog answers
 * and random numbers and records message boxes and end-of-program calls. init starts a fresh
 * Program for each test. cleanup requires every queued answer to have been used, then destroys the
 * program and checks that no Form stays loaded and no modal show is still open. The tests work
 * through the real menu bar, access keys and title-bar close, then check enabled entries, the
 * chosen file name, recorded boxes, and icon and picture pixels against the bundled renderings.
 * The last test covers nameFiltersFromPairs, which turns label|pattern pairs into Qt name filters.
 */
#include "testhelpers.h"

#include "application.h"
#include "commondialog.h"
#include "picture.h"

#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <unistd.h>

class tst_MainWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startsWithWorkingEntriesDisabled();
    void menuBarHoldsFileMenuAndThreeCommands();
    void showsTheProgramIcon_data();
    void showsTheProgramIcon();
    void pictureSitsTopLeftAtItsOwnSize();
    void pictureIsSharpAtEachScale_data();
    void pictureIsSharpAtEachScale();
    void openFileEnablesEntriesAndSetsFilter();
    void cancelledDialogKeepsEarlierChoice();
    void workingCommandsRefuseWithoutFile_data();
    void workingCommandsRefuseWithoutFile();
    void anyFileIsAcceptedSilentlyAndNotHeldOpen_data();
    void anyFileIsAcceptedSilentlyAndNotHeldOpen();
    void takeTestShowsTestWindowModallyAndWaits();
    void accessKeysRunBarCommands();
    void exitEndsTheProgram();
    void reloadResetsControlsButKeepsFields();
    void closingThroughTitleBarEndsTheProgram();
    void filterPairsBecomeNameFilters_data();
    void filterPairsBecomeNameFilters();

private:
    std::unique_ptr<Program> p;
    // Scratch directory for chosen files, removed together with the test object.
    QTemporaryDir dir;
};

void tst_MainWindow::initTestCase()
{
    // Qt redirects standard locations to test directories, so runs leave the user's real ones
    // untouched.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(dir.isValid());
}

void tst_MainWindow::init()
{
    p = std::make_unique<Program>();
    p->start();
}

void tst_MainWindow::cleanup()
{
    // Checked before the program is destroyed, so an answer that was queued but never asked for
    // fails the test that queued it.
    QVERIFY2(p->platform.allAnswersUsed(), "a prepared answer was never asked for");
    p.reset();
    QCOMPARE(Form::loadedForms().size(), 0);
    QCOMPARE(Form::modalDepth(), 0);
}

void tst_MainWindow::startsWithWorkingEntriesDisabled()
{
    QWidget *w = p->mainWindow.window();
    QCOMPARE(w->windowTitle(), QStringLiteral("Brinta Testing Program"));
    // The client area size, without the menu bar.
    QCOMPARE(static_cast<QMainWindow *>(w)->centralWidget()->size(), QSize(552, 357));
    QVERIFY(!p->mainWindow.mnuTake()->isEnabled());
    QVERIFY(!p->mainWindow.mnuCreate()->isEnabled());
    QVERIFY(control<QAction>(p->mainWindow, "mnuOpenFile")->isEnabled());
    QVERIFY(control<QAction>(p->mainWindow, "mnuExit")->isEnabled());
    QVERIFY(p->mainWindow.FileName.isEmpty());
    QVERIFY(p->mainWindow.CommonDialog1()->fileName().isEmpty());
    QVERIFY(!w->windowIcon().isNull());

    // A disabled entry cannot be chosen: a click on it runs nothing.
    QMenuBar *bar = static_cast<QMainWindow *>(w)->menuBar();
    // Clicks the entry's spot on the bar instead of triggering the action, so the disabled state
    // is honoured the way a user meets it.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(p->mainWindow.mnuTake()).center());
    QVERIFY(p->platform.boxes.isEmpty());
    QVERIFY(!p->testWindow.isLoaded());
}

void tst_MainWindow::menuBarHoldsFileMenuAndThreeCommands()
{
    auto *w = static_cast<QMainWindow *>(p->mainWindow.window());
    QStringList bar;
    QStringList texts;
    for (QAction *a : w->menuBar()->actions()) {
        // The File entry is identified by its menu's object name; the plain commands by the
        // action's own.
        bar << (a->menu() ? a->menu()->objectName() : a->objectName());
        texts << a->text();
    }
    QCOMPARE(bar, (QStringList{ "MnuFile", "mnuTake", "mnuCreate", "mnuExit" }));
    // The ampersand marks the access-key letter; Alt+T and Alt+E are used further down.
    QCOMPARE(texts, (QStringList{ "&File", "&Take Test", "Create Tests", "&Exit Program" }));

    // The three commands run straight from the bar: they open no drop-down.
    for (QAction *a : w->menuBar()->actions().mid(1))
        QVERIFY2(!a->menu(), qPrintable(a->objectName()));
    auto *fileMenu = w->findChild<QMenu *>("MnuFile");
    QCOMPARE(fileMenu->actions().size(), 1);
    QCOMPARE(fileMenu->actions().constFirst()->objectName(), QStringLiteral("mnuOpenFile"));
    QCOMPARE(fileMenu->actions().constFirst()->text(), QStringLiteral("&Open File"));
    // Commands are reached only through the bar and access keys, never through shortcuts.
    for (QAction *a : w->findChildren<QAction *>())
        QVERIFY2(a->shortcut().isEmpty(), qPrintable(a->objectName()));
}

void tst_MainWindow::showsTheProgramIcon_data()
{
    QTest::addColumn<bool>("applicationIcon");
    // The program sets the application's icon before the window is made;
    // a window made without it must still carry the icon itself.
    QTest::addRow("the application's") << true;
    QTest::addRow("its own") << false;
}

void tst_MainWindow::showsTheProgramIcon()
{
    QFETCH(bool, applicationIcon);
    // The program started by init is dropped so the new one is built after this row's choice of
    // application icon.
    p.reset();
    // Clears the application icon on every exit, including an early return after a failed check,
    // so later tests do not inherit it.
    const auto restore = qScopeGuard([] { QApplication::setWindowIcon(QIcon()); });
    if (applicationIcon)
        QApplication::setWindowIcon(designIcon(QStringLiteral("lightbulb")));
    p = std::make_unique<Program>();
    p->start();

    // At each scale the rendering made for it, so title bars and task
    // switchers on scaled screens get a sharp icon.
    const std::pair<qreal, QString> renderings[] = { { 1.0, QStringLiteral(":/designs/lightbulb.png") },
                                                     { 2.0, QStringLiteral(":/designs/lightbulb@2x.png") } };
    for (const auto &[scale, rendering] : renderings) {
        // Both sides get the same format and device pixel ratio, so the comparison is of pixels
        // alone.
        QImage expected = QImage(rendering).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QVERIFY(!expected.isNull());
        expected.setDevicePixelRatio(scale);
        // Asks for a 32×32 icon at the given device pixel ratio, for example 64×64 pixels at scale
        // 2.
        const QImage shown = p->mainWindow.window()->windowIcon().pixmap(QSize(32, 32), scale).toImage()
                                     .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(shown, expected);
    }
}

void tst_MainWindow::pictureSitsTopLeftAtItsOwnSize()
{
    auto *w = static_cast<QMainWindow *>(p->mainWindow.window());
    auto *picture = w->findChild<Picture *>();
    QVERIFY(picture);
    QVERIFY(picture->pictureSize().isValid());
    const QRect before = picture->geometry();
    QCOMPARE(before, QRect(QPoint(0, 0), picture->pictureSize()));
    // The picture is smaller than the client area, which is white around it.
    QVERIFY(before.width() < 552 && before.height() < 357);
    const QImage shot = w->centralWidget()->grab().toImage();
    QCOMPARE(QColor(shot.pixel(shot.width() - 5, shot.height() - 5)), QColor(Qt::white));

    // Resizing or maximizing rearranges nothing.
    w->resize(1000, 800);
    // Lets the resize and layout events run before the geometry is compared.
    QTest::qWait(0);
    QCOMPARE(picture->geometry(), before);
    w->showMaximized();
    QTest::qWait(0);
    QCOMPARE(picture->geometry(), before);
}

void tst_MainWindow::pictureIsSharpAtEachScale_data()
{
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<QString>("rendering");
    QTest::addRow("scale 1") << 1.0 << ":/designs/picture.png";
    QTest::addRow("scale 2") << 2.0 << ":/designs/picture@2x.png";
    // Between the two, the sharper one drawn smaller.
    QTest::addRow("scale 1.5") << 1.5 << ":/designs/picture@2x.png";
}

void tst_MainWindow::pictureIsSharpAtEachScale()
{
    QFETCH(qreal, scale);
    QFETCH(QString, rendering);
    auto *picture = p->mainWindow.window()->findChild<Picture *>();
    QVERIFY(picture);
    QCOMPARE(picture->pictureSize(), QSize(358, 285));

    // Size in device pixels: 358×285 at scale 1.5 gives 537×428, because QSize rounds the 427.5.
    QImage drawn(picture->size() * scale, QImage::Format_ARGB32_Premultiplied);
    drawn.setDevicePixelRatio(scale);
    drawn.fill(Qt::transparent);
    picture->render(&drawn, QPoint(), QRegion(), QWidget::DrawChildren);

    // Pixel for pixel the rendering made for that scale (scaled smoothly
    // where the screen's scale lies between two), not one blown up.
    QImage expected = QImage(rendering).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QVERIFY(!expected.isNull());
    // Only when the file's size differs from the target, as in the 1.5 row, is it smoothed to fit.
    if (expected.size() != drawn.size())
        expected = expected.scaled(drawn.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    expected.setDevicePixelRatio(scale);
    QCOMPARE(drawn, expected);
}

void tst_MainWindow::openFileEnablesEntriesAndSetsFilter()
{
    const QString path = dir.filePath("chosen.txt");
    p->chooseFile(path);
    // The platform records each filter string passed to the open dialog.
    QCOMPARE(p->platform.fileFilters, QStringList{ "All Files|*.*|Text Files|.*.txt" });
    QVERIFY(p->mainWindow.mnuTake()->isEnabled());
    QVERIFY(p->mainWindow.mnuCreate()->isEnabled());
    QCOMPARE(p->mainWindow.FileName, path);
    QCOMPARE(p->mainWindow.CommonDialog1()->fileName(), path);
    QVERIFY(p->mainWindow.CommonDialog1()->cancelError());
    QVERIFY(p->platform.boxes.isEmpty());
}

void tst_MainWindow::cancelledDialogKeepsEarlierChoice()
{
    const QString first = dir.filePath("first.txt");
    p->chooseFile(first);
    // The next file dialog answers as if Cancel were pressed.
    p->platform.queueCancel();
    QVERIFY(clickOpenFile(p->mainWindow));
    QCOMPARE(p->mainWindow.FileName, first);
    QCOMPARE(p->mainWindow.CommonDialog1()->fileName(), first);
    QVERIFY(p->platform.boxes.isEmpty());
}

void tst_MainWindow::workingCommandsRefuseWithoutFile_data()
{
    QTest::addColumn<QByteArray>("action");
    QTest::addColumn<QString>("message");
    QTest::addRow("take test") << QByteArray("mnuTake") << "Open file before taking a test.";
    QTest::addRow("create tests") << QByteArray("mnuCreate") << "Open file before creating a test.";
}

void tst_MainWindow::workingCommandsRefuseWithoutFile()
{
    QFETCH(QByteArray, action);
    QFETCH(QString, message);
    // Open File then Cancel enables the entries although no file was chosen.
    p->platform.queueCancel();
    QVERIFY(clickOpenFile(p->mainWindow));
    QVERIFY(clickMenuBar(p->mainWindow, action.constData()));
    QCOMPARE(p->platform.boxes.size(), 1);
    QCOMPARE(p->platform.boxes[0].text, message);
    // Style 0 is the plain box the program uses for these refusals.
    QCOMPARE(p->platform.boxes[0].style, 0);
    QCOMPARE(p->platform.boxes[0].title, QStringLiteral("Brinta"));
    QVERIFY(!p->testWindow.isLoaded());
    QVERIFY(!p->authoringWindow.isLoaded());
}

void tst_MainWindow::anyFileIsAcceptedSilentlyAndNotHeldOpen_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addRow("not there yet") << "new test" << QByteArray();
    // The length is given explicitly because the bytes contain zeros, which would cut a C string
    // short.
    QTest::addRow("binary") << "picture.png" << QByteArray("\x89PNG\r\n\x1a\n\0\0\0", 11);
    QTest::addRow("no extension") << "README" << QByteArray("hello");
    QTest::addRow("a test file") << "quiz.txt" << QByteArray("\"q\"\r\n\"a\"\r\n\"b\"\r\n\"c\"\r\n\"d\"\r\n412\r\n");
}

void tst_MainWindow::anyFileIsAcceptedSilentlyAndNotHeldOpen()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    const QString path = dir.filePath(name);
    // Empty content means the file is never written, so that row chooses a path that does not
    // exist.
    if (!content.isEmpty())
        QVERIFY(writeFile(path, content));
    p->chooseFile(path);
    QVERIFY(p->platform.boxes.isEmpty());
    QCOMPARE(p->mainWindow.FileName, path);
    // Choosing a file neither creates it nor removes it.
    QCOMPARE(QFileInfo::exists(path), !content.isEmpty());

    // Each entry in /proc/self/fd is a link to a file this process holds open; a link to the
    // chosen path means it was left open.
    const QDir fds(QStringLiteral("/proc/self/fd"));
    for (const QFileInfo &fd : fds.entryInfoList(QDir::Files | QDir::System))
        QVERIFY2(fd.symLinkTarget() != path, "the chosen file was left open");
}

void tst_MainWindow::takeTestShowsTestWindowModallyAndWaits()
{
    const QString path = dir.filePath("empty.txt");
    QVERIFY(writeFile(path, QByteArray()));
    p->chooseFile(path);
    // The test window asks for a random number when it loads, so one answer is queued.
    p->platform.queueRnd(0.0f); // the test window draws its order when it loads

    bool shownModal = false;
    bool returned = false;
    // The first action opens the test window modally; the second runs while it is shown. returned
    // stays false until the menu click's handler comes back.
    const bool ran = whileModal(
            [&] {
                QVERIFY(clickMenuBar(p->mainWindow, "mnuTake"));
                returned = true;
            },
            [&] {
                QWidget *test = p->testWindow.window();
                shownModal = test->isVisible() && test->windowModality() == Qt::ApplicationModal;
                QCOMPARE(Form::modalDepth(), 1);
                // The handler must still be blocked in the modal show.
                QVERIFY(!returned);
                test->close();
            });
    QVERIFY(ran);
    QVERIFY(shownModal);
    QVERIFY(returned);
    // Closing the test window through its title bar unloads it and leaves the
    // main window as it was.
    QVERIFY(!p->testWindow.isLoaded());
    QVERIFY(p->mainWindow.window()->isVisible());
    QVERIFY(p->mainWindow.mnuTake()->isEnabled());
    QCOMPARE(p->mainWindow.CommonDialog1()->fileName(), path);
    settle();
    QCOMPARE(p->platform.endProgramCalls, 0);
}

void tst_MainWindow::accessKeysRunBarCommands()
{
    p->platform.queueCancel();
    QVERIFY(clickOpenFile(p->mainWindow));
    QWidget *w = p->mainWindow.window();
    // Alt+T runs Take Test, which refuses because the dialog was cancelled; Alt+E then runs Exit.
    QTest::keyClick(w, Qt::Key_T, Qt::AltModifier);
    QCOMPARE(p->platform.boxes.size(), 1);
    QCOMPARE(p->platform.boxes[0].text, QStringLiteral("Open file before taking a test."));
    QTest::keyClick(w, Qt::Key_E, Qt::AltModifier);
    QCOMPARE(p->platform.endProgramCalls, 1);
}

void tst_MainWindow::exitEndsTheProgram()
{
    QVERIFY(clickMenuBar(p->mainWindow, "mnuExit"));
    QCOMPARE(p->platform.endProgramCalls, 1);
    QVERIFY(p->platform.boxes.isEmpty());
}

void tst_MainWindow::reloadResetsControlsButKeepsFields()
{
    const QString path = dir.filePath("kept.txt");
    p->chooseFile(path);
    QPointer<QWidget> oldWindow = p->mainWindow.window();

    p->mainWindow.unload();
    QVERIFY(!p->mainWindow.isLoaded());
    settle();
    QVERIFY2(oldWindow.isNull(), "an unloaded window's controls must be destroyed");

    p->mainWindow.show();
    QCOMPARE(p->mainWindow.FileName, path);
    // The dialog is a control and comes back empty, and the entries start disabled again, while
    // the FileName field keeps its value.
    QVERIFY(p->mainWindow.CommonDialog1()->fileName().isEmpty());
    QVERIFY(!p->mainWindow.mnuTake()->isEnabled());
    QVERIFY(!p->mainWindow.mnuCreate()->isEnabled());
    // Rebuilding must not leave a second menu bar behind.
    QCOMPARE(p->mainWindow.window()->findChildren<QMenuBar *>().size(), 1);
}

void tst_MainWindow::closingThroughTitleBarEndsTheProgram()
{
    p->mainWindow.window()->close();
    QVERIFY(!p->mainWindow.isLoaded());
    // Polls, because the end may follow after close() returns.
    QTRY_COMPARE(p->platform.endProgramCalls, 1);
}

void tst_MainWindow::filterPairsBecomeNameFilters_data()
{
    QTest::addColumn<QString>("pairs");
    QTest::addColumn<QStringList>("filters");
    // "*.*" becomes "*", other patterns pass unchanged, and each label is followed by its patterns
    // in brackets.
    QTest::addRow("the program's filter") << "All Files|*.*|Text Files|.*.txt"
                                          << QStringList{ "All Files (*)", "Text Files (.*.txt)" };
    // Semicolons between patterns become spaces; a label with no pattern yields no filter at all.
    QTest::addRow("several patterns") << "Tests|*.txt;*.tst" << QStringList{ "Tests (*.txt *.tst)" };
    QTest::addRow("label without pattern") << "Lonely" << QStringList{};
}

void tst_MainWindow::filterPairsBecomeNameFilters()
{
    QFETCH(QString, pairs);
    QFETCH(QStringList, filters);
    QCOMPARE(nameFiltersFromPairs(pairs), filters);
}

QTEST_MAIN(tst_MainWindow)
#include "tst_mainwindow.moc"
