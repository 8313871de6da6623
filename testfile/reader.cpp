#include "reader.h"

#include "answerfield.h"
#include "errors.h"
#include "inputfile.h"
#include "linescanner.h"
#include "recordcounter.h"

#include <QStringDecoder>

namespace testfile {

QString decodeText(QByteArrayView bytes)
{
    // A BOM is a character like any other here, even at the start;
    // fromUtf8() would drop it there.
    if (bytes.isValidUtf8()) {
        QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
        return utf8.decode(bytes);
    }

    // Qt finds this code page only by name through ICU.
    QStringDecoder ansi("windows-1252");
    if (ansi.isValid())
        return ansi.decode(bytes);
    return QString::fromLatin1(bytes);
}

namespace detail {

int readRecord(LineScanner &scanner, const LineLimits &limits, QuestionRecord *record)
{
    *record = QuestionRecord();
    QString *const texts[5] = { &record->questionLine, &record->responseLines[0],
                                &record->responseLines[1], &record->responseLines[2],
                                &record->responseLines[3] };
    QByteArrayView line;
    for (QString *text : texts) {
        if (const int error = scanner.nextLine(limits.text, &line))
            return error;
        *text = decodeText(line);
    }
    if (const int error = scanner.nextLine(limits.answer, &line))
        return error;
    const int error = parseAnswerField(line, &record->answerField);
    scanner.settle();
    return error;
}

} // namespace detail

TestFileReader::TestFileReader() = default;
TestFileReader::~TestFileReader() = default;
TestFileReader::TestFileReader(TestFileReader &&) noexcept = default;
TestFileReader &TestFileReader::operator=(TestFileReader &&) noexcept = default;

int TestFileReader::open(const QString &path)
{
    close();
    detail::InputFile file;
    if (const int error = file.open(path))
        return error;
    if (file.size() > MaxFileSize)
        return Err::PathFileAccessError;
    auto scanner = std::make_unique<detail::LineScanner>(std::move(file));
    // A failed first read is an error of the open, as it always was.
    if (const int error = scanner->error())
        return error;
    m_scanner = std::move(scanner);
    return Err::None;
}

void TestFileReader::openData(const QByteArray &bytes)
{
    m_scanner = std::make_unique<detail::LineScanner>(bytes);
}

bool TestFileReader::atEnd() const
{
    return !m_scanner || m_scanner->atEnd();
}

int TestFileReader::readRecord(QuestionRecord *record)
{
    if (!m_scanner) {
        *record = QuestionRecord();
        return Err::InputPastEnd;
    }
    return detail::readRecord(*m_scanner, detail::LineLimits(), record);
}

void TestFileReader::close()
{
    m_scanner.reset();
}

qint64 TestFileReader::bytesRead() const
{
    return m_scanner ? m_scanner->bytesRead() : 0;
}

int readWholeFile(const QString &path, QByteArray *bytes)
{
    detail::InputFile file;
    if (const int error = file.open(path))
        return error;
    if (file.size() > MaxFileSize)
        return Err::PathFileAccessError;
    // One byte more than the size seen, so a file that grew is noticed.
    bytes->resize(file.size() + 1);
    qsizetype filled = 0;
    if (const int error = file.read(bytes->data(), bytes->size(), &filled))
        return error;
    if (filled > file.size())
        return Err::PathFileAccessError;
    bytes->resize(filled);
    return Err::None;
}

int countRecordsInData(QByteArrayView bytes, qint64 *count)
{
    return detail::countRecordsInPieces(bytes, qMax<qsizetype>(bytes.size(), 1), count);
}

int countRecords(const QString &path, qint64 *count)
{
    *count = 0;
    detail::InputFile file;
    if (const int error = file.open(path))
        return error;
    return detail::countRecordsInFile(file, count, MaxCountedRecords);
}

} // namespace testfile
