/*
 * Exercises the SQLite store in-process. The recorder and ResultsDatabase write, StoreReader reads
 * back, and the tests check the content, the file's mode and journal, repeated keys, a link in the
 * store's place, migration of an older schema, refusal of a newer one, a held write lock and
 * deletion. QStandardPaths test mode keeps the outbox and settings away from the user's own
 * folders, and init gives each test a fresh temporary directory. Recording goes through the shared
 * Courier, so tests that depend on delivery wait for it, and a test that leaves items for a store
 * that refuses them removes those items. compactReadDiffers compares the store's compact reading
 * with the answer rows and with the reports built from each.
 */
#include "resultsfixtures.h"

#include "outbox.h"
#include "reportcsv.h"
#include "resultscsv.h"
#include "statistics.h"
#include "storereader.h"
#include "storerecorder.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace recording;

// The SQLite stores in-process: what a run records reads back whole, once,
// from a private file; migrations; what happens when the store refuses.
class tst_ResultsStore : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void recordedRunReadsBack();
    void privateFileWithWriteAheadLog();
    void answerReachesTheDiskRightAfter();
    void sameAnswerTwiceCountsOnce();
    void linkInPlaceOfTheStoreIsRefused();
    void compactReadAgreesWithTheAnswers();
    void olderSchemaIsMigrated();
    void newerSchemaGoesToTheOutbox();
    void lockedStoreTakesTheAnswersLater();
    void deleting_data();
    void deleting();

private:
    // Places a SQLite store in this test's directory; the name may include subfolders that do not
    // exist yet.
    StoreLocation at(const QString &name) const
    {
        StoreLocation location;
        location.kind = StoreLocation::Kind::SQLite;
        location.path = m_dir->filePath(name);
        return location;
    }
    // Replaced in init, which deletes the previous test's directory and stores along with the old
    // object.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void tst_ResultsStore::initTestCase()
{
    // Redirects Qt's standard locations to test folders for the whole suite.
    QStandardPaths::setTestModeEnabled(true);
}

void tst_ResultsStore::init()
{
    // Each test's stores are new, so nothing another left in the outbox is
    // theirs.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void tst_ResultsStore::recordedRunReadsBack()
{
    const StoreLocation store = at(QStringLiteral("results.sqlite"));
    {
        auto recorder = makeRunRecorder(store);
        for (int position = 1; position <= 3; ++position)
            recorder->recordAnswer(fixtures::run(7), fixtures::answer(position));
        recorder->recordEnd(fixtures::run(7), RunEnd::Quit, fixtures::run(7).started.addSecs(95));
        // This answer is for run 8 under another test file and comes after run 7's end; it must
        // not show up in run 7's reading.
        recorder->recordAnswer(fixtures::run(8, QStringLiteral("/tests/other.txt")), fixtures::answer(1));
    }
    StoreReader reader(store);
    std::vector<AnswerRow> rows;
    // Rows come back in position order, and each one carries the run's data and its end.
    QVERIFY2(reader.answers(QStringLiteral("/tests/algebra.txt"), &rows), qPrintable(reader.errorString()));
    QCOMPARE(rows.size(), size_t(3));
    for (int i = 0; i < 3; ++i) {
        const AnswerRow &row = rows[size_t(i)];
        const Run expected = fixtures::run(7);
        QCOMPARE(row.run.runId, expected.runId);
        QCOMPARE(row.run.student, expected.student);
        QCOMPARE(row.run.account, expected.account);
        QCOMPARE(row.run.computer, expected.computer);
        QCOMPARE(row.run.started, expected.started);
        QCOMPARE(row.endedBy, std::optional<RunEnd>(RunEnd::Quit));
        QCOMPARE(row.ended, expected.started.addSecs(95));
        QCOMPARE(row.answer.position, i + 1);
        QVERIFY(fixtures::isWhole(row.answer));
        QCOMPARE(row.questionHash,
                 questionHash(row.answer.question, row.answer.responses, row.answer.right));
    }
    std::vector<RecordedTest> tests;
    QVERIFY(reader.tests(&tests));
    // tests() gives one entry per test file, with algebra first; its run count and last start come
    // from run 7 alone.
    QCOMPARE(tests.size(), size_t(2));
    QCOMPARE(tests[0].testFile, QStringLiteral("/tests/algebra.txt"));
    QCOMPARE(tests[0].runs, 1);
    QCOMPARE(tests[0].lastStarted, fixtures::run(7).started);
    // A run under way has no end.
    QVERIFY(reader.answers(QStringLiteral("/tests/other.txt"), &rows));
    QCOMPARE(rows.size(), size_t(1));
    QVERIFY(!rows[0].endedBy);
    QVERIFY(!rows[0].ended.isValid());
}

void tst_ResultsStore::privateFileWithWriteAheadLog()
{
    // A folder that is not there yet, as in a new account.
    const StoreLocation store = at(QStringLiteral("new/folder/results.sqlite"));
    // The temporary recorder is destroyed at the end of this statement, after recording one
    // answer.
    makeRunRecorder(store)->recordAnswer(fixtures::run(1), fixtures::answer(1));
    struct stat st;
    QCOMPARE(::stat(QFile::encodeName(store.path).constData(), &st), 0);
    // The 07777 mask keeps the permission bits together with setuid, setgid and sticky: 0600 means
    // the owner may only read and write, and 0700 on the created folder means the owner alone may
    // enter it.
    QCOMPARE(st.st_mode & 07777, mode_t(0600));
    QCOMPARE(::stat(QFile::encodeName(m_dir->filePath(QStringLiteral("new/folder"))).constData(), &st), 0);
    QCOMPARE(st.st_mode & 07777, mode_t(0700));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("look"));
        db.setDatabaseName(store.path);
        QVERIFY(db.open());
        QSqlQuery q(db);
        QVERIFY(q.exec(QStringLiteral("PRAGMA journal_mode")) && q.next());
        QCOMPARE(q.value(0).toString(), QStringLiteral("wal"));
        QVERIFY(q.exec(QStringLiteral("SELECT version FROM schema_version")) && q.next());
        QCOMPARE(q.value(0).toInt(), SchemaVersion);
    }
    QSqlDatabase::removeDatabase(QStringLiteral("look"));
}

