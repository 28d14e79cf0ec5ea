// The printed copies of a return on the "PDF" printer: one administration
// copy with the barcode and the taxpayer's copies without it, each a
// document of its own, on the form's picture with the values in its boxes;
// the same run through the program itself; the draft of test builds.
#include "printmod/tests/ImpresionPrueba.h"

#include "common/testing/ColaImpresionPrueba.h"

#include "printmod/clsMI560.h"
#include "objmgr/clsgestorObjetos.h"
#include "printmodmgr/clsGestorParametros.h"
#include "printproc/ClsProcesadorImpresion.h"
#include "common/platform/MessageService.h"
#include "common/platform/TextFile.h"
#include "common/testing/QStringPrinter.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcessEnvironment>

using namespace printmod;
using namespace printmod::pruebas;
using platform::ScopedMessageRecorder;

namespace {

QString q(const char* t) { return QString::fromUtf8(t); }

// The documents' names: model, year, period, tax id and the copy's caption.
const QString kAdministracion = q("Mod.560_2005_1T_12345678Z_Ejemplar_para_la_Administración");
const QString kInteresado = q("Mod.560_2005_1T_12345678Z_Ejemplar_para_el_interesado");

class CopiasTest : public CarpetaImpresion {
protected:
    // True when the page's barcode room holds a symbol that reads.
    bool tieneCodigo(const DocumentoPdf& d) {
        const QImage pagina = imagenPagina(d.ruta, 1, 300, folder_.root());
        return leerCodigoBarras(pagina, 300, folder_.root()).valid;
    }
};

// The form's boxes (DEF_IMP.TXT, page 56001) that the checks below look in,
// in twips from the printable area: left, top, right, bottom.
struct Caja {
    const char* nombre;
    double x1, y1, x2, y2;
    QString valor;
};

}  // namespace

// The counts of the parameters: one administration copy whatever its count
// above zero, with the barcode, then the taxpayer's, without; each one a
// print job; the barcode picture gone afterwards.
TEST_F(CopiasTest, TheCountsGiveOneAdministrationCopyAndTheTaxpayersCopies) {
    RD_REQUIRE_PDF417_READER();
    const struct {
        int administracion, interesado;
        QStringList trabajos;
    } casos[] = {
        {3, 2, {kAdministracion, kInteresado + q("_1"), kInteresado + q("_2")}},
        {0, 1, {kInteresado}},
        {1, 0, {kAdministracion}},
        {0, 0, {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.administracion).arg(c.interesado).toStdString());
        ScopedMessageRecorder cajas;
        borrarDocumentos();
        escribirDatos(declaracion(1));
        EXPECT_EQ(ejecutar(parametrosImpresion(c.administracion, c.interesado)),
                  ResultadoEjecucion::FicheroErroresEscrito);
        QStringList esperadas{q("0 094 MEN ----------"), q("1 098 MEN REF0000001"), q("0 209 MEN")};
        if (!c.trabajos.isEmpty()) esperadas.insert(2, q("0 236 MEN ----------"));
        EXPECT_EQ(resumen(), esperadas);
        EXPECT_EQ(trabajos(), c.trabajos);
        for (const DocumentoPdf& d : documentos()) {
            const bool administracion = d.trabajo == kAdministracion;
            EXPECT_EQ(intPaginasPdf(d.ruta), 1) << d.trabajo.toStdString();
            const QString texto = strTextoPdf(d.ruta);
            EXPECT_TRUE(texto.contains(administracion ? q("Ejemplar para la Administración")
                                                      : q("Ejemplar para el interesado")))
                << texto.toStdString();
            EXPECT_TRUE(texto.contains(q("Etxeberria Ibañez, Miren").toUpper())) << texto.toStdString();
            EXPECT_EQ(tieneCodigo(d), administracion) << d.trabajo.toStdString();
        }
        // The picture of the barcode and the record's work file are gone.
        EXPECT_TRUE(temporales().isEmpty()) << temporales().join(u' ').toStdString();
        EXPECT_TRUE(cajas.requests().empty()) << cajas.texts().join(u'|').toStdString();
    }
}

