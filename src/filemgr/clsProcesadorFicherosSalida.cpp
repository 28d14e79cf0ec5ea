// Lines of the file processor to a text file or to the printer.
#include "filemgr/clsProcesadorFicheros.h"

#include "filemgr/FalloFicheros.h"
#include "common/platform/Paths.h"
#include "common/platform/Printer.h"
#include "common/platform/TextCodec.h"

#include <QFile>

namespace filemgr {

bool clsProcesadorFicheros::booCOL_FTX(const QString& p_strFichero, const ColeccionTextos& p_Datos,
                                       bool p_booSinSaltoL) const {
    const QString titulo = QStringLiteral("COL_FXT");
    // Overwritten, and cut to what was written only when it was longer:
    // emptying a file as it is opened (which write-only opening does) makes
    // ext4 write its pages out when it is closed, and a print run writes one
    // of these for every return.
    QFile fichero(platform::resolvePath(p_strFichero));
    if (!fichero.open(QIODevice::ReadWrite)) {
        platform::showInformation(titulo, QStringLiteral("No se puede abrir el fichero '") + p_strFichero +
                                              QStringLiteral("': ") + fichero.errorString());
        return false;
    }
    bool ok = true;
    qint64 escritos = 0;
    const std::int32_t n = p_Datos.count();
    for (std::int32_t i = 1; i <= n; ++i) {
        // A line that cannot be written is reported and the next one still
        // goes out.
        const bool escrita = platform::guardedStep(titulo, false, [&] {
            QString linea = p_Datos.valueAt(i);
            if (!(p_booSinSaltoL && i == n)) linea += QStringLiteral("\r\n");
            const QByteArray bytes = platform::encode(linea);
            const qint64 w = fichero.write(bytes);
            if (w > 0) escritos += w;
            if (w != bytes.size()) throw FalloFicheros(fichero.errorString());
            return true;
        });
        if (!escrita) ok = false;
    }
    if (!fichero.flush()) {
        platform::showInformation(titulo, fichero.errorString());
        ok = false;
    }
    if (fichero.size() > escritos && !fichero.resize(escritos)) {
        platform::showInformation(titulo, fichero.errorString());
        ok = false;
    }
    fichero.close();
    return ok;
}

bool clsProcesadorFicheros::booGenerarFichero(const QString& p_strFichero, const ColeccionTextos& p_Datos) const {
    return booCOL_FTX(p_strFichero, p_Datos, false);
}

bool clsProcesadorFicheros::booCOL_IMP(const ColeccionTextos& p_Datos, bool p_booFinalizarImpreso) const {
    const QString titulo = QStringLiteral("COL_IMP");
    platform::Printer& impresora = platform::Printer::instance();
    bool ok = true;
    double altoPagina = -1;
    for (const auto& e : p_Datos) {
        const bool impresa = platform::guardedStep(titulo, false, [&] {
            impresora.setFontName(QStringLiteral("Courier New"));
            impresora.setFontSize(8);
            // Lines printed one after the other expect the printer to begin
            // a new page when a line no longer fits; the printer adapter
            // leaves that to its caller.
            if (impresora.documentOpen()) {
                if (altoPagina < 0) altoPagina = impresora.pageHeight();
                if (impresora.currentY() + impresora.textHeight() > altoPagina) impresora.newPage();
            }
            impresora.print(e.value);
            if (!impresora.documentOpen())
                throw FalloFicheros(QStringLiteral("No se puede imprimir en la impresora '") + impresora.deviceName() +
                                    QStringLiteral("'."));
            return true;
        });
        if (!impresa) ok = false;
    }
    if (p_booFinalizarImpreso) {
        const bool terminado = platform::guardedStep(titulo, false, [&] {
            impresora.endDoc();
            return true;
        });
        if (!terminado) ok = false;
    }
    return ok;
}

bool clsProcesadorFicheros::booGenerarImpreso(const ColeccionTextos& p_Datos, bool p_booFinalizarImpreso) const {
    return booCOL_IMP(p_Datos, p_booFinalizarImpreso);
}

}  // namespace filemgr
