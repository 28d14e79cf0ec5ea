#pragma once
// Device-independent bitmap files (.BMP) of a two-dimensional symbol: one bit
// a pixel, a black-and-white palette, rows bottom-up and padded to four
// bytes, as every Windows program and QImage read them.

#include <QString>

#include <cstdint>
#include <vector>

namespace platform {

// The modules of a symbol, row by row; true = dark.
struct ModuleMatrix {
    int rows = 0;
    int columns = 0;
    std::vector<std::uint8_t> dark;  // rows * columns, row-major

    bool at(int row, int column) const { return dark[static_cast<std::size_t>(row) * columns + column] != 0; }
};

struct DibLayout {
    int pixelsPerModule = 1;  // width of one module
    int pixelsPerRow = 3;     // height of one row of modules
    int quietModules = 2;     // white margin on every side, in modules
    int dotsPerInch = 96;     // resolution recorded in the header
};

// Writes (replaces) `path`. False when the layout is not positive, the
// picture would be unreasonably large, or the file cannot be written.
bool writeDibFile(const QString& path, const ModuleMatrix& matrix, const DibLayout& layout);

}  // namespace platform
