#pragma once

#include <QString>

namespace testfile {

// One question as it stands in the file: five text lines with their quotes,
// and the sixth line's number, not yet decoded.
struct QuestionRecord
{
    QString questionLine;
    QString responseLines[4];
    qint16 answerField = 0;
};

// The text a line shows: the line without its first and last character (the
// quotes, normally; whatever stands there otherwise). Characters are code
// points, so a character outside the BMP is never cut in half. A line of
// fewer than two characters gives Err::InvalidArgument and clears *text.
int textOfLine(const QString &line, QString *text);

} // namespace testfile
