#include "testfile/answercodes.h"
#include "testfile/errors.h"
#include "testfile/linescan.h"
#include "testfile/reader.h"
#include "testfile/writer.h"

#include "asordinaryuser.h"
#include "testfilefixtures.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace testfile;

namespace {

// The example record: question abc, responses d to g, code 381.
const QByteArray Example = "\"abc\"\r\n\"d\"\r\n\"e\"\r\n\"f\"\r\n\"g\"\r\n381\r\n";
const QStringList ExampleLines = { "\"abc\"", "\"d\"", "\"e\"", "\"f\"", "\"g\"" };

QByteArray fiveLines(const QByteArray &question)
{
    return question + "\r\n\"\xC3\xA9t\xC3\xA9\"\r\n\"2\"\r\n\"3\"\r\n\"4\"\r\n";
}

struct ReadResult
{
    QStringList lines;
    QList<int> fields;
    int error = 0;
};

ReadResult readAll(TestFileReader &reader)
{
    ReadResult result;
    while (!reader.atEnd()) {
        QuestionRecord record;
        result.error = reader.readRecord(&record);
        if (result.error != Err::None)
            break;
        result.lines << record.questionLine;
        for (const QString &line : record.responseLines)
            result.lines << line;
        result.fields << record.answerField;
    }
    return result;
}

} // namespace

class TestTestFileReader : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void readRecords_data();
    void readRecords();
    void answerField_data();
    void answerField();
    void lineEncoding_data();
    void lineEncoding();
    void openErrors_data();
    void openErrors();
    void permissionDenied_data();
    void permissionDenied();
    void load300Records();
    void textOfLine_data();
    void textOfLine();

private:
    QString writeFixture(const QString &name, const QByteArray &bytes);

    QTemporaryDir m_dir;
};

void TestTestFileReader::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_dir.isValid());
}

QString TestTestFileReader::writeFixture(const QString &name, const QByteArray &bytes)
{
    const QString path = m_dir.filePath(name);
    if (!fixtures::writeBytes(path, bytes))
        qFatal("cannot write fixture %s", qPrintable(path));
    return path;
}

// Whole files in, records out; the fast count must agree with every row.
void TestTestFileReader::readRecords_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QList<int>>("fields");
    QTest::addColumn<int>("error");

    QByteArray lfOnly = Example;
    lfOnly.replace("\r\n", "\n");
    QByteArray crOnly = Example;
    crOnly.replace("\r\n", "\r");
    const QByteArray second = "\"q2\"\n\"r1\"\r\"r2\"\r\n\"r3\"\n\"r4\"\r\n-1";

    QTest::addRow("empty file") << QByteArray() << QStringList() << QList<int>() << 0;
    QTest::addRow("one record") << Example << ExampleLines << QList<int>{ 381 } << 0;
    QTest::addRow("last line without line end")
        << Example.chopped(2) << ExampleLines << QList<int>{ 381 } << 0;
    QTest::addRow("LF only") << lfOnly << ExampleLines << QList<int>{ 381 } << 0;
    QTest::addRow("lone CR") << crOnly << ExampleLines << QList<int>{ 381 } << 0;
    QTest::addRow("mixed line ends, two records")
        << Example + second
        << ExampleLines + QStringList{ "\"q2\"", "\"r1\"", "\"r2\"", "\"r3\"", "\"r4\"" }
        << QList<int>{ 381, -1 } << 0;
    QTest::addRow("byte order mark only") << QByteArray("\xEF\xBB\xBF") << QStringList() << QList<int>() << 0;
    QTest::addRow("byte order mark skipped")
        << "\xEF\xBB\xBF" + Example << ExampleLines << QList<int>{ 381 } << 0;
    QTest::addRow("quotes, commas and empty texts kept")
        << QByteArray("\"He said \"no\", twice\"\r\n\"a,b\"\r\n\"\"\r\n\"\"\"\"\r\n\",\"\r\n1\r\n")
        << QStringList{ "\"He said \"no\", twice\"", "\"a,b\"", "\"\"", "\"\"\"\"", "\",\"" }
        << QList<int>{ 1 } << 0;

    QTest::addRow("record cut short") << Example.left(20) << QStringList() << QList<int>() << 62;
    QTest::addRow("answer line missing")
        << Example.left(Example.indexOf("381")) << QStringList() << QList<int>() << 62;
    QTest::addRow("second record cut short")
        << Example + "\"q\"\r\n\"a\"\r\n" << ExampleLines << QList<int>{ 381 } << 62;
    QTest::addRow("blank line after last record")
        << Example + "\r\n" << ExampleLines << QList<int>{ 381 } << 62;
    QTest::addRow("only a blank line") << QByteArray("\r\n") << QStringList() << QList<int>() << 62;
    QTest::addRow("answer not a number")
        << Example + fiveLines("\"q\"") + "abc\r\n" << ExampleLines << QList<int>{ 381 } << 13;
    QTest::addRow("answer out of range")
        << Example + fiveLines("\"q\"") + "99999\r\n" << ExampleLines << QList<int>{ 381 } << 6;
}

