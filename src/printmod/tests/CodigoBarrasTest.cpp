// The barcode source record "PDF560" of a return: built from the file-form
// map by "F_PDF.TXT", in the host set and the OEM code page on paper and
// unchanged for the internet, kept in "KVOPDF.TXT", encoded into one PDF417
// symbol of 38 rows whose picture the administration's copy prints, read
// back from the printed page by an independent decoder and expanded again.
#include "printmod/clsMI560.h"
#include "printmod/tests/ImpresionPrueba.h"

#include "extlibs/ZintPdf417Encoder.h"
#include "extlibs/clsPDF.h"
#include "filemgr/clsProcesadorFicheros.h"
#include "markupmgr/clsGestor_XML.h"
#include "common/FuncConversionYColecciones.h"
#include "common/platform/MessageService.h"
#include "common/platform/TextCodec.h"
#include "common/testing/QStringPrinter.h"

#include <gtest/gtest.h>

#include <iostream>

using namespace printmod;
using namespace printmod::pruebas;
using platform::ScopedMessageRecorder;

namespace {

QString q(const char* t) { return QString::fromUtf8(t); }

platform::Currency importe(const QString& t) { return *platform::Currency::parse(t); }

// The record's length in "F_PDF.TXT": its fields and 39 box rows of 16.
constexpr int kLongitudRegistro = 338 + 39 * 16;

// A return at its largest: every box filled with as many digits as it
// takes, none like another; the longest names, address, place and month,
// with accents and lower case; every mark set.
std::vector<ValorDeclaracion> declaracionMaxima() {
    std::vector<ValorDeclaracion> v = {
        {q("DECLARANTE"), q("NIF"), q("X1234567L")},
        {q("DECLARANTE"), q("NOMBRE"), q("Goikoetxea-Zubizarreta Ibáñez de Garayo, Miren Itziar Ainhoa")},
        {q("DECLARANTE"), q("SIGLAS"), q("AV")},
        {q("DECLARANTE"), q("CALLE"), q("Lehendakari Agirre Etorbidea Zumalakarre")},
        {q("DECLARANTE"), q("PORTAL"), q("12345")},
        {q("DECLARANTE"), q("LETRA"), q("BC")},
        {q("DECLARANTE"), q("ESCALERA"), q("IZ")},
        {q("DECLARANTE"), q("PISO"), q("12A")},
        {q("DECLARANTE"), q("MANO"), q("IZQ")},
        {q("DECLARANTE"), q("CP"), q("48015")},
        {q("DECLARANTE"), q("MUNICIPIO"), q("Valle de Trápaga-Trapagaran 9")},
        {q("DECLARANTE"), q("PROVINCIA"), q("SANTA CRUZ DE TENERIFE")},
        {q("DECLARANTE"), q("PRO_COD"), std::int32_t{38}},
        {q("DECLARANTE"), q("TELEFONO"), q("946543210")},
        {q("DECLARANTE"), q("ACT_CLA"), q("2")},
        {q("DECLARANTE"), q("ACT_EPI"), q("8612345")},
        {q("DECLARANTE"), q("ACT_PRAL"), q("Comercio al por menor de aparatos de uso doméstico, sin local")},
        {q("DECLARANTE"), q("GRAN_EMPRESA"), q("S")},
        {q("DEC560"), q("PERIODO"), q("4T")},
        {q("OTROS"), q("LOCALIDAD"), q("Donostia-San Sebastián, Gipuzk")},
        {q("OTROS"), q("DIA"), q("30")},
        {q("OTROS"), q("MES"), q("Septiembre")},
        {q("OTROS"), q("ANYO"), q("2005")},
        {q("OTROS"), q("REFERENCIA"), q("DEC-2005-4321")},
        {q("OTROS"), q("APLAZAM"), true},
        {q("OTROS"), q("DEUDA"), true},
        {q("OTROS"), q("COMPLEM"), true},
    };
    // Digits from a linear congruential sequence: no two boxes alike and no
    // run the compressor could take for a repeat.
    std::uint64_t semilla = 20050930;
    auto digitos = [&](int n) {
        QString d;
        for (int i = 0; i < n; ++i) {
            semilla = semilla * 6364136223846793005ull + 1442695040888963407ull;
            d += QChar(u'0' + static_cast<int>((semilla >> 33) % 10));
        }
        if (d[0] == u'0') d[0] = u'7';
        return d;
    };
    for (int casilla = 1; casilla <= 39; ++casilla) {
        const QString propiedad = QStringLiteral("PARTIDA%1").arg(casilla, 2, 10, QLatin1Char('0'));
        if (casilla <= 11 || casilla == 34) {
            v.push_back({q("DEC560"), propiedad, static_cast<std::int32_t>(digitos(9).toInt())});
        } else {
            const QString d = digitos(13);
            const QString texto = (casilla == 38 ? q("-") : QString()) + d.left(11) + u'.' + d.right(2);
            v.push_back({q("DEC560"), propiedad, importe(texto)});
        }
    }
    return v;
}

class CodigoBarrasTest : public CarpetaImpresion {};

}  // namespace

