#include "shell/svgpicture.h"

#include <QPainter>
#include <QSvgRenderer>

SvgPicture::SvgPicture(QWidget *parent)
    : QWidget(parent)
    , m_renderer(new QSvgRenderer(this))
{
}

void SvgPicture::setSource(const QString &source)
{
    m_source = source;
    m_renderer->load(source);
    update();
}

QSize SvgPicture::pictureSize() const
{
    return m_renderer->isValid() ? m_renderer->defaultSize() : QSize();
}

void SvgPicture::paintEvent(QPaintEvent *)
{
    if (!m_renderer->isValid())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    m_renderer->render(&painter, QRectF(QPointF(0, 0), QSizeF(pictureSize())));
}
