#pragma once

#include "scriptedplatform.h"

#include "authoring/frmcreate.h"
#include "shell/frmbrinta.h"
#include "taking/frmtest.h"

#include <QAction>
#include <QMainWindow>
#include <QPointer>
#include <QTest>

#include <functional>
#include <memory>

// The three windows wired together as the program wires them, on a scripted
// desktop.
struct Program
{
    ScriptedPlatform platform;
    frmBrinta mainWindow{ platform };
    frmTest testWindow{ platform, mainWindow };
    frmCreate authoringWindow{ platform, mainWindow };

    Program() { mainWindow.setWorkingWindows(&testWindow, &authoringWindow); }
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

// Writes `bytes` to `path`; returns false on failure.
bool writeFile(const QString &path, const QByteArray &bytes);
QByteArray readFile(const QString &path);
