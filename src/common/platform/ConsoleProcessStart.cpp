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
    // Each thread keeps the C library's heap of its own: the main program's
    // start-up loads on a second thread while the first sets up the fonts
    // and the start screen, both allocating all the time, and one heap for
    // both made each wait for the other's lock (about 8 ms of a 60 ms
    // start, against the pages a second heap is grown by).
}

}  // namespace platform
