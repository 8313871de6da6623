#include "testfile/errors.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFile>

#include <cerrno>

namespace {
// The messages are shown, never written to a file, so they follow the
// desktop's language.
struct FileError
{
    Q_DECLARE_TR_FUNCTIONS(FileError)
};
} // namespace

namespace testfile {

QString fileErrorMessage(int errorNumber)
{
    // Error numbers travel as 16-bit values, so 65589 is 53 here.
    const qint16 number = qint16(errorNumber);
    switch (number) {
    case 13: return FileError::tr("Type mismatch error");
    case 52: return FileError::tr("Bad File Name or Number");
    case 53: return FileError::tr("File not Found");
    case 54: return FileError::tr("Bad File Mode");
    case 55: return FileError::tr("File Already Open");
    case 57: return FileError::tr("Device I/O Error");
    case 58: return FileError::tr("File Already Exists");
    case 59: return FileError::tr("Bad Record Length");
    case 61: return FileError::tr("Disk Full");
    case 62: return FileError::tr("Input Past End");
    case 63: return FileError::tr("Bad Record Number");
    case 64: return FileError::tr("Bad File Name");
    case 68: return FileError::tr("That device appears unavailable");
    case 70: return FileError::tr("Permission Denied");
    case 71: return FileError::tr("Disk is not ready.  Insert disk in the drive and close the door.");
    case 74: return FileError::tr("Can't Rename with Different Drive");
    case 75: return FileError::tr("Path/File Access Error");
    case 76: return FileError::tr("Path not found");
    case 482: return FileError::tr("Printer Error");
    }
    return FileError::tr("Undetermined error = %1").arg(number);
}

// The one table from the system's reasons to the numbers the user sees.
//
//   errno                         number  message
//   ----------------------------  ------  -----------------------
//   ENOENT, folder of path exists   53    File not Found
//   ENOENT, folder of path missing  76    Path not found
//   ENOTDIR                         76    Path not found
//   EACCES, EPERM, EROFS            70    Permission Denied
//   ENOSPC, EDQUOT, EFBIG           61    Disk Full
//   EIO                             57    Device I/O Error
//   ENAMETOOLONG, EILSEQ            64    Bad File Name
//   EISDIR                          75    Path/File Access Error
//   anything else (0 included)      75    Path/File Access Error
//
// A path that names a folder, a FIFO or a device is refused by the callers
// with 75 as well, after fstat(), because opening those does not fail.
int errorFromErrno(int errnoValue, const QString &path)
{
    switch (errnoValue) {
    case ENOENT:
        if (!path.isEmpty() && !QFileInfo(QFileInfo(path).absolutePath()).isDir())
            return Err::PathNotFound;
        return Err::FileNotFound;
    case ENOTDIR:
        return Err::PathNotFound;
    case EACCES:
    case EPERM:
    case EROFS:
        return Err::PermissionDenied;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return Err::DiskFull;
    case EIO:
        return Err::DeviceIOError;
    case ENAMETOOLONG:
    case EILSEQ:
        return Err::BadFileName;
    case EISDIR:
    default:
        return Err::PathFileAccessError;
    }
}

} // namespace testfile
