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

class clsInformeErrores;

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
    // The short summary: the heading, then each field's summary line after
    // four blanks; a table adds a line that names it and the summary lines
    // of its fields, once.
    void ObtenerResumen(ColeccionTextos& p_Lineas) const;
    // One grid row per field, appended; a table is not shown in a grid (box
    // "Carga de Campos", false) and the fields after it still are.
    bool booGridCampos(ColeccionTextos& p_Lineas) const;
    // The values of one record taken apart by object (booFTO_MAO), listed
    // under the heading by object and property; the values listed are used
    // up. p_colList is emptied first.
    bool booLstbox_Maestro_For(ColeccionDatos& p_Maestro, ColeccionTextos& p_colList) const;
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
    // Removes the field or table of that name; an empty name removes the
    // empty field once one has been inserted. False after the box "Error
    // del Campo" when there is none.
    bool booBorrarCampo(const QString& p_strCampo);
    // Inserts an empty field under "CPO_KKK" just before the member named
    // p_strAntes; one at a time (box "Agregar Vacío" otherwise). Every
    // request counts in intCamposVacios.
    void AgregarCampoVacio(const QString& p_strAntes);
    // A field built from the items (by key or by position) added under its
    // name, at the end or just before the member named p_strAntes; false,
    // after a box, when the name is taken or there is no such member.
    bool booAgregarCampo(const ColeccionTextos& p_Datos, bool p_booConClave, const QString& p_strAntes = QString());
    // The field p_strCampo takes the description's attributes (by key); a
    // new name in "CPO_NOM" puts a new field in its place. False, the field
    // unchanged, after the box "Modificar Campo".
    bool booModificarCampo(const QString& p_strCampo, const ColeccionTextos& p_Datos);
    // The table appended under its name (a table without a name is dropped).
    void AgregarTabla(std::unique_ptr<clsTabla> p_Tabla);
    // The report lines of the format: heading, one line per field (a table's
    // fields once per row), an empty line and the record length.
    void ObtenerInforme(ColeccionTextos& p_Lineas) const;
    // One data entry per field (a table's fields once per row), appended.
    void ObtenerDatosFormato(ListaDatosCampos& p_Datos) const;
    // Every member checked; the messages are added to p_Errores, at most
    // kMaxMensajesVerificacion of them and then one that says so. With a
    // report, each problem also adds its note (and its repair).
    bool booVerificarRegistro(const QString& p_strRegistro, ColeccionTextos& p_Errores,
                              clsInformeErrores* p_objInforme = nullptr) const;
    // Part of the format's interface that has never removed anything: the
    // record and the collection are left as they are.
    void EliminarErroresTipo(const QString& p_strRegistro, ListaEntradas& p_colModificaciones) const;
    // True when every type-defining field holds its constant.
    bool booIdentificarRegistro(const QString& p_strRegistro) const;
    // The definition lines of the format (a line of one blank, then each
    // member's lines), appended; false at the first member that cannot be
    // written.
    bool booFicheroFormato(const QString& p_strSeparador, ColeccionTextos& p_Lineas) const;
    const Miembros& colCampos() const { return colCampos_; }
    // How many empty fields editing has asked to insert; never lowered.
    std::int16_t intCamposVacios() const { return intCamposVacios_; }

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
    std::int16_t intCamposVacios_ = 0;
};

}  // namespace filemgr
