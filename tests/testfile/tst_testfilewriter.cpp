#include "testfile/errors.h"
#include "testfile/reader.h"
#include "testfile/writer.h"

#include "asordinaryuser.h"
#include "testfilefixtures.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace testfile;

namespace {

const QByteArray Example = QByteArray::fromHex(
    "22616263220D0A" "2264220D0A" "2265220D0A" "2266220D0A" "2267220D0A" "3338310D0A");
const QStringList ExampleResponses = { "d", "e", "f", "g" };

// Fails the Nth open, write or fsync with a chosen errno and splits writes
// into small pieces, so every step of a save can be made to go wrong.
class FaultyCalls : public FileSystemCalls
{
public:
    FaultyCalls(int failAt, int error, size_t chunk) : m_failAt(failAt), m_error(error), m_chunk(chunk) {}

    int open(const char *path, int flags, mode_t mode) override
    {
        return fails() ? -1 : FileSystemCalls::open(path, flags, mode);
    }
    ssize_t write(int fd, const void *data, size_t size) override
    {
        return fails() ? -1 : FileSystemCalls::write(fd, data, qMin(size, m_chunk));
    }
    int fsync(int fd) override { return fails() ? -1 : FileSystemCalls::fsync(fd); }

    int calls = 0;

private:
    bool fails()
    {
        if (++calls != m_failAt)
            return false;
        errno = m_error;
        return true;
    }

    int m_failAt;
    int m_error;
    size_t m_chunk;
};

bool exists(const QString &path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0;
}

} // namespace

class TestTestFileWriter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void encode_data();
    void encode();
    void roundTrip_data();
    void roundTrip();
    void appendCompletesLastLine_data();
    void appendCompletesLastLine();
    void appendErrors_data();
    void appendErrors();
    void permissionDenied_data();
    void permissionDenied();
    void diskFullDevice();
    void fileSizeLimitLeavesFileUnchanged();
    void failingCallLeavesFileUnchanged_data();
    void failingCallLeavesFileUnchanged();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestTestFileWriter::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

void TestTestFileWriter::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestTestFileWriter::encode_data()
{
    QTest::addColumn<QString>("question");
    QTest::addColumn<QStringList>("responses");
    QTest::addColumn<int>("code");
    QTest::addColumn<QByteArray>("bytes");

    QTest::addRow("example, 32 bytes") << "abc" << ExampleResponses << 381 << Example;
    QTest::addRow("quotes and commas unescaped")
        << "say \"hi\", then" << QStringList{ "\"", ",", "", "a,\"b\"" } << 121
        << QByteArray("\"say \"hi\", then\"\r\n\"\"\"\r\n\",\"\r\n\"\"\r\n\"a,\"b\"\"\r\n121\r\n");
    QTest::addRow("UTF-8")
        << QStringLiteral("Café") << QStringList{ QStringLiteral("\u201C"), "", "", "" } << 412
        << QByteArray("\"Caf\xC3\xA9\"\r\n\"\xE2\x80\x9C\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n412\r\n");
    QTest::addRow("pasted line breaks become spaces")
        << "a\r\nb" << QStringList{ "c\rd", "e\nf", QStringLiteral("g\u2028h\u2029i"), QStringLiteral("j\u0085k\r\r\nl") }
        << 694 << QByteArray("\"a b\"\r\n\"c d\"\r\n\"e f\"\r\n\"g h i\"\r\n\"j k  l\"\r\n694\r\n");
}

void TestTestFileWriter::encode()
{
    QFETCH(QString, question);
    QFETCH(QStringList, responses);
    QFETCH(int, code);
    QFETCH(QByteArray, bytes);

    QCOMPARE(encodeRecord(question, responses, qint16(code)), bytes);
}

// Saved through the real writer, read back through the real reader.
void TestTestFileWriter::roundTrip_data()
{
    QTest::addColumn<QStringList>("texts");  // question, then four responses
    QTest::addColumn<QStringList>("shown");  // what the reader gives back
    QTest::addColumn<int>("code");

    const QStringList quoting = { "He said \"no\", twice", "a,b", "\"", "\"\"", "," };
    QTest::addRow("quotes and commas") << quoting << quoting << 963;
    QTest::addRow("empty texts") << QStringList(5) << QStringList(5) << 1;
    const QStringList wide = { QStringLiteral("Café – “quoted”"), QStringLiteral("日本"),
                               QStringLiteral("\U0001F600"), QStringLiteral("  padded  "), "x" };
    QTest::addRow("non-ASCII and spaces") << wide << wide << 549;
    QTest::addRow("pasted line breaks")
        << QStringList{ "one\r\ntwo", "a\rb", "c\nd", QStringLiteral("e\u2028f"), QStringLiteral("g\u2029h\u0085i") }
        << QStringList{ "one two", "a b", "c d", "e f", "g h i" } << 232;
}

