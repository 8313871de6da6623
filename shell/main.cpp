#include "authoring/frmcreate.h"
#include "shell/frmbrinta.h"
#include "shell/qtplatformservices.h"
#include "taking/frmtest.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("brinta"));
    QApplication::setApplicationVersion(QStringLiteral(PROJECT_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("brinta"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/designs/lightbulb.svg")));
    // The windows decide when the program ends: when none of them is left on screen.
    QApplication::setQuitOnLastWindowClosed(false);

    QtPlatformServices platform;
    frmBrinta mainWindow(platform);
    frmTest testWindow(platform, mainWindow);
    frmCreate authoringWindow(platform, mainWindow);
    mainWindow.setWorkingWindows(&testWindow, &authoringWindow);

    mainWindow.show();
    return app.exec();
}