// The largest return makes one symbol, and the administration's copy shows
// it: the printed barcode, read at 300 dpi, expands to exactly the record
// the run kept, in the host set and the OEM code page.
TEST_F(CodigoBarrasTest, TheLargestReturnFitsOneSymbolThatReadsBackFromThePage) {
    RD_REQUIRE_PDF417_READER();
    ScopedMessageRecorder cajas;
    escribirDatos(declaracion(1, declaracionMaxima()));
    EXPECT_EQ(ejecutar(parametrosImpresion(1, 0)), ResultadoEjecucion::FicheroErroresEscrito);
    EXPECT_EQ(resumen(), (QStringList{q("0 094 MEN ----------"), q("1 098 MEN DEC-2005-4321"),
                                      q("0 236 MEN ----------"), q("0 209 MEN")}));
    EXPECT_TRUE(cajas.requests().empty()) << cajas.texts().join(u'|').toStdString();

    const QByteArray registro = bytes(modulo("KVOPDF.TXT"));
    ASSERT_EQ(registro.size(), kLongitudRegistro + 2);
    EXPECT_TRUE(registro.endsWith("\r\n"));
    EXPECT_EQ(modo(modulo("KVOPDF.TXT")), 0600u);
    // Host set: capitals without accents, "Ñ" in the OEM code page.
    EXPECT_TRUE(
        registro.contains("GOIKOETXEA-ZUBIZARRETA IBA\xA5"
                          "EZ DE GARAYO, MIREN ITZIAR AINHOA"));
    EXPECT_TRUE(registro.contains("VALLE DE TRAPAGA-TRAPAGARAN 9"));
    EXPECT_TRUE(registro.startsWith("PDF01560"));

    const auto docs = documentos();
    ASSERT_EQ(docs.size(), 1u);
    EXPECT_EQ(docs[0].trabajo, q("Mod.560_2005_4T_X1234567L_Ejemplar_para_la_Administración"));
    constexpr int kPuntos = 300;
    const QImage pagina = imagenPagina(docs[0].ruta, 1, kPuntos, folder_.root());
    const Pdf417Reading lectura = leerCodigoBarras(pagina, kPuntos, folder_.root());
    // Every box prints whole, the negative one with its sign.
    const QString texto = strTextoPdf(docs[0].ruta);
    for (const ValorDeclaracion& v : declaracionMaxima()) {
        const auto* importe = std::get_if<platform::Currency>(&v.valor);
        if (!importe) continue;
        const QString impreso = FuncConversionYColecciones::strMEM_PAN_Currency(*importe, true, 2, false);
        EXPECT_TRUE(texto.contains(impreso)) << v.propiedad.toStdString() << " " << impreso.toStdString();
        if (v.propiedad == u"PARTIDA38") {
            EXPECT_TRUE(impreso.startsWith(u'-'));
        }
    }
    // A look at the fullest copy, left beside the test.
    imagenPagina(docs[0].ruta, 1, 110, QStringLiteral(RD_TEST_BINARY_DIR), QStringLiteral("printmod_copia_maxima"));
    ASSERT_TRUE(lectura.valid) << "no PDF417 symbol in the barcode's room";
    EXPECT_EQ(lectura.sequenceIndex, -1) << "one symbol, not a Macro PDF417 sequence";
    EXPECT_EQ(explotar(lectura.bytes, folder_.root()), registro);
    // The room one symbol of 38 rows at 10 % error correction leaves is about
    // 920 compressed bytes; the largest return has to stay clear of it.
    std::cout << "[ barcode  ] largest paper record: " << registro.size() << " bytes, " << lectura.bytes.size()
              << " compressed\n";
    RecordProperty("compressed_bytes", static_cast<int>(lectura.bytes.size()));
    EXPECT_LE(lectura.bytes.size(), 800);
    // The picture and the record's work file are gone after the run.
    EXPECT_TRUE(temporales().isEmpty()) << temporales().join(u' ').toStdString();
}

