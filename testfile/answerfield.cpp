#include "answerfield.h"

#include "errors.h"

#include <charconv>

namespace testfile::detail {

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

int parseAnswerField(QByteArrayView line, qint16 *value)
{
    // The program itself writes three plain digits; the count of a large
    // file parses little else.
    if (line.size() == 3 && isDigit(line[0]) && isDigit(line[1]) && isDigit(line[2])) {
        *value = qint16((line[0] - '0') * 100 + (line[1] - '0') * 10 + (line[2] - '0'));
        return Err::None;
    }
    *value = 0;
    const char *p = line.data();
    const char *end = p + line.size();
    while (p != end && isBlank(*p))
        ++p;
    // Whatever follows a comma or a blank on the line is discarded.
    const char *fieldEnd = p;
    while (fieldEnd != end && *fieldEnd != ',' && !isBlank(*fieldEnd))
        ++fieldEnd;
    if (p == fieldEnd)
        return Err::None;

    bool negative = false;
    if (*p == '+' || *p == '-') {
        negative = *p == '-';
        ++p;
    }

    // Unsigned, so a second sign is not taken as part of the number.
    quint32 magnitude = 0;
    const std::from_chars_result whole = std::from_chars(p, fieldEnd, magnitude);
    const bool tooLarge = whole.ec == std::errc::result_out_of_range;
    bool anyDigit = whole.ptr != p;
    p = whole.ptr;

    // The fraction is rounded on its decimal digits, not through a double,
    // so 2.5000000000000000001 still rounds up.
    int roundUp = 0;
    if (p != fieldEnd && *p == '.') {
        const char *fraction = ++p;
        while (p != fieldEnd && isDigit(*p))
            ++p;
        if (fraction != p) {
            anyDigit = true;
            bool restNonZero = false;
            for (const char *q = fraction + 1; q != p; ++q)
                restNonZero |= *q != '0';
            const char first = *fraction;
            if (first > '5' || (first == '5' && (restNonZero || magnitude % 2 == 1)))
                roundUp = 1;
        }
    }
    if (!anyDigit || p != fieldEnd)
        return Err::TypeMismatch;

    const qint64 result = (negative ? -1 : 1) * (qint64(magnitude) + roundUp);
    if (tooLarge || result < -32768 || result > 32767)
        return Err::Overflow;
    *value = qint16(result);
    return Err::None;
}

} // namespace testfile::detail