// A copy whose print job could not be written (the folder of the "PDF"
// printer replaced by a file after the run began) fails its return with a
// grave entry that says why: the main program must not take a return whose
// copies never reached the printer for printed. The return before it keeps
// its copies; the ones after the failed job are not attempted.
TEST_F(CopiasTest, ACopyThatCouldNotBeWrittenFailsItsReturn) {
    // The earlier stages, which take the folder away while the second
    // return is computed.
    class CarpetaPerdida : public EtapasCalculoPrueba {
    public:
        explicit CarpetaPerdida(QString p_strCarpeta) : carpeta_(std::move(p_strCarpeta)) {}
        bool booObtenerValoresCalculados(clsMI560& p_Proceso, ConjuntoObjetos& p_Declaracion,
                                         ConjuntoObjetos& p_DatosInternet, bool p_booInternet, bool p_booKVO) override {
            if (++llamadas_ == 2) {
                EXPECT_TRUE(QDir().rename(carpeta_, carpeta_ + QStringLiteral(".aparte")));
                QFile f(carpeta_);
                EXPECT_TRUE(f.open(QIODevice::WriteOnly));
            }
            return EtapasCalculoPrueba::booObtenerValoresCalculados(p_Proceso, p_Declaracion, p_DatosInternet,
                                                                    p_booInternet, p_booKVO);
        }

    private:
        QString carpeta_;
        int llamadas_ = 0;
    };
    const struct {
        int administracion, interesado;
        QStringList trabajos;  // the first return's
    } casos[] = {
        {1, 1, {kAdministracion, kInteresado}},
        {0, 2, {kInteresado + q("_1"), kInteresado + q("_2")}},
    };
    const QString carpeta = folder_.pdfFolder();
    for (const auto& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.administracion).arg(c.interesado).toStdString());
        ScopedMessageRecorder cajas;
        borrarDocumentos();
        escribirDatos(declaracion(1) + declaracion(2, {{q("DECLARANTE"), q("NIF"), q("B95000004")}}));
        EXPECT_EQ(
            ejecutarCon(parametrosImpresion(c.administracion, c.interesado), std::make_unique<CarpetaPerdida>(carpeta)),
            ResultadoEjecucion::FicheroErroresEscrito);
        ASSERT_TRUE(QFile::remove(carpeta));
        ASSERT_TRUE(QDir().rename(carpeta + QStringLiteral(".aparte"), carpeta));

        EXPECT_EQ(resumen(),
                  (QStringList{q("0 094 MEN ----------"), q("1 098 MEN REF0000001"), q("2 232 GRV REF0000002"),
                               q("2 099 MEN REF0000002"), q("0 236 MEN ----------"), q("0 210 MEN")}));
        const auto leidas = entradas();
        ASSERT_GE(leidas.size(), 3u);
        // The entry gives the reason, the document's path in the folder
        // (the error file breaks a long text into lines of its width).
        EXPECT_TRUE(leidas[2].descripcion.startsWith(
            q("No se ha podido imprimir un ejemplar de la declaración:\u00a0No se puede crear el documento PDF '")))
            << leidas[2].descripcion.toStdString();
        EXPECT_TRUE(QString(leidas[2].descripcion).remove(u' ').contains(QString(carpeta + u'/').remove(u' ')))
            << leidas[2].descripcion.toStdString();
        EXPECT_EQ(trabajos(), c.trabajos);
        // One box, for the one job that failed.
        EXPECT_EQ(cajas.titles(), QStringList{q("Imprimir Documento")});
        EXPECT_TRUE(temporales().isEmpty()) << temporales().join(u' ').toStdString();
    }
}

