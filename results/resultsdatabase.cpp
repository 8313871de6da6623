#include "resultsdatabase.h"

#include "resultscsv.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSqlError>
#include <QSqlRecord>
#include <QVariant>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <limits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace recording {

namespace {

struct ResultsStore
{
    Q_DECLARE_TR_FUNCTIONS(ResultsStore)
};

QString newConnectionName()
{
    static QAtomicInt counter;
    return QStringLiteral("brinta-results-%1").arg(counter.fetchAndAddRelaxed(1));
}

// What a new answer adds to the summaries of schema 3: the body of a
// trigger on SQLite, of a trigger function on PostgreSQL.
const char *const ScoreAnswer =
        " INSERT INTO test_questions (test_file, question_hash, question, response1, response2,"
        " response3, response4, right_response)"
        " SELECT test_file, NEW.question_hash, NEW.question, NEW.response1, NEW.response2,"
        " NEW.response3, NEW.response4, NEW.right_response FROM runs WHERE run_id = NEW.run_id"
        " ON CONFLICT DO NOTHING;"
        " INSERT INTO run_scores (run_id, chunk, answers)"
        " SELECT NEW.run_id, (NEW.position - 1) / 64,"
        " NEW.position || ' ' || q.id || ' ' || NEW.chosen || ' ' || NEW.correct || ';'"
        " FROM runs r JOIN test_questions q"
        " ON q.test_file = r.test_file AND q.question_hash = NEW.question_hash"
        " WHERE r.run_id = NEW.run_id"
        " ON CONFLICT (run_id, chunk) DO UPDATE SET answers = run_scores.answers || excluded.answers;";

// Each step takes the schema from the version before it to its own. The
// statements are the same for SQLite and PostgreSQL but where their SQL
// differs: a generated key, the string aggregate, and how a trigger is made.
std::vector<QStringList> migrationSteps(bool postgres)
{
    const std::vector<std::vector<const char *>> common = {
    // 1: the tables.
    {
            "CREATE TABLE schema_version (version INTEGER NOT NULL)",
            "INSERT INTO schema_version (version) VALUES (0)",
            "CREATE TABLE runs ("
            " run_id TEXT PRIMARY KEY,"
            " test_file TEXT NOT NULL,"
            " student TEXT NOT NULL,"
            " account TEXT NOT NULL,"
            " computer TEXT NOT NULL,"
            " started TEXT NOT NULL)",
            "CREATE TABLE run_ends ("
            " run_id TEXT PRIMARY KEY,"
            " ended TEXT NOT NULL,"
            " ended_by TEXT NOT NULL CHECK (ended_by IN ('end', 'quit', 'closed')))",
            "CREATE TABLE answers ("
            " run_id TEXT NOT NULL,"
            " position INTEGER NOT NULL CHECK (position >= 1),"
            " question_hash TEXT NOT NULL,"
            " question TEXT NOT NULL,"
            " response1 TEXT NOT NULL,"
            " response2 TEXT NOT NULL,"
            " response3 TEXT NOT NULL,"
            " response4 TEXT NOT NULL,"
            " right_response INTEGER NOT NULL CHECK (right_response BETWEEN 0 AND 4),"
            " chosen INTEGER NOT NULL CHECK (chosen BETWEEN 1 AND 4),"
            " correct INTEGER NOT NULL CHECK (correct IN (0, 1)),"
            " seconds DOUBLE PRECISION NOT NULL,"
            " PRIMARY KEY (run_id, position))",
    },
    // 2: the results window reads a test's runs by file and start.
    {
            "CREATE INDEX runs_by_test_file ON runs (test_file, started)",
    },
    };
    std::vector<QStringList> steps;
    for (const std::vector<const char *> &step : common) {
        QStringList statements;
        for (const char *statement : step)
            statements << QString::fromLatin1(statement);
        steps.push_back(statements);
    }

    // 3: the results window reads a test's answers compact. Every answer
    // stores its question's texts, and half a million of those rows take
    // seconds to read; so each test's distinct questions are kept once with
    // a number, and each run's answers as lines of
    // "position question chosen correct;" entries, one line for each 64
    // positions (a line is rewritten as it grows: kept short, a run of
    // thousands of answers costs no more per answer than one of ten). A
    // trigger keeps both as answers arrive, whoever inserts them
    // (recording, the outbox, an import); the stores made before are
    // filled in here.
    QStringList scores = {
        QStringLiteral("CREATE TABLE run_scores ("
                       " run_id TEXT NOT NULL,"
                       " chunk INTEGER NOT NULL,"
                       " answers TEXT NOT NULL,"
                       " PRIMARY KEY (run_id, chunk))"),
        QStringLiteral("CREATE TABLE test_questions ("
                       " id %1 PRIMARY KEY,"
                       " test_file TEXT NOT NULL,"
                       " question_hash TEXT NOT NULL,"
                       " question TEXT NOT NULL,"
                       " response1 TEXT NOT NULL,"
                       " response2 TEXT NOT NULL,"
                       " response3 TEXT NOT NULL,"
                       " response4 TEXT NOT NULL,"
                       " right_response INTEGER NOT NULL,"
                       " UNIQUE (test_file, question_hash))")
                .arg(QLatin1String(postgres ? "BIGINT GENERATED ALWAYS AS IDENTITY" : "INTEGER")),
        QStringLiteral("INSERT INTO test_questions (test_file, question_hash, question, response1, response2,"
                       " response3, response4, right_response)"
                       " SELECT r.test_file, a.question_hash, a.question, a.response1, a.response2, a.response3,"
                       " a.response4, a.right_response"
                       " FROM answers a JOIN runs r ON r.run_id = a.run_id WHERE true"
                       " ORDER BY r.started, a.run_id, a.position"
                       " ON CONFLICT DO NOTHING"),
        QStringLiteral("INSERT INTO run_scores (run_id, chunk, answers)"
                       " SELECT a.run_id, (a.position - 1) / 64,"
                       " %1(a.position || ' ' || q.id || ' ' || a.chosen || ' ' || a.correct || ';', '')"
                       " FROM answers a JOIN runs r ON r.run_id = a.run_id"
                       " JOIN test_questions q ON q.test_file = r.test_file AND q.question_hash = a.question_hash"
                       " GROUP BY a.run_id, (a.position - 1) / 64")
                .arg(QLatin1String(postgres ? "string_agg" : "group_concat")),
    };
    if (postgres) {
        scores << QStringLiteral(
                // The student's role may insert answers and nothing else:
                // the trigger keeps the summaries with its owner's rights,
                // and looks only at the schema the tables are in, never at
                // a temporary table a session made to stand in for them
                // (pg_temp last, for this transaction only).
                "SELECT set_config('search_path', quote_ident(current_schema()) || ', pg_temp', true)")
               << QStringLiteral("CREATE FUNCTION brinta_score_answer() RETURNS trigger LANGUAGE plpgsql"
                                 " SECURITY DEFINER SET search_path FROM CURRENT AS $$ BEGIN%1 RETURN NULL; END $$")
                          .arg(QLatin1String(ScoreAnswer))
               << QStringLiteral("REVOKE ALL ON FUNCTION brinta_score_answer() FROM PUBLIC")
               << QStringLiteral("CREATE TRIGGER answers_scored AFTER INSERT ON answers"
                                 " FOR EACH ROW EXECUTE FUNCTION brinta_score_answer()");
    } else {
        scores << QStringLiteral("CREATE TRIGGER answers_scored AFTER INSERT ON answers BEGIN%1 END")
                          .arg(QLatin1String(ScoreAnswer));
    }
    steps.push_back(scores);
    return steps;
}

// A test's answers are read in three parts, so that what repeats is
// converted once: each run's columns, each answer's own columns in the
// order the window shows them, and the texts of each distinct question
// (the store keeps them with every answer; the hash stands for them).
const char *const RunsQuery =
        "SELECT r.run_id, r.test_file, r.student, r.account, r.computer, r.started,"
        " e.ended, e.ended_by"
        " FROM runs r LEFT JOIN run_ends e ON e.run_id = r.run_id"
        " WHERE r.test_file = ?";
const char *const AnswersQuery =
        "SELECT a.run_id, a.position, a.question_hash, a.chosen, a.correct, a.seconds"
        " FROM runs r JOIN answers a ON a.run_id = r.run_id"
        " WHERE r.test_file = ?"
        " ORDER BY r.started, r.run_id, a.position";
const char *const QuestionQuery =
        "SELECT question, response1, response2, response3, response4, right_response"
        " FROM answers WHERE run_id = ? AND position = ?";

// The compact read: each run with its lines of answers, in order, and the
// test's questions by number.
const char *const RunScoresQuery =
        "SELECT r.run_id, r.test_file, r.student, r.account, r.computer, r.started,"
        " e.ended, e.ended_by, s.answers"
        " FROM runs r JOIN run_scores s ON s.run_id = r.run_id"
        " LEFT JOIN run_ends e ON e.run_id = r.run_id"
        " WHERE r.test_file = ?"
        " ORDER BY r.started, r.run_id, s.chunk";
const char *const TestQuestionsQuery =
        "SELECT id, question_hash, question, response1, response2, response3, response4, right_response"
        " FROM test_questions WHERE test_file = ?";

QString storedTime(const QDateTime &time)
{
    return isoTime(time);
}

} // namespace

