#pragma once
// The database primitives behind the storage: executing with the last
// error kept, opening, reading rows into collections of texts, saved
// queries and the design check. It holds no database of its own; every
// operation is given the one to work on. Private to storemgr.

#include "common/InterfazAlmacenamiento.h"
#include "common/platform/Database.h"
#include "common/platform/JetDialect.h"
#include "storemgr/TiposAlmacen.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace storemgr {

// The condition of a read: its text, with a "?" for every value, and the
// values bound to them in order.
struct FiltroSQL {
    QString strTexto;
    platform::SqlParameters Parametros;
};

class clsSGBD {
public:
    // True when the last execution failed with a duplicate key (3022).
    bool booClaveDuplicada() const;
    // Number and standard text of the last execution's failure (0 and "").
    std::int32_t lngError() const { return m_lngError; }
    const QString& strError() const { return m_strError; }

    // Empties p_Datos and fills it with one row per record of p_strSQL, or,
    // when that is empty, of the SELECT DISTINCT built from the lists; the
    // values of p_Filtro are bound either way. An
    // empty p_Campos receives the statement's field names on the first
    // record. With p_booIndexar every text is also keyed by its column.
    bool booRecuperarDatos_Extendida(platform::Database& p_Dtb, const QString& p_strSQL,
                                     platform::Collection<QString>& p_Campos,
                                     const platform::Collection<QString>& p_Tablas, const FiltroSQL& p_Filtro,
                                     const platform::Collection<QString>& p_CamposOrdenacion, ColeccionFilas& p_Datos,
                                     bool p_booIndexar);
    bool booRecuperarDatos(platform::Database& p_Dtb, platform::Collection<QString>& p_Campos,
                           const platform::Collection<QString>& p_Tablas, const FiltroSQL& p_Filtro,
                           const platform::Collection<QString>& p_CamposOrdenacion, ColeccionFilas& p_Datos);
    // "SELECT DISTINCT [A],[B] FROM [T] WHERE ... ORDER BY [A] COLLATE
    // ESNOCASE", trimmed; empty (after a "Lista Campos" or "Construir
    // SELECT" box) on failure. Texts are ordered as names are in Spanish
    // (the collation leaves numbers in their own order).
    QString strConstruirSELECT(const platform::Collection<QString>& p_Campos,
                               const platform::Collection<QString>& p_Tablas, const QString& p_strWhere,
                               const platform::Collection<QString>& p_CamposOrdenacion);
    // One row of the current record: the trimmed text of every column of
    // p_Campos (Null as ""). False after a column's box.
    bool booObtenerValores_Extendida(const platform::Snapshot& p_Registros,
                                     const platform::Collection<QString>& p_Campos, FilaDatos& p_Fila,
                                     bool p_booIndexar);
    bool booObtenerValores(const platform::Snapshot& p_Registros, const platform::Collection<QString>& p_Campos,
                           FilaDatos& p_Fila);
    // Opens a forward-only, read-only snapshot; false after the
    // "Consulta SQL" box.
    bool booConsulta(platform::Database& p_Dtb, const QString& p_strSQL, const platform::SqlParameters& p_Parametros,
                     platform::Snapshot& p_Registros);
    // Opens p_strBD into p_Dtb. A shared opening that fails asks Retry or
    // Cancel in the "Base de Datos" box (Cancel the default button); an
    // exclusive one fails silently.
    bool booAbrirBaseDatos(std::shared_ptr<platform::Database>& p_Dtb, const QString& p_strBD, bool p_booExclusivo,
                           bool p_booSoloLectura);
    // Checks and consumes the design list, first entry first, up to the
    // first entry that fails.
    bool booValidarDiseñoBaseDatos(platform::Database& p_Dtb, ListaDiseño& p_Diseño);
    bool booEjecutarSQL(platform::Database& p_Dtb, const QString& p_strSQL, const platform::SqlParameters& p_Parametros,
                        bool p_booMensajeError, bool p_booMensajeSiDuplicado);
    // Runs a saved query with its parameters; rows keyed by field name.
    bool booObtenerDatosQuery(platform::Database& p_Dtb, const QString& p_strNombreQuery,
                              const platform::Collection<ParametroQuery>& p_colParametrosQuery,
                              ColeccionFilas& p_colResultado);

private:
    // "[A],[B]"; an empty text and p_booCorrecto false after a "Lista
    // Campos" box when a name cannot be enclosed in brackets.
    // The bracketed names joined by ",", each followed by p_strSufijo.
    QString strListaCampos(const platform::Collection<QString>& p_Lista, bool& p_booCorrecto,
                           const QString& p_strSufijo = QString());
    bool booComprobarTabla(platform::Database& p_Dtb, EntradaDiseño& p_Entrada);
    std::int32_t m_lngError = 0;
    QString m_strError;
};

}  // namespace storemgr
