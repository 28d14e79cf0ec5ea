// The bitmap writer, pixel by pixel: every module of a symbol lands as a
// block of its layout's size inside the quiet zone, under every layout the
// encoder can ask for, in widths that do and do not fill whole bytes.
#include "extlibs/DibFile.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <random>

using platform::DibLayout;
using platform::ModuleMatrix;

namespace {

ModuleMatrix randomMatrix(int rows, int columns, unsigned seed) {
    std::mt19937 generator(seed);
    ModuleMatrix m;
    m.rows = rows;
    m.columns = columns;
    m.dark.resize(static_cast<std::size_t>(rows) * columns);
    for (auto& d : m.dark) d = generator() & 1;
    return m;
}

}  // namespace

TEST(DibFile, EveryPixelIsItsModuleOrTheQuietZone) {
    struct Case {
        int rows, columns;
        DibLayout layout;
    };
    const Case cases[] = {
        {38, 290, {1, 3, 2, 100}},  // the system's barcode
        {5, 7, {1, 1, 0, 96}},      // 7 pixels: less than a byte a line
        {4, 33, {2, 6, 2, 200}},    // modules across byte boundaries
        {3, 11, {3, 2, 1, 300}},   {1, 1, {1, 1, 0, 96}},
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    unsigned seed = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rows << "x" << c.columns << " module " << c.layout.pixelsPerModule);
        const ModuleMatrix m = randomMatrix(c.rows, c.columns, seed++);
        const QString path = dir.filePath(QStringLiteral("m%1.bmp").arg(seed));
        ASSERT_TRUE(platform::writeDibFile(path, m, c.layout));
        const QImage image(path);
        ASSERT_FALSE(image.isNull());
        const int quiet = c.layout.quietModules * c.layout.pixelsPerModule;
        ASSERT_EQ(image.width(), c.columns * c.layout.pixelsPerModule + 2 * quiet);
        ASSERT_EQ(image.height(), c.rows * c.layout.pixelsPerRow + 2 * quiet);
        const qint64 stride = (image.width() + 31) / 32 * 4;
        EXPECT_EQ(QFileInfo(path).size(), 62 + stride * image.height());
        int wrong = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const int column = (x - quiet) / c.layout.pixelsPerModule;
                const int row = (y - quiet) / c.layout.pixelsPerRow;
                const bool inside = x >= quiet && y >= quiet && column < c.columns && row < c.rows;
                const bool dark = inside && m.at(row, column);
                if ((image.pixelColor(x, y) == QColor(Qt::black)) != dark) ++wrong;
            }
        EXPECT_EQ(wrong, 0);
    }
}

// A picture written over a longer file leaves exactly itself; over an
// empty or a shorter one, the same bytes.
TEST(DibFile, APictureOverAnyFileIsTheSameBytes) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const ModuleMatrix m = randomMatrix(6, 20, 9);
    const DibLayout layout{1, 3, 2, 100};
    const QString fresh = dir.filePath(QStringLiteral("fresh.bmp"));
    ASSERT_TRUE(platform::writeDibFile(fresh, m, layout));
    QFile f(fresh);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray expected = f.readAll();
    f.close();
    for (const QByteArray& before : {QByteArray(), QByteArray(10, 'x'), QByteArray(expected.size() * 3, 'y')}) {
        SCOPED_TRACE(before.size());
        const QString path = dir.filePath(QStringLiteral("over.bmp"));
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly | QIODevice::Truncate));
        old.write(before);
        old.close();
        ASSERT_TRUE(platform::writeDibFile(path, m, layout));
        ASSERT_TRUE(old.open(QIODevice::ReadOnly));
        EXPECT_EQ(old.readAll(), expected);
        old.close();
    }
}
