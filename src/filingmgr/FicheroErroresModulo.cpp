/*
 * Decides how a run of the print module ended and words the message for it. objJuzgar looks at the
 * process result first, and only a run that started, finished, did not crash and returned 0 is
 * judged by its error file. objLeerFicheroErrores then splits that file into fields with the
 * "ERROR" format and walks the entries in order, carrying the last code and type from line to
 * line. Success needs a closing entry and no grave one; the result may then also name the
 * documents folder.
 */
#include "filingmgr/FicheroErroresModulo.h"

#include "common/platform/TextCase.h"
#include "common/platform/TextTrim.h"
#include "common/platform/Paths.h"
#include "common/platform/TextFile.h"
#include "filemgr/clsProcesadorFicheros.h"

#include <QFileInfo>

namespace filingmgr {
namespace FicheroErroresModulo {
namespace {

using Estado = ResultadoModuloImpresion::Estado;

// The code stays -1 unless the caller passes one, which only the non-zero exit case does; a
// correct run therefore also reports -1, not 0.
ResultadoModuloImpresion Resultado(Estado p_Estado, const QString& p_strMensaje, int p_intCodigo = -1) {
    ResultadoModuloImpresion r;
    r.estado = p_Estado;
    r.strMensaje = p_strMensaje;
    r.intCodigoSalida = p_intCodigo;
    return r;
}

// Begins with a blank because it is appended to a finished sentence. The result for a module that
// never started goes without it.
const QString kNoPresentadas = QStringLiteral(" No se marca ninguna declaración como presentada.");

}  // namespace

QString strFicheroFormatosDefecto() {
    return platform::resolvePath(platform::joinPath(platform::mainFolder(), QStringLiteral("ModImp/_PRN/F_LOG.TXT")));
}

// The checks run from the file to its contents: present, readable, not blank, format loaded,
// closed, free of grave errors. The first one that fails decides the state, so a grave entry in a
// file without a closing entry gives FicheroErroresIncompleto, not ErrorGrave.
ResultadoModuloImpresion objLeerFicheroErrores(const QString& p_strFicheroErrores,
                                               const QString& p_strFicheroFormatos) {
    const QString ruta = platform::findExisting(platform::trimBlanks(p_strFicheroErrores));
    // The message quotes the path as the caller gave it, since ruta may be empty here.
    if (ruta.isEmpty() || !QFileInfo(ruta).isFile())
        return Resultado(
            Estado::SinFicheroErrores,
            QStringLiteral("El módulo de impresión no ha dejado su fichero de errores '%1'.").arg(p_strFicheroErrores) +
                kNoPresentadas);
    const std::optional<QStringList> lineas = platform::readTextLines(ruta, platform::CodePage::Ansi1252);
    // No value means the read failed; a file that was read but has no text is told apart further
    // down as FicheroErroresVacio.
    if (!lineas)
        return Resultado(
            Estado::FicheroErroresIlegible,
            QStringLiteral("No se puede leer el fichero de errores '%1' del módulo de impresión.").arg(ruta) +
                kNoPresentadas);
    // Lines holding only blanks are dropped, the others kept untrimmed, so that the field
    // extraction sees them as they were written.
    QStringList entradas;
    for (const QString& linea : *lineas)
        if (!platform::trimBlanks(linea).isEmpty()) entradas << linea;
    if (entradas.isEmpty())
        return Resultado(Estado::FicheroErroresVacio,
                         QStringLiteral("El módulo de impresión ha terminado sin escribir nada en su fichero de "
                                        "errores '%1'.")
                                 .arg(ruta) +
                             kNoPresentadas);

    const QString formatos = platform::trimBlanks(p_strFicheroFormatos).isEmpty()
                                 ? strFicheroFormatosDefecto()
                                 : platform::trimBlanks(p_strFicheroFormatos);
    filemgr::clsProcesadorFicheros procesador;
    // Without the format the entries cannot be interpreted, so the run is not taken as correct
    // even though the module returned 0.
    if (!procesador.booFormatos_Cargar(formatos))
        return Resultado(Estado::SinFormatoErrores,
                         QStringLiteral("No se puede cargar el formato '%1' del fichero de errores: no se sabe cómo "
                                        "terminó el módulo de impresión.")
                                 .arg(formatos) +
                             kNoPresentadas);
    const QString formato = QStringLiteral("ERROR");
    // Trims and upper-cases the field so that the comparisons below can use exact capitals. The
    // description is extracted separately because it may hold a folder path, whose case must
    // survive.
    auto campo = [&](const QString& p_strLinea, const char* p_strCampo) {
        return platform::upperCase(platform::trimBlanks(
            procesador.strFTO_ExtraerCampo(p_strLinea, QLatin1String(p_strCampo), QString(), 0, formato)));
    };
    const qsizetype ancho = procesador.lngLongitudCampo(formato, QString(), QStringLiteral("DESCRIPCION_ERROR"));
    bool booGrave = false;
    // These describe the last full entry, not the last line: continuation lines leave them alone,
    // so a closing entry that runs over several lines is still recognised after the loop.
    QString strUltimoCodigo;
    QString strUltimoTipo;
    QString strDocumentos;
    for (const QString& linea : entradas) {
        const QString tipo = campo(linea, "TIPO_ERROR");
        // "GRAVE" is the type of a grave execution error of the module:
        // as grave as a "GRV" finding for the returns of the run.
        if (tipo == QLatin1String("GRV") || tipo == QLatin1String("GRAVE")) booGrave = true;
        const QString descripcion = platform::trimBlanks(
            procesador.strFTO_ExtraerCampo(linea, QStringLiteral("DESCRIPCION_ERROR"), QString(), 0, formato));
        if (tipo == QLatin1String("-----")) {  // the rest of the entry above
            if (strUltimoTipo == QLatin1String("MEN") && strUltimoCodigo == QLatin1String("236")) {
                // A long text is cut before a blank, which the file does not
                // keep at the start of the next line; only a word longer
                // than a line is cut inside it, into a line as long as the
                // field (less the blank it began with) without a blank.
                const QString anterior = strDocumentos.mid(strDocumentos.lastIndexOf(u'\n') + 1);
                // With a field of 60, a previous piece of 59 or more characters without a blank
                // was cut inside a word, and the next piece is joined directly. A shorter piece,
                // or one with a blank in it, gets the blank back. The line feed only marks where
                // the last piece begins and is removed at the end.
                const bool partida = anterior.size() >= ancho - 1 && !anterior.contains(u' ');
                strDocumentos += (partida ? QStringLiteral("\n") : QStringLiteral(" \n")) + descripcion;
            }
            continue;
        }
        strUltimoCodigo = campo(linea, "CODIGO");
        strUltimoTipo = tipo;
        // Starts the text afresh, so with several such entries the last one wins.
        if (tipo == QLatin1String("MEN") && strUltimoCodigo == QLatin1String("236")) strDocumentos = descripcion;
    }
    // The closing entry is the module's last word: without it the module
    // stopped before its end, whatever it wrote before.
    const bool booCierre = strUltimoTipo == QLatin1String("MEN") &&
                           (strUltimoCodigo == QLatin1String("209") || strUltimoCodigo == QLatin1String("210"));
    // Also catches a file made only of continuation lines, where the last type is still empty.
    if (!booCierre)
        return Resultado(Estado::FicheroErroresIncompleto,
                         QStringLiteral("El fichero de errores '%1' del módulo de impresión está incompleto: el "
                                        "módulo no llegó al final de su trabajo.")
                                 .arg(ruta) +
                             kNoPresentadas);
    // Either sign is enough: a GRV or GRAVE entry anywhere outweighs a closing 209, and a closing
    // 210 counts as grave even if no such entry was seen.
    if (booGrave || strUltimoCodigo == QLatin1String("210"))
        return Resultado(
            Estado::ErrorGrave,
            QStringLiteral("El módulo de impresión ha terminado con errores graves (fichero '%1').").arg(ruta) +
                kNoPresentadas);
    ResultadoModuloImpresion correcto = Resultado(Estado::Correcto, QString());
    // The entry names the folder last: the message has no "/" of its own.
    strDocumentos = platform::trimBlanks(strDocumentos).remove(u'\n');
    // The folder runs from the first slash to the end: "Ficheros en" and "/datos/salida" become
    // "Ficheros en /datos/salida", the slash is at index 12 and the folder is "/datos/salida".
    // Without a slash the run is still correct, but no text or folder is handed over.
    if (const qsizetype barra = strDocumentos.indexOf(u'/'); barra >= 0) {
        correcto.strDocumentos = strDocumentos;
        correcto.strCarpetaDocumentos = strDocumentos.mid(barra);
    }
    return correcto;
}

// The order matters: each test relies on the ones before it, and the error file is opened only
// once the process itself gives no cause for complaint.
ResultadoModuloImpresion objJuzgar(const QString& p_strPrograma, const platform::ProcessResult& p_Proceso,
                                   const QString& p_strFicheroErrores, const QString& p_strFicheroFormatos) {
    if (!p_Proceso.started)
        return Resultado(
            Estado::NoIniciado,
            QStringLiteral("No se pudo iniciar el módulo de impresión '%1': %2").arg(p_strPrograma, p_Proceso.error));
    if (!p_Proceso.finished)
        return Resultado(Estado::NoTerminado,
                         QStringLiteral("El módulo de impresión '%1' se inició pero no se pudo esperar a que "
                                        "terminara: %2")
                                 .arg(p_strPrograma, p_Proceso.error) +
                             kNoPresentadas);
    // Tested before the exit code, so a crash is reported as one even when the code is not 0 as
    // well.
    if (p_Proceso.crashed)
        return Resultado(Estado::Anormal,
                         QStringLiteral("El módulo de impresión '%1' ha terminado de forma anormal (se ha detenido o "
                                        "lo han detenido antes de acabar).")
                                 .arg(p_strPrograma) +
                             kNoPresentadas);
    // The code goes into both the message and the result: with 3, the text says "código 3" and
    // intCodigoSalida is 3.
    if (p_Proceso.exitCode != 0)
        return Resultado(Estado::CodigoSalida,
                         QStringLiteral("El módulo de impresión '%1' ha terminado con el código %2: no ha completado "
                                        "su trabajo.")
                                 .arg(p_strPrograma)
                                 .arg(p_Proceso.exitCode) +
                             kNoPresentadas,
                         p_Proceso.exitCode);
    // A caller that names no error file gets the verdict from the process alone, so an exit code
    // of 0 is then enough.
    if (platform::trimBlanks(p_strFicheroErrores).isEmpty()) return Resultado(Estado::Correcto, QString());
    return objLeerFicheroErrores(p_strFicheroErrores, p_strFicheroFormatos);
}

}  // namespace FicheroErroresModulo
}  // namespace filingmgr
