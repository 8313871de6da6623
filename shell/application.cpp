#include "application.h"

#include "picture.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <csignal>

void setUpApplication()
{
    QApplication::setApplicationName(QStringLiteral("brinta"));
    QApplication::setOrganizationName(QStringLiteral("brinta"));
    QApplication::setApplicationVersion(QStringLiteral(BRINTA_VERSION));
    QApplication::setDesktopFileName(QString::fromLatin1(DesktopFileName));
    QApplication::setWindowIcon(designIcon(QStringLiteral("lightbulb")));
    // The windows decide when the program ends: when none of them is left on screen.
    QApplication::setQuitOnLastWindowClosed(false);
    // Under a file size limit a write past it would otherwise kill the
    // program halfway through a save, before it can cut the file back. Ignored,
    // the write fails and the save reports "Disk Full" with the file intact.
    std::signal(SIGXFSZ, SIG_IGN);
}

QString installTranslations(QObject *owner, const QLocale &locale)
{
    // As gettext does: the C locale means untranslated, whatever LANGUAGE says.
    if (locale.name() == QLatin1String("C"))
        return QString();
    auto *own = new QTranslator(owner);
    // Tries each of the desktop's languages in order, "de_AT" before "de".
    if (!own->load(locale, QStringLiteral("brinta"), QStringLiteral("_"),
                   QStringLiteral(":/i18n"))) {
        delete own;
        return QString();
    }
    QCoreApplication::installTranslator(own);  // a translator removes itself when deleted
    // Qt's own texts (OK, Cancel, the file dialog) in the same language, and
    // only then: a desktop in a language we lack gets English everywhere
    // rather than English windows with foreign buttons.
    const QString language = own->language();
    auto *qt = new QTranslator(owner);
    if (qt->load(QStringLiteral("qtbase_") + language,
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
    return language;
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
