#include "picture.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPaintEngine>
#include <QPainter>

namespace {

void readAsPng(QImageReader &reader)
{
    reader.setFormat("png");
    reader.setAutoDetectImageFormat(false);
}

} // namespace

QPixmap pngPixmap(const QString &file)
{
    QImageReader reader(file);
    readAsPng(reader);
    return QPixmap::fromImage(reader.read());
}

QSize pngSize(const QString &file)
{
    QImageReader reader(file);
    readAsPng(reader);
    return reader.size();
}

Picture::Picture(QWidget *parent)
    : QWidget(parent)
{
}

void Picture::setSource(const QString &source)
{
    m_source = source;
    // The header alone: the pixels are read when the picture is first drawn.
    m_size = pngSize(source);
    m_drawn = QPixmap();
    updateGeometry();
    update();
}

QPixmap Picture::renderingFor(qreal scale)
{
    if (!m_drawn.isNull() && m_drawn.devicePixelRatio() == scale)
        return m_drawn;
    QString file = m_source;
    if (scale > 1) {
        const QFileInfo one(m_source);
        file = one.path() + u'/' + one.completeBaseName() + QLatin1String("@2x.") + one.suffix();
    }
    QPixmap pixmap = pngPixmap(file);
    // Between the two scales, the sharper rendering drawn smaller.
    const QSize pixels = (QSizeF(m_size) * scale).toSize();
    if (!pixmap.isNull() && pixmap.size() != pixels)
        pixmap = pixmap.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    pixmap.setDevicePixelRatio(scale);
    m_drawn = pixmap;
    return m_drawn;
}

void Picture::paintEvent(QPaintEvent *)
{
    if (m_size.isEmpty())
        return;
    QPainter painter(this);
    // The scale of the pixels really painted on (the backing store, or an
    // image the widget is rendered into), which is not always the screen's.
    painter.drawPixmap(QPoint(0, 0), renderingFor(painter.paintEngine()->paintDevice()->devicePixelRatioF()));
}
