// The implode coder and decoder beside StormLib's implode and explode (the
// classic callback interface libstorm exports), in the system's setting:
// ASCII literals, 4096-byte dictionary. Ours and StormLib's run in pairs on
// the same bytes (support/MedidaPares.h): each row is our time over
// StormLib's (below 1: we are faster), and the size rows our stream's
// size over StormLib's. Explode expands our stream with both decoders
// (both read it).
//
// Inputs: Spanish text, an internet filing document (XML-like markup), the
// working-database template the data pipeline builds (program/TD560W04.mdb
// beside the build's bench folder, read as bytes), a populated SQLite
// database, one 2 KB fixed-width record padded with blanks (a barcode's
// source, the system's most frequent input) and a file of such records.

#include "extlibs/clsCompresorPkwareDcl.h"
#include "common/platform/ProcessStart.h"
#include "common/testing/CompressionCorpus.h"

#include "support/MedidaPares.h"
#include "support/StormDcl.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using dcltest::Bytes;

constexpr int kDictionary = 4096;

// ---------------------------------------------------------------- inputs

// The template the data pipeline builds, beside the bench folder; the
// generated database when the build has none.
Bytes workingTemplate() {
    std::error_code error;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    const auto path = self.parent_path().parent_path() / "program" / "TD560W04.mdb";
    std::ifstream file(path, std::ios::binary);
    Bytes bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (bytes.empty()) {
        std::fprintf(stderr, "dcl_bench: %s not found, using a generated database\n", path.c_str());
        return dcltest::sqliteImage(560);
    }
    return bytes;
}

const Bytes& input(int which) {
    static const std::map<int, Bytes> inputs = {
        {0, dcltest::spanishText(200 * 1024)}, {1, dcltest::filingDocument()},   {2, workingTemplate()},
        {3, dcltest::sqliteImage()},           {4, dcltest::paddedRecord(2004)}, {5, dcltest::paddedRecords(100)},
    };
    return inputs.at(which);
}

const char* const kInputNames[] = {"text200k", "xml", "TD560W04.mdb", "sqlite", "record2k", "records200k"};

using benchsupport::stormExplode;
using benchsupport::stormImplode;

}  // namespace

int main() {
    // As the programs start: the same allocator settings and fonts.
    platform::initializeProcess();
    benchsupport::TablaMedidas table("The implode coder and decoder against StormLib's");
    std::vector<std::function<void()>> rows;
    bool good = true;
    for (int which = 0; which < static_cast<int>(std::size(kInputNames)); ++which) {
        const Bytes& in = input(which);
        const std::string name = kInputNames[which];
        // Small inputs run in microseconds: each side codes about 1 MiB of
        // copies of the input in a run, the time rows' size.
        const int repeat = std::max<int>(1, static_cast<int>((1 << 20) / std::max<std::size_t>(in.size(), 1)));
        Bytes ours;
        Bytes theirs;
        theirs.reserve(in.size() + 1024);
        const auto implode = benchsupport::medirPares(
            15,
            [&] {
                for (int r = 0; r < repeat; ++r) dcl::implode(in, dcl::LiteralMode::Ascii, kDictionary, ours);
            },
            [&] {
                for (int r = 0; r < repeat; ++r) good = stormImplode(in, theirs) && good;
            });
        const double oursSize = static_cast<double>(ours.size());
        const double theirsSize = static_cast<double>(theirs.size());
        Bytes packed;
        dcl::implode(in, dcl::LiteralMode::Ascii, kDictionary, packed);
        Bytes expanded;
        Bytes theirsExpanded;
        theirsExpanded.reserve(in.size() + 1024);
        const auto explode = benchsupport::medirPares(
            15,
            [&] {
                for (int r = 0; r < repeat; ++r)
                    good = dcl::explode(packed, in.size(), expanded) == dcl::Result::Ok && good;
            },
            [&] {
                for (int r = 0; r < repeat; ++r) good = stormExplode(packed, theirsExpanded) && good;
            });
        if (expanded != in || theirsExpanded != in) {
            std::printf("%s: the expanded data differs from the input\n", name.c_str());
            good = false;
        }
        const long long size = static_cast<long long>(in.size());
        table.agregar("implode " + name, size * repeat, implode, 0);
        table.agregar("explode " + name, size * repeat, explode, 0);
        rows.push_back([&table, name, size, oursSize, theirsSize] {
            table.agregarCifra("implode size " + name, size, oursSize, theirsSize, "B", 0);
        });
    }
    for (const auto& row : rows) row();
    table.imprimir();
    return good ? 0 : 1;
}
