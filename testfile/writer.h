#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <sys/types.h>

namespace testfile {

// The system calls the writer makes, behind one interface so that a test can
// fail any one of them. Each behaves like its POSIX namesake: -1 and errno
// on failure.
struct FileSystemCalls
{
    virtual ~FileSystemCalls();
    virtual int open(const char *path, int flags, mode_t mode);
    virtual ssize_t write(int fd, const void *data, size_t size);
    virtual int fsync(int fd);
    virtual int ftruncate(int fd, off_t length);

    // The real calls.
    static FileSystemCalls &system();
    // The calls appendRecord() makes when given none: system(), unless a
    // ScopedFileSystemCalls says otherwise.
    static FileSystemCalls &inEffect();
};

// Test seam. The windows save through appendRecord() with its default calls;
// while an instance lives, those default calls are `calls`, so a test can
// fail a write or a sync behind a real click on Save. Instances nest, each
// restoring the one before it. Used by tests only, on one thread.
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

// The exact bytes of one record: five text lines `"text"` and the answer code
// in decimal, each ended by CR LF, in UTF-8. Nothing inside a text is
// escaped; a line break inside a text (CR LF, CR, LF, U+2028, U+2029, U+0085)
// becomes one space so the record stays six lines. `responses` should hold
// four texts; missing ones are written empty, extra ones ignored.
QByteArray encodeRecord(const QString &question, const QStringList &responses, qint16 answerCode);

// Appends one record to the file at `path`, creating the file if needed, and
// returns an error number. Either the whole record reaches the disk or the
// file is left as it was: on any failure it is cut back to its old length
// (or removed again if this call created it). A last line without its line
// end is completed first, so the new question never joins it.
//
// Errors: 61 disk full (also when the file size limit is hit), 57 device
// I/O error, 70 permission denied, 76 missing folder, 75 a folder, FIFO or
// socket, 64 an empty name, 5 when `responses` does not hold four texts.
int appendRecord(const QString &path, const QString &question, const QStringList &responses,
                 qint16 answerCode, FileSystemCalls &calls = FileSystemCalls::inEffect());

// One record to append: the question, its four responses, its answer code.
struct NewRecord
{
    QString question;
    QStringList responses;
    qint16 answerCode = 0;
};

// Appends several records and returns an error number (those of
// appendRecord()). Stops at the first record that fails.
int appendRecords(const QString &path, const QList<NewRecord> &records);

} // namespace testfile
