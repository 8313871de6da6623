/*
 * Drives a scratch PostgreSQL server through a helper script, and runs the real program and a
 * results helper as child processes, to check the shared results store end to end. initTestCase
 * starts the server, creates the database, runs the program's setup as the superuser, and gives
 * the student's role a password held only in the libpq password file named by PGPASSFILE. Each
 * test records as the student's role, waits for the courier to empty the outbox, and reads back as
 * the teacher's role through teacherReads and teacherCompactDiffers. All tests share one database,
 * so each uses its own run number, and init waits for earlier deliveries before a test begins. The
 * environment set once here is inherited by every child.
 */
#include "resultsfixtures.h"

#include "outbox.h"
#include "resultscsv.h"
#include "storereader.h"
#include "storerecorder.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <csignal>
#include <map>
#include <set>

using namespace recording;

// A real PostgreSQL server started for this suite: the schema and roles the
// real program sets up, what the student's role may and may not do, runs
// that reach the teacher once and only once through a server that stops,
// children killed while they record, and a store whose disk fills.
class tst_ResultsServer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void setUpAgainAndRefusals_data();
    void setUpAgainAndRefusals();
    void studentAddsButCannot_data();
    void studentAddsButCannot();
    void triggerTrustsNoStandInTable();
    void teacherReadsEverythingThroughTheProgram();
    void teacherDeletes();
    void serverStoppedInTheMiddleOfARun();
    void killedWhileRecording_data();
    void killedWhileRecording();
    void endsInTheMiddleOfADelivery();
    void diskFullUnderTheSQLiteStore();

private:
    QString uri(const QString &role) const
    {
        return QStringLiteral("postgresql://%1@/brinta?host=%2").arg(role, m_server);
    }
    // Wraps that URI in the PostgreSQL StoreLocation that the recorder, the reader and the
    // settings all take.
    StoreLocation location(const QString &role) const
    {
        StoreLocation l;
        l.kind = StoreLocation::Kind::PostgreSQL;
        l.uri = uri(role);
        return l;
    }
    // Runs a script or the program; its exit code, with the output kept.
    int run(const QString &program, const QStringList &arguments, QByteArray *out = nullptr,
            QByteArray *err = nullptr, int timeout = 60000)
    {
        QProcess process;
        process.start(program, arguments);
        // A timeout or an abnormal exit counts as failure. The child is killed and reaped so it
        // does not outlive the test, and -1 is returned, which no exit code expected in these
        // tests equals.
        if (!process.waitForFinished(timeout) || process.exitStatus() != QProcess::NormalExit) {
            qWarning("%s did not finish: %s", qPrintable(program), process.readAllStandardError().constData());
            process.kill();
            process.waitForFinished();
            return -1;
        }
        if (out)
            *out = process.readAllStandardOutput();
        // Standard error is always drained. When the caller does not take it, it is printed only
        // on a nonzero exit, so a failure shows its reason.
        const QByteArray errors = process.readAllStandardError();
        if (err)
            *err = errors;
        else if (process.exitCode() != 0)
            qWarning("%s", errors.constData());
        return process.exitCode();
    }
    // The scratch script's actions used through this are stop, restart and remove, each given the
    // server string from start; only the exit code is kept.
    int pg(const QString &action) { return run(QStringLiteral(BRINTA_PG_SCRATCH), { action, m_server }); }
    // Every answer of the run as the teacher reads it.
    std::vector<AnswerRow> teacherReads(int runNumber)
    {
        // Reads as the teacher's role, because the student's role is refused SELECT. A failed read
        // only warns, which leaves the result empty so the caller's size check fails.
        StoreReader reader(location(QStringLiteral("brinta_teacher")));
        std::vector<AnswerRow> rows, ofRun;
        // answers() returns every run of the test file, and earlier tests may have recorded other
        // runs under the same file, so the loop keeps only this run's rows.
        if (!reader.answers(fixtures::run(runNumber).testFile, &rows))
            qWarning("%s", qPrintable(reader.errorString()));
        for (const AnswerRow &row : rows) {
            if (row.run.runId == fixtures::run(runNumber).runId)
                ofRun.push_back(row);
        }
        return ofRun;
    }

    // Where the teacher's compact reading of a test differs from the
    // answers' own; empty when they agree.
    QString teacherCompactDiffers(const QString &testFile)
    {
        // An error from either read is returned as the difference, so the callers' isEmpty checks
        // fail and print the reason.
        StoreReader reader(location(QStringLiteral("brinta_teacher")));
        std::vector<AnswerRow> rows;
        TestResults compact;
        if (!reader.answers(testFile, &rows) || !reader.testResults(testFile, &compact))
            return reader.errorString();
        // The answers are turned into a compact reading by compactResults and compared with the
        // one the store itself keeps.
        return fixtures::difference(compact, compactResults(rows));
    }

    // The suite's private home. Its data and config folders and the password file are put into the
    // environment before any child starts.
    QTemporaryDir m_home;
    // The host string printed by the scratch script's start action. It stays empty until the
    // server is up, and cleanupTestCase then skips removal.
    QString m_server;
};