// The same return in an internet run keeps its own letters: no host
// reduction, no OEM page, in "KVOPDF.TXT" and in the internet file's data.
// Its picture is still made, and goes with the return.
TEST_F(CodigoBarrasTest, AnInternetRecordKeepsItsLettersAndTheLastReturnStaysInKvopdf) {
    ScopedMessageRecorder cajas;
    std::vector<ValorDeclaracion> segunda = declaracionMaxima();
    segunda.push_back({q("DECLARANTE"), q("NIF"), q("B95000004")});
    segunda.push_back({q("DEC560"), q("PERIODO"), q("1T")});
    escribirDatos(declaracion(1) + declaracion(2, segunda));
    const QString internet = temporal("envio.560");
    EXPECT_EQ(ejecutar(parametrosInternet(internet)), ResultadoEjecucion::FicheroErroresEscrito);
    EXPECT_EQ(resumen().last(), q("0 209 MEN"));
    const QByteArray registro = bytes(modulo("KVOPDF.TXT"));
    ASSERT_EQ(registro.size(), kLongitudRegistro + 2);
    // The loop reads every data line into the host set, so what an internet
    // record keeps of the data file is its capitals; what the record itself
    // would reduce (the "Ñ" in the OEM page) is not reduced again.
    EXPECT_TRUE(registro.contains(platform::encode(q("GOIKOETXEA-ZUBIZARRETA IBAÑEZ DE GARAYO"))));
    EXPECT_FALSE(
        registro.contains("IBA\xA5"
                          "EZ"));
    EXPECT_TRUE(registro.contains("INTERNET"));  // the computed box of an internet run
    const QString documento = platform::decode(bytes(modulo("KVONET.TXT")));
    EXPECT_TRUE(documento.contains(QStringLiteral("<SUBREG ORDEN='1'>") +
                                   markupmgr::clsGestor_XML::strEscaparXML(platform::decode(registro.chopped(2))) +
                                   QStringLiteral("</SUBREG>")));
    EXPECT_TRUE(temporales().isEmpty()) << temporales().join(u' ').toStdString();
    EXPECT_TRUE(cajas.requests().empty()) << cajas.texts().join(u'|').toStdString();
}

