#include "testfile/writer.h"

#include "testfile/errors.h"
#include "testfile/filedescriptor.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace testfile {

FileSystemCalls::~FileSystemCalls() = default;

int FileSystemCalls::open(const char *path, int flags, mode_t mode)
{
    return ::open(path, flags, mode);
}

ssize_t FileSystemCalls::write(int fd, const void *data, size_t size)
{
    return ::write(fd, data, size);
}

int FileSystemCalls::fsync(int fd)
{
    return ::fsync(fd);
}

int FileSystemCalls::ftruncate(int fd, off_t length)
{
    return ::ftruncate(fd, length);
}

FileSystemCalls &FileSystemCalls::system()
{
    static FileSystemCalls calls;
    return calls;
}

namespace {
FileSystemCalls *g_callsInEffect = nullptr; // set only by ScopedFileSystemCalls
}

FileSystemCalls &FileSystemCalls::inEffect()
{
    return g_callsInEffect ? *g_callsInEffect : system();
}

ScopedFileSystemCalls::ScopedFileSystemCalls(FileSystemCalls &calls)
    : m_previous(g_callsInEffect)
{
    g_callsInEffect = &calls;
}

ScopedFileSystemCalls::~ScopedFileSystemCalls()
{
    g_callsInEffect = m_previous;
}

namespace {

// Text typed with Enter never gets here (the window drops the key), but
// pasted text can carry any kind of line break; one stray break would shift
// every later line of the file by one.
QString withLineBreaksAsSpaces(const QString &text)
{
    QString flat;
    flat.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        switch (c) {
        case u'\r':
            if (i + 1 < text.size() && text.at(i + 1) == u'\n')
                ++i;
            flat += u' ';
            break;
        case u'\n':
        case u'\u0085':
        case u'\u2028':
        case u'\u2029':
            flat += u' ';
            break;
        default:
            flat += QChar(c);
        }
    }
    return flat;
}

void appendTextLine(QByteArray *out, const QString &text)
{
    out->append('"');
    out->append(withLineBreaksAsSpaces(text).toUtf8());
    out->append("\"\r\n");
}

// What must go before a new record so that it starts on a line of its own:
// nothing after a line end, LF after a lone CR (making it CR LF), CR LF
// after any other last byte. A file holding only a byte order mark counts
// as empty. If the file cannot be read back, it is left as it is.
QByteArray lineEndToComplete(const QByteArray &nativePath, off_t size)
{
    if (size == 0)
        return {};
    detail::FileDescriptor in(::open(nativePath.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (!in.isValid())
        return {};
    char tail[3];
    const off_t from = size > 3 ? size - 3 : 0;
    const ssize_t length = size - from;
    if (::pread(in.get(), tail, size_t(length), from) != length)
        return {};
    if (size == 3 && QByteArrayView(tail, 3) == "\xEF\xBB\xBF")
        return {};
    switch (tail[length - 1]) {
    case '\n': return {};
    case '\r': return QByteArrayLiteral("\n");
    default: return QByteArrayLiteral("\r\n");
    }
}

int writeAll(FileSystemCalls &calls, int fd, const QByteArray &bytes)
{
    const char *p = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        errno = 0;
        const ssize_t n = calls.write(fd, p, size_t(left));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errorFromErrno(errno);
        }
        if (n == 0)
            return Err::DiskFull; // no room for even one more byte
        p += n;
        left -= n;
    }
    return Err::None;
}

} // namespace

QByteArray encodeRecord(const QString &question, const QStringList &responses, qint16 answerCode)
{
    QByteArray out;
    appendTextLine(&out, question);
    for (int i = 0; i < 4; ++i)
        appendTextLine(&out, i < responses.size() ? responses.at(i) : QString());
    out.append(QByteArray::number(answerCode));
    out.append("\r\n");
    return out;
}

int appendRecord(const QString &path, const QString &question, const QStringList &responses,
                 qint16 answerCode, FileSystemCalls &calls)
{
    if (path.isEmpty() || path.contains(QChar(u'\0')))
        return Err::BadFileName;
    if (responses.size() != 4)
        return Err::InvalidArgument;

    // Appending and cutting back on failure keep the file's inode, owner and
    // permissions, which writing a new copy and renaming it would not.
    // O_NONBLOCK keeps a FIFO without a reader from blocking the open.
    const QByteArray native = QFile::encodeName(path);
    const int flags = O_WRONLY | O_APPEND | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
    errno = 0;
    int raw = calls.open(native.constData(), flags | O_CREAT | O_EXCL, 0666);
    const bool created = raw >= 0;
    if (raw < 0 && errno == EEXIST) {
        errno = 0;
        raw = calls.open(native.constData(), flags, 0);
    }
    if (raw < 0)
        return errorFromErrno(errno, path);
    detail::FileDescriptor fd(raw);

    struct stat st;
    if (::fstat(fd.get(), &st) != 0) {
        const int error = errorFromErrno(errno);
        if (created)
            ::unlink(native.constData());
        return error;
    }
    // Writing to a FIFO or socket could block or raise SIGPIPE, and neither
    // can hold a test file.
    if (S_ISFIFO(st.st_mode) || S_ISSOCK(st.st_mode) || S_ISDIR(st.st_mode))
        return Err::PathFileAccessError;
    const bool regular = S_ISREG(st.st_mode);
    // Devices such as /dev/full get ordinary blocking writes.
    ::fcntl(fd.get(), F_SETFL, ::fcntl(fd.get(), F_GETFL) & ~O_NONBLOCK);

    QByteArray bytes = regular ? lineEndToComplete(native, st.st_size) : QByteArray();
    bytes += encodeRecord(question, responses, answerCode);

    int error = writeAll(calls, fd.get(), bytes);
    // fsync() is meaningless for devices (and fails with EINVAL on some).
    if (error == Err::None && regular) {
        errno = 0;
        if (calls.fsync(fd.get()) != 0)
            error = errorFromErrno(errno);
    }
    if (error != Err::None && regular) {
        // Half a record would shift every later record, so the save is
        // all or nothing.
        calls.ftruncate(fd.get(), st.st_size);
        if (created)
            ::unlink(native.constData());
    }
    return error;
}

int appendRecords(const QString &path, const QList<NewRecord> &records)
{
    for (const NewRecord &record : records) {
        const int error = appendRecord(path, record.question, record.responses, record.answerCode);
        if (error != Err::None)
            return error;
    }
    return Err::None;
}

} // namespace testfile
