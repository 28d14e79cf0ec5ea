// The writ validation: every rule through booValidarEscrito, by writ and
// screen, with the box it shows in both languages and the field it puts the
// focus on.

#include "common/platform/ControlAdapter.h"
#include "common/platform/Currency.h"
#include "common/testing/WidgetTest.h"
#include "writsmgr/PRINCIPAL.h"
#include "writsmgr/VARGLOBAL.h"
#include "writsmgr/clsRecurso.h"
#include "writsmgr/clsRectificacion.h"
#include "writsmgr/clsRequerimiento.h"
#include "writsmgr/clsValidaciones.h"
#include "writsmgr/tests/EscritosPrueba.h"

#include <QApplication>
#include <QLineEdit>
#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace {

using namespace writsmgr;
using platform::Currency;
using platform::MessageAnswer;
using platform::Value;
using prueba::EscritosTest;
using prueba::ServiciosEscritos;

using Valores = std::vector<std::pair<QString, Value>>;

// The texts of the findings, as the writs' message table holds them.
const std::map<std::pair<QString, int>, std::pair<QString, QString>>& Mensajes() {
    // Looked up by type and code; the first text of each pair is Castilian and the second Euskera.
    // Being static, it is built once and the reference returned stays valid for all callers.
    static const std::map<std::pair<QString, int>, std::pair<QString, QString>> m = {
        {{QStringLiteral("GRV"), 1},
         {QStringLiteral("Falta un dato obligatorio"), QStringLiteral("Derrigorrezko datu bat falta da")}},
        {{QStringLiteral("GRV"), 2}, {QStringLiteral("El NIF no es correcto"), QStringLiteral("IFZ ez da zuzena")}},
        {{QStringLiteral("GRV"), 3},
         {QStringLiteral("Los datos bancarios no son correctos"), QStringLiteral("Banku-datuak ez dira zuzenak")}},
        {{QStringLiteral("GRV"), 4},
         {QStringLiteral("Debe marcar un único tipo de acto recurrido"),
          QStringLiteral("Errekurritutako egintzaren mota bakar bat markatu behar duzu")}},
        {{QStringLiteral("GRV"), 5},
         {QStringLiteral("Ha marcado una garantía: indique el importe garantizado"),
          QStringLiteral("Berme bat markatu duzu: adierazi bermatutako zenbatekoa")}},
        {{QStringLiteral("GRV"), 6},
         {QStringLiteral("El representante no puede tener el mismo NIF que el contribuyente"),
          QStringLiteral("Ordezkariak ezin du zergadunaren IFZ bera izan")}},
        {{QStringLiteral("AVI"), 1},
         {QStringLiteral("No ha escrito alegaciones ni documentación. ¿Desea imprimir el escrito de todos modos?"),
          QStringLiteral("Ez duzu alegaziorik ez agiririk idatzi. Idazkia inprimatu nahi duzu hala ere?")}},
    };
    return m;
}

// 0 gives a reply, 1 a rectification and any other number an appeal. The writ comes without
// services, so the caller must pass them before using it.
std::unique_ptr<clsEscrito> Crear(int p_intEscrito) {
    switch (p_intEscrito) {
    case 0: return std::make_unique<clsRequerimiento>();
    case 1: return std::make_unique<clsRectificacion>();
    default: return std::make_unique<clsRecurso>();
    }
}