void tst_ResultsServer::initTestCase()
{
    QVERIFY(m_home.isValid());
    // The outbox, the settings and the password file of this suite only;
    // the children inherit them.
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_home.filePath(QStringLiteral("data"))));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home.filePath(QStringLiteral("config"))));
    const QString passFile = m_home.filePath(QStringLiteral("pgpass"));
    // libpq looks for passwords in the file named here, so children can connect as the student
    // without a password in the URI.
    qputenv("PGPASSFILE", QFile::encodeName(passFile));

    QByteArray out;
    // start prints the server's host string on standard output, and the trimmed text becomes
    // m_server.
    QCOMPARE(run(QStringLiteral(BRINTA_PG_SCRATCH), { QStringLiteral("start") }, &out), 0);
    m_server = QString::fromLocal8Bit(out.trimmed());
    QVERIFY(!m_server.isEmpty());
    {
        // The connection lives in its own scope because the QSqlDatabase handle must be gone
        // before removeDatabase is called, or Qt warns that the connection is still in use.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("admin"));
        db.setConnectOptions(QStringLiteral("host=%1").arg(m_server));
        db.setUserName(QStringLiteral("postgres"));
        db.setDatabaseName(QStringLiteral("postgres"));
        QVERIFY2(db.open(), qPrintable(db.lastError().text()));
        QSqlQuery q(db);
        // CREATE DATABASE is sent through the postgres maintenance database, since the new
        // database cannot be the one connected to.
        QVERIFY2(q.exec(QStringLiteral("CREATE DATABASE brinta")), qPrintable(q.lastError().text()));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("admin"));

    // The administrator's task, by the real program.
    QByteArray err;
    // The administrator's setup is run with the superuser in the URI. It leaves the schema and the
    // roles that the next block and every later test use.
    QCOMPARE(run(QStringLiteral(BRINTA_PROGRAM), { QStringLiteral("--results-setup"), uri(QStringLiteral("postgres")) },
                 &out, &err),
             0);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("admin"));
        db.setConnectOptions(QStringLiteral("host=%1").arg(m_server));
        db.setUserName(QStringLiteral("postgres"));
        db.setDatabaseName(QStringLiteral("brinta"));
        QVERIFY(db.open());
        QSqlQuery q(db);
        // The password is set as the superuser, on the role the setup created.
        QVERIFY(q.exec(QStringLiteral("ALTER ROLE brinta_student PASSWORD 'classroom-4'")));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("admin"));
    // The student's password is only in libpq's password file.
    QFile pass(passFile);
    QVERIFY(pass.open(QIODevice::WriteOnly));
    // libpq ignores a password file that group or others can read, so the mode is narrowed to the
    // owner before the line is written.
    QVERIFY(pass.setPermissions(QFile::ReadOwner | QFile::WriteOwner));
    // The fields are host, port, database, user and password; the wildcards let this one role
    // match any host, port and database.
    pass.write("*:*:*:brinta_student:classroom-4\n");
    pass.close();
}

