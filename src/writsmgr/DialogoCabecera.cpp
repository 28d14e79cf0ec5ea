/*
 * Runs a dialog in which a concept decides the years on offer, and concept and year decide the
 * periods. The chosen values live in m_strConcepto, m_strEjercicio and m_strPeriodo; the lists are
 * filled around them, and cbo_Click updates them and reloads the dependent lists. Values travel
 * between screen and writ instance through TraspasarPAN_MEM and TraspasarMEM_PAN, which handle the
 * three held values apart from the screen's bindings. Most steps run in a guarded run of their
 * own, so that one failure does not keep the later steps from running.
 */
#include "writsmgr/DialogoCabecera.h"

#include "common/ctlTextBox.h"
#include "common/platform/ControlAdapter.h"
#include "common/platform/RuntimeFailure.h"
#include "common/platform/TextTrim.h"
#include "writsmgr/FalloEscritos.h"
#include "writsmgr/PRINCIPAL.h"
#include "writsmgr/VARGLOBAL.h"
#include "writsmgr/clsEscrito.h"

#include <QComboBox>
#include <QDate>
#include <QPushButton>

#include <cstdint>

namespace writsmgr {

namespace {

// Leaves p_lngValor untouched on failure. The empty text, "12.5" and a number beyond 32 bits all
// fail.
bool booEntero(const QString& p_strTexto, std::int32_t& p_lngValor) {
    bool ok = false;
    const int v = platform::trimBlanks(p_strTexto).toInt(&ok);
    if (ok) p_lngValor = v;
    return ok;
}

ColeccionFilas Consultar(const VARGLOBAL::Servicios& p_Servicios, const QString& p_strSQL,
                         const platform::SqlParameters& p_Valores = {}) {
    ColeccionFilas filas;
    // A failed query drops whatever rows it had delivered, so callers see the same empty result as
    // for a query without matches.
    if (!VARGLOBAL::objAlmacen(p_Servicios).booRecuperarDatosSQL(p_strSQL, p_Valores, filas)) filas = ColeccionFilas();
    return filas;
}

}  // namespace

std::function<int()>& DialogoCabecera::AnoActual() {
    // One function object shared by all the dialogs. It is returned by reference so that it can be
    // assigned; a caller that wants the year needs a second pair of parentheses.
    static std::function<int()> fn = [] { return QDate::currentDate().year(); };
    return fn;
}

// m_objEscrito takes its pointer from m_objPropio, so m_objPropio has to stay declared before it
// in the class. The body reads m_N because p_Nombres has been moved from by then.
DialogoCabecera::DialogoCabecera(NombresCabecera p_Nombres, std::unique_ptr<clsEscrito> p_objPropio, QWidget* parent,
                                 int p_lngAncho, int p_lngAlto, const QString& p_strCaption)
    : DialogoDatosEscrito(parent, p_lngAncho, p_lngAlto, p_strCaption),
      m_N(std::move(p_Nombres)),
      m_objPropio(std::move(p_objPropio)),
      m_objEscrito(m_objPropio.get()) {
    setObjectName(m_N.strPantalla);
}

// Defined here, where clsEscrito is a complete type: the header only declares it, and the
// unique_ptr needs the full type to delete it.
DialogoCabecera::~DialogoCabecera() = default;

void DialogoCabecera::TomarClase(clsEscrito& p_objEscrito) {
    platform::guardedRun(QStringLiteral("Pasar Clase"), [&] {
        // The pointer moves to the caller's writ before the dialog's own one is destroyed, so it
        // never points to a deleted object. The caller keeps ownership, and its writ must outlive
        // the dialog's use of it.
        m_objEscrito = &p_objEscrito;
        m_objPropio.reset();
    });
}

void DialogoCabecera::AlSalir(ctlTextBox* p_Caja) {
    connect(p_Caja, &ctlTextBox::LostFocus, this, [this] { txt_LostFocus(); });
}

// The order matters: the stored writ fills the held values first, and the lists loaded at the end
// then look for those values to select their entries.
void DialogoCabecera::Form_Load() {
    const QString titulo = QStringLiteral("Form load");
    platform::guardedRun(titulo,
                         [&] { InicializarPantalla(m_objEscrito->objServicios(), m_N.strPantalla, strIdioma); });
    platform::guardedRun(titulo, [&] { Centrar(nullptr); });
    ConjuntoObjetos objetos;
    platform::guardedRun(titulo, [&] { m_objEscrito->booRecuperarEscrito(objetos); });
    // What was loaded is shown whatever the load answered: a header shown
    // as defaults would be stored over the real one by the next Accept.
    platform::guardedRun(titulo, [&] {
        if (objetos.contains(m_N.strObjeto)) TraspasarMEM_PAN(objetos);
    });
    // Comes after the stored values are on the screen, because MostrarValor fills a blank control
    // and leaves a stored text alone.
    platform::guardedRun(titulo, [&] { MostrarValor(m_N.strOrgano, m_objEscrito->strOrgano); });
    platform::guardedRun(titulo, [&] {
        if (m_N.booOrganoSiempreDeshabilitado || !platform::isBlankText(m_objEscrito->strOrgano))
            VARGLOBAL::objPantallas(m_objEscrito->objServicios())
                .DesHabilitar(m_N.strObjeto, m_N.strOrgano, this, m_N.strPantalla);
    });
    platform::guardedRun(titulo, [&] { CargarListaConceptos(); });
    // Loaded explicitly although a concept choice also loads them: when the selected concept
    // equals the held one, cbo_Click returns early and the years and periods would stay empty. A
    // repeated load does no harm, as both lists are cleared first.
    platform::guardedRun(titulo, [&] { CargarListaEjercicios(); });
    platform::guardedRun(titulo, [&] { CargarListaPeriodos(); });
}

QString DialogoCabecera::strModeloEscrito() const {
    // With several models the model follows the held concept, so it changes with the first list;
    // otherwise it is the fixed strModelo.
    return m_objEscrito->booVariosModelos ? PRINCIPAL::strObtenerModelo(m_strConcepto) : strModelo;
}

bool DialogoCabecera::booConceptoCoincide(const QString& p_strEntrada) const {
    // Two different concept texts count as equal here when they lead to the same model.
    if (m_objEscrito->booVariosModelos)
        return PRINCIPAL::strObtenerModelo(p_strEntrada) == PRINCIPAL::strObtenerModelo(m_strConcepto);
    return p_strEntrada == m_strConcepto;
}

void DialogoCabecera::Seleccionar(int p_intLista, int p_intEntrada) {
    cbo[p_intLista]->setCurrentIndex(p_intEntrada);
    cbo_Click(p_intLista);
}

void DialogoCabecera::CargarListaConceptos() {
    platform::guardedRun(QStringLiteral("Cargar lista conceptos"), [&] {
        const auto& conceptos = m_objEscrito->colConceptos;
        if (conceptos.isEmpty()) return;
        // Without a match the first concept is chosen, and with several matches the last one.
        // Choosing a text other than the held one replaces the held concept through cbo_Click.
        int elegida = 0;
        for (int i = 1; i <= conceptos.count(); ++i) {
            const QString texto = conceptos.valueAt(i);
            cbo[0]->addItem(texto);
            if (booConceptoCoincide(texto)) elegida = cbo[0]->count() - 1;
        }
        Seleccionar(0, elegida);
    });
}

void DialogoCabecera::CargarListaEjercicios() {
    platform::guardedRun(QStringLiteral("Cargar lista ejercicios"), [&] {
        cbo[1]->clear();
        const QString modelo = strModeloEscrito();
        if (modelo.isEmpty()) return;
        const ColeccionFilas filas = Consultar(
            m_objEscrito->objServicios(),
            QStringLiteral("SELECT DISTINCT EJERCICIO FROM MOD_EJ_PER WHERE MODELO = ? ORDER BY EJERCICIO"), {modelo});
        for (int i = 1; i <= filas.count(); ++i) cbo[1]->addItem(filas.at(i)->valueAt(1));
        const int n = cbo[1]->count();
        if (n == 0) return;
        // The last year is the default. With 2001 to 2004 listed, a held "2002" selects index 1;
        // with no held match, a current year 2003 selects index 2, but a current year 2002, at
        // index 1, is passed over and 2004 is selected.
        int elegida = n - 1;
        if (n > 1) {
            const int retenido = cbo[1]->findText(m_strEjercicio, Qt::MatchExactly);
            // The current year counts only from the third entry on.
            const int actual = cbo[1]->findText(QString::number(AnoActual()()), Qt::MatchExactly);
            if (retenido >= 0)
                elegida = retenido;
            else if (actual >= 2)
                elegida = actual;
        }
        Seleccionar(1, elegida);
    });
}

void DialogoCabecera::CargarListaPeriodos() {
    platform::guardedRun(QStringLiteral("Cargar lista períodos"), [&] {
        cbo[2]->clear();
        const QString modelo = strModeloEscrito();
        std::int32_t ejercicio = 0;
        // Without a model or a whole-number year there is nothing to look up, and the list stays
        // empty.
        if (modelo.isEmpty() || m_strEjercicio.isEmpty() || !booEntero(m_strEjercicio, ejercicio)) return;
        // A column name cannot be bound as a parameter, so it is put into the statement as text,
        // taken from these two literals.
        const QString columna = strIdioma == QLatin1String("E") ? QStringLiteral("TXTEUS") : QStringLiteral("TXTCAS");
        const ColeccionFilas tipos =
            Consultar(m_objEscrito->objServicios(),
                      QStringLiteral("SELECT DISTINCT TIPO_PER FROM MOD_EJ_PER WHERE MODELO = ? AND EJERCICIO = ?"),
                      {modelo, ejercicio});
        int elegida = -1;
        for (int t = 1; t <= tipos.count(); ++t) {
            const QString tipo = tipos.at(t)->valueAt(1);
            QString resto;
            // The kind decides which rows of LISTA_PERIODOS are offered: "A" the one valued '0',
            // "T" those with a positive numeric value, "M" those whose value is not numeric. A
            // model with several kinds in the year gets their periods one after another in the
            // same list.
            if (tipo == QLatin1String("A"))
                resto = QStringLiteral(",ORDEN FROM LISTA_PERIODOS WHERE VALOR = '0'");
            else if (tipo == QLatin1String("T"))
                resto = QStringLiteral(",ORDEN FROM LISTA_PERIODOS WHERE VAL(VALOR) > 0 ORDER BY ORDEN");
            else if (tipo == QLatin1String("M"))
                resto = QStringLiteral(",ORDEN FROM LISTA_PERIODOS WHERE NOT ISNUMERIC(VALOR) ORDER BY ORDEN");
            else
                continue;  // a kind the periods do not know offers nothing
            const ColeccionFilas filas =
                Consultar(m_objEscrito->objServicios(), QStringLiteral("SELECT ") + columna + resto);
            for (int i = 1; i <= filas.count(); ++i) {
                const QString orden = filas.at(i)->valueAt(2);
                std::int32_t valor = 0;
                if (!booEntero(orden, valor)) continue;
                // The description is what the user sees; the ORDEN number goes along as item data,
                // which cbo_Click reads back and MostrarValoresCombo searches.
                cbo[2]->addItem(filas.at(i)->valueAt(1), valor);
                if (orden == m_strPeriodo) elegida = cbo[2]->count() - 1;
            }
        }
        if (cbo[2]->count() == 0) return;
        // A held period that the new list still offers survives a change of concept or year;
        // otherwise the first entry replaces it.
        Seleccionar(2, elegida >= 0 ? elegida : 0);
    });
}

void DialogoCabecera::cbo_Click(int p_intIndex) {
    platform::guardedRun(m_N.strTituloCbo, [&] {
        QComboBox* lista = cbo[p_intIndex];
        // An index of -1 means that nothing is selected, as after clearing a list, and the held
        // value is kept.
        if (lista->currentIndex() < 0) return;
        const QString texto = lista->currentText();
        if (p_intIndex == 0) {
            // An unchanged text ends the handling here, which saves the reload of the dependent
            // lists.
            if (texto == m_strConcepto) return;
            m_strConcepto = texto;
            CargarListaEjercicios();
            // Needed even though choosing a year loads the periods: if the new concept offers the
            // held year too, the nested cbo_Click stops at the unchanged text, and the periods of
            // the former model would remain.
            CargarListaPeriodos();
        } else if (p_intIndex == 1) {
            if (texto == m_strEjercicio) return;
            m_strEjercicio = texto;
            CargarListaPeriodos();
        } else {
            // Holds the ORDEN number as text, not the description shown, because this is the form
            // the writ instance receives.
            m_strPeriodo = QString::number(lista->currentData().toInt());
        }
    });
}

// Selects from the first list to the last, since choosing a concept can refill the years and
// choosing a year can refill the periods. A held value that is not listed leaves its list as it
// is; during Form_Load the lists are filled only after this call.
void DialogoCabecera::MostrarValoresCombo() {
    platform::guardedRun(QStringLiteral("Mostrar valores combo"), [&] {
        int concepto = -1;
        for (int i = 0; i < cbo[0]->count(); ++i)
            if (booConceptoCoincide(cbo[0]->itemText(i))) concepto = i;
        if (concepto >= 0) Seleccionar(0, concepto);
        const int ejercicio = cbo[1]->findText(m_strEjercicio, Qt::MatchExactly);
        if (ejercicio >= 0) Seleccionar(1, ejercicio);
        std::int32_t periodo = 0;
        if (booEntero(m_strPeriodo, periodo)) {
            const int i = cbo[2]->findData(periodo);
            if (i >= 0) Seleccionar(2, i);
        }
    });
}

void DialogoCabecera::TraspasarPAN_MEM(ConjuntoObjetos& p_colObjetos) {
    const QString titulo = QStringLiteral("PAN->MEM");
    const objmgr::clsgestorObjetos* objetos = nullptr;
    platform::guardedRun(titulo, [&] {
        objetos = &VARGLOBAL::objObjetos(m_objEscrito->objServicios());
        InstanciaObjeto nueva;
        if (!m_objEscrito->booNuevo(nueva)) throw FalloEscritos(QStringLiteral("No se puede crear el escrito."));
        // An instance already held under this name is removed first, so the new one takes its
        // place.
        p_colObjetos.remove(m_N.strObjeto);
        p_colObjetos.add(std::move(nueva), m_N.strObjeto);
    });
    InstanciaObjeto* instancia = p_colObjetos.find(m_N.strObjeto);
    // Without the object manager or the new instance there is nothing to write into. The guarded
    // run above has already dealt with the failure.
    if (!objetos || !instancia) return;
    platform::guardedRun(titulo,
                         [&] { booPAN_MEM(m_objEscrito->objServicios(), m_N.strPantalla, p_colObjetos, strIdioma); });
    // Looked up again because booPAN_MEM was handed the whole collection, and the earlier pointer
    // need not hold after that call.
    instancia = p_colObjetos.find(m_N.strObjeto);
    // The held choices are written after the screen's bindings, so they have the last word on
    // these properties.
    platform::guardedRun(titulo,
                         [&] { objetos->AsignarValor(m_N.strObjeto, m_N.strConcepto, m_strConcepto, *instancia); });
    platform::guardedRun(titulo, [&] {
        std::int32_t ejercicio = 0;
        // The year is assigned as a number, unlike concept and period. One that cannot be
        // converted fails this step alone, and the period is still written.
        if (!booEntero(m_strEjercicio, ejercicio))
            throw FalloEscritos(
                QStringLiteral("No coinciden los tipos: el ejercicio '%1' no es un número.").arg(m_strEjercicio));
        objetos->AsignarValor(m_N.strObjeto, m_N.strEjercicio, ejercicio, *instancia);
    });
    platform::guardedRun(titulo,
                         [&] { objetos->AsignarValor(m_N.strObjeto, m_N.strPeriodo, m_strPeriodo, *instancia); });
    platform::guardedRun(titulo, [&] {
        // The description is derived from the held period and the language, and has its own step
        // so that a failed lookup does not undo the period assigned above.
        objetos->AsignarValor(m_N.strObjeto, m_N.strPeriodoDes,
                              PRINCIPAL::strDescripcionPeriodo(m_objEscrito->objServicios(), m_strPeriodo, strIdioma),
                              *instancia);
    });
}

void DialogoCabecera::TraspasarMEM_PAN(const ConjuntoObjetos& p_colObjetos) {
    const QString& titulo = m_N.strTituloMemPan;
    platform::guardedRun(titulo,
                         [&] { booMEM_PAN(m_objEscrito->objServicios(), m_N.strPantalla, p_colObjetos, strIdioma); });
    const InstanciaObjeto* instancia = p_colObjetos.find(m_N.strObjeto);
    if (!instancia) return;
    platform::guardedRun(titulo, [&] {
        VARGLOBAL::objObjetos(m_objEscrito->objServicios())
            .RecuperarValor(m_N.strObjeto, m_N.strConcepto, m_strConcepto, *instancia);
    });
    platform::guardedRun(titulo, [&] {
        std::int32_t ejercicio = 0;
        // The held year changes only when the instance delivers one. It is turned into text
        // because the list entries are compared as text.
        if (VARGLOBAL::objObjetos(m_objEscrito->objServicios())
                .RecuperarValor(m_N.strObjeto, m_N.strEjercicio, ejercicio, *instancia))
            m_strEjercicio = QString::number(ejercicio);
    });
    platform::guardedRun(titulo, [&] {
        VARGLOBAL::objObjetos(m_objEscrito->objServicios())
            .RecuperarValor(m_N.strObjeto, m_N.strPeriodo, m_strPeriodo, *instancia);
    });
    MostrarValoresCombo();
}

void DialogoCabecera::MostrarValor(const QString& p_strPropiedad, const QString& p_strValor) {
    platform::guardedRun(QStringLiteral("Mostrar Valor"), [&] {
        QObject* control = nullptr;
        // A failed lookup and a lookup that delivers no control are treated alike.
        if (!VARGLOBAL::objPantallas(m_objEscrito->objServicios())
                 .booObtenerReferenciaControl(this, m_N.strPantalla, m_N.strObjeto, p_strPropiedad, control) ||
            !control)
            throw FalloEscritos(QStringLiteral("No se encuentra el control de la propiedad '%1'.").arg(p_strPropiedad));
        // A control that yields no text is read as empty. Text already present is kept, so
        // p_strValor serves as a default.
        if (platform::isBlankText(platform::ControlAdapter::text(control).value_or(QString())))
            platform::ControlAdapter::setText(control, p_strValor);
    });
}

void DialogoCabecera::txt_LostFocus() {
    platform::guardedRunSilent([&] {
        // The instance lives for this round trip alone: the screen is written into it and shown
        // again from it, and nothing is stored.
        ConjuntoObjetos objetos;
        TraspasarPAN_MEM(objetos);
        TraspasarMEM_PAN(objetos);
    });
}

void DialogoCabecera::cmd_Click(int p_intIndex) {
    const QString titulo = QStringLiteral("cmd_click");
    platform::guardedRun(titulo, [&] {
        // Button 0 accepts; any other index closes the dialog without storing.
        if (p_intIndex != 0) {
            reject();
            return;
        }
        ConjuntoObjetos objetos;
        // The instance has to be filled from the screen first, as it is what AceptarGuardando
        // receives to validate and store under m_N.strConexion.
        TraspasarPAN_MEM(objetos);
        AceptarGuardando(*m_objEscrito, objetos, m_N.strObjeto, strIdioma, m_N.strPantalla, m_N.strConexion, booAlta,
                         titulo);
    });
}

}  // namespace writsmgr
