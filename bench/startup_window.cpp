// The baselines of scripts/bench-startup.sh: `startup_window bare` shows a
// bare QMainWindow of the main window's size; `startup_window menu` the same
// window with the main window's menu bar, which is as light as Brinta's
// main window can get (a text menu bar costs fontconfig and a font). Links
// Qt Widgets only.

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

#include <cstdio>
#include <cstring>

int main(int argc, char *argv[])
{
    const bool menu = argc == 2 && std::strcmp(argv[1], "menu") == 0;
    if (argc != 2 || (!menu && std::strcmp(argv[1], "bare") != 0)) {
        std::fprintf(stderr, "usage: startup_window bare|menu\n");
        return 2;
    }
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare"));
    window.resize(552, 381);
    if (menu) {
        QMenuBar *bar = window.menuBar();
        bar->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("&Open File"));
        bar->addAction(QStringLiteral("&Take Test"))->setEnabled(false);
        bar->addAction(QStringLiteral("Create Tests"))->setEnabled(false);
        bar->addAction(QStringLiteral("&Exit Program"));
    }
    window.show();
    return app.exec();
}
