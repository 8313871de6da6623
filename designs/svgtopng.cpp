// Build tool: `brinta_svgtopng INPUT.svg OUTPUT.png SCALE` renders the
// drawing at SCALE times its own size into a PNG with a transparent
// background. The program shows these renderings, one per scale, so that
// it needs neither Qt Svg nor an SVG parse on its way to the first window.

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: brinta_svgtopng INPUT.svg OUTPUT.png SCALE\n");
        return 2;
    }
    // No display at build time.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int scale = QByteArray(argv[3]).toInt();
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    if (!renderer.isValid() || scale < 1) {
        std::fprintf(stderr, "brinta_svgtopng: cannot render %s at scale %s\n", argv[1], argv[3]);
        return 1;
    }
    QImage image(renderer.defaultSize() * scale, QImage::Format_ARGB32_Premultiplied);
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
