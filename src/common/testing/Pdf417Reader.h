#pragma once
// Test-only: reads the PDF417 symbol of a bitmap file with zxing-cpp, an
// independent decoder, so that what the encoder wrote is checked by what a
// scanner would read.

#include <QByteArray>
#include <QImage>
#include <QString>

#ifdef RD_HAVE_ZXING
#include <ZXing/ReadBarcode.h>
#endif

struct Pdf417Reading {
    bool valid = false;
    QByteArray bytes;
    int sequenceIndex = -1;  // 0-based; -1 outside a Macro PDF417 sequence
    int sequenceSize = -1;
};

inline Pdf417Reading readPdf417(const QString& bitmapPath) {
    Pdf417Reading reading;
#ifdef RD_HAVE_ZXING
    const QImage image = QImage(bitmapPath).convertToFormat(QImage::Format_Grayscale8);
    if (image.isNull()) return reading;
    ZXing::DecodeHints hints;
    hints.setFormats(ZXing::BarcodeFormat::PDF417);
    hints.setTryHarder(true);
    const ZXing::Result result =
        ZXing::ReadBarcode(ZXing::ImageView(image.constBits(), image.width(), image.height(), ZXing::ImageFormat::Lum,
                                            static_cast<int>(image.bytesPerLine())),
                           hints);
    reading.valid = result.isValid();
    const auto& bytes = result.bytes();
    reading.bytes = QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<int>(bytes.size()));
    reading.sequenceIndex = result.sequenceIndex();
    reading.sequenceSize = result.sequenceSize();
#else
    (void)bitmapPath;
#endif
    return reading;
}

#ifdef RD_HAVE_ZXING
#define RD_REQUIRE_PDF417_READER() (void)0
#else
#define RD_REQUIRE_PDF417_READER() GTEST_SKIP() << "zxing-cpp is not installed"
#endif
