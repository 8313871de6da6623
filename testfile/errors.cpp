#include "errors.h"

#include <QCoreApplication>
#include <QFileInfo>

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
    case Err::TypeMismatch: return FileError::tr("Type mismatch error");
    case Err::BadFileNameOrNumber: return FileError::tr("Bad File Name or Number");
    case Err::FileNotFound: return FileError::tr("File not Found");
    case Err::BadFileMode: return FileError::tr("Bad File Mode");
    case Err::FileAlreadyOpen: return FileError::tr("File Already Open");
    case Err::DeviceIOError: return FileError::tr("Device I/O Error");
    case Err::FileAlreadyExists: return FileError::tr("File Already Exists");
    case Err::BadRecordLength: return FileError::tr("Bad Record Length");
    case Err::DiskFull: return FileError::tr("Disk Full");
    case Err::InputPastEnd: return FileError::tr("Input Past End");
    case Err::BadRecordNumber: return FileError::tr("Bad Record Number");
    case Err::BadFileName: return FileError::tr("Bad File Name");
    case Err::DeviceUnavailable: return FileError::tr("That device appears unavailable");
    case Err::PermissionDenied: return FileError::tr("Permission Denied");
    case Err::DiskNotReady: return FileError::tr("Disk is not ready.  Insert disk in the drive and close the door.");
    case Err::RenameAcrossDisks: return FileError::tr("Can't Rename with Different Drive");
    case Err::PathFileAccessError: return FileError::tr("Path/File Access Error");
    case Err::PathNotFound: return FileError::tr("Path not found");
    case Err::PrinterError: return FileError::tr("Printer Error");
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
