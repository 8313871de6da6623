#include "shell/passwordprompt.h"
#include "authoring/frmcreate.h"
#include "shell/application.h"
#include "shell/frmbrinta.h"
#include "shell/qtplatformservices.h"
#include "taking/frmtest.h"

#include <QApplication>

#include <cstdio>
#include <cstring>

namespace {

const char HelpText[] =
        "Usage: brinta [option]\n"
        "Write classroom multiple-choice tests and take them.\n"
        "\n"
        "Without an option, opens the main window.\n"
        "\n"
        "Options:\n"
        "  --set-author-password  Ask twice, without echo, for a new authoring\n"
        "                         password and store a salted hash of it in\n"
        "                         ~/.config/brinta/brinta.conf. The password\n"
        "                         itself is never stored.\n"
        "  -h, --help             Show this help.\n"
        "  -v, --version          Show the version.\n";

} // namespace

int main(int argc, char *argv[])
{
    // The terminal options need no display, so they run before Qt starts one.
    if (argc == 2) {
        const char *option = argv[1];
        if (std::strcmp(option, "--set-author-password") == 0)
            return setAuthorPasswordFromTerminal(stdin, stdout, AuthorPasswordScope::User);
        if (std::strcmp(option, "-h") == 0 || std::strcmp(option, "--help") == 0) {
            std::fputs(HelpText, stdout);
            return 0;
        }
        if (std::strcmp(option, "-v") == 0 || std::strcmp(option, "--version") == 0) {
            std::printf("brinta %s\n", BRINTA_VERSION);
            return 0;
        }
    }

    QApplication app(argc, argv);
    // Qt has taken its own options (-platform, -style, ...) out by now.
    const QStringList rest = QApplication::arguments().mid(1);
    if (!rest.isEmpty()) {
        std::fprintf(stderr, "brinta: unknown argument %s\n\n%s", qPrintable(rest.first()), HelpText);
        return 2;
    }
    setUpApplication();

    QtPlatformServices platform;
    frmBrinta mainWindow(platform);
    frmTest testWindow(platform, mainWindow);
    frmCreate authoringWindow(platform, mainWindow);
    mainWindow.setWorkingWindows(&testWindow, &authoringWindow);

    mainWindow.show();
    return app.exec();
}
