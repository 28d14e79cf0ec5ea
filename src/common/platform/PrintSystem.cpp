#include "common/platform/PrintSystem.h"

#include "common/platform/OnDemandLibrary.h"

#include <QFile>
#include <QPageSize>

#include <cups/cups.h>

#include <memory>
#include <type_traits>

namespace platform {
namespace {

// libcups, loaded when a system queue is first asked for: with what it
// needs in turn it is a score of libraries, and most starts print nothing.
struct Cups {
    decltype(&::cupsGetDests2) getDests2 = nullptr;
    decltype(&::cupsGetNamedDest) getNamedDest = nullptr;
    decltype(&::cupsFreeDests) freeDests = nullptr;
    decltype(&::cupsGetOption) getOption = nullptr;
    decltype(&::cupsCopyDestInfo) copyDestInfo = nullptr;
    decltype(&::cupsGetDestMediaByName) getDestMediaByName = nullptr;
    decltype(&::cupsFreeDestInfo) freeDestInfo = nullptr;
    decltype(&::cupsAddOption) addOption = nullptr;
    decltype(&::cupsPrintFile2) printFile2 = nullptr;
    decltype(&::cupsFreeOptions) freeOptions = nullptr;
    decltype(&::cupsLastErrorString) lastErrorString = nullptr;
    QString error;  // why it could not be loaded; empty once it is
};

const Cups& cups() {
    static const Cups loaded = [] {
        static const OnDemandLibrary library(QStringLiteral("cups"), 2);
        Cups c;
        bool all = true;
        const auto load = [&](auto& function, const char* symbol) {
            function = library.function<std::remove_pointer_t<std::remove_reference_t<decltype(function)>>>(symbol);
            all = all && function;
        };
        load(c.getDests2, "cupsGetDests2");
        load(c.getNamedDest, "cupsGetNamedDest");
        load(c.freeDests, "cupsFreeDests");
        load(c.getOption, "cupsGetOption");
        load(c.copyDestInfo, "cupsCopyDestInfo");
        load(c.getDestMediaByName, "cupsGetDestMediaByName");
        load(c.freeDestInfo, "cupsFreeDestInfo");
        load(c.addOption, "cupsAddOption");
        load(c.printFile2, "cupsPrintFile2");
        load(c.freeOptions, "cupsFreeOptions");
        load(c.lastErrorString, "cupsLastErrorString");
        if (!all) c.error = library.errorString();
        return c;
    }();
    return loaded;
}

bool haveCups() { return cups().error.isEmpty(); }

// A queue's name as the user sees it: "queue" or "queue/instance".
QString destName(const cups_dest_t& d) {
    QString name = QString::fromUtf8(d.name);
    if (d.instance) name += u'/' + QString::fromUtf8(d.instance);
    return name;
}

struct DestFree {
    void operator()(cups_dest_t* d) const {
        if (d) cups().freeDests(1, d);
    }
};
using Dest = std::unique_ptr<cups_dest_t, DestFree>;

// The one queue (with the user's own options), from the server in one
// request; null when there is no such queue.
Dest namedDest(const QString& printer) {
    const QByteArray full = printer.toUtf8();
    const int slash = full.indexOf('/');
    const QByteArray name = slash < 0 ? full : full.left(slash);
    const QByteArray instance = slash < 0 ? QByteArray() : full.mid(slash + 1);
    if (!haveCups()) return Dest();
    return Dest(
        cups().getNamedDest(CUPS_HTTP_DEFAULT, name.constData(), instance.isEmpty() ? nullptr : instance.constData()));
}

QString lastError() { return haveCups() ? QString::fromUtf8(cups().lastErrorString()) : cups().error; }

// The unprintable border CUPS reports when a queue gives none: that of a
// common laser printer.
constexpr double kFallbackMarginPoints = 12;

class CupsPrintSystem : public PrintSystem {
public:
    QStringList printerNames() override {
        if (!haveCups()) return {};
        cups_dest_t* dests = nullptr;
        const int n = cups().getDests2(CUPS_HTTP_DEFAULT, &dests);
        QStringList names;
        for (int i = 0; i < n; ++i) names << destName(dests[i]);
        cups().freeDests(n, dests);
        return names;
    }

    QString defaultPrinter() override {
        if (!haveCups()) return QString();
        const Dest d(cups().getNamedDest(CUPS_HTTP_DEFAULT, nullptr, nullptr));
        return d ? destName(*d) : QString();
    }

    QString refusal(const QString& printer) override {
        const Dest d = namedDest(printer);
        if (!d) return QStringLiteral("La impresora '%1' no está disponible.").arg(printer);
        const char* accepting = cups().getOption("printer-is-accepting-jobs", d->num_options, d->options);
        if (accepting && qstrcmp(accepting, "false") == 0)
            return QStringLiteral("La impresora '%1' no acepta trabajos.").arg(printer);
        return QString();
    }

    QRectF printableArea(const QString& printer, bool landscape) override {
        double left = kFallbackMarginPoints, top = kFallbackMarginPoints;
        double right = kFallbackMarginPoints, bottom = kFallbackMarginPoints;
        if (const Dest d = namedDest(printer)) {
            if (cups_dinfo_t* info = cups().copyDestInfo(CUPS_HTTP_DEFAULT, d.get())) {
                cups_size_t size{};
                if (cups().getDestMediaByName(CUPS_HTTP_DEFAULT, d.get(), info, CUPS_MEDIA_A4, CUPS_MEDIA_FLAGS_DEFAULT,
                                              &size)) {
                    // Hundredths of a millimetre.
                    const auto points = [](int v) { return v * 72.0 / 2540.0; };
                    left = points(size.left);
                    top = points(size.top);
                    right = points(size.right);
                    bottom = points(size.bottom);
                }
                cups().freeDestInfo(info);
            }
        }
        const QSizeF a4 = QPageSize(QPageSize::A4).size(QPageSize::Point);
        // The sheet turned a quarter: its long side runs across.
        if (landscape) return QRectF(top, right, a4.height() - top - bottom, a4.width() - left - right);
        return QRectF(left, top, a4.width() - left - right, a4.height() - top - bottom);
    }

    bool submit(const QString& printer, const QString& pdfFile, const QString& title, int copies,
                QString* why) override {
        const Dest d = namedDest(printer);
        if (!d) {
            *why = QStringLiteral("La impresora '%1' no está disponible.").arg(printer);
            return false;
        }
        // The queue's and the user's own options, with the sheet and the
        // count of this document.
        cups_option_t* options = nullptr;
        int n = 0;
        for (int i = 0; i < d->num_options; ++i)
            n = cups().addOption(d->options[i].name, d->options[i].value, n, &options);
        n = cups().addOption("media", CUPS_MEDIA_A4, n, &options);
        n = cups().addOption("copies", QByteArray::number(copies < 1 ? 1 : copies).constData(), n, &options);
        const int job = cups().printFile2(CUPS_HTTP_DEFAULT, d->name, QFile::encodeName(pdfFile).constData(),
                                          title.toUtf8().constData(), n, options);
        cups().freeOptions(n, options);
        if (job > 0) return true;
        *why = QStringLiteral("La impresora '%1' no ha aceptado el documento: %2").arg(printer, lastError());
        return false;
    }
};

PrintSystem*& installed() {
    static PrintSystem* system = nullptr;
    return system;
}

}  // namespace

PrintSystem& printSystem() {
    static CupsPrintSystem cups;
    PrintSystem* s = installed();
    return s ? *s : cups;
}

void installPrintSystem(PrintSystem* system) { installed() = system; }

}  // namespace platform