// The test window does not wait for the disk's flush: the courier's thread
// syncs the log after each answer the window committed.
void tst_ResultsStore::answerReachesTheDiskRightAfter()
{
    // Whatever earlier tests asked of the courier is done first.
    QVERIFY(Courier::instance()->waitUntilDelivered(20000));
    // The courier keeps a count of its syncs; taking a baseline keeps the check independent of
    // earlier tests.
    const int before = Courier::instance()->syncsDone();
    const StoreLocation store = at(QStringLiteral("results.sqlite"));
    auto recorder = makeRunRecorder(store);
    recorder->recordAnswer(fixtures::run(1), fixtures::answer(1));
    recorder->recordEnd(fixtures::run(1), RunEnd::Quit, fixtures::run(1).started.addSecs(5));
    // Two syncs are expected, one for the answer and one for the end. QTRY polls for up to 10
    // seconds because the syncs run on the courier's thread.
    QTRY_COMPARE_WITH_TIMEOUT(Courier::instance()->syncsDone(), before + 2, 10000);
}

void tst_ResultsStore::sameAnswerTwiceCountsOnce()
{
    const StoreLocation store = at(QStringLiteral("results.sqlite"));
    ResultsDatabase db(store);
    // The second argument of fixtures::answer is read back below as chosen, so this writes chosen
    // 2.
    QVERIFY(db.writeAnswer(fixtures::run(1), fixtures::answer(1, 2)));
    // The same key again, even with another content, keeps the first.
    QVERIFY(db.writeAnswer(fixtures::run(1), fixtures::answer(1, 3)));
    QVERIFY(db.writeEnd(fixtures::run(1), RunEnd::EndReached, fixtures::run(1).started.addSecs(10)));
    // A second end for the same run is ignored as well: EndReached stays and Closed is dropped.
    QVERIFY(db.writeEnd(fixtures::run(1), RunEnd::Closed, fixtures::run(1).started.addSecs(20)));
    // Starting at -1 means a call that never sets added would fail the comparison with 0.
    int added = -1;
    // An import row with the same run and position but chosen 4 adds nothing.
    AnswerRow again{ fixtures::run(1), {}, {}, fixtures::answer(1, 4), QString() };
    again.questionHash = questionHash(again.answer.question, again.answer.responses, again.answer.right);
    QVERIFY(db.writeRows({ again }, &added));
    QCOMPARE(added, 0);
    std::vector<AnswerRow> rows;
    QVERIFY(db.answers(fixtures::run(1).testFile, &rows));
    QCOMPARE(rows.size(), size_t(1));
    QCOMPARE(rows[0].answer.chosen, 2);
    QCOMPARE(rows[0].endedBy, std::optional<RunEnd>(RunEnd::EndReached));
}