// A complete, valid writ: what a writ holds when every dialog was accepted.
Valores Completo(const DefinicionEscrito& d) {
    // Property names are the writ's prefix, an underscore and the field, as in CONT_EJERCICIO.
    const QString p = d.strPrefijo + u'_';
    // Person properties are asked of the definition because the middle part changes with the writ:
    // the taxpayer's postal code is RECU_REC_CPO in an appeal, while a rectification has RECT_CON_
    // for its taxpayer.
    const auto persona = [&](const char* clave) { return d.strPropPersona(false, QString::fromLatin1(clave)); };
    // Neither the representative nor the bank account is filled in. Both are optional, and the
    // cases that need them add them as changes.
    Valores v = {{persona("NIF"), QStringLiteral("12345678Z")},
                 {persona("NOM"), QStringLiteral("Ibarra Goikoetxea, Ane")},
                 {persona("VIA"), QStringLiteral("Kale Nagusia")},
                 {persona("CPO"), QStringLiteral("01001")},
                 {persona("MUN"), QStringLiteral("Vitoria-Gasteiz")},
                 {persona("PRO"), QStringLiteral("ARABA/ÁLAVA")},
                 {p + QStringLiteral("CONC_IMP"), QStringLiteral("RETENCIONES DE TRABAJO - MODELO 560")},
                 {p + QStringLiteral("EJERCICIO"), std::int32_t{2005}},
                 {p + QStringLiteral("PERIODO"), QStringLiteral("2")},
                 {p + QStringLiteral("ORGANO"), QStringLiteral("Hacienda Foral")},
                 {d.strPropAlegaciones, QStringLiteral("Alegamos que...")}};
    // Only the reply carries the number of the requirement it answers.
    if (d.strObjeto == QLatin1String("CONTESTACION"))
        v.push_back({QStringLiteral("CONT_NUM_REQ"), QStringLiteral("R-1")});
    // An appeal needs a settlement number and exactly one appealed act. The S on the sanction is
    // that one mark, so a case can make it two by adding another or none by removing it.
    if (d.booRecurso) {
        v.push_back({QStringLiteral("RECU_NUM_LIQ"), QStringLiteral("L-77")});
        v.push_back({QStringLiteral("RECU_SANCION"), QStringLiteral("S")});
    }
    return v;
}

// One validation to try. The changes are laid over a complete writ, so whatever they spoil is the
// sole reason for a failure. An empty screen name validates the whole writ, as is done before
// printing.
struct Caso {
    const char* what;
    int escrito;  // 0 reply, 1 rectification, 2 appeal
    const char* pantalla;
    Valores cambios;
    bool resultado;
    // When null, the code and the field below mean nothing and no box is expected.
    const char* tipo;  // "GRV"/"AVI", or null for no box
    int codigo;
    const char* campo;  // the field named in the box and given the focus, or ""
};

// Lets the table write its property names as plain literals. The order is kept, and the values are
// assigned in that order.
Valores V(std::initializer_list<std::pair<const char*, Value>> p_Lista) {
    Valores v;
    for (const auto& [k, valor] : p_Lista) v.push_back({QString::fromLatin1(k), valor});
    return v;
}

