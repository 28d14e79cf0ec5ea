#pragma once
// The run-time failures the digest and file-mark classes report by number
// (in their intError) and, where a box is shown, by description from the
// runtime's one table. The numbers are those a stored intError of these
// classes has always carried.

#include "common/platform/RuntimeFailure.h"

#include <QString>

namespace extlibs {

enum RuntimeErrorNumber : qint16 {
    kErrInvalidCall = platform::kErrInvalidCall,
    kErrOverflow = platform::kErrOverflow,
    kErrSubscript = platform::kErrSubscript,
    kErrBadFileName = platform::kErrBadFileName,
    kErrFileNotFound = platform::kErrFileNotFound,
    kErrPastEndOfFile = platform::kErrPastEndOfFile,
    kErrPathFileAccess = platform::kErrPathFileAccess,
};

// The description a user is shown for the number: the runtime's table.
inline QString runtimeErrorDescription(int number) { return platform::runtimeErrorText(number); }

// 0 when `path` opens for reading as raw bytes; otherwise the number of the
// failure: kErrBadFileName for an empty name, kErrFileNotFound when nothing
// is there, kErrPathFileAccess when it is a folder or cannot be read.
qint16 openForReadingError(const QString& path);

}  // namespace extlibs