void tst_ResultsStore::linkInPlaceOfTheStoreIsRefused()
{
    const QString target = m_dir->filePath(QStringLiteral("elsewhere"));
    // Makes results.sqlite a symbolic link to a path that does not exist.
    QVERIFY(QFile::link(target, m_dir->filePath(QStringLiteral("results.sqlite"))));
    ResultsDatabase db(at(QStringLiteral("results.sqlite")));
    // The write must fail rather than follow the link, and it must not create the link's target.
    QVERIFY(!db.writeAnswer(fixtures::run(1), fixtures::answer(1)));
    QVERIFY(!QFileInfo::exists(target));
}

namespace {

// An answer as a row to import, its hash worked out.
AnswerRow importedRow(const Run &run, const Answer &answer, std::optional<RunEnd> endedBy = std::nullopt)
{
    // With an end, the end time is 600 seconds after the start; without one, ended is an invalid
    // QDateTime, as for a run still under way.
    AnswerRow row{ run, endedBy ? run.started.addSecs(600) : QDateTime(), endedBy, answer, QString() };
    row.questionHash = questionHash(answer.question, answer.responses, answer.right);
    return row;
}

// Whether the store's compact reading of a test is its answers' reading,
// and the report the same from either.
QString compactReadDiffers(ResultsReader &reader, const QString &testFile)
{
    // Returns an empty string when both readings agree; otherwise the reader's error, the data
    // difference, or a note that the reports differ.
    std::vector<AnswerRow> rows;
    TestResults compact;
    if (!reader.answers(testFile, &rows) || !reader.testResults(testFile, &compact))
        return reader.errorString();
    const QString why = fixtures::difference(compact, compactResults(rows));
    if (!why.isEmpty())
        return why;
    // Both ways of counting are tried because they select different runs, and each must give the
    // same three CSV reports from either reading.
    for (const auto counting : { results::Counting::FirstRunPerStudent, results::Counting::EveryRun }) {
        const results::Report fromRows = results::analyse(testFile, rows, counting);
        const results::Report fromCompact = results::analyse(testFile, compact, counting);
        if (results::questionsCsv(fromCompact) != results::questionsCsv(fromRows)
            || results::summaryCsv(fromCompact) != results::summaryCsv(fromRows)
            || results::studentsCsv(fromCompact) != results::studentsCsv(fromRows))
            return QStringLiteral("the reports differ");
    }
    return QString();
}

} // namespace

