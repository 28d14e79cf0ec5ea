#include "common/platform/ProcessStart.h"

#include "common/platform/FontFamilies.h"

#include <csignal>

namespace platform {

void initializeProcess() {
    std::signal(SIGXFSZ, SIG_IGN);
    pinFontFamilies();
}

}  // namespace platform
