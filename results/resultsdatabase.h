#pragma once

#include "resultsmodule.h"
#include "resultssettings.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>

#include <atomic>
#include <memory>
#include <vector>

// One connection to a results store, SQLite or PostgreSQL, for the thread
// that made it (Qt SQL's rule). The schema is one for both:
//
//   schema_version(version)          one row
//   runs(run_id PK, test_file, student, account, computer, started)
//   run_ends(run_id PK, ended, ended_by)
//   answers(run_id, position, question_hash, question, response1..4,
//           right_response, chosen, correct, seconds; PK run_id, position)
//
// Every write is an INSERT that does nothing on a key already there, so a
// write sent twice counts once, and a role that may only insert can record a
// whole run, its end included: the end is a row of its own, never an update.
// Times are ISO 8601 text in UTC with milliseconds, which sorts as time.
namespace recording {

// The schema's version this program writes; older stores are migrated step
// by step, newer ones refused.
constexpr int SchemaVersion = 3;

class ResultsDatabase
{
public:
    explicit ResultsDatabase(const StoreLocation &location);
    ~ResultsDatabase();
    ResultsDatabase(const ResultsDatabase &) = delete;
    ResultsDatabase &operator=(const ResultsDatabase &) = delete;

    enum class Purpose {
        Record, // SQLite: creates the file (mode 0600) and the schema; PostgreSQL: as it is
        Read,   // the store must be there
        SetUp,  // PostgreSQL: creates or migrates the schema
    };
    bool open(Purpose purpose);
    bool isOpen() const { return m_open; }
    void close();

    // How long a locked SQLite store is waited for before giving up.
    void setBusyTimeout(int milliseconds) { m_busyTimeout = milliseconds; }
    // SQLite: whether each commit waits for the disk (the default). Without,
    // a commit survives the program's crash at once and a power cut only
    // once the write-ahead log is synced (syncLog()).
    void setSyncEachCommit(bool sync) { m_syncEachCommit = sync; }
    // The SQLite store's write-ahead log, for syncing it from elsewhere.
    QString logPath() const;

    bool writeAnswer(const Run &run, const Answer &answer);
    bool writeEnd(const Run &run, RunEnd how, const QDateTime &ended);
    // All in one transaction; `added` counts the answers that were new.
    // `stop`, when given and set, abandons the transaction between two rows.
    bool writeRows(const std::vector<AnswerRow> &rows, int *added, const std::atomic<bool> *stop = nullptr);

    bool tests(std::vector<RecordedTest> *out);
    bool answers(const QString &testFile, std::vector<AnswerRow> *out);
    bool testResults(const QString &testFile, TestResults *out);
    bool deleteRun(const QString &runId);
    bool deleteTest(const QString &testFile);

    // PostgreSQL, as an administrator: the schema and the two roles.
    bool setUpServer();

    QString errorString() const { return m_error; }
    QSqlDatabase database() const;

private:
    bool connect(Purpose purpose);
    bool fail(const QString &what, const QSqlError &error);
    bool fail(const QSqlQuery &query);
    bool exec(const QString &statement);
    bool begin();
    bool commit();
    void rollback();
    bool readAnswers(const QString &testFile, std::vector<AnswerRow> *out);
    bool readTestResults(const QString &testFile, TestResults *out, bool *unreadable);
    // Runs the statements, each with `key` bound, in one transaction.
    bool deleteAll(const QStringList &statements, const QString &key);
    bool migrate(bool mayCreate);
    bool prepareWrites();
    bool insertRun(const Run &run);
    bool insertAnswer(const Run &run, const Answer &answer, const QString &hash, bool *added);
    bool insertEnd(const Run &run, RunEnd how, const QDateTime &ended);

    StoreLocation m_location;
    QString m_connection;
    bool m_open = false;
    bool m_postgres = false;
    int m_busyTimeout = 5000;
    bool m_syncEachCommit = true;
    QString m_error;
    std::unique_ptr<QSqlQuery> m_insertRun, m_insertAnswer, m_insertEnd;
};

// Creates an SQLite file with mode 0600 (and its folder, 0700) unless it
// exists; refuses a link in the file's place.
bool createPrivateFile(const QString &path, QString *error);

} // namespace recording