// The results window reads a test compact: the store keeps each run's
// answers in one line as they arrive. Whatever way they arrive, that
// reading is the answers' own.
void tst_ResultsStore::compactReadAgreesWithTheAnswers()
{
    const StoreLocation store = at(QStringLiteral("results.sqlite"));
    const QString other = QStringLiteral("/tests/other.txt");
    {
        // Recorded, one of them twice (each student's first counts).
        auto recorder = makeRunRecorder(store);
        // Runs 1 to 3 answer positions 1 to 4 with chosen 1 + (number + position) % 4; run 1 at
        // position 1 chooses 3, so the runs' answers differ.
        for (int number : { 1, 2, 3 }) {
            for (int position = 1; position <= 4; ++position)
                recorder->recordAnswer(fixtures::run(number), fixtures::answer(position, 1 + (number + position) % 4));
            recorder->recordEnd(fixtures::run(number), RunEnd::EndReached, fixtures::run(number).started.addSecs(90));
        }
        // Under way, and in another test.
        recorder->recordAnswer(fixtures::run(4), fixtures::answer(1));
        recorder->recordAnswer(fixtures::run(5, other), fixtures::answer(1));
    }
    ResultsDatabase db(store);
    // Imported out of order, with one question twice in a run.
    Answer again = fixtures::answer(2, 3);
    again.position = 5;
    int added = 0;
    // The rows arrive in position order 3, 5, 2, 1, and the end comes with the third row.
    QVERIFY2(db.writeRows({ importedRow(fixtures::run(6), fixtures::answer(3)), importedRow(fixtures::run(6), again),
                            importedRow(fixtures::run(6), fixtures::answer(2), RunEnd::Quit),
                            importedRow(fixtures::run(6), fixtures::answer(1)) },
                          &added),
             qPrintable(db.errorString()));
    QCOMPARE(added, 4);
    // A long run, its lines split by position, imported from the end.
    std::vector<AnswerRow> longRun;
    // Positions 150 down to 1 are imported in one call.
    for (int position = 150; position >= 1; --position)
        longRun.push_back(importedRow(fixtures::run(7), fixtures::answer(position)));
    QVERIFY2(db.writeRows(longRun, &added), qPrintable(db.errorString()));
    QCOMPARE(added, 150);
    // Gone: nothing of it may stay in the compact reading.
    QVERIFY(db.deleteRun(fixtures::run(2).runId));

    StoreReader reader(store);
    QString why = compactReadDiffers(reader, fixtures::run(1).testFile);
    QVERIFY2(why.isEmpty(), qPrintable(why));
    why = compactReadDiffers(reader, other);
    QVERIFY2(why.isEmpty(), qPrintable(why));
    TestResults compact;
    QVERIFY(reader.testResults(fixtures::run(1).testFile, &compact));
    QCOMPARE(compact.runs.size(), size_t(5)); // 1, 3, 4, 6 and 7
    // 4 answers each for runs 1 and 3, 1 for run 4, 4 for run 6 and 150 for run 7.
    QCOMPARE(compact.answers.size(), size_t(4 + 4 + 1 + 4 + 150));
    QCOMPARE(compact.questions.size(), size_t(150));
    QCOMPARE(compact.answers.back().position, 150);

    // Whoever can write a shared store can write nonsense into a run's
    // line: the reading falls back to the answers themselves.
    QSqlQuery q(db.database());
    // Run 3's compact line is overwritten with text that cannot be read as answers.
    QVERIFY(q.exec(QStringLiteral("UPDATE run_scores SET answers = 'nonsense' WHERE run_id = '%1'")
                           .arg(fixtures::run(3).runId)));
    why = compactReadDiffers(reader, fixtures::run(1).testFile);
    QVERIFY2(why.isEmpty(), qPrintable(why));
    QVERIFY(reader.testResults(fixtures::run(1).testFile, &compact));
    // The same total shows that run 3's four answers are still read, now from the answer rows.
    QCOMPARE(compact.answers.size(), size_t(4 + 4 + 1 + 4 + 150));
}

