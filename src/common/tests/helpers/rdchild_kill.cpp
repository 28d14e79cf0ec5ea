// Test child: ends by a signal, as a crash would end it. SIGKILL leaves no
// core file behind.
#include <csignal>

int main() {
    std::raise(SIGKILL);
    return 0;  // not reached
}
