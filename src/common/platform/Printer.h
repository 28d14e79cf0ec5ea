#pragma once
// The process's printer, as the system's printing code expects it: one
// current printer for the whole process, coordinates in twips from the
// top-left corner of the printable area, a drawing position
// (currentX/currentY), a current font, transparent text, pictures painted at
// their own size, new pages and the end of a document.
//
// The printers are the system's (CUPS, through platform::printSystem())
// followed by one built-in printer, "PDF", which writes each document as a
// PDF file into platform::pdfOutputFolder(). With no system printer
// installed, "PDF" is the default printer, so printing always works. The
// printing system is asked only when a system printer is named or listed:
// the process's printer is the default one only once something needs it.
// A document for a system printer is drawn into a PDF of the process's own
// and sent as one job; it counts as printed only when the printing system
// reports the job completed (PrintSystem.h). "PDF" has the printable area of
// a common laser printer (kPdfMarginPoints on every side), so that what
// it writes prints whole on a real one.
//
// A document begins with the first drawing after the last endDoc(); newPage()
// only takes effect when something is drawn afterwards, so a last page on
// which nothing was drawn is never printed.
//
// A "PDF" document is written under a temporary name in its folder and gets
// its own name only when it is complete: a print that fails or is killed
// never leaves a broken file where a good one is expected. A document that
// cannot be opened or written is a failure: the drawing calls go on quietly
// (a page layout draws hundreds of texts; one message is enough) and endDoc()
// raises it. checkCanPrint() answers before a document begins.
//
// A picture is loaded once per document and the same loaded picture is
// drawn on every page, so a PDF embeds it once however many pages show it.
// A vector picture (a form) is kept for the later documents while its file
// stays as it was.

#include <QDateTime>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <map>
#include <memory>
#include <optional>

class QPagedPaintDevice;
class QPaintDevice;
class QPainter;
class QPdfWriter;
class QSvgRenderer;
class QTemporaryDir;

namespace platform {

class Printer {
public:
    static constexpr double kTwipsPerInch = 1440.0;
    static constexpr double kTwipsPerPoint = 20.0;
    // The unprintable border of a common A4 laser printer on every side of
    // the "PDF" printer's pages: 12 points (240 twips, 4.23 mm). A whole
    // number of points, since the PDF writer places the printable area on
    // whole points.
    static constexpr double kPdfMarginPoints = 12;
    static inline const QString kPdfPrinterName = QStringLiteral("PDF");

    // The process's printer.
    static Printer& instance();

    // Device names of the installed printers in the system's order, the
    // built-in "PDF" last.
    static QStringList deviceNames();
    // The system's default printer, or "PDF" when there is none.
    static QString defaultDeviceName();

    // The current printer's device name.
    QString deviceName() const { return device(); }
    // Selects the printer whose device name equals `name` exactly (callers
    // compare names their own way first). False, and nothing changed, when
    // there is no such printer or a document is open. `listed` is the list
    // of deviceNames() the caller has just read, so that it is not asked for
    // again; "PDF" needs no list.
    bool select(const QString& name, const QStringList& listed = {});
    // Raises a RuntimeFailure saying why when the current printer cannot
    // take a document now: the "PDF" printer's folder cannot be made or
    // written, a system printer is gone or refuses jobs.
    void checkCanPrint() const;

    // 1 portrait, 2 landscape. Takes effect on the next page.
    void setOrientation(int code);
    int orientation() const { return orientation_; }
    void setCopies(int copies) { copies_ = copies < 1 ? 1 : copies; }
    int copies() const { return copies_; }
    // The print job's name (the application title).
    void setJobName(const QString& name) { jobName_ = name; }
    QString jobName() const { return jobName_; }

    // Font. fontName() answers what the printer really uses: the requested
    // family when the system resolves it to that family or to the twin it is
    // pinned to ("Courier New" -> "Liberation Mono", FontFamilies.h),
    // otherwise the family it resolved to.
    void setFontName(const QString& family);
    QString fontName() const;
    void setFontSize(double points);
    double fontSize() const { return font_.pointSizeF(); }
    void setFontBold(bool bold);
    bool fontBold() const { return font_.bold(); }
    void setFontItalic(bool italic);
    void setFontUnderline(bool underline);
    // Transparent text leaves what is under it; opaque text blanks its box.
    void setFontTransparent(bool transparent) { transparent_ = transparent; }
    bool fontTransparent() const { return transparent_; }

    // Drawing position in twips.
    double currentX() const { return currentX_; }
    double currentY() const { return currentY_; }
    void setCurrentX(double twips) { currentX_ = twips; }
    void setCurrentY(double twips) { currentY_ = twips; }

    // Size of a text in the current font, in twips.
    double textWidth(const QString& text) const;
    double textHeight(const QString& text = QStringLiteral("[")) const;