void TestTestFileReader::readRecords()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    QFETCH(QList<int>, fields);
    QFETCH(int, error);

    const QString path = writeFixture(QStringLiteral("records.txt"), bytes);
    TestFileReader reader;
    QCOMPARE(reader.open(path), 0);
    const ReadResult result = readAll(reader);
    reader.close();
    QCOMPARE(result.lines, lines);
    QCOMPARE(result.fields, fields);
    QCOMPARE(result.error, error);

    qint64 count = -1;
    QCOMPARE(countRecords(path, &count), error);
    QCOMPARE(count, qint64(fields.size()));

    // Large files are counted piece by piece; a CR LF, a number line or the
    // end of a record cut by a piece boundary must not change the outcome.
    for (qsizetype pieceSize : { 1, 2, 3, 5, 64 }) {
        count = -1;
        QCOMPARE(detail::countRecordsInPieces(bytes, pieceSize, &count), error);
        QCOMPARE(count, qint64(fields.size()));
    }
}

void TestTestFileReader::answerField_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("error");

    QTest::addRow("code") << QByteArray("381") << 381 << 0;
    QTest::addRow("leading spaces and tab") << QByteArray("  \t381") << 381 << 0;
    QTest::addRow("leading zeros") << QByteArray("0381") << 381 << 0;
    QTest::addRow("comma ends field") << QByteArray("381,abc") << 381 << 0;
    QTest::addRow("space ends field") << QByteArray("381 and more") << 381 << 0;
    QTest::addRow("empty line") << QByteArray("") << 0 << 0;
    QTest::addRow("spaces only") << QByteArray("   ") << 0 << 0;
    QTest::addRow("plus sign") << QByteArray("+3") << 3 << 0;
    QTest::addRow("minus sign") << QByteArray("-1") << -1 << 0;
    QTest::addRow("largest") << QByteArray("32767") << 32767 << 0;
    QTest::addRow("smallest") << QByteArray("-32768") << -32768 << 0;
    QTest::addRow("half rounds to even, down") << QByteArray("2.5") << 2 << 0;
    QTest::addRow("half rounds to even, up") << QByteArray("3.5") << 4 << 0;
    QTest::addRow("above half") << QByteArray("2.51") << 3 << 0;
    QTest::addRow("negative half") << QByteArray("-2.5") << -2 << 0;

    QTest::addRow("letters") << QByteArray("abc") << 0 << 13;
    QTest::addRow("digits then letters") << QByteArray("381abc") << 0 << 13;
    QTest::addRow("quoted") << QByteArray("\"381\"") << 0 << 13;
    QTest::addRow("sign only") << QByteArray("-") << 0 << 13;
    QTest::addRow("two points") << QByteArray("1.2.3") << 0 << 13;
    QTest::addRow("too large") << QByteArray("99999") << 0 << 6;
    QTest::addRow("too small") << QByteArray("-40000") << 0 << 6;
    QTest::addRow("one past largest") << QByteArray("32768") << 0 << 6;
    QTest::addRow("rounds past largest") << QByteArray("32767.5") << 0 << 6;
    QTest::addRow("twenty digits") << QByteArray("12345678901234567890") << 0 << 6;
}

