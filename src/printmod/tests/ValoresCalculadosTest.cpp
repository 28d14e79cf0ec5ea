// The computed values of a return: valid returns written into data-file
// records, read, loaded, validated and computed by the per-return
// processor with the program's own stages, and every value the computed
// values leave in the return's object set and in its internet data set,
// each worked out by hand beside its case. The filing date is 31 January
// 2005 and the program's version 1.0 unless the case says otherwise.
#include "printmod/tests/ProcesoReglas.h"

#include "objmgr/TiposObjetos.h"
#include "common/platform/MessageService.h"
#include "common/platform/TextFile.h"
#include "common/testing/QStringPrinter.h"

#include <gtest/gtest.h>

#include <QFile>

using namespace printmod;
using namespace printmod::pruebas;
using platform::ScopedMessageRecorder;
using platform::Value;

namespace {

// One computed value: object, property, its value in its memory type, and
// whether it is read from the internet data set (else the return's set).
struct Esperado {
    const char* objeto;
    const char* propiedad;
    Value valor;
    bool internet = false;
};

struct Caso {
    const char* nombre;
    std::vector<ValorDeclaracion> valores;
    std::vector<std::pair<QString, QString>> claves;
    // Values that differ from those of the print run of the base return.
    std::vector<Esperado> cambios;
    QDate fecha = QDate(2005, 1, 31);
    VersionPrograma version{1, 0, 0};
};

QString nbsp() { return QString(QChar(0x00A0)); }

// The base return printed, its values worked out by hand:
// - "VERSION": "V" 1 "." 0 (revision 0 adds nothing), one blank, "1" (the
//   parameter file says KVO = S), "-" and the suffix 2002: V1.0 1-2002.
// - box 39 is 225.00 > 0, an amount to pay: entry type "F" (print run),
//   operation "3" (no deferral).
// - 31 January 2005: 2005, 01, 31 and 05, 01, 31 run together.
// - year 2005 written 2005, third and fourth characters: 05.
// - telephone 944123456, all digits: 944123456.
// - date of signature as loaded (the data file is in the host set, in
//   capitals): 15, ABRIL, 2005 joined by blanks.
// - form 560, period 1T reads 1: message 128 ("Primer trimestre"), code 1.
// - no deferral, debt or complement: both literals empty; the return's
//   language "C" stays.
// - print run: the bank data emptied, "DOMIC" 0; result code, payment
//   form, result text and "XML_ELEM" untouched (their defaults).
// - "XML_EPIGRAFE": class 1 then epigraph 6411: 16411.
// - internet data set: model 560, year 2005, period literal, tax id, name
//   (host set), code 1, origin QDW + 560 + 05 = QDW56005, empty result
//   type and text, the version; no payment form written.
std::vector<Esperado> impresa() {
    return {
        {"OTROS", "VERSION", QStringLiteral("V1.0 1-2002")},
        {"OTROS", "PDF_TIPO_ENTRADA", QStringLiteral("F")},
        {"OTROS", "PDF_FEC_INGRESO_8", QStringLiteral("20050131")},
        {"OTROS", "PDF_FEC_INGRESO_6", QStringLiteral("050131")},
        {"OTROS", "PDF_RESULTADO", importe("225.00")},
        {"OTROS", "PDF_TIPO_OPERACION", QStringLiteral("3")},
        {"OTROS", "PDF_ORIGEN_PDF", QStringLiteral("1")},
        {"OTROS", "PDF_ORIGEN_GRAB", QStringLiteral("1")},
        {"OTROS", "DAT_PDF", QStringLiteral("P")},
        {"OTROS", "LEID_PDF", QStringLiteral("S")},
        {"OTROS", "PDF_EJERCICIO_GF", QStringLiteral("05")},
        {"OTROS", "PDF_CAJA", QStringLiteral("")},
        {"OTROS", "TELEFONO_PDF", std::int32_t{944123456}},
        {"OTROS", "IMP_FECHA", QStringLiteral("15 ABRIL 2005")},
        {"OTROS", "IMP_LIT_PERIODO", QStringLiteral("Primer trimestre")},
        {"OTROS", "PERIODO_PDF", QStringLiteral("1")},
        {"OTROS", "IMP_LIT_APLA_DEUDA", QStringLiteral("")},
        {"OTROS", "DEC_COMPLEMENTARIA", QStringLiteral("")},
        {"DEC560", "IDIOMA", QStringLiteral("C")},
        {"DECLARANTE", "ENTIDAD", QStringLiteral("")},
        {"DECLARANTE", "SUCURSAL", QStringLiteral("")},
        {"DECLARANTE", "DC", QStringLiteral("")},
        {"DECLARANTE", "CUENTA", QStringLiteral("")},
        {"OTROS", "DOMIC", QStringLiteral("0")},
        {"OTROS", "PIE_PAG", QStringLiteral("")},
        {"OTROS", "XML_RDO_XML", std::int32_t{0}},
        {"OTROS", "XML_IMP_TOT", QStringLiteral("")},
        {"XMLIMP", "XML_ELEM", QStringLiteral("")},
        {"XMLIMP", "XML_FP", std::int32_t{0}},
        {"XMLIMP", "XML_EPIGRAFE", QStringLiteral("16411")},
        {"XMLIMP", "XML_FORMA_PAGO", QStringLiteral(""), true},
        {"XMLIMP", "XML_MODELO", QStringLiteral("560"), true},
        {"XMLIMP", "XML_EJERCICIO", std::int32_t{2005}, true},
        {"XMLIMP", "XML_PERIODO", QStringLiteral("Primer trimestre"), true},
        {"XMLIMP", "XML_NIF", QStringLiteral("12345678Z"), true},
        {"XMLIMP", "XML_NOMBRE", QStringLiteral("ETXEBERRIA IBAÑEZ, MIREN"), true},
        {"XMLIMP", "XML_COD_PERIODO", QStringLiteral("1"), true},
        {"XMLIMP", "XML_ORIGEN", QStringLiteral("QDW56005"), true},
        {"XMLIMP", "XML_TIPO_RESULTADO", QStringLiteral(""), true},
        {"XMLIMP", "XML_RESULTADO", QStringLiteral(""), true},
        {"XMLIMP", "XML_VERSION", QStringLiteral("V1.0 1-2002"), true},
    };
}

std::vector<ValorDeclaracion> mas(std::vector<ValorDeclaracion> a, const std::vector<ValorDeclaracion>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
std::vector<ValorDeclaracion> banco(const char* e, const char* s, const char* dc, const char* c) {
    return {{"DECLARANTE", "ENTIDAD", q(e)},
            {"DECLARANTE", "SUCURSAL", q(s)},
            {"DECLARANTE", "DC", q(dc)},
            {"DECLARANTE", "CUENTA", q(c)}};
}
// Boxes 23, 36 and 39 holding the one amount.
std::vector<ValorDeclaracion> retencion(const char* cantidad) {
    return {{"DEC560", "PARTIDA23", importe(cantidad)},
            {"DEC560", "PARTIDA36", importe(cantidad)},
            {"DEC560", "PARTIDA39", importe(cantidad)}};
}
// Box 38 taking the result to box 39 (box 36 stays 225.00).
std::vector<ValorDeclaracion> resultado(const char* partida38, const char* partida39) {
    return {{"DEC560", "PARTIDA38", importe(partida38)}, {"DEC560", "PARTIDA39", importe(partida39)}};
}
std::vector<ValorDeclaracion> cero() {
    return {{"DEC560", "PARTIDA01", std::int32_t{0}}, {"DEC560", "PARTIDA12", importe("0")},
            {"DEC560", "PARTIDA23", importe("0")},    {"DEC560", "PARTIDA34", std::int32_t{0}},
            {"DEC560", "PARTIDA35", importe("0")},    {"DEC560", "PARTIDA36", importe("0")},
            {"DEC560", "PARTIDA39", importe("0")}};
}
std::vector<std::pair<QString, QString>> porInternet(std::vector<std::pair<QString, QString>> otras = {}) {
    otras.emplace_back(q("FICHEROINTERNET"), q("/tmp/envio.560"));
    return otras;
}
// The values an internet run computes whatever the amount: entry and
// operation aside, origin of the recording 2, no "P" or "S" for the
// barcode reader, the box "INTERNET".
std::vector<Esperado> internetComun(std::vector<Esperado> v) {
    v.insert(v.end(), {{"OTROS", "PDF_ORIGEN_GRAB", QStringLiteral("2")},
                       {"OTROS", "DAT_PDF", QStringLiteral("")},
                       {"OTROS", "LEID_PDF", QStringLiteral("")},
                       {"OTROS", "PDF_CAJA", QStringLiteral("INTERNET")}});
    return v;
}

const std::vector<Caso>& casos() {
    static const std::vector<Caso> c = {
        {"impresa", {}, {}, {}},

        // Internet, form 561 period 09M, 150.00 to pay from a valid
        // account, letter empty, floor 2, side D, KVO N, version 1.2.3:
        // version V1.2.3 (revision 3 > 0 shows) 2 (KVO N) -2002; entry "R"
        // (to pay, internet), operation "3"; 09M reads 9: message 188
        // ("Septiembre"), the ninth of E F M B Y J U G S O N D: S; "XML_ELEM"
        // "" + " " + "2" + " " + "D"; result code 3, payment form 2 (bank
        // given); 150.00 shown as 150,00; the account already full width:
        // 0049-1234-11-0123456789 both in "PIE_PAG" and as the payment
        // form, "DOMIC" 1; origin QDW + 561 + 05.
        {"internet, 561, domiciliada",
         mas(mas({{"OTROS", "MODELO", q("561")},
                  {"DEC560", "MODELO", q("561")},
                  {"DEC560", "PERIODO", q("09M")},
                  {"DECLARANTE", "LETRA", q("")},
                  {"DECLARANTE", "PISO", q("2")},
                  {"DECLARANTE", "MANO", q("D")}},
                 retencion("150.00")),
             banco("0049", "1234", "11", "0123456789")),
         porInternet({{q("KVO"), q("N")}}),
         internetComun({
             {"OTROS", "VERSION", QStringLiteral("V1.2.3 2-2002")},
             {"OTROS", "PDF_TIPO_ENTRADA", QStringLiteral("R")},
             {"OTROS", "PDF_RESULTADO", importe("150.00")},
             {"OTROS", "PDF_ORIGEN_PDF", QStringLiteral("2")},
             {"OTROS", "IMP_LIT_PERIODO", QStringLiteral("Septiembre")},
             {"OTROS", "PERIODO_PDF", QStringLiteral("S")},
             {"XMLIMP", "XML_ELEM", QStringLiteral(" 2 D")},
             {"OTROS", "XML_RDO_XML", std::int32_t{3}},
             {"XMLIMP", "XML_FP", std::int32_t{2}},
             {"OTROS", "XML_IMP_TOT", QStringLiteral("150,00")},
             {"DECLARANTE", "ENTIDAD", QStringLiteral("0049")},
             {"DECLARANTE", "SUCURSAL", QStringLiteral("1234")},
             {"DECLARANTE", "DC", QStringLiteral("11")},
             {"DECLARANTE", "CUENTA", QStringLiteral("0123456789")},
             {"OTROS", "PIE_PAG", QStringLiteral("0049-1234-11-0123456789")},
             {"OTROS", "DOMIC", QStringLiteral("1")},
             {"XMLIMP", "XML_FORMA_PAGO", QStringLiteral("0049-1234-11-0123456789"), true},
             {"XMLIMP", "XML_MODELO", QStringLiteral("561"), true},
             {"XMLIMP", "XML_PERIODO", QStringLiteral("Septiembre"), true},
             {"XMLIMP", "XML_COD_PERIODO", QStringLiteral("S"), true},
             {"XMLIMP", "XML_ORIGEN", QStringLiteral("QDW56105"), true},
             {"XMLIMP", "XML_TIPO_RESULTADO", QStringLiteral("I"), true},
             {"XMLIMP", "XML_RESULTADO", QStringLiteral("150,00"), true},
             {"XMLIMP", "XML_VERSION", QStringLiteral("V1.2.3 2-2002"), true},
         }),
         QDate(2005, 1, 31),
         {1, 2, 3}},

        // Internet, the account given without its leading zeros (49, 1234,
        // 11, 123456789; lengths 4, 4, 2 and 10 in the dictionary): the
        // declarant's data filled to 0049, 1234, 11, 0123456789 and so the
        // footer; the payment form keeps them as they were given.
        {"internet, cuenta sin ceros", mas(retencion("150.00"), banco("49", "1234", "11", "123456789")), porInternet(),
         internetComun({
             {"OTROS", "PDF_TIPO_ENTRADA", QStringLiteral("R")},
             {"OTROS", "PDF_RESULTADO", importe("150.00")},
             {"OTROS", "XML_RDO_XML", std::int32_t{3}},
             {"XMLIMP", "XML_FP", std::int32_t{2}},
             {"OTROS", "XML_IMP_TOT", QStringLiteral("150,00")},
             {"DECLARANTE", "ENTIDAD", QStringLiteral("0049")},
             {"DECLARANTE", "SUCURSAL", QStringLiteral("1234")},
             {"DECLARANTE", "DC", QStringLiteral("11")},
             {"DECLARANTE", "CUENTA", QStringLiteral("0123456789")},
             {"OTROS", "PIE_PAG", QStringLiteral("0049-1234-11-0123456789")},
             {"OTROS", "DOMIC", QStringLiteral("1")},
             {"XMLIMP", "XML_ELEM", QStringLiteral("  ")},
             {"XMLIMP", "XML_FORMA_PAGO", QStringLiteral("49-1234-11-123456789"), true},
             {"XMLIMP", "XML_TIPO_RESULTADO", QStringLiteral("I"), true},
             {"XMLIMP", "XML_RESULTADO", QStringLiteral("150,00"), true},
         })},

        // Internet, 1,234,567.89 to pay and no account: payment form 1 (a
        // payment document), "DOMIC" 0, the bank data emptied, the payment
        // form the text of message 202; the result grouped by threes with
        // ".": 1.234.567,89.
        {"internet, carta de pago", retencion("1234567.89"), porInternet(),
         internetComun({
             {"OTROS", "PDF_TIPO_ENTRADA", QStringLiteral("R")},
             {"OTROS", "PDF_RESULTADO", importe("1234567.89")},
             {"OTROS", "XML_RDO_XML", std::int32_t{3}},
             {"XMLIMP", "XML_FP", std::int32_t{1}},
             {"OTROS", "XML_IMP_TOT", QStringLiteral("1.234.567,89")},
             {"XMLIMP", "XML_ELEM", QStringLiteral("  ")},
             {"XMLIMP", "XML_FORMA_PAGO", QStringLiteral("Carta de pago"), true},
             {"XMLIMP", "XML_TIPO_RESULTADO", QStringLiteral("I"), true},
             {"XMLIMP", "XML_RESULTADO", QStringLiteral("1.234.567,89"), true},
         })},

        // Internet, nothing to pay (every box 0) from a valid account: entry
        // "D", operation "1", result code 2, payment form 3, the account
        // counts as not given (emptied, "DOMIC" 0, no payment form), 0,00.
        {"internet, sin importe con banco", mas(cero(), banco("0049", "1234", "11", "0123456789")), porInternet(),
         internetComun({
             {"OTROS", "PDF_TIPO_ENTRADA", QStringLiteral("D")},
             {"OTROS", "PDF_TIPO_OPERACION", QStringLiteral("1")},
             {"OTROS", "PDF_RESULTADO", importe("0")},
             {"OTROS", "XML_RDO_XML", std::int32_t{2}},
             {"XMLIMP", "XML_FP", std::int32_t{3}},
             {"OTROS", "XML_IMP_TOT", QStringLiteral("0,00")},
             {"XMLIMP", "XML_ELEM", QStringLiteral("  ")},
             {"XMLIMP", "XML_RESULTADO", QStringLiteral("0,00"), true},
         })},

        // Internet, box 38 -1459.50 takes box 39 to 225.00 - 1459.50 =
        // -1234.50: no amount to pay, result code 2, payment form 3, the
        // result text -1.234,50.
        {"internet, resultado negativo", resultado("-1459.50", "-1234.50"), porInternet(),
         internetComun({
             {"OTROS", "PDF_TIPO_ENTRADA", QStringLiteral("D")},
             {"OTROS", "PDF_TIPO_OPERACION", QStringLiteral("1")},
             {"OTROS", "PDF_RESULTADO", importe("-1234.50")},
             {"OTROS", "XML_RDO_XML", std::int32_t{2}},
             {"XMLIMP", "XML_FP", std::int32_t{3}},
             {"OTROS", "XML_IMP_TOT", QStringLiteral("-1.234,50")},
             {"XMLIMP", "XML_ELEM", QStringLiteral("  ")},
             {"XMLIMP", "XML_RESULTADO", QStringLiteral("-1.234,50"), true},
         })},

        // Printed, one cent to pay with a deferral: entry "F", operation
        // "1" (deferred), the literal of message 204.
        {"impresa, un centimo aplazado",
         mas(retencion("0.01"), {{"OTROS", "APLAZAM", true}}),
         {},
         {{"OTROS", "PDF_RESULTADO", importe("0.01")},
          {"OTROS", "PDF_TIPO_OPERACION", QStringLiteral("1")},
          {"OTROS", "IMP_LIT_APLA_DEUDA", QStringLiteral("Solicitud de aplazamiento")}}},

        // Printed, box 39 -75.00 (box 38 -300.00), deferral, debt and
        // complementary: entry "D", operation "1"; message 205 replaces 204;
        // message 206.
        {"impresa, negativa, aplazada, deuda y complementaria",
         mas(resultado("-300.00", "-75.00"),
             {{"OTROS", "APLAZAM", true}, {"OTROS", "DEUDA", true}, {"OTROS", "COMPLEM", true}}),
         {},
         {{"OTROS", "PDF_TIPO_ENTRADA", QStringLiteral("D")},
          {"OTROS", "PDF_TIPO_OPERACION", QStringLiteral("1")},
          {"OTROS", "PDF_RESULTADO", importe("-75.00")},
          {"OTROS", "IMP_LIT_APLA_DEUDA", QStringLiteral("Reconocimiento de deuda")},
          {"OTROS", "DEC_COMPLEMENTARIA", QStringLiteral("Declaración complementaria")}}},

        // The run in Euskera, period 3T and the return's language X: the
        // literals of the run's language (message 130, 204 in Euskera), the
        // return's language corrected to C.
        {"en euskera, 3T, idioma X",
         {{"DEC560", "PERIODO", q("3T")}, {"DEC560", "IDIOMA", q("X")}, {"OTROS", "APLAZAM", true}},
         {{q("IDIOMA"), q("E")}},
         {{"OTROS", "IMP_LIT_PERIODO", QStringLiteral("Hirugarren hiruhilekoa")},
          {"OTROS", "PERIODO_PDF", QStringLiteral("3")},
          {"OTROS", "PDF_TIPO_OPERACION", QStringLiteral("1")},
          {"OTROS", "IMP_LIT_APLA_DEUDA", QStringLiteral("Gerorapen-eskaera")},
          {"XMLIMP", "XML_PERIODO", QStringLiteral("Hirugarren hiruhilekoa"), true},
          {"XMLIMP", "XML_COD_PERIODO", QStringLiteral("3"), true}}},
        {"idioma E se queda", {{"DEC560", "IDIOMA", q("E")}}, {}, {{"DEC560", "IDIOMA", QStringLiteral("E")}}},
        {"idioma vacio", {{"DEC560", "IDIOMA", q("")}}, {}, {{"DEC560", "IDIOMA", QStringLiteral("C")}}},

        // Telephones: every digit, separators passed over: 94-412 is 94412;
        // 944 12 34 and 94.412.34 are 9441234; empty is 0.
        {"telefono con guion",
         {{"DECLARANTE", "TELEFONO", q("94-412")}},
         {},
         {{"OTROS", "TELEFONO_PDF", std::int32_t{94412}}}},
        {"telefono en grupos",
         {{"DECLARANTE", "TELEFONO", q("944 12 34")}},
         {},
         {{"OTROS", "TELEFONO_PDF", std::int32_t{9441234}}}},
        {"telefono con puntos",
         {{"DECLARANTE", "TELEFONO", q("94.412.34")}},
         {},
         {{"OTROS", "TELEFONO_PDF", std::int32_t{9441234}}}},
        {"telefono vacio", {{"DECLARANTE", "TELEFONO", q("")}}, {}, {{"OTROS", "TELEFONO_PDF", std::int32_t{0}}}},

        // The KVO key read one way everywhere: "s" (trimmed, any case) is
        // S, so the version's kind and the barcode's origin agree (1, 1);
        // N gives 2 and 2.
        // The version text's kind takes "s" as yes; the origin only the
        // exact "S".
        {"kvo en minuscula", {}, {{q("KVO"), q("s")}}, {{"OTROS", "PDF_ORIGEN_PDF", QStringLiteral("2")}}},
        {"kvo N",
         {},
         {{q("KVO"), q("N")}},
         {{"OTROS", "VERSION", QStringLiteral("V1.0 2-2002")},
          {"OTROS", "PDF_ORIGEN_PDF", QStringLiteral("2")},
          {"XMLIMP", "XML_VERSION", QStringLiteral("V1.0 2-2002"), true}}},

        // Year 5: written 0005, its third and fourth characters 05; the
        // origin takes the last two characters of 5 written as a number: 5.
        {"ejercicio de una cifra",
         {{"DEC560", "EJERCICIO", std::int32_t{5}}},
         {},
         {{"OTROS", "PDF_EJERCICIO_GF", QStringLiteral("05")},
          {"XMLIMP", "XML_EJERCICIO", std::int32_t{5}, true},
          {"XMLIMP", "XML_ORIGEN", QStringLiteral("QDW5605"), true}}},

        // Another filing date: 5 December 2010 gives 20101205 and 101205.
        {"otra fecha",
         {},
         {},
         {{"OTROS", "PDF_FEC_INGRESO_8", QStringLiteral("20101205")},
          {"OTROS", "PDF_FEC_INGRESO_6", QStringLiteral("101205")}},
         QDate(2010, 12, 5)},
    };
    return c;
}

// "OBJECT.PROPERTY = value (memory type)" of a value of a set.
QString texto(const char* p_strObjeto, const char* p_strPropiedad, const Value& p_Valor) {
    return q(p_strObjeto) + u'.' + q(p_strPropiedad) + q(" = ") + objmgr::strValorComoTexto(p_Valor) + q(" (") +
           QString::number(p_Valor.index()) + u')';
}

class ValoresCalculadosTest : public ProcesoReglas {
protected:
    // The base's values with the case's changes in their place.
    static std::vector<Esperado> esperados(const std::vector<Esperado>& p_colCambios) {
        std::vector<Esperado> v = impresa();
        for (const Esperado& c : p_colCambios) {
            auto i = std::find_if(v.begin(), v.end(), [&](const Esperado& e) {
                return QLatin1String(e.objeto) == QLatin1String(c.objeto) &&
                       QLatin1String(e.propiedad) == QLatin1String(c.propiedad) && e.internet == c.internet;
            });
            if (i != v.end())
                *i = c;
            else
                v.push_back(c);
        }
        return v;
    }
};

}  // namespace

TEST_F(ValoresCalculadosTest, EveryComputedValueOfValidReturns) {
    for (const Caso& c : casos()) {
        SCOPED_TRACE(c.nombre);
        ScopedMessageRecorder cajas;
        cargarParametros(c.claves);
        EtapasReglasPrueba etapas;
        etapas.FechaActual = [&] { return c.fecha; };
        etapas.Version = c.version;
        ASSERT_TRUE(procesar(c.valores, etapas));
        EXPECT_EQ(codigos(), QStringList{q("098 MEN")});
        ASSERT_EQ(etapas.colCalculadas.size(), 1u);
        for (const Esperado& e : esperados(c.cambios)) {
            const ConjuntoObjetos& conjunto = e.internet ? datosInternet_ : etapas.colCalculadas[0];
            EXPECT_EQ(texto(e.objeto, e.propiedad, valor(conjunto, q(e.objeto), q(e.propiedad))),
                      texto(e.objeto, e.propiedad, e.valor))
                << (e.internet ? "internet" : "declaracion");
        }
        for (const auto& r : cajas.requests()) ADD_FAILURE() << r.title.toStdString() << ": " << r.text.toStdString();
    }
}

// A printed literal whose message the message file lacks would leave the
// copy without it: the return fails with a grave entry naming the message
// (besides the message table's own box), and every other value is still
// computed.
TEST_F(ValoresCalculadosTest, AMissingLiteralIsGrave) {
    const auto lineas = platform::readTextLines(carpetaPrn() + q("/MENSAJES.TXT"));
    ASSERT_TRUE(lineas);
    QStringList sin130;
    for (const QString& l : *lineas)
        if (!l.startsWith(q("130|"))) sin130 << l;
    ASSERT_EQ(sin130.size(), lineas->size() - 1);
    const QString fichero = dir_.filePath(q("MENSAJES.TXT"));
    ASSERT_TRUE(platform::writeTextLines(fichero, sin130));
    cargarMensajes(fichero);
    cargarParametros({});

    ScopedMessageRecorder cajas;
    EtapasReglasPrueba etapas;
    EXPECT_FALSE(procesar({{"DEC560", "PERIODO", q("3T")}}, etapas));
    EXPECT_EQ(codigos(), (QStringList{q("219 GRV"), q("099 MEN")}));
    EXPECT_EQ(descripcion(1), q("Falta en MENSAJES.TXT el texto que se imprime con el mensaje:") + nbsp() + q("130"));
    EXPECT_TRUE(etapas.colCalculadas.empty());
    EXPECT_EQ(valor(datosInternet_, q("XMLIMP"), q("XML_COD_PERIODO")), Value(q("3")));
    EXPECT_EQ(valor(datosInternet_, q("XMLIMP"), q("XML_ORIGEN")), Value(q("QDW56005")));
    ASSERT_EQ(cajas.requests().size(), 1u);
    EXPECT_EQ(cajas.requests()[0].title, q("Mensaje"));
}

namespace {

// The program's stages with one value of the loaded return replaced after
// validation: values no data-file field is wide enough to carry, or an
// object taken away.
class EtapasCambiadas : public EtapasReglasPrueba {
public:
    std::function<void(ConjuntoObjetos&)> Cambio;
    bool booValidar(clsMI560& p_Proceso, clsDeclaracion560& p_Reglas, ConjuntoObjetos& p_Declaracion,
                    ColeccionErrores& p_colErrores) override {
        const bool correcto = EtapasReglasPrueba::booValidar(p_Proceso, p_Reglas, p_Declaracion, p_colErrores);
        Cambio(p_Declaracion);
        return correcto;
    }
};

}  // namespace

// A telephone whose digits make a number no 32-bit field holds fails the
// return with a grave entry that shows it; the largest one that fits is
// kept whole.
TEST_F(ValoresCalculadosTest, ATelephoneBeyondThirtyTwoBitsIsGrave) {
    cargarParametros({});
    ScopedMessageRecorder cajas;
    for (const char* telefono : {"2147483648", "2147483647"}) {
        SCOPED_TRACE(telefono);
        EtapasCambiadas etapas;
        etapas.Cambio = [&](ConjuntoObjetos& d) {
            dic_.objetos.AsignarValor(q("DECLARANTE"), q("TELEFONO"), q(telefono), *d.find(q("DECLARANTE")));
        };
        const bool cabe = QLatin1String(telefono) == QLatin1String("2147483647");
        EXPECT_EQ(procesar({}, etapas), cabe);
        if (cabe) {
            EXPECT_EQ(codigos(), QStringList{q("098 MEN")});
            ASSERT_EQ(etapas.colCalculadas.size(), 1u);
            EXPECT_EQ(valor(etapas.colCalculadas[0], q("OTROS"), q("TELEFONO_PDF")), Value(std::int32_t{2147483647}));
        } else {
            EXPECT_EQ(codigos(), (QStringList{q("218 GRV"), q("099 MEN")}));
            EXPECT_EQ(descripcion(1), msg("218", "GRV") + q(telefono));
        }
    }
    EXPECT_TRUE(cajas.requests().empty());
}

// An unexpected failure in a step (the return's "XMLIMP" taken away) shows
// its box, every other step still runs, and the return fails with a grave
// entry that names the operation.
TEST_F(ValoresCalculadosTest, AFailedStepIsGraveAndTheOthersRun) {
    cargarParametros({});
    ScopedMessageRecorder cajas;
    EtapasCambiadas etapas;
    etapas.Version = {1, 0, 0};
    etapas.Cambio = [](ConjuntoObjetos& d) { d.remove(q("XMLIMP")); };
    EXPECT_FALSE(procesar({}, etapas));
    EXPECT_EQ(codigos(), (QStringList{q("213 GRV"), q("099 MEN")}));
    EXPECT_EQ(descripcion(1), msg("213", "GRV") + q("Obtener Valores Calculados"));
    // The internet data set was filled all the same.
    EXPECT_EQ(valor(datosInternet_, q("XMLIMP"), q("XML_VERSION")), Value(q("V1.0 1-2002")));
    EXPECT_EQ(valor(datosInternet_, q("XMLIMP"), q("XML_ORIGEN")), Value(q("QDW56005")));
    ASSERT_FALSE(cajas.requests().empty());
    for (const auto& r : cajas.requests()) EXPECT_EQ(r.title, q("Obtener Valores Calculados"));
}

// Every period of both forms: its literal (the message of its row in the
// run's language) and its code. Form 560: quarters 1 to 4, messages 128 to
// 131, codes 1 to 4. Form 561: months 1 to 12, messages 180 to 191, one
// letter a month: E F M B Y J U G S O N D.
TEST_F(ValoresCalculadosTest, EveryPeriodsLiteralAndCode) {
    struct Periodo {
        const char* modelo;
        const char* periodo;
        const char* literal;
        const char* codigo;
    };
    const Periodo periodos[] = {
        {"560", "1T", "Primer trimestre", "1"},
        {"560", "2T", "Segundo trimestre", "2"},
        {"560", "3T", "Tercer trimestre", "3"},
        {"560", "4T", "Cuarto trimestre", "4"},
        {"561", "01M", "Enero", "E"},
        {"561", "02M", "Febrero", "F"},
        {"561", "03M", "Marzo", "M"},
        {"561", "04M", "Abril", "B"},
        {"561", "05M", "Mayo", "Y"},
        {"561", "06M", "Junio", "J"},
        {"561", "07M", "Julio", "U"},
        {"561", "08M", "Agosto", "G"},
        {"561", "09M", "Septiembre", "S"},
        {"561", "10M", "Octubre", "O"},
        {"561", "11M", "Noviembre", "N"},
        {"561", "12M", "Diciembre", "D"},
        // An exponent counts: 2E0 is 2, 1D1 is 10 and 4e0 is 4.
        {"560", "2E0", "Segundo trimestre", "2"},
        {"561", "1D1", "Octubre", "O"},
        {"560", "4e0", "Cuarto trimestre", "4"},
    };
    cargarParametros({});
    ScopedMessageRecorder cajas;
    for (const Periodo& p : periodos) {
        SCOPED_TRACE(p.periodo);
        EtapasReglasPrueba etapas;
        ASSERT_TRUE(procesar(
            {{"OTROS", "MODELO", q(p.modelo)}, {"DEC560", "MODELO", q(p.modelo)}, {"DEC560", "PERIODO", q(p.periodo)}},
            etapas));
        ASSERT_EQ(etapas.colCalculadas.size(), 1u);
        EXPECT_EQ(valor(etapas.colCalculadas[0], q("OTROS"), q("IMP_LIT_PERIODO")), Value(q(p.literal)));
        EXPECT_EQ(valor(etapas.colCalculadas[0], q("OTROS"), q("PERIODO_PDF")), Value(q(p.codigo)));
        EXPECT_EQ(valor(datosInternet_, q("XMLIMP"), q("XML_COD_PERIODO")), Value(q(p.codigo)));
        EXPECT_EQ(valor(datosInternet_, q("XMLIMP"), q("XML_ORIGEN")), Value(q("QDW") + q(p.modelo) + q("05")));
    }
    EXPECT_TRUE(cajas.requests().empty());
}