// A layout without the return's page prints nothing: the processor's box,
// and a grave entry for the return, which the main program then never
// stamps as printed. Nothing is written to the PDF folder, and the run's
// outcome does not speak of documents.
TEST_F(CopiasTest, ACopyWhosePageTheLayoutLacksFailsItsReturn) {
    const QString layout = modulo("_PRN/DEF_IMP.TXT");
    std::optional<QStringList> lineas = platform::readTextLines(layout);
    ASSERT_TRUE(lineas);
    for (QString& l : *lineas)
        if (l.startsWith(q("P @ 56001 @")) || l.startsWith(q("C @ 56001 @"))) l.replace(q("56001"), q("56009"));
    ASSERT_TRUE(platform::writeTextLines(layout, *lineas));
    for (const int interesado : {0, 2}) {
        SCOPED_TRACE(interesado);
        ScopedMessageRecorder cajas;
        escribirDatos(declaracion(1));
        EXPECT_EQ(ejecutar(parametrosImpresion(1, interesado)), ResultadoEjecucion::FicheroErroresEscrito);
        EXPECT_EQ(resumen(), (QStringList{q("0 094 MEN ----------"), q("1 232 GRV REF0000001"),
                                          q("1 099 MEN REF0000001"), q("0 210 MEN")}));
        EXPECT_EQ(entradas()[1].descripcion, q("No se ha podido imprimir un ejemplar de la declaración:\u00a0No se "
                                               "encuentra la página cuyo código es '56001'"));
        EXPECT_EQ(cajas.texts(), QStringList{q("No se encuentra la página cuyo código es '56001'")});
        EXPECT_TRUE(documentos().empty());
        EXPECT_TRUE(temporales().isEmpty()) << temporales().join(u' ').toStdString();
    }
}

