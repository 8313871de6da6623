#include "testfile/reader.h"

#include "testfile/errors.h"
#include "testfile/filedescriptor.h"
#include "testfile/linescan.h"

#include <QStringDecoder>

namespace testfile {

namespace {

bool isAscii(QByteArrayView bytes)
{
    for (char c : bytes) {
        if (uchar(c) >= 0x80)
            return false;
    }
    return true;
}

QString decodeLine(QByteArrayView bytes)
{
    if (isAscii(bytes))
        return QString::fromLatin1(bytes);

    // Stateless: a character cut off at the end of the line must count as
    // invalid instead of waiting for more input. ConvertInitialBom: a BOM
    // inside the file is a character of the line, not a marker.
    QStringDecoder utf8(QStringConverter::Utf8,
                        QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;

    // Qt finds this code page only by name through ICU.
    QStringDecoder ansi("windows-1252");
    if (ansi.isValid())
        return ansi.decode(bytes);
    return QString::fromLatin1(bytes);
}

} // namespace

int TestFileReader::open(const QString &path)
{
    close();
    QByteArray bytes;
    const int error = detail::loadTestFile(path, &bytes);
    if (error != Err::None)
        return error;
    openData(bytes);
    return Err::None;
}

void TestFileReader::openData(const QByteArray &bytes)
{
    m_bytes = bytes;
    m_pos = detail::byteOrderMarkLength(m_bytes);
}

bool TestFileReader::atEnd() const
{
    return m_pos >= m_bytes.size();
}

int TestFileReader::readRecord(QuestionRecord *record)
{
    detail::LineScanner scanner(QByteArrayView(m_bytes).sliced(m_pos));
    detail::RecordBytes bytes;
    const int error = detail::scanRecord(scanner, &bytes);
    m_pos = m_bytes.size() - scanner.remaining();

    record->questionLine = decodeLine(bytes.textLines[0]);
    for (int i = 0; i < 4; ++i)
        record->responseLines[i] = decodeLine(bytes.textLines[i + 1]);
    record->answerField = bytes.answerField;
    return error;
}

void TestFileReader::close()
{
    m_bytes.clear();
    m_pos = 0;
}

int countRecordsInData(QByteArrayView bytes, qint64 *count)
{
    return detail::countRecordsInPieces(bytes, qMax<qsizetype>(bytes.size(), 1), count);
}

int countRecords(const QString &path, qint64 *count)
{
    *count = 0;
    int raw = -1;
    qint64 size = 0;
    const int error = detail::openTestFile(path, &raw, &size);
    if (error != Err::None)
        return error;
    detail::FileDescriptor file(raw);

    // Small pieces that stay in the cache: counting a large file then costs
    // about what copying it out of the page cache costs.
    constexpr qsizetype PieceSize = 128 * 1024;
    QByteArray buffer(PieceSize, Qt::Uninitialized);
    detail::RecordCounter counter;
    qint64 total = 0;
    for (;;) {
        qsizetype filled = 0;
        const int readError = detail::readFully(file.get(), buffer.data(), PieceSize, &filled);
        if (readError != Err::None)
            return readError;
        QByteArrayView piece(buffer.constData(), filled);
        if (total == 0)
            piece = piece.sliced(detail::byteOrderMarkLength(piece));
        total += filled;
        if (total > detail::MaxFileSize)
            return Err::PathFileAccessError; // grew past the limit while read
        counter.feed(piece);
        if (filled < PieceSize)
            break;
    }
    return counter.finish(count);
}

} // namespace testfile