void TestTestFileReader::answerField()
{
    QFETCH(QByteArray, line);
    QFETCH(int, value);
    QFETCH(int, error);

    TestFileReader reader;
    reader.openData(fiveLines("\"q\"") + line + "\r\n");
    QuestionRecord record;
    QCOMPARE(reader.readRecord(&record), error);
    QCOMPARE(int(record.answerField), value);
    QVERIFY(reader.atEnd());
}

// Each line is UTF-8 when it is valid UTF-8, else Windows-1252: the second
// line of every fixture is UTF-8 and must stay so whatever the first is.
void TestTestFileReader::lineEncoding_data()
{
    QTest::addColumn<QByteArray>("questionBytes");
    QTest::addColumn<QString>("questionLine");

    QTest::addRow("ASCII") << QByteArray("\"plain\"") << QStringLiteral("\"plain\"");
    QTest::addRow("UTF-8") << QByteArray("\"Caf\xC3\xA9 \xE2\x82\xAC\"") << QStringLiteral("\"Café €\"");
    QTest::addRow("UTF-8 outside the BMP")
        << QByteArray("\"\xF0\x9F\x98\x80\"") << QStringLiteral("\"\U0001F600\"");
    QTest::addRow("Windows-1252 curly quotes and accent")
        << QByteArray("\"\x93" "Caf\xE9\x94\"") << QStringLiteral("\"\u201CCaf\u00E9\u201D\"");
    QTest::addRow("Windows-1252 euro and dash")
        << QByteArray("\"\x80 \x96\"") << QStringLiteral("\"\u20AC \u2013\"");
    QTest::addRow("UTF-8 sequence cut at line end")
        << QByteArray("\"caf\xC3") << QStringLiteral("\"caf\u00C3");
    QTest::addRow("overlong UTF-8") << QByteArray("\"\xC0\xAF\"") << QStringLiteral("\"\u00C0\u00AF\"");
}

void TestTestFileReader::lineEncoding()
{
    QFETCH(QByteArray, questionBytes);
    QFETCH(QString, questionLine);

    const QString path = writeFixture(QStringLiteral("encoding.txt"), fiveLines(questionBytes) + "1\r\n");
    TestFileReader reader;
    QCOMPARE(reader.open(path), 0);
    QuestionRecord record;
    QCOMPARE(reader.readRecord(&record), 0);
    QCOMPARE(record.questionLine, questionLine);
    QCOMPARE(record.responseLines[0], QStringLiteral("\"été\""));
}

void TestTestFileReader::openErrors_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("error");

    const QString plain = writeFixture(QStringLiteral("plain.txt"), Example);
    const QString fifo = m_dir.filePath(QStringLiteral("fifo"));
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);

    // Sparse, so the size checks cost no disk.
    const QString huge = m_dir.filePath(QStringLiteral("huge.txt"));
    const QString largest = m_dir.filePath(QStringLiteral("largest.txt"));
    {
        QFile file(huge);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(64 * 1024 * 1024 + 1));
        QFile edge(largest);
        QVERIFY(edge.open(QIODevice::WriteOnly) && edge.resize(64 * 1024 * 1024));
    }

    QTest::addRow("missing file") << m_dir.filePath("absent.txt") << 53;
    QTest::addRow("missing folder") << m_dir.filePath("absent/test.txt") << 76;
    QTest::addRow("file used as folder") << plain + "/test.txt" << 76;
    QTest::addRow("folder") << m_dir.path() << 75;
    QTest::addRow("FIFO without writer") << fifo << 75;
    QTest::addRow("/dev/zero") << QStringLiteral("/dev/zero") << 75;
    QTest::addRow("larger than 64 MiB") << huge << 75;
    QTest::addRow("exactly 64 MiB") << largest << 0;
    QTest::addRow("empty name") << QString() << 64;
}

void TestTestFileReader::openErrors()
{
    QFETCH(QString, path);
    QFETCH(int, error);

    TestFileReader reader;
    QCOMPARE(reader.open(path), error);
    if (error != Err::None) {
        QVERIFY(reader.atEnd());
        qint64 count = -1;
        QCOMPARE(countRecords(path, &count), error);
        QCOMPARE(count, qint64(0));
    }
}