// A store as the first version of the schema left it.
void tst_ResultsStore::olderSchemaIsMigrated()
{
    const StoreLocation store = at(QStringLiteral("results.sqlite"));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("v1"));
        db.setDatabaseName(store.path);
        QVERIFY(db.open());
        QSqlQuery q(db);
        // Only the version 1 tables: no run_scores, no test_questions and no runs_by_test_file
        // index. There is one run with an end and two answers, inserted position 2 first.
        for (const char *statement :
             { "CREATE TABLE schema_version (version INTEGER NOT NULL)",
               "INSERT INTO schema_version (version) VALUES (1)",
               "CREATE TABLE runs (run_id TEXT PRIMARY KEY, test_file TEXT NOT NULL, student TEXT NOT NULL,"
               " account TEXT NOT NULL, computer TEXT NOT NULL, started TEXT NOT NULL)",
               "CREATE TABLE run_ends (run_id TEXT PRIMARY KEY, ended TEXT NOT NULL, ended_by TEXT NOT NULL)",
               "CREATE TABLE answers (run_id TEXT NOT NULL, position INTEGER NOT NULL, question_hash TEXT NOT NULL,"
               " question TEXT NOT NULL, response1 TEXT NOT NULL, response2 TEXT NOT NULL,"
               " response3 TEXT NOT NULL, response4 TEXT NOT NULL, right_response INTEGER NOT NULL,"
               " chosen INTEGER NOT NULL, correct INTEGER NOT NULL, seconds DOUBLE PRECISION NOT NULL,"
               " PRIMARY KEY (run_id, position))",
               "INSERT INTO runs VALUES ('0123456789abcdef0123456789abcdef', '/t.txt', 'A', 'a', 'pc',"
               " '2026-01-01T08:00:00.000Z')",
               "INSERT INTO answers VALUES ('0123456789abcdef0123456789abcdef', 2, 'b2', 'Q2', 'a', 'b', 'c', 'd',"
               " 2, 2, 1, 3.5)",
               "INSERT INTO answers VALUES ('0123456789abcdef0123456789abcdef', 1, 'a1', 'Q1', 'a', 'b', 'c', '',"
               " 1, 3, 0, 2.0)",
               "INSERT INTO run_ends VALUES ('0123456789abcdef0123456789abcdef', '2026-01-01T08:05:00.000Z', 'end')" })
            QVERIFY2(q.exec(QString::fromLatin1(statement)), qPrintable(q.lastError().text()));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("v1"));

    ResultsDatabase db(store);
    std::vector<RecordedTest> tests;
    // The first read through ResultsDatabase must succeed on the old file and leave the schema at
    // SchemaVersion with the index present.
    QVERIFY2(db.tests(&tests), qPrintable(db.errorString()));
    QCOMPARE(tests.size(), size_t(1));
    QSqlQuery q(db.database());
    QVERIFY(q.exec(QStringLiteral("SELECT version FROM schema_version")) && q.next());
    QCOMPARE(q.value(0).toInt(), SchemaVersion);
    QVERIFY(q.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index' AND name = 'runs_by_test_file'")));
    QVERIFY(q.next());
    // The answers from before are in the compact reading, and so is one
    // that comes after.
    Answer later = fixtures::answer(3);
    // run(1) under /t.txt is a second run, so the test then has two runs and three answers.
    QVERIFY(db.writeAnswer(fixtures::run(1, QStringLiteral("/t.txt")), later));
    StoreReader reader(store);
    const QString why = compactReadDiffers(reader, QStringLiteral("/t.txt"));
    QVERIFY2(why.isEmpty(), qPrintable(why));
    TestResults compact;
    QVERIFY(reader.testResults(QStringLiteral("/t.txt"), &compact));
    QCOMPARE(compact.runs.size(), size_t(2));
    QCOMPARE(compact.answers.size(), size_t(3));
    // Position 1 comes first even though it was inserted second, and its question keeps the hash
    // the version 1 row carried.
    QCOMPARE(compact.answers[0].position, 1);
    QCOMPARE(compact.questions.at(size_t(compact.answers[0].question)).hash, QStringLiteral("a1"));
}

void tst_ResultsStore::newerSchemaGoesToTheOutbox()
{
    const StoreLocation store = at(QStringLiteral("results.sqlite"));
    {
        ResultsDatabase db(store);
        QVERIFY(db.open(ResultsDatabase::Purpose::Record));
        QSqlQuery q(db.database());
        // The stored version is raised past the program's, so the store must be refused as newer.
        QVERIFY(q.exec(QStringLiteral("UPDATE schema_version SET version = 99")));
    }
    auto recorder = makeRunRecorder(store);
    recorder->recordAnswer(fixtures::run(1), fixtures::answer(1));
    Outbox outbox(outboxPath());
    std::vector<OutboxItem> waiting;
    // take() with a limit of 10 returns the items waiting for this store's setting; exactly one,
    // the answer that could not be written.
    QVERIFY(outbox.take(store.setting(), 10, &waiting));
    QCOMPARE(waiting.size(), size_t(1));
    QCOMPARE(waiting[0].row.answer.position, 1);
    QVERIFY(fixtures::isWhole(waiting[0].row.answer));
    ResultsDatabase db(store);
    std::vector<RecordedTest> tests;
    // Reading is refused as well, with an error that names the schema as newer.
    QVERIFY(!db.tests(&tests));
    QVERIFY2(db.errorString().contains(QLatin1String("newer")), qPrintable(db.errorString()));
    // It would wait for ever; the next tests need an outbox that empties.
    QVERIFY(outbox.remove(waiting));
}

