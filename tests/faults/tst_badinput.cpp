#include "faultfixtures.h"

#include <QElapsedTimer>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <sys/stat.h>

using namespace faults;

namespace {

// Things a user can pick in the open-file dialog that are not the test files
// the program writes. Built when a row runs, so the large ones never sit in
// a table.
enum class Input {
    Fifo,
    DevZero,
    Folder,
    Binary,
    NulInText,
    NulInAnswer,
    FiftyMegabytes,             // 25 000 records of 2 000 bytes
    FiftyMegabytesOfShortRecords, // 1 666 667 records of 30 bytes
    TenThousandRecords,
    ByteOrderMarkOnly,
    LfLineEnds,
    Windows1252,
    AnswerAbc,
    AnswerLeadingBlank,
    AnswerOverflow,
    AnswerMinusOne,
};

const QList<QByteArray> Responses = { "a", "b", "c", "d" };

QByteArray recordOfSize(qsizetype size)
{
    const qsizetype frame = record("", Responses, "412").size();
    return record(QByteArray(size - frame, 'x'), Responses, "412");
}

QByteArray contentOf(Input input)
{
    switch (input) {
    case Input::Fifo:
    case Input::DevZero:
    case Input::Folder:
        return QByteArray();
    case Input::Binary: {
        // Bytes 00 to FF: LF (0A) and a lone CR (0D) end the first two
        // lines, the third runs to the end, and no record has six lines.
        QByteArray bytes;
        for (int b = 0; b < 256; ++b)
            bytes += char(b);
        return bytes;
    }
    case Input::NulInText:
        return record(QByteArray("Nul\0inside", 10), { "one", QByteArray("t\0wo", 4), "three", "four" }, "921");
    case Input::NulInAnswer:
        return record("Q", Responses, QByteArray("38\0" "1", 4));
    case Input::FiftyMegabytes:
        return recordOfSize(2000).repeated(25000);
    case Input::FiftyMegabytesOfShortRecords:
        return record("q", Responses, "412").repeated(1666667);
    case Input::TenThousandRecords:
        return numberedRecords(10000);
    case Input::ByteOrderMarkOnly:
        return QByteArray("\xEF\xBB\xBF");
    case Input::LfLineEnds:
        return record("First", Responses, "921", "\n") + record("Second", Responses, "412", "\n");
    case Input::Windows1252:
        return record("\x93" "Caf\xE9\x94?", { "na\xEFve", "\x96", "\x80" "5", "d" }, "694");
    case Input::AnswerAbc:
        return record("Q", Responses, "abc");
    case Input::AnswerLeadingBlank:
        return record("Q", Responses, " 381");
    case Input::AnswerOverflow:
        return record("Q", Responses, "99999");
    case Input::AnswerMinusOne: {
        QByteArray bytes;
        for (int n = 1; n <= 4; ++n)
            bytes += record("Q" + QByteArray::number(n), Responses, "-1");
        return bytes;
    }
    }
    return QByteArray();
}

} // namespace

Q_DECLARE_METATYPE(Input)

// Whatever the user picks as the test file, neither window hangs or
// crashes: each reads it correctly or reports the error the table assigns,
// and touches nothing on disk while doing so.
class tst_BadInput : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void testWindowRefuses_data();
    void testWindowRefuses();
    void testWindowReads_data();
    void testWindowReads();
    void authoringWindowCounts_data();
    void authoringWindowCounts();

private:
    // Puts `input` where the user will pick it; returns its path.
    QString prepare(Input input);

    std::unique_ptr<Session> s;
    std::unique_ptr<QTemporaryDir> dir;
};

void tst_BadInput::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

void tst_BadInput::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    s = std::make_unique<Session>();
}

void tst_BadInput::cleanup()
{
    QVERIFY2(s->p.platform.allAnswersUsed(), "a prepared answer was never asked for");
    s.reset();
    QCOMPARE(Form::loadedForms().size(), 0);
    QCOMPARE(Form::modalDepth(), 0);
    dir.reset();
}

QString tst_BadInput::prepare(Input input)
{
    const QString path = dir->filePath(QStringLiteral("test.txt"));
    switch (input) {
    case Input::Fifo:
        if (::mkfifo(QFile::encodeName(path).constData(), 0600) != 0)
            return QString();
        return path;
    case Input::DevZero:
        return QStringLiteral("/dev/zero");
    case Input::Folder:
        return QDir().mkdir(path) ? path : QString();
    default:
        return writeFile(path, contentOf(input)) ? path : QString();
    }
}

// --- The test window ----------------------------------------------------------

