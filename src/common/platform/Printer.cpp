#include "common/platform/Printer.h"

#include "common/platform/FontFamilies.h"
#include "common/platform/DataFileMode.h"
#include "common/platform/Paths.h"
#include "common/platform/PrintSystem.h"
#include "common/platform/RuntimeFailure.h"
#include "common/platform/TextTrim.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// The family the system resolved is the requested one's pinned twin
// ("Courier New" -> "Liberation Mono").
bool isAliasOf(const QString& requested, const QString& resolved) {
    const QString twin = pinnedFontFamily(requested);
    return !twin.isEmpty() && trimBlanks(resolved).startsWith(twin, Qt::CaseInsensitive);
}

// Pictures are drawn at 96 dots per inch unless the file says otherwise.
constexpr double kDefaultDpi = 96.0;

// The job name as a file name: each run of characters other than letters
// (accented ones too: the names are the user's language), digits, ".", "_"
// and "-" becomes one "_". Named for every document, so worked out without
// building a pattern each time.
QString safeFileStem(const QString& jobName) {
    const QString name = jobName.trimmed();
    QString stem;
    stem.reserve(name.size());
    bool inRun = false;
    for (const QChar c : name) {
        const char16_t u = c.unicode();
        const bool kept = (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9') ||
                          u == u'.' || u == u'_' || u == u'-' || (u > 0x7f && c.isLetterOrNumber());
        if (kept) {
            stem += c;
            inRun = false;
        } else if (!inRun) {
            stem += u'_';
            inRun = true;
        }
    }
    if (stem.isEmpty()) stem = QStringLiteral("documento");
    return stem.left(100);
}

// The resolution of the "PDF" printer's documents, that of a good laser
// printer: fine enough for every position in twips.
constexpr double kPdfResolution = 1200;

QPageLayout pdfLayout(int orientation) {
    const double m = Printer::kPdfMarginPoints;
    return QPageLayout(QPageSize(QPageSize::A4), orientation == 2 ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(m, m, m, m), QPageLayout::Point);
}

bool isSvg(const QString& file) { return file.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive); }

// SVG user units are CSS pixels at 96 per inch.
QSizeF svgSize(const QSvgRenderer& r) {
    const QSize px = r.defaultSize();
    return QSizeF(px.width() * Printer::kTwipsPerInch / kDefaultDpi,
                  px.height() * Printer::kTwipsPerInch / kDefaultDpi);
}

QSizeF imageSize(const QImage& img) {
    const double dpiX = img.dotsPerMeterX() > 0 ? img.dotsPerMeterX() * 0.0254 : kDefaultDpi;
    const double dpiY = img.dotsPerMeterY() > 0 ? img.dotsPerMeterY() * 0.0254 : kDefaultDpi;
    return QSizeF(img.width() * Printer::kTwipsPerInch / dpiX, img.height() * Printer::kTwipsPerInch / dpiY);
}

// White leaves the page as it is; the rest darkens it.
QImage andCombined(const QImage& source) {
    QImage image = source.convertToFormat(QImage::Format_ARGB32);
    for (int row = 0; row < image.height(); ++row) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(row));
        for (int col = 0; col < image.width(); ++col) {
            const QRgb c = line[col];
            const int lightness = std::min({qRed(c), qGreen(c), qBlue(c)});
            line[col] = qRgba(qRed(c), qGreen(c), qBlue(c), (255 - lightness) * qAlpha(c) / 255);
        }
    }
    return image;
}

// Font metrics at printer resolution, without opening a document (and
// without asking the printing system, as a printer device would).
QPdfWriter& metricsProbe() {
    static QBuffer nowhere;
    static QPdfWriter probe(&nowhere);
    static const bool ready = [] {
        probe.setResolution(static_cast<int>(kPdfResolution));
        return true;
    }();
    (void)ready;
    return probe;
}

