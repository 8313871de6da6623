#include "storerecorder.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QMutexLocker>
#include <QThread>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace recording {

namespace {

constexpr int Batch = 200;
constexpr int FirstRetry = 1000;
constexpr int LastRetry = 30000;
// A locked SQLite store is waited for this long on the window's thread;
// after that the answer goes to the outbox.
constexpr int WindowBusyTimeout = 250;

QThread *courierThread = nullptr;

void stopCourier()
{
    if (!courierThread)
        return;
    // A long delivery (a big outbox, a slow server) stops between two rows,
    // or the drivers would be unloaded under it. The connections close on
    // the thread that opened them.
    Courier::instance()->stop();
    QMetaObject::invokeMethod(Courier::instance(), [] {
        QThread::currentThread()->quit();
    }, Qt::QueuedConnection);
    // An unreachable server can hold a connection attempt for its timeout.
    courierThread->wait(QDeadlineTimer(10000));
}

} // namespace

Courier *Courier::instance()
{
    static Courier *courier = [] {
        auto *made = new Courier;
        courierThread = new QThread;
        courierThread->setObjectName(QStringLiteral("brinta-results"));
        made->moveToThread(courierThread);
        QObject::connect(courierThread, &QThread::finished, made, [made] {
            made->m_stores.clear();
            made->m_outbox.reset();
        }, Qt::DirectConnection);
        courierThread->start();
        qAddPostRoutine(stopCourier);
        return made;
    }();
    return courier;
}

Courier::Courier() = default;

void Courier::kick()
{
    {
        QMutexLocker lock(&m_mutex);
        ++m_pending;
        m_empty = false;
    }
    QMetaObject::invokeMethod(this, "deliver", Qt::QueuedConnection);
}

void Courier::syncSoon(const QString &logPath)
{
    QMetaObject::invokeMethod(this, [this, logPath] { sync(logPath); }, Qt::QueuedConnection);
}