void tst_BadInput::testWindowRefuses_data()
{
    QTest::addColumn<Input>("input");
    QTest::addColumn<QString>("message");
    const QString noFile = QStringLiteral("Path/File Access Error");
    QTest::addRow("FIFO") << Input::Fifo << noFile;
    QTest::addRow("/dev/zero") << Input::DevZero << noFile;
    QTest::addRow("folder") << Input::Folder << noFile;
    QTest::addRow("binary data") << Input::Binary << "Input Past End";
    QTest::addRow("NUL in the answer line") << Input::NulInAnswer << "Type mismatch error";
    // More than the 300 questions a test holds.
    QTest::addRow("50 MB of records") << Input::FiftyMegabytes << "Undetermined error = 9";
    QTest::addRow("10 000 records") << Input::TenThousandRecords << "Undetermined error = 9";
    QTest::addRow("answer 99999 overflows") << Input::AnswerOverflow << "Undetermined error = 6";
}

void tst_BadInput::testWindowRefuses()
{
    QFETCH(Input, input);
    QFETCH(QString, message);
    HangGuard guard(QString::fromLatin1(QTest::currentDataTag()), 30);
    const QString path = prepare(input);
    QVERIFY(!path.isEmpty());
    s->chooseFile(path);

    QByteArray before;
    QByteArray after;
    const bool ran = s->takeTest(0.0f, [&] {
        before = snapshot(dir->path());
        s->press();
        after = snapshot(dir->path());
    });
    QVERIFY(ran);
    QCOMPARE(shownBoxes(s->p.platform), stopBox(message));
    QCOMPARE(after, before);
    QVERIFY(s->backInMainWindowWith(path));
}

void tst_BadInput::testWindowReads_data()
{
    QTest::addColumn<Input>("input");
    QTest::addColumn<QStringList>("questions"); // as shown, one per press
    QTest::addColumn<QStringList>("responses"); // of the first question
    QTest::addColumn<QString>("answer");        // txtAnswer of the first question
    QTest::addColumn<QList<int>>("clicks");     // one per question
    QTest::addColumn<QStringList>("verdicts");
    const QStringList plain = { "a", "b", "c", "d" };
    QTest::addRow("only a UTF-8 byte order mark")
        << Input::ByteOrderMarkOnly << QStringList() << QStringList() << QString() << QList<int>() << QStringList();
    QTest::addRow("LF line ends") << Input::LfLineEnds << QStringList{ "First", "Second" } << plain << "2"
                                  << QList<int>{ 2, 1 } << QStringList{ "Correct Answer", "Correct Answer" };
    QTest::addRow("Windows-1252 text")
        << Input::Windows1252 << QStringList{ QStringLiteral("\u201CCaf\u00E9\u201D?") }
        << QStringList{ QStringLiteral("na\u00EFve"), QStringLiteral("\u2013"), QStringLiteral("\u20AC5"), "d" }
        << "4" << QList<int>{ 4 } << QStringList{ "Correct Answer" };
    QTest::addRow("NUL inside a line")
        << Input::NulInText << QStringList{ QString::fromLatin1("Nul\0inside", 10) }
        << QStringList{ "one", QString::fromLatin1("t\0wo", 4), "three", "four" } << "2" << QList<int>{ 2 }
        << QStringList{ "Correct Answer" };
    QTest::addRow("answer field with a blank before 381")
        << Input::AnswerLeadingBlank << QStringList{ "Q" } << plain << "3" << QList<int>{ 3 }
        << QStringList{ "Correct Answer" };
    // No response is numbered -1: every one of them is wrong.
    const QString wrong = QStringLiteral("Incorrect Answer");
    QTest::addRow("answer field -1") << Input::AnswerMinusOne << QStringList{ "Q1", "Q2", "Q3", "Q4" } << plain
                                     << "-1" << QList<int>{ 1, 2, 3, 4 } << QStringList{ wrong, wrong, wrong, wrong };
}

