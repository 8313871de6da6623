#pragma once

#include <QObject>
#include <QString>

class PlatformServices;

// The main window's open-file dialog control. It lives and dies with the
// main window's controls, and so does the file name it remembers: that name,
// not the main window's FileName field, is the path the working windows use.
class CommonDialog : public QObject
{
    Q_OBJECT

public:
    CommonDialog(PlatformServices &platform, QObject *parent);

    QString fileName() const { return m_fileName; }
    void setFilter(const QString &filter) { m_filter = filter; }
    void setCancelError(bool on) { m_cancelError = on; }
    bool cancelError() const { return m_cancelError; }

    // Shows the open dialog. Returns false when the user cancelled and the
    // dialog was told to treat that as an error; the file name is kept then.
    bool showOpen();

private:
    PlatformServices &m_platform;
    QString m_fileName;
    QString m_filter;
    bool m_cancelError = false;
};
