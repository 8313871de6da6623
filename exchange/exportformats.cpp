/*
 * Turns a test file's records into Question values and writes them out as GIFT, Aiken or Moodle
 * XML. readTestFileQuestions reads each record, keeps only the responses that hold text, and turns
 * the answer field into an index among those kept. exportQuestions then passes each question to
 * the writer for the chosen format. Questions a format cannot hold become Notes in the skipped
 * list, each carrying the question's first line; warnings are collected the same way. A question
 * counts as exported when its writer added no skip note.
 */
#include "exportformats.h"
#include "importformats.h"

#include "answercodes.h"
#include "errors.h"
#include "reader.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QXmlStreamWriter>

namespace exchange {

namespace {

constexpr int LinesPerRecord = 6;

QString tr(const char *text)
{
    return QCoreApplication::translate("exchange", text);
}

QString noRightAnswer()
{
    return tr("its answer field names no response that holds text");
}

QString gift(const Question &q, QList<Note> *skipped, QList<Note> *warnings)
{
    if (q.choices.size() < 2) {
        skipped->append({ q.line, tr("fewer than two responses with text") });
        return {};
    }
    // GIFT has no escape for these two.
    static const QRegularExpression weightLike(QStringLiteral("^\\s*%-?[0-9.]+%"));
    // Every response is checked before anything is written, so a skipped question adds nothing to
    // the text.
    for (const QString &choice : q.choices) {
        if (choice.contains(QLatin1String("->"))) {
            skipped->append({ q.line, tr("a response holds \"->\", which GIFT reads as a matching question") });
            return {};
        }
        if (weightLike.match(choice).hasMatch()) {
            skipped->append({ q.line, tr("a response starts like %50%, which GIFT reads as a weight") });
            return {};
        }
    }
    // With no right answer, no index matches q.right, so every response is written with "~".
    if (q.right < 0)
        warnings->append({ q.line, tr("exported without a right answer: %1").arg(noRightAnswer()) });

    // [plain]: the texts are plain text, so "<b>" must not turn bold.
    QString out = QLatin1String("[plain]") + escapeGift(q.text) + QLatin1String(" {\n");
    // For example, q.right == 1 with three responses gives "\t~" for A, "\t=" for B and "\t~" for
    // C.
    for (int i = 0; i < q.choices.size(); ++i)
        out += QLatin1String(i == q.right ? "\t=" : "\t~") + escapeGift(q.choices.at(i)) + QLatin1Char('\n');
    out += QLatin1String("}\n\n");
    return out;
}

// Aiken has no escapes: a question line that looks like a choice or an
// answer line would be read back as one.
QString aiken(const Question &q, QList<Note> *skipped)
{
    // The trimmed text is both checked and written, so leading blanks cannot hide a line that
    // reads as a choice or answer marker.
    const QString text = q.text.trimmed();
    QString why;
    if (q.right < 0)
        why = tr("Aiken needs a right answer, and %1").arg(noRightAnswer());
    else if (q.choices.size() < 2)
        why = tr("fewer than two responses with text");
    else if (text.isEmpty())
        why = tr("the question text is empty, which Aiken cannot hold");
    else if (isAikenMarkerLine(text))
        why = tr("the question text starts like an Aiken choice or answer line");
    if (!why.isEmpty()) {
        skipped->append({ q.line, why });
        return {};
    }
    QString out = text + QLatin1Char('\n');
    // Letters follow the index: index 2 is written as "C. ", and ANSWER uses the same letter for
    // q.right.
    for (int i = 0; i < q.choices.size(); ++i)
        out += QString(QLatin1Char(char('A' + i))) + QLatin1String(". ") + q.choices.at(i).trimmed() + QLatin1Char('\n');
    out += QLatin1String("ANSWER: ") + QString(QLatin1Char(char('A' + q.right))) + QLatin1String("\n\n");
    return out;
}

// Writes one element with format="plain_text" and a text child. The fraction attribute appears
// only when one is given, so questiontext has none while each answer gets 100 or 0.
void writeText(QXmlStreamWriter &xml, const QString &element, const QString &text,
               const QString &fraction = QString())
{
    xml.writeStartElement(element);
    if (!fraction.isEmpty())
        xml.writeAttribute(QStringLiteral("fraction"), fraction);
    xml.writeAttribute(QStringLiteral("format"), QStringLiteral("plain_text"));
    xml.writeTextElement(QStringLiteral("text"), text);
    xml.writeEndElement();
}

// The name a question bank lists: the start of the question.
QString questionName(const Question &q, int number)
{
    constexpr int Longest = 60;
    const QString text = q.text.simplified();
    if (text.isEmpty())
        return tr("Question %1").arg(number);
    // Longer texts are cut to 57 characters plus "...", which keeps every name at 60 characters or
    // fewer.
    return text.size() <= Longest ? text : text.left(Longest - 3) + QLatin1String("...");
}

} // namespace

// Puts a backslash before each of these seven characters, so "a=b" becomes "a\=b".
QString escapeGift(const QString &text)
{
    QString out;
    out.reserve(text.size() + 8);
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'\\': case u'~': case u'=': case u'#': case u'{': case u'}': case u':':
            out += QLatin1Char('\\');
            break;
        default:
            break;
        }
        out += c;
    }
    return out;
}