void tst_ResultsServer::cleanupTestCase()
{
    // With no server string, start failed and there is nothing to remove.
    if (!m_server.isEmpty())
        pg(QStringLiteral("remove"));
}

// Waits up to 30 seconds, so rows queued by the previous test cannot land during this test's
// counts.
void tst_ResultsServer::init()
{
    // Each test starts with an empty outbox.
    QVERIFY(Courier::instance()->waitUntilDelivered(30000));
}

// A second setup by the superuser must succeed quietly. The student's role is refused by the
// server with exit 1. A password in the URI, or a target that is not PostgreSQL, ends with exit 2
// and a message naming the expected form.
void tst_ResultsServer::setUpAgainAndRefusals_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("saying");
    QTest::addRow("again, as the administrator") << QStringLiteral("postgres") << 0 << QString();
    QTest::addRow("as the student's role") << QStringLiteral("brinta_student") << 1
                                           << QStringLiteral("permission denied");
    QTest::addRow("a password in the URI") << QStringLiteral("postgres:secret") << 2 << QStringLiteral(".pgpass");
    QTest::addRow("no PostgreSQL URI") << QStringLiteral("file.sqlite") << 2 << QStringLiteral("postgresql://");
}

void tst_ResultsServer::setUpAgainAndRefusals()
{
    QFETCH(QString, target);
    QFETCH(int, exitCode);
    QFETCH(QString, saying);
    // Only the .sqlite row is passed as given; every other target is a role that goes through
    // uri().
    const QString argument = target.endsWith(QLatin1String(".sqlite")) ? target : uri(target);
    QByteArray err;
    QCOMPARE(run(QStringLiteral(BRINTA_PROGRAM), { QStringLiteral("--results-setup"), argument }, nullptr, &err),
             exitCode);
    // The first row's saying is empty, and every string contains the empty string, so that row
    // checks only the exit code.
    QVERIFY2(QString::fromUtf8(err).contains(saying), err.constData());
    // The refused password never reaches the screen.
    QVERIFY(!err.contains("secret"));
}

// Every statement built here must be refused to the student's role. The rows read, delete and
// truncate each of the six tables, change rows, call the trigger function directly, and change the
// schema, which gives 18 table rows and 9 more.
void tst_ResultsServer::studentAddsButCannot_data()
{
    QTest::addColumn<QString>("statement");
    for (const char *table : { "runs", "run_ends", "answers", "schema_version", "run_scores", "test_questions" }) {
        QTest::addRow("read %s", table) << QStringLiteral("SELECT * FROM %1").arg(QLatin1String(table));
        QTest::addRow("delete %s", table) << QStringLiteral("DELETE FROM %1").arg(QLatin1String(table));
        QTest::addRow("truncate %s", table) << QStringLiteral("TRUNCATE %1").arg(QLatin1String(table));
    }
    QTest::addRow("change a run") << QStringLiteral("UPDATE runs SET student = 'someone else'");
    QTest::addRow("change an answer") << QStringLiteral("UPDATE answers SET chosen = right_response");
    QTest::addRow("change an end") << QStringLiteral("UPDATE run_ends SET ended_by = 'end'");
    QTest::addRow("change a run's answers")
            << QStringLiteral("INSERT INTO run_scores VALUES ('00000000000000000000000000000001', 0, '1 1 1 1;')");
    QTest::addRow("call the answers' trigger") << QStringLiteral("SELECT brinta_score_answer()");
    QTest::addRow("drop a table") << QStringLiteral("DROP TABLE answers");
    QTest::addRow("alter a table") << QStringLiteral("ALTER TABLE answers ADD COLUMN note TEXT");
    QTest::addRow("a table of its own") << QStringLiteral("CREATE TABLE notes (note TEXT)");
    // The role may insert into runs, but this statement is still refused, because copying rows
    // needs the right to read runs.
    QTest::addRow("count through a join")
            << QStringLiteral("INSERT INTO runs SELECT run_id || 'x', test_file, student, account, computer, started"
                              " FROM runs");
}

