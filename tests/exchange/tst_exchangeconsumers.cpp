// Export and import against files and parsers written by other people: the
// GIFT parser gift-pegjs from the npm registry, the GIFT examples its
// documentation carries over from Moodle's, and KWordQuiz's example
// vocabularies from the Debian archive. Each is fetched into a scratch folder
// here; without the registry or the archive the tests are skipped, saying so.

#include "exchangecommands.h"

#include "exchangefixtures.h"

#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace exchange;
using fixtures::Run;
using fixtures::runExport;
using fixtures::runImport;
using fixtures::Seen;

namespace {

// The parser's version is pinned so that what it reads stays the same.
const QString GiftPegjs = QStringLiteral("gift-pegjs@1.0.2");
constexpr int FetchTimeoutMs = 180000;

// Runs a program in `folder`; an empty string when it ran and ended with 0,
// otherwise what went wrong.
QString run(const QString &program, const QStringList &arguments, const QString &folder, QByteArray *output = nullptr)
{
    if (QStandardPaths::findExecutable(program).isEmpty())
        return program + QLatin1String(" is not installed");
    QProcess process;
    process.setWorkingDirectory(folder);
    process.start(program, arguments);
    if (!process.waitForFinished(FetchTimeoutMs)) {
        process.kill();
        process.waitForFinished();
        return program + QLatin1String(" did not finish in time");
    }
    if (output)
        *output = process.readAllStandardOutput();
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return QStringLiteral("%1 %2 failed: %3")
                .arg(program, arguments.join(QLatin1Char(' ')),
                     QString::fromLocal8Bit(process.readAllStandardError()).simplified().right(300));
    return {};
}

QByteArray giftFile()
{
    return record("Capital of France?", { "Rome", "Paris", "Oslo", "Bern" }, 312)
         + record("GIFT's own ~ = # { } : signs, and C:\\new\\", { "=a", "", "~b", "{c}" }, 694)
         + record("::not a title:: [html] <b>3 < 5</b> & more", { "x#1", "y", "z", "" }, 963)
         + record("Где? 日本 עברית 🙂", { "здесь", "там", "", "" }, 169)
         + record("No right one", { "x", "y", "z", "w" }, 7);
}

} // namespace

class tst_ExchangeConsumers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void giftIsReadByAnIndependentParser();
    void importsTheDocumentedGiftExamples();
    void importsKWordQuizExamples_data();
    void importsKWordQuizExamples();

private:
    QTemporaryDir m_dir;
    QString m_npmProblem;     // why gift-pegjs could not be had, or empty
    QString m_archiveProblem; // why KWordQuiz's examples could not be had, or empty
    QString m_examples;
};

void tst_ExchangeConsumers::initTestCase()
{
    QVERIFY(m_dir.isValid());
    const QString npm = m_dir.filePath("npm");
    QVERIFY(QDir().mkpath(npm));
    // Few and short retries: without the registry the suite should say so
    // soon rather than wait minutes.
    m_npmProblem = run("npm", { "install", "--no-audit", "--no-fund", "--no-save", "--fetch-retries=1",
                                "--fetch-retry-mintimeout=1000", "--fetch-retry-maxtimeout=3000",
                                "--fetch-timeout=30000", "--prefix", npm, GiftPegjs }, npm);

    const QString deb = m_dir.filePath("deb");
    QVERIFY(QDir().mkpath(deb));
    m_archiveProblem = run("apt-get", { "download", "-q", "-o", "Acquire::Retries=0", "-o", "Acquire::http::Timeout=30",
                                         "kwordquiz" }, deb);
    if (m_archiveProblem.isEmpty()) {
        QDirIterator packages(deb, { "kwordquiz_*.deb" }, QDir::Files);
        m_archiveProblem = packages.hasNext() ? run("dpkg-deb", { "-x", packages.next(), "root" }, deb)
                                              : QStringLiteral("apt-get download left no package");
    }
    m_examples = m_dir.filePath("deb/root/usr/share/kwordquiz/examples");
}

void tst_ExchangeConsumers::giftIsReadByAnIndependentParser()
{
    if (!m_npmProblem.isEmpty())
        QSKIP(qPrintable("The npm registry could not be reached for " + GiftPegjs + ": " + m_npmProblem));

    const QString testFile = m_dir.filePath("gift-test.txt");
    QVERIFY(writeFile(testFile, giftFile()));
    QCOMPARE(runExport(testFile, ExportFormat::Gift, m_dir.filePath("exported.gift")).status, 0);

    const QString script = m_dir.filePath("npm/parse.js");
    QVERIFY(writeFile(script, "const { parse } = require('gift-pegjs');\n"
                                         "const fs = require('fs');\n"
                                         "process.stdout.write(JSON.stringify(parse(fs.readFileSync(process.argv[2], 'utf8'))));\n"));
    QByteArray json;
    const QString problem = run("node", { script, m_dir.filePath("exported.gift") }, m_dir.filePath("npm"), &json);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));

    QJsonParseError parseError;
    const QJsonArray parsed = QJsonDocument::fromJson(json, &parseError).array();
    QCOMPARE(parseError.error, QJsonParseError::NoError);
    QList<Seen> seenByParser;
    for (const QJsonValue &value : parsed) {
        const QJsonObject q = value.toObject();
        QCOMPARE(q.value("type").toString(), QString("MC"));
        QCOMPARE(q.value("stem").toObject().value("format").toString(), QString("plain"));
        Seen s;
        s.text = q.value("stem").toObject().value("text").toString();
        for (const QJsonValue &c : q.value("choices").toArray()) {
            const QString text = c.toObject().value("text").toObject().value("text").toString();
            s.responses.append(text);
            if (c.toObject().value("isCorrect").toBool()) {
                QVERIFY2(s.right.isEmpty(), "more than one right choice");
                s.right = text;
            }
        }
        seenByParser.append(s);
    }
    QList<Seen> inTestFile;
    QVERIFY(fixtures::readSeen(testFile, &inTestFile));
    QCOMPARE(seenByParser, inTestFile);
}

