#pragma once

// Small helpers shared by the reader and writer tests.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <unistd.h>

namespace fixtures {

inline QByteArray readBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

inline bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size()
        && file.flush();
}

// Closes a descriptor the test opened, whatever way the test ends.
class FileDescriptorGuard
{
public:
    explicit FileDescriptorGuard(int fd) : m_fd(fd) {}
    ~FileDescriptorGuard()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FileDescriptorGuard(const FileDescriptorGuard &) = delete;
    FileDescriptorGuard &operator=(const FileDescriptorGuard &) = delete;

private:
    int m_fd;
};

} // namespace fixtures
