// brinta_count_records FILE              prints the number of records in FILE
// brinta_count_records --timed FILE      also prints the microseconds that
//                                        countRecords() took, on a second line
// brinta_count_records --generate N FILE writes a test file of N records
//
// A bare command-line front end, so that countRecords() can be timed both on
// its own and as a whole process, next to `wc -l` on the same file.

#include "benchdata.h"

#include "testfile/errors.h"
#include "testfile/reader.h"

#include <QElapsedTimer>
#include <QFile>

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char **argv)
{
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
        std::fprintf(stderr, "usage: %s [--timed] FILE | --generate N FILE\n", argv[0]);
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[argc - 1]);
    qint64 count = 0;
    QElapsedTimer timer;
    timer.start();
    const int error = testfile::countRecords(path, &count);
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
