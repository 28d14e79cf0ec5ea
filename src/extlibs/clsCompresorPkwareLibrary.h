#pragma once
// Stands in for the file operations of the PKWARE compression library
// (PKDCLVB.DLL) that the compressor class calls, with the library's
// contract: 32-bit handles, 0 as the success result, any other value a
// refusal (the values of dcl::Result). No exception leaves these functions
// for a refused file; only a run-time fault such as exhausted memory does.

#include "extlibs/clsCompresorPkwareDcl.h"

#include <QString>

#include <cstddef>
#include <cstdint>

namespace dcl {

using Handle = std::int32_t;

// The largest file an extraction writes. A stream can expand about 170
// times, so a small hostile file could otherwise fill the disk; the
// working databases stay far below this.
inline constexpr std::size_t kMaxExtractedSize = std::size_t{1} << 30;

// _PKCreateFile: creates the file, or empties an existing one, for writing.
// 0 or -1 when it cannot.
Handle createFile(const QString& path);

// _PKOpenFile: opens an existing file for reading, never through a link in
// its place. -1 when it cannot.
Handle openFile(const QString& path);

// _PKCompressH2H: implodes everything from the input's position to its end
// into the output, with the dictionary size (1024, 2048, 4096) and the
// type (0 binary, 1 ASCII). `bytesRead` and `bytesWritten` receive the
// sizes (capped at the 32-bit maximum).
std::int32_t compressHandleToHandle(Handle input, Handle output, std::int32_t dictionarySize, std::int32_t type,
                                    std::int32_t& bytesRead, std::int32_t& bytesWritten);

// _PKCloseFile. Unknown handles (0, -1, closed ones) are ignored.
void closeFile(Handle handle);

// _PKExtractFile2File: expands the compressed file `source` into
// `destination`, created or replaced. The destination changes only when
// the whole stream expanded: a damaged source, or one that expands past
// `maxSize` bytes, leaves it as it was. The data goes to a temporary file
// beside the destination as it is expanded, so memory stays small whatever
// the stream holds. `bytesWritten` receives the expanded size (capped at
// the 32-bit maximum).
//
// With Target::Scratch the destination is a scratch file of the caller's
// (a temporary file read once and deleted): the data goes straight into it
// and is not forced to the disk, which for a small database costs more than
// the expansion itself. A stream that fails to expand then leaves it empty.
enum class Target { Durable, Scratch };
std::int32_t extractFileToFile(const QString& source, const QString& destination, std::int32_t& bytesWritten,
                               std::size_t maxSize = kMaxExtractedSize, Target kind = Target::Durable);

// Files this layer holds open.
int openHandleCount();

}  // namespace dcl
