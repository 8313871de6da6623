#include "testfileset.h"

#include "answercodes.h"
#include "errors.h"
#include "reader.h"
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSet>
#include <QStringDecoder>

namespace randomuse {

namespace {

// `count` plain records, their answers spread over all twenty codes.
QByteArray spreadRecords(int count)
{
    QByteArray bytes;
    for (int n = 1; n <= count; ++n) {
        const QByteArray q = "Question " + QByteArray::number(n);
        const int response = (n - 1) % 4 + 1;
        const int draw = (n - 1) / 4 % 5 + 1;
        bytes += record(q, { q + " a", q + " b", q + " c", q + " d" },
                        QByteArray::number(testfile::answerCode(response, draw)));
    }
    return bytes;
}

// Records that take the test window down its side roads: texts with quotes
// and commas, non-ASCII text, empty responses that hide buttons, a question
// with no button at all, plain response numbers and a field that is no code.
QByteArray mixedRecords()
{
    QByteArray bytes;
    bytes += record("Capital of France?", { "Paris", "Rome", "Oslo", "Bern" }, 961);
    bytes += record("Say \"hi\", then?", { "\"hi\"", "a, b", "", "" }, 312);
    bytes += record("Gr\xC3\xB6\xC3\x9F" "e \xE4\xB8\xAD?", { "\xC3\xA9t\xC3\xA9", "ni\xC3\xB1o", "", "x" }, 694);
    bytes += record("Only one response", { "yes", "", "", "" }, 1);
    bytes += record("banana", { "b1", "b2", "b3", "b4" }, 3);
    bytes += record("Apple", { "a1", "a2", "a3", "a4" }, 7);
    bytes += record("", { "", "", "", "" }, 121);
    bytes += record("Cherry", { "c1", "c2", "c3", "c4" }, 4);
    return bytes;
}

bool isUtf8(QByteArrayView bytes)
{
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    // The decoding happens when the result becomes a QString.
    const QString text = decoder.decode(bytes);
    Q_UNUSED(text);
    return !decoder.hasError();
}

std::optional<QByteArray> bytesOf(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArrayLiteral("<unreadable>");
    return file.readAll();
}

} // namespace

QByteArray lineEndBefore(const QByteArray &bytes)
{
    if (bytes.isEmpty() || bytes == "\xEF\xBB\xBF")
        return {};
    switch (bytes.back()) {
    case '\n':
        return {};
    case '\r':
        return QByteArrayLiteral("\n");
    default:
        return QByteArrayLiteral("\r\n");
    }
}

QString checkRecords(const QByteArray &appended, int *records)
{
    *records = 0;
    if (!appended.endsWith("\r\n"))
        return QStringLiteral("the added bytes do not end with CR LF");

    static const QSet<QByteArray> codes = [] {
        QSet<QByteArray> all;
        for (int response = 1; response <= 4; ++response) {
            for (int draw = 1; draw <= 5; ++draw)
                all.insert(QByteArray::number(testfile::answerCode(response, draw)));
        }
        return all;
    }();

    const QList<QByteArray> lines = appended.chopped(2).split('\n');
    if (lines.size() % 6 != 0)
        return QStringLiteral("%1 lines were added, not whole records of six").arg(lines.size());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (!lines[i].endsWith('\r') && i + 1 < lines.size())
            return QStringLiteral("added line %1 ends in a bare LF").arg(i + 1);
        const QByteArray line = i + 1 < lines.size() ? lines[i].chopped(1) : lines[i];
        if (line.contains('\r'))
            return QStringLiteral("added line %1 holds a CR").arg(i + 1);
        if (i % 6 == 5) {
            if (!codes.contains(line))
                return QStringLiteral("added line %1 is no answer code: %2").arg(i + 1).arg(QString::fromLatin1(line.toPercentEncoding()));
        } else if (line.size() < 2 || !line.startsWith('"') || !line.endsWith('"')) {
            return QStringLiteral("added line %1 is no quoted text: %2").arg(i + 1).arg(QString::fromLatin1(line.toPercentEncoding()));
        } else if (!isUtf8(line)) {
            return QStringLiteral("added line %1 is not UTF-8").arg(i + 1);
        }
    }
    const int expected = int(lines.size() / 6);

    // The program's own readers must see the same records.
    qint64 counted = 0;
    if (const int error = testfile::countRecordsInData(appended, &counted))
        return QStringLiteral("counting the added records gives error %1").arg(error);
    testfile::TestFileReader reader;
    reader.openData(appended);
    int read = 0;
    while (!reader.atEnd()) {
        testfile::QuestionRecord r;
        if (const int error = reader.readRecord(&r))
            return QStringLiteral("reading added record %1 gives error %2").arg(read + 1).arg(error);
        ++read;
    }
    if (counted != expected || read != expected)
        return QStringLiteral("%1 records added, but counted %2 and read %3").arg(expected).arg(counted).arg(read);
    *records = expected;
    return {};
}

