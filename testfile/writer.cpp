#include "writer.h"

#include "errors.h"
#include "filedescriptor.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <mutex>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace testfile {

FileSystemCalls::~FileSystemCalls() = default;

int FileSystemCalls::open(const char *path, int flags, mode_t mode)
{
    return ::open(path, flags, mode);
}

int FileSystemCalls::fstat(int fd, struct stat *st)
{
    return ::fstat(fd, st);
}

int FileSystemCalls::flock(int fd, int operation)
{
    return ::flock(fd, operation);
}

ssize_t FileSystemCalls::pread(int fd, void *buffer, size_t size, off_t offset)
{
    return ::pread(fd, buffer, size, offset);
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

int FileSystemCalls::unlink(const char *path)
{
    return ::unlink(path);
}

ssize_t FileSystemCalls::fgetxattr(int fd, const char *name, void *value, size_t size)
{
    return ::fgetxattr(fd, name, value, size);
}

int FileSystemCalls::fsetxattr(int fd, const char *name, const void *value, size_t size, int flags)
{
    return ::fsetxattr(fd, name, value, size, flags);
}

int FileSystemCalls::fremovexattr(int fd, const char *name)
{
    return ::fremovexattr(fd, name);
}

namespace {
FileSystemCalls g_systemCalls;
FileSystemCalls *g_callsInEffect = &g_systemCalls; // changed only by ScopedFileSystemCalls
} // namespace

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

// Retries a call that a signal interrupted.
template <typename Call>
auto retried(Call call)
{
    for (;;) {
        errno = 0;
        const auto result = call();
        if (result >= 0 || errno != EINTR)
            return result;
    }
}

// What must go before a new record so that it starts on a line of its own:
// nothing after a line end, LF after a lone CR (making it CR LF), CR LF
// after any other last byte. A file holding only a byte order mark counts
// as empty. Read through the descriptor the save writes through, so a
// rename in between cannot make it look at another file.
[[nodiscard]] int lineEndToComplete(FileSystemCalls &calls, int fd, off_t size, QByteArray *lineEnd)
{
    lineEnd->clear();
    if (size == 0)
        return Err::None;
    char tail[3];
    const off_t from = size > 3 ? size - 3 : 0;
    const ssize_t length = ssize_t(size - from);
    const ssize_t got = retried([&] { return calls.pread(fd, tail, size_t(length), from); });
    if (got < 0)
        return errorFromErrno(errno);
    if (got != length)
        return Err::DeviceIOError; // the file shrank under the lock: someone ignores it
    if (size == 3 && QByteArrayView(tail, 3) == "\xEF\xBB\xBF")
        return Err::None;
    switch (tail[length - 1]) {
    case '\n': break;
    case '\r': *lineEnd = QByteArrayLiteral("\n"); break;
    default: *lineEnd = QByteArrayLiteral("\r\n");
    }
    return Err::None;
}

// Writes `bytes` at the end of the file; `*written` counts what got there,
// also when the write fails part way.
[[nodiscard]] int writeAll(FileSystemCalls &calls, int fd, const QByteArray &bytes, qsizetype *written)
{
    *written = 0;
    while (*written < bytes.size()) {
        const ssize_t n = retried(
                [&] { return calls.write(fd, bytes.constData() + *written, size_t(bytes.size() - *written)); });
        if (n < 0)
            return errorFromErrno(errno);
        if (n == 0)
            return Err::DiskFull; // no room for even one more byte
        *written += n;
    }
    return Err::None;
}

[[nodiscard]] int syncFile(FileSystemCalls &calls, int fd)
{
    return retried([&] { return calls.fsync(fd); }) == 0 ? Err::None : errorFromErrno(errno);
}

// A new or removed name lasts through a crash only once its folder is synced.
[[nodiscard]] int syncFolderOf(FileSystemCalls &calls, const QByteArray &nativePath)
{
    const QByteArray folder = QFile::encodeName(QFileInfo(QFile::decodeName(nativePath)).absolutePath());
    errno = 0;
    detail::FileDescriptor fd(calls.open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0));
    if (!fd.isValid())
        return errorFromErrno(errno);
    return syncFile(calls, fd.get());
}

[[nodiscard]] bool cutBack(FileSystemCalls &calls, int fd, off_t length)
{
    return retried([&] { return calls.ftruncate(fd, length); }) == 0 && syncFile(calls, fd) == Err::None;
}

// --- Saves that could not be undone ------------------------------------------
//
// When a save fails and the file can be neither cut back nor completed, its
// last bytes are part of that save's records. Until they are dealt with, no
// other save may append after them, or the half record would swallow the
// first lines of the next one. The unfinished bytes are kept here, by file,
// and the next save of this process into that file first tries again to cut
// them away, then to complete them.

