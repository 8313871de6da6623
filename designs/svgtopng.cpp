// Build tool: renders an SVG drawing into a PNG with a transparent
// background, either at a multiple of the drawing's own size or at a fixed
// square size:
//   brinta_svgtopng INPUT.svg OUTPUT.png xSCALE     (x1, x2: the program's pictures)
//   brinta_svgtopng INPUT.svg OUTPUT.png PIXELS     (16, 48, ...: menu icons)
// The program shows these renderings, so it needs neither Qt Svg nor an SVG
// parse on its way to the first window, and menus that want pixel sizes get
// them.

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: brinta_svgtopng INPUT.svg OUTPUT.png xSCALE|PIXELS\n");
        return 2;
    }
    // No display at build time.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    const QByteArray size(argv[3]);
    const bool scaled = size.startsWith('x');
    const int number = (scaled ? size.mid(1) : size).toInt();
    if (!renderer.isValid() || number < 1) {
        std::fprintf(stderr, "brinta_svgtopng: cannot render %s at %s\n", argv[1], argv[3]);
        return 1;
    }
    QImage image(scaled ? renderer.defaultSize() * number : QSize(number, number),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(image.size())));
    }
    if (!image.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::fprintf(stderr, "brinta_svgtopng: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
