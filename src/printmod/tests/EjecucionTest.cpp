// The driver in this process over a fresh copy of the main folder, with
// the test stages: whole runs and their error files entry by entry, the
// last-run copies, the data-file check, the set-up, the parameter dialog
// driven offscreen, cancelling, the internet phase's own check.
#include "printmod/clsMI560.h"
#include "printmod/clsMain.h"
#include "printmod/tests/CarpetaEjecucion.h"
#include "printmod/tests/EtapasPrueba.h"

#include "printmodmgr/clsGestorParametros.h"
#include "printmodmgr/frmCargarParametros.h"
#include "printproc/ClsProcesadorImpresion.h"
#include "progressmgr/clsGestorProgreso.h"
#include "progressmgr/frmProgreso.h"
#include "common/platform/ControlAdapter.h"
#include "common/platform/MessageService.h"
#include "common/platform/QtTranslations.h"
#include "common/platform/RuntimeFailure.h"
#include "common/platform/TextFile.h"
#include "common/testing/QStringPrinter.h"
#include "common/testing/WidgetTest.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include <algorithm>

#include <unistd.h>

using namespace printmod;
using namespace printmod::pruebas;
using platform::MessageKind;
using platform::ScopedMessageRecorder;

namespace {

QString q(const char* t) { return QString::fromUtf8(t); }

constexpr QFileDevice::Permissions kSoloPropietario = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

template <typename W>
W* control(const QWidget* ventana, const char* nombre, int indice) {
    return qobject_cast<W*>(platform::ControlAdapter::find(ventana, q(nombre), indice));
}

class EjecucionTest : public CarpetaEjecucion {
protected:
    void SetUp() override {
        CarpetaEjecucion::SetUp();
        printmodmgr::frmCargarParametros::strCarpetaBiblioteca(modulo_);
    }
    void TearDown() override { printmodmgr::frmCargarParametros::strCarpetaBiblioteca(QString()); }

    // One run; the test stages' calls stay in llamadas_.
    ResultadoEjecucion ejecutar(const QString& p_strLinea, std::function<void(EtapasPrueba&, clsMain&)> preparar = {},
                                const VersionPrograma& p_Version = versionPrograma()) {
        auto etapas = std::make_unique<EtapasPrueba>();
        EtapasPrueba* e = etapas.get();
        clsMain objMain(p_strLinea, modulo_, std::move(etapas), p_Version);
        progressmgr::clsGestorProgreso progreso;
        progreso_ = &progreso;
        if (preparar) preparar(*e, objMain);
        objMain.booRealizarDeclaraciones(progreso);
        llamadas_ = e->colLlamadas;
        declaraciones_ = e->colDeclaraciones;
        continuar_ = objMain.booContinuar();
        borrador_ = objMain.objImpresion().strBorradorWMF();
        progreso_ = nullptr;
        return objMain.Resultado();
    }
    QStringList llamadas_;
    std::vector<ConjuntoObjetos> declaraciones_;
    bool continuar_ = false;
    QString borrador_;
    progressmgr::clsGestorProgreso* progreso_ = nullptr;
};

}  // namespace