bool createPrivateFile(const QString &path, QString *error)
{
    const QFileInfo info(path);
    const QString folder = info.absolutePath();
    if (!QFileInfo::exists(folder)) {
        // The folders on the way as usual; the last one, which holds the
        // results, for the owner only.
        QDir().mkpath(QFileInfo(folder).absolutePath());
        if (::mkdir(QFile::encodeName(folder).constData(), 0700) != 0 && errno != EEXIST) {
            *error = ResultsStore::tr("%1: cannot create the folder: %2")
                             .arg(folder, QString::fromLocal8Bit(std::strerror(errno)));
            return false;
        }
    }
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0600);
    if (fd < 0) {
        *error = ResultsStore::tr("%1: %2").arg(path, QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    struct stat st;
    const bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    ::close(fd);
    if (!regular) {
        *error = ResultsStore::tr("%1: not a regular file").arg(path);
        return false;
    }
    return true;
}

ResultsDatabase::ResultsDatabase(const StoreLocation &location)
    : m_location(location), m_connection(newConnectionName()), m_postgres(location.isPostgreSQL())
{
}

QString ResultsDatabase::logPath() const
{
    return m_postgres ? QString() : m_location.path + QLatin1String("-wal");
}

ResultsDatabase::~ResultsDatabase()
{
    close();
}

QSqlDatabase ResultsDatabase::database() const
{
    return QSqlDatabase::database(m_connection, false);
}

void ResultsDatabase::close()
{
    m_insertRun.reset();
    m_insertAnswer.reset();
    m_insertEnd.reset();
    m_open = false;
    if (QSqlDatabase::contains(m_connection)) {
        {
            QSqlDatabase db = QSqlDatabase::database(m_connection, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(m_connection);
    }
}

bool ResultsDatabase::fail(const QString &what, const QSqlError &error)
{
    m_error = error.isValid() ? QStringLiteral("%1: %2").arg(what, error.text()) : what;
    return false;
}

bool ResultsDatabase::fail(const QSqlQuery &query)
{
    return fail(m_location.setting(), query.lastError());
}

bool ResultsDatabase::exec(const QString &statement)
{
    QSqlQuery query(database());
    return query.exec(statement) || fail(query);
}

bool ResultsDatabase::begin()
{
    // SQLite takes the write lock up front, so two writers wait for each
    // other instead of failing halfway.
    return exec(m_postgres ? QStringLiteral("BEGIN") : QStringLiteral("BEGIN IMMEDIATE"));
}

bool ResultsDatabase::commit()
{
    return exec(QStringLiteral("COMMIT"));
}

void ResultsDatabase::rollback()
{
    const QString error = m_error;
    QSqlQuery query(database());
    query.exec(QStringLiteral("ROLLBACK"));
    m_error = error;
}

bool ResultsDatabase::open(Purpose purpose)
{
    close();
    m_error.clear();
    // Closed only once no handle of the connection is left.
    if (!connect(purpose)) {
        close();
        return false;
    }
    return true;
}

bool ResultsDatabase::connect(Purpose purpose)
{
    QSqlDatabase db;
    if (m_postgres) {
        PostgresTarget target;
        if (!parsePostgresUri(m_location.uri, &target, &m_error))
            return false;
        db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), m_connection);
        if (!target.host.isEmpty())
            db.setHostName(target.host);
        if (target.port > 0)
            db.setPort(target.port);
        if (!target.database.isEmpty())
            db.setDatabaseName(target.database);
        if (!target.user.isEmpty())
            db.setUserName(target.user);
        QString options = target.options;
        // An unreachable server must not hold a connection attempt for long.
        if (!options.contains(QLatin1String("connect_timeout=")))
            options += QLatin1String(options.isEmpty() ? "" : ";") + QLatin1String("connect_timeout=5");
        options += QLatin1String(";application_name=brinta");
        db.setConnectOptions(options);
    } else {
        if (!createPrivateFile(m_location.path, &m_error))
            return false;
        db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
        db.setDatabaseName(m_location.path);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(m_busyTimeout));
    }
    if (!db.isValid())
        return fail(ResultsStore::tr("%1: the Qt SQL driver %2 is not installed")
                            .arg(m_location.setting(), db.driverName()),
                    QSqlError());
    if (!db.open())
        return fail(m_location.setting(), db.lastError());
    m_open = true;
    if (!m_postgres) {
        // WAL: a reader never waits for the recorder. synchronous=FULL: each
        // commit reaches the disk before it returns, power cut included.
        // The test window's own connection commits with NORMAL instead (safe
        // from the program's crash at once) and has the log synced on
        // another thread right after: a disk's flush can take more than a
        // millisecond, which the student would wait for at every answer.
        QSqlQuery pragma(db);
        if (!pragma.exec(QStringLiteral("PRAGMA journal_mode=WAL")) || !pragma.next()
            || pragma.value(0).toString() != QLatin1String("wal"))
            return fail(ResultsStore::tr("%1: cannot use a write-ahead log").arg(m_location.path),
                        pragma.lastError());
        if (!exec(m_syncEachCommit ? QStringLiteral("PRAGMA synchronous=FULL")
                                   : QStringLiteral("PRAGMA synchronous=NORMAL")))
            return false;
    }
    // A student's role may not read even the schema's version: recording
    // takes the store as `--results-setup` made it.
    const bool migrateHere = !m_postgres || purpose == Purpose::SetUp;
    if (migrateHere && !migrate(true))
        return false;
    if (m_postgres && purpose == Purpose::Read && !migrate(false))
        return false;
    return prepareWrites();
}