struct FileKey
{
    dev_t device;
    ino_t inode;
    bool operator==(const FileKey &other) const { return device == other.device && inode == other.inode; }
};

struct UnfinishedSave
{
    FileKey file;
    off_t wholeSize; // the file's length before the failed save
    QByteArray bytes; // everything that save meant to append
    struct timespec changed; // when the file last changed, by that save; a
                             // later change (or a new file with the same
                             // inode) means it is no longer ours to mend
};

std::mutex g_unfinishedMutex;
QList<UnfinishedSave> g_unfinished;

FileKey keyOf(const struct stat &st)
{
    return { st.st_dev, st.st_ino };
}

void rememberUnfinished(const UnfinishedSave &save)
{
    const std::lock_guard<std::mutex> lock(g_unfinishedMutex);
    g_unfinished.removeIf([&](const UnfinishedSave &u) { return u.file == save.file; });
    g_unfinished.append(save);
}

std::optional<UnfinishedSave> takeUnfinished(const FileKey &file)
{
    const std::lock_guard<std::mutex> lock(g_unfinishedMutex);
    for (qsizetype i = 0; i < g_unfinished.size(); ++i) {
        if (g_unfinished.at(i).file == file)
            return g_unfinished.takeAt(i);
    }
    return std::nullopt;
}

// Errors that only say the file system keeps no such attribute.
bool noAttributes(int errnoValue)
{
    return errnoValue == ENOTSUP || errnoValue == EOPNOTSUPP || errnoValue == ENODATA || errnoValue == EPERM;
}

struct SaveUnderWay
{
    off_t from = -1; // the file's length before that save
    off_t to = -1;   // and after it, had it ended
};

// Reads the mark of an unfinished save. An error other than "none there"
// means the file cannot be judged, and nothing may be appended.
[[nodiscard]] int readSaveUnderWay(FileSystemCalls &calls, int fd, SaveUnderWay *mark)
{
    char value[64];
    const ssize_t n = retried([&] { return calls.fgetxattr(fd, SaveUnderWayAttribute, value, sizeof value); });
    if (n < 0)
        return noAttributes(errno) || errno == ERANGE ? Err::None : errorFromErrno(errno);
    const QList<QByteArray> parts = QByteArray(value, n).split(':');
    bool fromOk = false;
    bool toOk = false;
    if (parts.size() == 2) {
        mark->from = parts.at(0).toLongLong(&fromOk);
        mark->to = parts.at(1).toLongLong(&toOk);
    }
    if (!fromOk || !toOk || mark->from < 0 || mark->from >= mark->to)
        *mark = SaveUnderWay(); // not written by us: ignored
    return Err::None;
}

// Marks the save about to append. A file system without extended attributes
// takes the save unmarked; any other failure stops it before it writes.
[[nodiscard]] int markSaveUnderWay(FileSystemCalls &calls, int fd, off_t from, off_t to)
{
    const QByteArray value = QByteArray::number(qint64(from)) + ':' + QByteArray::number(qint64(to));
    if (retried([&] { return calls.fsetxattr(fd, SaveUnderWayAttribute, value.constData(), size_t(value.size()), 0); })
        == 0)
        return Err::None;
    return noAttributes(errno) ? Err::None : errorFromErrno(errno);
}

// Once the file ends where the mark says it would, or where it began, the
// mark says nothing any more; one left behind by a failed removal is
// therefore harmless, and the result is not needed.
void unmarkSaveUnderWay(FileSystemCalls &calls, int fd)
{
    (void)retried([&] { return calls.fremovexattr(fd, SaveUnderWayAttribute); });
}

