/*
 * Keeps one process-wide, non-owning encoder pointer; while it is null, callers get a static zint
 * encoder built on first use.
 */
#include "extlibs/Pdf417Encoder.h"

#include "extlibs/ZintPdf417Encoder.h"

namespace platform {

namespace {
Pdf417Encoder* g_installed = nullptr;
}

Pdf417Encoder& pdf417Encoder() {
    static ZintPdf417Encoder zint;
    return g_installed ? *g_installed : zint;
}

void installPdf417Encoder(Pdf417Encoder* encoder) { g_installed = encoder; }

ScopedPdf417Encoder::ScopedPdf417Encoder(Pdf417Encoder& encoder) : previous_(g_installed) {
    installPdf417Encoder(&encoder);
}
// Nested scopes must end in reverse order to restore correctly.
ScopedPdf417Encoder::~ScopedPdf417Encoder() { installPdf417Encoder(previous_); }

}  // namespace platform
