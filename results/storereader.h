#pragma once

#include "resultsdatabase.h"

// What the results window and the command line read, straight from the store
// (a PostgreSQL store as the teacher's role).
namespace recording {

class StoreReader : public ResultsReader
{
public:
    explicit StoreReader(const StoreLocation &location) : m_db(location) {}

    bool tests(std::vector<RecordedTest> *out) override { return m_db.tests(out); }
    bool answers(const QString &testFile, std::vector<AnswerRow> *out) override
    {
        return m_db.answers(testFile, out);
    }
    bool testResults(const QString &testFile, TestResults *out) override
    {
        return m_db.testResults(testFile, out);
    }
    bool deleteRun(const QString &runId) override { return m_db.deleteRun(runId); }
    bool deleteTest(const QString &testFile) override { return m_db.deleteTest(testFile); }
    QString errorString() const override { return m_db.errorString(); }

private:
    ResultsDatabase m_db;
};

} // namespace recording
