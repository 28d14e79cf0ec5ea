#pragma once
// A printing system of the test's own in place of CUPS (platform::PrintSystem),
// installed while the object lives: its queues, whether each takes jobs, a
// job server that may refuse to create a job, a copy of every document
// sent and a count of every question asked of it. A machine the set-up
// prepares has no print server; this one answers as a CUPS queue would
// after cupsaccept and cupsreject.

#include "common/platform/PrintSystem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <map>
#include <vector>

namespace testsupport {

class ColaImpresionPrueba : public platform::PrintSystem {
public:
    struct Trabajo {
        QString impresora;
        QString titulo;
        int copias = 0;
        QString documento;  // the copy kept in the test's folder
    };

    // p_strCarpeta: where the documents sent are kept.
    ColaImpresionPrueba(QStringList p_colColas, QString p_strCarpeta)
        : colas_(std::move(p_colColas)),
          carpeta_(std::move(p_strCarpeta)) {
        QDir().mkpath(carpeta_);
        platform::installPrintSystem(this);
    }
    ~ColaImpresionPrueba() override { platform::installPrintSystem(nullptr); }
    ColaImpresionPrueba(const ColaImpresionPrueba&) = delete;
    ColaImpresionPrueba& operator=(const ColaImpresionPrueba&) = delete;

    // As cupsreject: the queue refuses every job.
    void Rechazar(const QString& p_strCola) { rechazadas_.push_back(p_strCola); }
    // The queue says it takes jobs, but the server creates none (its own
    // reason given), as a job refused on its way in.
    void NoCrearTrabajos(const QString& p_strMotivo) { motivoSinTrabajo_ = p_strMotivo; }

    QStringList printerNames() override {
        ++listas;
        return colas_;
    }
    QString defaultPrinter() override {
        ++predeterminadas;
        return colas_.isEmpty() ? QString() : colas_.first();
    }
    QString refusal(const QString& p_strCola) override {
        ++consultas;
        if (!colas_.contains(p_strCola)) return QStringLiteral("La impresora '%1' no está disponible.").arg(p_strCola);
        if (rechazada(p_strCola)) return QStringLiteral("La impresora '%1' no acepta trabajos.").arg(p_strCola);
        return QString();
    }
    QRectF printableArea(const QString&, bool p_booApaisada) override {
        ++consultas;
        // An A4 sheet with a border of 18 points.
        return p_booApaisada ? QRectF(18, 18, 841.89 - 36, 595.28 - 36) : QRectF(18, 18, 595.28 - 36, 841.89 - 36);
    }
    bool submit(const QString& p_strCola, const QString& p_strDocumento, const QString& p_strTitulo, int p_intCopias,
                QString* p_strMotivo) override {
        ++consultas;
        if (!colas_.contains(p_strCola) || rechazada(p_strCola)) {
            *p_strMotivo = QStringLiteral("La impresora '%1' no ha aceptado el documento: client-error-not-possible")
                               .arg(p_strCola);
            return false;
        }
        if (!motivoSinTrabajo_.isEmpty()) {
            *p_strMotivo = motivoSinTrabajo_;
            return false;
        }
        Trabajo t{p_strCola, p_strTitulo, p_intCopias,
                  QDir(carpeta_).filePath(QStringLiteral("trabajo-%1.pdf").arg(trabajos.size() + 1))};
        QFile::copy(p_strDocumento, t.documento);
        trabajos.push_back(t);
        return true;
    }

    std::vector<Trabajo> trabajos;
    int listas = 0;           // printerNames()
    int predeterminadas = 0;  // defaultPrinter()
    int consultas = 0;        // every other question

private:
    bool rechazada(const QString& p_strCola) const {
        for (const QString& c : rechazadas_)
            if (c == p_strCola) return true;
        return false;
    }

    QStringList colas_;
    QString carpeta_;
    std::vector<QString> rechazadas_;
    QString motivoSinTrabajo_;
};

}  // namespace testsupport
