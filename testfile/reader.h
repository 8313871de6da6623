#pragma once

#include "testfile/record.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace testfile {

// Reads a test file record by record: open(), then atEnd() before each
// record and readRecord() while it is false. The whole file is read at
// open(), so no file stays open between calls and nothing can change under
// the reader halfway.
//
// Each line is taken as UTF-8 when it is valid UTF-8 and as Windows-1252
// otherwise, so files written by other programs in the old code page still
// read. A leading UTF-8 byte order mark is skipped; CR LF, LF and a lone CR
// all end a line.
class TestFileReader
{
public:
    // Returns an error number: 53 for a missing file, 76 for a missing
    // folder, 70 when access is denied, 75 for a folder, a device, a FIFO or
    // a file beyond 64 MiB.
    int open(const QString &path);

    // Starts reading from bytes already in memory; the same parsing as
    // open() uses.
    void openData(const QByteArray &bytes);

    bool atEnd() const;

    // Reads the next record. Returns Err::InputPastEnd when the file ends
    // inside the record (a record cut short, a blank line after the last
    // one), Err::TypeMismatch or Err::Overflow for an answer field that is
    // not a 16-bit number.
    int readRecord(QuestionRecord *record);

    void close();

private:
    QByteArray m_bytes;
    qsizetype m_pos = 0;
};

// Counts the complete records of the file at `path` without building any
// text, for the authoring window. Returns the error a full read would give,
// with *count holding the records read before it.
int countRecords(const QString &path, qint64 *count);

// The same over bytes already in memory.
int countRecordsInData(QByteArrayView bytes, qint64 *count);

} // namespace testfile
