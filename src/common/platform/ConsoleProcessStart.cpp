#include "common/platform/ProcessStart.h"

#include <csignal>

namespace platform {

void initializeConsoleProcess() { std::signal(SIGXFSZ, SIG_IGN); }

}  // namespace platform
