/*
 * Runs the console start-up first, then adds the font pinning windowed programs need.
 */
#include "common/platform/ProcessStart.h"

#include "common/platform/FontFamilies.h"

namespace platform {

void initializeProcess() {
    initializeConsoleProcess();
    pinFontFamilies();
}

}  // namespace platform
