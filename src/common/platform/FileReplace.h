#pragma once
// A file replaced whole without waiting for the disk: the new bytes are
// written beside it, under a name of their own, and renamed over it, so a
// reader finds the old file or the new one whole, never a part. Nothing is
// forced to the disk: it is for files the next run makes again (a check
// result, the last run's copies), where a sync only made the run wait for
// the disk, longest when other work kept it busy. A power cut just after
// may leave the old file.

#include <QByteArray>
#include <QString>

#include <functional>

#include <sys/types.h>

namespace platform {

// Writes `bytes` to a new file beside `target`, created with `mode` (the
// umask applies) and never through a link in its place, hands it to
// `prepare` (its mode or group, before anything is written; false stops
// there) and renames it over `target`. False, with `target` as it was and
// nothing left beside it, when any step failed.
bool replaceFileUnsynced(const QString& target, const QByteArray& bytes, mode_t mode,
                         const std::function<bool(int fd)>& prepare = {});

}  // namespace platform
