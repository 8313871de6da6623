#pragma once

// The sixth line of a record as a number. Both readers parse it the same
// way, the full reader and the counter, so they stop at the same record.

#include <QByteArrayView>

namespace testfile::detail {

// Leading blanks are skipped and a comma or a blank ends the field; an
// empty field is 0; a sign may stand in front; a decimal fraction rounds
// half to even. Returns Err::TypeMismatch for a field that is not a number
// and Err::Overflow for one outside -32768..32767; *value is 0 then.
[[nodiscard]] int parseAnswerField(QByteArrayView line, qint16 *value);

} // namespace testfile::detail
