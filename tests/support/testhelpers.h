#pragma once

#include "brintawindows.h"
#include "scriptedplatform.h"
#include "testfiles.h"

#include <QAction>
#include <QMainWindow>
#include <QPointer>
#include <QTest>

#include <functional>
#include <memory>

// The scripted desktop, a base of Program so that it is made before the
// windows that use it and outlives them.
struct ScriptedDesktop
{
    ScriptedPlatform platform;
};

// The three windows wired together as the program wires them, on a scripted
// desktop.
struct Program : ScriptedDesktop, BrintaWindows
{
    Program() : BrintaWindows(platform) {}
    ~Program();

    // Starts as the program does: the main window shown modeless.
    void start();
    // Open File with `path` confirmed in the dialog.
    void chooseFile(const QString &path);
};

// A control of `form` by object name; fails the test when there is none.
template <typename T>
T *control(Form &form, const char *name)
{
    T *c = form.window()->findChild<T *>(QLatin1String(name));
    if (!c)
        QTest::qFail(qPrintable(QStringLiteral("no control named %1").arg(QLatin1String(name))),
                     __FILE__, __LINE__);
    return c;
}

// Chooses a command of the main window's menu bar with the mouse, as a user
// does. Fails when the entry is missing or disabled.
bool clickMenuBar(frmBrinta &mainWindow, const char *actionName);
// Chooses Open File: opens the File menu with the mouse and clicks the entry.
bool clickOpenFile(frmBrinta &mainWindow);

// Runs `script` inside the modal show that `opener` starts, then makes sure
// the modal window is gone so `opener` returns. Returns false when the
// script never ran.
bool whileModal(const std::function<void()> &opener, const std::function<void()> &script);

// Processes events until deferred deletions are done.
void settle();

// The authoring password the program is built with.
inline const QString BuiltInPassword = QStringLiteral("quindle");
// Makes the built-in password the one in use again, whatever an earlier test
// or run stored.
void useBuiltInPassword();

// What the test window shows once the last question has been answered.
inline const QString EndMessage =
        QStringLiteral("End of file has been reached.  Call instructor to see your score.");