// The rows also fix which rule wins when several are broken: an appeal without its settlement
// number and with two acts reports the missing number. On a screen, that screen's own fields are
// looked at, so a missing taxpayer passes on the header.
std::vector<Caso> Casos() {
    const Value vacio = QString();
    // The year is a number in the object, so its empty value is a zero of the same type; an empty
    // text there would be a value of the wrong type.
    const Value cero = std::int32_t{0};
    // The tax id's letter comes from the number modulo 23: 12345678 leaves 14, which is Z, so the
    // A is wrong. A postal code or telephone alone makes a representative, whose tax id is then
    // missing; a staircase and door alone do not. Two account fields are the control digits: 2095
    // 0001 with 0123456789 calls for 11, and 12 fails.
    return {
        // The persons screens.
        {"valid persons", 0, "F_REQ_PERSONAS", {}, true, nullptr, 0, ""},
        {"taxpayer's tax id missing", 0, "F_REQ_PERSONAS", V({{"CONT_CON_NIF", vacio}}), false, "GRV", 1,
         "CONT_CON_NIF"},
        {"taxpayer's tax id wrong", 1, "F_REC_PERSONAS", V({{"RECT_CON_NIF", QStringLiteral("12345678A")}}), false,
         "GRV", 2, "RECT_CON_NIF"},
        {"taxpayer's name missing", 0, "F_REQ_PERSONAS", V({{"CONT_CON_NOM", QStringLiteral("   ")}}), false, "GRV", 1,
         "CONT_CON_NOM"},
        {"taxpayer's postal code missing", 2, "F_RECU_PERSONAS", V({{"RECU_REC_CPO", QStringLiteral(" ")}}), false,
         "GRV", 1, "RECU_REC_CPO"},
        {"representative with only a postal code", 1, "F_REC_PERSONAS", V({{"RECT_REP_CPO", QStringLiteral("01010")}}),
         false, "GRV", 1, "RECT_REP_NIF"},
        {"representative's tax id wrong", 0, "F_REQ_PERSONAS", V({{"CONT_REP_NIF", QStringLiteral("X1")}}), false,
         "GRV", 2, "CONT_REP_NIF"},
        {"representative with only a telephone", 0, "F_REQ_PERSONAS",
         V({{"CONT_REP_TEL", QStringLiteral("944000000")}}), false, "GRV", 1, "CONT_REP_NIF"},
        {"representative with only staircase and door", 1, "F_REC_PERSONAS",
         V({{"RECT_REP_ESC", QStringLiteral("A")}, {"RECT_REP_PTA", QStringLiteral("2")}}), true, nullptr, 0, ""},
        {"representative's tax id the taxpayer's", 0, "F_REQ_PERSONAS",
         V({{"CONT_REP_NIF", QStringLiteral(" 12345678z ")}}), false, "GRV", 6, "CONT_REP_NIF"},
        {"representative without name and street", 2, "F_RECU_PERSONAS",
         V({{"RECU_REP_NIF", QStringLiteral("87654321X")}}), false, "GRV", 1, "RECU_REP_NOM"},
        {"representative's postal code missing", 0, "F_REQ_PERSONAS",
         V({{"CONT_REP_NIF", QStringLiteral("87654321X")},
            {"CONT_REP_NOM", QStringLiteral("Asesoría")},
            {"CONT_REP_VIA", QStringLiteral("Calle")},
            {"CONT_REP_MUN", QStringLiteral("Bilbao")},
            {"CONT_REP_PRO", QStringLiteral("BIZKAIA")}}),
         false, "GRV", 1, "CONT_REP_CPO"},
        {"a complete representative", 0, "F_REQ_PERSONAS",
         V({{"CONT_REP_NIF", QStringLiteral("87654321X")},
            {"CONT_REP_NOM", QStringLiteral("Asesoría")},
            {"CONT_REP_VIA", QStringLiteral("Calle")},
            {"CONT_REP_CPO", QStringLiteral("48001")},
            {"CONT_REP_MUN", QStringLiteral("Bilbao")},
            {"CONT_REP_PRO", QStringLiteral("BIZKAIA")}}),
         true, nullptr, 0, ""},
        {"no bank account: blank", 2, "F_RECU_PERSONAS", {}, true, nullptr, 0, ""},
        {"no bank account: zeros", 2, "F_RECU_PERSONAS",
         V({{"RECU_REC_CODENT", QStringLiteral("0")},
            {"RECU_REC_CODSUC", QStringLiteral("0000")},
            {"RECU_REC_DIGCON", QStringLiteral("00")},
            {"RECU_REC_NUMCTA", QStringLiteral("0")}}),
         true, nullptr, 0, ""},
        {"an entity alone is an account, and a wrong one", 2, "F_RECU_PERSONAS",
         V({{"RECU_REC_CODENT", QStringLiteral("0001")}}), false, "GRV", 3, "RECU_REC_NUMCTA"},
        {"a valid account", 2, "F_RECU_PERSONAS",
         V({{"RECU_REC_CODENT", QStringLiteral("2095")},
            {"RECU_REC_CODSUC", QStringLiteral("0001")},
            {"RECU_REC_DIGCON", QStringLiteral("11")},
            {"RECU_REC_NUMCTA", QStringLiteral("0123456789")}}),
         true, nullptr, 0, ""},
        {"an account with wrong control digits", 2, "F_RECU_PERSONAS",
         V({{"RECU_REC_CODENT", QStringLiteral("2095")},
            {"RECU_REC_CODSUC", QStringLiteral("0001")},
            {"RECU_REC_DIGCON", QStringLiteral("12")},
            {"RECU_REC_NUMCTA", QStringLiteral("0123456789")}}),
         false, "GRV", 3, "RECU_REC_NUMCTA"},
        {"a screen name in another case runs the mandatory step only", 0, "f_req_personas",
         V({{"CONT_CON_NIF", QStringLiteral("12345678A")}}), true, nullptr, 0, ""},
        // The header screens: their own mandatory fields only.
        {"header complete", 0, "F_CAB_REQ", {}, true, nullptr, 0, ""},
        {"header without concept", 1, "F_CAB_REC", V({{"RECT_CONC_IMP", vacio}}), false, "GRV", 1, "RECT_CONC_IMP"},
        {"header without year", 0, "F_CAB_REQ", V({{"CONT_EJERCICIO", cero}}), false, "GRV", 1, "CONT_EJERCICIO"},
        {"header without period", 0, "F_CAB_REQ", V({{"CONT_PERIODO", vacio}}), false, "GRV", 1, "CONT_PERIODO"},
        {"a missing person is another screen's", 0, "F_CAB_REQ", V({{"CONT_CON_NIF", vacio}}), true, nullptr, 0, ""},
        // The appealed act and the guarantee.
        {"one act", 2, "F_IDENTIFICACION", {}, true, nullptr, 0, ""},
        {"two acts", 2, "F_IDENTIFICACION", V({{"RECU_EMBARGOS", QStringLiteral("S")}}), false, "GRV", 4, ""},
        {"no act", 2, "F_IDENTIFICACION", V({{"RECU_SANCION", QStringLiteral("N")}}), false, "GRV", 4, ""},
        {"one S and one X", 2, "F_IDENTIFICACION", V({{"RECU_OTROS", QStringLiteral("X")}}), true, nullptr, 0, ""},
        {"the act's organ missing", 2, "F_IDENTIFICACION",
         V({{"RECU_ORGANO", vacio}, {"RECU_SANCION", QStringLiteral("N")}}), false, "GRV", 1, "RECU_ORGANO"},
        {"two guarantees and an amount", 2, "F_SOL_SUSPENSION",
         V({{"RECU_AVAL", QStringLiteral("S")},
            {"RECU_SEGURO", QStringLiteral("S")},
            {"RECU_IMP_GARAN", Currency::fromInteger(100)}}),
         true, nullptr, 0, ""},
        {"a guarantee without amount", 2, "F_SOL_SUSPENSION", V({{"RECU_FIANZA", QStringLiteral("S")}}), false, "GRV",
         5, "RECU_IMP_GARAN"},
        {"an amount without guarantee", 2, "F_SOL_SUSPENSION", V({{"RECU_IMP_GARAN", Currency::fromInteger(500)}}),
         true, nullptr, 0, ""},
        {"neither guarantee nor amount", 2, "F_SOL_SUSPENSION", {}, true, nullptr, 0, ""},
        // The whole writ, before printing.
        {"a complete reply", 0, "", {}, true, nullptr, 0, ""},
        {"a mandatory field of any screen", 1, "", V({{"RECT_CON_MUN", vacio}}), false, "GRV", 1, "RECT_CON_MUN"},
        {"appeal: a mandatory field comes before the act", 2, "",
         V({{"RECU_NUM_LIQ", vacio}, {"RECU_EMBARGOS", QStringLiteral("S")}}), false, "GRV", 1, "RECU_NUM_LIQ"},
        {"appeal prepared for printing: one X", 2, "", V({{"RECU_SANCION", QStringLiteral("X")}}), true, nullptr, 0,
         ""},
        {"appeal prepared for printing: no mark", 2, "", V({{"RECU_SANCION", vacio}}), false, "GRV", 4, ""},
        {"appeal: a guarantee without amount", 2, "", V({{"RECU_DEPOSITO", QStringLiteral("X")}}), false, "GRV", 5,
         "RECU_IMP_GARAN"},
        {"only the documentation written", 0, "",
         V({{"CONT_CON_ALEG", QStringLiteral("  ")}, {"CONT_CON_DOC", QStringLiteral("Contrato")}}), true, nullptr, 0,
         ""},
    };
}

