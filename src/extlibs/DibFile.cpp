#include "extlibs/DibFile.h"

#include <QByteArray>
#include <QFile>

#include <cmath>

namespace platform {
namespace {

void putU16(QByteArray& out, std::uint32_t v) {
    out.append(static_cast<char>(v & 0xFF));
    out.append(static_cast<char>((v >> 8) & 0xFF));
}
void putU32(QByteArray& out, std::uint32_t v) {
    putU16(out, v & 0xFFFF);
    putU16(out, v >> 16);
}

}  // namespace

bool writeDibFile(const QString& path, const ModuleMatrix& matrix, const DibLayout& layout) {
    if (matrix.rows <= 0 || matrix.columns <= 0 ||
        matrix.dark.size() != static_cast<std::size_t>(matrix.rows) * matrix.columns)
        return false;
    if (layout.pixelsPerModule < 1 || layout.pixelsPerRow < 1 || layout.quietModules < 0 || layout.dotsPerInch < 1)
        return false;
    // Keeps the sizes below far within 32 bits.
    constexpr std::int64_t kMaxSide = 30000;
    const std::int64_t quiet = std::int64_t(layout.quietModules) * layout.pixelsPerModule;
    const std::int64_t width = std::int64_t(matrix.columns) * layout.pixelsPerModule + 2 * quiet;
    const std::int64_t height = std::int64_t(matrix.rows) * layout.pixelsPerRow + 2 * quiet;
    if (width > kMaxSide || height > kMaxSide) return false;

    const std::int64_t stride = ((width + 31) / 32) * 4;
    const std::int64_t imageSize = stride * height;
    constexpr std::uint32_t kHeaderSize = 14 + 40 + 2 * 4;
    const auto pixelsPerMetre = static_cast<std::uint32_t>(std::lround(layout.dotsPerInch / 0.0254));

    QByteArray out;
    out.reserve(static_cast<int>(kHeaderSize + imageSize));
    // BITMAPFILEHEADER
    out.append("BM", 2);
    putU32(out, static_cast<std::uint32_t>(kHeaderSize + imageSize));
    putU32(out, 0);
    putU32(out, kHeaderSize);
    // BITMAPINFOHEADER
    putU32(out, 40);
    putU32(out, static_cast<std::uint32_t>(width));
    putU32(out, static_cast<std::uint32_t>(height));  // positive: bottom-up rows
    putU16(out, 1);                                   // planes
    putU16(out, 1);                                   // bits per pixel
    putU32(out, 0);                                   // BI_RGB
    putU32(out, static_cast<std::uint32_t>(imageSize));
    putU32(out, pixelsPerMetre);
    putU32(out, pixelsPerMetre);
    putU32(out, 2);
    putU32(out, 2);
    // Palette: index 0 black, index 1 white (blue, green, red, reserved).
    putU32(out, 0x00000000);
    putU32(out, 0x00FFFFFF);

    // Each row of modules gives one pixel line, repeated for the row's
    // height; the quiet zone's lines are all white. The bits are set
    // through the lines' own bytes: a symbol has some ten thousand modules.
    QByteArray white(static_cast<int>(stride), '\0');
    char* const blank = white.data();
    for (std::int64_t x = 0; x < width; ++x) blank[x >> 3] = static_cast<char>(blank[x >> 3] | (0x80 >> (x & 7)));
    std::vector<QByteArray> lines(static_cast<std::size_t>(matrix.rows));
    const int columns = matrix.columns;
    const int pixelsPerModule = layout.pixelsPerModule;
    for (int row = 0; row < matrix.rows; ++row) {
        QByteArray& line = lines[static_cast<std::size_t>(row)];
        line = QByteArray(white.constData(), white.size());
        char* const bits = line.data();
        const std::uint8_t* const dark = matrix.dark.data() + static_cast<std::size_t>(row) * columns;
        // Dark and light modules come in no order a branch could guess:
        // each pixel's bit is cleared through a mask that is zero for light.
        for (int column = 0; column < columns; ++column) {
            const unsigned darkMask = 0u - static_cast<unsigned>(dark[column] != 0);
            const std::int64_t from = quiet + std::int64_t(column) * pixelsPerModule;
            for (std::int64_t x = from; x < from + pixelsPerModule; ++x)
                bits[x >> 3] = static_cast<char>(bits[x >> 3] & ~((0x80u >> (x & 7)) & darkMask));
        }
    }
    for (std::int64_t y = height - 1; y >= 0; --y) {  // bottom row first
        const std::int64_t symbolY = y - quiet;
        const bool inSymbol = symbolY >= 0 && symbolY < std::int64_t(matrix.rows) * layout.pixelsPerRow;
        out.append(inSymbol ? lines[static_cast<std::size_t>(symbolY / layout.pixelsPerRow)] : white);
    }

    // The picture is a work file: written in place, without a sibling
    // written aside and synced. A file that is already there (the empty
    // unique file the generator claimed for it) is not emptied first, which
    // on ext4 would force its pages to disk when it is closed; it is cut to
    // the new length after the write instead, when it was longer (a cut to
    // the length the write gave is no change, and still a call to the
    // file system).
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite)) return false;
    const bool longer = file.size() > out.size();
    const bool written = file.write(out) == out.size() && (!longer || file.resize(out.size())) && file.flush();
    file.close();
    if (!written || file.error() != QFileDevice::NoError) {
        // What a failed write left is no picture: empty it, so that no
        // reader takes part of a symbol for a whole one.
        file.resize(0);
        return false;
    }
    return true;
}

}  // namespace platform
