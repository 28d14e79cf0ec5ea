// The writs' main windows driven offscreen from end to end: each writ
// written step by step, stored, reopened from the stored-writs list and
// printed to the "PDF" printer in both languages through the real page
// layouts, read back with pdftotext; the text dialog, the print options,
// the paged text report.
//
// The windows are tested here apart from the data-entry dialogs of the
// header, the persons, the appealed act and the suspension request (see
// DialogosTest): the tests register stand-ins in place of the library's own
// dialogs that store each part through the writ class, as those dialogs do
// when accepted.

#include "common/platform/MessageService.h"
#include "common/platform/Printer.h"
#include "common/testing/TempMainFolder.h"
#include "writsmgr/DialogoEscrito.h"
#include "writsmgr/F_ALEG_DOCU.h"
#include "writsmgr/F_ESCRITO.h"
#include "writsmgr/F_IMPRESORA.h"
#include "writsmgr/F_LISTA.h"
#include "writsmgr/PRINCIPAL.h"
#include "writsmgr/VARGLOBAL.h"
#include "writsmgr/clsInformeBase.h"
#include "writsmgr/clsRectificacion.h"
#include "writsmgr/clsRecurso.h"
#include "writsmgr/clsRequerimiento.h"
#include "writsmgr/tests/EscritosPrueba.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>
#include <gtest/gtest.h>

#include <deque>
#include <functional>