QString checkGrowth(const std::optional<QByteArray> &before, const std::optional<QByteArray> &now,
                    int *records)
{
    *records = 0;
    if (!now)
        return before ? QStringLiteral("the file is gone") : QString();
    const QByteArray old = before.value_or(QByteArray());
    if (!now->startsWith(old)) {
        qsizetype at = 0;
        while (at < old.size() && at < now->size() && old[at] == now->at(at))
            ++at;
        return QStringLiteral("the old bytes changed (%1 bytes before, %2 now, first difference at %3)")
                .arg(old.size())
                .arg(now->size())
                .arg(at);
    }
    const QByteArray added = now->mid(old.size());
    if (added.isEmpty())
        return before ? QString() : QStringLiteral("an empty file was created");
    const QByteArray lineEnd = lineEndBefore(old);
    if (!added.startsWith(lineEnd))
        return QStringLiteral("the old last line was not completed before the first record");
    return checkRecords(added.mid(lineEnd.size()), records);
}

bool TestFileSet::add(const QString &path, const std::optional<QByteArray> &bytes)
{
    Entry entry;
    entry.path = path;
    entry.initial = bytes;
    if (bytes) {
        if (!writeFile(path, *bytes))
            return false;
        qint64 count = 0;
        if (testfile::countRecordsInData(*bytes, &count) == testfile::Err::None)
            entry.initialCount = count;
    }
    m_entries.append(entry);
    return true;
}

bool TestFileSet::create(const QString &folder)
{
    const QDir dir(folder);
    const QByteArray twelve = spreadRecords(12);
    const QByteArray cutRecord = "\"Question 3\"\r\n\"Question 3 a\"\r\n\"Question 3 b\"\r\n";

    // Always the same "binary" bytes, ending on no line end of any kind.
    QRandomGenerator noise(0x5eed);
    QByteArray binary(600, Qt::Uninitialized);
    for (char &c : binary)
        c = char(noise.bounded(256));
    binary.back() = '\0';

    const bool written =
            add(dir.filePath("one.txt"), spreadRecords(1))
            && add(dir.filePath("twelve.txt"), twelve)
            && add(dir.filePath("mixed.txt"), mixedRecords())
            && add(dir.filePath("full300.txt"), spreadRecords(300))
            && add(dir.filePath("over301.txt"), spreadRecords(301))
            && add(dir.filePath("empty.txt"), QByteArray())
            && add(dir.filePath("bom-only.txt"), QByteArrayLiteral("\xEF\xBB\xBF"))
            && add(dir.filePath("new.txt"), std::nullopt)
            && add(dir.filePath("cut.txt"), spreadRecords(2) + cutRecord)
            && add(dir.filePath("no-last-line-end.txt"), twelve.chopped(2))
            && add(dir.filePath("lone-cr-end.txt"), twelve.chopped(1))
            && add(dir.filePath("blank-line-after.txt"), twelve + "\r\n")
            && add(dir.filePath("binary.bin"), binary);
    if (!written)
        return false;

    Entry folderEntry;
    folderEntry.path = dir.filePath("folder");
    folderEntry.kind = Kind::Folder;
    if (!dir.mkdir("folder"))
        return false;
    m_entries.append(folderEntry);

    Entry missing;
    missing.path = dir.filePath("missing/inside.txt");
    missing.kind = Kind::InMissingFolder;
    m_entries.append(missing);
    return true;
}

QStringList TestFileSet::paths() const
{
    QStringList all;
    for (const Entry &e : m_entries)
        all.append(e.path);
    return all;
}

QStringList TestFileSet::check(int *records) const
{
    *records = 0;
    QStringList problems;
    for (const Entry &e : m_entries) {
        const QString name = QFileInfo(e.path).fileName();
        switch (e.kind) {
        case Kind::Folder: {
            const QFileInfo info(e.path);
            if (!info.isDir())
                problems << QStringLiteral("%1: no longer a folder").arg(name);
            else if (!QDir(e.path).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System))
                problems << QStringLiteral("%1: something was created inside").arg(name);
            break;
        }
        case Kind::InMissingFolder:
            if (QFileInfo::exists(QFileInfo(e.path).path()))
                problems << QStringLiteral("%1: its missing folder was created").arg(e.path);
            break;
        case Kind::File: {
            int added = 0;
            const QString problem = checkGrowth(e.initial, bytesOf(e.path), &added);
            if (!problem.isEmpty()) {
                problems << QStringLiteral("%1: %2").arg(name, problem);
                break;
            }
            *records += added;
            // A file that was whole records stays whole records, read from
            // the disk as the authoring window reads it.
            if (e.initialCount && added > 0) {
                qint64 count = 0;
                const int error = testfile::countRecords(e.path, &count);
                if (error != testfile::Err::None || count != *e.initialCount + added)
                    problems << QStringLiteral("%1: counting gives error %2 and %3 records, expected %4")
                                        .arg(name)
                                        .arg(error)
                                        .arg(count)
                                        .arg(*e.initialCount + added);
            }
            break;
        }
        }
    }
    return problems;
}

} // namespace randomuse