void tst_ResultsServer::studentAddsButCannot()
{
    QFETCH(QString, statement);
    // The student's role records a whole run through the real recorder.
    {
        // Every data row records run 1 again before its statement, so the same answer and end
        // reach the server once per row.
        auto recorder = makeRunRecorder(location(QStringLiteral("brinta_student")));
        recorder->recordAnswer(fixtures::run(1), fixtures::answer(1));
        recorder->recordEnd(fixtures::run(1), RunEnd::EndReached, fixtures::run(1).started.addSecs(30));
    }
    // Recording goes through the outbox, so the wait is needed before the teacher can see the row.
    QVERIFY2(Courier::instance()->waitUntilDelivered(30000), qPrintable(Courier::instance()->lastError()));
    // Only one row after repeated recording across the data rows shows that a repeated answer is
    // not added again.
    QCOMPARE(teacherReads(1).size(), size_t(1));

    ResultsDatabase student(location(QStringLiteral("brinta_student")));
    // Opens a raw session as the student's role to send the statement directly.
    QVERIFY2(student.open(ResultsDatabase::Purpose::Record), qPrintable(student.errorString()));
    QSqlQuery q(student.database());
    QVERIFY2(!q.exec(statement), "the server let the student's role do it");
    // PostgreSQL reports missing privileges as permission denied and DDL on a table the role does
    // not own as must be owner; either message is accepted.
    QVERIFY2(q.lastError().text().contains(QLatin1String("permission denied"))
                     || q.lastError().text().contains(QLatin1String("must be owner")),
             qPrintable(q.lastError().text()));
    // The run is read again to show that the refused statement changed nothing: still one whole
    // answer, still ended by EndReached.
    const std::vector<AnswerRow> rows = teacherReads(1);
    QCOMPARE(rows.size(), size_t(1));
    QVERIFY(fixtures::isWhole(rows[0].answer));
    QCOMPARE(rows[0].endedBy, std::optional<RunEnd>(RunEnd::EndReached));
}

// The trigger that keeps the compact reading runs with its owner's rights.
// A student's session that makes a temporary table named like one of ours
// must not steer it.
void tst_ResultsServer::triggerTrustsNoStandInTable()
{
    // Run 30 is not used by any other test here, so the reads below see only these rows.
    const Run run = fixtures::run(30);
    const Answer answer = fixtures::answer(1);
    {
        ResultsDatabase student(location(QStringLiteral("brinta_student")));
        QVERIFY2(student.open(ResultsDatabase::Purpose::Record), qPrintable(student.errorString()));
        QSqlQuery q(student.database());
        // PostgreSQL searches the session's pg_temp schema before public unless the search path
        // says otherwise, so an unqualified runs in this session now means the temporary table.
        QVERIFY2(q.exec(QStringLiteral("CREATE TEMPORARY TABLE runs (run_id TEXT, test_file TEXT)")),
                 qPrintable(q.lastError().text()));
        // The temporary table maps the real run id to another test file.
        QVERIFY(q.exec(QStringLiteral("INSERT INTO pg_temp.runs VALUES ('%1', '/forged.txt')").arg(run.runId)));
        // The real inserts name public explicitly, so they reach the shared tables and not the
        // temporary one.
        QVERIFY(q.prepare(QStringLiteral("INSERT INTO public.runs (run_id, test_file, student, account, computer,"
                                         " started) VALUES (?, ?, ?, ?, ?, ?)")));
        for (const QString &value : { run.runId, run.testFile, run.student, run.account, run.computer,
                                      isoTime(run.started) })
            q.addBindValue(value);
        QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
        QVERIFY(q.prepare(QStringLiteral("INSERT INTO public.answers (run_id, position, question_hash, question,"
                                         " response1, response2, response3, response4, right_response, chosen,"
                                         " correct, seconds) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")));
        q.addBindValue(run.runId);
        q.addBindValue(answer.position);
        // The hash is computed with the same questionHash the reading compares against, so the row
        // looks like any recorded answer.
        q.addBindValue(questionHash(answer.question, answer.responses, answer.right));
        q.addBindValue(answer.question);
        for (const QString &response : answer.responses)
            q.addBindValue(response);
        q.addBindValue(answer.right);
        q.addBindValue(answer.chosen);
        // correct is bound as 1 or 0 rather than as a bool.
        q.addBindValue(answer.correct ? 1 : 0);
        q.addBindValue(answer.seconds);
        QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
    }
    // The teacher reads in a new session, where the student's temporary table does not exist.
    StoreReader teacher(location(QStringLiteral("brinta_teacher")));
    std::vector<RecordedTest> tests;
    QVERIFY2(teacher.tests(&tests), qPrintable(teacher.errorString()));
    TestResults forged;
    // If the trigger had looked up the run's file through the student's search path, the answer
    // would have been filed under /forged.txt; the test requires that file to read empty.
    QVERIFY(teacher.testResults(QStringLiteral("/forged.txt"), &forged));
    QVERIFY(forged.questions.empty());
    QVERIFY(forged.answers.empty());
    TestResults real;
    QVERIFY2(teacher.testResults(run.testFile, &real), qPrintable(teacher.errorString()));
    // The answer must instead be filed under the run's real test file, and the compact reading
    // must agree with the answers there.
    const auto found = std::find_if(real.runs.begin(), real.runs.end(),
                                    [&](const RecordedRun &r) { return r.run.runId == run.runId; });
    QVERIFY(found != real.runs.end());
    const QString why = teacherCompactDiffers(run.testFile);
    QVERIFY2(why.isEmpty(), qPrintable(why));
}

