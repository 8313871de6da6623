#pragma once

#include "question.h"

#include <QByteArray>

class QRandomGenerator;

namespace exchange {

struct ImportOutcome
{
    QList<Question> questions; // each with its choices and one right one
    QList<Note> skipped;
    // Set when the file as a whole cannot be read; then nothing of it counts.
    QString error;
    int errorLine = 0;
};

// Text of a GIFT or Aiken file: UTF-8 (a leading byte order mark skipped),
// or Windows-1252 when the bytes are not valid UTF-8.
QString decodeText(const QByteArray &bytes);

ImportOutcome parseGift(const QString &text);
ImportOutcome parseAiken(const QString &text);
// Whether parseAiken takes this line, already trimmed, for a choice or the
// ANSWER line rather than question text.
bool isAikenMarkerLine(const QString &line);
// Each entry's term becomes a question, its meaning the right choice and
// three meanings of other entries the wrong ones, placed at random.
ImportOutcome parseKvtml(const QByteArray &bytes, QRandomGenerator &random);

} // namespace exchange