// An open-file-description lock on the whole file, held until the file is
// closed; false when another process holds one.
bool holdWriteLock(int fd) {
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    return fd >= 0 && ::fcntl(fd, F_OFD_SETLK, &lock) == 0;
}

// Removes the partial documents ("*.part") of the folder that no writer
// holds: a print run that was killed leaves its document's partial file,
// with a taxpayer's data in it. A partial file some run is writing is
// locked by it and stays, and so does one younger than a minute. Looked at
// once a process for each folder.
void removeAbandonedPartFiles(const QString& folder) {
    static QStringList seen;
    if (seen.contains(folder)) return;
    seen << folder;
    const QStringList parts = QDir(folder).entryList({QStringLiteral("*.part")}, QDir::Files | QDir::Hidden);
    for (const QString& name : parts) {
        const QByteArray path = QFile::encodeName(joinPath(folder, name));
        const int fd = ::open(path.constData(), O_RDWR | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
        if (fd < 0) continue;
        struct stat st {};
        // A minute's grace: a writer locks its file just after creating it.
        const bool old = ::fstat(fd, &st) == 0 && st.st_mtime < ::time(nullptr) - 60;
        if (old && S_ISREG(st.st_mode) && st.st_nlink == 1 && holdWriteLock(fd)) ::unlink(path.constData());
        ::close(fd);
    }
}

}  // namespace

// The file of a PDF document: written under a name of its own beside the
// document's ("<document>.part", created new), which is renamed onto the
// document's name in commit() only when every byte went through; so no
// document is ever seen half written, whatever stops the program. It is
// not synced to the disk document by document: a print run writes two
// documents a return, and waiting for the disk took longer than drawing
// them. The system writes it out within seconds; a power cut in those
// seconds can cost a copy, which is printed again, as a sheet in a printer
// would be. The PDF writer stops writing after a write that was cut short
// (a full disk, a file size limit) and says nothing, and the file reports
// no error for a short write; so every write goes through here, whole or
// as a failure.
class Printer::Output : public QIODevice {
public:
    explicit Output(const QString& path) : path_(path), file_(partOf(path)) {}

    // The name a document is written under until it is whole.
    static QString partOf(const QString& path) { return path + QStringLiteral(".part"); }

    bool begin(QString* error) {
        // Unbuffered: this class buffers, and sees every short write itself.
        if (!file_.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered) ||
            !applyDataFileMode(file_) || !open(QIODevice::WriteOnly)) {
            *error = file_.errorString();
            return false;
        }
        // Held while the document is written: a partial file nobody holds
        // was left by a writer that died, and may be removed.
        holdWriteLock(file_.handle());
        return true;
    }
    bool commit(QString* error) {
        const bool whole = drain();
        file_.close();
        if (whole && file_.error() == QFileDevice::NoError && file_.rename(path_)) return true;
        *error = !error_.isEmpty() ? error_ : file_.errorString();
        QFile::remove(partOf(path_));
        return false;
    }
    void cancel() {
        file_.close();
        QFile::remove(partOf(path_));
    }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 length) override {
        if (!error_.isEmpty()) return -1;
        buffer_.append(data, length);
        if (buffer_.size() >= kChunk && !drain()) return -1;
        return length;
    }

private:
    static constexpr qsizetype kChunk = 256 * 1024;

    bool drain() {
        if (!error_.isEmpty()) return false;
        qsizetype done = 0;
        while (done < buffer_.size()) {
            const qint64 n = file_.write(buffer_.constData() + done, buffer_.size() - done);
            if (n <= 0) {
                error_ = file_.errorString();
                return false;
            }
            done += n;
        }
        buffer_.clear();
        return true;
    }

    QString path_;
    QFile file_;
    QByteArray buffer_;
    QString error_;
};

Printer& Printer::instance() {
    static Printer printer;
    return printer;
}

Printer::Printer() : font_(QStringLiteral("Courier New")) { font_.setPointSizeF(10); }

