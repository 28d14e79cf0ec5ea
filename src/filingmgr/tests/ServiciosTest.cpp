// The facade's services to the filing host: the internet file's name, the
// payment-method boxes, and the print module started, waited for and read
// back, with fake print modules that end in every way a run can end.
#include "common/platform/MessageService.h"
#include "filingmgr/FicheroErroresModulo.h"
#include "filingmgr/tests/ServiciosPrueba.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QTimer>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

using filingmgr::ResultadoModuloImpresion;
using Estado = ResultadoModuloImpresion::Estado;
using platform::MessageAnswer;

// Each test gets its own folders and facade. The facade is declared after the environment, so it
// is destroyed first, while its databases still exist.
class Servicios : public ::testing::Test {
protected:
    void SetUp() override {
        ges_ = entorno_.Facade();
        // A fatal failure here keeps the test body from running with a null facade.
        ASSERT_TRUE(ges_);
    }
    prueba_servicios::Entorno entorno_;
    std::unique_ptr<filingmgr::clsGesPresentacion> ges_;
};

// Covers how the name is put together for a single return: four-digit year, periodicity letter,
// two-digit period, "i", up to eight characters of the tax id and the model as extension. So 2004,
// "T", 1, "12345678Z" and "560" give 2004T01i12345678.560.
TEST_F(Servicios, TheInternetFileNameTellsYearPeriodKindAndIdentity) {
    const QString carpeta = entorno_.temporal(QStringLiteral("Internet"));
    ASSERT_TRUE(QDir().mkpath(carpeta));
    // A year out of range is replaced by the current one, so those expected names and messages are
    // built from today's date.
    const QString actual = QString::number(QDate::currentDate().year());
    struct Caso {
        int ejercicio;
        const char* periodicidad;
        int periodo;
        int declaraciones;
        const char* nif;
        const char* modelo;
        QString nombre;
        QString mensaje;  // the one box expected, or none
    };
    // Blanks are trimmed and letters raised: " 1234x " becomes 1234X. A period that does not fit
    // its periodicity falls to 00 with a box, and 13 has a wording of its own, while "A" drops its
    // period silently. An unknown periodicity becomes X but keeps the period, so "Q" with 2 gives
    // X02; a literal "X" is reported too. Year 5 is accepted and padded to 0005.
    const Caso casos[] = {
        {2004, " t ", 1, 1, "12345678Z", "560", QStringLiteral("2004T01i12345678.560"), QString()},
        {2004, "T", 1, 1, " 1234x ", " 560 ", QStringLiteral("2004T01i1234X.560"), QString()},
        {2004, "M", 12, 1, "12345678Z", "561", QStringLiteral("2004M12i12345678.561"), QString()},
        {2004, "T", 0, 1, "12345678Z", "560", QStringLiteral("2004T00i12345678.560"),
         QStringLiteral("Número de periodo erróneo '0' para una periodicidad 'T'.(Se asume 0).")},
        {2004, "S", 3, 1, "12345678Z", "560", QStringLiteral("2004S00i12345678.560"),
         QStringLiteral("Número de periodo erróneo '3' para una periodicidad 'S'.(Se asume 0).")},
        {2004, "T", 13, 1, "12345678Z", "560", QStringLiteral("2004T00i12345678.560"),
         QStringLiteral("Número de periodo erróneo '13' se asume 0")},
        {2004, "A", 3, 1, "12345678Z", "560", QStringLiteral("2004A00i12345678.560"), QString()},
        {2004, "Q", 2, 1, "12345678Z", "560", QStringLiteral("2004X02i12345678.560"),
         QStringLiteral("Periodicidad para el nombre del fichero de internet incorrecta: 'Q'")},
        {2004, "X", 7, 1, "12345678Z", "560", QStringLiteral("2004X07i12345678.560"),
         QStringLiteral("Periodicidad para el nombre del fichero de internet incorrecta: 'X'")},
        {-1, "T", 1, 1, "12345678Z", "560", actual + QStringLiteral("T01i12345678.560"),
         QStringLiteral("Ejercicio incorrecto '-1' se asume '") + actual + QLatin1Char('\'')},
        {10000, "T", 1, 1, "12345678Z", "560", actual + QStringLiteral("T01i12345678.560"),
         QStringLiteral("Ejercicio incorrecto '10000' se asume '") + actual + QLatin1Char('\'')},
        {5, "T", 1, 1, "12345678Z", "560", QStringLiteral("0005T01i12345678.560"), QString()},
        // A separator in the tax id or the model never leads out of the folder.
        {2004, "T", 1, 1, "../../x", "5/0", QStringLiteral("2004T01i.._.._X.5_0"), QString()},
    };
    for (const Caso& c : casos) {
        // A recorder for each case, so that a box from one row is not counted in the next.
        platform::ScopedMessageRecorder cajas;
        // The year and the period are narrowed to 16 bits; the values in the table, 10000
        // included, fit without change.
        const QString ruta = ges_->strNombreFicheroInternet(
            static_cast<std::int16_t>(c.ejercicio), QLatin1String(c.periodicidad), static_cast<std::int16_t>(c.periodo),
            c.declaraciones, QLatin1String(c.nif), QLatin1String(c.modelo), carpeta);
        EXPECT_EQ(ruta, carpeta + QLatin1Char('/') + c.nombre) << c.nif << ' ' << c.periodicidad;
        EXPECT_EQ(cajas.texts(), c.mensaje.isEmpty() ? QStringList{} : QStringList{c.mensaje})
            << c.nombre.toStdString();
        // The box carries an empty title, which is still one entry in the list of titles.
        if (!c.mensaje.isEmpty()) {
            EXPECT_EQ(cajas.titles(), QStringList{QString()});
        }
    }
}

