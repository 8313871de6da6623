#include "shell/application.h"

#include "shell/picture.h"

#include <QApplication>
#include <QIcon>

#include <csignal>

void setUpApplication()
{
    QApplication::setApplicationName(QStringLiteral("brinta"));
    QApplication::setOrganizationName(QStringLiteral("brinta"));
    QApplication::setApplicationVersion(QStringLiteral(BRINTA_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("brinta"));
    QApplication::setWindowIcon(designIcon(QStringLiteral("lightbulb")));
    // The windows decide when the program ends: when none of them is left on screen.
    QApplication::setQuitOnLastWindowClosed(false);
    // Under a file size limit a write past it would otherwise kill the
    // program halfway through a save, before it can cut the file back. Ignored,
    // the write fails and the save reports "Disk Full" with the file intact.
    std::signal(SIGXFSZ, SIG_IGN);
}

QIcon designIcon(const QString &name)
{
    // Both renderings on every screen: task switchers that want a larger
    // icon get a sharp one.
    QIcon icon;
    icon.addPixmap(pngPixmap(QStringLiteral(":/designs/%1.png").arg(name)));
    icon.addPixmap(pngPixmap(QStringLiteral(":/designs/%1@2x.png").arg(name)));
    return icon;
}
