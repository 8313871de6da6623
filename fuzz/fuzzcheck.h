#pragma once

// What both fuzz targets check with: a failed check aborts, so libFuzzer
// keeps the input that caused it.

#include <QString>

#include <cstdio>
#include <cstdlib>

[[noreturn]] inline void fuzzCheckFailed(const char *file, const char *what)
{
    std::fprintf(stderr, "%s: %s\n", file, what);
    std::abort();
}

#define CHECK(condition) \
    do { \
        if (!(condition)) \
            fuzzCheckFailed(__FILE__, #condition); \
    } while (false)

// Whether a text holds a line break, which the writer turns into a space on
// purpose, so such a text does not read back as it was.
inline bool hasLineBreak(const QString &text)
{
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u'\r' || u == u'\n' || u == u'\u0085' || u == u'\u2028' || u == u'\u2029')
            return true;
    }
    return false;
}