bool ResultsDatabase::migrate(bool mayCreate)
{
    QSqlDatabase db = database();
    int version = 0;
    if (db.tables().contains(QStringLiteral("schema_version"))) {
        QSqlQuery query(db);
        if (!query.exec(QStringLiteral("SELECT version FROM schema_version")) || !query.next())
            return fail(query);
        version = query.value(0).toInt();
    }
    if (version > SchemaVersion)
        return fail(ResultsStore::tr("%1 holds results of a newer Brinta (schema %2; this one knows %3)")
                            .arg(m_location.setting())
                            .arg(version)
                            .arg(SchemaVersion),
                    QSqlError());
    if (version == SchemaVersion)
        return true;
    if (!mayCreate)
        return fail(ResultsStore::tr("%1 has no results schema of this version; an administrator runs "
                                     "brinta --results-setup")
                            .arg(m_location.setting()),
                    QSqlError());
    const std::vector<QStringList> steps = migrationSteps(m_postgres);
    for (int step = version + 1; step <= SchemaVersion; ++step) {
        if (!begin())
            return false;
        // Another program may have migrated it meanwhile: looked at again
        // under the write lock.
        int now = 0;
        if (step > 1 || db.tables().contains(QStringLiteral("schema_version"))) {
            QSqlQuery query(db);
            if (!query.exec(QStringLiteral("SELECT version FROM schema_version")) || !query.next()) {
                fail(query);
                rollback();
                return false;
            }
            now = query.value(0).toInt();
        }
        if (now >= step) {
            if (!commit())
                return false;
            continue;
        }
        for (const QString &statement : steps[size_t(step - 1)]) {
            if (!exec(statement)) {
                rollback();
                return false;
            }
        }
        if (!exec(QStringLiteral("UPDATE schema_version SET version = %1").arg(step)) || !commit()) {
            rollback();
            return false;
        }
    }
    return true;
}

