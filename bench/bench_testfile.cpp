#include "benchdata.h"

#include "answercodes.h"
#include "reader.h"
#include "recordcounter.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace testfile;

class bench_TestFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void load300Records();
    void count100000Records();

private:
    QString write(const QString &name, const QByteArray &bytes);

    QTemporaryDir m_dir;
    QString m_small;
    QString m_large;
};

QString bench_TestFile::write(const QString &name, const QByteArray &bytes)
{
    const QString path = m_dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

void bench_TestFile::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_small = write(QStringLiteral("300.txt"), benchTestFile(300));
    m_large = write(QStringLiteral("100000.txt"), benchTestFile(100000));
}

// What the test window does at every press of Next: load and decode all.
void bench_TestFile::load300Records()
{
    int loaded = 0;
    QBENCHMARK {
        TestFileReader reader;
        QCOMPARE(reader.open(m_small), 0);
        loaded = 0;
        while (!reader.atEnd()) {
            QuestionRecord record;
            QCOMPARE(reader.readRecord(&record), 0);
            decodeAnswer(record.answerField);
            ++loaded;
        }
    }
    QCOMPARE(loaded, 300);
}

// Past the 16-bit number at which countRecords() stops, to time the walk
// over a large file.
void bench_TestFile::count100000Records()
{
    qint64 count = 0;
    QBENCHMARK {
        detail::InputFile file;
        QCOMPARE(file.open(m_large), 0);
        QCOMPARE(detail::countRecordsInFile(file, &count), 0);
    }
    QCOMPARE(count, qint64(100000));
}

QTEST_GUILESS_MAIN(bench_TestFile)
#include "bench_testfile.moc"