// With a number of returns other than one, the name has "cE" and a six-digit counter in place of
// "i" and the tax id. Counts of 3 and 0 both take this form.
TEST_F(Servicios, AFileOfSeveralReturnsTakesTheFirstFreeNumber) {
    const QString carpeta = entorno_.temporal(QStringLiteral("Internet"));
    ASSERT_TRUE(QDir().mkpath(carpeta));
    auto nombre = [&](int n) {
        return ges_->strNombreFicheroInternet(2004, QStringLiteral("T"), 1, n, QStringLiteral("12345678Z"),
                                              QStringLiteral("560"), carpeta);
    };
    EXPECT_EQ(nombre(3), carpeta + QStringLiteral("/2004T01cE000001.560"));
    // Still number 1 after the call before it: asking for a name neither creates the file nor
    // reserves the number.
    EXPECT_EQ(nombre(0), carpeta + QStringLiteral("/2004T01cE000001.560"));
    // The second file is written in lower case on purpose. A search that minded case would take
    // number 2 for free on a file system that tells the cases apart.
    for (const char* f : {"2004T01cE000001.560", "2004t01ce000002.560"}) {
        QFile fichero(carpeta + QLatin1Char('/') + QLatin1String(f));
        ASSERT_TRUE(fichero.open(QIODevice::WriteOnly));
    }
    // An existing file is found whatever its case.
    EXPECT_EQ(nombre(3), carpeta + QStringLiteral("/2004T01cE000003.560"));
    // An empty folder gives the name alone.
    EXPECT_EQ(ges_->strNombreFicheroInternet(2004, QStringLiteral("T"), 1, 1, QStringLiteral("12345678Z"),
                                             QStringLiteral("560"), QString()),
              QStringLiteral("2004T01i12345678.560"));
}