// Three returns, blank lines between them: one entry per return between
// the opening and the closing, each return's stages, and the last-run
// copies, owner-only, replacing the previous ones.
TEST_F(EjecucionTest, ThreeReturnsOneEntryEachAndTheLastRunCopies) {
    ScopedMessageRecorder cajas;
    QStringList datos = declaracion(1);
    datos << QString() << q("   ");
    datos << declaracion(2, {{"OTROS", "REFERENCIA", q("DEC-0002")}, {"DECLARANTE", "NIF", q("B95000004")}});
    datos << QString();
    datos << declaracion(3);
    escribirDatos(datos);
    const QString fichero = parametros();
    ASSERT_TRUE(platform::writeTextLines(modulo("KVOPAR.TXT"), {q("de la ejecución anterior")}));
    QFile(modulo("KVOPAR.TXT"))
        .setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther);

    QString procesoGeneral, procesoEnCurso;
    const auto resultado = ejecutar(fichero, [&](EtapasPrueba& e, clsMain&) {
        e.Respuesta = [&](clsMI560& p, const QString& etapa) {
            if (etapa == u"booImprimirDeclaracion" && p.intNumeroDeclaracion() == 2) {
                auto* ventana = progreso_->frmVentana();
                procesoGeneral = ventana->lblProcesoGeneral()->text();
                procesoEnCurso = ventana->lblProceso()->text();
                EXPECT_TRUE(ventana->isVisible());
                EXPECT_TRUE(ventana->grab().save(QStringLiteral(RD_TEST_BINARY_DIR "/printmod_progreso.png")));
            }
            return true;
        };
    });
    EXPECT_EQ(resultado, ResultadoEjecucion::FicheroErroresEscrito);
    EXPECT_EQ(resumen(), (QStringList{q("0 094 MEN ----------"), q("1 098 MEN REF0000001"), q("2 098 MEN DEC-0002"),
                                      q("3 098 MEN REF0000003"), q("0 209 MEN")}));
    const auto e = entradas();
    EXPECT_TRUE(e.front().descripcion.startsWith(q("Inicio del proceso del fichero de datos ")));
    EXPECT_TRUE(e.front().descripcion.endsWith(u' ' + temporal("datos.txt")));
    EXPECT_EQ(e[1].descripcion, q("Declaración procesada correctamente"));
    EXPECT_EQ(e.back().descripcion, q("Proceso finalizado correctamente"));
    EXPECT_EQ(llamadas_.filter(q("booImprimirDeclaracion")),
              (QStringList{q("booImprimirDeclaracion 1 REF0000001"), q("booImprimirDeclaracion 2 DEC-0002"),
                           q("booImprimirDeclaracion 3 REF0000003")}));
    ASSERT_EQ(declaraciones_.size(), 3u);
    EXPECT_EQ(valor(declaraciones_[1], q("DECLARANTE"), q("NIF")), platform::Value(q("B95000004")));
    EXPECT_EQ(procesoGeneral, q("Procesando la declaración 2"));
    EXPECT_EQ(procesoEnCurso, q("Imprimiendo la declaración ..."));

    // The copies: byte for byte, the owner's alone.
    EXPECT_EQ(bytes(modulo("KVOPAR.TXT")), bytes(fichero));
    EXPECT_EQ(bytes(modulo("KVODAT.TXT")), bytes(temporal("datos.txt")));
    EXPECT_EQ(bytes(modulo("KVOERR.TXT")), bytes(temporal("errores.txt")));
    for (const char* c : {"KVOPAR.TXT", "KVODAT.TXT", "KVOERR.TXT"}) EXPECT_EQ(modo(modulo(c)), 0600u) << c;
    EXPECT_TRUE(cajas.requests().empty()) << cajas.texts().join(u'|').toStdString();
}

