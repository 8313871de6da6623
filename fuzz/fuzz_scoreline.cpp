// A run's line of answers as the results store keeps it (a shared SQLite
// file can be written by anyone who records into it) on arbitrary bytes: it
// must never crash, and what it accepts must be whole answers in order of
// position, naming only the questions it was given.
#include "fuzzcheck.h"

#include "testresults.h"

#include <cstddef>
#include <cstdint>

using namespace recording;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString line = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const QHash<qint64, int> questions = { { 1, 0 }, { 7, 1 }, { 12345678901LL, 2 } };
    std::vector<ScoredAnswer> out = { { 9, 0, 1, 1, true } }; // another run's, which must stay
    const bool read = readScoreLine(line, 3, questions, &out);
    CHECK(out.front().run == 9);
    if (!read) {
        CHECK(out.size() == 1);
        return 0;
    }
    for (size_t i = 1; i < out.size(); ++i) {
        const ScoredAnswer &a = out[i];
        CHECK(a.run == 3);
        CHECK(a.question >= 0 && a.question <= 2);
        CHECK(a.position >= 1);
        CHECK(a.chosen >= 1 && a.chosen <= 4);
        CHECK(i == 1 || out[i - 1].position <= a.position);
    }
    return 0;
}