bool ResultsDatabase::prepareWrites()
{
    QSqlDatabase db = database();
    m_insertRun = std::make_unique<QSqlQuery>(db);
    m_insertAnswer = std::make_unique<QSqlQuery>(db);
    m_insertEnd = std::make_unique<QSqlQuery>(db);
    if (!m_insertRun->prepare(QStringLiteral(
                "INSERT INTO runs (run_id, test_file, student, account, computer, started)"
                " VALUES (?, ?, ?, ?, ?, ?) ON CONFLICT DO NOTHING")))
        return fail(*m_insertRun);
    if (!m_insertAnswer->prepare(QStringLiteral(
                "INSERT INTO answers (run_id, position, question_hash, question, response1, response2,"
                " response3, response4, right_response, chosen, correct, seconds)"
                " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT DO NOTHING")))
        return fail(*m_insertAnswer);
    if (!m_insertEnd->prepare(QStringLiteral("INSERT INTO run_ends (run_id, ended, ended_by)"
                                             " VALUES (?, ?, ?) ON CONFLICT DO NOTHING")))
        return fail(*m_insertEnd);
    return true;
}

bool ResultsDatabase::insertRun(const Run &run)
{
    QSqlQuery &q = *m_insertRun;
    q.bindValue(0, run.runId);
    q.bindValue(1, run.testFile);
    q.bindValue(2, run.student);
    q.bindValue(3, run.account);
    q.bindValue(4, run.computer);
    q.bindValue(5, storedTime(run.started));
    return q.exec() || fail(q);
}

