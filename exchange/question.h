#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace exchange {

// One multiple-choice question on its way into or out of a test file: its
// text, its choices in order and which one is right.
struct Question
{
    QString text;
    QStringList choices;
    int right = -1; // index into choices; -1 when no choice is right
    int line = 0;   // where the question starts in the file it came from
};

// A question left out, and why, in words a teacher can act on.
struct Note
{
    int line = 0;
    QString why;
};

enum class ExportFormat { Gift, Aiken, MoodleXml };
enum class ImportFormat { Gift, Aiken, Kvtml };

} // namespace exchange
