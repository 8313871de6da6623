#pragma once

#include <QString>
#include <QWidget>

class QSvgRenderer;

// A picture drawn at its own size from the top-left corner, never stretched
// or tiled. Drawn from the vector image, so it stays sharp on scaled screens.
class SvgPicture : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString source READ source WRITE setSource)

public:
    explicit SvgPicture(QWidget *parent = nullptr);

    QString source() const { return m_source; }
    void setSource(const QString &source);
    // The picture's own size, in device-independent pixels.
    QSize pictureSize() const;
    QSize sizeHint() const override { return pictureSize(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_source;
    QSvgRenderer *m_renderer = nullptr;
};