void TestTestFileWriter::roundTrip()
{
    QFETCH(QStringList, texts);
    QFETCH(QStringList, shown);
    QFETCH(int, code);

    const QString path = m_dir->filePath("roundtrip.txt");
    for (int copy = 0; copy < 2; ++copy)
        QCOMPARE(appendRecord(path, texts.at(0), texts.mid(1), qint16(code)), 0);

    // Six lines per record, each ended by CR LF, the last included.
    const QByteArray bytes = fixtures::readBytes(path);
    QVERIFY(bytes.endsWith("\r\n"));
    QCOMPARE(bytes.count("\r\n"), 12);
    QCOMPARE(bytes.count('\r'), 12);
    QCOMPARE(bytes.count('\n'), 12);

    TestFileReader reader;
    QCOMPARE(reader.open(path), 0);
    for (int copy = 0; copy < 2; ++copy) {
        QVERIFY(!reader.atEnd());
        QuestionRecord record;
        QCOMPARE(reader.readRecord(&record), 0);
        QStringList lines = { record.questionLine };
        for (const QString &line : record.responseLines)
            lines << line;
        QStringList texts;
        for (const QString &line : lines) {
            QString text;
            QCOMPARE(textOfLine(line, &text), 0);
            texts << text;
        }
        QCOMPARE(texts, shown);
        QCOMPARE(int(record.answerField), code);
    }
    QVERIFY(reader.atEnd());
}

void TestTestFileWriter::appendCompletesLastLine_data()
{
    QTest::addColumn<bool>("present");
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");
    QTest::addColumn<int>("records");

    const QByteArray record = encodeRecord("q", { "1", "2", "3", "4" }, 204);
    QByteArray lfOnly = Example;
    lfOnly.replace("\r\n", "\n");

    QTest::addRow("new file") << false << QByteArray() << record << 1;
    QTest::addRow("empty file") << true << QByteArray() << record << 1;
    QTest::addRow("ends with CR LF") << true << Example << Example + record << 2;
    QTest::addRow("last line without line end") << true << Example.chopped(2) << Example + record << 2;
    QTest::addRow("ends with lone CR") << true << Example.chopped(1) << Example + record << 2;
    QTest::addRow("ends with LF") << true << lfOnly << lfOnly + record << 2;
    QTest::addRow("byte order mark only")
        << true << QByteArray("\xEF\xBB\xBF") << "\xEF\xBB\xBF" + record << 1;
}

void TestTestFileWriter::appendCompletesLastLine()
{
    QFETCH(bool, present);
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    QFETCH(int, records);

    const QString path = m_dir->filePath("append.txt");
    if (present)
        QVERIFY(fixtures::writeBytes(path, before));

    QCOMPARE(appendRecord(path, "q", { "1", "2", "3", "4" }, 204), 0);
    QCOMPARE(fixtures::readBytes(path), after);
    qint64 count = 0;
    QCOMPARE(countRecords(path, &count), 0);
    QCOMPARE(count, qint64(records));
}

void TestTestFileWriter::appendErrors_data()
{
    QTest::addColumn<QString>("name"); // inside the test folder
    QTest::addColumn<int>("responseCount");
    QTest::addColumn<int>("error");

    QTest::addRow("missing folder") << "absent/test.txt" << 4 << 76;
    QTest::addRow("file used as folder") << "plain.txt/test.txt" << 4 << 76;
    QTest::addRow("folder") << "folder" << 4 << 75;
    QTest::addRow("FIFO without reader") << "fifo" << 4 << 75;
    QTest::addRow("FIFO with reader") << "fifo-read" << 4 << 75;
    QTest::addRow("three responses") << "new.txt" << 3 << 5;
}

void TestTestFileWriter::appendErrors()
{
    QFETCH(QString, name);
    QFETCH(int, responseCount);
    QFETCH(int, error);

    QDir dir(m_dir->path());
    QVERIFY(fixtures::writeBytes(dir.filePath("plain.txt"), Example));
    QVERIFY(dir.mkdir("folder"));
    QCOMPARE(::mkfifo(QFile::encodeName(dir.filePath("fifo")).constData(), 0600), 0);
    QCOMPARE(::mkfifo(QFile::encodeName(dir.filePath("fifo-read")).constData(), 0600), 0);
    const fixtures::FileDescriptorGuard reader(
        ::open(QFile::encodeName(dir.filePath("fifo-read")).constData(), O_RDONLY | O_NONBLOCK));
    const QStringList before = dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);

    const QStringList responses = QStringList{ "1", "2", "3", "4" }.mid(0, responseCount);
    QCOMPARE(appendRecord(dir.filePath(name), "q", responses, 412), error);
    QCOMPARE(dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System), before);
    QCOMPARE(fixtures::readBytes(dir.filePath("plain.txt")), Example);
}

