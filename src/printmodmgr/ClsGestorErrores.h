#pragma once
// The print module's findings and the error file the main program reads
// back. Findings are collected as error entries; each entry is written as
// one or more fixed-width lines of the record format "ERROR" of "F_LOG.TXT"
// (nine fields: number, blank, reference, blank, code, blank, type, blank,
// description). A description longer than its field is cut at blanks into
// further lines that carry code "000" and type "-----", so only an entry's
// first line counts for its type.
//
// The file is opened and closed for every entry, so it is complete after
// each call. An entry that cannot be appended (the file cannot be opened or
// written) is kept and written before the next one, so that no finding, and
// above all no grave one, is silently missing from the file while later
// entries reach it.

#include "common/platform/Collection.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <cstdint>
#include <deque>
#include <memory>

class QFile;

namespace filemgr {
class clsProcesadorFicheros;
}

namespace printmodmgr {

// "CORRELATIVO" (16-bit number of the return in the run, 0 for the run
// itself), "CODIGO", "TIPO" ("GRV", "AVI", "MEN"), "DESCRIPCION",
// "REFERENCIA".
using EntradaError = platform::Collection<QVariant>;
// The entries in the order the findings were made; no keys.
using ColeccionErrores = platform::Collection<EntradaError>;

class ClsGestorErrores {
public:
    ClsGestorErrores();
    ~ClsGestorErrores();
    ClsGestorErrores(const ClsGestorErrores&) = delete;
    ClsGestorErrores& operator=(const ClsGestorErrores&) = delete;

    // The code of a grave execution error's entry; empty unless set.
    QString strCodigoErroresEjecucion() const { return m_strCodigoErroresEjecucion; }
    void strCodigoErroresEjecucion(const QString& p_str) { m_strCodigoErroresEjecucion = p_str; }
    // The path of the error file.
    QString strFicheroErrores() const { return m_strFicheroErrores; }
    void strFicheroErrores(const QString& p_str) {
        m_strFicheroErrores = p_str;
        m_strRutaErrores.clear();
    }

    // Loads the record formats of the format file (F_LOG.TXT).
    bool booInicializar(const QString& p_strFichero);
    // Appends every entry, in order; false when any of them could not be
    // written (the others still are).
    bool booGrabarListaErrores(const ColeccionErrores& p_Errores);
    // Appends one grave execution error (number 0, code
    // strCodigoErroresEjecucion, type "GRV").
    bool booGrabarErrorEjGrave(const QString& p_strDescripcion, const QString& p_strRef);
    // Appends one entry (after any entry still waiting from an earlier
    // call); true when its lines are in the file.
    bool booGrabarError(const EntradaError& p_Errores);
    // Builds an entry from the five values and adds it at the end of the
    // collection; nothing is written.
    bool booActualizarColeccionErrores(std::int16_t p_intNumeroDeclaracion, const QString& p_strCodigo,
                                       const QString& p_strTipo, const QString& p_strDescripcion,
                                       const QString& p_strReferencia, ColeccionErrores& p_colErrores);

    // Entries waiting to be written because the file could not take them.
    int intPendientes() const { return static_cast<int>(m_colPendientes.size()); }

private:
    // Writes the waiting entries in order and stops at the first that the
    // file cannot take (it stays waiting). False when any entry was not
    // written; an entry that can never be written (a value missing) is
    // dropped after its box.
    bool booVaciarPendientes();
    // The entry's lines, or false (box "Escribir Fichero Errores") when a
    // value is missing.
    bool booEscribirError(const EntradaError& p_Error, QStringList& p_colLineas) const;
    void DescomponerDescripcion(const QString& p_strDescripcion, QStringList& p_colTrozos) const;
    // Appends the lines, each followed by CR LF, in one write; a write that
    // fails leaves the file as it was.
    bool booEscribirLineaErrores(QFile& p_Fichero, const QStringList& p_colLineas) const;

    QString m_strCodigoErroresEjecucion;
    QString m_strFicheroErrores;
    // m_strFicheroErrores as found on disk, looked for at the first write:
    // the file is appended to for every return of the run.
    QString m_strRutaErrores;
    std::unique_ptr<filemgr::clsProcesadorFicheros> m_objProcesador;
    std::deque<EntradaError> m_colPendientes;
};

}  // namespace printmodmgr
