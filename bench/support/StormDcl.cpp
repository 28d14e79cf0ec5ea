/*
 * Runs StormLib's implode and explode over byte vectors: the library pulls its input and pushes
 * its output through two callbacks, which reach the vectors through the opaque param pointer. The
 * file versions chain read, transform and write, and stop at the first step that fails. Both
 * directions share one static work buffer, so calls must not overlap.
 */
#include "StormDcl.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

#include <fcntl.h>
#include <unistd.h>

extern "C" {
// Exported by libstorm, declared in no installed header.
unsigned int implode(unsigned int (*readBuffer)(char*, unsigned int*, void*),
                     void (*writeBuffer)(char*, unsigned int*, void*), char* workBuffer, void* param,
                     unsigned int* type, unsigned int* dictionarySize);
unsigned int explode(unsigned int (*readBuffer)(char*, unsigned int*, void*),
                     void (*writeBuffer)(char*, unsigned int*, void*), char* workBuffer, void* param);
}

namespace benchsupport {
namespace {

constexpr unsigned int kDictionary = 4096;
constexpr std::size_t kWorkBufferSize = 1 << 18;  // more than either work structure of StormLib

// Borrows both vectors for one library call. position never passes in->size(), so the unsigned
// subtraction in readCallback cannot wrap.
struct CallbackIo {
    const Bytes* in = nullptr;
    std::size_t position = 0;
    Bytes* out = nullptr;
};

// Returning 0 is how the library learns that the input has ended. With 10000 bytes and requests of
// 4096 it answers 4096, 4096, 1808, then 0.
unsigned int readCallback(char* buffer, unsigned int* size, void* param) {
    auto* io = static_cast<CallbackIo*>(param);
    const std::size_t n = std::min<std::size_t>(*size, io->in->size() - io->position);
    if (n > 0) std::memcpy(buffer, io->in->data() + io->position, n);
    io->position += n;
    return static_cast<unsigned int>(n);
}

void writeCallback(char* buffer, unsigned int* size, void* param) {
    auto* io = static_cast<CallbackIo*>(param);
    io->out->insert(io->out->end(), buffer, buffer + *size);
}

std::vector<char>& work() {
    static std::vector<char> buffer(kWorkBufferSize);
    return buffer;
}

bool leer(const std::string& fichero, long long desde, long long cuantos, Bytes& bytes) {
    std::ifstream in(fichero, std::ios::binary);
    if (!in) return false;
    in.seekg(0, std::ios::end);
    const long long tamano = in.tellg();
    if (desde < 0 || desde > tamano) return false;
    // A range running past the end is cut short, not refused: desde 90 and cuantos 20 in a
    // 100-byte file read 10 bytes. A failed tellg gives -1, which the check above refuses for
    // every desde.
    const long long n = cuantos < 0 ? tamano - desde : std::min(cuantos, tamano - desde);
    bytes.resize(static_cast<std::size_t>(n));
    in.seekg(desde);
    return static_cast<bool>(in.read(reinterpret_cast<char*>(bytes.data()), n));
}

bool escribir(const std::string& fichero, const Bytes& bytes, bool sincronizar) {
    const int fd = ::open(fichero.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    std::size_t hecho = 0;
    // write may take fewer bytes than offered, so the loop resumes at hecho; an interrupted call
    // is simply repeated.
    while (hecho < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + hecho, bytes.size() - hecho);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        hecho += static_cast<std::size_t>(n);
    }
    const bool sincronizado = !sincronizar || ::fsync(fd) == 0;
    // close comes first in the chain so that the descriptor is released even when the write or the
    // fsync failed.
    return ::close(fd) == 0 && hecho == bytes.size() && sincronizado;
}

}  // namespace

bool stormImplode(const Bytes& in, Bytes& out) {
    // Clearing comes before the input is read, so in and out must be different vectors.
    out.clear();
    CallbackIo io{&in, 0, &out};
    unsigned int type = 1;  // ASCII
    unsigned int size = kDictionary;
    return implode(readCallback, writeCallback, work().data(), &io, &type, &size) == 0;
}

bool stormExplode(const Bytes& packed, Bytes& out) {
    out.clear();
    CallbackIo io{&packed, 0, &out};
    return explode(readCallback, writeCallback, work().data(), &io) == 0;
}

bool stormImplodeFichero(const std::string& origen, const std::string& destino) {
    Bytes in, out;
    return leer(origen, 0, -1, in) && stormImplode(in, out) && escribir(destino, out, false);
}

bool stormExplodeFichero(const std::string& origen, long long desde, long long cuantos, const std::string& destino,
                         bool sincronizar) {
    Bytes in, out;
    return leer(origen, desde, cuantos, in) && stormExplode(in, out) && escribir(destino, out, sincronizar);
}

}  // namespace benchsupport
