#pragma once
// The top-level window of a process.
//
// Linux has no system-wide list of windows by owning process (X11 knows only
// what clients volunteer, Wayland and the offscreen platform nothing), so
// the lookup answers for the one process whose windows we can see: our own.
// For this process's identifier it gives the handle of the first top-level
// widget without a parent that has a native window (shown at least once);
// for any other identifier, and when no widget qualifies, 0.

#include <QtGlobal>

namespace WinApiGetWinHandle {

qint32 lngGetWinHandle(qint32 p_hInstanceShell);

}  // namespace WinApiGetWinHandle
