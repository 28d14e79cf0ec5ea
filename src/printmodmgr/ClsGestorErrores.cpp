/*
 * Turns error entries into fixed-width lines and appends them to the error file. The recording
 * calls put their entries at the back of one queue, m_colPendientes, and then run
 * booVaciarPendientes, which opens the file and works from the front: booEscribirError lays an
 * entry out, with its description cut by DescomponerDescripcion, and booEscribirLineaErrores
 * writes the result. An entry leaves the queue only once it is written or has proved impossible to
 * lay out, so a file that cannot be written delays entries but keeps their order. The record
 * formats and the file's path have to be set before the first write.
 */
#include "printmodmgr/ClsGestorErrores.h"

#include "printmodmgr/TextosPrn.h"
#include "filemgr/clsProcesadorFicheros.h"
#include "common/platform/DataFileMode.h"
#include "common/platform/MessageService.h"
#include "common/platform/Paths.h"
#include "common/platform/TextCase.h"
#include "common/platform/TextCodec.h"

#include <QFile>

#include <algorithm>

namespace printmodmgr {

namespace {

const QString kCORRELATIVO = QStringLiteral("CORRELATIVO");
const QString kCODIGO = QStringLiteral("CODIGO");
const QString kTIPO = QStringLiteral("TIPO");
const QString kDESCRIPCION = QStringLiteral("DESCRIPCION");
const QString kREFERENCIA = QStringLiteral("REFERENCIA");

// A missing field throws, which fails the guarded step in booEscribirError for the whole entry
// instead of letting a line go out with a gap in it.
QVariant valor(const EntradaError& p_Error, const QString& p_strClave) {
    const QVariant* v = p_Error.find(p_strClave);
    if (!v) throw FalloPrn(strTextoClaveInexistente());
    return *v;
}

}  // namespace

// A fault while the processor is made is swallowed here and leaves the pointer null, so each use
// of it has to test for null first.
ClsGestorErrores::ClsGestorErrores() {
    platform::guardedRunSilent([&] { m_objProcesador = std::make_unique<filemgr::clsProcesadorFicheros>(); });
}

// Defined here because the unique_ptr must see the full class to delete it, and the header only
// declares that class.
ClsGestorErrores::~ClsGestorErrores() = default;

bool ClsGestorErrores::booInicializar(const QString& p_strFichero) {
    return platform::guardedStep(QStringLiteral("Formato De Errores"), false, [&] {
        if (!m_objProcesador) throw FalloPrn(QStringLiteral("No se ha creado el procesador de ficheros."));
        return m_objProcesador->booFormatos_Cargar(p_strFichero);
    });
}

bool ClsGestorErrores::booGrabarListaErrores(const ColeccionErrores& p_Errores) {
    return platform::guardedStep(QStringLiteral("Grabar Error"), false, [&] {
        // The whole list is queued before anything is written, so one opening of the file serves
        // all its entries, after those left from earlier calls.
        for (const auto& e : p_Errores) m_colPendientes.push_back(e.value);
        return booVaciarPendientes();
    });
}

bool ClsGestorErrores::booGrabarErrorEjGrave(const QString& p_strDescripcion, const QString& p_strRef) {
    return platform::guardedStep(QStringLiteral("Grabar Error"), false, [&] {
        // The reader takes a run for failed on a line of type "GRV" only: a
        // grave execution error written under any other type would let a
        // failed run pass for a good one.
        EntradaError e;
        e.add(QVariant::fromValue<qint16>(0), kCORRELATIVO);
        e.add(m_strCodigoErroresEjecucion, kCODIGO);
        e.add(QStringLiteral("GRV"), kTIPO);
        e.add(p_strDescripcion, kDESCRIPCION);
        e.add(p_strRef, kREFERENCIA);
        m_colPendientes.push_back(std::move(e));
        return booVaciarPendientes();
    });
}

bool ClsGestorErrores::booGrabarError(const EntradaError& p_Errores) {
    return platform::guardedStep(QStringLiteral("Grabar Error"), false, [&] {
        m_colPendientes.push_back(p_Errores);
        return booVaciarPendientes();
    });
}

bool ClsGestorErrores::booActualizarColeccionErrores(std::int16_t p_intNumeroDeclaracion, const QString& p_strCodigo,
                                                     const QString& p_strTipo, const QString& p_strDescripcion,
                                                     const QString& p_strReferencia, ColeccionErrores& p_colErrores) {
    return platform::guardedStep(QStringLiteral("Actualizar Coleccion de Errores"), false, [&] {
        // Every entry has the same fields: the entries share one index of
        // their names instead of each keeping its own.
        static const EntradaError forma = [] {
            EntradaError f;
            for (const QString& campo : {kCORRELATIVO, kCODIGO, kTIPO, kDESCRIPCION, kREFERENCIA})
                f.add(QVariant(), campo);
            return f;
        }();
        EntradaError e;
        e.shareKeysWith(forma);
        e.reserve(5);
        e.add(QVariant::fromValue<qint16>(p_intNumeroDeclaracion), kCORRELATIVO);
        e.add(p_strCodigo, kCODIGO);
        e.add(p_strTipo, kTIPO);
        e.add(p_strDescripcion, kDESCRIPCION);
        e.add(p_strReferencia, kREFERENCIA);
        return p_colErrores.add(std::move(e));
    });
}

bool ClsGestorErrores::booVaciarPendientes() {
    if (m_colPendientes.empty()) return true;
    // The path is resolved once and reused until the setter clears it.
    if (m_strRutaErrores.isEmpty()) m_strRutaErrores = platform::resolvePath(m_strFicheroErrores);
    QFile fichero(m_strRutaErrores);
    // A blank name is refused whatever it resolved to. Unbuffered hands the bytes straight to the
    // system, so a full disk shows in the result of write() and not at some later flush.
    if (strRecortar(m_strFicheroErrores).isEmpty() ||
        !fichero.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) {
        platform::showInformation(QStringLiteral("Grabar Error"), strTextoFicheroIlegible(m_strFicheroErrores));
        return false;
    }
    // The entries name taxpayers: the file is its owner's alone, whatever
    // the umask it was made under.
    if (!platform::applyDataFileMode(fichero)) {
        // Nothing has been written at this point, so every entry stays queued for the next call.
        platform::showInformation(QStringLiteral("Grabar Error"), strTextoFicheroIlegible(m_strFicheroErrores));
        return false;
    }
    bool todas = true;
    while (!m_colPendientes.empty()) {
        QStringList lineas;
        // An entry that cannot be laid out would fail again on every call and block those behind
        // it, so it is dropped. With three entries of which the second lacks its type, the first
        // and third are written and the result is false.
        if (!booEscribirError(m_colPendientes.front(), lineas)) {
            m_colPendientes.pop_front();
            todas = false;
            continue;
        }
        // Stopping here, instead of trying the next entry, keeps the file in the order the
        // findings were made.
        if (!booEscribirLineaErrores(fichero, lineas)) return false;
        // Removed only after a successful write: a failure cannot lose the entry, and a written
        // one is not written again.
        m_colPendientes.pop_front();
    }
    return todas;
}

bool ClsGestorErrores::booEscribirError(const EntradaError& p_Error, QStringList& p_colLineas) const {
    p_colLineas.clear();
    return platform::guardedStep(QStringLiteral("Escribir Fichero Errores"), false, [&] {
        const QString correlativo = QString::number(valor(p_Error, kCORRELATIVO).toInt());
        QString codigo = valor(p_Error, kCODIGO).toString();
        // The type is a code: written trimmed and in capitals, so that the
        // reader's comparison with "GRV" does not hang on a caller's
        // spelling.
        QString tipo = platform::upperCase(strRecortar(valor(p_Error, kTIPO).toString()));
        const QString descripcion = valor(p_Error, kDESCRIPCION).toString();
        const QString referencia = valor(p_Error, kREFERENCIA).toString();

        QStringList trozos;
        DescomponerDescripcion(descripcion, trozos);
        for (const QString& trozo : trozos) {
            filemgr::ColeccionTextos valores;
            for (const QString& v :
                 {correlativo, QString(), referencia, QString(), codigo, QString(), tipo, QString(), trozo})
                valores.add(v);
            // A record the processor cannot build comes back empty after its
            // own box, and the line is written empty.
            p_colLineas << (m_objProcesador ? m_objProcesador->strCOL_FTO(QStringLiteral("ERROR"), valores)
                                            : QString());
            // From the second piece on only the code and type change; the number and reference are
            // repeated, so each further line can still be matched to its entry.
            codigo = QStringLiteral("000");
            tipo = QStringLiteral("-----");
        }
        return true;
    });
}

void ClsGestorErrores::DescomponerDescripcion(const QString& p_strDescripcion, QStringList& p_colTrozos) const {
    p_colTrozos.clear();
    platform::guardedRun(QStringLiteral("Descomponer Descripción"), [&] {
        if (!m_objProcesador) throw FalloPrn(QStringLiteral("No se ha creado el procesador de ficheros."));
        // left() takes a negative count as the whole text, so a negative width is raised to 0; the
        // pieces are then one character long.
        const qint64 ancho = std::max<qint64>(
            0,
            m_objProcesador->lngLongitudCampo(QStringLiteral("ERROR"), QString(), QStringLiteral("DESCRIPCION_ERROR")));
        QString resto = p_strDescripcion;
        while (!resto.isEmpty()) {
            QString trozo;
            if (resto.size() <= ancho) {
                trozo = resto;
            } else {
                // The words that end within the first `ancho` characters,
                // each with the blank before it; the word still open at
                // character ancho + 1 goes to the next piece.
                QString linea, palabra;
                // With a width of 10, "Falta el dato" is read as far as "Falta el da": the second
                // blank closes "Falta el", and " dato" is left for the next piece, blank included.
                // The extra character lets a word that ends exactly at the width be closed by the
                // blank after it.
                for (const QChar c : resto.left(ancho + 1)) {
                    if (c == u' ') {
                        linea += palabra;
                        palabra.clear();
                    }
                    palabra += c;
                }
                // A first word longer than the field has no blank to be cut at and is cut at the
                // width. Taking at least one character is what makes the loop end.
                trozo = linea.isEmpty() ? resto.left(std::max<qint64>(ancho, 1)) : linea;
            }
            p_colTrozos << trozo;
            // Only what the piece took is removed, so the pieces joined together give the
            // description back unchanged.
            resto.remove(0, trozo.size());
        }
    });
}

bool ClsGestorErrores::booEscribirLineaErrores(QFile& p_Fichero, const QStringList& p_colLineas) const {
    if (p_colLineas.isEmpty()) return true;
    QByteArray bytes;
    for (const QString& l : p_colLineas) bytes += platform::encode(l) + "\r\n";
    // A short write can leave part of a record behind. Cutting the file back to this size means
    // the retry of the same entry does not follow a torn line.
    const qint64 antes = p_Fichero.size();
    if (p_Fichero.write(bytes) != bytes.size()) {
        p_Fichero.resize(antes);
        platform::showInformation(QStringLiteral("Escritura De Fichero Errores"),
                                  strTextoFicheroIlegible(m_strFicheroErrores));
        return false;
    }
    return true;
}

}  // namespace printmodmgr