bool ResultsDatabase::insertAnswer(const Run &run, const Answer &answer, const QString &hash, bool *added)
{
    QSqlQuery &q = *m_insertAnswer;
    q.bindValue(0, run.runId);
    q.bindValue(1, answer.position);
    q.bindValue(2, hash);
    q.bindValue(3, answer.question);
    for (int i = 0; i < 4; ++i)
        q.bindValue(4 + i, answer.responses[size_t(i)]);
    q.bindValue(8, answer.right);
    q.bindValue(9, answer.chosen);
    q.bindValue(10, answer.correct ? 1 : 0);
    q.bindValue(11, answer.seconds);
    if (!q.exec())
        return fail(q);
    if (added)
        *added = q.numRowsAffected() > 0;
    return true;
}

bool ResultsDatabase::insertEnd(const Run &run, RunEnd how, const QDateTime &ended)
{
    QSqlQuery &q = *m_insertEnd;
    q.bindValue(0, run.runId);
    q.bindValue(1, storedTime(ended));
    q.bindValue(2, endName(how));
    return q.exec() || fail(q);
}

bool ResultsDatabase::writeAnswer(const Run &run, const Answer &answer)
{
    if (!m_open && !open(Purpose::Record))
        return false;
    if (!begin())
        return false;
    if (!insertRun(run)
        || !insertAnswer(run, answer, questionHash(answer.question, answer.responses, answer.right), nullptr)
        || !commit()) {
        rollback();
        return false;
    }
    return true;
}

bool ResultsDatabase::writeEnd(const Run &run, RunEnd how, const QDateTime &ended)
{
    if (!m_open && !open(Purpose::Record))
        return false;
    if (!begin())
        return false;
    if (!insertRun(run) || !insertEnd(run, how, ended) || !commit()) {
        rollback();
        return false;
    }
    return true;
}