Printer::~Printer() { killDoc(); }

const QString& Printer::device() const {
    if (deviceName_.isEmpty()) deviceName_ = defaultDeviceName();
    return deviceName_;
}

QStringList Printer::deviceNames() {
    QStringList names = printSystem().printerNames();
    names.removeAll(kPdfPrinterName);
    names << kPdfPrinterName;
    return names;
}

QString Printer::defaultDeviceName() {
    const QString d = printSystem().defaultPrinter();
    return d.isEmpty() ? kPdfPrinterName : d;
}

bool Printer::select(const QString& name, const QStringList& listed) {
    if (documentOpen()) return false;
    if (name != kPdfPrinterName && !(listed.isEmpty() ? deviceNames() : listed).contains(name)) return false;
    deviceName_ = name;
    return true;
}

void Printer::setOrientation(int code) { orientation_ = code == 2 ? 2 : 1; }

// The font setters leave a font that already is as asked alone: changing
// it would unshare it from the metrics and answers kept for it, and a page
// of fields sets the same font before every one.
void Printer::setFontName(const QString& family) {
    const QString f = family.trimmed();
    if (f != font_.family()) font_.setFamily(f);
}

void Printer::setFontBold(bool bold) {
    if (bold != font_.bold()) font_.setBold(bold);
}

void Printer::setFontItalic(bool italic) {
    if (italic != font_.italic()) font_.setItalic(italic);
}

void Printer::setFontUnderline(bool underline) {
    if (underline != font_.underline()) font_.setUnderline(underline);
}

QString Printer::fontName() const {
    if (fontNameFor_ && *fontNameFor_ == font_) return fontName_;
    const QString requested = font_.family();
    const QString resolved = QFontInfo(font_).family();
    fontName_ =
        resolved.compare(requested, Qt::CaseInsensitive) == 0 || isAliasOf(requested, resolved) ? requested : resolved;
    fontNameFor_ = font_;
    return fontName_;
}

void Printer::setFontSize(double points) {
    if (points > 0 && points != font_.pointSizeF()) font_.setPointSizeF(points);
}

void Printer::checkCanPrint() const {
    if (device() == kPdfPrinterName) {
        const QString folder = pdfOutputFolder();
        if (!QFileInfo(folder).isDir())
            throw RuntimeFailure(
                QStringLiteral("No se puede crear la carpeta de los documentos PDF '%1'.").arg(folder));
        QTemporaryFile probe(joinPath(folder, QStringLiteral(".retdesk-XXXXXX")));
        if (!probe.open())
            throw RuntimeFailure(QStringLiteral("No se puede escribir en la carpeta de los documentos PDF '%1': %2")
                                     .arg(folder, probe.errorString()));
        return;
    }
    // A queue that refuses jobs would throw every copy away unprinted.
    const QString refusal = printSystem().refusal(device());
    if (!refusal.isEmpty()) throw RuntimeFailure(refusal);
}