int readTestFileQuestions(const QString &path, QList<Question> *questions, int *errorLine)
{
    // Both outputs are reset first, so on an error the caller gets an empty list and the first
    // line of the failing record.
    questions->clear();
    *errorLine = 0;
    testfile::TestFileReader reader;
    int error = reader.open(path);
    if (error != testfile::Err::None)
        return error;
    int firstLine = 1;
    while (!reader.atEnd()) {
        testfile::QuestionRecord record;
        error = reader.readRecord(&record);
        Question q;
        if (error == testfile::Err::None)
            error = testfile::textOfLine(record.questionLine, &q.text);
        int right = -1;
        // right is an index among the kept responses. If response 1 is empty and the answer field
        // names response 3, the loop gives right = 1.
        const int response = testfile::decodeAnswer(record.answerField);
        for (int i = 0; i < 4 && error == testfile::Err::None; ++i) {
            QString choice;
            error = testfile::textOfLine(record.responseLines[i], &choice);
            if (choice.isEmpty())
                continue;
            if (response == i + 1)
                right = int(q.choices.size());
            q.choices.append(choice);
        }
        // One bad record discards every question read so far, so a partial list never reaches an
        // export.
        if (error != testfile::Err::None) {
            *errorLine = firstLine;
            questions->clear();
            return error;
        }
        q.right = right;
        q.line = firstLine;
        questions->append(q);
        firstLine += LinesPerRecord;
    }
    return testfile::Err::None;
}

ExportOutcome exportQuestions(const QList<Question> &questions, ExportFormat format)
{
    ExportOutcome outcome;
    if (format == ExportFormat::MoodleXml) {
        QXmlStreamWriter xml(&outcome.text);
        xml.setAutoFormatting(true);
        xml.writeStartDocument();
        xml.writeStartElement(QStringLiteral("quiz"));
        for (const Question &q : questions) {
            // Moodle XML skips only questions with no responses at all; a single response is still
            // written.
            if (q.choices.isEmpty()) {
                outcome.skipped.append({ q.line, tr("no response holds text") });
                continue;
            }
            if (q.right < 0)
                outcome.warnings.append({ q.line, tr("exported without a right answer: %1").arg(noRightAnswer()) });
            xml.writeStartElement(QStringLiteral("question"));
            xml.writeAttribute(QStringLiteral("type"), QStringLiteral("multichoice"));
            xml.writeStartElement(QStringLiteral("name"));
            // The number counts exported questions only, so skipped questions leave no gaps in the
            // default names.
            xml.writeTextElement(QStringLiteral("text"), questionName(q, outcome.exported + 1));
            xml.writeEndElement();
            writeText(xml, QStringLiteral("questiontext"), q.text);
            xml.writeTextElement(QStringLiteral("single"), QStringLiteral("true"));
            // The responses keep their order, as they do in the test window.
            xml.writeTextElement(QStringLiteral("shuffleanswers"), QStringLiteral("false"));
            xml.writeTextElement(QStringLiteral("answernumbering"), QStringLiteral("abc"));
            for (int i = 0; i < q.choices.size(); ++i)
                writeText(xml, QStringLiteral("answer"), q.choices.at(i),
                          i == q.right ? QStringLiteral("100") : QStringLiteral("0"));
            xml.writeEndElement();
            ++outcome.exported;
        }
        xml.writeEndElement();
        xml.writeEndDocument();
        return outcome;
    }

    QString text;
    for (const Question &q : questions) {
        // Neither writer reports a skip directly; a question that grew the skipped list was left
        // out.
        const qsizetype before = outcome.skipped.size();
        text += format == ExportFormat::Gift ? gift(q, &outcome.skipped, &outcome.warnings)
                                             : aiken(q, &outcome.skipped);
        if (outcome.skipped.size() == before)
            ++outcome.exported;
    }
    outcome.text = text.toUtf8();
    return outcome;
}

} // namespace exchange
