#include "common/platform/ProcessStart.h"

#include <malloc.h>

#include <csignal>

namespace platform {

void initializeConsoleProcess() {
    std::signal(SIGXFSZ, SIG_IGN);
    // A list or a read of a few thousand rows allocates and frees tens of
    // megabytes of small texts and record chunks in one go. With the C
    // library's defaults each large block is mapped and unmapped, and the
    // heap's free top is handed back to the kernel at once, so the next
    // list pays again for every page it touches (a page fault each, most of
    // the reading's time). Kept in the process up to these bounds, the
    // memory is reused; the peak is the same.
    //
    // A block of 8 MiB or more is still mapped of its own: Qt's PDF writer
    // takes one of 16 MiB for every page it compresses and shrinks it to
    // the few kilobytes it read. Taken from the heap, each such block left
    // the shrunk head behind it, and the heap grew with every page printed.
    mallopt(M_MMAP_THRESHOLD, 8 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
    // One heap for every thread. A second thread would get a heap of its
    // own, which the C library grows a page at a time (a call to the kernel
    // for each page): the main program's start-up, which loads its lists on
    // a second thread, spent a fifth of that loading growing it. The
    // programs' threads seldom allocate at the same moment.
    mallopt(M_ARENA_MAX, 1);
}

}  // namespace platform