void tst_ResultsServer::teacherReadsEverythingThroughTheProgram()
{
    {
        auto recorder = makeRunRecorder(location(QStringLiteral("brinta_student")));
        for (int position = 1; position <= 3; ++position)
            recorder->recordAnswer(fixtures::run(2), fixtures::answer(position));
        recorder->recordEnd(fixtures::run(2), RunEnd::Closed, fixtures::run(2).started.addSecs(60));
    }
    QVERIFY(Courier::instance()->waitUntilDelivered(30000));
    // The teacher's computer names the store with the teacher's role.
    QVERIFY(setStoreLocation(location(QStringLiteral("brinta_teacher")), SettingsScope::User));
    StoreReader reader(location(QStringLiteral("brinta_teacher")));
    std::vector<AnswerRow> rows;
    QVERIFY(reader.answers(fixtures::run(2).testFile, &rows));
    // At least three, because earlier tests may have recorded runs under the same file.
    QVERIFY(rows.size() >= 3);
    // For each format, the program's export must equal the library's CSV of the same rows byte for
    // byte; runs uses runsCsv and answers uses answersCsv.
    for (const char *format : { "answers", "runs" }) {
        QByteArray out;
        QCOMPARE(run(QStringLiteral(BRINTA_PROGRAM),
                     { QStringLiteral("--results-csv"), QLatin1String(format), fixtures::run(2).testFile }, &out),
                 0);
        QCOMPARE(out, qstrcmp(format, "runs") == 0 ? runsCsv(rows) : answersCsv(rows));
    }
    QVERIFY(teacherReads(2).size() == 3);

    // A paper test typed in: added once, however often it is imported.
    AnswerRow paper{ fixtures::run(3), {}, {}, fixtures::answer(1), QString() };
    const QString csv = m_home.filePath(QStringLiteral("paper.csv"));
    QFile file(csv);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // answersCsv writes the computed hash; replacing ",hash," with ",," empties only that field,
    // so the import has to work the hash out itself.
    file.write(answersCsv({ paper }).replace(
            QStringLiteral(",%1,").arg(questionHash(paper.answer.question, paper.answer.responses, paper.answer.right)).toUtf8(),
            ",,"));
    file.close();
    // The file is imported twice: the first import adds the answer, and the second finds the same
    // key and adds nothing.
    for (const char *expected : { "1 answer added, 0 already recorded", "0 answers added, 1 already recorded" }) {
        QByteArray out;
        QCOMPARE(run(QStringLiteral(BRINTA_PROGRAM), { QStringLiteral("--results-import"), csv }, &out), 0);
        QVERIFY2(out.contains(expected), out.constData());
    }
    const std::vector<AnswerRow> imported = teacherReads(3);
    QCOMPARE(imported.size(), size_t(1));
    // The stored hash equals questionHash of the content, which shows the import filled in the
    // empty field.
    QCOMPARE(imported[0].questionHash,
             questionHash(paper.answer.question, paper.answer.responses, paper.answer.right));
}

