#pragma once
// The started program with declarants and returns of its own, for the
// tests of the returns list and the period window: declarants go straight
// into the working database, returns through the return class, as the
// return form stores them.
#include "retdesk/testing/ArranqueFixture.h"

#include "retdesk/F_DECLARACION560.h"
#include "retdesk/F_DECLARANTE_LISTA.h"
#include "retdesk/Mdi.h"
#include "retdesk/clsDeclaracion.h"
#include "retdesk/clsDeclarante.h"

#include "common/platform/Currency.h"
#include "common/platform/Snapshot.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

#include <functional>

namespace retdesk_tests {

inline QString q(const char* s) { return QString::fromUtf8(s); }

// A declarant of Bilbao written straight into the working database, both
// rows.
inline void insertarDeclarante(platform::Database& p_BD, const char* p_strNif, const char* p_strNombre,
                               bool p_booGranEmpresa = false) {
    ASSERT_TRUE(p_BD.execute(QStringLiteral("INSERT INTO PERSONAS (NIF, NOMBRE, SIGLAS, CALLE, CP, MUNICIPIO, "
                                            "PROVINCIA, PRO_COD) VALUES (?, ?, 'CL', 'MAYOR', '48001', 'BILBAO', "
                                            "'BIZKAIA', 48)"),
                             {platform::SqlValue(q(p_strNif)), platform::SqlValue(q(p_strNombre))}));
    ASSERT_TRUE(
        p_BD.execute(QStringLiteral("INSERT INTO DECLARANTES (NIF, ACT_CLA, ACT_EPI, GRAN_EMPRESA) "
                                    "VALUES (?, '1', '5011', ?)"),
                     {platform::SqlValue(q(p_strNif)), platform::SqlValue(p_booGranEmpresa ? q("S") : q("N"))}));
}

// The rows of a query, fields joined by "|".
inline QStringList filasDe(platform::Database& p_BD, const QString& p_strSQL) {
    QStringList r;
    platform::Snapshot s = p_BD.openSnapshot(p_strSQL);
    EXPECT_TRUE(s.isOpen()) << s.error().description().toStdString();
    for (; s.isOpen() && !s.eof(); s.moveNext()) {
        QStringList campos;
        for (int i = 0; i < s.fieldCount(); ++i) campos << s.value(i);
        r << campos.join(QLatin1Char('|'));
    }
    return r;
}

class Declaraciones : public ArranqueAbierto {
protected:
    platform::Database& db() { return *servicios_.goInterfazEscritura->Dtb(); }

    void declarante(const char* p_strNif, const char* p_strNombre, bool p_booGranEmpresa = false) {
        insertarDeclarante(db(), p_strNif, p_strNombre, p_booGranEmpresa);
    }

    // Stores a new return of the declarant, computed as the form computes
    // it, with p_lngPerceptores recipients in box 1 and p_strRetenido
    // withheld in box 23; gives its counter (0 when it was not stored).
    std::int32_t declaracion(const char* p_strNif, std::int32_t p_lngEjercicio, const char* p_strPeriodo,
                             std::int32_t p_lngPerceptores = 1, const char* p_strRetenido = "100") {
        retdesk::clsDeclaracion declaracion(servicios_);
        objmgr::InstanciaObjeto declarante;
        retdesk::clsDeclarante(servicios_).booBAS_MEM(declarante, q(p_strNif));
        objmgr::InstanciaObjeto dec;
        declaracion.booNUEVA(dec);
        objmgr::clsgestorObjetos& objetos = *servicios_.goGestorObjetos;
        objetos.AsignarValor(q("DEC560"), q("EJERCICIO"), platform::Value(p_lngEjercicio), dec);
        objetos.AsignarValor(q("DEC560"), q("PERIODO"), platform::Value(q(p_strPeriodo)), dec);
        objetos.AsignarValor(q("DEC560"), q("PARTIDA01"), platform::Value(p_lngPerceptores), dec);
        objetos.AsignarValor(q("DEC560"), q("PARTIDA23"), platform::Value(*platform::Currency::parse(q(p_strRetenido))),
                             dec);
        declaracion.CALCULAR(dec);
        objmgr::ConjuntoObjetos set;
        set.add(dec, q("DEC560"));
        set.add(declarante, q("DECLARANTE"));
        if (!declaracion.booMEM_BAS(set, true, q("C"))) return 0;
        return std::get<std::int32_t>(*set.find(q("DEC560"))->find(q("CONTADOR")));
    }

