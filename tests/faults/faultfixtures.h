#pragma once

// What the fault and bad-input suites share: the program driven through its
// menus, a snapshot of everything on disk, and
// guards that turn a hang or a missing capability into a clear result.

#include "asordinaryuser.h"
#include "testhelpers.h"

#include "commondialog.h"
#include "form.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <thread>

#include <sys/stat.h>
#include <unistd.h>

namespace faults {

inline QString countCaption(qint64 count)
{
    return QStringLiteral("Number of questions currently in the file is %1 You are on Question %2")
            .arg(count)
            .arg(count + 1);
}

// Every entry under `root` with its kind, permission bits and, for a
// regular file, its bytes: two snapshots are equal only if nothing on disk
// changed in between. FIFOs and devices are named, never read.
inline QByteArray snapshot(const QString &root)
{
    QStringList entries{ root };
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        entries << it.next();
    entries.sort();
    QByteArray shot;
    for (const QString &entry : entries) {
        struct stat st;
        shot += QFile::encodeName(QDir(root).relativeFilePath(entry));
        if (::lstat(QFile::encodeName(entry).constData(), &st) != 0) {
            shot += " missing\n";
            continue;
        }
        shot += ' ' + QByteArray::number(st.st_mode & 07777, 8);
        if (S_ISDIR(st.st_mode)) {
            shot += " folder\n";
        } else if (S_ISREG(st.st_mode)) {
            QFile file(entry);
            shot += file.open(QIODevice::ReadOnly) ? " file " + file.readAll() + '\n' : " unreadable\n";
        } else {
            shot += " special\n";
        }
    }
    return shot;
}

// Every message box shown so far as "style title: text", one a line, so a
// single comparison shows all of them when it fails.
inline QString shownBoxes(const ScriptedPlatform &platform)
{
    QStringList lines;
    for (const ScriptedPlatform::Box &box : platform.boxes)
        lines << QStringLiteral("%1 %2: %3").arg(box.style).arg(box.title, box.text);
    return lines.join(QLatin1Char('\n'));
}

inline QString stopBox(const QString &message)
{
    return QStringLiteral("16 Brinta: ") + message;
}

// A window that blocks in a read (a FIFO, /dev/zero) would stop the whole
// suite until CI's own timeout. While an instance lives, a watchdog thread
// ends the process with a message naming `what` once `seconds` have passed.
class HangGuard
{
public:
    HangGuard(const QString &what, int seconds)
        : m_what(what.toLocal8Bit())
        , m_watchdog([this, seconds] {
            std::unique_lock<std::mutex> lock(m_mutex);
            if (!m_done.wait_for(lock, std::chrono::seconds(seconds), [this] { return m_finished; })) {
                std::fprintf(stderr, "FAIL: hung for %d s: %s\n", seconds, m_what.constData());
                std::fflush(stderr);
                std::abort();
            }
        })
    {
    }
    ~HangGuard()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_finished = true;
        }
        m_done.notify_one();
        m_watchdog.join();
    }
    HangGuard(const HangGuard &) = delete;
    HangGuard &operator=(const HangGuard &) = delete;

private:
    QByteArray m_what;
    std::mutex m_mutex;
    std::condition_variable m_done;
    bool m_finished = false;
    std::thread m_watchdog; // last: starts once the members above exist
};

// The program with its three windows, driven as a user drives it: Open File,
// then Take Test or Create Tests from the menu bar, each working window shown
// modally over the main window.
class Session
{
public:
    Session() { p.start(); }

    Program p;

    void chooseFile(const QString &path) { p.chooseFile(path); }

    // Take Test; `script` runs while the test window is up. `draw` picks
    // the order (0 keeps the file order). False when the window never came.
    bool takeTest(float draw, const std::function<void()> &script)
    {
        p.platform.queueRnd(draw);
        return whileModal([this] { clickMenuBar(p.mainWindow, "mnuTake"); }, script);
    }

