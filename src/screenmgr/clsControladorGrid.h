#pragma once
// The controller of a list window's grid: builds a query from conditions
// on a list-item object type, has the SQL connection manager write it and
// the storage run it, turns every row into an instance of the item type,
// shows the rows with headers from the object dictionary, selects a
// remembered row again, enables the window's row buttons only while the
// list has rows, and prints the list.
//
// The item name names the object type of the rows, the screen whose
// bindings give the text of a grid row, and the object the connection maps
// its columns to. With the grid's one fixed row, grid row n holds data row
// n, the object at position n of Datos.
//
// A load lets pending window events run after every row; a second load
// asked for from such an event is refused, so the rows never fall out of
// step with their objects. No member throws.

#include "objmgr/TiposObjetos.h"
#include "common/platform/Collection.h"
#include "common/platform/FlexGrid.h"
#include "common/platform/Value.h"
#include "querymgr/TiposConexiones.h"
#include "screenmgr/InterfazConexionesSQL.h"
#include "screenmgr/InterfazConsultaSQL.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <concepts>
#include <cstdint>
#include <memory>

namespace objmgr {
class clsgestorObjetos;
}

namespace screenmgr {

class clsGestorPantallas;

class clsControladorGrid {
public:
    clsControladorGrid();
    ~clsControladorGrid();
    clsControladorGrid(const clsControladorGrid&) = delete;
    clsControladorGrid& operator=(const clsControladorGrid&) = delete;

    // The rows of the last load, without keys, in query order.
    platform::Collection<objmgr::InstanciaObjeto> Datos;
    // Language of the headers and row texts of the next load.
    QString strIdioma = QStringLiteral("C");

    void ValoresSeleccion_ADD(const platform::Value& p_varValor);
    void ValoresSeleccion_RESET();
    // Column number from 1, width in twips (0 hides it), grid alignment code.
    void AddColumna(std::int32_t p_lngColumna, std::int32_t p_lngAncho, std::int32_t p_lngAlineacion);

    void Inicializar(clsGestorPantallas& p_GestorPantallas, InterfazConexionesSQL& p_GestorConexionesSQL,
                     InterfazConsultaSQL& p_GestorAlmacenamiento, const objmgr::clsgestorObjetos& p_GestorObjetos,
                     QWidget* p_Form, const QString& p_strConexion, const QString& p_strItem,
                     const QString& p_strIdioma, platform::FlexGrid* p_Grid);
    // The same with any connection manager and storage that answer the
    // members by name (querymgr::clsGestorConexSQL, storemgr's storage).
    template <typename Conexiones, typename Almacen>
    requires(!std::derived_from<Conexiones, InterfazConexionesSQL> &&
             !std::derived_from<Almacen, InterfazConsultaSQL>) void Inicializar(clsGestorPantallas& p_GestorPantallas,
                                                                                Conexiones& p_GestorConexionesSQL,
                                                                                Almacen& p_GestorAlmacenamiento,
                                                                                const objmgr::clsgestorObjetos&
                                                                                    p_GestorObjetos,
                                                                                QWidget* p_Form,
                                                                                const QString& p_strConexion,
                                                                                const QString& p_strItem,
                                                                                const QString& p_strIdioma,
                                                                                platform::FlexGrid* p_Grid) {
        m_AdaptadorConexiones = std::make_unique<AdaptadorConexionesSQL<Conexiones>>(p_GestorConexionesSQL);
        m_AdaptadorAlmacen = std::make_unique<AdaptadorConsultaSQL<Almacen>>(p_GestorAlmacenamiento);
        Inicializar(p_GestorPantallas, *m_AdaptadorConexiones, *m_AdaptadorAlmacen, p_GestorObjetos, p_Form,
                    p_strConexion, p_strItem, p_strIdioma, p_Grid);
    }

    std::int32_t lngFilas() const;
    std::int32_t lngFilaSeleccionada() const;

    // A condition on a property of the item. The same property with the
    // same operator again replaces the earlier value (and column, when
    // given) instead of adding a second term: a window that adds its
    // filter before every load would otherwise pile up one more copy per
    // load, until the query grows past what the database accepts.
    void AddCondicionConsulta(const QString& p_strCampoItem, const QString& p_strOperando,
                              const platform::Value& p_varValor, const QString& p_strCampo = QString());
    void RemoveCondicionConsulta(const QString& p_strCampoItem);
    void AddControlDependiente(const QString& p_strNombre, std::int16_t p_intIndex);
    void AddCampoSeleccion(std::int16_t p_intNumero);

    void CargarGrid(const querymgr::CamposOrden& p_CamposOrden, bool p_booFilaTopRow = false);
    void CargarFlexGrid(platform::FlexGrid* p_Grid, const platform::Collection<objmgr::InstanciaObjeto>& p_Datos,
                        const objmgr::clsgestorObjetos& p_GestorObjetos, const QString& p_strObjeto,
                        const QString& p_strIdioma);
    // Prints the list on the current printer as a fixed-pitch listing: a
    // rule, the titles, the column headers, one numbered line per object
    // and the totals of the columns named in p_colTotales.
    void ImprimirFlexGrid(const QString& p_strTitulo, const QString& p_strTitulo2, platform::FlexGrid* p_Grid,
                          const platform::Collection<objmgr::InstanciaObjeto>& p_Datos,
                          const objmgr::clsgestorObjetos& p_GestorObjetos, const QString& p_strObjeto,
                          const QString& p_strIdioma, const platform::Collection<QString>& p_colTotales,
                          bool p_booHorizontal, std::int32_t p_lngTama = 7);
    void SeleccionarFilaGrid(platform::FlexGrid* p_Grid, std::int32_t p_lngNum);

private:
    struct Columna {
        std::int32_t COLUMNA = 0;
        std::int32_t ANCHO = 0;
        std::int32_t ALINEACION = 0;
    };
    struct ControlDependiente {
        QString NOMBRE;
        std::int16_t INDEX = 0;
    };

    void AsignarColumnasGrid();
    bool booCargarLista(platform::Collection<objmgr::InstanciaObjeto>& p_Datos,
                        const querymgr::CamposOrden& p_CamposOrden);
    void LlenarGrid(platform::FlexGrid* p_Grid, const platform::Collection<objmgr::InstanciaObjeto>& p_Datos,
                    const objmgr::clsgestorObjetos& p_GestorObjetos, const QString& p_strObjeto,
                    const QString& p_strIdioma);
    std::int32_t lngBuscarFilaSeleccion() const;
    void HabilitarControlesDependientes(bool p_booHabilitar);

    platform::Collection<platform::Value> colValoresSeleccion;
    platform::Collection<std::int16_t> colCamposSeleccion;
    platform::Collection<Columna> colColumnas;
    querymgr::CamposWhere colCondiciones;
    platform::Collection<ControlDependiente> colControlesDependientes;

    clsGestorPantallas* objGestorPantallas = nullptr;
    InterfazConexionesSQL* objGestorConexionesSQL = nullptr;
    InterfazConsultaSQL* objGestorAlmacenamiento = nullptr;
    const objmgr::clsgestorObjetos* objGestorObjetos = nullptr;
    QPointer<QWidget> frmFormulario;
    QPointer<platform::FlexGrid> grdGrid;
    QString strConexion;
    QString strItem;

    std::unique_ptr<InterfazConexionesSQL> m_AdaptadorConexiones;
    std::unique_ptr<InterfazConsultaSQL> m_AdaptadorAlmacen;
    bool m_booCargando = false;
};

}  // namespace screenmgr