    // The rows of a query on the working database, fields joined by "|".
    QStringList filas(const QString& p_strSQL) { return filasDe(db(), p_strSQL); }

    // The child window in front, when it is a Ventana.
    template <typename Ventana>
    Ventana* actual() {
        QMdiSubWindow* m = mdi_->areaHijas()->currentSubWindow();
        return m ? qobject_cast<Ventana*>(m->widget()) : nullptr;
    }
    // The declarant list from the main menu.
    retdesk::F_DECLARANTE_LISTA* abrirLista() {
        mdi_->MnuDec[1]->trigger();
        QCoreApplication::processEvents();
        return actual<retdesk::F_DECLARANTE_LISTA>();
    }
};

// The same with the main window active: the keys go where a user's would.
class DeclaracionesActivas : public Declaraciones {
protected:
    void SetUp() override {
        Declaraciones::SetUp();
        if (HasFatalFailure()) return;
        mdi_->windowHandle()->requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(mdi_));
    }
};

// The other side of the return form's contract, for a tree where the form
// is still its placeholder: every return form shown is marked active, as
// the form marks itself when it loads, and once the list waits for it the
// test's action runs on it. The action ends with Cerrar, as the form
// unloading.
class FormularioSimulado : public QObject {
public:
    using Accion = std::function<void(retdesk::F_DECLARACION560&)>;
    explicit FormularioSimulado(Accion p_Accion) : accion_(std::move(p_Accion)) { qApp->installEventFilter(this); }
    ~FormularioSimulado() override { qApp->removeEventFilter(this); }

    // What the list handed the last form it opened.
    int intAbiertos = 0;
    objmgr::ConjuntoObjetos Datos;
    bool booAlta = false;
    std::int32_t lngContador = -1;
    QString strIdioma;
    bool booHijaDeLaPrincipal = false;

    // Left as the form's unload leaves it: inactive, hidden and gone with
    // its frame. Not through the form's own close, whose questions belong
    // to the form's tests (these store through the return class).
    static void Cerrar(retdesk::F_DECLARACION560& p_Form) {
        p_Form.booActivo = false;
        QWidget* marco = qobject_cast<QMdiSubWindow*>(p_Form.parentWidget());
        if (!marco) marco = &p_Form;
        marco->hide();
        marco->deleteLater();
    }
    // The form's save: the return computed and stored as the form stores it.
    static void Guardar(const retdesk::ServiciosPrograma& p_Servicios, retdesk::F_DECLARACION560& p_Form) {
        retdesk::clsDeclaracion declaracion(p_Servicios);
        objmgr::ConjuntoObjetos set = p_Form.Datos;
        declaracion.CALCULAR(*set.find(q("DEC560")));
        if (declaracion.booMEM_BAS(set, p_Form.booAlta, p_Form.strIdioma)) p_Form.DatosGrabados = set;
    }

protected:
    bool eventFilter(QObject* p_Objeto, QEvent* p_Evento) override {
        if (p_Evento->type() != QEvent::Show) return false;
        auto* form = qobject_cast<retdesk::F_DECLARACION560*>(p_Objeto);
        // Marked on the object itself: a new form may take the address of
        // one already gone.
        if (!form || form->property("simulado_visto").toBool()) return false;
        form->setProperty("simulado_visto", true);
        ++intAbiertos;
        Datos = form->Datos;
        booAlta = form->booAlta;
        lngContador = form->lngContador;
        strIdioma = form->strIdioma;
        auto* marco = qobject_cast<QMdiSubWindow*>(form->parentWidget());
        booHijaDeLaPrincipal = marco && marco->mdiArea() == retdesk::Mdi::objVentanaPrincipal()->areaHijas();
        form->booActivo = true;
        QPointer<retdesk::F_DECLARACION560> f(form);
        QTimer::singleShot(0, this, [this, f] {
            if (f) accion_(*f);
        });
        return false;
    }

private:
    Accion accion_;
};

}  // namespace retdesk_tests
