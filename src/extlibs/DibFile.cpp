#include "extlibs/DibFile.h"

#include <QByteArray>
#include <QSaveFile>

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
    putU16(out, 1);                                    // planes
    putU16(out, 1);                                    // bits per pixel
    putU32(out, 0);                                    // BI_RGB
    putU32(out, static_cast<std::uint32_t>(imageSize));
    putU32(out, pixelsPerMetre);
    putU32(out, pixelsPerMetre);
    putU32(out, 2);
    putU32(out, 2);
    // Palette: index 0 black, index 1 white (blue, green, red, reserved).
    putU32(out, 0x00000000);
    putU32(out, 0x00FFFFFF);

    QByteArray line(static_cast<int>(stride), '\0');
    for (std::int64_t y = height - 1; y >= 0; --y) {  // bottom row first
        line.fill('\0');
        const std::int64_t symbolY = y - quiet;
        const int row = (symbolY >= 0 && symbolY < std::int64_t(matrix.rows) * layout.pixelsPerRow)
                            ? static_cast<int>(symbolY / layout.pixelsPerRow)
                            : -1;
        for (std::int64_t x = 0; x < width; ++x) {
            const std::int64_t symbolX = x - quiet;
            bool dark = false;
            if (row >= 0 && symbolX >= 0 && symbolX < std::int64_t(matrix.columns) * layout.pixelsPerModule)
                dark = matrix.at(row, static_cast<int>(symbolX / layout.pixelsPerModule));
            if (!dark) line[static_cast<int>(x / 8)] = static_cast<char>(line[static_cast<int>(x / 8)] | (0x80 >> (x % 8)));
        }
        out.append(line);
    }

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    if (file.write(out) != out.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

}  // namespace platform