void tst_ResultsServer::teacherDeletes()
{
    {
        auto recorder = makeRunRecorder(location(QStringLiteral("brinta_student")));
        recorder->recordAnswer(fixtures::run(4), fixtures::answer(1));
        // Quit at the start time itself, so the run has an end before any reading.
        recorder->recordEnd(fixtures::run(4), RunEnd::Quit, fixtures::run(4).started);
    }
    QVERIFY(Courier::instance()->waitUntilDelivered(30000));
    QCOMPARE(teacherReads(4).size(), size_t(1));
    StoreReader teacher(location(QStringLiteral("brinta_teacher")));
    // The teacher's role may delete a run, and all of its answers go with it.
    QVERIFY2(teacher.deleteRun(fixtures::run(4).runId), qPrintable(teacher.errorString()));
    QCOMPARE(teacherReads(4).size(), size_t(0));
    StoreReader student(location(QStringLiteral("brinta_student")));
    // The student's role is refused deleting a whole test, and the server's message comes back
    // through errorString.
    QVERIFY(!student.deleteTest(fixtures::run(1).testFile));
    QVERIFY2(student.errorString().contains(QLatin1String("permission denied")), qPrintable(student.errorString()));
}

void tst_ResultsServer::serverStoppedInTheMiddleOfARun()
{
    // One recorder is kept across the stop and the restart, as a test window would be.
    auto recorder = makeRunRecorder(location(QStringLiteral("brinta_student")));
    for (int position = 1; position <= 4; ++position)
        recorder->recordAnswer(fixtures::run(5), fixtures::answer(position));
    // The first four answers reach the server before it stops, so the run already exists there.
    QVERIFY(Courier::instance()->waitUntilDelivered(30000));
    QCOMPARE(pg(QStringLiteral("stop")), 0);
    for (int position = 5; position <= 8; ++position)
        recorder->recordAnswer(fixtures::run(5), fixtures::answer(position));
    recorder->recordEnd(fixtures::run(5), RunEnd::EndReached, fixtures::run(5).started.addSecs(300));
    // They wait in the outbox while the server is away.
    QVERIFY(!Courier::instance()->waitUntilDelivered(1500));
    QVERIFY(!Outbox(outboxPath()).isEmpty());
    QCOMPARE(pg(QStringLiteral("restart")), 0);
    // After the restart, the courier must reach the server again within a minute with no further
    // call.
    QVERIFY2(Courier::instance()->waitUntilDelivered(60000), qPrintable(Courier::instance()->lastError()));
    const std::vector<AnswerRow> rows = teacherReads(5);
    // Exactly eight rows in position order: the four sent before the stop were not sent again.
    QCOMPARE(rows.size(), size_t(8));
    for (size_t i = 0; i < rows.size(); ++i) {
        QCOMPARE(rows[i].answer.position, int(i) + 1);
        QVERIFY(fixtures::isWhole(rows[i].answer));
        // Every row carries the end, including the four delivered before the end was recorded.
        QCOMPARE(rows[i].endedBy, std::optional<RunEnd>(RunEnd::EndReached));
    }
    const QString why = teacherCompactDiffers(fixtures::run(5).testFile);
    QVERIFY2(why.isEmpty(), qPrintable(why));
}

