#pragma once

// Small helpers shared by the reader and writer tests.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <linux/capability.h>
#include <sys/syscall.h>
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

// Permission bits mean nothing to a process holding CAP_DAC_OVERRIDE, as
// root in CI does. While an instance lives, the calling thread works
// without the capabilities that bypass file permissions, so a test of
// "permission denied" sees what an ordinary user would.
class WithoutFileAccessOverride
{
public:
    WithoutFileAccessOverride()
    {
        if (::geteuid() != 0) {
            m_active = true;
            return;
        }
        if (::syscall(SYS_capget, &m_header, m_saved) != 0)
            return;
        __user_cap_data_struct reduced[2] = { m_saved[0], m_saved[1] };
        for (int cap : { CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER })
            reduced[cap / 32].effective &= ~(1u << (cap % 32));
        m_dropped = ::syscall(SYS_capset, &m_header, reduced) == 0;
        m_active = m_dropped;
    }
    ~WithoutFileAccessOverride()
    {
        if (m_dropped)
            ::syscall(SYS_capset, &m_header, m_saved);
    }
    WithoutFileAccessOverride(const WithoutFileAccessOverride &) = delete;
    WithoutFileAccessOverride &operator=(const WithoutFileAccessOverride &) = delete;

    bool isActive() const { return m_active; }

private:
    __user_cap_header_struct m_header { _LINUX_CAPABILITY_VERSION_3, 0 };
    __user_cap_data_struct m_saved[2] {};
    bool m_dropped = false;
    bool m_active = false;
};

} // namespace fixtures
