#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>
#include <QWidget>

// The PNG at `file` (a rendering from designs/), read by Qt's own PNG
// reader alone: left to guess, Qt loads every image plugin first to ask it.
QPixmap pngPixmap(const QString &file);
QSize pngSize(const QString &file);

// A picture drawn at its own size from the top-left corner, never stretched
// or tiled. `source` names a PNG rendered at build time; its "@2x" twin
// beside it is drawn on screens scaled by more than one, so it stays sharp.
class Picture : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString source READ source WRITE setSource)

public:
    explicit Picture(QWidget *parent = nullptr);

    QString source() const { return m_source; }
    void setSource(const QString &source);
    // The picture's own size, in device-independent pixels.
    QSize pictureSize() const { return m_size; }
    QSize sizeHint() const override { return pictureSize(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap renderingFor(qreal scale);

    QString m_source;
    QSize m_size;
    // The rendering last drawn, at the scale it was made for.
    QPixmap m_drawn;
};