    // Prints one line of text with its top-left corner at the drawing
    // position; afterwards currentX is 0 and currentY one line lower.
    void print(const QString& text);
    // Prints the text at the drawing position and moves currentX past it.
    void printInline(const QString& text);
    // A straight line between two points in twips.
    void line(double x1, double y1, double x2, double y2, double widthTwips = 15);
    // Paints a picture (SVG, BMP, PNG, …) at its own size with its top-left
    // corner at (x, y). `andCombine` darkens the page with the picture's
    // dark parts and leaves it unchanged under white ones. False when the
    // file cannot be loaded.
    bool paintPicture(const QString& path, double x, double y, bool andCombine = false);
    // A picture's own size in twips (width, height); (0, 0) when unreadable.
    static QSizeF pictureSize(const QString& path);

    // Width and height of the printable area in twips.
    double pageWidth() const;
    double pageHeight() const;
    // Where the printable area begins on the paper, in twips from its
    // top-left corner.
    QPointF printableOrigin() const;

    void newPage();
    // Ends the document and sends it as one job. Nothing is sent when nothing
    // was drawn. A document that could not be opened or written, or whose
    // job the printing system did not create, is dropped (no file is left
    // under its name) and raises a RuntimeFailure with the reason; the
    // printer is then ready for the next document. True when a document was
    // sent.
    bool endDoc();
    // Drops the open document without printing it.
    void killDoc();
    bool documentOpen() const { return painter_ != nullptr; }
    // The file the "PDF" printer wrote for the last finished document.
    QString lastOutputFile() const { return lastOutputFile_; }
    // How many documents the "PDF" printer has written in this process.
    int outputFilesWritten() const { return outputFilesWritten_; }

    // Screen-independent conversion helpers.
    static double twipsToPoints(double twips) { return twips / kTwipsPerPoint; }

    ~Printer();

private:
    // A picture as loaded for the current document; a vector one is kept
    // for the next documents while its file stays as it was loaded.
    struct Picture {
        QSizeF size;                        // twips
        std::shared_ptr<QSvgRenderer> svg;  // vector pictures drawn as they are
        QImage image;                       // raster pictures and AND-combined ones
        qint64 bytes = -1;                  // the file's size and time when loaded
        QDateTime modified;
    };

    // Font metrics of the current font on a device, kept while the font
    // stays the same.
    struct Metrics {
        QFont font;
        std::optional<QFontMetricsF> metrics;
    };

    Printer();
    const QString& device() const;  // the current printer, the default one first
    bool ensurePage();              // opens the document or the pending page
    const QFontMetricsF& metrics(Metrics& cache, QPaintDevice* device) const;
    void drawText(const QString& text, bool advance);
    bool openDocument();
    void applyLayout(QPagedPaintDevice& device) const;
    const Picture* picture(const QString& file, bool andCombine);
    void closeDocument(bool send, QString* failure);
    struct Area {
        QPointF origin;  // twips
        QSizeF size;     // twips
    };
    Area printableArea() const;

    mutable QString deviceName_;  // empty until the default printer is needed
    int orientation_ = 1;
    int copies_ = 1;
    QString jobName_;
    QFont font_;
    bool transparent_ = true;
    double currentX_ = 0;
    double currentY_ = 0;

    // The open document: a PDF written into a file that only takes its name
    // when complete; for a system printer, a file of the process's own,
    // sent as the job when complete.
    class Output;  // the file a PDF document is written into
    std::unique_ptr<Output> output_;
    std::unique_ptr<QTemporaryDir> jobFolder_;  // a system printer's document
    std::unique_ptr<QPdfWriter> pdf_;
    QPagedPaintDevice* device_ = nullptr;
    double resolution_ = 1200;  // device dots per inch
    std::unique_ptr<QPainter> painter_;
    bool pageDirty_ = false;    // something drawn on the current page
    bool pagePending_ = false;  // newPage() asked for; applied on next draw
    bool anythingDrawn_ = false;
    bool textPen_ = false;                      // the painter's pen is the text's
    std::optional<QFont> painterFont_;          // the font set on the painter
    mutable Metrics probeMetrics_;              // for sizes in twips
    mutable Metrics deviceMetrics_;             // for drawing on the open document
    mutable std::optional<QFont> fontNameFor_;  // the font fontName_ answers for
    mutable QString fontName_;
    QString jobFailure_;  // why the current document could not be opened
    QString pendingOutputFile_;
    QString documentJobName_;  // the open document's job name
    QString lastOutputFile_;
    int outputFilesWritten_ = 0;
    // Pictures of the current document and the vector ones of earlier
    // documents, by file and combination.
    std::map<QString, Picture> pictures_;
    // Printable areas of system printers, by device and orientation.
    mutable std::map<QString, Area> areas_;
};

}  // namespace platform
