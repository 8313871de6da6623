// brinta_count_records FILE              prints the number of records in FILE
// brinta_count_records --timed FILE      also prints the microseconds that
//                                        countRecords() took, on a second line
// brinta_count_records --memchr FILE     counts the LF bytes of FILE with
//                                        read() and memchr(), as `wc -l`
//                                        does, and prints the count and the
//                                        microseconds it took
// brinta_count_records --generate N FILE writes a test file of N records
//
// A bare command-line front end, so that the count can be timed on its own
// against an in-process line count of the same file, and as a whole process
// against `wc -l` as a whole process. It counts every record, past the
// 16-bit number at which countRecords() stops, so that a large file times
// the whole walk; otherwise it is countRecords().

#include "benchdata.h"

#include "errors.h"
#include "inputfile.h"
#include "recordcounter.h"

#include <QElapsedTimer>
#include <QFile>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// The baseline of the in-process count: the least any line count of the
// file can cost, reading it in the same pieces as countRecords().
qint64 memchrLineCount(const char *path)
{
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    static char buffer[128 * 1024];
    qint64 lines = 0;
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n <= 0)
            break;
        const char *p = buffer;
        const char *end = buffer + n;
        while ((p = static_cast<const char *>(std::memchr(p, '\n', size_t(end - p))))) {
            ++lines;
            ++p;
        }
    }
    ::close(fd);
    return lines;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--memchr") == 0) {
        QElapsedTimer timer;
        timer.start();
        const qint64 lines = memchrLineCount(argv[2]);
        const qint64 elapsed = timer.nsecsElapsed() / 1000;
        std::printf("%lld\n%lld\n", static_cast<long long>(lines), static_cast<long long>(elapsed));
        return lines < 0 ? 1 : 0;
    }
    if (argc == 4 && std::strcmp(argv[1], "--generate") == 0) {
        QFile file(QString::fromLocal8Bit(argv[3]));
        const QByteArray bytes = benchTestFile(std::atoll(argv[2]));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
            std::fprintf(stderr, "cannot write %s\n", argv[3]);
            return 1;
        }
        return 0;
    }
    const bool timed = argc == 3 && std::strcmp(argv[1], "--timed") == 0;
    if (argc != 2 && !timed) {
        std::fprintf(stderr, "usage: %s [--timed | --memchr] FILE | --generate N FILE\n", argv[0]);
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[argc - 1]);
    qint64 count = 0;
    QElapsedTimer timer;
    timer.start();
    testfile::detail::InputFile file;
    int error = file.open(path);
    if (error == testfile::Err::None)
        error = testfile::detail::countRecordsInFile(file, &count);
    const qint64 elapsed = timer.nsecsElapsed() / 1000;
    if (error != testfile::Err::None) {
        std::fprintf(stderr, "%s\n", qPrintable(testfile::fileErrorMessage(error)));
        return 1;
    }
    std::printf("%lld\n", static_cast<long long>(count));
    if (timed)
        std::printf("%lld\n", static_cast<long long>(elapsed));
    return 0;
}
