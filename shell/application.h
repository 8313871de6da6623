#pragma once

#include <QString>

class QCoreApplication;

// The name of the desktop entry and of the AppStream component.
inline constexpr char DesktopFileName[] = "org.brinta.Brinta";

// Names, icon and quitting policy of the running program, shared by main()
// and the start-up benchmark so both start the same way.
void setUpApplication();

// Loads the translation for the first of the desktop's languages
// (QLocale::system().uiLanguages()) that the program has, with Qt's own for
// the same language, and installs both on `app`. Without one of ours nothing
// is installed, so the texts stay English throughout. Returns the language
// loaded ("de", "fr", ...) or an empty string.
QString installTranslations(QCoreApplication &app);
