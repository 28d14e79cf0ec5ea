#pragma once
// StormLib's implode and explode (libstorm-dev, the classic callback
// interface it exports), the baseline of every benchmark that compresses or
// expands: in memory, and file to file as the backup manager works.

#include <cstdint>
#include <string>
#include <vector>

namespace benchsupport {

using Bytes = std::vector<std::uint8_t>;

// The system's setting: ASCII literals, 4096-byte dictionary.
bool stormImplode(const Bytes& in, Bytes& out);
bool stormExplode(const Bytes& packed, Bytes& out);

// Reads `origen` whole (from `desde`, `cuantos` bytes; -1: to the end),
// implodes or explodes it and writes the result to `destino`; with
// `sincronizar`, the result is on disk (fsync) before it answers, as a
// restore's expanded database is before it replaces the user's.
bool stormImplodeFichero(const std::string& origen, const std::string& destino);
bool stormExplodeFichero(const std::string& origen, long long desde, long long cuantos, const std::string& destino,
                         bool sincronizar = false);

}  // namespace benchsupport