bool Printer::openDocument() {
    QString path;
    if (device() == kPdfPrinterName) {
        const QString folder = pdfOutputFolder();
        removeAbandonedPartFiles(folder);
        const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss-zzz"));
        for (int n = 1;; ++n) {
            path = joinPath(folder, QStringLiteral("%1-%2-%3.pdf").arg(safeFileStem(jobName_), stamp).arg(n));
            if (!QFileInfo::exists(path) && !QFileInfo::exists(Output::partOf(path))) break;
        }
    } else {
        // The job's document holds what is printed: it is made in a folder
        // of this process's own and goes with it once sent.
        auto folder = std::make_unique<QTemporaryDir>(joinPath(tempFolder(), QStringLiteral("retdesk-trabajo-XXXXXX")));
        if (!folder->isValid()) {
            jobFailure_ = QStringLiteral("No se puede preparar el documento para la impresora '%1': %2")
                              .arg(deviceName_, folder->errorString());
            return false;
        }
        path = folder->filePath(QStringLiteral("trabajo.pdf"));
        jobFolder_ = std::move(folder);
    }
    // The document is written beside its final name and renamed onto it by
    // commit() only when every byte has been written.
    auto output = std::make_unique<Output>(path);
    QString error;
    if (!output->begin(&error)) {
        jobFailure_ = QStringLiteral("No se puede crear el documento PDF '%1': %2").arg(path, error);
        jobFolder_.reset();
        return false;
    }
    auto pdf = std::make_unique<QPdfWriter>(output.get());
    pdf->setResolution(kPdfResolution);
    pdf->setTitle(jobName_);
    pdf->setCreator(QCoreApplication::applicationName());
    applyLayout(*pdf);
    resolution_ = pdf->resolution();
    output_ = std::move(output);
    pdf_ = std::move(pdf);
    device_ = pdf_.get();
    pendingOutputFile_ = path;
    // The document keeps the name its job had when it began.
    documentJobName_ = jobName_;
    painter_ = std::make_unique<QPainter>();
    if (!painter_->begin(device_)) {
        jobFailure_ = QStringLiteral("No se puede escribir el documento PDF '%1'.").arg(pendingOutputFile_);
        QString ignored;
        const QString failure = jobFailure_;
        closeDocument(false, &ignored);
        jobFailure_ = failure;
        return false;
    }
    // The painter works in device units from the top-left corner of the
    // printable area; every drawing converts its twips.
    pageDirty_ = false;
    pagePending_ = false;
    anythingDrawn_ = false;
    textPen_ = false;
    painterFont_.reset();
    deviceMetrics_ = Metrics();
    return true;
}

void Printer::applyLayout(QPagedPaintDevice& device) const {
    if (this->device() == kPdfPrinterName) {
        device.setPageLayout(pdfLayout(orientation_));
        return;
    }
    // A system printer's document keeps the printer's own printable area,
    // so that what is drawn lands where it would on its paper.
    const Area area = printableArea();
    const QSizeF a4 = QPageSize(QPageSize::A4).size(QPageSize::Point);
    const double w = orientation_ == 2 ? a4.height() : a4.width();
    const double h = orientation_ == 2 ? a4.width() : a4.height();
    const QRectF r(area.origin / kTwipsPerPoint, area.size / kTwipsPerPoint);
    device.setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), orientation_ == 2 ? QPageLayout::Landscape : QPageLayout::Portrait,
                    QMarginsF(r.left(), r.top(), std::max(0.0, w - r.right()), std::max(0.0, h - r.bottom())),
                    QPageLayout::Point, QMarginsF()));
}

bool Printer::ensurePage() {
    // A document that could not be opened stays failed until endDoc() or
    // killDoc(): opening it later would print its last pages without its
    // first ones.
    if (!jobFailure_.isEmpty()) return false;
    if (!painter_) {
        if (!openDocument()) return false;
    } else if (pagePending_) {
        if (pageDirty_) {
            applyLayout(*device_);
            device_->newPage();
        }
        pagePending_ = false;
        pageDirty_ = false;
    }
    return true;
}

const QFontMetricsF& Printer::metrics(Metrics& cache, QPaintDevice* device) const {
    // Building metrics resolves the font; a page of fields asks for the
    // same font hundreds of times.
    if (!cache.metrics || !(cache.font == font_)) {
        cache.font = font_;
        cache.metrics.emplace(font_, device);
    }
    return *cache.metrics;
}

double Printer::textWidth(const QString& text) const {
    QPdfWriter& probe = metricsProbe();
    return metrics(probeMetrics_, &probe).horizontalAdvance(text) * kTwipsPerInch / probe.resolution();
}

double Printer::textHeight(const QString&) const {
    QPdfWriter& probe = metricsProbe();
    return metrics(probeMetrics_, &probe).height() * kTwipsPerInch / probe.resolution();
}

