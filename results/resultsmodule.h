#pragma once

#include "runrecording.h"
#include "testresults.h"

#include <QString>

#include <memory>
#include <vector>

// The door to the results module. The module (Qt SQL, the stores, the
// outbox) is a shared library loaded on first use, so a program that only
// shows its windows never maps a database library.
namespace recording {

// The recorder for the store the settings name. Loads the module on the
// first call; null when the module cannot be loaded, and the test then goes
// on unrecorded, as it did before results were kept.
std::unique_ptr<RunRecorder> openRunRecorder();

// A test that has results, for choosing one.
struct RecordedTest
{
    QString testFile;
    int runs = 0;
    QDateTime lastStarted;
};

// What the results window and `--results-csv` read, and what a teacher may
// delete. Every call reports failure through errorString().
class ResultsReader
{
public:
    virtual ~ResultsReader() = default;
    virtual bool tests(std::vector<RecordedTest> *out) = 0;
    // Every answer of every run of the test, ordered by run start, run id and
    // position.
    virtual bool answers(const QString &testFile, std::vector<AnswerRow> *out) = 0;
    // The same answers as the item analysis needs them. This one compacts
    // answers(); a store that keeps them compact already reads those.
    virtual bool testResults(const QString &testFile, TestResults *out);
    virtual bool deleteRun(const QString &runId) = 0;
    virtual bool deleteTest(const QString &testFile) = 0;
    virtual QString errorString() const = 0;
};

// A reader of the store the settings name; null when the module cannot be
// loaded (errorMessage says why).
std::unique_ptr<ResultsReader> openResultsReader(QString *errorMessage);

} // namespace recording

// The command line's ways into the module.
namespace recording {

// Adds rows (the `answers` CSV format read) to the store the settings name;
// a row whose run id and position are there already is left as it is.
// `added` counts the new ones.
bool importAnswers(const std::vector<AnswerRow> &rows, int *added, QString *errorMessage);

// Creates (or brings up to date) the schema and the roles brinta_student and
// brinta_teacher in the PostgreSQL database the URI names, connecting with
// libpq's own credentials (service and password files).
bool setUpResultsServer(const QString &uri, QString *errorMessage);

} // namespace recording
