// Test child: writes every argument after argv[1] into the file argv[1] (a
// path relative to the working folder is allowed), each followed by a NUL
// byte, byte for byte as received, so that blanks, quotes and line ends in
// an argument can be checked.
#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    std::FILE* out = std::fopen(argv[1], "wb");
    if (!out) return 3;
    for (int i = 2; i < argc; ++i) std::fwrite(argv[i], 1, std::strlen(argv[i]) + 1, out);
    return std::fclose(out) == 0 ? 0 : 4;
}
