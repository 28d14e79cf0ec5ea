#pragma once
// A record format: a named fixed-width record layout, its fields and
// repeating tables in record order (one key space for both). After a
// successful load the record starts at position 1 and holds the members one
// after the other.

#include "filemgr/ClsCampo.h"
#include "filemgr/Dato.h"
#include "filemgr/clsMiembroFormato.h"
#include "filemgr/clsTabla.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace filemgr {

class ClsFormato {
public:
    using Miembros = platform::Collection<std::unique_ptr<clsMiembroFormato>>;

    // Stored trimmed and upper-cased.
    void strNombre(const QString& p_strNombre);
    // The text of a field (of a table, in row p_intFila) cut from the record;
    // empty for a field outside tables that the record does not reach.
    QString strExtraerCampo(const QString& p_strRegistro, const QString& p_strCampo, const QString& p_strTabla,
                            std::int32_t p_intFila) const;
    // Rewrites the field in the caller's record with the value's file form.
    bool BooAsignarValor(QString& p_strRegistro, const QString& p_strValor, const QString& p_strCampo,
                         const QString& p_strTabla, std::int32_t p_intFila) const;
    // True when a member is a table.
    bool booTieneTabla() const;
    // Adds, under the format's name, {name: name, "TAB": "TAB" or ""}; false
    // for a format without members.
    bool booExiste_Si_No_Tabla(ListaEntradas& p_Datos) const;
    QString strNombre() const { return strNombre_; }
    // The record length: every field's real length and every table's rows.
    std::int32_t lnglongitud() const;
    // Declared length of a field (of a field of the table, when named).
    std::int32_t lngLongitudCampo(const QString& p_strTabla, const QString& p_strCampo) const;
    std::int32_t lngContadorCampo(const QString& p_strCampo) const;
    std::int32_t lngNumFilasTabla(const QString& p_strTabla) const;
    // The record taken apart by object ("MAO"), counter ("MAC") or as
    // object/property/value entries ("MAP"); tables only in "MAO".
    bool booCargar_Maestro(const QString& p_strRegistro, ColeccionDatos& p_Maestro,
                           const QString& p_strTipoMaestro) const;
    // The record taken apart by position ("COL"); the collection is emptied.
    bool booObtenerValorCampoTabla(const QString& p_strRegistro, ColeccionDatos& p_Datos) const;
    // The record as {"CAMPO", "VALOR"} entries, added to what is there.
    bool booFTO_CamposValoresCOL(const QString& p_strRegistro, ListaEntradas& p_Datos) const;
    // The joined text of every member in the mode ("MAC", "COL", "MAO",
    // "VAC"); empty after a failure.
    QString strConstruirRegistro(const ColeccionDatos& p_Datos, const QString& p_strModo) const;
    // The definition check of a field described by p_Datos.
    bool booValidarCampo(const ColeccionTextos& p_Datos, ListaEntradas& p_Errores, const QString& p_strCampo) const;
    // The position pass: every member placed from position 1. A format
    // with a negative length or number of rows, or beyond the bounds of a
    // record, is refused with its box first.
    bool booAgregar_LngIni_Campos();
    // A field line offered to the format's table p_strTabla; p_intRestantes
    // receives how many field lines the table still expects.
    void AgregarCampoTabla(const QString& p_strTabla, const ColeccionTextos& p_Datos, std::int16_t& p_intRestantes);
    // A field built from the items (by key or by position) appended under
    // its name; false, after a box, when the name is taken.
    bool booAgregarCampo(const ColeccionTextos& p_Datos, bool p_booConClave);
    // The table appended under its name (a table without a name is dropped).
    void AgregarTabla(std::unique_ptr<clsTabla> p_Tabla);
    // Every member checked; the messages are added to p_Errores, at most
    // kMaxMensajesVerificacion of them and then one that says so.
    bool booVerificarRegistro(const QString& p_strRegistro, ColeccionTextos& p_Errores) const;
    // True when every type-defining field holds its constant.
    bool booIdentificarRegistro(const QString& p_strRegistro) const;
    const Miembros& colCampos() const { return colCampos_; }

    // True when the format has the field (in that table); false after the
    // box "Identificar Campo".
    bool booIdentificarCampo(const QString& p_strCampo, const QString& p_strTabla) const;

private:
    // False, after the box that says why, for lengths or rows below 0 and
    // for a format beyond the bounds of a record.
    bool booMedidasValidas() const;
    // The field, or nullptr after the box "Identificar Campo".
    const ClsCampo* BuscarCampo(const QString& p_strCampo, const QString& p_strTabla) const;

    QString strNombre_;
    Miembros colCampos_;
};

}  // namespace filemgr