void Courier::sync(const QString &logPath)
{
    // A log that is gone was checkpointed into the store and synced by
    // SQLite as its last connection closed.
    const int fd = ::open(QFile::encodeName(logPath).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return;
    const bool synced = ::fdatasync(fd) == 0;
    const int error = errno;
    ::close(fd);
    QMutexLocker lock(&m_mutex);
    if (synced)
        ++m_syncsDone;
    else
        m_lastError = QStringLiteral("%1: %2").arg(logPath, QString::fromLocal8Bit(std::strerror(error)));
}

int Courier::syncsDone() const
{
    QMutexLocker lock(&m_mutex);
    return m_syncsDone;
}

QString Courier::lastError() const
{
    QMutexLocker lock(&m_mutex);
    return m_lastError;
}

double Courier::slowestCommit() const
{
    QMutexLocker lock(&m_mutex);
    return m_slowestCommit;
}

bool Courier::waitUntilDelivered(int milliseconds)
{
    QDeadlineTimer deadline(milliseconds);
    kick();
    while (!deadline.hasExpired()) {
        {
            QMutexLocker lock(&m_mutex);
            if (m_pending == 0 && m_empty)
                return true;
            if (m_pending == 0) {
                lock.unlock();
                kick();
            }
        }
        QThread::msleep(20);
    }
    return false;
}

void Courier::deliver()
{
    {
        QMutexLocker lock(&m_mutex);
        // Kicks that came meanwhile are answered by this one delivery.
        if (m_pending > 1) {
            m_pending -= 1;
            return;
        }
    }
    if (!m_retry) {
        m_retry = new QTimer(this);
        m_retry->setSingleShot(true);
        connect(m_retry, &QTimer::timeout, this, [this] { kick(); });
    }
    if (!m_outbox)
        m_outbox = std::make_unique<Outbox>(outboxPath());
    QStringList stores;
    bool delivered = m_outbox->stores(&stores);
    QString error = delivered ? QString() : m_outbox->errorString();
    for (const QString &store : std::as_const(stores)) {
        if (!deliverTo(store, *m_outbox)) {
            delivered = false;
            error = m_lastError;
        }
    }
    if (delivered) {
        m_delay = 0;
        m_retry->stop();
    } else {
        m_delay = m_delay == 0 ? FirstRetry : std::min(m_delay * 2, LastRetry);
        m_retry->start(m_delay);
    }
    QMutexLocker lock(&m_mutex);
    m_pending = std::max(0, m_pending - 1);
    m_empty = delivered;
    if (!error.isEmpty())
        m_lastError = error;
}

bool Courier::deliverTo(const QString &store, Outbox &outbox)
{
    auto setError = [this](const QString &error) {
        QMutexLocker lock(&m_mutex);
        m_lastError = error;
        return false;
    };
    StoreLocation location;
    QString error;
    if (!parseStoreLocation(store, &location, &error))
        return setError(error);
    std::unique_ptr<ResultsDatabase> &db = m_stores[store];
    if (!db)
        db = std::make_unique<ResultsDatabase>(location);
    if (!db->isOpen() && !db->open(ResultsDatabase::Purpose::Record))
        return setError(db->errorString());
    for (;;) {
        if (m_stopping)
            return false;
        std::vector<OutboxItem> items;
        if (!outbox.take(store, Batch, &items))
            return setError(outbox.errorString());
        if (items.empty())
            return true;
        bool written = true;
        QElapsedTimer commit;
        commit.start();
        if (items.front().isEnd) {
            for (const OutboxItem &item : items)
                written = written && db->writeEnd(item.row.run, *item.row.endedBy, item.row.ended);
        } else {
            std::vector<AnswerRow> rows;
            rows.reserve(items.size());
            for (const OutboxItem &item : items)
                rows.push_back(item.row);
            written = db->writeRows(rows, nullptr, &m_stopping);
        }
        {
            QMutexLocker lock(&m_mutex);
            m_slowestCommit = std::max(m_slowestCommit, commit.nsecsElapsed() / 1e6);
        }
        if (!written) {
            setError(db->errorString());
            // A server that went away needs a new connection.
            db->close();
            return false;
        }
        // Sent twice if this fails or the program dies right here: the store
        // keeps the first.
        if (!outbox.remove(items))
            return setError(outbox.errorString());
    }
}

StoreRecorder::StoreRecorder(const StoreLocation &location) : m_location(location)
{
    m_retry.setSingleShot(true);
    m_retry.callOnTimeout([this] { deliverHeld(); });
    // Whatever an earlier run left in the outbox goes now.
    Courier::instance()->kick();
}

StoreRecorder::~StoreRecorder()
{
    if (!m_held.empty())
        deliverHeld();
}

void StoreRecorder::recordAnswer(const Run &run, const Answer &answer)
{
    OutboxItem item;
    item.store = m_location.setting();
    item.row.run = run;
    item.row.answer = answer;
    m_held.push_back(std::move(item));
    deliverHeld();
}

void StoreRecorder::recordEnd(const Run &run, RunEnd how, const QDateTime &ended)
{
    OutboxItem item;
    item.store = m_location.setting();
    item.isEnd = true;
    item.row.run = run;
    item.row.endedBy = how;
    item.row.ended = ended;
    m_held.push_back(std::move(item));
    deliverHeld();
}

void StoreRecorder::deliverHeld()
{
    size_t done = 0;
    bool toCourier = false;
    for (; done < m_held.size(); ++done) {
        const OutboxItem &item = m_held[done];
        if (!m_location.isPostgreSQL()) {
            if (!m_store) {
                m_store = std::make_unique<ResultsDatabase>(m_location);
                m_store->setBusyTimeout(WindowBusyTimeout);
                m_store->setSyncEachCommit(false);
            }
            const bool written = item.isEnd
                    ? m_store->writeEnd(item.row.run, *item.row.endedBy, item.row.ended)
                    : m_store->writeAnswer(item.row.run, item.row.answer);
            if (written) {
                Courier::instance()->syncSoon(m_store->logPath());
                // The store takes answers again: what waits goes too.
                toCourier = toCourier || m_diverted;
                m_diverted = false;
                continue;
            }
        }
        if (!m_outbox)
            m_outbox = std::make_unique<Outbox>(outboxPath());
        if (!m_outbox->put(item))
            break;
        toCourier = true;
        m_diverted = !m_location.isPostgreSQL();
    }
    m_held.erase(m_held.begin(), m_held.begin() + qsizetype(done));
    if (toCourier)
        Courier::instance()->kick();
    if (!m_held.empty() && QCoreApplication::instance())
        m_retry.start(2000);
}

std::unique_ptr<RunRecorder> makeRunRecorder(const StoreLocation &location)
{
    return std::make_unique<StoreRecorder>(location);
}

} // namespace recording
