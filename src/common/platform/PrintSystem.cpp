#include "common/platform/PrintSystem.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPageSize>
#include <QThread>

#include <cups/cups.h>

#include <atomic>
#include <memory>

namespace platform {
namespace {

// A queue's name as the user sees it: "queue" or "queue/instance".
QString destName(const cups_dest_t& d) {
    QString name = QString::fromUtf8(d.name);
    if (d.instance) name += u'/' + QString::fromUtf8(d.instance);
    return name;
}

struct DestFree {
    void operator()(cups_dest_t* d) const { cupsFreeDests(1, d); }
};
using Dest = std::unique_ptr<cups_dest_t, DestFree>;

// The one queue (with the user's own options), from the server in one
// request; null when there is no such queue.
Dest namedDest(const QString& printer) {
    const QByteArray full = printer.toUtf8();
    const int slash = full.indexOf('/');
    const QByteArray name = slash < 0 ? full : full.left(slash);
    const QByteArray instance = slash < 0 ? QByteArray() : full.mid(slash + 1);
    return Dest(
        cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.constData(), instance.isEmpty() ? nullptr : instance.constData()));
}

QString lastError() { return QString::fromUtf8(cupsLastErrorString()); }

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
    ipp_t* request = ippNewRequest(operation);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, uriName, nullptr, uri.constData());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    const char* const names[] = {stateName, messageName};
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 2, nullptr, names);
    ipp_t* response = cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/");
    State s;
    if (response && ippGetStatusCode(response) <= IPP_STATUS_OK_CONFLICTING) {
        if (ipp_attribute_t* a = ippFindAttribute(response, stateName, IPP_TAG_ENUM)) s.state = ippGetInteger(a, 0);
        if (ipp_attribute_t* a = ippFindAttribute(response, messageName, IPP_TAG_TEXT))
            s.message = QString::fromUtf8(ippGetString(a, 0, nullptr)).trimmed();
    }
    ippDelete(response);
    return s;
}

State queueState(const cups_dest_t& d) {
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(), "/printers/%s",
                     d.name);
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
        cups_dest_t* dests = nullptr;
        const int n = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
        QStringList names;
        for (int i = 0; i < n; ++i) names << destName(dests[i]);
        cupsFreeDests(n, dests);
        return names;
    }

    QString defaultPrinter() override {
        const Dest d(cupsGetNamedDest(CUPS_HTTP_DEFAULT, nullptr, nullptr));
        return d ? destName(*d) : QString();
    }

    QString refusal(const QString& printer) override {
        const Dest d = namedDest(printer);
        if (!d) return QStringLiteral("La impresora '%1' no está disponible.").arg(printer);
        const char* accepting = cupsGetOption("printer-is-accepting-jobs", d->num_options, d->options);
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
            if (cups_dinfo_t* info = cupsCopyDestInfo(CUPS_HTTP_DEFAULT, d.get())) {
                cups_size_t size{};
                if (cupsGetDestMediaByName(CUPS_HTTP_DEFAULT, d.get(), info, CUPS_MEDIA_A4, CUPS_MEDIA_FLAGS_DEFAULT,
                                           &size)) {
                    // Hundredths of a millimetre.
                    const auto points = [](int v) { return v * 72.0 / 2540.0; };
                    left = points(size.left);
                    top = points(size.top);
                    right = points(size.right);
                    bottom = points(size.bottom);
                }
                cupsFreeDestInfo(info);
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
            n = cupsAddOption(d->options[i].name, d->options[i].value, n, &options);
        n = cupsAddOption("media", CUPS_MEDIA_A4, n, &options);
        n = cupsAddOption("copies", QByteArray::number(copies < 1 ? 1 : copies).constData(), n, &options);
        const int job = cupsPrintFile2(CUPS_HTTP_DEFAULT, d->name, QFile::encodeName(pdfFile).constData(),
                                       title.toUtf8().constData(), n, options);
        cupsFreeOptions(n, options);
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
