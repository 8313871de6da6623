#include "testhelpers.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QTimer>

Program::~Program()
{
    authoringWindow.unload();
    testWindow.unload();
    mainWindow.unload();
    settle();
}

void Program::start()
{
    mainWindow.show();
    QVERIFY(QTest::qWaitForWindowExposed(mainWindow.window()));
}

void Program::chooseFile(const QString &path)
{
    platform.queueFile(path);
    QVERIFY(clickOpenFile(mainWindow));
}

static QAction *findAction(frmBrinta &mainWindow, const char *actionName)
{
    auto *action = mainWindow.window()->findChild<QAction *>(QLatin1String(actionName));
    if (!action) {
        QTest::qFail(qPrintable(QStringLiteral("no menu entry %1").arg(QLatin1String(actionName))),
                     __FILE__, __LINE__);
    } else if (!action->isEnabled()) {
        QTest::qFail(qPrintable(QStringLiteral("menu entry %1 is disabled").arg(QLatin1String(actionName))),
                     __FILE__, __LINE__);
        return nullptr;
    }
    return action;
}

bool clickMenuBar(frmBrinta &mainWindow, const char *actionName)
{
    QAction *action = findAction(mainWindow, actionName);
    if (!action)
        return false;
    auto *window = static_cast<QMainWindow *>(mainWindow.window());
    QMenuBar *bar = window->menuBar();
    const QRect where = bar->actionGeometry(action);
    if (!where.isValid()) {
        QTest::qFail(qPrintable(QStringLiteral("%1 is not on the menu bar").arg(QLatin1String(actionName))),
                     __FILE__, __LINE__);
        return false;
    }
    QTest::mouseClick(bar, Qt::LeftButton, {}, where.center());
    return true;
}

bool clickOpenFile(frmBrinta &mainWindow)
{
    QAction *open = findAction(mainWindow, "mnuOpenFile");
    auto *fileMenu = mainWindow.window()->findChild<QMenu *>(QStringLiteral("MnuFile"));
    if (!open || !fileMenu)
        return false;
    auto *window = static_cast<QMainWindow *>(mainWindow.window());
    QMenuBar *bar = window->menuBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(fileMenu->menuAction()).center());
    if (!QTest::qWaitFor([&] { return fileMenu->isVisible(); })) {
        QTest::qFail("the File menu did not open", __FILE__, __LINE__);
        return false;
    }
    QTest::mouseClick(fileMenu, Qt::LeftButton, {}, fileMenu->actionGeometry(open).center());
    return true;
}

bool whileModal(const std::function<void()> &opener, const std::function<void()> &script)
{
    bool ran = false;
    QTimer::singleShot(0, [&] {
        script();
        ran = true;
        // Whatever the script left open, close it so the opener returns.
        if (QWidget *modal = QApplication::activeModalWidget())
            modal->close();
        for (Form *form : Form::loadedForms()) {
            QWidget *w = form->window();
            if (w->isVisible() && w->windowModality() != Qt::NonModal)
                form->unload();
        }
    });
    opener();
    return ran;
}

void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void useBuiltInPassword()
{
    QSettings(QStringLiteral("brinta"), QStringLiteral("brinta")).remove(QStringLiteral("authoring"));
}