bool ResultsDatabase::writeRows(const std::vector<AnswerRow> &rows, int *added, const std::atomic<bool> *stop)
{
    if (!m_open && !open(Purpose::Record))
        return false;
    if (!begin())
        return false;
    int count = 0;
    for (const AnswerRow &row : rows) {
        if (stop && stop->load()) {
            m_error = ResultsStore::tr("%1: stopped as the program ends").arg(m_location.setting());
            rollback();
            return false;
        }
        bool isNew = false;
        if (!insertRun(row.run) || !insertAnswer(row.run, row.answer, row.questionHash, &isNew)
            || (row.endedBy && !insertEnd(row.run, *row.endedBy, row.ended))) {
            rollback();
            return false;
        }
        count += isNew ? 1 : 0;
    }
    if (!commit()) {
        rollback();
        return false;
    }
    if (added)
        *added = count;
    return true;
}

bool ResultsDatabase::tests(std::vector<RecordedTest> *out)
{
    if (!m_open && !open(Purpose::Read))
        return false;
    QSqlQuery q(database());
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT test_file, COUNT(*), MAX(started) FROM runs"
                               " GROUP BY test_file ORDER BY test_file")))
        return fail(q);
    out->clear();
    while (q.next()) {
        RecordedTest test;
        test.testFile = q.value(0).toString();
        test.runs = q.value(1).toInt();
        test.lastStarted = timeFromIso(q.value(2).toString());
        out->push_back(test);
    }
    return true;
}

bool ResultsDatabase::answers(const QString &testFile, std::vector<AnswerRow> *out)
{
    if (!m_open && !open(Purpose::Read))
        return false;
    // One snapshot for the three reads: a run recorded meanwhile is either
    // wholly in or wholly out.
    if (!exec(m_postgres ? QStringLiteral("BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY")
                         : QStringLiteral("BEGIN")))
        return false;
    const bool read = readAnswers(testFile, out);
    if (read)
        commit();
    else
        rollback();
    return read;
}

bool ResultsDatabase::testResults(const QString &testFile, TestResults *out)
{
    if (!m_open && !open(Purpose::Read))
        return false;
    // One snapshot for both reads, as for answers().
    if (!exec(m_postgres ? QStringLiteral("BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY")
                         : QStringLiteral("BEGIN")))
        return false;
    bool unreadable = false;
    const bool read = readTestResults(testFile, out, &unreadable);
    if (read)
        commit();
    else
        rollback();
    if (read || !unreadable)
        return read;
    // Whoever may write a shared SQLite file may write nonsense into a
    // run's line; the answers themselves still tell the whole story.
    std::vector<AnswerRow> rows;
    if (!answers(testFile, &rows))
        return false;
    *out = compactResults(rows);
    return true;
}

bool ResultsDatabase::readTestResults(const QString &testFile, TestResults *out, bool *unreadable)
{
    *out = TestResults();
    QHash<qint64, int> questionByNumber;
    {
        QSqlQuery q(database());
        q.setForwardOnly(true);
        if (!q.prepare(QString::fromLatin1(TestQuestionsQuery)))
            return fail(q);
        q.bindValue(0, testFile);
        if (!q.exec())
            return fail(q);
        while (q.next()) {
            RecordedQuestion question;
            question.hash = q.value(1).toString();
            question.question = q.value(2).toString();
            for (int r = 0; r < 4; ++r)
                question.responses[size_t(r)] = q.value(3 + r).toString();
            question.right = q.value(7).toInt();
            questionByNumber.insert(q.value(0).toLongLong(), int(out->questions.size()));
            out->questions.push_back(std::move(question));
        }
    }
    QSqlQuery q(database());
    q.setForwardOnly(true);
    if (!q.prepare(QString::fromLatin1(RunScoresQuery)))
        return fail(q);
    q.bindValue(0, testFile);
    if (!q.exec())
        return fail(q);
    // A school's year: 10 000 runs of 50 answers.
    out->answers.reserve(std::size_t(q.size() > 0 ? q.size() : 0) * 50);
    while (q.next()) {
        // A run's lines come one after another, by position.
        const QString runId = q.value(0).toString();
        if (out->runs.empty() || out->runs.back().run.runId != runId) {
            RecordedRun run;
            run.run.runId = runId;
            run.run.testFile = q.value(1).toString();
            run.run.student = q.value(2).toString();
            run.run.account = q.value(3).toString();
            run.run.computer = q.value(4).toString();
            run.run.started = timeFromIso(q.value(5).toString());
            RunEnd how;
            if (!q.value(7).isNull() && endFromName(q.value(7).toString(), &how)) {
                run.endedBy = how;
                run.ended = timeFromIso(q.value(6).toString());
            }
            out->runs.push_back(std::move(run));
        }
        if (!readScoreLine(q.value(8).toString(), int(out->runs.size()) - 1, questionByNumber, &out->answers)) {
            *unreadable = true;
            return fail(ResultsStore::tr("%1: the answers of run %2 cannot be read")
                                .arg(m_location.setting(), runId),
                        QSqlError());
        }
    }
    return q.lastError().isValid() ? fail(q) : true;
}

