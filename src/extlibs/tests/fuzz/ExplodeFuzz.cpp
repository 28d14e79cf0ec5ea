// libFuzzer entry for the implode stream decoder. Any input goes to explode
// with a small maximum (it must stay in range and within the maximum), and
// the same bytes, taken as plain data, go through implode and back in each
// literal mode (which must give them back unchanged).

#include "extlibs/clsCompresorPkwareDcl.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> input(data, size);
    constexpr std::size_t kLimit = 1 << 20;

    std::vector<std::uint8_t> out;
    dcl::explode(input, kLimit, out);
    if (out.size() > kLimit) std::abort();

    const int dictionary = size % 3 == 0 ? 1024 : size % 3 == 1 ? 2048 : 4096;
    for (const auto mode : {dcl::LiteralMode::Binary, dcl::LiteralMode::Ascii}) {
        std::vector<std::uint8_t> packed;
        if (dcl::implode(input, mode, dictionary, packed) != dcl::Result::Ok) std::abort();
        std::vector<std::uint8_t> back;
        if (dcl::explode(packed, size, back) != dcl::Result::Ok) std::abort();
        if (back.size() != size || !std::equal(back.begin(), back.end(), data)) std::abort();
    }
    return 0;
}