// Another program holds the store's write lock past the window's patience:
// the answer waits in the outbox and arrives once the lock is gone.
void tst_ResultsStore::lockedStoreTakesTheAnswersLater()
{
    const StoreLocation store = at(QStringLiteral("results.sqlite"));
    ResultsDatabase other(store);
    QVERIFY(other.open(ResultsDatabase::Purpose::Record));
    QSqlQuery lock(other.database());
    // BEGIN IMMEDIATE takes SQLite's write lock at once and holds it until COMMIT, so the recorder
    // cannot write meanwhile.
    QVERIFY(lock.exec(QStringLiteral("BEGIN IMMEDIATE")));

    auto recorder = makeRunRecorder(store);
    recorder->recordAnswer(fixtures::run(1), fixtures::answer(1));
    std::vector<OutboxItem> waiting;
    // The answer must be waiting in the outbox rather than lost.
    QVERIFY(Outbox(outboxPath()).take(store.setting(), 10, &waiting));
    QCOMPARE(waiting.size(), size_t(1));

    QVERIFY(lock.exec(QStringLiteral("COMMIT")));
    // A second answer after the lock is released; both must arrive, and the first comes from the
    // outbox.
    recorder->recordAnswer(fixtures::run(1), fixtures::answer(2));
    QVERIFY2(Courier::instance()->waitUntilDelivered(20000), qPrintable(Courier::instance()->lastError()));
    std::vector<AnswerRow> rows;
    QVERIFY(other.answers(fixtures::run(1).testFile, &rows));
    QCOMPARE(rows.size(), size_t(2));
    QCOMPARE(rows[0].answer.position, 1);
    QCOMPARE(rows[1].answer.position, 2);
    QVERIFY(fixtures::isWhole(rows[0].answer));
}

// Deleting run 1 leaves run 2 of the same test; deleting the whole test leaves none of its runs.
void tst_ResultsStore::deleting_data()
{
    QTest::addColumn<bool>("wholeTest");
    QTest::addColumn<int>("runsLeft");
    QTest::addRow("one run") << false << 1;
    QTest::addRow("the whole test") << true << 0;
}

void tst_ResultsStore::deleting()
{
    QFETCH(bool, wholeTest);
    QFETCH(int, runsLeft);
    const StoreLocation store = at(QStringLiteral("results.sqlite"));
    ResultsDatabase db(store);
    // Runs 1 and 2 share a test file and both end; run 3, in /other.txt, gets no end.
    for (int number : { 1, 2 }) {
        QVERIFY(db.writeAnswer(fixtures::run(number), fixtures::answer(1)));
        QVERIFY(db.writeEnd(fixtures::run(number), RunEnd::EndReached, fixtures::run(number).started));
    }
    QVERIFY(db.writeAnswer(fixtures::run(3, QStringLiteral("/other.txt")), fixtures::answer(1)));
    StoreReader reader(store);
    // Both deletions are done through StoreReader, and the counts below are then taken on the
    // writer's own connection.
    QVERIFY(wholeTest ? reader.deleteTest(fixtures::run(1).testFile) : reader.deleteRun(fixtures::run(1).runId));
    std::vector<AnswerRow> rows;
    QVERIFY(reader.answers(fixtures::run(1).testFile, &rows));
    QCOMPARE(int(rows.size()), runsLeft);
    QVERIFY(reader.answers(QStringLiteral("/other.txt"), &rows));
    QCOMPARE(rows.size(), size_t(1));
    QSqlQuery q(db.database());
    QVERIFY(q.exec(QStringLiteral("SELECT COUNT(*) FROM run_ends")) && q.next());
    // run_ends counts only the runs left in this test, since run 3 never ended.
    QCOMPARE(q.value(0).toInt(), runsLeft);
    // What the compact reading keeps goes with them.
    QVERIFY(q.exec(QStringLiteral("SELECT COUNT(*) FROM run_scores")) && q.next());
    // run_scores keeps one line per run, so run 3 in the other test adds one.
    QCOMPARE(q.value(0).toInt(), runsLeft + 1);
    QVERIFY(q.exec(QStringLiteral("SELECT COUNT(*) FROM test_questions")) && q.next());
    // Deleting one run keeps the test's question row, leaving one per test file; deleting the test
    // leaves only /other.txt's.
    QCOMPARE(q.value(0).toInt(), wholeTest ? 1 : 2);
    TestResults compact;
    QVERIFY(reader.testResults(fixtures::run(1).testFile, &compact));
    QCOMPARE(int(compact.runs.size()), runsLeft);
}

// Builds main with a QCoreApplication, so the suite needs no display.
QTEST_GUILESS_MAIN(tst_ResultsStore)
#include "tst_resultsstore.moc"
