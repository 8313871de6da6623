#pragma once

#include <QString>

namespace testfile {

// Runtime error numbers. 0 means success; every other number is one the
// windows hand to their error report, which turns it into text through
// fileErrorMessage().
namespace Err {
constexpr int None = 0;
constexpr int InvalidArgument = 5;
constexpr int Overflow = 6;
constexpr int SubscriptOutOfRange = 9;
constexpr int TypeMismatch = 13;
constexpr int BadFileNameOrNumber = 52;
constexpr int FileNotFound = 53;
constexpr int BadFileMode = 54;
constexpr int FileAlreadyOpen = 55;
constexpr int DeviceIOError = 57;
constexpr int FileAlreadyExists = 58;
constexpr int BadRecordLength = 59;
constexpr int DiskFull = 61;
constexpr int InputPastEnd = 62;
constexpr int BadRecordNumber = 63;
constexpr int BadFileName = 64;
constexpr int DeviceUnavailable = 68;
constexpr int PermissionDenied = 70;
constexpr int DiskNotReady = 71;
constexpr int RenameAcrossDisks = 74;
constexpr int PathFileAccessError = 75;
constexpr int PathNotFound = 76;
constexpr int PrinterError = 482;
} // namespace Err

// The message shown for an error number. The number is kept in 16 bits
// first, as the error report does; numbers without a message of their own
// read "Undetermined error = " followed by the number.
QString fileErrorMessage(int errorNumber);

// Maps an errno value from a failed system call on the test file to an error
// number. For ENOENT the path (when given) decides between a missing file and
// a missing folder on the way to it.
[[nodiscard]] int errorFromErrno(int errnoValue, const QString &path = QString());

} // namespace testfile