// The module's own boxes (the parameter dialog, a warning) show Qt's
// buttons in Castellano, in a run in Castellano and in one in Euskera, for
// which Qt has no catalogue.
TEST_F(EjecucionTest, QtsOwnButtonsReadInCastellano) {
    escribirDatos(declaracion(1));
    for (const char* idioma : {"C", "E"}) {
        SCOPED_TRACE(idioma);
        ScopedMessageRecorder cajas;
        platform::removeQtTranslations();
        EXPECT_EQ(ejecutar(parametros({{q("IDIOMA"), q(idioma)}})), ResultadoEjecucion::FicheroErroresEscrito);
        QMessageBox caja;
        caja.setStandardButtons(QMessageBox::Ok | QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        EXPECT_EQ(caja.button(QMessageBox::Ok)->text(), q("Aceptar"));
        EXPECT_EQ(caja.button(QMessageBox::Yes)->text(), q("&Sí"));
        EXPECT_EQ(caja.button(QMessageBox::Cancel)->text(), q("Cancelar"));
    }
    platform::removeQtTranslations();
}

// The runs that go wrong in the data file, each with its exact entries.
TEST_F(EjecucionTest, EmptyUnreadableAndBrokenDataFiles) {
    const QString m050 = q("Contenido Alfanumerico en un Campo numérico IMPORTE 10");
    {
        SCOPED_TRACE("vacio");
        ScopedMessageRecorder cajas;
        escribirDatos({});
        EXPECT_EQ(ejecutar(parametros()), ResultadoEjecucion::FicheroErroresEscrito);
        EXPECT_EQ(resumen(), (QStringList{q("0 094 MEN ----------"), q("0 209 MEN")}));
        EXPECT_TRUE(llamadas_.isEmpty());
        EXPECT_TRUE(cajas.requests().empty());
    }
    {
        SCOPED_TRACE("ilegible");
        ScopedMessageRecorder cajas;
        // Root reads any file whatever its mode; a file of the process's
        // memory cannot be read at its start by anyone.
        escribirDatos(declaracion(1));
        QString ilegible = temporal("datos.txt");
        if (::geteuid() == 0)
            ilegible = q("/proc/self/mem");
        else
            QFile(ilegible).setPermissions(QFileDevice::Permissions());
        EXPECT_EQ(ejecutar(parametros({{q("FICHERODATOS"), ilegible}})), ResultadoEjecucion::FicheroErroresEscrito);
        EXPECT_EQ(resumen(), (QStringList{q("0 094 MEN ----------"), q("0 212 GRV ----------"), q("0 210 MEN")}));
        EXPECT_EQ(entradas()[1].descripcion, q("No se ha podido leer el fichero de datos:\u00A0") + ilegible);
        EXPECT_EQ(cajas.titles(), QStringList{q("Leer Fichero de Datos")});
        EXPECT_TRUE(llamadas_.isEmpty());
        QFile(temporal("datos.txt")).setPermissions(kSoloPropietario);
    }
    {
        // The second of three returns has a broken record: the first is
        // processed, the run stops at the second, the third is never read.
        SCOPED_TRACE("registro_roto");
        ScopedMessageRecorder cajas;
        QStringList segunda = declaracion(2);
        for (QString& l : segunda)
            if (l.startsWith(q("P00IM012"))) l = l.left(9) + q("000000ABC150000");
        escribirDatos(declaracion(1) + segunda + declaracion(3));
        EXPECT_EQ(ejecutar(parametros()), ResultadoEjecucion::FicheroErroresEscrito);
        EXPECT_EQ(resumen(), (QStringList{q("0 094 MEN ----------"), q("1 098 MEN REF0000001"),
                                          q("2 050 GRV REF0000002"), q("2 099 MEN REF0000002"), q("0 210 MEN")}));
        EXPECT_EQ(entradas()[2].descripcion, m050);
        EXPECT_TRUE(llamadas_.filter(q(" 2")).isEmpty());
        EXPECT_TRUE(llamadas_.filter(q(" 3")).isEmpty());
        EXPECT_EQ(llamadas_.size(), 4);
        EXPECT_TRUE(cajas.requests().empty());
    }
    {
        // Lines before the first "R01" are a return of their own.
        SCOPED_TRACE("antes_del_r01");
        ScopedMessageRecorder cajas;
        const QStringList una = declaracion(1);
        escribirDatos(QStringList{una[3]} + una);  // its "R05" first
        EXPECT_EQ(ejecutar(parametros()), ResultadoEjecucion::FicheroErroresEscrito);
        EXPECT_EQ(resumen(), (QStringList{q("0 094 MEN ----------"), q("1 125 GRV REF0000001"),
                                          q("1 099 MEN REF0000001"), q("0 210 MEN")}));
        EXPECT_TRUE(llamadas_.isEmpty());
    }
    {
        // A stage that fails without a finding of its own: the return is
        // still grave in the error file.
        SCOPED_TRACE("fallo_sin_hallazgo");
        ScopedMessageRecorder cajas;
        escribirDatos(declaracion(1) + declaracion(2));
        ejecutar(parametros(), [](EtapasPrueba& e, clsMain&) {
            e.Respuesta = [](clsMI560&, const QString& etapa) { return etapa != u"booObtenerFicheroPDF"; };
        });
        EXPECT_EQ(resumen(), (QStringList{q("0 094 MEN ----------"), q("1 099 MEN REF0000001"),
                                          q("1 215 GRV REF0000001"), q("0 210 MEN")}));
    }
}

// Without a parameter file the dialog asks; Cancel ends the run without a
// word, an error file or copies; Accept runs on what was typed, and the
// dialog's file becomes the copy of the parameters.
TEST_F(EjecucionTest, WithoutAParameterFileTheDialogAsks) {
    escribirDatos(declaracion(1));
    {
        ScopedMessageRecorder cajas;
        bool mostrado = false;
        const auto r = ejecutar(QString(), [&](EtapasPrueba&, clsMain& m) {
            m.objParametros().MostrarDialogo = [&](printmodmgr::frmCargarParametros& f) {
                ASSERT_TRUE(testsupport::showAndWait(&f));
                mostrado = true;
                f.grab().save(QStringLiteral(RD_TEST_BINARY_DIR "/printmod_parametros.png"));
                control<QLineEdit>(&f, "txtEntradaParametro", 1)->setText(temporal("datos.txt"));
                control<QPushButton>(&f, "cmdCancelar", -1)->click();
            };
        });
        EXPECT_TRUE(mostrado);
        EXPECT_EQ(r, ResultadoEjecucion::DialogoCancelado);
        EXPECT_FALSE(continuar_);
        EXPECT_FALSE(QFile::exists(temporal("errores.txt")));
        EXPECT_FALSE(hayCopias());
        EXPECT_TRUE(llamadas_.isEmpty());
        EXPECT_TRUE(cajas.requests().empty()) << cajas.texts().join(u'|').toStdString();
    }
    {
        ScopedMessageRecorder cajas;
        const auto r = ejecutar(QString(), [&](EtapasPrueba&, clsMain& m) {
            m.objParametros().MostrarDialogo = [&](printmodmgr::frmCargarParametros& f) {
                ASSERT_TRUE(testsupport::showAndWait(&f));
                control<QLineEdit>(&f, "txtEntradaParametro", 1)->setText(temporal("datos.txt"));
                control<QLineEdit>(&f, "txtEntradaParametro", 2)->setText(temporal("errores.txt"));
                control<QPushButton>(&f, "cmdAceptar", -1)->click();
            };
        });
        EXPECT_EQ(r, ResultadoEjecucion::FicheroErroresEscrito);
        EXPECT_EQ(resumen(), (QStringList{q("0 094 MEN ----------"), q("1 098 MEN REF0000001"), q("0 209 MEN")}));
        EXPECT_EQ(bytes(modulo("KVOPAR.TXT")), bytes(modulo("~FicPar.ini")));
        EXPECT_TRUE(bytes(modulo("KVOPAR.TXT")).contains("FICHERODATOS="));
        // A run started by hand is not the main program's: no KVO flag.
        EXPECT_TRUE(llamadas_.filter(q("booObtenerValoresCalculados 1 internet=0 kvo=0")).size() == 1);
        EXPECT_TRUE(cajas.requests().empty()) << cajas.texts().join(u'|').toStdString();
    }
}

// A data file named "-", blank or missing: message "534" under the
// program's title, and the run ends without error file or copies.
TEST_F(EjecucionTest, DataFileCheck) {
    struct Caso {
        const char* nombre;
        QString datos;
        QString sufijo;
        VersionPrograma version;
        const char* titulo;
    };
    const QString falta = temporal("no_esta.txt");
    const Caso casos[] = {
        {"guion", q(" - "), QString(), {4, 0, 0}, "Veltranialdea 560, 561 - 2005 (Test V.4.0)"},
        {"no_existe", falta, q(" (") + falta + u')', {4, 0, 0}, "Veltranialdea 560, 561 - 2005 (Test V.4.0)"},
        {"prueba", falta, q(" (") + falta + u')', {4, 1, 7}, "Veltranialdea 560, 561 - 2005 (Test V.4.1.7)"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        ScopedMessageRecorder cajas;
        EXPECT_EQ(ejecutar(parametros({{q("FICHERODATOS"), c.datos}}), {}, c.version),
                  ResultadoEjecucion::SinFicheroDatos);
        ASSERT_EQ(cajas.requests().size(), 1u);
        EXPECT_EQ(cajas.requests()[0].title, q(c.titulo));
        EXPECT_EQ(cajas.requests()[0].text, q("No se encuentra el fichero de datos") + c.sufijo);
        EXPECT_FALSE(QFile::exists(temporal("errores.txt")));
        EXPECT_FALSE(hayCopias());
    }
}

// The set-up: an old error file is deleted, so the new one holds this run
// only; a failure before the error manager leaves it untouched; a failure
// of any step ends the run with the set-up box; the internet formats stop
// nothing; test builds carry the draft picture.
TEST_F(EjecucionTest, SetUpSteps) {
    escribirDatos({});
    const QByteArray viejo = "00001 REF0000001    099 MEN   de otra ejecución\r\n";
    auto errorViejo = [&] {
        QFile f(temporal("errores.txt"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(viejo);
    };
    {
        ScopedMessageRecorder cajas;
        errorViejo();
        EXPECT_EQ(ejecutar(parametros()), ResultadoEjecucion::FicheroErroresEscrito);
        EXPECT_EQ(resumen(), (QStringList{q("0 094 MEN ----------"), q("0 209 MEN")}));
        EXPECT_TRUE(borrador_.isEmpty());
    }
    {
        ScopedMessageRecorder cajas;
        errorViejo();
        borrarCopias();
        EXPECT_EQ(ejecutar(parametros({{q("FICHERODATOS"), QString()}})), ResultadoEjecucion::FalloInicializacion);
        ASSERT_EQ(cajas.requests().size(), 2u);
        EXPECT_EQ(cajas.requests()[0].title, q("Fichero INI"));
        EXPECT_EQ(cajas.requests()[0].kind, MessageKind::Warning);
        EXPECT_EQ(cajas.requests()[0].text, q("Error en Fichero de Parámetros. Se espera un valor en la entrada "
                                              "'FICHERODATOS' de la sección 'Parametros'"));
        EXPECT_EQ(cajas.requests()[1].title, q("Inicializar Objetos"));
        EXPECT_EQ(cajas.requests()[1].text, q("Error en la inicialización de objetos"));
        EXPECT_EQ(cajas.requests()[1].kind, MessageKind::Warning);
        EXPECT_EQ(bytes(temporal("errores.txt")), viejo);
        EXPECT_FALSE(hayCopias());
    }
    {
        // A named parameter file that is not there is a broken hand-over.
        ScopedMessageRecorder cajas;
        EXPECT_EQ(ejecutar(temporal("no_hay.ini")), ResultadoEjecucion::FalloInicializacion);
        EXPECT_EQ(cajas.titles(), (QStringList{q("Cargar Parámetros"), q("Inicializar Objetos")}));
    }
    {
        // The message table comes after the error manager: the old error
        // file is gone, and no new one is written.
        ScopedMessageRecorder cajas;
        errorViejo();
        QFile::rename(modulo("_PRN/MENSAJES.TXT"), modulo("_PRN/MENSAJES.BAK"));
        EXPECT_EQ(ejecutar(parametros()), ResultadoEjecucion::FalloInicializacion);
        QFile::rename(modulo("_PRN/MENSAJES.BAK"), modulo("_PRN/MENSAJES.TXT"));
        EXPECT_FALSE(QFile::exists(temporal("errores.txt")));
        EXPECT_EQ(cajas.titles().last(), q("Inicializar Objetos"));
    }
    {
        ScopedMessageRecorder cajas;
        QFile::remove(modulo("_PRN/F_XML_560.TXT"));
        escribirDatos(declaracion(1));
        EXPECT_EQ(ejecutar(parametros(), {}, {4, 0, 3}), ResultadoEjecucion::FicheroErroresEscrito);
        EXPECT_EQ(resumen(), (QStringList{q("0 094 MEN ----------"), q("1 098 MEN REF0000001"), q("0 209 MEN")}));
        EXPECT_EQ(cajas.titles(), QStringList{q("Cargar formatos")});
        EXPECT_EQ(borrador_, modulo("_WMF/QX03560Borr.bmp"));
    }
}

// Cancelling during a return: that return ends with "111" and "099", no
// later return is read, and the run is grave in its error file though its
// last entry stays "209".
TEST_F(EjecucionTest, CancellingDuringTheRun) {
    ScopedMessageRecorder cajas;
    cajas.script(platform::MessageAnswer::Yes);
    escribirDatos(declaracion(1) + declaracion(2));
    ejecutar(parametros(), [&](EtapasPrueba& e, clsMain&) {
        e.Respuesta = [&](clsMI560&, const QString& etapa) {
            if (etapa == u"booObtenerFicheroPDF") progreso_->frmVentana()->cmdCancelar()->click();
            return true;
        };
    });
    EXPECT_EQ(resumen(), (QStringList{q("0 094 MEN ----------"), q("1 111 MEN REF0000001"), q("1 099 MEN REF0000001"),
                                      q("0 216 GRV ----------"), q("0 209 MEN")}));
    EXPECT_EQ(llamadas_.filter(q(" 2")), QStringList());
    EXPECT_EQ(cajas.texts(), QStringList{q("¿Está Vd. seguro que desea cancelar el proceso?")});
}

// An internet run whose file's extension is not the model of its returns
// gets "208" and no internet file; with the model's extension the phase
// runs to the sheet.
TEST_F(EjecucionTest, InternetPhase) {
    escribirDatos(declaracion(1) + declaracion(2));
    {
        ScopedMessageRecorder cajas;
        ejecutar(parametros({{q("FICHEROINTERNET"), temporal("envio.txt")}}));
        EXPECT_EQ(resumen(), (QStringList{q("0 094 MEN ----------"), q("1 098 MEN REF0000001"),
                                          q("2 098 MEN REF0000002"), q("0 208 GRV ----------"), q("0 210 MEN")}));
        EXPECT_EQ(llamadas_.filter(q("booAcumularDeclaracionInternet")),
                  (QStringList{q("booAcumularDeclaracionInternet 1"), q("booAcumularDeclaracionInternet 2")}));
        EXPECT_TRUE(llamadas_.filter(q("booImprimirDeclaracion")).isEmpty());
        EXPECT_EQ(llamadas_.last(), q("booValidarModeloEjercicioPeriodoXML 0 2"));
    }
    {
        ScopedMessageRecorder cajas;
        ejecutar(parametros({{q("FICHEROINTERNET"), temporal("envio.560")}}));
        EXPECT_EQ(resumen().last(), q("0 209 MEN"));
        EXPECT_EQ(llamadas_.mid(llamadas_.size() - 3),
                  (QStringList{q("booValidarModeloEjercicioPeriodoXML 0 2"), q("booGenerarFicheroInternet 0"),
                               q("booImprimirHojaInternet 0")}));
    }
    {
        // A failure in the phase, thrown or answered without a finding of
        // its own, is grave in the error file.
        ScopedMessageRecorder cajas;
        ejecutar(parametros({{q("FICHEROINTERNET"), temporal("envio.560")}}), [](EtapasPrueba& e, clsMain&) {
            e.Respuesta = [](clsMI560&, const QString& etapa) -> bool {
                if (etapa == u"booGenerarFicheroInternet") throw platform::RuntimeFailure(q("disco lleno"));
                return true;
            };
        });
        EXPECT_EQ(resumen().mid(3), (QStringList{q("0 213 GRV ----------"), q("0 210 MEN")}));
        EXPECT_EQ(entradas()[3].descripcion, q("Error inesperado en el proceso:\u00A0disco lleno"));
        EXPECT_EQ(cajas.titles(), QStringList{q("Leer Fichero de Datos")});
    }
    {
        ScopedMessageRecorder cajas;
        ejecutar(parametros({{q("FICHEROINTERNET"), temporal("envio.560")}}), [](EtapasPrueba& e, clsMain&) {
            e.Respuesta = [](clsMI560&, const QString& etapa) { return etapa != u"booImprimirHojaInternet"; };
        });
        EXPECT_EQ(resumen().mid(3), (QStringList{q("0 215 GRV ----------"), q("0 210 MEN")}));
        EXPECT_TRUE(cajas.requests().empty());
    }
}

// With "TIPOCARACTERES" ASCII, in any case, every line is read from the
// OEM code page before it is reduced to the host set.
TEST_F(EjecucionTest, OemDataFiles) {
    // "é" of code page 850 is byte 82, which Windows-1252 reads as "‚".
    QStringList datos = declaracion(1, {{"DECLARANTE", "NOMBRE", q("Jos\u201A Etxeberria Ibarra")}});
    escribirDatos(datos);
    struct Caso {
        const char* tipo;
        const char* nombre;
    };
    for (const Caso& c : {Caso{"ASCII", "JOSE ETXEBERRIA IBARRA"}, Caso{"ascii", "JOSE ETXEBERRIA IBARRA"},
                          Caso{"ANSI", "JOS  ETXEBERRIA IBARRA"}}) {
        SCOPED_TRACE(c.tipo);
        ScopedMessageRecorder cajas;
        ejecutar(parametros({{q("TIPOCARACTERES"), q(c.tipo)}}));
        ASSERT_EQ(declaraciones_.size(), 1u);
        EXPECT_EQ(valor(declaraciones_[0], q("DECLARANTE"), q("NOMBRE")), platform::Value(q(c.nombre)));
    }
}

// The parameter file named as its own last-run copy is not copied onto
// itself.
TEST_F(EjecucionTest, ACopyOntoItselfIsSkipped) {
    ScopedMessageRecorder cajas;
    escribirDatos({});
    const QString fichero = parametros();
    ASSERT_TRUE(QFile::copy(fichero, modulo("KVOPAR.TXT")));
    QFile(modulo("KVOPAR.TXT")).setPermissions(kSoloPropietario | QFileDevice::ReadOther);
    ejecutar(modulo("KVOPAR.TXT"));
    EXPECT_EQ(resumen(), (QStringList{q("0 094 MEN ----------"), q("0 209 MEN")}));
    EXPECT_EQ(modo(modulo("KVOPAR.TXT")), 0604u);
    EXPECT_EQ(modo(modulo("KVODAT.TXT")), 0600u);
}

// An entry whose message the message file lacks still reaches the error
// file, with its code for a description: the writer drops an entry with
// an empty one, and a grave entry must never go missing.
TEST_F(EjecucionTest, AnEntryWithoutItsMessageIsNotLost) {
    QStringList mensajes = platform::readTextLines(modulo("_PRN/MENSAJES.TXT")).value_or(QStringList());
    mensajes.erase(std::remove_if(mensajes.begin(), mensajes.end(),
                                  [](const QString& l) { return l.startsWith(q("215|")) || l.startsWith(q("099|")); }),
                   mensajes.end());
    ASSERT_TRUE(platform::writeTextLines(modulo("_PRN/MENSAJES.TXT"), mensajes));
    ScopedMessageRecorder cajas;
    escribirDatos(declaracion(1));
    ejecutar(parametros(), [](EtapasPrueba& e, clsMain&) {
        e.Respuesta = [](clsMI560&, const QString& etapa) { return etapa != u"booValidar"; };
    });
    EXPECT_EQ(resumen(), (QStringList{q("0 094 MEN ----------"), q("1 099 MEN REF0000001"), q("1 215 GRV REF0000001"),
                                      q("0 210 MEN")}));
    EXPECT_EQ(entradas()[1].descripcion, q("(099)"));
    EXPECT_EQ(entradas()[2].descripcion, q("(215)"));
    EXPECT_EQ(cajas.titles(), (QStringList{q("Mensaje"), q("Mensaje")}));
}
