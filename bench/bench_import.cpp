// bench_import make SHAPE FILE          writes one of the import sources
// bench_import parse FORMAT FILE        reads and checks a source as the
//                                       import does, appending nothing
// bench_import import FORMAT FILE TEST  the whole import, as
//                                       `brinta --import FORMAT FILE TEST`
//                                       runs it
// bench_import run COMMAND...           runs a command with its output
//                                       thrown away and prints its wall
//                                       time and its processor time (user
//                                       and system) in microseconds, its
//                                       peak resident memory in KiB and its
//                                       exit status
//
// scripts/bench-import.sh measures each of these in a fresh process, so
// a figure is the whole process's, as a user's run would be.

#include "exchangecommands.h"
#include "importformats.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTextStream>

#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr qint64 MiB = 1024 * 1024;

bool writeRepeated(const QString &path, const QByteArray &head, const QByteArray &unit, qint64 bytes,
                   const QByteArray &tail = QByteArray())
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(head);
    QByteArray block;
    while (block.size() < MiB)
        block += unit;
    qint64 written = head.size();
    while (written + block.size() <= bytes - tail.size()) {
        file.write(block);
        written += block.size();
    }
    while (written + unit.size() <= bytes - tail.size()) {
        file.write(unit);
        written += unit.size();
    }
    file.write(tail);
    return file.error() == QFileDevice::NoError;
}

// About `bytes` of valid multiple-choice GIFT questions, each with a title,
// a long text, four answers and feedback: 50 MB in fewer questions than a
// test file takes, so a whole import appends them all.
bool writeValidGift(const QString &path, qint64 bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QRandomGenerator random(1);
    static const char *const words[] = { "river", "mountain", "capital", "ocean", "century", "treaty",
                                         "element", "Ελλάδα", "日本", "equation", "author", "poem",
                                         "Straße", "photosynthesis", "volcano", "empire" };
    qint64 written = 0;
    for (int n = 1; written < bytes; ++n) {
        QString text;
        while (text.size() < 1400)
            text += QString::fromUtf8(words[random.bounded(16)]) + QLatin1Char(' ');
        QString q = QStringLiteral("// question %1\n::Q%1:: %2which one? {\n").arg(n).arg(text);
        const int right = int(random.bounded(4));
        for (int i = 0; i < 4; ++i)
            q += QStringLiteral("\t%1answer %2 of %3 #%4\n")
                         .arg(i == right ? QLatin1Char('=') : QLatin1Char('~'))
                         .arg(i)
                         .arg(n)
                         .arg(i == right ? QStringLiteral("Right.") : QStringLiteral("Not quite."));
        q += QStringLiteral("}\n\n");
        const QByteArray utf8 = q.toUtf8();
        file.write(utf8);
        written += utf8.size();
    }
    return file.error() == QFileDevice::NoError;
}

bool make(const QString &shape, const QString &path)
{
    if (shape == QLatin1String("valid-gift-50mb"))
        return writeValidGift(path, 50 * 1000 * 1000);
    if (shape == QLatin1String("blank-8mib"))
        return writeRepeated(path, {}, "\n", 8 * MiB);
    if (shape == QLatin1String("blank-60mib"))
        return writeRepeated(path, {}, "\n", 60 * MiB);
    if (shape == QLatin1String("aiken-choices-8mib"))
        return writeRepeated(path, "Which one?\n", "A. a choice\n", 8 * MiB);
    if (shape == QLatin1String("tilde-16mib"))
        return writeRepeated(path, "Q {", "~", 16 * MiB, "}\n");
    if (shape == QLatin1String("truefalse-50mb"))
        return writeRepeated(path, {}, "Grant is buried in Grant's tomb. {FALSE}\n\n", 50 * 1000 * 1000);
    if (shape == QLatin1String("kvtml-nested-200000")) {
        const QByteArray head = "<?xml version=\"1.0\"?>\n<kvtml version=\"2.0\"><entries><entry id=\"0\">"
                                "<translation id=\"0\"><text>";
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(head) > 0
            && file.write(QByteArray("<i>").repeated(200000)) > 0 && file.write("x") > 0
            && file.write(QByteArray("</i>").repeated(200000)) > 0
            && file.write("</text></translation></entry></entries></kvtml>\n") > 0;
    }
    std::fprintf(stderr, "unknown shape %s\n", qPrintable(shape));
    return false;
}


// Counts the notes instead of printing them: the parse alone.
class CountedNotes : public exchange::ImportNotes
{
public:
    qint64 skips = 0;
    qint64 warnings = 0;
    void skipped(int, const QString &) override { ++skips; }
    void warning(int, const QString &) override { ++warnings; }
};

int parse(exchange::ImportFormat fmt, const QString &path)
{
    exchange::SourceFile file;
    exchange::SourceProblem problem;
    if (const int error = file.open(path, &problem)) {
        std::printf("cannot open: %d\n", error);
        return 1;
    }
    QRandomGenerator random(1);
    CountedNotes notes;
    const exchange::ImportOutcome outcome = exchange::parseImport(fmt, file, random, &notes);
    std::printf("%lld questions, %lld skipped%s%s\n", qint64(outcome.questions.size() + outcome.notKept),
                notes.skips, outcome.error.isEmpty() ? "" : ", refused: ", qPrintable(outcome.error));
    return 0;
}

// Runs a command with its output to /dev/null and prints its wall time
// (microseconds) and peak resident memory (KiB), from the kernel's own
// account of the child.
int run(char **argv)
{
    QElapsedTimer timer;
    timer.start();
    const pid_t child = ::fork();
    if (child == 0) {
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, 1);
        ::dup2(null, 2);
        ::execvp(argv[0], argv);
        ::_exit(127);
    }
    int status = 0;
    struct rusage usage;
    if (child < 0 || ::wait4(child, &status, 0, &usage) != child)
        return 1;
    const qint64 us = timer.nsecsElapsed() / 1000;
    const qint64 cpu = qint64(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000000 + usage.ru_utime.tv_usec
                     + usage.ru_stime.tv_usec;
    std::printf("%lld\t%lld\t%ld\t%d\n", us, cpu, usage.ru_maxrss,
                WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc >= 3 && std::strcmp(argv[1], "run") == 0)
        return run(argv + 2);
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    exchange::ImportFormat fmt;
    if (args.size() == 4 && args.at(1) == QLatin1String("make"))
        return make(args.at(2), args.at(3)) ? 0 : 1;
    if (args.size() == 4 && args.at(1) == QLatin1String("parse") && exchange::parseImportFormat(args.at(2), &fmt))
        return parse(fmt, args.at(3));
    if (args.size() == 5 && args.at(1) == QLatin1String("import") && exchange::parseImportFormat(args.at(2), &fmt)) {
        QTextStream out(stdout);
        QTextStream err(stderr);
        const int status = exchange::importIntoTestFile(fmt, args.at(3), args.at(4), out, err);
        out.flush();
        err.flush();
        return status;
    }
    std::fprintf(stderr, "usage: see the head of bench/bench_import.cpp\n");
    return 2;
}