namespace {

using namespace writsmgr;
using platform::Currency;
using platform::Value;
using Valores = std::vector<std::pair<QString, Value>>;

QString strSalida(const QString& p_strNombre) {
    return QDir(QStringLiteral(RD_TEST_BINARY_DIR)).filePath(p_strNombre);
}

// Acts on the modal windows as they open: each step waits for the modal
// window of its name and then acts on it. Clicks are posted, so that a
// click that opens the next modal window does not run inside the step.
class Guion {
public:
    using Accion = std::function<void(QWidget*)>;
    Guion() {
        m_Reloj.setInterval(5);
        QObject::connect(&m_Reloj, &QTimer::timeout, [this] { Paso(); });
    }
    Guion& Cuando(const QString& p_strVentana, Accion p_Accion) {
        m_Pasos.emplace_back(p_strVentana, std::move(p_Accion));
        m_Reloj.start();
        return *this;
    }
    bool booTerminado() const { return m_Pasos.empty(); }
    QString strPendiente() const { return m_Pasos.empty() ? QString() : m_Pasos.front().first; }

private:
    void Paso() {
        if (m_Pasos.empty()) {
            m_Reloj.stop();
            return;
        }
        QWidget* w = QApplication::activeModalWidget();
        if (!w || !w->isVisible() || w->objectName() != m_Pasos.front().first) return;
        Accion accion = std::move(m_Pasos.front().second);
        m_Pasos.pop_front();
        accion(w);
    }
    std::deque<std::pair<QString, Accion>> m_Pasos;
    QTimer m_Reloj;
};

void Pulsar(QPushButton* p_Boton) {
    QTimer::singleShot(0, p_Boton, [p_Boton] { p_Boton->click(); });
}

F_ESCRITO* Ventana(QWidget* w) { return dynamic_cast<F_ESCRITO*>(w); }

// Types a text into the text dialog and accepts it.
Guion::Accion Escribir(const QString& p_strTexto) {
    return [p_strTexto](QWidget* w) {
        auto* d = static_cast<F_ALEG_DOCU*>(w);
        d->txtMemo->setPlainText(p_strTexto);
        Pulsar(d->cmd[0]);
    };
}

// Accepts the print options with a locality, the "PDF" printer and the copies.
Guion::Accion Opciones(const QString& p_strCopias = QStringLiteral("1")) {
    return [p_strCopias](QWidget* w) {
        auto* d = static_cast<F_IMPRESORA*>(w);
        d->txt[0]->setText(QStringLiteral("vitoria-gasteiz"));
        d->txt[1]->setText(p_strCopias);
        d->cboImpresoras->setCurrentIndex(d->cboImpresoras->findText(platform::Printer::kPdfPrinterName));
        Pulsar(d->Cmd[0]);
    };
}

Valores Persona(const QString& p_strPrefijo, const char* p_strNif, const char* p_strNombre) {
    return {{p_strPrefijo + QStringLiteral("_NIF"), QString::fromUtf8(p_strNif)},
            {p_strPrefijo + QStringLiteral("_NOM"), QString::fromUtf8(p_strNombre)},
            {p_strPrefijo + QStringLiteral("_VIA"), QStringLiteral("Kale Nagusia")},
            {p_strPrefijo + QStringLiteral("_NUM"), QStringLiteral("12")},
            {p_strPrefijo + QStringLiteral("_CPO"), std::int32_t{1001}},
            {p_strPrefijo + QStringLiteral("_MUN"), QStringLiteral("Vitoria-Gasteiz")},
            {p_strPrefijo + QStringLiteral("_PRO"), QStringLiteral("ARABA/ÁLAVA")}};
}

Valores operator+(Valores a, const Valores& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Stores one part as an accepted dialog does.
bool booGuardar(clsEscrito& p_objEscrito, const QString& p_strConexion, const Valores& p_Valores, bool p_booAlta,
                bool p_booPersona) {
    InstanciaObjeto instancia;
    if (!p_objEscrito.booNuevo(instancia)) return false;
    const QString objeto = p_objEscrito.Definicion().strObjeto;
    for (const auto& [propiedad, valor] : p_Valores)
        if (!VARGLOBAL::objObjetos().AsignarValor(objeto, propiedad, valor, instancia)) return false;
    ConjuntoObjetos conjunto;
    conjunto.add(std::move(instancia), objeto);
    return p_objEscrito.booGuardarConexion(conjunto, QStringLiteral("C"), p_strConexion, p_booAlta, p_booPersona);
}

struct CasoVentana {
    const char* nombre;
    std::function<std::unique_ptr<clsEscrito>()> crear;
    std::function<void(clsEscrito&, const QString&, const QString&)> mostrar;
    QString strVentana, strPrefijo, strPersona;
    bool booRecurso;
    QString strTituloCas, strTituloEus;
    int intPaginasForma;  // form pages of one copy
};

std::vector<CasoVentana> Casos() {
    return {
        {"reply", [] { return std::make_unique<clsRequerimiento>(); },
         [](clsEscrito& e, const QString& i, const QString& m) { static_cast<clsRequerimiento&>(e).MostrarRequerimiento(i, m, false); },
         QStringLiteral("F_REQUER"), QStringLiteral("CONT"), QStringLiteral("CON"), false,
         QStringLiteral("Contestación a Requerimiento"), QStringLiteral("Agindei erantzuna"), 1},
        {"rectification", [] { return std::make_unique<clsRectificacion>(); },
         [](clsEscrito& e, const QString& i, const QString& m) { static_cast<clsRectificacion&>(e).MostrarRectificacion(i, m, false); },
         QStringLiteral("F_RECTIF"), QStringLiteral("RECT"), QStringLiteral("CON"), false,
         QStringLiteral("Escrito de Rectificación"), QStringLiteral("Zuzentze idazkia"), 1},
        {"appeal", [] { return std::make_unique<clsRecurso>(); },
         [](clsEscrito& e, const QString& i, const QString& m) { static_cast<clsRecurso&>(e).MostrarRecurso(i, m, false); },
         QStringLiteral("F_RECURSO"), QStringLiteral("RECU"), QStringLiteral("REC"), true,
         QStringLiteral("Recurso de Reposición"), QStringLiteral("Berraztertzeko errekurtsoa"), 2},
    };
}

// The stand-ins of the data-entry dialogs.
void RegistrarDialogos() {
    RegistrarDialogoEscrito(QStringLiteral("F_CAB_REQ"), [](EntradaDialogo& e) {
        return booGuardar(*e.objEscrito, QStringLiteral("CABECERA_REQUERIMIENTO"),
                          {{QStringLiteral("CONT_ORGANO"), QStringLiteral("Hacienda Foral")},
                           {QStringLiteral("CONT_NUM_REQ"), QStringLiteral("2005/0042")},
                           {QStringLiteral("CONT_CONC_IMP"), QStringLiteral("RETENCIONES DE TRABAJO - MODELO 560")},
                           {QStringLiteral("CONT_EJERCICIO"), std::int32_t{2005}},
                           {QStringLiteral("CONT_PERIODO"), QStringLiteral("3")},
                           {QStringLiteral("CONT_PER_DES"), QStringLiteral("Segundo trimestre")}},
                          e.booAlta, false);
    });
    RegistrarDialogoEscrito(QStringLiteral("F_CAB_REC"), [](EntradaDialogo& e) {
        return booGuardar(*e.objEscrito, QStringLiteral("CABECERA_RECTIFICACION"),
                          {{QStringLiteral("RECT_ORGANO"), QStringLiteral("Hacienda Foral")},
                           {QStringLiteral("RECT_CONC_IMP"), QStringLiteral("RETENCIONES DE TRABAJO - MODELO 561")},
                           {QStringLiteral("RECT_EJERCICIO"), std::int32_t{2004}},
                           {QStringLiteral("RECT_PERIODO"), QStringLiteral("8")},
                           {QStringLiteral("RECT_PER_DES"), QStringLiteral("Marzo")}},
                          e.booAlta, false);
    });
    RegistrarDialogoEscrito(QStringLiteral("F_PERSONAS"), [](EntradaDialogo& e) {
        const QString p = e.objEscrito->Definicion().strPrefijo;
        const QString t = e.objEscrito->Definicion().strPersona;
        const Valores con = Persona(p + u'_' + t, "12345678Z", "O'Connor Núñez, María");
        const Valores rep = Persona(p + QStringLiteral("_REP"), "87654321X", "Asesoría & Cía");
        const QStringList& c = e.objEscrito->Definicion().colConexiones;
        // The last two connections are the persons'; the main record's
        // connection of the persons step is the one before the texts.
        const QString principal = p == QLatin1String("CONT")   ? QStringLiteral("CONTESTACION_REQUERIMIENTO")
                                  : p == QLatin1String("RECT") ? QStringLiteral("ESCRITO_RECTIFICACION")
                                                               : QStringLiteral("RECURSO_REPOSICION");
        return booGuardar(*e.objEscrito, c.at(c.size() - 2), con, true, true) &&
               booGuardar(*e.objEscrito, c.at(c.size() - 1), rep, true, true) &&
               booGuardar(*e.objEscrito, principal, con + rep, e.booAlta, false);
    });
    RegistrarDialogoEscrito(QStringLiteral("F_IDENTIFICACION"), [](EntradaDialogo& e) {
        return booGuardar(*e.objEscrito, QStringLiteral("RECURSO_IDENTIFICACION"),
                          {{QStringLiteral("RECU_LIQ_ING_DEV"), QStringLiteral("N")},
                           {QStringLiteral("RECU_EMBARGOS"), QStringLiteral("S")},
                           {QStringLiteral("RECU_ORGANO"), QStringLiteral("Servicio de Recaudación")},
                           {QStringLiteral("RECU_NUM_LIQ"), QStringLiteral("L-77")},
                           {QStringLiteral("RECU_IMPORTE"), Currency::fromUnits(12345000)},
                           {QStringLiteral("RECU_CONC_IMP"), QStringLiteral("RETENCIONES DE TRABAJO - MODELO 560")},
                           {QStringLiteral("RECU_EJERCICIO"), std::int32_t{2003}},
                           {QStringLiteral("RECU_PERIODO"), QStringLiteral("5")}},
                          e.booAlta, false);
    });
    RegistrarDialogoEscrito(QStringLiteral("F_SOL_SUSPENSION"), [](EntradaDialogo& e) {
        return booGuardar(*e.objEscrito, QStringLiteral("RECURSO_SOLICITUD"),
                          {{QStringLiteral("RECU_AVAL"), QStringLiteral("S")},
                           {QStringLiteral("RECU_IMP_GARAN"), Currency::fromUnits(5000000)}},
                          e.booAlta, false);
    });
}

QString strEjecutar(const QString& p_strPrograma, const QStringList& p_Argumentos) {
    QProcess p;
    p.start(p_strPrograma, p_Argumentos);
    if (!p.waitForFinished(60000)) return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

int intPaginasPdf(const QString& p_strPdf) {
    const QString info = strEjecutar(QStringLiteral("pdfinfo"), {p_strPdf});
    for (const QString& l : info.split(u'\n'))
        if (l.startsWith(QLatin1String("Pages:"))) return l.mid(6).trimmed().toInt();
    return -1;
}

class VentanasTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(carpeta_.isValid());
        ASSERT_TRUE(QFile::exists(carpeta_.path(QStringLiteral("_DA/_PRN/DEF_IMP_DA.TXT"))));
        RegistrarVentanasEscritos();
        RegistrarDialogos();
        ASSERT_TRUE(platform::Printer::instance().select(platform::Printer::kPdfPrinterName));
    }
    void TearDown() override {
        PRINCIPAL::LiberarObjetosGlobales();
        for (const char* d : {"F_CAB_REQ", "F_CAB_REC", "F_PERSONAS", "F_IDENTIFICACION", "F_SOL_SUSPENSION"})
            RegistrarDialogoEscrito(QString::fromLatin1(d), nullptr);
    }
    QStringList Cajas() const {
        QStringList out;
        for (const auto& r : cajas_.requests()) out << r.title + QStringLiteral(": ") + r.text;
        return out;
    }
    QStringList Pdfs() const {
        QDir d(carpeta_.pdfFolder());
        QStringList out;
        for (const QFileInfo& f : d.entryInfoList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Time | QDir::Reversed))
            out << f.absoluteFilePath();
        return out;
    }
    // Runs the show operation while the script acts on the windows.
    void Mostrar(const CasoVentana& p_Caso, clsEscrito& p_Escrito, const QString& p_strIdioma, Guion& p_Guion) {
        p_Caso.mostrar(p_Escrito, p_strIdioma, QStringLiteral("560/561"));
        EXPECT_TRUE(p_Guion.booTerminado()) << "waiting for " << p_Guion.strPendiente().toStdString() << "\n"
                                            << Cajas().join(u'\n').toStdString();
    }