// The picture of the barcode could not be made (the record needs more than
// one symbol): the administration's copy is not printed without it. The
// return fails grave, which a printed copy the scanner cannot read would
// not; the taxpayer's copies never carry one and print.
TEST_F(CodigoBarrasTest, NoBarcodePictureMeansNoAdministrationCopyAndAGraveEntry) {
    // Answers that the data needs two symbols.
    class DosBloques : public platform::ZintPdf417Encoder {
    public:
        qint32 queryBlockCount() override { return 2; }
    } codificador;
    platform::ScopedPdf417Encoder instalado(codificador);
    const struct {
        const char* nombre;
        int administracion, interesado;
        QStringList entradas;
        QString descripcion;  // of the return's first entry
        QStringList trabajos;
    } casos[] = {
        {"administracion",
         1,
         2,
         {q("0 094 MEN ----------"), q("1 230 GRV REF0000001"), q("1 099 MEN REF0000001"), q("0 210 MEN")},
         q("No se ha podido generar el código de barras; el ejemplar para la Administración no se ha impreso"),
         {}},
        {"solo_interesado",
         0,
         1,
         {q("0 094 MEN ----------"), q("1 098 MEN REF0000001"), q("0 236 MEN ----------"), q("0 209 MEN")},
         q("Declaración procesada correctamente"),
         {q("Mod.560_2005_1T_12345678Z_Ejemplar_para_el_interesado")}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        ScopedMessageRecorder cajas;
        borrarDocumentos();
        escribirDatos(declaracion(1));
        EXPECT_EQ(ejecutar(parametrosImpresion(c.administracion, c.interesado)),
                  ResultadoEjecucion::FicheroErroresEscrito);
        EXPECT_EQ(resumen(), c.entradas);
        EXPECT_EQ(entradas()[1].descripcion, c.descripcion);
        EXPECT_EQ(trabajos(), c.trabajos);
        EXPECT_TRUE(temporales().isEmpty()) << temporales().join(u' ').toStdString();
        EXPECT_TRUE(cajas.requests().empty()) << cajas.texts().join(u'|').toStdString();
    }
}

// A record the format file cannot build is empty: nothing of the return
// would reach the barcode or the internet file, so the return fails grave
// and nothing is printed or filed.
TEST_F(CodigoBarrasTest, AnEmptyRecordIsGraveAndNothingIsPrintedOrFiled) {
    QStringList formatos = *platform::readTextLines(modulo("_PRN/F_PDF.TXT"));
    for (QString& l : formatos) l.replace(q("PDF560"), q("PDF999"));
    ASSERT_TRUE(platform::writeTextLines(modulo("_PRN/F_PDF.TXT"), formatos));
    for (const bool internet : {false, true}) {
        SCOPED_TRACE(internet ? "internet" : "papel");
        ScopedMessageRecorder cajas;
        escribirDatos(declaracion(1));
        const QString fichero = temporal("envio.560");
        EXPECT_EQ(ejecutar(internet ? parametrosInternet(fichero) : parametrosImpresion(1, 1)),
                  ResultadoEjecucion::FicheroErroresEscrito);
        EXPECT_EQ(resumen(), (QStringList{q("0 094 MEN ----------"), q("1 231 GRV REF0000001"),
                                          q("1 099 MEN REF0000001"), q("0 210 MEN")}));
        EXPECT_TRUE(documentos().empty());
        EXPECT_FALSE(QFile::exists(fichero));
        EXPECT_FALSE(QFile::exists(modulo("KVOPDF.TXT")));
        // The format file's own box says why.
        EXPECT_FALSE(cajas.requests().empty());
    }
}

// The file-form map of a return that lacks one of its objects cannot be
// built: no record, no file, the evidence copy of the return before stays.
TEST_F(CodigoBarrasTest, AMapThatCannotBeBuiltLeavesNoRecordAndTheEvidenceCopyAlone) {
    ScopedMessageRecorder cajas;
    filemgr::clsProcesadorFicheros formatosPDF;
    ASSERT_TRUE(formatosPDF.booFormatos_Cargar(modulo("_PRN/F_PDF.TXT")));
    clsMI560 proceso;
    proceso.clsGestorObjetos = &dic_.objetos;
    proceso.clsProcesadorPDF = &formatosPDF;
    ASSERT_TRUE(platform::writeTextLines(modulo("KVOPDF.TXT"), {q("la declaración anterior")}));
    const QByteArray anterior = bytes(modulo("KVOPDF.TXT"));

    ConjuntoObjetos incompleta = pruebas::declaracion(dic_.objetos, {});
    incompleta.remove(q("OTROS"));
    EtapasImpresion etapas(modulo_);
    clsPDF pdf;
    ColeccionTextos colPDF;
    EXPECT_FALSE(etapas.booObtenerFicheroPDF(proceso, incompleta, false, pdf, colPDF));
    EXPECT_TRUE(colPDF.isEmpty());
    EXPECT_EQ(bytes(modulo("KVOPDF.TXT")), anterior);
    EXPECT_FALSE(pdf.booIniciado());
    EXPECT_TRUE(temporales().isEmpty());
    EXPECT_TRUE(cajas.titles().contains(q("Obtener MAC FIC"))) << cajas.titles().join(u'|').toStdString();

    // The whole return, for comparison: one record under "1", the same as
    // the evidence copy, and a picture.
    ConjuntoObjetos entera = pruebas::declaracion(dic_.objetos, {});
    EXPECT_TRUE(etapas.booObtenerFicheroPDF(proceso, entera, false, pdf, colPDF));
    ASSERT_EQ(colPDF.count(), 1);
    EXPECT_EQ(colPDF.keyAt(1), q("1"));
    EXPECT_EQ(platform::encode(colPDF.valueAt(1)) + "\r\n", bytes(modulo("KVOPDF.TXT")));
    QString imagen;
    dic_.objetos.RecuperarValor(q("OTROS"), q("PDF_BMP_01"), imagen, *entera.find(q("OTROS")));
    EXPECT_EQ(imagen, pdf.strNF_Bloque(1).toString());
    EXPECT_TRUE(QFileInfo(imagen).isFile());
}

// The evidence copy is overwritten where it stands: one left longer than a
// record (another program's, readable by all) ends up exactly the new
// record, for the owner only.
TEST_F(CodigoBarrasTest, ALongerEvidenceCopyIsReplacedWhole) {
    ScopedMessageRecorder cajas;
    filemgr::clsProcesadorFicheros formatosPDF;
    ASSERT_TRUE(formatosPDF.booFormatos_Cargar(modulo("_PRN/F_PDF.TXT")));
    clsMI560 proceso;
    proceso.clsGestorObjetos = &dic_.objetos;
    proceso.clsProcesadorPDF = &formatosPDF;
    {
        QFile anterior(modulo("KVOPDF.TXT"));
        ASSERT_TRUE(anterior.open(QIODevice::WriteOnly));
        ASSERT_EQ(anterior.write(QByteArray(3 * kLongitudRegistro, 'X')), 3 * kLongitudRegistro);
    }
    ASSERT_TRUE(QFile::setPermissions(modulo("KVOPDF.TXT"), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                                QFileDevice::ReadGroup | QFileDevice::ReadOther));

    ConjuntoObjetos entera = pruebas::declaracion(dic_.objetos, {});
    EtapasImpresion etapas(modulo_);
    clsPDF pdf;
    ColeccionTextos colPDF;
    ASSERT_TRUE(etapas.booObtenerFicheroPDF(proceso, entera, false, pdf, colPDF));
    ASSERT_EQ(colPDF.count(), 1);
    EXPECT_EQ(bytes(modulo("KVOPDF.TXT")), platform::encode(colPDF.valueAt(1)) + "\r\n");
    EXPECT_EQ(modo(modulo("KVOPDF.TXT")), 0600u);
    EXPECT_TRUE(cajas.requests().empty()) << cajas.texts().join(u'|').toStdString();
}