void TestTestFileReader::permissionDenied_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("lockedPath");
    QTest::addColumn<int>("lockedMode");

    const QString unreadable = writeFixture(QStringLiteral("unreadable.txt"), Example);
    QVERIFY(QDir(m_dir.path()).mkdir(QStringLiteral("closed")));
    const QString closed = m_dir.filePath(QStringLiteral("closed"));
    writeFixture(QStringLiteral("closed/inside.txt"), Example);

    QTest::addRow("file without read permission") << unreadable << unreadable << 0200;
    QTest::addRow("folder without search permission") << closed + "/inside.txt" << closed << 0600;
}

void TestTestFileReader::permissionDenied()
{
    QFETCH(QString, path);
    QFETCH(QString, lockedPath);
    QFETCH(int, lockedMode);

    QCOMPARE(::chmod(QFile::encodeName(lockedPath).constData(), mode_t(lockedMode)), 0);
    int openError = -1;
    int countError = -1;
    {
        AsOrdinaryUser asOrdinaryUser;
        if (!asOrdinaryUser.isActive()) {
            ::chmod(QFile::encodeName(lockedPath).constData(), 0700);
            QSKIP("running as root and unable to drop CAP_DAC_OVERRIDE: permission bits are ignored");
        }
        TestFileReader reader;
        openError = reader.open(path);
        qint64 count = -1;
        countError = countRecords(path, &count);
    }
    ::chmod(QFile::encodeName(lockedPath).constData(), 0700);
    QCOMPARE(openError, 70);
    QCOMPARE(countError, 70);
}

void TestTestFileReader::load300Records()
{
    QByteArray bytes;
    for (int i = 0; i < 300; ++i) {
        const QString question = QStringLiteral("Question %1: \"which\", if any?").arg(i + 1);
        const QStringList responses = { "one", "two, too", "", QStringLiteral("four %1").arg(i) };
        bytes += encodeRecord(question, responses, qint16(answerCode(i % 4 + 1, i % 5 + 1)));
    }
    const QString path = writeFixture(QStringLiteral("300.txt"), bytes);

    TestFileReader reader;
    QCOMPARE(reader.open(path), 0);
    int read = 0;
    while (!reader.atEnd()) {
        QuestionRecord record;
        QCOMPARE(reader.readRecord(&record), 0);
        QCOMPARE(record.questionLine, QStringLiteral("\"Question %1: \"which\", if any?\"").arg(read + 1));
        QCOMPARE(record.responseLines[1], QStringLiteral("\"two, too\""));
        QCOMPARE(record.responseLines[3], QStringLiteral("\"four %1\"").arg(read));
        QCOMPARE(int(decodeAnswer(record.answerField)), read % 4 + 1);
        ++read;
    }
    QCOMPARE(read, 300);

    qint64 count = 0;
    QCOMPARE(countRecords(path, &count), 0);
    QCOMPARE(count, qint64(300));
}

void TestTestFileReader::textOfLine_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("error");

    QTest::addRow("quoted") << "\"abc\"" << "abc" << 0;
    QTest::addRow("inner quotes and comma") << "\"say \"hi\", then\"" << "say \"hi\", then" << 0;
    QTest::addRow("empty text") << "\"\"" << "" << 0;
    QTest::addRow("not quoted: still loses ends") << "xyz" << "y" << 0;
    QTest::addRow("character outside the BMP")
        << QStringLiteral("\"\U0001F600\"") << QStringLiteral("\U0001F600") << 0;
    QTest::addRow("non-BMP characters as the ends")
        << QStringLiteral("\U0001F600x\U0001F600") << QStringLiteral("x") << 0;
    QTest::addRow("two code points, three units")
        << QStringLiteral("a\U0001F600") << QString() << 0;
    QTest::addRow("one character") << "\"" << QString() << 5;
    QTest::addRow("empty line") << "" << QString() << 5;
    QTest::addRow("one code point, two units") << QStringLiteral("\U0001F600") << QString() << 5;
}

void TestTestFileReader::textOfLine()
{
    QFETCH(QString, line);
    QFETCH(QString, text);
    QFETCH(int, error);

    QString shown = QStringLiteral("stale");
    QCOMPARE(testfile::textOfLine(line, &shown), error);
    QCOMPARE(shown, text);
}

QTEST_GUILESS_MAIN(TestTestFileReader)
#include "tst_testfilereader.moc"