// Fixture that turns a row of the table into a filled instance and works out the box text that the
// row should give.
class ValidacionTest : public EscritosTest {
protected:
    // The rules read the objects, the box takes its texts from the messages
    // and the focus goes through the screens.
    void Iniciar() override { ServiciosEscritos(carpeta_, servicios_).objetos().mensajes().pantallas(); }
    // Builds the instance in three layers: a new one from the writ, the complete values, then the
    // case's changes, which overwrite what they name. The writ must already have its services.
    // Every assignment is checked, so a misspelt property in the table fails here and not as a
    // puzzling validation result.
    InstanciaObjeto Instancia(clsEscrito& p_Escrito, const Valores& p_Cambios) {
        const DefinicionEscrito& d = p_Escrito.Definicion();
        InstanciaObjeto instancia;
        EXPECT_TRUE(p_Escrito.booNuevo(instancia));
        const Valores base = Completo(d);
        // The order matters: with the changes first, the complete values would undo them.
        for (const Valores* valores : {&base, &p_Cambios})
            for (const auto& [propiedad, valor] : *valores)
                EXPECT_TRUE(VARGLOBAL::objObjetos(servicios_).AsignarValor(d.strObjeto, propiedad, valor, instancia))
                    << propiedad.toStdString();
        return instancia;
    }
    // The text expected in the box for a case. The case must have a type: callers skip those
    // without one, since the lookup throws on a pair that is not in the table.
    QString Esperado(const Caso& c, const QString& p_strIdioma, const QString& p_strObjeto) const {
        const auto& textos = Mensajes().at({QString::fromLatin1(c.tipo), c.codigo});
        QString texto = p_strIdioma == QLatin1String("E") ? textos.second : textos.first;
        // False for the empty name. Findings without a field, such as the wrong number of acts,
        // show the message alone; the others add a colon, a line break and the field's description
        // in the language.
        if (*c.campo)
            texto +=
                QStringLiteral(":\n") + VARGLOBAL::objObjetos(servicios_)
                                            .strDescripcion(p_strObjeto, QString::fromLatin1(c.campo), p_strIdioma);
        return texto;
    }
};