// The same kill loop is run against a SQLite file written directly and against PostgreSQL through
// the outbox.
void tst_ResultsServer::killedWhileRecording_data()
{
    QTest::addColumn<bool>("postgres");
    QTest::addRow("SQLite store") << false;
    QTest::addRow("PostgreSQL through the outbox") << true;
}

// Children record one long run, each from where the answers it was told
// about end, and are killed at random moments.
void tst_ResultsServer::killedWhileRecording()
{
    QFETCH(bool, postgres);
    constexpr int Kills = 200;
    // Different run numbers keep the two data rows' runs apart in the shared server.
    const int runNumber = postgres ? 21 : 20;
    const QString store = postgres ? uri(QStringLiteral("brinta_student")) : m_home.filePath(QStringLiteral("killed.sqlite"));
    const QString helper = QStringLiteral(BRINTA_RESULTS_HELPER);
    // The seed is random on each run but printed in every failure message, so a failing sequence
    // can be run again.
    const quint32 seed = QRandomGenerator::global()->generate();
    QRandomGenerator random(seed);
    std::set<int> confirmed;
    // next is the position the following child starts recording from.
    int next = 1;
    for (int kill = 0; kill < Kills; ++kill) {
        QProcess child;
        child.start(helper, { QStringLiteral("record"), store, QString::number(runNumber), QString::number(next) });
        QVERIFY(child.waitForStarted());
        // Once it records (its first answer told), at a random moment.
        QVERIFY(child.waitForReadyRead(30000));
        // Sleeps 0 to 19999 microseconds, since bounded's upper end is excluded, so that kills
        // land at scattered points of a write.
        QThread::usleep(random.bounded(0, 20000));
        ::kill(pid_t(child.processId()), SIGKILL);
        QVERIFY(child.waitForFinished());
        // For example, output "5\n6\n7" splits into three pieces; 5 and 6 are counted and 7 is
        // not.
        const QList<QByteArray> lines = child.readAllStandardOutput().split('\n');
        // The last piece has no line end: not told, so not counted.
        for (qsizetype i = 0; i + 1 < lines.size(); ++i)
            confirmed.insert(lines.at(i).toInt());
        // next follows the highest confirmed position, so confirmed answers up to 37 start the
        // next child at 38; with nothing confirmed yet it stays 1.
        if (!confirmed.empty())
            next = *confirmed.rbegin() + 1;
    }
    // Requires on average at least one confirmed answer per child.
    QVERIFY2(confirmed.size() >= size_t(Kills),
             qPrintable(QStringLiteral("only %1 answers recorded").arg(confirmed.size())));

    std::vector<AnswerRow> rows;
    if (postgres) {
        // Killed children may leave answers in the outbox; one more helper run delivers them
        // before the read.
        QCOMPARE(run(helper, { QStringLiteral("deliver"), store }), 0);
        rows = teacherReads(runNumber);
        // The compact reading has every delivered answer once, too.
        const QString why = teacherCompactDiffers(fixtures::run(runNumber).testFile);
        QVERIFY2(why.isEmpty(), qPrintable(why));
    } else {
        // The SQLite file is read directly, from a location parsed out of the same string the
        // children were given.
        StoreLocation location;
        QString error;
        QVERIFY(parseStoreLocation(store, &location, &error));
        StoreReader reader(location);
        QVERIFY(reader.answers(fixtures::run(runNumber).testFile, &rows));
        TestResults compact;
        QVERIFY(reader.testResults(fixtures::run(runNumber).testFile, &compact));
        const QString why = fixtures::difference(compact, compactResults(rows));
        QVERIFY2(why.isEmpty(), qPrintable(why));
    }
    std::map<int, int> seen;
    for (const AnswerRow &row : rows) {
        ++seen[row.answer.position];
        QVERIFY2(fixtures::isWhole(row.answer), qPrintable(QStringLiteral("torn answer %1 (seed %2)")
                                                                   .arg(row.answer.position)
                                                                   .arg(seed)));
    }
    // Each confirmed position must be present exactly once: not lost to a later kill and not
    // doubled by a child that started at next.
    for (int position : confirmed)
        QVERIFY2(seen[position] == 1, qPrintable(QStringLiteral("answer %1 is there %2 times (seed %3)")
                                                         .arg(position)
                                                         .arg(seen[position])
                                                         .arg(seed)));
    // Nothing beyond the last one a child began.
    QVERIFY(seen.rbegin()->first <= next);
}

