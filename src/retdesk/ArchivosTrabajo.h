#pragma once
// What every start does to the files of the work folder before anything
// opens them.

#include "common/platform/TempFileName.h"

#include <QString>

namespace retdesk {

// How long a work file of a run must have been left alone before a start
// takes it for abandoned.
inline constexpr qint64 kSegundosAbandono = platform::kAbandonedAfterSeconds;

// Removes what runs of this user that did not end normally (killed,
// crashed, a power cut) left with taxpayers' data: work files "KVO*.TMP"
// and "_$$*.TMP" of the temporary folder with their lock files, and the
// hidden images ".TD560W04.mdb.*" a restore writes beside the working
// database; only files of this user, untouched for kSegundosAbandono and
// not locked by a running process. In a local installation it then makes
// the working database and its safety copies in "_bak" the owner's alone,
// where an earlier edition, the build or a copy left them readable by
// others. Reports nothing: a file it cannot remove or change stays.
void SanearArchivosTrabajo(const QString& p_strCarpetaTrabajo);

}  // namespace retdesk
