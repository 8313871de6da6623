#pragma once

// Test files of a realistic shape for the benchmarks: a question of about
// seventy characters and four short responses per record.

#include "answercodes.h"
#include "writer.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

inline QByteArray benchTestFile(qint64 records)
{
    QByteArray bytes;
    bytes.reserve(records * 200);
    for (qint64 i = 0; i < records; ++i) {
        const QString question =
            QStringLiteral("Question %1: which of the following statements about topic %2 is true?")
                .arg(i + 1)
                .arg(i % 97);
        const QStringList responses = {
            QStringLiteral("It is always the case"), QStringLiteral("It never happens, \"mostly\""),
            QStringLiteral("Only on Tuesdays"), QStringLiteral("None of the above"),
        };
        const int response = int(i % 4) + 1;
        const int draw = int(i % 5) + 1;
        bytes += testfile::encodeRecord(question, responses, qint16(testfile::answerCode(response, draw)));
    }
    return bytes;
}