void TestTestFileWriter::permissionDenied_data()
{
    QTest::addColumn<bool>("present");
    QTest::addColumn<int>("folderMode");
    QTest::addColumn<int>("fileMode");

    QTest::addRow("read-only file") << true << 0700 << 0444;
    QTest::addRow("new file in read-only folder") << false << 0500 << 0;
}

void TestTestFileWriter::permissionDenied()
{
    QFETCH(bool, present);
    QFETCH(int, folderMode);
    QFETCH(int, fileMode);

    QVERIFY(QDir(m_dir->path()).mkdir("locked"));
    const QString folder = m_dir->filePath("locked");
    const QString path = folder + "/test.txt";
    if (present) {
        QVERIFY(fixtures::writeBytes(path, Example));
        QCOMPARE(::chmod(QFile::encodeName(path).constData(), mode_t(fileMode)), 0);
    }
    QCOMPARE(::chmod(QFile::encodeName(folder).constData(), mode_t(folderMode)), 0);

    int error = -1;
    {
        AsOrdinaryUser asOrdinaryUser;
        if (!asOrdinaryUser.isActive()) {
            ::chmod(QFile::encodeName(folder).constData(), 0700);
            QSKIP("running as root and unable to drop CAP_DAC_OVERRIDE: permission bits are ignored");
        }
        error = appendRecord(path, "q", { "1", "2", "3", "4" }, 412);
    }
    QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 0700), 0);
    QCOMPARE(error, 70);
    QCOMPARE(exists(path), present);
    if (present)
        QCOMPARE(fixtures::readBytes(path), Example);
}

void TestTestFileWriter::diskFullDevice()
{
    if (!exists("/dev/full"))
        QSKIP("no /dev/full on this system");
    QCOMPARE(appendRecord("/dev/full", "abc", ExampleResponses, 381), 61);
}

// A real short write: the file size limit lets a few bytes of the record
// through and then refuses the rest. The limit is per process, so the save
// runs in a child.
void TestTestFileWriter::fileSizeLimitLeavesFileUnchanged()
{
    const QString path = m_dir->filePath("limited.txt");
    QVERIFY(fixtures::writeBytes(path, Example));

    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        rlimit limit;
        ::getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = rlim_t(Example.size() + 5);
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
            ::_exit(200);
        ::_exit(appendRecord(path, "abc", ExampleResponses, 381));
    }
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 61);
    QCOMPARE(fixtures::readBytes(path), Example);
}

void TestTestFileWriter::failingCallLeavesFileUnchanged_data()
{
    QTest::addColumn<bool>("present");
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("lineEnd"); // what the save puts before the record
    QTest::addColumn<int>("errnoValue");
    QTest::addColumn<int>("error");
    QTest::addColumn<int>("chunk");

    QTest::addRow("EIO, whole writes") << true << Example << QByteArray() << EIO << 57 << 4096;
    QTest::addRow("EIO, 5-byte writes, last line open")
        << true << Example.chopped(2) << QByteArray("\r\n") << EIO << 57 << 5;
    QTest::addRow("EIO, new file, 7-byte writes") << false << QByteArray() << QByteArray() << EIO << 57 << 7;
    QTest::addRow("ENOSPC, 3-byte writes") << true << Example << QByteArray() << ENOSPC << 61 << 3;
}

// Fails each call of a save in turn until the save gets through: after every
// failure the file must be exactly as before.
void TestTestFileWriter::failingCallLeavesFileUnchanged()
{
    QFETCH(bool, present);
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, lineEnd);
    QFETCH(int, errnoValue);
    QFETCH(int, error);
    QFETCH(int, chunk);

    const QString path = m_dir->filePath("faulty.txt");
    const QByteArray record = encodeRecord("abc", ExampleResponses, 381);
    int failures = 0;
    for (int failAt = 1;; ++failAt) {
        QFile::remove(path);
        if (present)
            QVERIFY(fixtures::writeBytes(path, before));

        FaultyCalls calls(failAt, errnoValue, size_t(chunk));
        const int result = appendRecord(path, "abc", ExampleResponses, 381, calls);
        if (result == Err::None) {
            QVERIFY(calls.calls < failAt);
            break;
        }
        ++failures;
        QCOMPARE(result, error);
        QCOMPARE(exists(path), present);
        QCOMPARE(fixtures::readBytes(path), before);
        QVERIFY2(failAt < 1000, "the save never got through");
    }
    // An existing file takes two opens (the first only finds it there); then
    // one write per chunk and the fsync.
    const int opens = present ? 2 : 1;
    const int writes = int((lineEnd.size() + record.size() + chunk - 1) / chunk);
    QCOMPARE(failures, opens + writes + 1);
    QCOMPARE(fixtures::readBytes(path), before + lineEnd + record);
}

QTEST_GUILESS_MAIN(TestTestFileWriter)
#include "tst_testfilewriter.moc"