bool ResultsDatabase::readAnswers(const QString &testFile, std::vector<AnswerRow> *out)
{
    out->clear();
    // Each run's part of a row, shared by its answers.
    std::vector<AnswerRow> runs;
    QHash<QString, size_t> runByName;
    {
        QSqlQuery q(database());
        q.setForwardOnly(true);
        if (!q.prepare(QString::fromLatin1(RunsQuery)))
            return fail(q);
        q.bindValue(0, testFile);
        if (!q.exec())
            return fail(q);
        while (q.next()) {
            AnswerRow row;
            row.run.runId = q.value(0).toString();
            row.run.testFile = q.value(1).toString();
            row.run.student = q.value(2).toString();
            row.run.account = q.value(3).toString();
            row.run.computer = q.value(4).toString();
            row.run.started = timeFromIso(q.value(5).toString());
            RunEnd how;
            if (!q.value(7).isNull() && endFromName(q.value(7).toString(), &how)) {
                row.endedBy = how;
                row.ended = timeFromIso(q.value(6).toString());
            }
            runByName.insert(row.run.runId, runs.size());
            runs.push_back(std::move(row));
        }
    }

    // The answers, and where each distinct question was first seen.
    struct Seen
    {
        size_t row;
        int position;
    };
    std::vector<Seen> questions;
    QHash<QString, size_t> questionByHash;
    std::vector<size_t> questionOf;
    {
        QSqlQuery q(database());
        q.setForwardOnly(true);
        if (!q.prepare(QString::fromLatin1(AnswersQuery)))
            return fail(q);
        q.bindValue(0, testFile);
        if (!q.exec())
            return fail(q);
        const AnswerRow *run = nullptr;
        while (q.next()) {
            const QString runId = q.value(0).toString();
            if (!run || run->run.runId != runId) {
                const auto found = runByName.constFind(runId);
                if (found == runByName.constEnd())
                    continue; // cannot happen within one snapshot
                run = &runs[*found];
            }
            AnswerRow row;
            row.run = run->run;
            row.ended = run->ended;
            row.endedBy = run->endedBy;
            Answer &a = row.answer;
            a.position = q.value(1).toInt();
            const QString hash = q.value(2).toString();
            auto known = questionByHash.constFind(hash);
            if (known == questionByHash.constEnd()) {
                known = questionByHash.insert(hash, questions.size());
                questions.push_back({ out->size(), a.position });
            }
            row.questionHash = known.key();
            questionOf.push_back(*known);
            a.chosen = q.value(3).toInt();
            a.correct = q.value(4).toInt() == 1;
            a.seconds = q.value(5).toDouble();
            out->push_back(std::move(row));
        }
    }

    // Each question's texts once, from the answer it was first seen in.
    std::vector<Answer> texts(questions.size());
    QSqlQuery q(database());
    if (!q.prepare(QString::fromLatin1(QuestionQuery)))
        return fail(q);
    for (size_t i = 0; i < questions.size(); ++i) {
        q.bindValue(0, (*out)[questions[i].row].run.runId);
        q.bindValue(1, questions[i].position);
        if (!q.exec())
            return fail(q);
        if (!q.next())
            return fail(q);
        texts[i].question = q.value(0).toString();
        for (int r = 0; r < 4; ++r)
            texts[i].responses[size_t(r)] = q.value(1 + r).toString();
        texts[i].right = q.value(5).toInt();
        q.finish();
    }
    for (size_t i = 0; i < out->size(); ++i) {
        Answer &a = (*out)[i].answer;
        const Answer &text = texts[questionOf[i]];
        a.question = text.question;
        a.responses = text.responses;
        a.right = text.right;
    }
    return true;
}

