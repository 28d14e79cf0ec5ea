#pragma once
// A repeating table: a group of fields that a record format repeats a fixed
// number of times, one row after the other, at its place among the format's
// members. Its fields hold their row-1 positions; row r of a field starts
// (r - 1) row lengths later.

#include "filemgr/ClsCampo.h"
#include "filemgr/Dato.h"
#include "filemgr/clsMiembroFormato.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace filemgr {

class clsInformeErrores;

class clsTabla : public clsMiembroFormato {
public:
    using Campos = platform::Collection<std::unique_ptr<ClsCampo>>;

    // Stored trimmed and upper-cased.
    void strNombre(const QString& p_strNombre);
    QString strNombre() const { return strNombre_; }
    std::int32_t lngCampos() const { return colCampos_.count(); }
    std::int32_t lngFilas() const { return lngFilas_; }
    std::int16_t intCampos() const { return static_cast<std::int16_t>(colCampos_.count()); }
    QString strTipoObjeto() const override { return QStringLiteral("TABLA"); }
    // The sum of the real lengths of the fields.
    std::int32_t lngLongitudFila() const;
    // Row length times rows: the characters the table takes.
    std::int32_t lngLongRealTabla() const;
    // The declared length of the named field; 0 after a box "Longitud Campo".
    std::int32_t lngLongitudCampo(const QString& p_strCampo) const;
    // The named field read in every row in turn: the text of the last row.
    QString strExtraerCampo(const QString& p_strRegistro, const QString& p_strCampo) const;
    // Name, rows and announced fields from items 3, 4 and 5 of a table line.
    void AsignarPropiedades(const ColeccionTextos& p_Datos);
    // One field line offered to the table; it counts as one of the announced
    // fields whether or not the field could be added.
    void AgregarCampo(const ColeccionTextos& p_Datos, bool p_booConClave);
    // Places the fields from the running position and moves it past the
    // whole table.
    bool booAgregar_LngIni_Campos(std::int32_t& p_lngInicial);
    // Each row's texts as a nested collection (rows that stay empty are left
    // out).
    bool booObtenerValorCampo(const QString& p_strRegistro, ColeccionDatos& p_Datos) const;
    // {"CAMPO", "VALOR"} entries of every field in every row.
    bool booFTO_CamposValoresCOL(const QString& p_strRegistro, ListaEntradas& p_Datos) const;
    // One nested collection per row, filled by the fields in the mode.
    bool booCargar_Maestro(const QString& p_strRegistro, ColeccionDatos& p_Maestro, const QString& p_strMaestro) const;
    // The text of all the rows of a record being built, from the rows found
    // under the table's name in the values.
    QString strValorFichero(const ColeccionDatos& p_Datos, const QString& p_strModo) const;
    // Every field in every row checked; the check stops once p_Errores
    // holds more than kMaxMensajesVerificacion messages.
    bool booVerificarRegistro(const QString& p_strRegistro, std::int32_t p_lngFila, ColeccionTextos& p_Errores,
                              clsInformeErrores* p_objInforme = nullptr) const;
    // Each row's fields listed from the next row collection of the master
    // (the rows of a record taken apart by object stand in it without key,
    // in order); the row collection used is removed from the master.
    bool booLstbox_Maestro(ColeccionDatos& p_Maestro, ColeccionTextos& p_Lineas, QString& p_strObjetoActual) const;
    // The report lines of every field in every row; p_intNumero is advanced
    // by one for each.
    void ObtenerInforme(ColeccionTextos& p_Lineas, std::int32_t& p_intNumero) const;
    // The data entries of every field in every row, each beginning with the
    // format's name.
    void ObtenerDatosTabla(ListaDatosCampos& p_Datos, std::int32_t& p_intNumero, const QString& p_strFormato) const;
    // The table line, then its fields' lines; a table without fields cannot
    // be written (its line would claim the next field line on loading).
    bool booFicheroFormato(const QString& p_strFormato, const QString& p_strSeparador, ColeccionTextos& p_Lineas) const;

    // The field lines the table still expects while it is being loaded.
    std::int32_t intCamposEsperados = 0;

    // The fields in row order, keyed by name.
    const Campos& colCampos() const { return colCampos_; }

    const clsTabla* tabla() const override { return this; }
    clsTabla* tabla() override { return this; }

private:
    QString strNombre_;
    std::int32_t lngFilas_ = 0;
    Campos colCampos_;
};

}  // namespace filemgr