// The program ends while its courier is still sending a long backlog: the
// delivery stops between two rows, the program ends normally, and what was
// not sent goes next time, once.
void tst_ResultsServer::endsInTheMiddleOfADelivery()
{
    // 6000 answers for run 22 make the backlog that the helper leaves partly undelivered.
    constexpr int Answers = 6000;
    const QString store = uri(QStringLiteral("brinta_student"));
    const QString helper = QStringLiteral(BRINTA_RESULTS_HELPER);
    // Ended normally, with part of the backlog still waiting.
    QCOMPARE(run(helper, { QStringLiteral("leave"), store, QStringLiteral("22"), QString::number(Answers) }), 0);
    QVERIFY(!Outbox(outboxPath()).isEmpty());
    // A second helper run sends whatever the first one left.
    QCOMPARE(run(helper, { QStringLiteral("deliver"), store }), 0);
    const std::vector<AnswerRow> rows = teacherReads(22);
    // Exactly 6000 rows in position order, so nothing was lost at the cut and nothing was sent
    // twice.
    QCOMPARE(int(rows.size()), Answers);
    for (int i = 0; i < Answers; ++i)
        QCOMPARE(rows[size_t(i)].answer.position, i + 1);
    const QString why = teacherCompactDiffers(fixtures::run(22).testFile);
    // The compact reading must also agree with the answers after the delivery was split.
    QVERIFY2(why.isEmpty(), qPrintable(why));
}

void tst_ResultsServer::diskFullUnderTheSQLiteStore()
{
    QProcess probe;
    // unshare -Urm true checks whether an unprivileged user and mount namespace may be created
    // here; if not, the test is skipped.
    probe.start(QStringLiteral("unshare"), { "-Urm", "true" });
    if (!probe.waitForFinished(10000) || probe.exitStatus() != QProcess::NormalExit || probe.exitCode() != 0)
        QSKIP("unshare -Urm is refused here: no private mount for a small file system");
    const QString mountPoint = m_home.filePath(QStringLiteral("small"));
    QVERIFY(QDir().mkpath(mountPoint));
    // Small enough to fill at once, big enough that the store and its
    // write-ahead log (a few pages per answer) fit once the filler goes.
    const QString script = QStringLiteral("mount -t tmpfs -o size=1m brinta-full \"$1\" || exit 77\n"
                                          "exec \"$2\" diskfull \"$1\"\n");
    QByteArray out, err;
    // With sh -c, the word after the script becomes $0, so the mount point is $1 and the helper is
    // $2. exec replaces the shell, so the helper's exit code becomes the status.
    const int status = run(QStringLiteral("unshare"),
                           { "-Urm", "sh", "-c", script, "sh", mountPoint, QStringLiteral(BRINTA_RESULTS_HELPER) },
                           &out, &err);
    // The script exits 77 only when the tmpfs mount fails, which is treated as a skip rather than
    // a failure.
    if (status == 77)
        QSKIP("mounting a tmpfs inside unshare -Urm is refused here");
    QVERIFY2(status == 0, err.constData());
    // The helper prints its own findings, and the output must match line for line: it waited while
    // full, delivered, 13 positions in order, all whole, ended by end.
    QCOMPARE(QString::fromUtf8(out),
             QStringLiteral("waiting while full: yes\ndelivered: yes\n"
                            "positions: 1 2 3 4 5 6 7 8 9 10 11 12 13\nwhole: 13\nended: end\n"));
}

// Builds main with a QCoreApplication, so the suite needs no display.
QTEST_GUILESS_MAIN(tst_ResultsServer)
#include "tst_resultsserver.moc"
