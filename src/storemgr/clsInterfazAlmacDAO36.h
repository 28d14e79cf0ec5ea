#pragma once
// The database storage: the one way the main program, the writs library and
// the object, screen and SQL connection managers reach a database. One
// instance holds at most one open database. It opens it shared or
// exclusive, read-only or writable; executes statements with the last
// failure kept (a duplicate key told apart); reads rows into collections of
// texts; runs saved queries with parameters; loads code lists and row
// collections; and checks that a database has the tables and columns a
// design list names.
//
// Values are bound as parameters, never written into the SQL text: the
// statements and reads take a platform::SqlParameters (or a SentenciaSQL,
// its text and values together), the filters bind their values; names go between square brackets and a name
// that could break out of them is refused. Statements of several tables
// that belong together are stored all or nothing through
// IniciarTransaccion and booConfirmarTransaccion.
//
// Every member catches its own failures, shows them in its box and gives
// its failure result; nothing is thrown.

#include "common/FuncColecciones.h"
#include "common/InterfazAlmacenamiento.h"
#include "common/platform/Database.h"
#include "common/platform/Transaction.h"
#include "storemgr/TiposAlmacen.h"

#include <QString>
#include <QVariant>

#include <cstdint>
#include <memory>

namespace storemgr {

class clsSGBD;
struct FiltroSQL;

class clsInterfazAlmacDAO36 : public InterfazAlmacenamiento {
public:
    clsInterfazAlmacDAO36();
    ~clsInterfazAlmacDAO36() override;
    clsInterfazAlmacDAO36(const clsInterfazAlmacDAO36&) = delete;
    clsInterfazAlmacDAO36& operator=(const clsInterfazAlmacDAO36&) = delete;

    // The open database (null when none), for callers that work on it
    // directly; setting one makes the storage work on it.
    std::shared_ptr<platform::Database> Dtb() const;
    void Dtb(std::shared_ptr<platform::Database> p_Dtb);

    // Executes one statement with fail-on-error. A failure shows the
    // "Error de grabación en Base de Datos " box when p_booMensajeError is
    // true, unless it is a duplicate key and p_booMensajeSiDuplicado false.
    bool booEjecutarSQL(const QString& p_strSQL, bool p_booMensajeError, bool p_booMensajeSiDuplicado);
    // The same, with p_Parametros bound to the statement's "?" and ":NAME":
    // the way every value reaches a statement.
    bool booEjecutarSQL(const QString& p_strSQL, const platform::SqlParameters& p_Parametros, bool p_booMensajeError,
                        bool p_booMensajeSiDuplicado);
    bool booEjecutarSQL(const SentenciaSQL& p_Sentencia, bool p_booMensajeError, bool p_booMensajeSiDuplicado);
    // True when the last execution failed with a duplicate key (3022).
    bool booClaveDuplicada() const;
    // A store of several statements (one per table of a connection, say):
    // begins a transaction on the open database, so that the statements
    // executed until booConfirmarTransaccion are stored all or nothing
    // (platform::Transaction; leaving it unconfirmed stores nothing). When
    // it cannot begin (no database, a read-only one), the "Error de
    // grabación en Base de Datos " box says why and it is not active.
    platform::Transaction IniciarTransaccion();
    // Commits the transaction: true when everything was stored; false,
    // with nothing stored, after the "Error de grabación en Base de Datos "
    // box with the failure (the first of its statements that failed, or
    // the commit's own).
    bool booConfirmarTransaccion(platform::Transaction& p_Transaccion);
    // Closes the database held and opens p_strBD.
    bool booConectar(const QString& p_strBD, bool p_booExclusivo, bool p_booSoloLectura);
    // Loads a code list from p_strTabla and adds it to p_Listas under
    // p_strNombre upper-cased and trimmed; holds true when it was added.
    QVariant booAgregarLista(const QString& p_strNombre, const QString& p_strCampoCodigo, bool p_booCodigoNumerico,
                             const QString& p_strCampoDesCas, const QString& p_strCampoDesEus,
                             const QString& p_strCampoOrden, const QString& p_strTabla, ColeccionListas& p_Listas);
    // The rows of the caller's SELECT, every selected field in order.
    bool booRecuperarDatosSQL(const QString& p_strSQL, ColeccionFilas& p_Datos, bool p_booIndexar = false);
    // The same, with p_Parametros bound to the SELECT's parameters.
    bool booRecuperarDatosSQL(const QString& p_strSQL, const platform::SqlParameters& p_Parametros,
                              ColeccionFilas& p_Datos, bool p_booIndexar = false);
    bool booRecuperarDatosSQL(const SentenciaSQL& p_Sentencia, ColeccionFilas& p_Datos, bool p_booIndexar = false);
    // The rows of a saved query run with the given parameters.
    bool booObtenerDatosQuery(const QString& p_strNombreQuery,
                              const platform::Collection<ParametroQuery>& p_colParametrosQuery,
                              ColeccionFilas& p_colResultado);
    // SELECT DISTINCT of p_Campos from p_Tablas, filtered by p_Opciones
    // ("[CAMPO]=VALOR" joined by AND; "TIPO" "NUMERICO" for a number),
    // ordered by p_CamposOrdenacion.
    bool booRecuperarDatos(platform::Collection<QString>& p_Campos, const platform::Collection<QString>& p_Tablas,
                           const platform::Collection<OpcionFiltro>& p_Opciones,
                           const platform::Collection<QString>& p_CamposOrdenacion, ColeccionFilas& p_Datos) override;
    // Closes the database and forgets it; harmless without one.
    void CerrarBD();
    // Checks the tables, saved queries and columns of the design list,
    // which it consumes; holds true when every entry passed.
    QVariant booValidarDiseñoBaseDatos(ListaDiseño& p_Diseño);
    // Loads at most p_lngMaximo records (all when 0 or less) as row
    // collections keyed by column name, with p_Parametros bound.
    bool booCargarColeccion(FuncColecciones::ColeccionRegistros& p_Col, const QString& p_strSQL,
                            std::int32_t p_lngMaximo, const platform::SqlParameters& p_Parametros = {});

private:
    // The database to work on: the open one, or a closed one whose every
    // operation fails as the engine fails without a database.
    platform::Database& dtb();
    // The filter of p_Opciones; false after a "Construir Where" box when an
    // option cannot be used.
    bool booConstruirWhere(const platform::Collection<OpcionFiltro>& p_Opciones, FiltroSQL& p_Filtro);

    std::unique_ptr<clsSGBD> m_SGBD;
    std::shared_ptr<platform::Database> m_Dtb;
    platform::Database m_SinBase;
};

}  // namespace storemgr