// Runs the whole table in both languages. The writ and the instance are made anew for each pass,
// so no pass sees what an earlier one left.
TEST_F(ValidacionTest, EveryRuleByWritAndScreenInBothLanguages) {
    for (const Caso& c : Casos()) {
        for (const char* idioma : {"C", "E"}) {
            SCOPED_TRACE(std::string(c.what) + " / " + idioma);
            std::unique_ptr<clsEscrito> escrito = Crear(c.escrito);
            escrito->PasarServicios(servicios_);
            const DefinicionEscrito& d = escrito->Definicion();
            const InstanciaObjeto instancia = Instancia(*escrito, c.cambios);
            // Emptied after the instance is built, so that the boxes counted come from the
            // validation.
            cajas_.clear();
            // No window is passed, so this looks at the result and the box; where the focus goes
            // is checked in the last test.
            EXPECT_EQ(escrito->booValidarEscrito(instancia, QString::fromLatin1(idioma), nullptr,
                                                 QString::fromLatin1(c.pantalla)),
                      c.resultado);
            // No box is expected, and the checks below would have nothing to read.
            if (!c.tipo) {
                EXPECT_TRUE(cajas_.requests().empty()) << Cajas().join(u'\n').toStdString();
                continue;
            }
            // Exactly one: a writ that breaks several rules must still show a single box.
            ASSERT_EQ(cajas_.requests().size(), 1u) << Cajas().join(u'\n').toStdString();
            const platform::MessageBoxRequest& caja = cajas_.requests()[0];
            // The idiom is wrapped before comparing because == on two char pointers would compare
            // addresses and not letters.
            EXPECT_EQ(caja.title, QLatin1String(idioma) == QLatin1String("E") ? d.strTituloEus : d.strTituloCas);
            EXPECT_EQ(caja.text, Esperado(c, QString::fromLatin1(idioma), d.strObjeto));
        }
    }
}

TEST_F(ValidacionTest, BlankTextsAskBeforePrintingAndNoStops) {
    // Three kinds of writ with two answers each. Each kind names its own two text properties, so
    // they are taken from the definition.
    for (const int e : {0, 1, 2}) {
        for (const MessageAnswer respuesta : {MessageAnswer::No, MessageAnswer::Yes}) {
            std::unique_ptr<clsEscrito> escrito = Crear(e);
            escrito->PasarServicios(servicios_);
            const DefinicionEscrito& d = escrito->Definicion();
            SCOPED_TRACE(d.strObjeto.toStdString());
            // One text is empty and the other a single blank: both count as not written. The rest
            // of the writ is complete, so the question is all that stands in the way.
            const InstanciaObjeto instancia =
                Instancia(*escrito, {{d.strPropAlegaciones, QString()}, {d.strPropDocumentacion, QStringLiteral(" ")}});
            cajas_.clear();
            // The answer has to be ready before the validation, which waits for it in the middle
            // of its work.
            cajas_.script(respuesta);
            // This finding does not stop the writ by itself: Yes lets it through and No makes the
            // validation fail.
            EXPECT_EQ(escrito->booValidarEscrito(instancia, QStringLiteral("E"), nullptr, QString()),
                      respuesta == MessageAnswer::Yes);
            ASSERT_EQ(cajas_.requests().size(), 1u);
            EXPECT_EQ(cajas_.requests()[0].kind, platform::MessageKind::Question);
            EXPECT_EQ(cajas_.requests()[0].title, d.strTituloEus);
            // The second text of the pair, since the validation was asked for in Euskera. No field
            // follows it.
            EXPECT_EQ(cajas_.requests()[0].text, Mensajes().at({QStringLiteral("AVI"), 1}).second);
        }
    }
}

