// Start-up probe: `startup_probe brinta` starts the program's windows as
// main() does, `startup_probe bare` a bare Qt main window. Either prints the
// wall-clock time (microseconds since the epoch) at which its window was
// first exposed on screen, quits, and then prints its peak resident memory
// in KiB. scripts/bench-startup.sh compares the two.

#include "authoring/frmcreate.h"
#include "shell/application.h"
#include "shell/frmbrinta.h"
#include "shell/qtplatformservices.h"
#include "taking/frmtest.h"

#include <QApplication>
#include <QMainWindow>
#include <QWindow>

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {

// Quits the program at the first expose of the watched window.
class ExposeWatcher : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Expose && !m_seen) {
            m_seen = true;
            const auto now = std::chrono::system_clock::now().time_since_epoch();
            std::printf("%lld\n",
                        static_cast<long long>(std::chrono::duration_cast<std::chrono::microseconds>(now).count()));
            QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_seen = false;
};

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 2 || (std::strcmp(argv[1], "brinta") != 0 && std::strcmp(argv[1], "bare") != 0)) {
        std::fprintf(stderr, "usage: startup_probe brinta|bare\n");
        return 2;
    }
    const bool program = std::strcmp(argv[1], "brinta") == 0;
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    ExposeWatcher watcher;

    if (program) {
        setUpApplication();
        QtPlatformServices platform;
        frmBrinta mainWindow(platform);
        frmTest testWindow(platform, mainWindow);
        frmCreate authoringWindow(platform, mainWindow);
        mainWindow.setWorkingWindows(&testWindow, &authoringWindow);
        mainWindow.show();
        mainWindow.window()->windowHandle()->installEventFilter(&watcher);
        app.exec();
    } else {
        QMainWindow window;
        window.setWindowTitle(QStringLiteral("Bare"));
        window.resize(552, 381);
        window.show();
        window.windowHandle()->installEventFilter(&watcher);
        app.exec();
    }

    struct rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    std::printf("%ld\n", usage.ru_maxrss);
    return 0;
}
