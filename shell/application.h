#pragma once

#include <QLocale>
#include <QString>

class QObject;

// The name of the desktop entry and of the AppStream component.
inline constexpr char DesktopFileName[] = "org.brinta.Brinta";

// Names, icon and quitting policy of the running program, shared by main()
// and the start-up benchmark so both start the same way.
void setUpApplication();

// Loads the translation for the first of the locale's languages
// (uiLanguages(), the desktop's by default) that the program has, with Qt's
// own for the same language, and installs both until `owner` goes. Without
// one of ours nothing is installed, so the texts stay English throughout.
// Returns the language loaded ("de", "fr", ...) or an empty string.
QString installTranslations(QObject *owner, const QLocale &locale = QLocale::system());

class QIcon;

// An icon from designs/ as rendered at build time (`name` without ".png"),
// at scales 1 and 2. Built from pixmaps because an icon loaded from a file
// name makes Qt load every image plugin to identify the file first.
QIcon designIcon(const QString &name);
