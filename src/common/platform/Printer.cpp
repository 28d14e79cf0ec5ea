#include "common/platform/Printer.h"

#include "common/platform/Paths.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QImageReader>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QSvgRenderer>

#include <cmath>

namespace platform {
namespace {

// Families that fontconfig answers with a metric twin on a Linux desktop.
struct Alias {
    const char* requested;
    const char* twin;
};
constexpr Alias kAliases[] = {
    {"courier new", "liberation mono"}, {"courier", "liberation mono"},
    {"courier new", "nimbus mono"},     {"courier", "nimbus mono"},
    {"arial", "liberation sans"},       {"helvetica", "liberation sans"},
    {"times new roman", "liberation serif"}, {"times", "liberation serif"},
    {"arial", "nimbus sans"},           {"times new roman", "nimbus roman"},
};

bool isAliasOf(const QString& requested, const QString& resolved) {
    const QString r = requested.trimmed().toLower();
    const QString s = resolved.trimmed().toLower();
    for (const Alias& a : kAliases)
        if (r == QLatin1String(a.requested) && s.startsWith(QLatin1String(a.twin))) return true;
    return false;
}

// Pictures are drawn at 96 dots per inch unless the file says otherwise.
constexpr double kDefaultDpi = 96.0;

QString safeFileStem(const QString& jobName) {
    QString stem = jobName.trimmed();
    stem.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9._-]+")), QStringLiteral("_"));
    if (stem.isEmpty()) stem = QStringLiteral("documento");
    return stem.left(60);
}

// Font metrics at printer resolution, without opening a document.
QPrinter& metricsProbe() {
    static QPrinter probe(QPrinter::HighResolution);
    return probe;
}

}  // namespace

QString fontAlias(const QString& family) {
    const QString r = family.trimmed().toLower();
    for (const Alias& a : kAliases)
        if (r == QLatin1String(a.requested)) return QString::fromLatin1(a.twin);
    return QString();
}

Printer& Printer::instance() {
    static Printer printer;
    return printer;
}

Printer::Printer() : deviceName_(defaultDeviceName()), font_(QStringLiteral("Courier New")) {
    font_.setPointSizeF(10);
}

Printer::~Printer() { killDoc(); }

QStringList Printer::deviceNames() {
    QStringList names = QPrinterInfo::availablePrinterNames();
    names.removeAll(kPdfPrinterName);
    names << kPdfPrinterName;
    return names;
}

QString Printer::defaultDeviceName() {
    const QString d = QPrinterInfo::defaultPrinterName();
    return d.isEmpty() ? kPdfPrinterName : d;
}

bool Printer::select(const QString& name) {
    if (documentOpen()) return false;
    if (!deviceNames().contains(name)) return false;
    deviceName_ = name;
    return true;
}

void Printer::setOrientation(int code) { orientation_ = code == 2 ? 2 : 1; }

void Printer::setFontName(const QString& family) { font_.setFamily(family.trimmed()); }

QString Printer::fontName() const {
    const QString requested = font_.family();
    const QString resolved = QFontInfo(font_).family();
    if (resolved.compare(requested, Qt::CaseInsensitive) == 0 || isAliasOf(requested, resolved)) return requested;
    return resolved;
}

void Printer::setFontSize(double points) {
    if (points > 0) font_.setPointSizeF(points);
}

QPrinter* Printer::makePrinter() {
    auto* p = new QPrinter(QPrinter::HighResolution);
    if (deviceName_ == kPdfPrinterName) {
        p->setOutputFormat(QPrinter::PdfFormat);
        QDir().mkpath(pdfOutputFolder());
        const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss-zzz"));
        QString path;
        for (int n = 1;; ++n) {
            path = joinPath(pdfOutputFolder(),
                            QStringLiteral("%1-%2-%3.pdf").arg(safeFileStem(jobName_), stamp).arg(n));
            if (!QFileInfo::exists(path)) break;
        }
        p->setOutputFileName(path);
        pendingOutputFile_ = path;
    } else {
        p->setPrinterName(deviceName_);
        pendingOutputFile_.clear();
    }
    p->setDocName(jobName_);
    p->setCopyCount(copies_);
    applyLayout(*p);
    return p;
}

void Printer::applyLayout(QPrinter& p) const {
    p.setPageSize(QPageSize(QPageSize::A4));
    p.setPageOrientation(orientation_ == 2 ? QPageLayout::Landscape : QPageLayout::Portrait);
    if (deviceName_ == kPdfPrinterName) p.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
}

bool Printer::ensurePage() {
    if (!painter_) {
        printer_.reset(makePrinter());
        painter_ = std::make_unique<QPainter>();
        if (!painter_->begin(printer_.get())) {
            painter_.reset();
            printer_.reset();
            return false;
        }
        pageDirty_ = false;
        pagePending_ = false;
        anythingDrawn_ = false;
    } else if (pagePending_) {
        if (pageDirty_) {
            applyLayout(*printer_);
            printer_->newPage();
        }
        pagePending_ = false;
        pageDirty_ = false;
    }
    // Twips from the top-left corner of the printable area.
    painter_->resetTransform();
    const double scale = printer_->resolution() / kTwipsPerInch;
    painter_->scale(scale, scale);
    return true;
}

double Printer::textWidth(const QString& text) const {
    QPrinter& probe = metricsProbe();
    QFontMetricsF fm(font_, &probe);
    return fm.horizontalAdvance(text) * kTwipsPerInch / probe.resolution();
}

double Printer::textHeight(const QString&) const {
    QPrinter& probe = metricsProbe();
    QFontMetricsF fm(font_, &probe);
    return fm.height() * kTwipsPerInch / probe.resolution();
}

