#pragma once
// The run-time failures the digest and file-mark classes report by number
// (in their intError) and, where a box is shown, by description. The
// numbers are those a stored intError of these classes has always carried.

#include <QString>

namespace extlibs {

enum RuntimeErrorNumber : qint16 {
    kErrInvalidCall = 5,
    kErrOverflow = 6,
    kErrSubscript = 9,
    kErrBadFileName = 52,
    kErrFileNotFound = 53,
    kErrPastEndOfFile = 62,
    kErrPathFileAccess = 75,
};

// The description a user is shown for the number.
QString runtimeErrorDescription(int number);

// 0 when `path` opens for reading as raw bytes; otherwise the number of the
// failure: kErrBadFileName for an empty name, kErrFileNotFound when nothing
// is there, kErrPathFileAccess when it is a folder or cannot be read.
qint16 openForReadingError(const QString& path);

}  // namespace extlibs
