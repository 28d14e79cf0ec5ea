#pragma once
// A record type of a custom-format file: its name, descriptions and fields
// in the order of their field numbers, and what is calculated from them
// (the fields' numbers, the record length, the key fields that identify a
// record of the type).
//
// Its INI section is "Formato" and its number with at least two digits
// ("Formato01", "Formato100"), with the keys NOMBRE, DES_CAS, DES_EUS and
// NUM_CAMPOS; each field has a section of its own (clsFPCampo).
//
// A caller that changes the fields or their columns runs
// GenerarDatosCalculados before processing records with the type.

#include "filemgr/Dato.h"
#include "filemgr/clsFPCampo.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace filemgr {

class clsFPFormato {
public:
    // Fields are shared with whoever holds them: a field put in place by
    // the caller is the caller's object itself.
    using Campos = platform::Collection<std::shared_ptr<clsFPCampo>>;

    clsFPFormato() = default;
    clsFPFormato(const clsFPFormato&) = delete;
    clsFPFormato& operator=(const clsFPFormato&) = delete;

    QString strNombre;
    QString strDescripcionCAS;
    QString strDescripcionEUS;
    std::int32_t lngNumero = 0;
    // Keyed by the fields' names.
    Campos colCampos;

    // "Formato" followed by lngNumero with at least two digits.
    QString strClaveFormatoINI() const;
    // Writes the record type as number p_lngNumero (which it takes) and
    // each field as number 1, 2, ... by position.
    bool booGuardar(const QString& p_strFichero, std::int32_t p_lngNumero);
    // Writes one field's section, numbered by the field's lngNumero.
    bool booGuardarCampo(const QString& p_strFichero, const clsFPCampo& p_objCampo) const;
    // Reads record type p_lngNumero and its fields, replacing the fields
    // held. A count that is no number reads no field; a field that fails to
    // load or repeats a name is left out. The calculated data is refreshed
    // in any case. True when nothing failed.
    bool booCargar(const QString& p_strFichero, std::int32_t p_lngNumero);
    // Replaces the collection's content by the record's values: under each
    // field's name (p_booRecuperarConNombre), or under "K_" and its counter
    // for the fields with a counter above 0. A field that is not importable
    // gives the empty text unless p_booRecuperarNoImportables.
    void ObtenerValores(const QString& p_strRegistro, ColeccionTextos& p_colValores,
                        bool p_booRecuperarNoImportables = false, bool p_booRecuperarConNombre = false) const;
    // True when the type has key fields and every one of them holds its
    // identifying value (both compared in strValorClave's form).
    bool booIdentificarRegistro(const QString& p_strRegistro) const;
    // Numbers the fields by position, takes the record length (the last
    // column any field reaches) and lists the key fields.
    void GenerarDatosCalculados();
    // Checks values by field name: each importable field (every field with
    // p_booValidarCamposNoImportables) adds "Campo obligatorio vacío: '…'."
    // (when p_booValidarCamposObligatorios) and "El campo '…' es númerico,
    // pero tiene contenido alfanumérico: '…'." to p_colErrores. True when
    // every field passed.
    bool booValidar(const ColeccionTextos& p_colDatos, ColeccionTextos& p_colErrores,
                    bool p_booValidarCamposNoImportables = false, bool p_booValidarCamposObligatorios = true) const;
    // The record length of the last calculated data; 0 without fields.
    std::int32_t lnglongitud() const { return lnglongitud_; }
    // Appends one row per field: the type's name, the field's ordinal and
    // its eleven data items.
    void ObtenerDatosFormato(ListaDatosCampos& p_colDatos) const;

private:
    Campos colCamposClave;
    std::int32_t lnglongitud_ = 0;
};

}  // namespace filemgr
