#pragma once

#include <QtGlobal>

namespace testfile {

// The file never holds the number of the correct response itself but one of
// five codes reserved for that response, picked at random on every save.

// The code in column `draw` (1..5) of the row for `response` (1..4);
// 0 when either is out of range.
int answerCode(int response, int draw);

// The column picked by a uniform draw r with 0 <= r < 1: int(r * 5 + 1),
// worked in single precision so that the boundaries fall exactly where the
// float arithmetic puts them. Values outside [0, 1) are held to 1..5.
int drawFromUniform(float r);

// The response number (1..4) for an answer field holding one of the row's
// codes or the plain number; any other value comes back unchanged and then
// matches no response.
qint16 decodeAnswer(qint16 field);

} // namespace testfile
