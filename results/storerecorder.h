#pragma once

#include "outbox.h"
#include "resultsdatabase.h"

#include <QMutex>
#include <QObject>
#include <QTimer>

#include <atomic>
#include <map>
#include <memory>
#include <vector>

// The recorder behind the test window, and the courier that empties the
// outbox on a thread of its own.
namespace recording {

// Sends what waits in the outbox to its stores: one per process, on a worker
// thread, so a slow or unreachable server never holds up a window. It tries
// when told (after an item is put, when a recorder opens) and then on a
// timer while anything is left, waiting longer after each failure.
class Courier : public QObject
{
    Q_OBJECT
public:
    static Courier *instance();
    // Asks for a delivery soon; returns at once.
    void kick();
    // Waits (for tests and the command line) until the outbox is empty or
    // `milliseconds` have passed; true when it is empty.
    bool waitUntilDelivered(int milliseconds);
    // Syncs an SQLite store's write-ahead log to the disk soon, on the
    // courier's thread; returns at once.
    void syncSoon(const QString &logPath);
    // Asks a delivery under way to stop soon, its batch left in the outbox;
    // as the program ends, so that the thread can end before the drivers go.
    void stop() { m_stopping = true; }
    // How many such syncs of a log have succeeded (for tests).
    int syncsDone() const;
    // The stores' last refusal, for whoever asks.
    QString lastError() const;
    // The longest a batch took to commit at a store, in milliseconds (for
    // the load benchmark).
    double slowestCommit() const;

private:
    Courier();
    Q_INVOKABLE void deliver();
    void sync(const QString &logPath);
    bool deliverTo(const QString &store, Outbox &outbox);

    QTimer *m_retry = nullptr;
    int m_delay = 0;
    std::map<QString, std::unique_ptr<ResultsDatabase>> m_stores; // worker thread only
    std::unique_ptr<Outbox> m_outbox;                                // worker thread only
    mutable QMutex m_mutex;
    QString m_lastError;
    int m_pending = 0; // deliveries asked for and not finished
    double m_slowestCommit = 0;
    bool m_empty = false;
    int m_syncsDone = 0;
    std::atomic<bool> m_stopping{ false };
};

// Records into the store the location names. SQLite is written directly
// (the outbox takes an answer only when the store refuses it); PostgreSQL
// always through the outbox. When even the outbox refuses (a full disk), the
// items wait in memory and go at the next answer or on a timer.
class StoreRecorder : public RunRecorder
{
public:
    explicit StoreRecorder(const StoreLocation &location);
    ~StoreRecorder() override;

    void recordAnswer(const Run &run, const Answer &answer) override;
    void recordEnd(const Run &run, RunEnd how, const QDateTime &ended) override;

    // How many items wait in memory.
    int held() const { return int(m_held.size()); }

private:
    void deliverHeld();

    StoreLocation m_location;
    std::unique_ptr<ResultsDatabase> m_store; // SQLite only
    std::unique_ptr<Outbox> m_outbox;
    std::vector<OutboxItem> m_held;
    QTimer m_retry;
    bool m_diverted = false; // something went to the outbox instead of the store
};

// The recorder for a location (the module's factory, and the tests').
std::unique_ptr<RunRecorder> makeRunRecorder(const StoreLocation &location);

} // namespace recording