void Printer::printInline(const QString& text) {
    if (!ensurePage()) return;
    // Text is drawn in device units so that the font keeps its point size.
    painter_->save();
    painter_->resetTransform();
    const double toDevice = printer_->resolution() / kTwipsPerInch;
    QFontMetricsF fm(font_, printer_.get());
    const QPointF origin(currentX_ * toDevice, currentY_ * toDevice);
    if (!transparent_) {
        painter_->fillRect(QRectF(origin, QSizeF(fm.horizontalAdvance(text), fm.height())), Qt::white);
    }
    painter_->setFont(font_);
    painter_->setPen(Qt::black);
    painter_->drawText(QPointF(origin.x(), origin.y() + fm.ascent()), text);
    painter_->restore();
    currentX_ += fm.horizontalAdvance(text) / toDevice;
    pageDirty_ = anythingDrawn_ = true;
}

void Printer::print(const QString& text) {
    const double lineHeight = textHeight();
    if (!text.isEmpty()) printInline(text);
    else if (!ensurePage()) return;
    currentX_ = 0;
    currentY_ += lineHeight;
}

void Printer::line(double x1, double y1, double x2, double y2, double widthTwips) {
    if (!ensurePage()) return;
    QPen pen(Qt::black);
    pen.setWidthF(widthTwips);
    painter_->setPen(pen);
    painter_->drawLine(QPointF(x1, y1), QPointF(x2, y2));
    currentX_ = x2;
    currentY_ = y2;
    pageDirty_ = anythingDrawn_ = true;
}

QSizeF Printer::pictureSize(const QString& path) {
    const QString file = findExisting(path);
    if (file.isEmpty()) return {};
    if (file.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
        QSvgRenderer r(file);
        if (!r.isValid()) return {};
        // SVG user units are CSS pixels at 96 per inch.
        const QSize px = r.defaultSize();
        return QSizeF(px.width() * kTwipsPerInch / kDefaultDpi, px.height() * kTwipsPerInch / kDefaultDpi);
    }
    QImage img(file);
    if (img.isNull()) return {};
    const double dpiX = img.dotsPerMeterX() > 0 ? img.dotsPerMeterX() * 0.0254 : kDefaultDpi;
    const double dpiY = img.dotsPerMeterY() > 0 ? img.dotsPerMeterY() * 0.0254 : kDefaultDpi;
    return QSizeF(img.width() * kTwipsPerInch / dpiX, img.height() * kTwipsPerInch / dpiY);
}

bool Printer::paintPicture(const QString& path, double x, double y, bool andCombine) {
    const QString file = findExisting(path);
    if (file.isEmpty()) return false;
    const QSizeF size = pictureSize(file);
    if (size.isEmpty()) return false;
    const QRectF target(QPointF(x, y), size);
    const bool svg = file.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive);
    QImage image;
    if (!svg || andCombine) {
        if (svg) {
            QSvgRenderer r(file);
            const QSize px = r.defaultSize() * 3;  // enough detail for a raster overlay
            image = QImage(px, QImage::Format_ARGB32);
            image.fill(Qt::white);
            QPainter ip(&image);
            r.render(&ip);
        } else {
            image = QImage(file);
        }
        if (image.isNull()) return false;
        if (andCombine) {
            // White leaves the page as it is; the rest darkens it.
            image = image.convertToFormat(QImage::Format_ARGB32);
            for (int row = 0; row < image.height(); ++row) {
                auto* line = reinterpret_cast<QRgb*>(image.scanLine(row));
                for (int col = 0; col < image.width(); ++col) {
                    const QRgb c = line[col];
                    const int lightness = std::min({qRed(c), qGreen(c), qBlue(c)});
                    line[col] = qRgba(qRed(c), qGreen(c), qBlue(c), (255 - lightness) * qAlpha(c) / 255);
                }
            }
        }
    }
    if (!ensurePage()) return false;
    if (svg && !andCombine) {
        QSvgRenderer r(file);
        r.render(painter_.get(), target);
    } else {
        painter_->drawImage(target, image);
    }
    pageDirty_ = anythingDrawn_ = true;
    return true;
}

double Printer::pageWidth() const {
    QPrinter probe(QPrinter::HighResolution);
    probe.setOutputFormat(QPrinter::PdfFormat);
    applyLayout(probe);
    return probe.pageLayout().paintRectPoints().width() * kTwipsPerPoint;
}

double Printer::pageHeight() const {
    QPrinter probe(QPrinter::HighResolution);
    probe.setOutputFormat(QPrinter::PdfFormat);
    applyLayout(probe);
    return probe.pageLayout().paintRectPoints().height() * kTwipsPerPoint;
}

void Printer::newPage() {
    if (!painter_) return;  // nothing drawn yet: the next drawing starts the document
    pagePending_ = true;
    currentX_ = 0;
    currentY_ = 0;
}

void Printer::endDoc() {
    if (!painter_) return;
    const bool drawn = anythingDrawn_;
    painter_->end();
    painter_.reset();
    printer_.reset();
    if (drawn) {
        lastOutputFile_ = pendingOutputFile_;
    } else if (!pendingOutputFile_.isEmpty()) {
        QFile::remove(pendingOutputFile_);
    }
    pendingOutputFile_.clear();
    currentX_ = currentY_ = 0;
    pagePending_ = pageDirty_ = anythingDrawn_ = false;
}

void Printer::killDoc() {
    if (!painter_) return;
    if (printer_) printer_->abort();
    painter_->end();
    painter_.reset();
    printer_.reset();
    if (!pendingOutputFile_.isEmpty()) QFile::remove(pendingOutputFile_);
    pendingOutputFile_.clear();
    currentX_ = currentY_ = 0;
    pagePending_ = pageDirty_ = anythingDrawn_ = false;
}

}  // namespace platform
