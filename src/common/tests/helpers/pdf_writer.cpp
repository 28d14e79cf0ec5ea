// Test child: prints a document of ten pages, each with a picture and a
// column of text, to the built-in "PDF" printer.
//   pdf_writer <pdf folder> <picture> end|kill
// "end" ends the document: prints "written <file>" and ends with 0 when the
// document was written, or "failed <text>" and ends with 1 when ending it
// raised a failure. "kill" prints "drawn" once the pages are drawn and ends
// by SIGKILL without ending the document, as a crash or a killed print does.
// The parent sets the limits it wants to try (a file size limit stands for
// a full disk).
#include "common/platform/Paths.h"
#include "common/platform/Printer.h"
#include "common/platform/RuntimeFailure.h"

#include <QGuiApplication>
#include <QString>

#include <csignal>
#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    if (argc != 4) return 3;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    platform::setPdfOutputFolder(QString::fromLocal8Bit(argv[1]));
    const QString picture = QString::fromLocal8Bit(argv[2]);
    platform::Printer& printer = platform::Printer::instance();
    if (!printer.select(platform::Printer::kPdfPrinterName)) return 3;
    printer.setJobName(QStringLiteral("hijo"));
    for (int page = 1; page <= 10; ++page) {
        if (!printer.paintPicture(picture, 0, 0)) return 3;
        printer.setCurrentY(6000);
        for (int line = 1; line <= 40; ++line) printer.print(QStringLiteral("Página %1, línea %2").arg(page).arg(line));
        printer.newPage();
    }
    if (std::strcmp(argv[3], "kill") == 0) {
        std::printf("drawn\n");
        std::fflush(stdout);
        std::raise(SIGKILL);
    }
    QString failure;
    const bool ended =
        platform::guardedRunReported([&](const platform::Failure& f) { failure = f.text; }, [&] { printer.endDoc(); });
    if (!ended) {
        std::printf("failed %s\n", failure.toUtf8().constData());
        return 1;
    }
    std::printf("written %s\n", qPrintable(printer.lastOutputFile()));
    return 0;
}
