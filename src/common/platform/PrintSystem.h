#pragma once
// The printing system behind the system printers (CUPS): which queues there
// are, whether one takes jobs, where its printable area lies, and the
// sending of a finished document as a job.
//
// A document counts as printed only when the printing system reports its
// job completed, within a bound. A queue that refuses jobs (cupsreject) or
// is stopped (cupsdisable, or a device that failed) is said before a
// document begins, and is sent nothing; a job the server does not create,
// one it cancels or aborts, and one still in its queue when the queue stops
// or the bound passes, are failures with the reason, naming the queue and
// the job, which stays where it is. The printer asks
// the printing system only when a system printer is named: the built-in
// "PDF" printer needs no queue, and a print server with many queues answers
// slowly.
//
// The printer goes through printSystem(); tests install one of their own
// to see what would have been sent and to answer as a queue would.

#include <QRectF>
#include <QString>
#include <QStringList>

namespace platform {

class PrintSystem {
public:
    virtual ~PrintSystem() = default;
    // The queues, in the system's order.
    virtual QStringList printerNames() = 0;
    // The default queue; empty when there is none.
    virtual QString defaultPrinter() = 0;
    // Why the queue takes no job now (it is not there, it refuses jobs, or
    // it is stopped); empty when it takes them.
    virtual QString refusal(const QString& printer) = 0;
    // The printable part of an A4 sheet on that queue, in points from the
    // paper's top-left corner.
    virtual QRectF printableArea(const QString& printer, bool landscape) = 0;
    // Sends a finished PDF document as one job of `copies` copies titled
    // `title`, and waits until the job is completed. False, with the
    // reason in `why`, when it was not.
    virtual bool submit(const QString& printer, const QString& pdfFile, const QString& title, int copies,
                        QString* why) = 0;
};

// The printing system in force: CUPS unless one was installed.
PrintSystem& printSystem();
// Installs a printing system; the caller keeps it alive while installed.
// nullptr goes back to CUPS.
void installPrintSystem(PrintSystem* system);

// How long a CUPS job may take to complete before its copy counts as not
// printed; tests shorten it.
inline constexpr int kDefaultJobWaitBoundMs = 120000;
void setJobWaitBound(int milliseconds);

}  // namespace platform
