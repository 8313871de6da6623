#pragma once

#include <QtGlobal>

namespace testfile {

// The file never holds the number of the correct response itself but one of
// five codes reserved for that response, picked at random on every save.

// The code in column `draw` (1..5) of the row for `response` (1..4);
// 0 when either is out of range.
int answerCode(int response, int draw);

// How many codes each response has: a save draws one of them with
// drawOneTo(CodesPerResponse, r).
constexpr int CodesPerResponse = 5;

// The response number (1..4) for an answer field holding one of the row's
// codes or the plain number; any other value comes back unchanged and then
// matches no response.
qint16 decodeAnswer(qint16 field);

} // namespace testfile
