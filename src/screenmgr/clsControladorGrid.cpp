#include "screenmgr/clsControladorGrid.h"

#include "common/FuncColecciones.h"
#include "objmgr/clsgestorObjetos.h"
#include "common/platform/ControlAdapter.h"
#include "screenmgr/FalloPantallas.h"
#include "screenmgr/clsGestorPantallas.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <vector>

namespace screenmgr {
namespace {

// A list load or a grid fill lets window events run while it works: it
// looks at the clock every kFilasPorPasoEventos rows and runs them when
// kMsEntrePasosEventos have gone by since the last pass. A pass every so
// many rows cost a large list a pass (and a repaint of the grid being
// filled) every few rows, more the longer the list; a pass every so many
// milliseconds keeps the window just as alive at any length.
constexpr int kFilasPorPasoEventos = 64;
constexpr qint64 kMsEntrePasosEventos = 50;

class PasosEventos {
public:
    PasosEventos() { m_tmrUltimo.start(); }
    // Row `p_intFila` is done: runs an event pass when one is due, with
    // `p_fnAntes` right before it.
    template <typename Antes>
    void Fila(int p_intFila, Antes&& p_fnAntes) {
        if (p_intFila % kFilasPorPasoEventos != 0 || m_tmrUltimo.elapsed() < kMsEntrePasosEventos) return;
        p_fnAntes();
        QCoreApplication::processEvents();
        m_tmrUltimo.restart();
    }
    void Fila(int p_intFila) {
        Fila(p_intFila, [] {});
    }

private:
    QElapsedTimer m_tmrUltimo;
};

const QString kPROPIEDAD = QStringLiteral("PROPIEDAD");
const QString kOPERADOR = QStringLiteral("OPERADOR");
const QString kVALOR = QStringLiteral("VALOR");
const QString kCAMPO = QStringLiteral("CAMPO");

QString strTextoColumnaNoValida() { return QStringLiteral("Valor de columna no válido"); }
QString strTextoFilaNoValida() { return QStringLiteral("Valor de fila no válido"); }

void exigir(bool p_booHecho, const QString& p_strTexto) {
    if (!p_booHecho) throw FalloPantallas(p_strTexto);
}

// Clears a flag when the scope ends, however it ends.
class Bandera {
public:
    explicit Bandera(bool& p_booBandera) : m_booBandera(p_booBandera) { m_booBandera = true; }
    ~Bandera() { m_booBandera = false; }
    Bandera(const Bandera&) = delete;
    Bandera& operator=(const Bandera&) = delete;

private:
    bool& m_booBandera;
};

}  // namespace

clsControladorGrid::clsControladorGrid() = default;
clsControladorGrid::~clsControladorGrid() = default;

void clsControladorGrid::ValoresSeleccion_ADD(const platform::Value& p_varValor) {
    platform::guardedRunSilent([&] { colValoresSeleccion.add(p_varValor); });
}

void clsControladorGrid::ValoresSeleccion_RESET() {
    platform::guardedRunSilent([&] { FuncColecciones::VaciarColeccion(colValoresSeleccion); });
}

void clsControladorGrid::AddColumna(std::int32_t p_lngColumna, std::int32_t p_lngAncho, std::int32_t p_lngAlineacion) {
    platform::guardedRunSilent([&] { colColumnas.add(Columna{p_lngColumna, p_lngAncho, p_lngAlineacion}); });
}

void clsControladorGrid::Inicializar(clsGestorPantallas& p_GestorPantallas,
                                     InterfazConexionesSQL& p_GestorConexionesSQL,
                                     InterfazConsultaSQL& p_GestorAlmacenamiento,
                                     const objmgr::clsgestorObjetos& p_GestorObjetos, QWidget* p_Form,
                                     const QString& p_strConexion, const QString& p_strItem, const QString& p_strIdioma,
                                     platform::FlexGrid* p_Grid) {
    const QString titulo = QStringLiteral("Inicialización del Grid ...");
    objGestorPantallas = &p_GestorPantallas;
    objGestorConexionesSQL = &p_GestorConexionesSQL;
    objGestorAlmacenamiento = &p_GestorAlmacenamiento;
    objGestorObjetos = &p_GestorObjetos;
    frmFormulario = p_Form;
    grdGrid = p_Grid;
    strConexion = p_strConexion;
    strItem = p_strItem;
    strIdioma = p_strIdioma;
    for (auto&& entrada : colCondiciones) {
        platform::guardedRun(titulo, [&] {
            querymgr::CondicionConsulta& condicion = entrada.value;
            const QString campo =
                objGestorConexionesSQL->strNombreCampoBas(strConexion, strItem, condicion.value(kPROPIEDAD).toString());
            exigir(condicion.add(campo, kCAMPO), FuncColecciones::strTextoClaveDuplicada());
        });
    }
    platform::guardedRun(titulo, [&] { AsignarColumnasGrid(); });
}

void clsControladorGrid::AsignarColumnasGrid() {
    const QString titulo = QStringLiteral("Columnas del grid");
    for (const auto& entrada : colColumnas) {
        const Columna& columna = entrada.value;
        platform::guardedRun(titulo, [&] {
            exigir(grdGrid && grdGrid->setColWidth(columna.COLUMNA - 1, columna.ANCHO), strTextoColumnaNoValida());
        });
        platform::guardedRun(titulo, [&] {
            exigir(grdGrid && grdGrid->setColAlignment(columna.COLUMNA - 1, columna.ALINEACION),
                   strTextoColumnaNoValida());
        });
    }
}

std::int32_t clsControladorGrid::lngFilas() const { return Datos.count(); }

std::int32_t clsControladorGrid::lngFilaSeleccionada() const { return grdGrid ? grdGrid->rowSel() : 0; }

void clsControladorGrid::AddCondicionConsulta(const QString& p_strCampoItem, const QString& p_strOperando,
                                              const platform::Value& p_varValor, const QString& p_strCampo) {
    platform::guardedRunSilent([&] {
        for (auto&& entrada : colCondiciones) {
            querymgr::CondicionConsulta& condicion = entrada.value;
            if (condicion.value(kPROPIEDAD).toString() != p_strCampoItem ||
                condicion.value(kOPERADOR).toString() != p_strOperando)
                continue;
            condicion.replace(kVALOR, QVariant::fromValue(p_varValor));
            if (!p_strCampo.isEmpty() && !condicion.replace(kCAMPO, p_strCampo)) condicion.add(p_strCampo, kCAMPO);
            return;
        }
        querymgr::CondicionConsulta condicion;
        condicion.add(p_strCampoItem, kPROPIEDAD);
        condicion.add(p_strOperando, kOPERADOR);
        condicion.add(QVariant::fromValue(p_varValor), kVALOR);
        if (!p_strCampo.isEmpty()) condicion.add(p_strCampo, kCAMPO);
        colCondiciones.add(condicion);
    });
}

void clsControladorGrid::RemoveCondicionConsulta(const QString& p_strCampoItem) {
    platform::guardedRunSilent([&] {
        for (int i = 1; i <= colCondiciones.count(); ++i) {
            if (colCondiciones.at(i)->value(kPROPIEDAD).toString() == p_strCampoItem) {
                colCondiciones.removeAt(i);
                return;
            }
        }
    });
}

void clsControladorGrid::AddControlDependiente(const QString& p_strNombre, std::int16_t p_intIndex) {
    platform::guardedRunSilent([&] { colControlesDependientes.add(ControlDependiente{p_strNombre, p_intIndex}); });
}

void clsControladorGrid::AddCampoSeleccion(std::int16_t p_intNumero) {
    platform::guardedRunSilent([&] { colCamposSeleccion.add(p_intNumero); });
}

void clsControladorGrid::CargarGrid(const querymgr::CamposOrden& p_CamposOrden, bool p_booFilaTopRow) {
    // Rows are converted and shown with window events running in between;
    // a load started from one of them would replace Datos and the grid
    // under this one.
    if (m_booCargando) return;
    const Bandera cargando(m_booCargando);
    const QString titulo = QStringLiteral("Cargar Grid");
    platform::guardedRun(titulo, [&] { Datos = platform::Collection<objmgr::InstanciaObjeto>(); });
    platform::guardedRun(titulo, [&] { booCargarLista(Datos, p_CamposOrden); });
    platform::guardedRun(titulo, [&] {
        exigir(objGestorObjetos != nullptr, platform::runtimeErrorText(platform::kErrObjectRequired));
        LlenarGrid(grdGrid, Datos, *objGestorObjetos, strItem, strIdioma);
    });
    if (Datos.isEmpty()) {
        HabilitarControlesDependientes(false);
        return;
    }
    platform::guardedRun(titulo, [&] {
        const std::int32_t fila = lngBuscarFilaSeleccion();
        if (fila <= 0 || !grdGrid) return;
        SeleccionarFilaGrid(grdGrid, fila);
        if (p_booFilaTopRow) {
            const int filaGrid = fila - 1 + grdGrid->fixedRows();
            platform::guardedRunSilent([&] {
                if (!grdGrid->rowIsVisible(filaGrid)) grdGrid->setTopRow(filaGrid);
            });
        }
    });
    HabilitarControlesDependientes(true);
}

bool clsControladorGrid::booCargarLista(platform::Collection<objmgr::InstanciaObjeto>& p_Datos,
                                        const querymgr::CamposOrden& p_CamposOrden) {
    const QString titulo = QStringLiteral("Carga de una lista");
    bool booFallo = false;
    auto paso = [&](auto&& p) {
        if (!platform::guardedRun(titulo, p)) booFallo = true;
    };
    FuncColecciones::VaciarColeccion(p_Datos);
    objmgr::ConjuntoObjetos filtro;
    SentenciaSQL sql;
    paso([&] {
        exigir(objGestorObjetos && objGestorConexionesSQL && objGestorAlmacenamiento,
               platform::runtimeErrorText(platform::kErrObjectRequired));
        objmgr::InstanciaObjeto objFiltro;
        objGestorObjetos->booCrearObjeto(strItem, objFiltro);
        for (const auto& entrada : colCondiciones) {
            const querymgr::CondicionConsulta& condicion = entrada.value;
            objGestorObjetos->AsignarValor(strItem, condicion.value(kPROPIEDAD).toString(),
                                           condicion.value(kVALOR).value<platform::Value>(), objFiltro);
        }
        filtro.add(objFiltro, strItem);
    });
    if (booFallo) return false;
    paso([&] {
        if (!objGestorConexionesSQL->booGenerarCONSULTA(strConexion, filtro, p_CamposOrden, colCondiciones,
                                                        *objGestorObjetos, sql))
            booFallo = true;
    });
    ColeccionFilas filas;
    if (!booFallo)
        paso([&] {
            if (!objGestorAlmacenamiento->booRecuperarDatosSQL(sql, filas)) booFallo = true;
        });
    if (booFallo) return false;
    // Rows are read by position (taking each off the front would move every
    // remaining row once per row); events run every few rows, which keeps
    // the window alive without paying for a full event pass per row.
    // Every row starts as the same new instance of the item, made once and
    // copied, in the one set of objects the rows pass through in turn.
    const int totalFilas = filas.count();
    objmgr::InstanciaObjeto nueva;
    paso([&] { objGestorObjetos->booCrearObjeto(strItem, nueva); });
    objmgr::ConjuntoObjetos conjunto;
    conjunto.add(objmgr::InstanciaObjeto(), strItem);
    objmgr::InstanciaObjeto* instancia = conjunto.at(1);
    // The connection's fields are found once for all the rows.
    querymgr::PlanBAS_MEM plan;
    bool booPlan = false;
    if (totalFilas > 0)
        paso([&] { booPlan = objGestorConexionesSQL->booPlanBAS_MEM(strConexion, *objGestorObjetos, plan); });
    p_Datos.reserve(totalFilas);
    PasosEventos pasos;
    for (int i = 1; i <= totalFilas; ++i) {
        *instancia = nueva;
        paso([&] {
            if (booPlan)
                objGestorConexionesSQL->booBAS_MEM_Plan(plan, *filas.at(i), conjunto, *objGestorObjetos);
            else
                objGestorConexionesSQL->booBAS_MEM(strConexion, *filas.at(i), conjunto, *objGestorObjetos);
        });
        // A row that could not be converted keeps its place all the same.
        p_Datos.append(std::move(*instancia));
        // The row read is let go at once, so that the next objects take its
        // memory instead of the list holding every row read twice.
        *filas.at(i) = FilaDatos();
        pasos.Fila(i);
    }
    filas.clear();
    QCoreApplication::processEvents();
    return !booFallo;
}

void clsControladorGrid::CargarFlexGrid(platform::FlexGrid* p_Grid,
                                        const platform::Collection<objmgr::InstanciaObjeto>& p_Datos,
                                        const objmgr::clsgestorObjetos& p_GestorObjetos, const QString& p_strObjeto,
                                        const QString& p_strIdioma) {
    // The grid belongs to the load that is filling it.
    if (m_booCargando) return;
    const Bandera cargando(m_booCargando);
    LlenarGrid(p_Grid, p_Datos, p_GestorObjetos, p_strObjeto, p_strIdioma);
}

void clsControladorGrid::LlenarGrid(platform::FlexGrid* p_Grid,
                                    const platform::Collection<objmgr::InstanciaObjeto>& p_Datos,
                                    const objmgr::clsgestorObjetos& p_GestorObjetos, const QString& p_strObjeto,
                                    const QString& p_strIdioma) {
    const QString titulo = QStringLiteral("Cargar Grid");
    auto paso = [&](auto&& p) { platform::guardedRun(titulo, p); };
    if (!p_Grid) {
        platform::showInformation(titulo, platform::runtimeErrorText(platform::kErrObjectRequired));
        return;
    }
    objmgr::ListaTextos propiedades;
    paso([&] { p_GestorObjetos.ObtenerListaPropiedades(p_strObjeto, propiedades); });
    std::shared_ptr<clsInterfazPantalla> interfaz;
    paso([&] {
        const auto* encontrada = objGestorPantallas ? objGestorPantallas->Interfaces.find(strItem) : nullptr;
        exigir(encontrada != nullptr,
               QStringLiteral("No se encuentra la pantalla '%1' en el gestor de pantallas.").arg(strItem));
        interfaz = *encontrada;
    });
    // The count is taken now: a row added to p_Datos meanwhile waits for
    // the next load. The grid gets its rows at once and each is filled in
    // its place: rows inserted one by one (and the old ones taken off the
    // front) cost the view a pass over every row for each one.
    const int total = p_Datos.count();
    const int fijas = p_Grid->fixedRows();
    paso([&] { exigir(p_Grid->setRows(fijas + std::max(total, 1)), strTextoFilaNoValida()); });
    clsInterfazPantalla::PlanGrid plan;
    if (interfaz && objGestorObjetos) plan = interfaz->planMEM_GRID(*objGestorObjetos);
    // Each row is read where it stands, as the one instance of the item:
    // no set of objects is made (or copied into) for every row.
    // Its fields go to the grid as they are, not joined into a line for
    // the grid to split again.
    PasosEventos pasos;
    platform::FlexGrid::BulkFill llenado(p_Grid);
    std::vector<QString> campos;
    for (int i = 1; i <= total; ++i) {
        campos.clear();
        paso([&] {
            exigir(interfaz && objGestorObjetos, platform::runtimeErrorText(platform::kErrObjectRequired));
            interfaz->CamposMEM_GRID(plan, strItem, *p_Datos.at(i), campos);
        });
        // A row that could not be shown stays in its place, empty, so grid
        // row n still holds the object at position n of the list.
        paso([&] { exigir(p_Grid->setRowTexts(fijas + i - 1, campos), strTextoFilaNoValida()); });
        pasos.Fila(i, [&] { llenado.flush(); });
    }
    llenado.flush();
    QCoreApplication::processEvents();
    paso([&] { exigir(p_Grid->setRow(0), strTextoFilaNoValida()); });
    for (int c = 1; c <= propiedades.count(); ++c) {
        paso([&] {
            exigir(p_Grid->setCol(c - 1), strTextoColumnaNoValida());
            p_Grid->setText(p_GestorObjetos.strDescripcion(p_strObjeto, propiedades.valueAt(c), p_strIdioma));
        });
    }
    if (total == 0) {
        for (int f = 0; f < p_Grid->cols(); ++f)
            paso([&] { exigir(p_Grid->setTextMatrix(1, f, QString()), strTextoFilaNoValida()); });
    }
    SeleccionarFilaGrid(p_Grid, 1);
}

void clsControladorGrid::SeleccionarFilaGrid(platform::FlexGrid* p_Grid, std::int32_t p_lngNum) {
    if (!p_Grid) return;
    const int fila = p_lngNum - 1 + p_Grid->fixedRows();
    p_Grid->setCol(0);
    p_Grid->setRow(fila);
    p_Grid->setColSel(p_Grid->cols() - 1);
    p_Grid->setRowSel(fila);
}

std::int32_t clsControladorGrid::lngBuscarFilaSeleccion() const {
    if (colCamposSeleccion.isEmpty() || colValoresSeleccion.count() != colCamposSeleccion.count()) return -1;
    for (int n = 1; n <= Datos.count(); ++n) {
        const objmgr::InstanciaObjeto& objeto = *Datos.at(n);
        bool booIguales = true;
        for (int k = 1; k <= colCamposSeleccion.count() && booIguales; ++k) {
            // Values of different kinds never match: a text "123" is not
            // the number 123.
            const platform::Value* valor = objeto.at(colCamposSeleccion.valueAt(k));
            booIguales = valor && *valor == colValoresSeleccion.valueAt(k);
        }
        if (booIguales) return n;
    }
    return -1;
}

void clsControladorGrid::HabilitarControlesDependientes(bool p_booHabilitar) {
    if (!frmFormulario) return;
    for (const auto& entrada : colControlesDependientes) {
        platform::guardedRunSilent([&] {
            QObject* control = platform::ControlAdapter::find(frmFormulario, entrada.value.NOMBRE, entrada.value.INDEX);
            if (control) platform::ControlAdapter::setEnabled(control, p_booHabilitar);
        });
    }
}

}  // namespace screenmgr
