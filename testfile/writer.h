#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <sys/stat.h>
#include <sys/types.h>

namespace testfile {

// The system calls the writer makes, every one of them, so that a test can
// fail any step of a save. Each behaves like its POSIX namesake: -1 (or a
// short count) and errno on failure. The base class makes the real calls.
struct FileSystemCalls
{
    virtual ~FileSystemCalls();
    virtual int open(const char *path, int flags, mode_t mode);
    virtual int fstat(int fd, struct stat *st);
    virtual int flock(int fd, int operation);
    virtual ssize_t pread(int fd, void *buffer, size_t size, off_t offset);
    virtual ssize_t write(int fd, const void *data, size_t size);
    virtual int fsync(int fd);
    virtual int ftruncate(int fd, off_t length);
    virtual int unlink(const char *path);
    virtual ssize_t fgetxattr(int fd, const char *name, void *value, size_t size);
    virtual int fsetxattr(int fd, const char *name, const void *value, size_t size, int flags);
    virtual int fremovexattr(int fd, const char *name);
};

// The extended attribute a save puts on the file while it appends:
// "<old length>:<new length>" in decimal. A file that still carries it with
// a length between the two holds the beginning of a save that never ended
// (the process was killed, or could not undo a failure); the next save cuts
// those bytes away before it appends. Where the file system keeps no
// extended attributes, saves go on without it.
inline constexpr char SaveUnderWayAttribute[] = "user.brinta.save-under-way";

// The one way into the writer's system calls. While an instance lives, every
// save (the windows' included) makes its calls through `calls`, so a test
// can fail a write or a sync behind a real click on Save. Instances nest,
// each restoring the one before it. Used by tests only, on one thread.
class ScopedFileSystemCalls
{
public:
    explicit ScopedFileSystemCalls(FileSystemCalls &calls);
    ~ScopedFileSystemCalls();
    ScopedFileSystemCalls(const ScopedFileSystemCalls &) = delete;
    ScopedFileSystemCalls &operator=(const ScopedFileSystemCalls &) = delete;

private:
    FileSystemCalls *m_previous;
};

// One question to append: the question, four response texts and the answer
// code stored for it.
struct NewRecord
{
    QString question;
    QStringList responses;
    qint16 answerCode = 0;
};

// The exact bytes of one record: five text lines `"text"` and the answer code
// in decimal, each ended by CR LF, in UTF-8. Nothing inside a text is
// escaped; a line break inside a text (CR LF, CR, LF, U+2028, U+2029, U+0085)
// becomes one space so the record stays six lines. `responses` should hold
// four texts; missing ones are written empty, extra ones ignored.
QByteArray encodeRecord(const QString &question, const QStringList &responses, qint16 answerCode);

// Appends `records` to the file at `path` in one write, all or nothing, and
// returns an error number. A missing file is created (through a symbolic
// link too: the file it names is created). The file is locked (flock)
// from measuring its end to the end of the write, so saves from other
// processes never interleave; a save waits for another one to finish.
//
// On any failure the file is put back: cut to the length it had under the
// lock (so only this save's bytes go) and synced, or removed again if this
// call created it. A last line without its line end is completed first, so
// a new question never joins it. Nothing is appended to a file whose last
// bytes are the unfinished records of an earlier save: one killed half way
// (see SaveUnderWayAttribute), or a failed one that could not be undone.
// Those bytes are cut away first, or, where the file cannot be cut and this
// process still knows them, completed.
//
// No records: nothing is done and 0 returned. Errors: 61 disk full (also
// when the file size limit is hit), 57 device I/O error, 70 permission
// denied (also for a file that may be written but not read, whose last line
// could not be checked), 76 missing folder (of the file or of the file a
// link names), 75 anything but a regular file (folder, device, FIFO,
// socket), 64 an empty name, 5 when a record does not hold four responses;
// 59 when a failed save could not be undone and the file still ends in part
// of its records (the next save repairs that first).
[[nodiscard]] int appendRecords(const QString &path, const QList<NewRecord> &records);

// appendRecords() for one record.
[[nodiscard]] int appendRecord(const QString &path, const QString &question, const QStringList &responses,
                               qint16 answerCode);

} // namespace testfile
