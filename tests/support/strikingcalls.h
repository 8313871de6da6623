#pragma once

// The one fault-striking double for the file writer's system calls, shared by
// the file core's tests and the fault tests through the windows. Qt Core and
// the file core only.

#include "writer.h"

#include <QtGlobal>

#include <cerrno>
#include <climits>
#include <functional>

// Counts the writer's calls of the kinds in `counted` and fails the
// `failAt`th of them with `error`; fails the kinds in `broken` every time
// (with `brokenError`), or with `keepFailing` all counted kinds from the
// strike on; hands writes on in pieces of at most `chunk` bytes so
// a record takes several of them. `before` runs ahead of every call, so a
// test can act while the writer is in the middle of a save.
class StrikingCalls : public testfile::FileSystemCalls
{
public:
    enum Kind : unsigned {
        Open = 1u << 0,
        Fstat = 1u << 1,
        Flock = 1u << 2,
        Pread = 1u << 3,
        Write = 1u << 4,
        Fsync = 1u << 5,
        Ftruncate = 1u << 6,
        Unlink = 1u << 7,
        Getxattr = 1u << 8,
        Setxattr = 1u << 9,
        Removexattr = 1u << 10,
    };

    StrikingCalls(unsigned counted, int failAt, int error, size_t chunk = SIZE_MAX)
        : m_counted(counted), m_failAt(failAt), m_error(error), m_chunk(chunk)
    {
    }

    unsigned broken = 0;
    bool keepFailing = false; // once struck, the counted kinds fail from then on
    int brokenError = EIO;
    std::function<void(Kind)> before;

    int calls = 0;       // counted calls made so far, the failed one included
    bool struck = false; // the `failAt`th call came and failed

    int open(const char *path, int flags, mode_t mode) override
    {
        return fails(Open) ? -1 : FileSystemCalls::open(path, flags, mode);
    }
    int fstat(int fd, struct stat *st) override { return fails(Fstat) ? -1 : FileSystemCalls::fstat(fd, st); }
    int flock(int fd, int operation) override
    {
        return fails(Flock) ? -1 : FileSystemCalls::flock(fd, operation);
    }
    ssize_t pread(int fd, void *buffer, size_t size, off_t offset) override
    {
        return fails(Pread) ? -1 : FileSystemCalls::pread(fd, buffer, size, offset);
    }
    ssize_t write(int fd, const void *data, size_t size) override
    {
        return fails(Write) ? -1 : FileSystemCalls::write(fd, data, qMin(size, m_chunk));
    }
    int fsync(int fd) override { return fails(Fsync) ? -1 : FileSystemCalls::fsync(fd); }
    int ftruncate(int fd, off_t length) override
    {
        return fails(Ftruncate) ? -1 : FileSystemCalls::ftruncate(fd, length);
    }
    int unlink(const char *path) override { return fails(Unlink) ? -1 : FileSystemCalls::unlink(path); }
    ssize_t fgetxattr(int fd, const char *name, void *value, size_t size) override
    {
        return fails(Getxattr) ? -1 : FileSystemCalls::fgetxattr(fd, name, value, size);
    }
    int fsetxattr(int fd, const char *name, const void *value, size_t size, int flags) override
    {
        return fails(Setxattr) ? -1 : FileSystemCalls::fsetxattr(fd, name, value, size, flags);
    }
    int fremovexattr(int fd, const char *name) override
    {
        return fails(Removexattr) ? -1 : FileSystemCalls::fremovexattr(fd, name);
    }

private:
    bool fails(Kind kind)
    {
        if (before)
            before(kind);
        if (broken & kind) {
            errno = brokenError;
            return true;
        }
        if (!(m_counted & kind))
            return false;
        ++calls;
        if (calls != m_failAt && !(keepFailing && struck))
            return false;
        struck = true;
        errno = m_error;
        return true;
    }

    unsigned m_counted;
    int m_failAt;
    int m_error;
    size_t m_chunk;
};
