// libFuzzer target: any bytes as a test file. Reads every record, decodes
// each answer and shows each line, then checks that the fast count agrees
// with the full read (whole and in pieces) and that every record read
// survives being written and read again. The same input is also read and
// counted under small line limits, through a small buffer, so that lines
// past a limit and lines cut by a buffer or piece boundary are reached with
// inputs of a few bytes.

#include "answercodes.h"
#include "errors.h"
#include "fuzzcheck.h"
#include "linescanner.h"
#include "reader.h"
#include "recordcounter.h"
#include "testfiles.h"
#include "writer.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <unistd.h>

using namespace testfile;

namespace {

// What the writer makes of a record must read back as the same texts and the
// same answer field.
void checkRewrite(const QStringList &texts, qint16 answerField)
{
    for (const QString &text : texts) {
        if (hasLineBreak(text))
            return; // the writer turns these into spaces on purpose
    }
    TestFileReader reader;
    reader.openData(encodeRecord(texts.at(0), texts.mid(1), answerField));
    QuestionRecord again;
    CHECK(!reader.atEnd());
    CHECK(reader.readRecord(&again) == Err::None);
    CHECK(reader.atEnd());
    CHECK(again.answerField == answerField);
    const QString lines[5] = { again.questionLine, again.responseLines[0], again.responseLines[1],
                               again.responseLines[2], again.responseLines[3] };
    for (int i = 0; i < 5; ++i) {
        QString text;
        CHECK(textOfLine(lines[i], &text) == Err::None);
        CHECK(text == texts.at(i));
    }
}

// Reader and counter under limits the input picks (text 64..79, answer
// 1..8 bytes; the counter's text limit is at least a block of 64), the
// reader through a file of those bytes and a buffer just above the text
// limit: both must stop at the same record with the same error.
void checkSmallLimits(const QByteArray &bytes, uint8_t choice)
{
    const detail::LineLimits limits{ 64 + choice % 16, 1 + (choice / 16) % 8 };
    const qsizetype bufferSize = limits.text + 1 + choice % 3;

    static const QString path = QDir::tempPath() + QStringLiteral("/fuzz_testfile.%1").arg(::getpid());
    CHECK(writeFile(path, bytes));

    detail::InputFile file;
    CHECK(file.open(path) == Err::None);
    detail::LineScanner scanner(std::move(file), bufferSize);
    qint64 records = 0;
    int error = Err::None;
    while (!scanner.atEnd()) {
        QuestionRecord record;
        error = detail::readRecord(scanner, limits, &record);
        if (error != Err::None)
            break;
        ++records;
    }
    QFile::remove(path);

    qint64 counted = -1;
    CHECK(detail::countRecordsInPieces(bytes, 1 + choice % 7, &counted, limits) == error);
    CHECK(counted == records);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));

    TestFileReader reader;
    reader.openData(bytes);
    qint64 records = 0;
    int error = Err::None;
    while (!reader.atEnd()) {
        QuestionRecord record;
        error = reader.readRecord(&record);
        if (error != Err::None)
            break;
        ++records;

        const qint16 decoded = decodeAnswer(record.answerField);
        CHECK(decoded == record.answerField || (decoded >= 1 && decoded <= 4));

        const QString lines[5] = { record.questionLine, record.responseLines[0], record.responseLines[1],
                                   record.responseLines[2], record.responseLines[3] };
        QStringList texts;
        bool allShown = true;
        for (const QString &line : lines) {
            QString text;
            const int textError = textOfLine(line, &text);
            CHECK(textError == Err::None || textError == Err::InvalidArgument);
            CHECK(textError == Err::None ? text.size() <= line.size() - 2 : text.isEmpty());
            allShown = allShown && textError == Err::None;
            texts << text;
        }
        if (allShown)
            checkRewrite(texts, record.answerField);
    }
    CHECK(error == Err::None || error == Err::InputPastEnd || error == Err::TypeMismatch
          || error == Err::Overflow || error == Err::BadRecordLength);

    qint64 counted = -1;
    const int countError = countRecordsInData(bytes, &counted);
    CHECK(countError == error);
    CHECK(counted == records);

    // The counter of large files takes them in pieces; put the boundaries
    // somewhere the input chooses as well.
    const qsizetype pieceSize = size == 0 ? 1 : 1 + data[0] % 67;
    counted = -1;
    CHECK(detail::countRecordsInPieces(bytes, pieceSize, &counted) == error);
    CHECK(counted == records);

    checkSmallLimits(bytes, size == 0 ? 0 : data[size - 1]);
    return 0;
}