void Printer::drawText(const QString& text, bool advance) {
    if (!ensurePage()) {
        // Nothing can be drawn; the position moves on as if it had been.
        if (advance) currentX_ += textWidth(text);
        return;
    }
    // Device units, so that the font keeps its point size.
    const QFontMetricsF& fm = metrics(deviceMetrics_, device_);
    const double toDevice = resolution_ / kTwipsPerInch;
    const QPointF origin(currentX_ * toDevice, currentY_ * toDevice);
    if (!transparent_) painter_->fillRect(QRectF(origin, QSizeF(fm.horizontalAdvance(text), fm.height())), Qt::white);
    if (!textPen_) {
        painter_->setPen(Qt::black);
        textPen_ = true;
    }
    if (!painterFont_ || !(*painterFont_ == font_)) {
        painter_->setFont(font_);
        painterFont_ = font_;
    }
    painter_->drawText(QPointF(origin.x(), origin.y() + fm.ascent()), text);
    if (advance) currentX_ += fm.horizontalAdvance(text) / toDevice;
    pageDirty_ = anythingDrawn_ = true;
}

void Printer::printInline(const QString& text) { drawText(text, true); }

void Printer::print(const QString& text) {
    const double lineHeight = textHeight();
    // Where the line ends does not matter: the position goes to the next line.
    if (!text.isEmpty())
        drawText(text, false);
    else
        ensurePage();  // an empty line begins the document too
    currentX_ = 0;
    currentY_ += lineHeight;
}

void Printer::line(double x1, double y1, double x2, double y2, double widthTwips) {
    if (!ensurePage()) return;
    const double toDevice = resolution_ / kTwipsPerInch;
    QPen pen(Qt::black);
    pen.setWidthF(widthTwips * toDevice);
    painter_->setPen(pen);
    textPen_ = false;
    painter_->drawLine(QPointF(x1, y1) * toDevice, QPointF(x2, y2) * toDevice);
    currentX_ = x2;
    currentY_ = y2;
    pageDirty_ = anythingDrawn_ = true;
}

QSizeF Printer::pictureSize(const QString& path) {
    const QString file = findExisting(path);
    if (file.isEmpty()) return {};
    if (isSvg(file)) {
        QSvgRenderer r(file);
        return r.isValid() ? svgSize(r) : QSizeF();
    }
    const QImage img(file);
    return img.isNull() ? QSizeF() : imageSize(img);
}

const Printer::Picture* Printer::picture(const QString& file, bool andCombine) {
    const QString key = (andCombine ? QStringLiteral("and:") : QStringLiteral("put:")) + file;
    // A form's picture is the same on every document of a run: parsing it
    // again for each one cost more than drawing it. One whose file changed
    // since is loaded again.
    const QFileInfo info(file);
    if (const auto it = pictures_.find(key); it != pictures_.end()) {
        if (!it->second.svg || (it->second.bytes == info.size() && it->second.modified == info.lastModified()))
            return &it->second;
        pictures_.erase(it);
    }
    Picture loaded;
    if (isSvg(file)) {
        auto renderer = std::make_shared<QSvgRenderer>(file);
        if (!renderer->isValid()) return nullptr;
        loaded.size = svgSize(*renderer);
        if (andCombine) {
            const QSize px = renderer->defaultSize() * 3;  // enough detail for a raster overlay
            QImage image(px, QImage::Format_ARGB32);
            image.fill(Qt::white);
            QPainter ip(&image);
            renderer->render(&ip);
            ip.end();
            loaded.image = andCombined(image);
        } else {
            loaded.svg = std::move(renderer);
            loaded.bytes = info.size();
            loaded.modified = info.lastModified();
        }
    } else {
        const QImage image(file);
        if (image.isNull()) return nullptr;
        loaded.size = imageSize(image);
        loaded.image = andCombine ? andCombined(image) : image;
    }
    if (loaded.size.isEmpty()) return nullptr;
    return &pictures_.emplace(key, std::move(loaded)).first->second;
}

