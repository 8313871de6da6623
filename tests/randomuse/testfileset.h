#pragma once

// The files a random user may pick in the open-file dialog, and the one
// thing that may happen to them: growing by whole records at the end.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace randomuse {

// The line end the writer puts in front of a record appended to a file that
// holds `bytes`, so the record starts on a line of its own: nothing after a
// line end (or in an empty file, or one holding only a byte order mark), LF
// after a lone CR, CR LF after anything else.
QByteArray lineEndBefore(const QByteArray &bytes);

// Whether `appended` is a run of whole records as the writer writes them:
// six CR LF-ended lines each, five quoted text lines of UTF-8 without a line
// break inside, then an answer code from the table. Returns an empty text
// and sets *records when it is; otherwise says what is wrong.
QString checkRecords(const QByteArray &appended, int *records);

// Whether a file whose bytes were `before` may now hold `now` after any
// number of saves: the old bytes unchanged at the front and, only if
// anything was added, lineEndBefore(old) followed by whole records. A file
// that did not exist may have been created with whole records. nullopt
// stands for "no such file". Returns an empty text and sets *records to the
// records added when all is well; otherwise says what is wrong.
QString checkGrowth(const std::optional<QByteArray> &before, const std::optional<QByteArray> &now,
                    int *records);

class TestFileSet
{
public:
    // Writes the files into `folder`, which must exist and be empty.
    // Returns false when one cannot be written.
    bool create(const QString &folder);

    // Every path the dialog may return.
    QStringList paths() const;

    // Looks at every file now. Returns what is wrong (nothing when each file
    // only grew by whole records) and sets *records to the records appended
    // to all files since create().
    QStringList check(int *records) const;

private:
    enum class Kind { File, Folder, InMissingFolder };
    struct Entry
    {
        QString path;
        Kind kind = Kind::File;
        std::optional<QByteArray> initial;
        // Records a reader found at the start; nothing when it found an error.
        std::optional<qint64> initialCount;
    };

    bool add(const QString &path, const std::optional<QByteArray> &bytes);

    QList<Entry> m_entries;
};

} // namespace randomuse
