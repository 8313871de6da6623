#pragma once

#include "resultsdatabase.h"

#include <QString>

#include <memory>
#include <vector>

// Answers and run ends on their way to a store that did not take them (a
// PostgreSQL server always goes through here; an SQLite store only when it
// refuses). An SQLite file in the user's data location, WAL and
// synchronous=FULL, keyed like the stores (store,
// run id, position), so an item put twice waits once.
namespace recording {

struct OutboxItem
{
    QString store; // the setting's text of the store it goes to
    AnswerRow row; // for an end, the answer is empty and endedBy is set
    bool isEnd = false;
};

class Outbox
{
public:
    explicit Outbox(const QString &path);
    ~Outbox();
    Outbox(const Outbox &) = delete;
    Outbox &operator=(const Outbox &) = delete;

    bool put(const OutboxItem &item);
    // The stores with something waiting, and up to `limit` items for one.
    bool stores(QStringList *out);
    bool take(const QString &store, int limit, std::vector<OutboxItem> *out);
    // Gone once the store has them.
    bool remove(const std::vector<OutboxItem> &items);
    bool isEmpty();
    QString errorString() const { return m_error; }

private:
    bool open();
    bool fail(const class QSqlQuery &query);

    QString m_path;
    QString m_connection;
    bool m_open = false;
    QString m_error;
    std::unique_ptr<QSqlQuery> m_putAnswer, m_putEnd;
};

} // namespace recording