bool Printer::paintPicture(const QString& path, double x, double y, bool andCombine) {
    const QString file = findExisting(path);
    if (file.isEmpty()) return false;
    const Picture* loaded = picture(file, andCombine);
    if (!loaded) return false;
    // The picture is fine; a document that could not be opened is reported
    // once, by endDoc().
    if (!ensurePage()) return true;
    const double toDevice = resolution_ / kTwipsPerInch;
    const QRectF target(QPointF(x, y) * toDevice, loaded->size * toDevice);
    // The same renderer or image on every page: the PDF engine writes an
    // image it has already written as a reference to it.
    if (loaded->svg)
        loaded->svg->render(painter_.get(), target);
    else
        painter_->drawImage(target, loaded->image);
    pageDirty_ = anythingDrawn_ = true;
    return true;
}

Printer::Area Printer::printableArea() const {
    if (device() == kPdfPrinterName) {
        const QRectF r = pdfLayout(orientation_).paintRect(QPageLayout::Point);
        return {r.topLeft() * kTwipsPerPoint, r.size() * kTwipsPerPoint};
    }
    const QString key = deviceName_ + (orientation_ == 2 ? QStringLiteral("|L") : QStringLiteral("|P"));
    if (const auto it = areas_.find(key); it != areas_.end()) return it->second;
    const QRectF r = printSystem().printableArea(deviceName_, orientation_ == 2);
    return areas_[key] = Area{r.topLeft() * kTwipsPerPoint, r.size() * kTwipsPerPoint};
}

double Printer::pageWidth() const { return printableArea().size.width(); }

double Printer::pageHeight() const { return printableArea().size.height(); }

QPointF Printer::printableOrigin() const { return printableArea().origin; }

void Printer::newPage() {
    if (!painter_) return;  // nothing drawn yet: the next drawing starts the document
    pagePending_ = true;
    currentX_ = 0;
    currentY_ = 0;
}

bool Printer::endDoc() {
    QString failure;
    const bool sending = painter_ && anythingDrawn_;
    if (painter_) {
        closeDocument(anythingDrawn_, &failure);
    } else {
        failure = jobFailure_;
        QString ignored;
        closeDocument(false, &ignored);
    }
    if (!failure.isEmpty()) throw RuntimeFailure(failure);
    return sending;
}

void Printer::killDoc() {
    QString ignored;
    closeDocument(false, &ignored);
}

void Printer::closeDocument(bool send, QString* failure) {
    if (painter_) painter_->end();
    painter_.reset();
    pdf_.reset();  // the writer has written the document's end into the file
    if (output_) {
        QString error;
        if (!send) {
            output_->cancel();
        } else if (!output_->commit(&error)) {
            // A full disk or a failed write: the temporary file is gone and
            // nothing was renamed onto the document's name.
            *failure =
                QStringLiteral("No se ha podido escribir el documento PDF '%1': %2").arg(pendingOutputFile_, error);
        } else if (!jobFolder_) {
            lastOutputFile_ = pendingOutputFile_;
            ++outputFilesWritten_;
        } else {
            // Printed only when the printing system created the job.
            QString why;
            if (!printSystem().submit(deviceName_, pendingOutputFile_, documentJobName_, copies_, &why)) *failure = why;
        }
        output_.reset();
    }
    jobFolder_.reset();
    device_ = nullptr;
    pendingOutputFile_.clear();
    jobFailure_.clear();
    // Raster pictures (a return's barcode) belong to their document.
    std::erase_if(pictures_, [](const auto& entry) { return !entry.second.svg; });
    currentX_ = currentY_ = 0;
    pagePending_ = pageDirty_ = anythingDrawn_ = false;
}

}  // namespace platform
