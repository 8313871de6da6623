#include "shell/application.h"

#include <QApplication>
#include <QIcon>

#include <csignal>

void setUpApplication()
{
    QApplication::setApplicationName(QStringLiteral("brinta"));
    QApplication::setOrganizationName(QStringLiteral("brinta"));
    QApplication::setApplicationVersion(QStringLiteral(BRINTA_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("brinta"));
    // Both renderings, so task switchers that want a larger icon get one on
    // any screen.
    QIcon icon(QStringLiteral(":/designs/lightbulb.png"));
    icon.addFile(QStringLiteral(":/designs/lightbulb@2x.png"));
    QApplication::setWindowIcon(icon);
    // The windows decide when the program ends: when none of them is left on screen.
    QApplication::setQuitOnLastWindowClosed(false);
    // Under a file size limit a write past it would otherwise kill the
    // program halfway through a save, before it can cut the file back. Ignored,
    // the write fails and the save reports "Disk Full" with the file intact.
    std::signal(SIGXFSZ, SIG_IGN);
}
