#include "common/platform/PrintSystem.h"

#include "common/platform/OnDemandLibrary.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPageSize>
#include <QThread>

#include <cups/cups.h>

#include <atomic>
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
    decltype(&::cupsDoRequest) doRequest = nullptr;
    decltype(&::cupsUser) user = nullptr;
    decltype(&::httpAssembleURIf) assembleUriF = nullptr;
    decltype(&::ippAddString) addString = nullptr;
    decltype(&::ippAddStrings) addStrings = nullptr;
    decltype(&::ippDelete) ippDelete = nullptr;
    decltype(&::ippFindAttribute) findAttribute = nullptr;
    decltype(&::ippGetInteger) getInteger = nullptr;
    decltype(&::ippGetStatusCode) getStatusCode = nullptr;
    decltype(&::ippGetString) getString = nullptr;
    decltype(&::ippNewRequest) newRequest = nullptr;
    decltype(&::ippPort) port = nullptr;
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
        load(c.doRequest, "cupsDoRequest");
        load(c.user, "cupsUser");
        load(c.assembleUriF, "httpAssembleURIf");
        load(c.addString, "ippAddString");
        load(c.addStrings, "ippAddStrings");
        load(c.ippDelete, "ippDelete");
        load(c.findAttribute, "ippFindAttribute");
        load(c.getInteger, "ippGetInteger");
        load(c.getStatusCode, "ippGetStatusCode");
        load(c.getString, "ippGetString");
        load(c.newRequest, "ippNewRequest");
        load(c.port, "ippPort");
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

std::atomic<int> g_jobWaitBound{kDefaultJobWaitBoundMs};

// What the server says of a queue or a job: its state and its message.
struct State {
    int state = 0;  // 0: the server did not answer
    QString message;
};

// One Get-Printer-Attributes or Get-Job-Attributes request for the state
// and its message (printer-state, printer-state-message; job-state,
// job-printer-state-message), asked afresh each time.
State askState(ipp_op_t operation, const char* uriName, const QByteArray& uri, const char* stateName,
               const char* messageName) {
    if (!haveCups()) return State();
    ipp_t* request = cups().newRequest(operation);
    cups().addString(request, IPP_TAG_OPERATION, IPP_TAG_URI, uriName, nullptr, uri.constData());
    cups().addString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cups().user());
    const char* const names[] = {stateName, messageName};
    cups().addStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 2, nullptr, names);
    ipp_t* response = cups().doRequest(CUPS_HTTP_DEFAULT, request, "/");
    State s;
    if (response && cups().getStatusCode(response) <= IPP_STATUS_OK_CONFLICTING) {
        if (ipp_attribute_t* a = cups().findAttribute(response, stateName, IPP_TAG_ENUM))
            s.state = cups().getInteger(a, 0);
        if (ipp_attribute_t* a = cups().findAttribute(response, messageName, IPP_TAG_TEXT))
            s.message = QString::fromUtf8(cups().getString(a, 0, nullptr)).trimmed();
    }
    cups().ippDelete(response);
    return s;
}

State queueState(const cups_dest_t& d) {
    char uri[HTTP_MAX_URI];
    cups().assembleUriF(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", cups().port(),
                        "/printers/%s", d.name);
    return askState(IPP_OP_GET_PRINTER_ATTRIBUTES, "printer-uri", uri, "printer-state", "printer-state-message");
}

State jobState(int job) {
    return askState(IPP_OP_GET_JOB_ATTRIBUTES, "job-uri", "ipp://localhost/jobs/" + QByteArray::number(job),
                    "job-state", "job-printer-state-message");
}

// A queue that is stopped (cupsdisable, or a device that failed) keeps its
// jobs until someone starts it again: why, in the server's words, or empty
// when the queue is not stopped.
QString stoppedReason(const cups_dest_t& d) {
    const State q = queueState(d);
    if (q.state != IPP_PSTATE_STOPPED) return QString();
    return q.message.isEmpty() ? QStringLiteral("detenida") : q.message;
}

QString stoppedText(const QString& printer, const QString& why) {
    return QStringLiteral("La impresora '%1' está detenida (%2).").arg(printer, why);
}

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
        const QString stopped = stoppedReason(*d);
        if (!stopped.isEmpty()) return stoppedText(printer, stopped);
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
        // A stopped queue would keep the job and print it whenever it is
        // started again, long after the run has counted it as not printed.
        const QString stopped = stoppedReason(*d);
        if (!stopped.isEmpty()) {
            *why = stoppedText(printer, stopped) + QStringLiteral(" No se le ha enviado el documento.");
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
        if (job <= 0) {
            *why = QStringLiteral("La impresora '%1' no ha aceptado el documento: %2").arg(printer, lastError());
            return false;
        }
        return waitForCompletion(printer, job, why);
    }

private:
    // A job the server took may still never print: its device fails and
    // stops the queue, or the queue holds it. It counts as printed once the
    // server says it is completed; a job still in the queue when the queue
    // stops or the bound passes stays there, and `why` says where.
    static bool waitForCompletion(const QString& printer, int job, QString* why) {
        QElapsedTimer clock;
        clock.start();
        const int bound = g_jobWaitBound.load();
        const QString waiting =
            QStringLiteral("El documento no se ha impreso: espera en la cola de la impresora '%1' (trabajo %2)")
                .arg(printer)
                .arg(job);
        for (;;) {
            const State j = jobState(job);
            if (j.state == IPP_JSTATE_COMPLETED) return true;
            if (j.state == IPP_JSTATE_CANCELED || j.state == IPP_JSTATE_ABORTED) {
                *why = QStringLiteral("La impresora '%1' no ha impreso el documento: su trabajo %2 se ha %3.")
                           .arg(printer)
                           .arg(job)
                           .arg(j.state == IPP_JSTATE_CANCELED ? QStringLiteral("cancelado")
                                                               : QStringLiteral("interrumpido"));
                if (!j.message.isEmpty()) *why += QStringLiteral(" (%1)").arg(j.message);
                return false;
            }
            if (j.state == 0) {
                *why = waiting + QStringLiteral(": %1.").arg(lastError());
                return false;
            }
            // Held: its device failed and the server tries again later, or
            // someone holds it. It does not print now.
            if (j.state == IPP_JSTATE_HELD) {
                *why = waiting + (j.message.isEmpty() ? QStringLiteral(", retenido.")
                                                      : QStringLiteral(", retenido (%1).").arg(j.message));
                return false;
            }
            const Dest d = namedDest(printer);
            const QString stopped = d ? stoppedReason(*d) : QString();
            if (!stopped.isEmpty()) {
                *why = waiting + QStringLiteral(", que está detenida (%1).").arg(stopped);
                return false;
            }
            if (clock.elapsed() >= bound) {
                *why = waiting + QStringLiteral(" tras %1 segundos.").arg(bound / 1000);
                return false;
            }
            // The progress window keeps painting while the queue works.
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            QThread::msleep(kPollMs);
        }
    }
    static constexpr unsigned long kPollMs = 50;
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

void setJobWaitBound(int milliseconds) { g_jobWaitBound = milliseconds; }

}  // namespace platform