    // Create Tests; `script` runs while the authoring window is up, active
    // and with the focus in the password box.
    bool author(const std::function<void()> &script)
    {
        return whileModal([this] { clickMenuBar(p.mainWindow, "mnuCreate"); },
                          [this, script] {
                              auto *password = control<QLineEdit>(p.authoringWindow, "txtPassword");
                              if (!QTest::qWaitForWindowActive(p.authoringWindow.window())
                                  || !QTest::qWaitFor([&] { return password->hasFocus(); })) {
                                  QTest::qFail("the authoring window never took the focus", __FILE__, __LINE__);
                                  return;
                              }
                              script();
                          });
    }

    void press() { QTest::mouseClick(control<QPushButton>(p.testWindow, "cmdNextQuestion"), Qt::LeftButton); }
    void answer(int k)
    {
        const QByteArray name = "optResponse" + QByteArray::number(k);
        QTest::mouseClick(control<QRadioButton>(p.testWindow, name.constData()), Qt::LeftButton);
    }
    QString testCaption() { return p.testWindow.window()->windowTitle(); }
    QString shownQuestion() { return control<QPlainTextEdit>(p.testWindow, "txtQuestion")->toPlainText(); }
    QString shownAnswer() { return control<QLineEdit>(p.testWindow, "txtAnswer")->text(); }
    QString feedback() { return control<QLineEdit>(p.testWindow, "txtFeedback")->text(); }

    // Types the password, leaves the box with Tab and answers the
    // existing-file question with `reply`; for "y" the file is counted
    // before this returns.
    bool unlock(const QString &reply)
    {
        const qsizetype asked = p.platform.prompts.size();
        auto *password = control<QLineEdit>(p.authoringWindow, "txtPassword");
        p.platform.queueInput(reply);
        QTest::keyClicks(password, BuiltInPassword);
        QTest::keyClick(password, Qt::Key_Tab);
        return QTest::qWaitFor([&] { return p.platform.prompts.size() == asked + 1; });
    }

    // Types a question and four responses and marks response `mark`; Save
    // is enabled once the question has been left.
    bool fillIn(const QString &question, const QStringList &responses, int mark)
    {
        auto *questionBox = control<QLineEdit>(p.authoringWindow, "txtQuestion");
        QTest::mouseClick(questionBox, Qt::LeftButton);
        QTest::keyClicks(questionBox, question);
        QTest::keyClick(questionBox, Qt::Key_Tab);
        for (int k = 1; k <= 4; ++k) {
            const QByteArray name = "txtResponse" + QByteArray::number(k);
            QTest::keyClicks(control<QPlainTextEdit>(p.authoringWindow, name.constData()), responses.value(k - 1));
        }
        const QByteArray option = "optResponse" + QByteArray::number(mark);
        QTest::mouseClick(control<QRadioButton>(p.authoringWindow, option.constData()), Qt::LeftButton);
        return QTest::qWaitFor([&] { return saveButton()->isEnabled(); });
    }

    // Clicks Save; `r` is the draw that picks the answer code.
    void save(float r)
    {
        p.platform.queueRnd(r);
        QTest::mouseClick(saveButton(), Qt::LeftButton);
    }
    QPushButton *saveButton() { return control<QPushButton>(p.authoringWindow, "cmdSave"); }
    QString authoringCaption() { return p.authoringWindow.window()->windowTitle(); }

    // After a reported error: the failed window is gone and the same main
    // window is in front, its file choice kept.
    bool backInMainWindowWith(const QString &path)
    {
        return !p.testWindow.isLoaded() && !p.authoringWindow.isLoaded() && p.mainWindow.window()->isVisible()
            && p.mainWindow.mnuTake()->isEnabled() && p.mainWindow.mnuCreate()->isEnabled()
            && p.mainWindow.FileName == path && p.mainWindow.CommonDialog1()->fileName() == path;
    }
};

} // namespace faults
