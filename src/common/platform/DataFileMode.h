#pragma once
// The one rule for the mode of every file that holds taxpayer data (the
// working databases' copies, safety copies, backups, the internet filing
// file, printed documents, temporaries, last-run copies): readable and
// writable by its owner alone in a local installation; in a network
// installation, also by the group of the shared work folder, so that the
// office's other users can open what one of them wrote there. The umask has
// no say: it is meant for the user's other files.
//
// A program learns the installation once, at start-up
// (setNetworkWorkFolder); until then every file is owner-only.

#include <QString>

class QFileDevice;

namespace platform {

// The shared work folder of a network installation; empty (the default)
// for a local installation.
void setNetworkWorkFolder(const QString& folder);
QString networkWorkFolder();

// Gives the open file `fd` the rule's mode (and, in a network installation,
// the work folder's group). False when the system refused; a file whose
// group could not be set stays owner-only.
bool applyDataFileMode(int fd);
bool applyDataFileMode(QFileDevice& file);

// Gives the open file `fd`, which replaces the file `replaced`: in a
// network installation the mode and group of `replaced`, so that whoever
// could open the old file can open the new one, and the rule's when
// `replaced` is not there or is not a plain file (a link in its place
// included: its target is not looked at); in a local installation always
// the rule's, owner-only. The mode is never wider than read and write for
// owner, group and others.
bool keepDataFileMode(int fd, const QString& replaced);
bool keepDataFileMode(QFileDevice& file, const QString& replaced);

}  // namespace platform
