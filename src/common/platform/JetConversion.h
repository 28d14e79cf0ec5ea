#pragma once
// Jet files of the Windows editions and their sibling programs, as the
// programs meet them: told by their header bytes, and read only through a
// converted copy in this program's own database form.
//
// The conversion runs in a child program of ours ("jetconvert", beside the
// program in the main folder), never in the caller's process: the library
// that reads Jet files hangs, allocates without end or crashes on some
// damaged files. The child is bounded in time (growing with the file's
// size) and in address space, leaves no core file, and says nothing on the
// user's terminal. Whatever way it fails (its own refusal, a crash, a
// signal, a bound reached), the caller gets one error naming the user's
// file and why, the user's file is left as it was, and nothing of the
// conversion is left behind.
//
//     platform::ConvertedJetCopy copy(userFile, platform::tempFolder());
//     if (copy.path().isEmpty()) return report(copy.error().description());
//     database.open(copy.path(), ...);

#include "common/platform/DatabaseError.h"
#include "common/platform/Process.h"

#include <QString>

#include <memory>

class QTemporaryDir;

namespace platform {

// What a file's first bytes say of it as a Jet file.
struct JetHeader {
    bool jet = false;  // a Jet 3 or Jet 4 header (it may still be damaged further on)
    bool jet4 = true;
    int pageSize = 4096;
};
JetHeader readJetHeader(const QString& path);
// How callers tell a Jet file from one of ours, whatever its name.
bool looksLikeJet(const QString& path);

// The child program; by default "jetconvert" in the folder of the running
// program. The test and benchmark programs, which live elsewhere, point it
// to the built main folder's.
void setJetConverterProgram(const QString& path);
QString jetConverterProgram();

// The bounds a conversion of a file of `bytes` runs within: ten seconds and
// two more a MiB; 1 GiB of address space and sixteen times the file.
ProcessBounds jetConversionBounds(qint64 bytes);

// The converted copy of a Jet file in an owner-only temporary folder of its
// own under `folder`, removed with the object. `shownName` is the file the
// user knows, which every error names (the Jet file itself when empty):
// the backup a Jet image came from, for one.
class ConvertedJetCopy {
public:
    ConvertedJetCopy(const QString& jetPath, const QString& folder, const QString& shownName = QString());
    ~ConvertedJetCopy();
    ConvertedJetCopy(const ConvertedJetCopy&) = delete;
    ConvertedJetCopy& operator=(const ConvertedJetCopy&) = delete;

    // The copy's path; "" when it could not be made (error() says why, in
    // a description a box can show as it stands).
    const QString& path() const { return path_; }
    const DatabaseError& error() const { return error_; }

private:
    std::unique_ptr<QTemporaryDir> folder_;
    QString path_;
    DatabaseError error_;
};

}  // namespace platform