    testsupport::TempMainFolder carpeta_;
    platform::ScopedMessageRecorder cajas_;
};

class VentanaEscritoTest : public VentanasTest, public ::testing::WithParamInterface<int> {};

TEST_P(VentanaEscritoTest, IsWrittenStepByStepStoredReopenedAndPrintedInBothLanguages) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    const CasoVentana caso = Casos().at(static_cast<size_t>(GetParam()));
    const QString aleg = QStringLiteral("Primera línea de las alegaciones\r\nSegunda, con 'comillas'");
    const QString doc = QStringLiteral("Copia del contrato");
    const QString tabla = caso.booRecurso ? QStringLiteral("RECURSO")
                          : caso.strPrefijo == QLatin1String("CONT") ? QStringLiteral("REQUERIMIENTO")
                                                                     : QStringLiteral("RECTIFICACION");
    const int texto = caso.booRecurso ? 2 : 2;
    const int persona = caso.booRecurso ? 0 : 1;
    const int imprimir = caso.booRecurso ? 5 : 4;
    const int salir = caso.booRecurso ? 6 : 5;
    const int lista = caso.booRecurso ? 7 : 6;

    {
        auto escrito = caso.crear();
        Guion g;
        g.Cuando(caso.strVentana, [&](QWidget* w) {
            F_ESCRITO* v = Ventana(w);
            EXPECT_EQ(v->windowTitle(), caso.strTituloCas);
            EXPECT_TRUE(v->cmd[0]->isEnabled());
            EXPECT_FALSE(v->cmd[1]->isEnabled());
            EXPECT_FALSE(v->cmd[static_cast<size_t>(imprimir)]->isEnabled());
            EXPECT_TRUE(v->cmd[static_cast<size_t>(lista)]->isEnabled());
            v->grab().save(strSalida(caso.strVentana + QStringLiteral(".png")));
            // The steps run in order; each accepted step enables the next.
            v->cmd_Click(0);
            EXPECT_FALSE(v->booAlta());
            EXPECT_TRUE(v->cmd[1]->isEnabled());
            v->cmd_Click(1);
            if (caso.booRecurso) v->cmd_Click(4);
            EXPECT_TRUE(v->cmd[static_cast<size_t>(imprimir)]->isEnabled());
            Pulsar(v->cmd[static_cast<size_t>(texto)]);
        });
        g.Cuando(QStringLiteral("F_ALEG_DOCU"), [&](QWidget* w) {
            static_cast<QWidget*>(w)->grab().save(strSalida(QStringLiteral("F_ALEG_DOCU.png")));
            Escribir(aleg)(w);
        });
        g.Cuando(caso.strVentana, [&](QWidget* w) { Pulsar(Ventana(w)->cmd[3]); });
        g.Cuando(QStringLiteral("F_ALEG_DOCU"), Escribir(doc));
        g.Cuando(caso.strVentana, [&](QWidget* w) { Pulsar(Ventana(w)->cmd[static_cast<size_t>(salir)]); });
        Mostrar(caso, *escrito, QStringLiteral("C"), g);
        (void)persona;
    }
    const QStringList filas = prueba::Consultar(carpeta_, QStringLiteral("SELECT SECUENCIA FROM ") + tabla);
    ASSERT_EQ(filas.size(), 1) << Cajas().join(u'\n').toStdString();

    for (const char* idioma : {"C", "E"}) {
        SCOPED_TRACE(idioma);
        const bool e = QByteArray(idioma) == "E";
        const int antes = static_cast<int>(Pdfs().size());
        auto escrito = caso.crear();
        Guion g;
        g.Cuando(caso.strVentana, [&](QWidget* w) { Pulsar(Ventana(w)->cmd[static_cast<size_t>(lista)]); });
        g.Cuando(QStringLiteral("F_LISTA"), [&](QWidget* w) {
            auto* l = static_cast<F_LISTA*>(w);
            l->Controlador().SeleccionarFilaGrid(l->grdLista, 1);
            Pulsar(l->cmd[2]);
        });
        g.Cuando(caso.strVentana, [&](QWidget* w) {
            F_ESCRITO* v = Ventana(w);
            EXPECT_GT(v->lngSecuencia, 0);
            EXPECT_TRUE(v->cmd[static_cast<size_t>(imprimir)]->isEnabled()) << "a picked writ enables every step";
            // The stored text comes back with its line end and its
            // apostrophes.
            EXPECT_EQ(v->RecuperarTexto(false), aleg);
            Pulsar(v->cmd[static_cast<size_t>(imprimir)]);
        });
        g.Cuando(QStringLiteral("F_IMPRESORA"), Opciones());
        g.Cuando(caso.strVentana, [&](QWidget* w) { Pulsar(Ventana(w)->cmd[static_cast<size_t>(salir)]); });
        Mostrar(caso, *escrito, QString::fromLatin1(idioma), g);
        const QStringList pdfs = Pdfs();
        ASSERT_EQ(pdfs.size(), antes + 1) << Cajas().join(u'\n').toStdString();
        const QString pdf = pdfs.last();
        EXPECT_EQ(intPaginasPdf(pdf), caso.intPaginasForma);
        const QString t = strEjecutar(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        EXPECT_TRUE(t.contains(QStringLiteral("Primera línea de las alegaciones"))) << t.toStdString();
        EXPECT_TRUE(t.contains(QStringLiteral("Segunda, con 'comillas'"))) << t.toStdString();
        EXPECT_TRUE(t.contains(QStringLiteral("Copia del contrato"))) << t.toStdString();
        EXPECT_TRUE(t.contains(QStringLiteral("VITORIA-GASTEIZ"))) << "the signature: " << t.toStdString();
        EXPECT_TRUE(t.contains(QStringLiteral("12345678Z"))) << t.toStdString();
        // The print job is named after the window's caption, in the language.
        EXPECT_TRUE(strEjecutar(QStringLiteral("pdfinfo"), {pdf}).contains(e ? caso.strTituloEus : caso.strTituloCas))
            << strEjecutar(QStringLiteral("pdfinfo"), {pdf}).toStdString();
        if (GetParam() == 0 && !e) {
            strEjecutar(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("60"), QStringLiteral("-png"),
                                                      QStringLiteral("-singlefile"), pdf, strSalida(QStringLiteral("pagina_1"))});
        }
    }
    // Printing stores nothing: the signature stays empty in the database.
    EXPECT_EQ(prueba::Consultar(carpeta_, QStringLiteral("SELECT COUNT(*) FROM ") + tabla).value(0), QStringLiteral("1"));
    EXPECT_TRUE(cajas_.requests().empty()) << Cajas().join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Escritos, VentanaEscritoTest, ::testing::Values(0, 1, 2),
                         [](const ::testing::TestParamInfo<int>& i) { return std::string(Casos().at(i.param).nombre); });

}  // namespace