void tst_BadInput::testWindowReads()
{
    QFETCH(Input, input);
    QFETCH(QStringList, questions);
    QFETCH(QStringList, responses);
    QFETCH(QString, answer);
    QFETCH(QList<int>, clicks);
    QFETCH(QStringList, verdicts);
    HangGuard guard(QString::fromLatin1(QTest::currentDataTag()), 30);
    const QString path = prepare(input);
    QVERIFY(!path.isEmpty());
    s->chooseFile(path);
    const QByteArray before = snapshot(dir->path());

    const bool ran = s->takeTest(0.0f, [&] {
        for (int n = 0; n < questions.size(); ++n) {
            s->press();
            QCOMPARE(shownBoxes(s->p.platform), QString());
            QCOMPARE(s->shownQuestion(), questions[n]);
            QCOMPARE(s->testCaption(),
                     QStringLiteral("Question  %1/ %2  ").arg(n + 1).arg(questions.size()) + path);
            if (n == 0) {
                for (int k = 1; k <= 4; ++k) {
                    const QByteArray box = "txtResponse" + QByteArray::number(k);
                    QCOMPARE(control<QPlainTextEdit>(s->p.testWindow, box.constData())->toPlainText(),
                             responses[k - 1]);
                }
                QCOMPARE(s->shownAnswer(), answer);
            }
            s->answer(clicks[n]);
            QCOMPARE(s->feedback(), verdicts[n]);
        }
        // One press more ends the test.
        s->press();
    });
    QVERIFY(ran);
    QCOMPARE(shownBoxes(s->p.platform), QStringLiteral("0 Brinta: ") + EndMessage);
    QCOMPARE(snapshot(dir->path()), before);
}

// --- The authoring window's count ---------------------------------------------

void tst_BadInput::authoringWindowCounts_data()
{
    QTest::addColumn<Input>("input");
    QTest::addColumn<int>("count");       // when counted
    QTest::addColumn<QString>("message"); // when refused
    QTest::addColumn<int>("withinMs");    // 0: no bound
    const QString noFile = QStringLiteral("Path/File Access Error");
    QTest::addRow("FIFO") << Input::Fifo << 0 << noFile << 0;
    QTest::addRow("/dev/zero") << Input::DevZero << 0 << noFile << 0;
    QTest::addRow("folder") << Input::Folder << 0 << noFile << 0;
    QTest::addRow("binary data") << Input::Binary << 0 << "Input Past End" << 0;
    QTest::addRow("NUL inside a line") << Input::NulInText << 1 << QString() << 0;
    QTest::addRow("NUL in the answer line") << Input::NulInAnswer << 0 << "Type mismatch error" << 0;
    // Counting is not held to the 300 questions a test takes.
    QTest::addRow("50 MB of records") << Input::FiftyMegabytes << 25000 << QString() << 0;
    // Too many to number the next question in 16 bits.
    QTest::addRow("50 MB of short records") << Input::FiftyMegabytesOfShortRecords << 0
                                            << "Undetermined error = 6" << 0;
    // Not a benchmark: a bound no sound count comes near.
    QTest::addRow("10 000 records") << Input::TenThousandRecords << 10000 << QString() << 2000;
    QTest::addRow("only a UTF-8 byte order mark") << Input::ByteOrderMarkOnly << 0 << QString() << 0;
    QTest::addRow("LF line ends") << Input::LfLineEnds << 2 << QString() << 0;
    QTest::addRow("Windows-1252 text") << Input::Windows1252 << 1 << QString() << 0;
    QTest::addRow("answer field abc") << Input::AnswerAbc << 0 << "Type mismatch error" << 0;
    QTest::addRow("answer field with a blank before 381") << Input::AnswerLeadingBlank << 1 << QString() << 0;
    QTest::addRow("answer 99999 overflows") << Input::AnswerOverflow << 0 << "Undetermined error = 6" << 0;
    QTest::addRow("answer field -1") << Input::AnswerMinusOne << 4 << QString() << 0;
}

void tst_BadInput::authoringWindowCounts()
{
    QFETCH(Input, input);
    QFETCH(int, count);
    QFETCH(QString, message);
    QFETCH(int, withinMs);
    HangGuard guard(QString::fromLatin1(QTest::currentDataTag()), 30);
    const QString path = prepare(input);
    QVERIFY(!path.isEmpty());
    s->chooseFile(path);
    const QByteArray before = snapshot(dir->path());

    qint64 elapsedMs = -1;
    QString caption;
    const bool ran = s->author([&] {
        QElapsedTimer timer;
        timer.start();
        QVERIFY(s->unlock(QStringLiteral("y")));
        elapsedMs = timer.elapsed();
        if (message.isEmpty()) {
            caption = s->authoringCaption();
            QCOMPARE(s->p.authoringWindow.QuestionNumber, qint16(count + 1));
        }
    });
    QVERIFY(ran);
    QCOMPARE(snapshot(dir->path()), before);
    if (!message.isEmpty()) {
        QCOMPARE(shownBoxes(s->p.platform), stopBox(message));
        QVERIFY(s->backInMainWindowWith(path));
        return;
    }
    QCOMPARE(shownBoxes(s->p.platform), QString());
    QCOMPARE(caption, countCaption(count));
    if (withinMs > 0)
        QVERIFY2(elapsedMs < withinMs, qPrintable(QStringLiteral("counting took %1 ms").arg(elapsedMs)));
}

QTEST_MAIN(tst_BadInput)
#include "tst_badinput.moc"
