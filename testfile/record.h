#pragma once

#include <QString>

namespace testfile {

// The longest text line a test file may hold, in bytes, quotes included.
// Far above any question a teacher types, far below what makes laying out
// the text in a window slow (that cost grows with the square of a line
// without spaces). Longer lines are refused as a bad record length.
constexpr qsizetype MaxTextLineBytes = 16 * 1024;

// The most characters an authoring field takes: even at three UTF-8 bytes
// per character, and with its quotes, the text stays within
// MaxTextLineBytes, so the program never writes a line it would refuse.
constexpr int MaxTextLength = int((MaxTextLineBytes - 2) / 3);

// The longest answer line, in bytes; an answer code has at most six.
constexpr qsizetype MaxAnswerLineBytes = 64;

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
[[nodiscard]] int textOfLine(const QString &line, QString *text);

} // namespace testfile
