#include "answercodes.h"

namespace testfile {

namespace {
constexpr int Responses = 4;
constexpr int Draws = CodesPerResponse;

// Every code differs from every other and from 1..4, so each code names
// exactly one response and decoding does not depend on the row order.
constexpr qint16 Codes[Responses][Draws] = {
    { 412, 169, 981, 512, 961 },
    { 921, 312, 121, 425, 161 },
    { 399, 232, 381, 532, 963 },
    { 400, 204, 349, 549, 694 },
};
} // namespace

int answerCode(int response, int draw)
{
    if (response < 1 || response > Responses || draw < 1 || draw > Draws)
        return 0;
    return Codes[response - 1][draw - 1];
}

qint16 decodeAnswer(qint16 field)
{
    for (int row = 0; row < Responses; ++row) {
        const qint16 response = qint16(row + 1);
        if (field == response)
            return response;
        for (qint16 code : Codes[row]) {
            if (field == code)
                return response;
        }
    }
    return field;
}

} // namespace testfile
