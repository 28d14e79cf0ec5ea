#pragma once
// What every program of ours (and every test program) does before anything
// else.

namespace platform {

// Ignores SIGXFSZ. A write past the process's file-size limit would
// otherwise kill the program on the spot, in the middle of whatever it was
// writing; ignored, the write fails (EFBIG), the database layer reports it
// as a full disk and undoes the statement, and the data stays as it was.
//
// Keeps freed memory in the process for the next list or read, up to a
// bound, instead of handing it back to the kernel at once; a block of
// 8 MiB or more is mapped of its own and handed back when freed.
//
// Pins the Windows font families to their installed twins
// (FontFamilies.h).
void initializeProcess();

// The same for a program without windows or printing (the companion tool):
// everything but the fonts, so that it does not load the window system's
// libraries, which would be most of its own start. Defined apart
// (ConsoleProcessStart.cpp) so that a program calling only this links
// nothing of them.
void initializeConsoleProcess();

}  // namespace platform