void tst_ExchangeConsumers::importsTheDocumentedGiftExamples()
{
    if (!m_npmProblem.isEmpty())
        QSKIP(qPrintable("The npm registry could not be reached for " + GiftPegjs + ": " + m_npmProblem));

    // gift-pegjs's documentation shows a GIFT file taken from Moodle's own
    // GIFT examples: a true/false, two missing-word multiple choices and a
    // numerical question.
    const QString readme = QString::fromUtf8(readFile(m_dir.filePath("npm/node_modules/gift-pegjs/README.md")));
    const qsizetype start = readme.indexOf(QLatin1String("let sampleQuestion = `"));
    QVERIFY2(start >= 0, "the package's documentation no longer holds its example");
    const qsizetype from = start + qsizetype(qstrlen("let sampleQuestion = `"));
    const QString gift = readme.mid(from, readme.indexOf(QLatin1String("`;"), from) - from);
    const QString source = m_dir.filePath("documented.gift");
    const QString testFile = m_dir.filePath("documented.txt");
    QVERIFY(writeFile(source, gift.toUtf8()));

    const Run imported = runImport(ImportFormat::Gift, source, testFile, 3);
    QCOMPARE(imported.status, 1);
    QCOMPARE(imported.err, QString("%1:2: skipped: a true/false question\n"
                                   "%1:17: skipped: a numerical question\n").arg(source));
    QCOMPARE(imported.out, QString("%1: 2 question(s) appended, 2 skipped.\n").arg(testFile));
    QList<Seen> records;
    QVERIFY(fixtures::readSeen(testFile, &records));
    const QList<Seen> expected = {
        { "Mahatma Gandhi's birthday is an Indian holiday on _____ of October.", { "15th", "3rd", "2nd" }, "2nd" },
        { "Since _____ the town of Hastings England has been \"famous with visitors\".",
          { "495 AD", "1066 AD", "1215 AD", "43 AD" }, "1066 AD" },
    };
    QCOMPARE(records, expected);
}

void tst_ExchangeConsumers::importsKWordQuizExamples_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("appended");
    QTest::addColumn<QString>("term");
    QTest::addColumn<QString>("meaning");

    QTest::addRow("numbers") << "example.kvtml" << 9 << "five" << "fünf";
    QTest::addRow("fill in the blank") << "fill_in_the_blank.kvtml" << 15 << "kids like ice-cream" << "Kinder mögen [Eis]";
    QTest::addRow("French verbs, with blank rows") << "french_verbs.kvtml" << 32 << "je suis" << "I am";
    QTest::addRow("states and capitals, with lessons") << "us_states_and_capitals.kvtml" << 50 << "Alabama" << "Montgomery";
}

void tst_ExchangeConsumers::importsKWordQuizExamples()
{
    QFETCH(QString, file);
    QFETCH(int, appended);
    QFETCH(QString, term);
    QFETCH(QString, meaning);

    if (!m_archiveProblem.isEmpty())
        QSKIP(qPrintable("The Debian archive could not be reached for kwordquiz: " + m_archiveProblem));

    const QString source = QDir(m_examples).filePath(file);
    const QString testFile = m_dir.filePath(file + ".txt");
    const Run imported = runImport(ImportFormat::Kvtml, source, testFile, 11);
    QCOMPARE(imported.status, 0);
    QCOMPARE(imported.err, QString());
    QCOMPARE(imported.out, QString("%1: %2 question(s) appended, 0 skipped.\n").arg(testFile).arg(appended));

    QList<Seen> records;
    QVERIFY(fixtures::readSeen(testFile, &records));
    QCOMPARE(records.size(), appended);
    bool found = false;
    for (const Seen &s : records) {
        QCOMPARE(s.responses.size(), 4);
        QCOMPARE(QSet<QString>(s.responses.begin(), s.responses.end()).size(), 4);
        QVERIFY2(!s.right.isEmpty(), qPrintable(s.text));
        if (s.text == term) {
            QCOMPARE(s.right, meaning);
            found = true;
        }
    }
    QVERIFY2(found, qPrintable(term));
}

QTEST_GUILESS_MAIN(tst_ExchangeConsumers)
#include "tst_exchangeconsumers.moc"