bool ResultsDatabase::deleteAll(const QStringList &statements, const QString &key)
{
    if (!m_open && !open(Purpose::Read))
        return false;
    if (!begin())
        return false;
    for (const QString &statement : statements) {
        QSqlQuery q(database());
        if (!q.prepare(statement)) {
            fail(q);
            rollback();
            return false;
        }
        q.bindValue(0, key);
        if (!q.exec()) {
            fail(q);
            rollback();
            return false;
        }
    }
    if (!commit()) {
        rollback();
        return false;
    }
    return true;
}

bool ResultsDatabase::deleteRun(const QString &runId)
{
    QStringList statements;
    for (const char *table : { "answers", "run_scores", "run_ends", "runs" })
        statements << QStringLiteral("DELETE FROM %1 WHERE run_id = ?").arg(QLatin1String(table));
    return deleteAll(statements, runId);
}

bool ResultsDatabase::deleteTest(const QString &testFile)
{
    QStringList statements;
    for (const char *table : { "answers", "run_scores", "run_ends" })
        statements << QStringLiteral("DELETE FROM %1 WHERE run_id IN (SELECT run_id FROM runs WHERE test_file = ?)")
                              .arg(QLatin1String(table));
    for (const char *table : { "test_questions", "runs" })
        statements << QStringLiteral("DELETE FROM %1 WHERE test_file = ?").arg(QLatin1String(table));
    return deleteAll(statements, testFile);
}

bool ResultsDatabase::setUpServer()
{
    if (!m_postgres)
        return fail(ResultsStore::tr("--results-setup needs a postgresql:// URI"), QSqlError());
    if (!m_open && !open(Purpose::SetUp))
        return false;
    // Roles belong to the whole server: made once, left alone when there.
    // The student's role inserts and nothing else: no SELECT, so it cannot
    // even learn whose runs are there; the end of a run is an insert into
    // run_ends, so recording needs no UPDATE. The teacher's reads and
    // deletes, and inserts for --results-import.
    const char *const statements[] = {
        "DO $$ BEGIN"
        " IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'brinta_student') THEN"
        " CREATE ROLE brinta_student LOGIN; END IF;"
        " IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'brinta_teacher') THEN"
        " CREATE ROLE brinta_teacher LOGIN; END IF; END $$",
        "REVOKE ALL ON schema_version, runs, run_ends, answers, run_scores, test_questions FROM PUBLIC",
        "REVOKE ALL ON schema_version, runs, run_ends, answers, run_scores, test_questions"
        " FROM brinta_student, brinta_teacher",
        "GRANT USAGE ON SCHEMA public TO brinta_student, brinta_teacher",
        "GRANT INSERT ON runs, run_ends, answers TO brinta_student",
        "GRANT SELECT, INSERT, DELETE ON runs, run_ends, answers TO brinta_teacher",
        // What the answers' trigger keeps: read and deleted with them.
        "GRANT SELECT, DELETE ON run_scores, test_questions TO brinta_teacher",
        "GRANT SELECT ON schema_version TO brinta_teacher",
    };
    if (!begin())
        return false;
    for (const char *statement : statements) {
        if (!exec(QString::fromLatin1(statement))) {
            rollback();
            return false;
        }
    }
    if (!commit()) {
        rollback();
        return false;
    }
    return true;
}

} // namespace recording
