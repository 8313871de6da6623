#include "errors.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>

using namespace testfile;

class tst_FileErrors : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void message_data();
    void message();
    void fromErrno_data();
    void fromErrno();

private:
    QTemporaryDir m_dir;
};

void tst_FileErrors::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_dir.isValid());
    QFile file(m_dir.filePath("plain.txt"));
    QVERIFY(file.open(QIODevice::WriteOnly));
}

void tst_FileErrors::message_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("message");

    QTest::addRow("13") << 13 << "Type mismatch error";
    QTest::addRow("52") << 52 << "Bad File Name or Number";
    QTest::addRow("53") << 53 << "File not Found";
    QTest::addRow("54") << 54 << "Bad File Mode";
    QTest::addRow("55") << 55 << "File Already Open";
    QTest::addRow("57") << 57 << "Device I/O Error";
    QTest::addRow("58") << 58 << "File Already Exists";
    QTest::addRow("59") << 59 << "Bad Record Length";
    QTest::addRow("61") << 61 << "Disk Full";
    QTest::addRow("62") << 62 << "Input Past End";
    QTest::addRow("63") << 63 << "Bad Record Number";
    QTest::addRow("64") << 64 << "Bad File Name";
    QTest::addRow("68") << 68 << "That device appears unavailable";
    QTest::addRow("70") << 70 << "Permission Denied";
    QTest::addRow("71 (two spaces)")
        << 71 << "Disk is not ready.  Insert disk in the drive and close the door.";
    QTest::addRow("74") << 74 << "Can't Rename with Different Drive";
    QTest::addRow("75") << 75 << "Path/File Access Error";
    QTest::addRow("76") << 76 << "Path not found";
    QTest::addRow("482") << 482 << "Printer Error";

    QTest::addRow("9, question index") << 9 << "Undetermined error = 9";
    QTest::addRow("5, short line") << 5 << "Undetermined error = 5";
    QTest::addRow("0") << 0 << "Undetermined error = 0";
    QTest::addRow("negative") << -3 << "Undetermined error = -3";
    QTest::addRow("between table rows") << 56 << "Undetermined error = 56";
    QTest::addRow("largest") << 32767 << "Undetermined error = 32767";
    // Numbers are kept in 16 bits before the look-up.
    QTest::addRow("wraps to negative") << 32768 << "Undetermined error = -32768";
    QTest::addRow("wraps onto 53") << 65536 + 53 << "File not Found";
}

void tst_FileErrors::message()
{
    QFETCH(int, number);
    QFETCH(QString, message);

    QCOMPARE(fileErrorMessage(number), message);
}

void tst_FileErrors::fromErrno_data()
{
    QTest::addColumn<int>("errnoValue");
    QTest::addColumn<QString>("path"); // relative to the test folder; empty for none
    QTest::addColumn<int>("number");

    QTest::addRow("missing file") << ENOENT << "absent.txt" << Err::FileNotFound;
    QTest::addRow("missing folder") << ENOENT << "no-such-folder/absent.txt" << Err::PathNotFound;
    QTest::addRow("file used as folder, ENOENT") << ENOENT << "plain.txt/absent.txt" << Err::PathNotFound;
    QTest::addRow("ENOENT without path") << ENOENT << "" << Err::FileNotFound;
    QTest::addRow("ENOTDIR") << ENOTDIR << "" << Err::PathNotFound;
    QTest::addRow("EACCES") << EACCES << "" << Err::PermissionDenied;
    QTest::addRow("EPERM") << EPERM << "" << Err::PermissionDenied;
    QTest::addRow("EROFS") << EROFS << "" << Err::PermissionDenied;
    QTest::addRow("ENOSPC") << ENOSPC << "" << Err::DiskFull;
    QTest::addRow("EDQUOT") << EDQUOT << "" << Err::DiskFull;
    QTest::addRow("EFBIG") << EFBIG << "" << Err::DiskFull;
    QTest::addRow("EIO") << EIO << "" << Err::DeviceIOError;
    QTest::addRow("EISDIR") << EISDIR << "" << Err::PathFileAccessError;
    QTest::addRow("ENAMETOOLONG") << ENAMETOOLONG << "" << Err::BadFileName;
    QTest::addRow("ELOOP") << ELOOP << "" << Err::PathFileAccessError;
    QTest::addRow("stale 0") << 0 << "" << Err::PathFileAccessError;
}

void tst_FileErrors::fromErrno()
{
    QFETCH(int, errnoValue);
    QFETCH(QString, path);
    QFETCH(int, number);

    const QString fullPath = path.isEmpty() ? QString() : m_dir.filePath(path);
    QCOMPARE(errorFromErrno(errnoValue, fullPath), number);
}

QTEST_GUILESS_MAIN(tst_FileErrors)
#include "tst_fileerrors.moc"