// The counter stops at 4999. Once that many files exist, the caller gets an empty name and one box
// instead of the name of an existing file.
TEST_F(Servicios, WhenEveryNumberIsTakenNoNameIsProposed) {
    const QString carpeta = entorno_.temporal(QStringLiteral("Lleno"));
    ASSERT_TRUE(QDir().mkpath(carpeta));
    for (int n = 1; n <= 4999; ++n) {
        // The padding must match the facade's own names: 1 gives 000001 and 4999 gives 004999.
        // Opening for writing is enough to create each file, and it is closed at the end of each
        // turn.
        QFile f(carpeta + QStringLiteral("/2004T01cE%1.560").arg(n, 6, 10, QLatin1Char('0')));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    platform::ScopedMessageRecorder cajas;
    // The tax id can be empty here because the name of a file with several returns does not
    // contain it.
    EXPECT_EQ(
        ges_->strNombreFicheroInternet(2004, QStringLiteral("T"), 1, 2, QString(), QStringLiteral("560"), carpeta),
        QString());
    ASSERT_EQ(cajas.requests().size(), 1u);
    EXPECT_TRUE(cajas.texts().first().startsWith(QStringLiteral("No queda ningún nombre libre")));
}

TEST_F(Servicios, ThePaymentCountsBoxHidesTheWindowAndCancelStopsTheRun) {
    struct Caso {
        // How many returns are paid by direct debit and how many with a payment letter. Each count
        // above zero adds its line to the box.
        int domi, cp;
        MessageAnswer respuesta;
        QString texto;  // empty: no box
        bool cancelado;
    };
    // With both counts at zero the scripted Cancel is not used, as no box asks for it, and the run
    // goes on. The direct debit line keeps its line break even when nothing follows it, so {2, 0}
    // ends in "\r\n" and {0, 3} does not.
    const Caso casos[] = {
        {0, 0, MessageAnswer::Cancel, QString(), false},
        {2, 0, MessageAnswer::Ok, QStringLiteral("Declaraciones a ingresar por domiciliación bancaria: 2\r\n"), false},
        {0, 3, MessageAnswer::Cancel, QStringLiteral("Declaraciones a ingresar con carta de pago: 3"), true},
        {2, 3, MessageAnswer::Ok,
         QStringLiteral(
             "Declaraciones a ingresar por domiciliación bancaria: 2\r\nDeclaraciones a ingresar con carta de pago: 3"),
         false},
    };
    QWidget ventana;
    for (const Caso& c : casos) {
        platform::ScopedMessageRecorder cajas;
        cajas.script(c.respuesta);
        ventana.show();
        bool ocultaDurante = false;
        // Stands in front of the recorder, notes whether the window is visible at the very moment
        // the box is asked for, and passes the request on. Looking after the call would be too
        // late, because the window is shown again by then.
        struct Espia : platform::MessageService {
            QWidget* w;
            bool* oculta;
            platform::MessageService* siguiente;
            MessageAnswer show(const platform::MessageBoxRequest& r) override {
                *oculta = !w->isVisible();
                return siguiente->show(r);
            }
        } espia;
        espia.w = &ventana;
        espia.oculta = &ocultaDurante;
        espia.siguiente = &cajas;
        // Installed after the recorder so that the facade's boxes reach the spy first.
        platform::installMessageService(&espia);
        // Starts as true so that the rows expecting false show that the call writes the flag.
        bool cancelado = true;
        ges_->MostrarMensajeDomiciliacionCartaPago(static_cast<std::int16_t>(c.domi), static_cast<std::int16_t>(c.cp),
                                                   cancelado, &ventana);
        // The recorder goes back in before the spy leaves its scope, so that no pointer to a
        // destroyed service stays installed.
        platform::installMessageService(&cajas);
        EXPECT_EQ(cancelado, c.cancelado);
        // The window has to come back after either answer, and must still be visible when there
        // was no box.
        EXPECT_TRUE(ventana.isVisible());
        if (c.texto.isEmpty()) {
            EXPECT_TRUE(cajas.requests().empty());
        } else {
            ASSERT_EQ(cajas.requests().size(), 1u);
            EXPECT_TRUE(ocultaDurante);
            EXPECT_EQ(cajas.texts().first(), c.texto);
            EXPECT_EQ(cajas.titles().first(), QStringLiteral("Forma de pago"));
            EXPECT_EQ(cajas.requests().front().buttons, platform::MessageButtons::OkCancel);
        }
    }
}

TEST_F(Servicios, NoPaymentMethodToChangeIsToldUnderItsTitle) {
    platform::ScopedMessageRecorder cajas;
    // The argument is the key of a message, not its text; the box must show the sentence that
    // belongs to it.
    ges_->MostrarMensajeSinOpcionCambioFP(QStringLiteral("M_MENSAJE3"));
    EXPECT_EQ(cajas.titles(), QStringList{QStringLiteral("Cambio de forma de pago")});
    EXPECT_EQ(
        cajas.texts(),
        QStringList{QStringLiteral("La declaración no tiene importe a ingresar: no hay forma de pago que cambiar.")});
}

// The facade has been given no selection window here. Both calls must return without a box; the
// result of the first is not looked at.
TEST_F(Servicios, WithoutASelectionWindowActivatingItDoesNothing) {
    platform::ScopedMessageRecorder cajas;
    ges_->booActivarFormularioSeleccion();
    ges_->ActivarFormularioSeleccion();
    EXPECT_TRUE(cajas.requests().empty());
}

// --- The print module

class ModuloImpresion : public Servicios {
protected:
    // A fresh empty error file, as the host makes it before the run.
    QString FicheroErrores() {
        // The same path each time, truncated, so that the lines of one run cannot be read as those
        // of the next. It also brings the file back after a run that removed it.
        const QString ruta = entorno_.temporal(QStringLiteral("KVO1A2B.TMP"));
        QFile f(ruta);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        return ruta;
    }
    // The parameter file has a fixed name in the temporary folder, so a path from an earlier call
    // refers to the latest contents. The format file comes from the copied main folder.
    QString Parametros(const QString& p_strModo, const QString& p_strErrores) {
        return prueba_servicios::ParametrosModuloFalso(
            entorno_.temporal(QString()), p_strModo, p_strErrores,
            entorno_.carpeta().path(QStringLiteral("ModImp/_PRN/F_LOG.TXT")));
    }
};

// Runs each way of ending twice: first through objEjecutarModuloImpresion, which takes the program
// and its argument apart, returns a state and shows no box, then through booLlamarModuloImpresion,
// which takes one command line, returns only true or false and tells the user itself.
TEST_F(ModuloImpresion, OnlyARunToItsEndWithAClosedErrorFileAndNoGraveEntryIsASuccess) {
    struct Caso {
        const char* modo;
        Estado estado;
        const char* mensaje;  // part of the message
    };
    const Caso casos[] = {
        {"completo", Estado::Correcto, ""},
        {"grave", Estado::ErrorGrave, "errores graves"},
        {"ejecucion", Estado::ErrorGrave, "errores graves"},
        {"segv", Estado::Anormal, "de forma anormal"},
        {"matado", Estado::Anormal, "de forma anormal"},
        {"nada", Estado::FicheroErroresVacio, "sin escribir nada"},
        {"borra", Estado::SinFicheroErrores, "no ha dejado su fichero de errores"},
        {"mitad", Estado::FicheroErroresIncompleto, "está incompleto"},
        {"codigo", Estado::CodigoSalida, "con el código 4"},
        {"no_existe", Estado::NoIniciado, "No se pudo iniciar"},
    };
    QStringList mensajes;
    for (const Caso& c : casos) {
        const QString errores = FicheroErrores();
        const bool existe = QLatin1String(c.modo) != QLatin1String("no_existe");
        // "no_existe" points to a program in a folder that is not created, so the process cannot
        // even start.
        const QString programa =
            existe ? prueba_servicios::ModuloFalso() : entorno_.temporal(QStringLiteral("ModImp/printmod"));
        const QString parametros = Parametros(QLatin1String(c.modo), errores);

        platform::ScopedMessageRecorder cajas;
        // The error file is named twice: in the parameters, for the module to write it, and here,
        // for the facade to read it back.
        const ResultadoModuloImpresion r = ges_->objEjecutarModuloImpresion({programa, parametros}, errores);
        EXPECT_EQ(r.estado, c.estado) << c.modo << ": " << r.strMensaje.toStdString();
        EXPECT_EQ(r.booCorrecto(), c.estado == Estado::Correcto) << c.modo;
        EXPECT_TRUE(r.strMensaje.contains(QString::fromUtf8(c.mensaje)))
            << c.modo << ": " << r.strMensaje.toStdString();
        // Gathers the different failure texts. Nine modes fail but only seven texts are expected:
        // "grave" and "ejecucion" share one, as the two runs ended by a signal do.
        if (c.estado != Estado::Correcto && !mensajes.contains(r.strMensaje)) mensajes << r.strMensaje;
        EXPECT_TRUE(cajas.requests().empty()) << c.modo;
        // The module's own exit code reaches the caller in the result as well as in the message.
        if (c.estado == Estado::CodigoSalida) {
            EXPECT_EQ(r.intCodigoSalida, 4);
        }

        // The host's form: the command line; a failure is told in a box, a
        // grave run shows its error file.
        QFile::resize(errores, 0);
        // Armed before the call, which does not return while the dialog is open. It is armed for
        // grave runs only, since waiting for a dialog that does not come ends as a test failure.
        if (c.estado == Estado::ErrorGrave) prueba_servicios::AlAbrirModal([](QDialog* d) { d->close(); });
        const bool booCorrecto = ges_->booLlamarModuloImpresion(programa + QLatin1Char(' ') + parametros, errores);
        EXPECT_EQ(booCorrecto, c.estado == Estado::Correcto) << c.modo;
        // A grave run opens its error file instead of a message box, so the recorder stays as
        // empty as after a success.
        if (c.estado == Estado::Correcto || c.estado == Estado::ErrorGrave) {
            EXPECT_TRUE(cajas.requests().empty()) << c.modo;
        } else {
            ASSERT_EQ(cajas.requests().size(), 1u) << c.modo;
            // The title tells which step failed: a process that did not start is reported under
            // the launching routine, and what went wrong later under the calling one.
            EXPECT_EQ(cajas.titles().first(), c.estado == Estado::NoIniciado
                                                  ? QStringLiteral("booLanzarProceso")
                                                  : QStringLiteral("booLlamarModuloImpresion"));
        }
    }
    // "segv" and "matado" share theirs: the platform tells a crash only as
    // ended by a signal.
    EXPECT_EQ(mensajes.count(), 7);
}

TEST_F(ModuloImpresion, AGraveRunShowsItsErrorFile) {
    const QString errores = FicheroErrores();
    QString texto;
    // Capturing by reference works because the call below returns only after the dialog has
    // closed. The text is read before closing, while the control still exists.
    prueba_servicios::AlAbrirModal([&](QDialog* d) {
        texto = prueba_servicios::Control<QPlainTextEdit>(d, QStringLiteral("txtMensajes"))->toPlainText();
        d->close();
    });
    EXPECT_FALSE(ges_->booLlamarModuloImpresion(
        prueba_servicios::ModuloFalso() + QLatin1Char(' ') + Parametros(QStringLiteral("grave"), errores), errores));
    // Both the error and the closing line have to be there, so the dialog shows the file to its
    // end.
    EXPECT_TRUE(texto.contains(QStringLiteral("Error inesperado al imprimir")));
    EXPECT_TRUE(texto.contains(QStringLiteral("Proceso finalizado con errores")));
}

// Without the second argument the contents of the error file do not count. "nada", which fails as
// an empty file when the file is given, is a success here, while "segv" still fails.
TEST_F(ModuloImpresion, WithoutTheErrorFileOnlyHowTheProcessEndedIsJudged) {
    platform::ScopedMessageRecorder cajas;
    EXPECT_TRUE(ges_->booLlamarModuloImpresion(prueba_servicios::ModuloFalso() + QLatin1Char(' ') +
                                               Parametros(QStringLiteral("nada"), FicheroErrores())));
    EXPECT_FALSE(ges_->booLlamarModuloImpresion(prueba_servicios::ModuloFalso() + QLatin1Char(' ') +
                                                Parametros(QStringLiteral("segv"), FicheroErrores())));
    // A single title for two runs: only the crashed one brought a box.
    EXPECT_EQ(cajas.titles(), QStringList{QStringLiteral("booLlamarModuloImpresion")});
}

// A run that started nothing printed and filed nothing: a true answer
// would let the host stamp the returns as filed.
TEST_F(ModuloImpresion, AnEmptyCommandIsNoSuccess) {
    // Blanks alone must count as no command, just like an empty string.
    for (const char* comando : {"", "   "}) {
        platform::ScopedMessageRecorder cajas;
        EXPECT_FALSE(ges_->booLlamarModuloImpresion(QLatin1String(comando)));
        ASSERT_EQ(cajas.requests().size(), 1u);
        EXPECT_EQ(cajas.requests()[0].title, QStringLiteral("booLlamarModuloImpresion"));
        EXPECT_EQ(cajas.requests()[0].text,
                  QStringLiteral("No se ha indicado el módulo de impresión: no se ha impreso ni presentado nada."));
        // The form with a list gives the same refusal as a state of its own, for callers that show
        // their own messages.
        EXPECT_EQ(ges_->objEjecutarModuloImpresion({}, QString()).estado, Estado::SinComando);
    }
}

TEST_F(ModuloImpresion, PathsWithBlanksReachTheModuleWhole) {
    // The main folder under a folder with blanks, and the parameter file too.
    const QString carpeta = entorno_.temporal(QStringLiteral("Mis programas/ModImp"));
    ASSERT_TRUE(QDir().mkpath(carpeta));
    const QString modulo = carpeta + QStringLiteral("/printmod");
    // The module is copied so that its own path has a blank in it, as well as the path of its
    // parameter file.
    ASSERT_TRUE(QFile::copy(prueba_servicios::ModuloFalso(), modulo));
    const QString conBlancos = entorno_.temporal(QStringLiteral("Datos del usuario"));
    ASSERT_TRUE(QDir().mkpath(conBlancos));
    const QString errores = FicheroErrores();
    const QString parametros =
        prueba_servicios::ParametrosModuloFalso(conBlancos, QStringLiteral("completo"), errores,
                                                entorno_.carpeta().path(QStringLiteral("ModImp/_PRN/F_LOG.TXT")));
    // Joined without quotes, this line has at least four blanks: one in "Mis programas", one
    // between the two paths and two in "Datos del usuario". Cutting at each of them would give
    // five pieces or more, where two are expected.
    const QString comando = modulo + QLatin1Char(' ') + parametros;
    EXPECT_EQ(filingmgr::clsGesPresentacion::colDividirComando(comando), (QStringList{modulo, parametros}));
    // With quotes around both paths the result must be the same two arguments, without the quotes.
    EXPECT_EQ(filingmgr::clsGesPresentacion::colDividirComando(QStringLiteral("\"") + modulo + QStringLiteral("\" \"") +
                                                               parametros + QLatin1Char('"')),
              (QStringList{modulo, parametros}));
    platform::ScopedMessageRecorder cajas;
    // Splitting well is not enough: the module must also start and find its parameters, which the
    // completed run shows.
    EXPECT_TRUE(ges_->booLlamarModuloImpresion(comando, errores));
    EXPECT_TRUE(cajas.requests().empty()) << cajas.texts().join(QLatin1Char('|')).toStdString();
}

// Uses the slow mode so that the first run is still going when the second is asked for. The
// refusal must come back as a state and leave the first run to end well.
TEST_F(ModuloImpresion, ASecondRunAskedForWhileOneIsWaitedForIsRefused) {
    const QString errores = FicheroErrores();
    const QString parametros = Parametros(QStringLiteral("lento"), errores);
    ResultadoModuloImpresion segundo;
    bool pedido = false;
    // The wait lets events run: a click on the same command comes in then.
    QTimer::singleShot(100, [&] {
        pedido = true;
        segundo = ges_->objEjecutarModuloImpresion({prueba_servicios::ModuloFalso(), parametros}, errores);
    });
    const ResultadoModuloImpresion primero =
        ges_->objEjecutarModuloImpresion({prueba_servicios::ModuloFalso(), parametros}, errores);
    // Checked first: if the wait did not let events run, segundo would still hold its default
    // value and the next check would say nothing about a refusal.
    ASSERT_TRUE(pedido);
    EXPECT_EQ(segundo.estado, Estado::EnMarcha);
    EXPECT_EQ(primero.estado, Estado::Correcto) << primero.strMensaje.toStdString();
    // Once it is over, the next run goes.
    QFile::resize(errores, 0);
    // The file was emptied first so that this run is judged by its own lines. A success shows that
    // the mark of a run in progress was cleared when the first one ended.
    EXPECT_TRUE(ges_->objEjecutarModuloImpresion({prueba_servicios::ModuloFalso(), parametros}, errores).booCorrecto());
}

// A run whose documents the "PDF" printer wrote says where they are when
// it ends, and offers to open the folder: "No" (the default, what Enter
// gives) leaves it closed, "Yes" opens it. The folder's name, longer than a
// line of the error file, comes back whole.
TEST_F(ModuloImpresion, ARunThatWroteDocumentsSaysWhereTheyAreAndOpensTheFolder) {
    const QString carpeta = entorno_.temporal(
        QStringLiteral("Documentos del año/retdesk-pdf de la asesoría con un nombre que no cabe en una línea"));
    const QString errores = FicheroErrores();
    const QString parametros = Parametros(QStringLiteral("documentos"), errores);
    {
        // The inner block closes the file, so that the added line is on disk before the module
        // reads its parameters.
        QFile f(parametros);
        ASSERT_TRUE(f.open(QIODevice::Append));
        f.write((QStringLiteral("CARPETAPDF=") + carpeta + u'\n').toUtf8());
    }
    const QString linea = QStringLiteral("Los documentos PDF se han guardado en la carpeta ") + carpeta;
    const ResultadoModuloImpresion r =
        ges_->objEjecutarModuloImpresion({prueba_servicios::ModuloFalso(), parametros}, errores);
    EXPECT_EQ(r.estado, Estado::Correcto) << r.strMensaje.toStdString();
    // The folder must come back exactly as given, although the error file spread it over several
    // lines: a blank lost or added at a join would make it another path.
    EXPECT_EQ(r.strCarpetaDocumentos, carpeta);
    EXPECT_EQ(r.strDocumentos, linea);

    // Takes over file: addresses until the test ends, so that answering "Yes" is recorded and does
    // not open a folder on the real desktop.
    prueba_servicios::Escritorio escritorio;
    for (const auto respuesta : {platform::MessageAnswer::No, platform::MessageAnswer::Yes}) {
        // Each round runs the module again on an emptied file; the lines of the run before would
        // otherwise be read with the new ones.
        QFile::resize(errores, 0);
        platform::ScopedMessageRecorder cajas;
        // Only "Yes" is scripted. The round for "No" leaves the recorder to answer with the
        // default button, which is what that round is about.
        if (respuesta == platform::MessageAnswer::Yes) cajas.script(respuesta);
        EXPECT_TRUE(
            ges_->booLlamarModuloImpresion(prueba_servicios::ModuloFalso() + QLatin1Char(' ') + parametros, errores));
        ASSERT_EQ(cajas.requests().size(), 1u);
        const platform::MessageBoxRequest& caja = cajas.requests().front();
        EXPECT_EQ(caja.kind, platform::MessageKind::Question);
        EXPECT_EQ(caja.title, QStringLiteral("Documentos PDF"));
        EXPECT_EQ(caja.text, linea + QStringLiteral("\r\n\r\n¿Desea abrir la carpeta?"));
        EXPECT_EQ(caja.buttons, platform::MessageButtons::YesNo);
        // Counted from one: with Yes and No, the second button is "No".
        EXPECT_EQ(caja.defaultButton, 2);
    }
    // One address after two rounds: the "No" round opened nothing and the "Yes" round opened the
    // folder once.
    EXPECT_EQ(escritorio.abiertas, QList<QUrl>{QUrl::fromLocalFile(carpeta)});

    // A name with a word longer than a line of the file, cut inside it.
    {
        // The name holds 102 characters without a blank, 12 of the prefix and 90 times "x", so the
        // line has to be cut inside the word and joined again without a blank. The " fin" after it
        // has a blank that must be kept.
        const QString largo =
            entorno_.temporal(QStringLiteral("retdesk-pdf_") + QString(90, u'x') + QStringLiteral(" fin"));
        // This is the same path as parametros, written anew, so the earlier CARPETAPDF line is
        // gone before the long one is added.
        const QString otros = Parametros(QStringLiteral("documentos"), errores);
        QFile f(otros);
        ASSERT_TRUE(f.open(QIODevice::Append));
        f.write((QStringLiteral("CARPETAPDF=") + largo + u'\n').toUtf8());
        // Closed by hand because the file object is still in scope when the module runs, and text
        // left in its buffer would not reach the module.
        f.close();
        QFile::resize(errores, 0);
        EXPECT_EQ(
            ges_->objEjecutarModuloImpresion({prueba_servicios::ModuloFalso(), otros}, errores).strCarpetaDocumentos,
            largo);
        QFile::resize(errores, 0);
    }

    // A run that wrote no document says nothing of them.
    QFile::resize(errores, 0);
    platform::ScopedMessageRecorder cajas;
    EXPECT_TRUE(ges_->booLlamarModuloImpresion(
        prueba_servicios::ModuloFalso() + QLatin1Char(' ') + Parametros(QStringLiteral("completo"), errores), errores));
    // No question either: the offer to open a folder depends on the run having named one.
    EXPECT_TRUE(cajas.requests().empty());
}

// Calls the reader directly on a file written by hand, so no module takes part. The entry says
// that the process ended correctly, yet without the format that tells how to read its lines the
// result must not be a success.
TEST_F(ModuloImpresion, AnErrorFileWhoseFormatCannotBeLoadedIsNoSuccess) {
    const QString errores = FicheroErrores();
    QFile f(errores);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("00000 ............. 209 MEN   Proceso finalizado correctamente\r\n");
    // Closed first so that the reader finds the line on disk.
    f.close();
    const ResultadoModuloImpresion r = filingmgr::FicheroErroresModulo::objLeerFicheroErrores(
        errores, entorno_.temporal(QStringLiteral("NO_HAY.TXT")));
    EXPECT_EQ(r.estado, Estado::SinFormatoErrores);
}

}  // namespace
