// A child process for the results suites: records through the real
// recorder until it is killed, delivers what waits in the outbox, or runs a
// whole run on a full disk. Its output is what the suite compares.
#include "resultsfixtures.h"

#include "outbox.h"
#include "storereader.h"
#include "storerecorder.h"

#include <QCoreApplication>
#include <QFile>
#include <QThread>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

using namespace recording;

namespace {

StoreLocation location(const QString &text)
{
    StoreLocation parsed;
    QString error;
    if (!parseStoreLocation(text, &parsed, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        std::exit(2);
    }
    return parsed;
}

// record STORE RUN FROM: answers FROM, FROM+1, ... of run RUN, each
// position printed once recordAnswer() has returned.
int record(const QString &store, int run, int from)
{
    auto recorder = makeRunRecorder(location(store));
    for (int position = from;; ++position) {
        recorder->recordAnswer(fixtures::run(run), fixtures::answer(position));
        std::printf("%d\n", position);
        std::fflush(stdout);
    }
}

// deliver STORE: until the outbox is empty (exit 0) or half a minute passed.
int deliver(const QString &store)
{
    auto recorder = makeRunRecorder(location(store));
    const bool delivered = Courier::instance()->waitUntilDelivered(30000);
    if (!delivered)
        std::fprintf(stderr, "%s\n", qPrintable(Courier::instance()->lastError()));
    return delivered ? 0 : 1;
}

// leave STORE RUN COUNT: puts answers 1..COUNT of run RUN into the outbox,
// lets the courier start on them, and ends while it is still at it.
int leave(const QString &store, int run, int count)
{
    {
        Outbox outbox(outboxPath());
        for (int position = 1; position <= count; ++position) {
            OutboxItem item;
            item.store = location(store).setting();
            item.row.run = fixtures::run(run);
            item.row.answer = fixtures::answer(position);
            item.row.questionHash =
                    questionHash(item.row.answer.question, item.row.answer.responses, item.row.answer.right);
            if (!outbox.put(item)) {
                std::fprintf(stderr, "%s\n", qPrintable(outbox.errorString()));
                return 3;
            }
        }
    }
    Courier::instance()->kick();
    QThread::msleep(500);
    return 0;
}

// Writes until the file system is full; false when it never fills.
bool fill(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    const QByteArray block(4096, 'x');
    for (;;) {
        const ssize_t n = ::write(fd, block.constData(), size_t(block.size()));
        if (n < 0 && errno == ENOSPC)
            break;
        if (n <= 0) {
            ::close(fd);
            return false;
        }
    }
    ::fsync(fd);
    ::close(fd);
    return true;
}

// diskfull FOLDER: a run whose store (FOLDER/results.sqlite) fills its file
// system halfway; prints what the store holds once there is room again.
int diskFull(const QString &folder)
{
    const QString store = folder + QLatin1String("/results.sqlite");
    const QString filler = folder + QLatin1String("/filler");
    auto recorder = makeRunRecorder(location(store));
    for (int position = 1; position <= 4; ++position)
        recorder->recordAnswer(fixtures::run(1), fixtures::answer(position));
    if (!fill(filler)) {
        std::fprintf(stderr, "the file system never filled\n");
        return 3;
    }
    for (int position = 5; position <= 12; ++position)
        recorder->recordAnswer(fixtures::run(1), fixtures::answer(position));
    Outbox outbox(outboxPath());
    std::printf("waiting while full: %s\n", outbox.isEmpty() ? "no" : "yes");
    QFile::remove(filler);
    recorder->recordAnswer(fixtures::run(1), fixtures::answer(13));
    recorder->recordEnd(fixtures::run(1), RunEnd::EndReached, fixtures::run(1).started.addSecs(600));
    const bool delivered = Courier::instance()->waitUntilDelivered(30000);
    std::printf("delivered: %s\n", delivered ? "yes" : "no");
    if (!delivered)
        std::fprintf(stderr, "not delivered: %s\n", qPrintable(Courier::instance()->lastError()));
    StoreReader reader(location(store));
    std::vector<AnswerRow> rows;
    if (!reader.answers(fixtures::run(1).testFile, &rows)) {
        std::fprintf(stderr, "%s\n", qPrintable(reader.errorString()));
        return 4;
    }
    QStringList positions;
    int whole = 0;
    for (const AnswerRow &row : rows) {
        positions << QString::number(row.answer.position);
        whole += fixtures::isWhole(row.answer) ? 1 : 0;
    }
    std::printf("positions: %s\nwhole: %d\nended: %s\n", qPrintable(positions.join(u' ')), whole,
                !rows.empty() && rows.front().endedBy == RunEnd::EndReached ? "end" : "no");
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 5 && args.at(1) == QLatin1String("record"))
        return record(args.at(2), args.at(3).toInt(), args.at(4).toInt());
    if (args.size() == 3 && args.at(1) == QLatin1String("deliver"))
        return deliver(args.at(2));
    if (args.size() == 5 && args.at(1) == QLatin1String("leave"))
        return leave(args.at(2), args.at(3).toInt(), args.at(4).toInt());
    if (args.size() == 3 && args.at(1) == QLatin1String("diskfull"))
        return diskFull(args.at(2));
    std::fprintf(stderr, "usage: results_helper record STORE RUN FROM | deliver STORE | leave STORE RUN COUNT | diskfull FOLDER\n");
    return 2;
}
