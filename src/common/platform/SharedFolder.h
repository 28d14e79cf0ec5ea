#pragma once
// Folders and files that the users of one folder share. In a network
// installation several users of one group work in one folder; whatever one
// of them makes there, the next must be able to use, whoever came first and
// whatever each one's umask (meant for the user's own files). So a folder or
// a file made there takes its rights from the folder it is made in, never
// from the umask of whoever made it.

#include <QString>

namespace platform {

// Makes the folder `path` inside its existing parent, as the parent is
// shared: the parent's group, the parent's rights for that group (write
// included), read and search for others where the parent grants them (never
// write: a folder anybody may write would let anybody replace what the
// program keeps there), and the set-group-id bit where the parent has it, so
// that whatever is made inside keeps the group too. A group the system does
// not let us give leaves the folder owner-only. False when nothing was made
// (a folder already there included), and the errno in `error` when given.
bool createSharedFolder(const QString& path, int* error = nullptr);

// Gives the file open as `fd`, which this process made at `path`, the group
// of the folder it is in and read and write for every class of user that
// folder lets write (read for those it lets only read), whatever the maker's
// umask: for the files every user of the folder must change (lock files,
// the companion tool's result), never for a file holding taxpayers' data
// (DataFileMode.h). What the system refuses (a group we are not in) stays
// as it was.
void shareWithFolder(int fd, const QString& path);

}  // namespace platform
