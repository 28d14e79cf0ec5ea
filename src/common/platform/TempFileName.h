#pragma once
// GetTempFileName: a name "<folder>/<prefix><hex>.TMP" whose prefix is the
// first three characters given and whose number is four upper-case
// hexadecimal digits.

#include <QString>
#include <QStringList>

class QFile;

#include <cstdint>

namespace platform {

// `unique` 0: picks a number whose file does not exist in `folder`, creates
// that file empty and gives its full name. The file is created with O_EXCL,
// so two processes asking at once never get the same name. "" when no file
// could be made (missing or unwritable folder, every number taken).
// `unique` non-zero: the name built from its low 16 bits; nothing is created
// and nothing is checked.
QString makeTempFileName(const QString& folder, const QString& prefix, std::uint32_t unique);

// Opens `file`, a work file such as makeTempFileName makes, for writing
// from its start with nothing in it. It is emptied only when it is not
// empty already: a file system such as ext4 takes a file truncated to
// nothing as one being replaced and starts writing it to the disk when it
// is closed, which a work file read once and deleted never needs.
bool openWorkFileForWriting(QFile& file);

// Removes from `folder` what runs of this user's that ended without
// cleaning up (killed, crashed) left there: the files whose names match one
// of `patterns` (wildcards, case ignored), each with its lock file
// ("<name>.lock") and the lock files of such names whose file is gone.
// Only plain files with one name that belong to this user and were not
// changed for `minimumAgeSeconds`, and never a file that a running process
// holds locked, or whose lock file it holds: that one is still in use. The
// number of files removed.
int removeAbandonedFiles(const QString& folder, const QStringList& patterns, qint64 minimumAgeSeconds);

// How long a work file of a run must have been left alone before it is
// taken for abandoned: far longer than any backup, restore, print or
// internet run writes without pause.
inline constexpr qint64 kAbandonedAfterSeconds = 3600;

}  // namespace platform