// A system printer: each copy is sent to the printing system as a job of
// its own, under the document's name, and counts as printed only when the
// printing system created the job. A queue that refuses jobs (cupsreject)
// or a job the server does not create fails the return with the reason.
// The printing system is asked for its queues once, and only because a
// system printer is named; never for a run on the "PDF" printer.
TEST_F(CopiasTest, ACopyCountsAsPrintedOnlyWhenThePrintingSystemTookItsJob) {
    const QString cola = q("Oficina");
    const QString recibidos = folder_.root() + q("/recibidos");
    {
        SCOPED_TRACE("acepta");
        ScopedMessageRecorder cajas;
        testsupport::ColaImpresionPrueba sistema({q("Otra"), cola}, recibidos);
        escribirDatos(declaracion(1));
        EXPECT_EQ(ejecutar(parametrosImpresion(1, 1, {{q("IMPRESORA"), cola}})),
                  ResultadoEjecucion::FicheroErroresEscrito);
        EXPECT_EQ(resumen(), (QStringList{q("0 094 MEN ----------"), q("1 098 MEN REF0000001"), q("0 209 MEN")}));
        EXPECT_TRUE(cajas.requests().empty()) << cajas.texts().join(u'|').toStdString();
        ASSERT_EQ(sistema.trabajos.size(), 2u);
        EXPECT_EQ(sistema.trabajos[0].impresora, cola);
        EXPECT_EQ(sistema.trabajos[0].titulo, q("Mod.560 2005 1T 12345678Z Ejemplar para la Administración"));
        EXPECT_EQ(sistema.trabajos[1].titulo, q("Mod.560 2005 1T 12345678Z Ejemplar para el interesado"));
        EXPECT_TRUE(strTextoPdf(sistema.trabajos[0].documento).contains(q("Ejemplar para la Administración")));
        EXPECT_TRUE(strTextoPdf(sistema.trabajos[1].documento).contains(q("Ejemplar para el interesado")));
        EXPECT_EQ(sistema.listas, 1);
        // Nothing for the "PDF" printer, and no job's document left behind.
        EXPECT_TRUE(documentos().empty());
        const QStringList dejados =
            QDir(folder_.tempFolder()).entryList({q("retdesk-trabajo-*")}, QDir::AllEntries | QDir::Hidden);
        EXPECT_TRUE(dejados.isEmpty()) << dejados.join(u' ').toStdString();
    }
    const struct {
        const char* nombre;
        bool rechaza;        // the queue refuses jobs
        const char* motivo;  // the server creates no job
        QString descripcion;
        QStringList cajas;
    } casos[] = {
        {"cola_rechaza",
         true,
         "",
         q("No se ha podido imprimir un ejemplar de la declaración:\u00a0La impresora 'Oficina' no ha aceptado el "
           "documento: client-error-not-possible"),
         {q("La impresora 'Oficina' no acepta trabajos."),
          q("La impresora 'Oficina' no ha aceptado el documento: client-error-not-possible")}},
        {"sin_trabajo",
         false,
         "La impresora 'Oficina' no ha aceptado el documento: server-error-not-accepting-jobs",
         q("No se ha podido imprimir un ejemplar de la declaración:\u00a0La impresora 'Oficina' no ha aceptado el "
           "documento: server-error-not-accepting-jobs"),
         {q("La impresora 'Oficina' no ha aceptado el documento: server-error-not-accepting-jobs")}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        ScopedMessageRecorder cajas;
        testsupport::ColaImpresionPrueba sistema({cola}, recibidos);
        if (c.rechaza) sistema.Rechazar(cola);
        sistema.NoCrearTrabajos(q(c.motivo));
        escribirDatos(declaracion(1) + declaracion(2));
        EXPECT_EQ(ejecutar(parametrosImpresion(1, 1, {{q("IMPRESORA"), cola}})),
                  ResultadoEjecucion::FicheroErroresEscrito);
        // The first copy fails the return; the run stops there.
        EXPECT_EQ(resumen(), (QStringList{q("0 094 MEN ----------"), q("1 232 GRV REF0000001"),
                                          q("1 099 MEN REF0000001"), q("0 210 MEN")}));
        EXPECT_EQ(QString(entradas()[1].descripcion).remove(u' '), QString(c.descripcion).remove(u' '));
        EXPECT_EQ(cajas.texts(), c.cajas);
        EXPECT_TRUE(sistema.trabajos.empty());
        EXPECT_EQ(sistema.listas, 1);
    }
    {
        SCOPED_TRACE("pdf");
        ScopedMessageRecorder cajas;
        testsupport::ColaImpresionPrueba sistema({cola}, recibidos);
        escribirDatos(declaracion(1));
        EXPECT_EQ(ejecutar(parametrosImpresion(1, 1)), ResultadoEjecucion::FicheroErroresEscrito);
        EXPECT_EQ(trabajos(), (QStringList{kAdministracion, kInteresado}));
        EXPECT_EQ(sistema.listas, 0);
        EXPECT_EQ(sistema.predeterminadas, 0);
        EXPECT_EQ(sistema.consultas, 0);
    }
}

// A printer name that the system does not have: the run prints on the
// printer it has (the default one in a fresh print module: "PDF" on a
// machine without queues), and the box says which before the first return.
TEST_F(CopiasTest, AnUnknownPrinterPrintsOnTheCurrentOneAndTheBoxSaysWhich) {
    const QString oficina = q("Oficina");
    for (const QString& actual : {platform::Printer::kPdfPrinterName, oficina}) {
        SCOPED_TRACE(actual.toStdString());
        ScopedMessageRecorder cajas;
        testsupport::ColaImpresionPrueba sistema({oficina}, folder_.root() + q("/recibidos"));
        ASSERT_TRUE(platform::Printer::instance().select(actual));
        escribirDatos(declaracion(1));
        EXPECT_EQ(ejecutar(parametrosImpresion(1, 1, {{q("IMPRESORA"), q("Planta 2")}})),
                  ResultadoEjecucion::FicheroErroresEscrito);
        EXPECT_EQ(
            cajas.texts(),
            QStringList{q("No se encuentra la impresora 'Planta 2'. Se imprime en la impresora '") + actual + q("'.")});
        const bool pdf = actual == platform::Printer::kPdfPrinterName;
        EXPECT_EQ(resumen().filter(q(" 098 ")), QStringList{q("1 098 MEN REF0000001")});
        EXPECT_EQ(resumen().last(), q("0 209 MEN"));
        const QStringList impresos = pdf ? QStringList{kAdministracion, kInteresado} : QStringList();
        EXPECT_EQ(trabajos(), impresos);
        EXPECT_EQ(sistema.trabajos.size(), pdf ? 0u : 2u);
        borrarDocumentos();
    }
    platform::Printer::instance().select(platform::Printer::kPdfPrinterName);
}

// In Euskera the documents are named in Euskera, as their captions read.
TEST_F(CopiasTest, TheDocumentsAreNamedInTheRunsLanguage) {
    ScopedMessageRecorder cajas;
    escribirDatos(declaracion(1));
    EXPECT_EQ(ejecutar(parametrosImpresion(1, 1, {{q("IDIOMA"), q("E")}})), ResultadoEjecucion::FicheroErroresEscrito);
    EXPECT_EQ(trabajos(), (QStringList{q("Mod.560_2005_1T_12345678Z_Administrazioarentzako_alea"),
                                       q("Mod.560_2005_1T_12345678Z_Interesdunarentzako_alea")}));
    // The run's outcome says where they are.
    const auto e = entradas();
    ASSERT_GE(e.size(), 2u);
    EXPECT_EQ(e[e.size() - 2].codigo, q("236"));
    EXPECT_EQ(QString(e[e.size() - 2].descripcion).remove(u' '),
              QString(q("PDF dokumentuak karpeta honetan gorde dira:\u00a0") + folder_.pdfFolder()).remove(u' '));
}

// A copy count that is no number (the parameter check lets none through
// from a parameter file): the box, no copy of that kind nor after it, and
// the stage fails.
TEST_F(CopiasTest, ACountThatIsNoNumberPrintsNothingAndFails) {
    printmodmgr::clsGestorParametros parametros;
    {
        ScopedMessageRecorder nuevos;  // a parameter set by hand is announced
        parametros.strParametro(q("COP_ADM"), q("una"));
        parametros.strParametro(q("COP_INT"), q("1"));
    }
    ScopedMessageRecorder cajas;
    printproc::ClsProcesadorImpresion impresion;
    clsMI560 proceso;
    proceso.clsGestorObjetos = &dic_.objetos;
    proceso.clsGestorParametros = &parametros;
    proceso.ClsProcesadorImpresion = &impresion;
    ConjuntoObjetos d = pruebas::declaracion(dic_.objetos, {});
    EtapasImpresion etapas(modulo_);
    EXPECT_FALSE(etapas.booImprimirDeclaracion(proceso, d, QString(), nullptr));
    EXPECT_EQ(cajas.titles(), QStringList{q("Imprimir Declaración")});
    EXPECT_TRUE(documentos().empty());
}

// The administration's copy of a 560 and of a 561 return on their form
// pictures, every value inside the box the form draws for it, the captions
// in both languages, the form's number drawn by its picture.
TEST_F(CopiasTest, TheValuesSitInTheirBoxesOnTheFormPicture) {
    RD_REQUIRE_PDF417_READER();
    for (const char* modelo : {"560", "561"}) {
        SCOPED_TRACE(modelo);
        ScopedMessageRecorder cajas;
        borrarDocumentos();
        escribirDatos(declaracion(1, {{q("OTROS"), q("MODELO"), q(modelo)},
                                      {q("DEC560"), q("MODELO"), q(modelo)},
                                      {q("DEC560"), q("PERIODO"), q(std::string(modelo) == "560" ? "1T" : "03")},
                                      {q("DEC560"), q("PARTIDA37"), *platform::Currency::parse(q("11.25"))},
                                      {q("DEC560"), q("PARTIDA39"), *platform::Currency::parse(q("236.25"))},
                                      {q("OTROS"), q("COMPLEM"), true}}));
        EXPECT_EQ(ejecutar(parametrosImpresion(1, 0)), ResultadoEjecucion::FicheroErroresEscrito);
        const auto docs = documentos();
        ASSERT_EQ(docs.size(), 1u);
        EXPECT_EQ(docs[0].trabajo, QStringLiteral("Mod.%1_2005_%2_12345678Z_Ejemplar_para_la_Administración")
                                       .arg(q(modelo), q(std::string(modelo) == "560" ? "1T" : "03")));

        // Each value's words within its box (points on the paper).
        const QPointF origen = platform::Printer::instance().printableOrigin();
        const Caja casillas[] = {
            {"NIF", 150, 3040, 1300, 3300, q("12345678Z")},
            {"nombre", 1400, 3040, 9300, 3300, q("ETXEBERRIA")},
            {"calle", 1250, 3540, 5350, 3800, q("MAYOR")},
            {"municipio", 1150, 4040, 4350, 4300, q("BILBAO")},
            {"ejercicio", 150, 2240, 2050, 2500, q("2005")},
            {"periodo", 2200, 2240, 5400, 2500, std::string(modelo) == "560" ? q("trimestre") : q("Marzo")},
            {"complementaria", 5550, 2240, 11250, 2500, q("complementaria")},
            {"casilla 01", 4250, 6070, 5500, 6330, q("2")},
            {"casilla 12", 5850, 6070, 8350, 6330, q("1.500,00")},
            {"casilla 23", 8700, 6070, 11250, 6330, q("225,00")},
            {"casilla 37", 8700, 10920, 11250, 11180, q("11,25")},
            {"casilla 39", 8700, 11720, 11250, 11980, q("236,25")},
            {"firma", 150, 13440, 6000, 13700, q("ABRIL")},
        };
        const auto palabras = palabrasPdf(docs[0].ruta, 1);
        for (const Caja& c : casillas) {
            bool dentro = false;
            for (const PalabraPdf& p : palabras) {
                if (p.strTexto != c.valor) continue;
                const double x1 = (origen.x() + c.x1) / 20, y1 = (origen.y() + c.y1) / 20;
                const double x2 = (origen.x() + c.x2) / 20, y2 = (origen.y() + c.y2) / 20;
                if (p.xMin >= x1 && p.xMax <= x2 && p.yMin >= y1 - 1 && p.yMax <= y2 + 1) dentro = true;
            }
            EXPECT_TRUE(dentro) << c.nombre << ": '" << c.valor.toStdString() << "' not inside its box";
        }
        const QString texto = strTextoPdf(docs[0].ruta);
        for (const char* rotulo :
             {"IDENTIFICACIÓN / IDENTIFIKAZIOA", "LIQUIDACIÓN / LIKIDAZIOA", "Retribuciones de consejeros",
              "Kontseilarien ordainsariak", "TOTAL A INGRESAR / GUZTIRA SARTU BEHARREKOA"})
            EXPECT_TRUE(texto.contains(q(rotulo))) << rotulo;
        EXPECT_TRUE(texto.contains(std::string(modelo) == "560" ? q("trimestral") : q("mensual")));

        // The picture: the frame of box 39 is drawn, and the number of the
        // form in its corner.
        const QImage pagina = imagenPagina(docs[0].ruta, 1, 150, folder_.root(), QStringLiteral("forma") + q(modelo));
        EXPECT_GT(intOscuros(pagina, 150, 8690, 11710, 40, 260), 5) << "the left edge of box 39";
        EXPECT_GT(intOscuros(pagina, 150, 9900, 500, 1300, 700), 500) << "the form's number";
        EXPECT_TRUE(leerCodigoBarras(imagenPagina(docs[0].ruta, 1, 300, folder_.root()), 300, folder_.root()).valid);
        // A look at it, left beside the test.
        imagenPagina(docs[0].ruta, 1, 60, QStringLiteral(RD_TEST_BINARY_DIR),
                     QStringLiteral("printmod_copia_") + q(modelo));
        EXPECT_TRUE(cajas.requests().empty()) << cajas.texts().join(u'|').toStdString();
    }
}

// A test build prints the draft picture and its warning on every copy.
TEST_F(CopiasTest, ATestBuildMarksItsCopiesAsDrafts) {
    ScopedMessageRecorder cajas;
    ASSERT_FALSE(QImage(modulo("_WMF/QX03560Borr.bmp")).isNull());
    escribirDatos(declaracion(1));
    EXPECT_EQ(ejecutar(parametrosImpresion(1, 1), {}, VersionPrograma{4, 0, 3}),
              ResultadoEjecucion::FicheroErroresEscrito);
    const auto docs = documentos();
    ASSERT_EQ(docs.size(), 2u);
    for (const DocumentoPdf& d : docs)
        EXPECT_TRUE(strTextoPdf(d.ruta).contains(q("Ejemplar no válido para su presentación.")))
            << d.trabajo.toStdString();
    EXPECT_TRUE(cajas.requests().empty()) << cajas.texts().join(u'|').toStdString();
}

// The print module itself, started as the main program starts it, prints a
// run of two returns: each administration copy's barcode reads back, the
// last one to exactly the record the run kept.
TEST_F(CopiasTest, TheProgramPrintsARunWhoseBarcodesReadBack) {
    RD_REQUIRE_PDF417_READER();
    const QString programa = modulo("printmod_impresion_prueba");
    ASSERT_TRUE(QFile::copy(QStringLiteral(RD_PRINTMOD_HELPERS_DIR "/printmod_impresion_prueba"), programa));
    QFile(programa).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    escribirDatos(declaracion(1) + declaracion(2, {{q("DECLARANTE"), q("NIF"), q("B95000004")},
                                                   {q("DECLARANTE"), q("NOMBRE"), q("Ferretería Uribe, S.L.")}}));
    const QString fichero = parametrosImpresion(1, 1);

    QProcess p;
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    entorno.insert(q("QT_QPA_PLATFORM"), q("offscreen"));
    entorno.insert(q("RETDESK_PDF_DIR"), folder_.pdfFolder());
    entorno.insert(q("TMPDIR"), folder_.tempFolder());
    p.setProcessEnvironment(entorno);
    p.start(programa, {fichero});
    ASSERT_TRUE(p.waitForFinished(120000));
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    EXPECT_FALSE(QString::fromUtf8(p.readAllStandardError()).contains(q("[printmod]")));
    EXPECT_EQ(resumen(), (QStringList{q("0 094 MEN ----------"), q("1 098 MEN REF0000001"), q("2 098 MEN REF0000002"),
                                      q("0 236 MEN ----------"), q("0 209 MEN")}));

    const auto docs = documentos();
    ASSERT_EQ(docs.size(), 4u);
    QStringList t;
    for (const DocumentoPdf& d : docs) t << d.trabajo;
    EXPECT_EQ(t,
              (QStringList{kAdministracion, kInteresado, q("Mod.560_2005_1T_B95000004_Ejemplar_para_la_Administración"),
                           q("Mod.560_2005_1T_B95000004_Ejemplar_para_el_interesado")}));
    QList<QByteArray> leidos;
    for (const int i : {0, 2}) {
        const Pdf417Reading lectura =
            leerCodigoBarras(imagenPagina(docs[i].ruta, 1, 300, folder_.root()), 300, folder_.root());
        ASSERT_TRUE(lectura.valid) << i;
        leidos << explotar(lectura.bytes, folder_.root());
    }
    EXPECT_TRUE(
        leidos[0].contains("12345678ZETXEBERRIA IBA\xA5"
                           "EZ, MIREN"))
        << leidos[0].constData();
    EXPECT_EQ(leidos[1], bytes(modulo("KVOPDF.TXT")));
    EXPECT_TRUE(leidos[1].contains("B95000004FERRETERIA URIBE, S.L."));
    EXPECT_TRUE(temporales().isEmpty()) << temporales().join(u' ').toStdString();
}
