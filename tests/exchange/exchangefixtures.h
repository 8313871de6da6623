#pragma once

// Questions as a teacher sees them, for the export and import suites.

#include "answercodes.h"
#include "exchangecommands.h"
#include "question.h"
#include "reader.h"
#include "testfiles.h"

#include <QByteArray>
#include <QList>
#include <QMetaType>
#include <QRandomGenerator>
#include <QString>
#include <QStringList>
#include <QTextStream>

namespace fixtures {

// One question as a teacher sees it: its text, the responses that hold
// text in their order, and the text of the right one ("" for none).
struct Seen
{
    QString text;
    QStringList responses;
    QString right;

    bool operator==(const Seen &o) const
    {
        return text == o.text && responses == o.responses && right == o.right;
    }
};

inline char *toString(const Seen &s)
{
    return qstrdup(QStringLiteral("{\"%1\" [%2] right \"%3\"}")
                           .arg(s.text, s.responses.join(QLatin1String(" | ")), s.right)
                           .toUtf8()
                           .constData());
}

inline Seen seen(const exchange::Question &q)
{
    return { q.text, q.choices, q.right >= 0 && q.right < q.choices.size() ? q.choices.at(q.right) : QString() };
}

inline QList<Seen> seen(const QList<exchange::Question> &questions)
{
    QList<Seen> out;
    for (const exchange::Question &q : questions)
        out.append(seen(q));
    return out;
}

// Every record of a test file as seen; false when the file does not read.
inline bool readSeen(const QString &path, QList<Seen> *out)
{
    out->clear();
    testfile::TestFileReader reader;
    if (reader.open(path) != 0)
        return false;
    while (!reader.atEnd()) {
        testfile::QuestionRecord record;
        if (reader.readRecord(&record) != 0)
            return false;
        Seen s;
        if (testfile::textOfLine(record.questionLine, &s.text) != 0)
            return false;
        const int right = testfile::decodeAnswer(record.answerField);
        for (int i = 0; i < 4; ++i) {
            QString response;
            if (testfile::textOfLine(record.responseLines[i], &response) != 0)
                return false;
            if (response.isEmpty())
                continue;
            s.responses.append(response);
            if (right == i + 1)
                s.right = response;
        }
        out->append(s);
    }
    return true;
}

// What an export or import command returned and wrote.
struct Run
{
    int status = -1;
    QString out;
    QString err;
};

// Imports with answer codes drawn from `seed`, so a test can repeat a draw.
inline Run runImport(exchange::ImportFormat format, const QString &source, const QString &testFile,
                     quint32 seed = 1)
{
    Run run;
    QTextStream out(&run.out);
    QTextStream err(&run.err);
    QRandomGenerator random(seed);
    run.status = exchange::importIntoTestFile(format, source, testFile, out, err, random);
    return run;
}

inline Run runExport(const QString &testFile, exchange::ExportFormat format, const QString &output)
{
    Run run;
    QTextStream err(&run.err);
    run.status = exchange::exportTestFile(testFile, format, output, err);
    return run;
}

} // namespace fixtures

Q_DECLARE_METATYPE(fixtures::Seen)