TEST_F(ValidacionTest, ARuleReadsAPropertyOfAnotherTypeAsEmpty) {
    // The dictionary makes the taxpayer's tax id a text: an instance that
    // holds a number there is reported by the object manager, and the rule
    // sees no tax id.
    clsRequerimiento escrito;
    escrito.PasarServicios(servicios_);
    InstanciaObjeto instancia = Instancia(escrito, {});
    // Written straight into the instance, over the valid tax id, to give the property a type that
    // its dictionary entry does not have.
    instancia.replace(QStringLiteral("CONT_CON_NIF"), std::int32_t{12345678});
    // The rule is called directly and not through the writ, so its finding can be read from the
    // list before any box is made of it.
    clsValidaciones validaciones(servicios_);
    ListaErrores errores;
    QString propiedad;
    EXPECT_FALSE(validaciones.booNIF_Correcto(QStringLiteral("CONTESTACION"), propiedad, instancia, errores, true));
    // The rule hands back the property it looked at through this argument, which started empty.
    EXPECT_EQ(propiedad, QStringLiteral("CONT_CON_NIF"));
    ASSERT_EQ(errores.count(), 1);
    // Code 2, the wrong tax id, and not 1, the missing one. Findings count from 1, and std::get
    // also throws if the entry holds another type.
    EXPECT_EQ(std::get<std::int32_t>(errores.at(1)->value(QStringLiteral("COD"))), 2);
    EXPECT_EQ(std::get<QString>(errores.at(1)->value(QStringLiteral("TIP"))), QStringLiteral("GRV"));
    EXPECT_EQ(std::get<QString>(errores.at(1)->value(QStringLiteral("CMP2"))), QString());
    EXPECT_FALSE(cajas_.requests().empty()) << "the object manager's box";
}

// A persons dialog of the reply with the boxes of the two tax ids and the
// two names bound to their properties.
class VentanaPersonas : public QWidget {
public:
    // Builds the boxes the way the screen definition looks for them: a window name, and controls
    // that share one name and differ by index.
    VentanaPersonas() {
        setObjectName(QStringLiteral("F_PERSONAS"));
        for (int i : {4, 5, 14, 15}) {
            auto* caja = new QLineEdit(this);
            // All four carry the same name; the index set on the next line is what tells them
            // apart.
            caja->setObjectName(QStringLiteral("txt"));
            platform::ControlAdapter::setIndex(caja, i);
            // The height comes from the last digit of the index: 4 and 14 both give 130, 5 and 15
            // both give 160. Sharing a place does not matter here, as a box needs to be shown and
            // enabled to take the focus, not uncovered.
            caja->setGeometry(10, 10 + 30 * (i % 10), 200, 24);
            cajas[i] = caja;
        }
        resize(300, 200);
    }
    // Indexed by the control's own index; the slots with no box stay null.
    QLineEdit* cajas[16] = {};
};

TEST_F(ValidacionTest, TheFocusGoesToTheFieldOfTheFinding) {
    // The shipped screen "F_REQ_PERSONAS" binds the boxes txt(4), txt(5),
    // txt(14) and txt(15) to the two tax ids and names.
    VentanaPersonas ventana;
    ASSERT_TRUE(testsupport::showAndWait(&ventana));
    // Qt gives out a focus widget only for the active window, so without this the last check could
    // see null.
    ventana.activateWindow();
    // Each change leads to one finding, and the number is the box of its field. A telephone alone
    // means a representative without tax id, so 14; the tax id alone leaves the name missing, so
    // 15.
    const struct {
        Valores cambios;
        int caja;
    } casos[] = {
        {{{QStringLiteral("CONT_CON_NIF"), QString()}}, 4},
        {{{QStringLiteral("CONT_CON_NOM"), QString()}}, 5},
        {{{QStringLiteral("CONT_REP_TEL"), QStringLiteral("944000000")}}, 14},
        {{{QStringLiteral("CONT_REP_NIF"), QStringLiteral("87654321X")}}, 15},
    };
    clsRequerimiento escrito;
    escrito.PasarServicios(servicios_);
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caja);
        // The focus starts on a box other than the expected one: 15 when 4 is expected, and 4
        // otherwise. If the validation did not move it, the check would fail.
        ventana.cajas[caso.caja == 4 ? 15 : 4]->setFocus();
        QApplication::processEvents();
        EXPECT_FALSE(escrito.booValidarEscrito(Instancia(escrito, caso.cambios), QStringLiteral("C"), &ventana,
                                               QStringLiteral("F_REQ_PERSONAS")));
        // Lets pending focus events be handled before the focus is read.
        QApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), ventana.cajas[caso.caja]);
    }
}

}  // namespace
