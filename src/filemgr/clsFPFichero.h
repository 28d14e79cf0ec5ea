#pragma once
// A custom-format file ("Fichero con Formato Personalizado"): record types
// of fixed-width records described in an INI file, and what is done with
// records of those types (identifying, extracting, validating, building).
//
// The description file:
//   [General]              DES_CAS, DES_EUS, NUM_FORMATOS
//   [Formato01]            NOMBRE, DES_CAS, DES_EUS, NUM_CAMPOS
//   [Formato01_Campo01]    the field's keys (clsFPCampo)
// Record types are numbered 1 to NUM_FORMATOS and the fields of each 1 to
// its NUM_CAMPOS, with at least two digits; the counts bound the reading,
// so sections of an earlier, longer description that stay in a file are
// never read again.
//
// Records carry no label: a record is of the first record type (in
// colFormatos order) whose key fields all hold their identifying values.
//
// Every operation traps its own failures: a failing step is shown in an
// information box under the operation's title, marks the operation failed
// and the next step runs. Findings about a record's content are messages
// added to the caller's collection, not boxes.

#include "filemgr/Dato.h"
#include "filemgr/clsFPFormato.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace filemgr {

class clsProcesadorFicheros;

class clsFPFichero {
public:
    using Formatos = platform::Collection<std::shared_ptr<clsFPFormato>>;

    clsFPFichero() = default;
    clsFPFichero(const clsFPFichero&) = delete;
    clsFPFichero& operator=(const clsFPFichero&) = delete;

    QString strDescripcionCAS;
    QString strDescripcionEUS;
    // The record types, keyed by name, in load or import order.
    Formatos colFormatos;
    // The description file of the last successful load; empty until then.
    QString strFichero() const { return strFichero_; }

    // Loads the description file, replacing the record types held. A count
    // of record types that is absent or no number fails at once; a record
    // type that fails to load or repeats a name is left out. Only a load
    // without any failure numbers the record types and sets strFichero.
    bool booCargar(const QString& p_strFichero);
    // Writes the section of one field of one record type into the loaded
    // file (renumbering everything first); the record type's NUM_CAMPOS is
    // not written.
    bool booGuardarCampo(const QString& p_strFormato, const QString& p_strCampo);
    // Puts p_objCampo (the caller's object itself) in the place of the
    // record type's field of the same name, refreshes the record type's
    // calculated data and, when a file is loaded, writes the field's
    // section.
    bool booModificarCampo(const QString& p_strFormato, std::shared_ptr<clsFPCampo> p_objCampo);
    // Writes the whole description into the file; nothing is removed from
    // it, and strFichero stays as it is.
    bool booGuardar(const QString& p_strFichero);
    // booRecuperarValoresRegistro with the values keyed by counter.
    bool booFTO_MAC(const QString& p_strRegistro, ColeccionTextos& p_colValores, QString& p_strFormato,
                    bool p_booValidar, bool p_booRecuperarValoresNoImportables = false,
                    ColeccionTextos* p_colErrores = nullptr);
    // The record's type (the one p_strFormato names, or else the first that
    // identifies the record, whose name p_strFormato then receives), its
    // values in p_colValores (by name, or with p_booPorContador under "K_"
    // and the counter) and, with p_booValidar, their validation into
    // p_colErrores. Validation always checks the values by field name, so
    // values wanted by counter are validated just as those wanted by name.
    // Without p_colErrores the messages are dropped and only the answer
    // tells.
    bool booRecuperarValoresRegistro(const QString& p_strRegistro, ColeccionTextos& p_colValores, QString& p_strFormato,
                                     bool p_booValidar, bool p_booRecuperarValoresNoImportables = false,
                                     ColeccionTextos* p_colErrores = nullptr, bool p_booPorContador = false);
    // Adds record types made from record formats of the processor: all of
    // them, from the last to the first, or the ones p_colFormatos lists (a
    // name, or a position in the processor's formats), in its order. A
    // format with a repeating table is left out with a notice; a field type
    // other than "NUM", "CENT" and "TXT" becomes "TXT" with a notice. The
    // processor is not changed, and the new record types keep lngNumero 0
    // until the file's calculated data runs.
    bool booImportarFormato(const clsProcesadorFicheros& p_ProcesadorFicheros,
                            const DatosCampo* p_colFormatos = nullptr);
    // The record of the named type (name trimmed, case ignored) built from
    // values by field name: blanks as long as the type's record, each
    // field's output text written over its columns in field order. A key
    // field takes its value like any other, so the caller gives the
    // identifying value among the values. The empty text after a failure:
    // a type not found, a field outside the record, a number that does not
    // fit its field.
    QString strGenerarRegistro(const QString& p_strFormato, const ColeccionTextos& p_colValores) const;
    // Numbers the record types by position and refreshes each one's
    // calculated data.
    void GenerarDatosCalculados();
    // Appends the field rows of the named type (clsFPFormato).
    void ObtenerDatosFormato(const QString& p_strFormato, ListaDatosCampos& p_colDatos) const;

private:
    // The record type under that name; FalloFicheros when there is none.
    clsFPFormato& FormatoPorNombre(const QString& p_strFormato) const;

    QString strFichero_;
};

}  // namespace filemgr
