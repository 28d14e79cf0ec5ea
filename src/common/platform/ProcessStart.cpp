#include "common/platform/ProcessStart.h"

#include <csignal>

namespace platform {

void initializeProcess() { std::signal(SIGXFSZ, SIG_IGN); }

}  // namespace platform
