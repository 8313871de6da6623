#include "shell/application.h"

#include <QApplication>
#include <QIcon>

void setUpApplication()
{
    QApplication::setApplicationName(QStringLiteral("brinta"));
    QApplication::setOrganizationName(QStringLiteral("brinta"));
    QApplication::setApplicationVersion(QStringLiteral(BRINTA_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("brinta"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/designs/lightbulb.svg")));
    // The windows decide when the program ends: when none of them is left on screen.
    QApplication::setQuitOnLastWindowClosed(false);
}