// Called under the lock, before anything is appended. Returns 0 when the
// file ends in whole records again (or never stopped doing so), else the
// error that says it still does not; the file keeps its mark then, and this
// process its bytes, for the next save to try again.
[[nodiscard]] int repairUnfinished(FileSystemCalls &calls, int fd, const struct stat &st)
{
    SaveUnderWay mark;
    if (const int error = readSaveUnderWay(calls, fd, &mark); error != Err::None)
        return error;
    std::optional<UnfinishedSave> save = takeUnfinished(keyOf(st));
    if (save && (save->changed.tv_sec != st.st_ctim.tv_sec || save->changed.tv_nsec != st.st_ctim.tv_nsec))
        save.reset(); // changed since by someone else
    if (save && !(mark.from == save->wholeSize && mark.to == save->wholeSize + save->bytes.size()))
        mark = { save->wholeSize, off_t(save->wholeSize + save->bytes.size()) };
    if (mark.from < 0)
        return Err::None;
    // Never began, was undone, or ended: the file is whole. (Bytes past the
    // end the mark names are someone else's.) A save that ended but failed
    // its sync, and said so, is still taken away if it can be.
    if (st.st_size <= mark.from || st.st_size > mark.to || (st.st_size == mark.to && !save)) {
        unmarkSaveUnderWay(calls, fd);
        return Err::None;
    }
    const off_t extra = st.st_size - mark.from;
    // Completing needs the very bytes, and only while the file still ends
    // in them.
    if (save) {
        QByteArray tail(extra, Qt::Uninitialized);
        if (retried([&] { return calls.pread(fd, tail.data(), size_t(extra), mark.from); }) != extra
            || tail != save->bytes.left(extra))
            save.reset();
    }
    bool whole = cutBack(calls, fd, mark.from) || st.st_size == mark.to;
    if (!whole && save) {
        qsizetype written = 0;
        whole = writeAll(calls, fd, save->bytes.mid(extra), &written) == Err::None
                && syncFile(calls, fd) == Err::None;
    }
    if (whole) {
        unmarkSaveUnderWay(calls, fd);
        return Err::None;
    }
    struct stat now;
    if (save && retried([&] { return calls.fstat(fd, &now); }) == 0) {
        save->changed = now.st_ctim;
        rememberUnfinished(*save);
    }
    return Err::BadRecordLength;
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

namespace {

// The file a name stands for: the name itself, or the file its chain of
// symbolic links ends in, which may not exist yet.
QString finalTarget(const QString &path)
{
    QString target = path;
    for (int hops = 0; hops < 40; ++hops) {
        const QFileInfo info(target);
        if (!info.isSymbolicLink())
            return target;
        target = info.symLinkTarget();
    }
    return target; // a loop; the open says so
}

struct OpenedFile
{
    detail::FileDescriptor fd{ -1 };
    // What to remove when a save into a new file fails; empty when the file
    // was there before.
    QByteArray createdName;
    bool created() const { return !createdName.isEmpty(); }
};

// Opens an existing file for reading its last bytes and appending, or
// creates a missing one. O_NONBLOCK keeps the open of a FIFO from waiting
// for a peer; a FIFO is refused right after.
[[nodiscard]] int openForAppending(FileSystemCalls &calls, const QString &path, OpenedFile *opened)
{
    const int flags = O_RDWR | O_APPEND | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
    const QByteArray native = QFile::encodeName(path);
    errno = 0;
    opened->fd = detail::FileDescriptor(calls.open(native.constData(), flags, 0));
    if (opened->fd.isValid())
        return Err::None;
    if (errno != ENOENT)
        return errorFromErrno(errno, path);

    // O_EXCL refuses to follow a link, so a link to a missing file is
    // resolved first and the file it names is created.
    const QString target = finalTarget(path);
    const QByteArray nativeTarget = QFile::encodeName(target);
    errno = 0;
    opened->fd = detail::FileDescriptor(calls.open(nativeTarget.constData(), flags | O_CREAT | O_EXCL, 0666));
    if (opened->fd.isValid()) {
        opened->createdName = nativeTarget;
        return Err::None;
    }
    if (errno == EEXIST) { // another writer made it a moment ago
        errno = 0;
        opened->fd = detail::FileDescriptor(calls.open(native.constData(), flags, 0));
        if (opened->fd.isValid())
            return Err::None;
    }
    return errorFromErrno(errno, target);
}

// Puts the file back as it was before this save: removes a file the save
// created, else cuts it to its old length; each followed by a sync. False
// when that did not work.
[[nodiscard]] bool putBack(FileSystemCalls &calls, const OpenedFile &opened, off_t oldSize)
{
    if (opened.created() && calls.unlink(opened.createdName.constData()) == 0
        && syncFolderOf(calls, opened.createdName) == Err::None)
        return true;
    // The name could not be removed for sure; at least nothing of the save
    // stays in the file.
    return cutBack(calls, opened.fd.get(), oldSize);
}

// Everything after the open, on the one descriptor: checks it is a regular
// file, locks it, measures it, appends, syncs, and undoes a failure.
[[nodiscard]] int appendThrough(FileSystemCalls &calls, const OpenedFile &opened, const QByteArray &records,
                                 bool *removedMeanwhile)
{
    const int fd = opened.fd.get();
    // Before anything is written, a new file is only an empty name to take
    // back; whether that worked or not, the file holds nothing of this save.
    const auto giveUp = [&](int error) {
        if (opened.created())
            (void)putBack(calls, opened, 0);
        return error;
    };
    struct stat st;
    if (retried([&] { return calls.fstat(fd, &st); }) != 0)
        return giveUp(errorFromErrno(errno));
    // Devices, FIFOs, sockets and folders can never be read back as a test,
    // and writing to some of them blocks or raises SIGPIPE.
    if (!S_ISREG(st.st_mode))
        return Err::PathFileAccessError;

    // Waits while another save holds the file. File systems without locks
    // still take the save, as they did before locks were used.
    if (retried([&] { return calls.flock(fd, LOCK_EX); }) != 0 && errno != ENOLCK && errno != EOPNOTSUPP
        && errno != EINVAL)
        return giveUp(errorFromErrno(errno));

    // Measured again under the lock: this is where this save's bytes begin.
    if (retried([&] { return calls.fstat(fd, &st); }) != 0)
        return giveUp(errorFromErrno(errno));
    if (st.st_nlink == 0 && !opened.created()) {
        // A failed save that had created the file removed it while this one
        // waited; appending to the unnamed file would lose the record.
        *removedMeanwhile = true;
        return Err::None;
    }

    if (const int error = repairUnfinished(calls, fd, st); error != Err::None)
        return giveUp(error);
    if (retried([&] { return calls.fstat(fd, &st); }) != 0)
        return giveUp(errorFromErrno(errno));

    const off_t oldSize = st.st_size;
    const FileKey file = keyOf(st);
    QByteArray bytes;
    if (const int error = lineEndToComplete(calls, fd, oldSize, &bytes); error != Err::None)
        return giveUp(error);
    bytes += records;

    // A process killed while it writes may leave the first part of the
    // records behind (the kernel can end a write between two pages); the
    // mark lets the next save find and cut it.
    if (const int error = markSaveUnderWay(calls, fd, oldSize, oldSize + bytes.size()); error != Err::None)
        return giveUp(error);
    qsizetype written = 0;
    int error = writeAll(calls, fd, bytes, &written);
    if (error == Err::None)
        error = syncFile(calls, fd);
    if (error == Err::None && opened.created())
        error = syncFolderOf(calls, opened.createdName);
    if (error == Err::None) {
        unmarkSaveUnderWay(calls, fd);
        return Err::None;
    }

    // Half a record would shift every later record, so the save is all or
    // nothing.
    if (putBack(calls, opened, oldSize)) {
        unmarkSaveUnderWay(calls, fd);
        return error;
    }
    // A file whose name is gone holds nothing anyone will read.
    if (retried([&] { return calls.fstat(fd, &st); }) != 0)
        return Err::BadRecordLength;
    if (st.st_nlink == 0)
        return error;
    // The file keeps part of this save. Completing it is the only other way
    // to leave whole records behind; then the save did succeed. Only after
    // a failed write: once a sync has failed, a second one may report
    // success for data that never reached the disk.
    qsizetype rest = 0;
    if (written < bytes.size() && writeAll(calls, fd, bytes.mid(written), &rest) == Err::None && syncFile(calls, fd) == Err::None
        && (!opened.created() || syncFolderOf(calls, opened.createdName) == Err::None)) {
        unmarkSaveUnderWay(calls, fd);
        return Err::None;
    }
    if (retried([&] { return calls.fstat(fd, &st); }) != 0)
        return Err::BadRecordLength;
    // Reported as a record of the wrong length: that is what the file now
    // ends in, and the next save repairs it before appending.
    rememberUnfinished({ file, oldSize, bytes, st.st_ctim });
    return Err::BadRecordLength;
}

} // namespace

int appendRecords(const QString &path, const QList<NewRecord> &records)
{
    if (path.isEmpty() || path.contains(QChar(u'\0')))
        return Err::BadFileName;
    QByteArray bytes;
    for (const NewRecord &record : records) {
        if (record.responses.size() != 4)
            return Err::InvalidArgument;
        bytes += encodeRecord(record.question, record.responses, record.answerCode);
    }
    if (bytes.isEmpty())
        return Err::None;

    // Appending and cutting back on failure keep the file's inode, owner and
    // permissions, which writing a new copy and renaming it would not.
    FileSystemCalls &calls = *g_callsInEffect;
    for (int attempt = 0;; ++attempt) {
        OpenedFile opened;
        if (const int error = openForAppending(calls, path, &opened); error != Err::None)
            return error;
        bool removedMeanwhile = false;
        const int error = appendThrough(calls, opened, bytes, &removedMeanwhile);
        if (!removedMeanwhile || attempt == 10)
            return removedMeanwhile ? Err::FileNotFound : error;
    }
}

int appendRecord(const QString &path, const QString &question, const QStringList &responses, qint16 answerCode)
{
    return appendRecords(path, { NewRecord{ question, responses, answerCode } });
}

} // namespace testfile
