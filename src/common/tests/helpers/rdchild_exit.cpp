// Test child: rdchild_exit <code> [<ms> [<done> [<gate>]]]. Waits until the
// file <gate> exists (when given; it gives up after a minute), sleeps <ms>
// milliseconds, creates the file <done> (when given and not "-") and exits
// with <code>. A test tells from <done> that the child ran to its end, and
// holds it back with <gate> for as long as it needs, with no clock.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace {

bool exists(const char* path) {
    std::FILE* f = std::fopen(path, "rb");
    if (!f) return false;
    std::fclose(f);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 4) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        while (!exists(argv[4]) && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (argc > 2) std::this_thread::sleep_for(std::chrono::milliseconds(std::atoi(argv[2])));
    if (argc > 3 && std::strcmp(argv[3], "-") != 0) {
        std::FILE* done = std::fopen(argv[3], "wb");
        if (!done || std::fclose(done) != 0) return 120;
    }
    return argc > 1 ? std::atoi(argv[1]) : 0;
}
