// The public writ classes: each writ created, stored part by part, read
// back, changed and gone; numbering, the persons, the show operation.

#include "common/platform/Currency.h"
#include "writsmgr/FalloEscritos.h"
#include "writsmgr/PRINCIPAL.h"
#include "writsmgr/VARGLOBAL.h"
#include "writsmgr/clsRecurso.h"
#include "writsmgr/clsRectificacion.h"
#include "writsmgr/clsRequerimiento.h"
#include "writsmgr/tests/EscritosPrueba.h"

#include <QProcess>
#include <QSet>
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace {

using namespace writsmgr;
using platform::Currency;
using platform::Value;
using prueba::EscritosTest;
using prueba::strValor;

using Valores = std::vector<std::pair<QString, Value>>;

// One part of a writ as a dialog stores it: its connection, how, and the
// values the dialog's screen gives.
struct Parte {
    // Guardar turns the kind into the flags of booGuardarConexion. Alta inserts the writ's row and
    // gives it its number, Cambio updates a row that must already be there, and Persona stores
    // into the address book, where the tax id decides between insertion and update.
    enum Tipo { Alta, Cambio, Persona };
    QString strConexion;
    Tipo tipo;
    // Order matters for a Persona part: Guardar takes the first value as the tax id, so the NIF
    // must come first and must be a QString.
    Valores valores;
};

// One writ class under test. The parts are stored in the order listed, and each case needs one
// Alta part, because the numbering tests search for it and dereference what they find.
struct CasoEscrito {
    // Becomes the suffix of the test's name, as in "/reply", so it must be unique and hold nothing
    // but letters, digits and underscores, as GoogleTest demands.
    const char* nombre;
    std::function<std::unique_ptr<clsEscrito>()> crear;
    std::vector<Parte> partes;
    // The part a second store changes, and the property it changes.
    QString strConexionCambio;
    // Must be a text property of the part named by strConexionCambio, since the test writes "Otro
    // órgano" into it.
    QString strPropiedadCambio;
};

// The full set of twelve values for a person, keyed by prefix: "CONT_CON" gives CONT_CON_NIF,
// CONT_CON_NOM and so on. The NIF stays first for Guardar. The apostrophe and the accents in the
// name have to survive the SQL and come back unchanged.
Valores Personas(const QString& p_strPrefijo) {
    return {{p_strPrefijo + QStringLiteral("_NIF"), QStringLiteral("12345678Z")},
            {p_strPrefijo + QStringLiteral("_NOM"), QStringLiteral("O'Connor Núñez, María")},
            {p_strPrefijo + QStringLiteral("_VIA"), QStringLiteral("Kale Nagusia")},
            {p_strPrefijo + QStringLiteral("_NUM"), QStringLiteral("12")},
            {p_strPrefijo + QStringLiteral("_PISO"), QStringLiteral("3")},
            {p_strPrefijo + QStringLiteral("_ESC"), QStringLiteral("B")},
            {p_strPrefijo + QStringLiteral("_PTA"), QStringLiteral("D")},
            {p_strPrefijo + QStringLiteral("_CPO"), QStringLiteral("01001")},
            {p_strPrefijo + QStringLiteral("_MUN"), QStringLiteral("Vitoria-Gasteiz")},
            {p_strPrefijo + QStringLiteral("_PRO"), QStringLiteral("ARABA/ÁLAVA")},
            {p_strPrefijo + QStringLiteral("_TEL"), QStringLiteral("945000000")},
            {p_strPrefijo + QStringLiteral("_EMAIL"), QStringLiteral("maria@example.org")}};
}

// Fills six of the twelve person values, so the storage also meets a person whose remaining fields
// were never assigned. The NIF differs from the one in Personas, which makes two address book
// rows, and it sorts after it in the query that checks them.
Valores Representante(const QString& p_strPrefijo) {
    return {{p_strPrefijo + QStringLiteral("_NIF"), QStringLiteral("87654321X")},
            {p_strPrefijo + QStringLiteral("_NOM"), QStringLiteral("Asesoría & Cía")},
            {p_strPrefijo + QStringLiteral("_VIA"), QStringLiteral("Calle <Mayor>")},
            {p_strPrefijo + QStringLiteral("_CPO"), QStringLiteral("48001")},
            {p_strPrefijo + QStringLiteral("_MUN"), QStringLiteral("Bilbao")},
            {p_strPrefijo + QStringLiteral("_PRO"), QStringLiteral("BIZKAIA")}};
}

// Joins two value lists, the left one first. The left list is taken by value, so the caller's list
// is not changed. A property named in both lists would simply appear twice.
Valores operator+(Valores a, const Valores& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The cases by index: 0 the reply, 1 the rectification, 2 the appeal. The suite's parameter list
// below uses these indexes, so a new case must be added there too. The next to last part of each
// case has to be the text of the allegations, stored as Cambio, because the test of the vanished
// row picks it by position. In the appeal the persons come before the Alta part, so they are
// stored while the writ still has no number.
std::vector<CasoEscrito> Casos() {
    // Line break and quotes must come back exactly. The read-back test repeats this text as a
    // literal, so the two have to be changed together.
    const QString texto = QStringLiteral("Primera línea\r\nSegunda línea con 'comillas'");
    return {
        {"reply",
         [] { return std::make_unique<clsRequerimiento>(); },
         {{QStringLiteral("CABECERA_REQUERIMIENTO"),
           Parte::Alta,
           {{QStringLiteral("CONT_ORGANO"), QStringLiteral("Hacienda Foral")},
            {QStringLiteral("CONT_NUM_REQ"), QStringLiteral("2005/0042")},
            {QStringLiteral("CONT_CONC_IMP"), QStringLiteral("RETENCIONES DE TRABAJO - MODELO 560")},
            {QStringLiteral("CONT_EJERCICIO"), std::int32_t{2005}},
            {QStringLiteral("CONT_PERIODO"), QStringLiteral("3")},
            {QStringLiteral("CONT_PER_DES"), QStringLiteral("Segundo trimestre")}}},
          {QStringLiteral("PERSONA_CONTRIBUYENTE_REQ"), Parte::Persona, Personas(QStringLiteral("CONT_CON"))},
          {QStringLiteral("PERSONA_REPRESENTANTE_REQ"), Parte::Persona, Representante(QStringLiteral("CONT_REP"))},
          {QStringLiteral("CONTESTACION_REQUERIMIENTO"), Parte::Cambio,
           Personas(QStringLiteral("CONT_CON")) + Representante(QStringLiteral("CONT_REP"))},
          {QStringLiteral("REQ_ALEGACION"), Parte::Cambio, {{QStringLiteral("CONT_CON_ALEG"), texto}}},
          {QStringLiteral("REQ_DOCUMENTACION"),
           Parte::Cambio,
           {{QStringLiteral("CONT_CON_DOC"), QStringLiteral("Copia del contrato")}}}},
         QStringLiteral("CABECERA_REQUERIMIENTO"),
         QStringLiteral("CONT_ORGANO")},
        {"rectification",
         [] { return std::make_unique<clsRectificacion>(); },
         {{QStringLiteral("CABECERA_RECTIFICACION"),
           Parte::Alta,
           {{QStringLiteral("RECT_ORGANO"), QStringLiteral("Hacienda Foral")},
            {QStringLiteral("RECT_CONC_IMP"), QStringLiteral("RETENCIONES - MODELO 561")},
            {QStringLiteral("RECT_EJERCICIO"), std::int32_t{2004}},
            {QStringLiteral("RECT_PERIODO"), QStringLiteral("8")},
            {QStringLiteral("RECT_PER_DES"), QStringLiteral("Marzo")}}},
          {QStringLiteral("PERSONA_CONTRIBUYENTE_REC"), Parte::Persona, Personas(QStringLiteral("RECT_CON"))},
          {QStringLiteral("PERSONA_REPRESENTANTE_REC"), Parte::Persona, Representante(QStringLiteral("RECT_REP"))},
          {QStringLiteral("ESCRITO_RECTIFICACION"), Parte::Cambio,
           Personas(QStringLiteral("RECT_CON")) + Representante(QStringLiteral("RECT_REP"))},
          {QStringLiteral("REC_ALEGACION"), Parte::Cambio, {{QStringLiteral("RECT_CON_ALEG"), texto}}},
          {QStringLiteral("REC_DOCUMENTACION"),
           Parte::Cambio,
           {{QStringLiteral("RECT_CON_DOC"), QStringLiteral("Justificante")}}}},
         QStringLiteral("CABECERA_RECTIFICACION"),
         QStringLiteral("RECT_ORGANO")},
        {"appeal",
         [] { return std::make_unique<clsRecurso>(); },
         {{QStringLiteral("PERSONA_RECURRENTE_RECURSO"), Parte::Persona, Personas(QStringLiteral("RECU_REC"))},
          {QStringLiteral("PERSONA_REPRESENTANTE_RECURSO"), Parte::Persona, Representante(QStringLiteral("RECU_REP"))},
          {QStringLiteral("RECURSO_REPOSICION"), Parte::Alta,
           Personas(QStringLiteral("RECU_REC")) + Representante(QStringLiteral("RECU_REP")) +
               Valores{{QStringLiteral("RECU_REC_CODENT"), QStringLiteral("2095")},
                       {QStringLiteral("RECU_REC_CODSUC"), QStringLiteral("0001")},
                       {QStringLiteral("RECU_REC_DIGCON"), QStringLiteral("12")},
                       {QStringLiteral("RECU_REC_NUMCTA"), QStringLiteral("0123456789")}}},
          {QStringLiteral("RECURSO_IDENTIFICACION"),
           Parte::Cambio,
           {{QStringLiteral("RECU_LIQ_ING_DEV"), QStringLiteral("N")},
            {QStringLiteral("RECU_EMBARGOS"), QStringLiteral("S")},
            {QStringLiteral("RECU_ORGANO"), QStringLiteral("Servicio de Recaudación")},
            {QStringLiteral("RECU_NUM_LIQ"), QStringLiteral("L-77")},
            {QStringLiteral("RECU_IMPORTE"), Currency::fromUnits(12345000)},
            {QStringLiteral("RECU_CONC_IMP"), QStringLiteral("RETENCIONES DE TRABAJO - MODELO 560")},
            {QStringLiteral("RECU_EJERCICIO"), std::int32_t{2003}},
            {QStringLiteral("RECU_PERIODO"), QStringLiteral("5")}}},
          {QStringLiteral("RECURSO_SOLICITUD"),
           Parte::Cambio,
           {{QStringLiteral("RECU_AVAL"), QStringLiteral("S")},
            {QStringLiteral("RECU_IMP_GARAN"), Currency::fromUnits(5000000)}}},
          {QStringLiteral("RECURSO_ALEGACION"), Parte::Cambio, {{QStringLiteral("RECU_ALEGACION"), texto}}},
          {QStringLiteral("RECURSO_DOCUMENTACION"),
           Parte::Cambio,
           {{QStringLiteral("RECU_DOC"), QStringLiteral("Aval bancario")}}}},
         QStringLiteral("RECURSO_IDENTIFICACION"),
         QStringLiteral("RECU_ORGANO")},
    };
}

// Runs each test below once per writ class. The parameter is an index into Casos(), and a fresh
// writ is made for each test, so no number or flag carries over from one test to the next.
class EscritoTest : public EscritosTest, public ::testing::WithParamInterface<int> {
protected:
    // The base SetUp has to come first, because the writ is handed servicios_ here and every store
    // and load goes through them. An index without a case makes at() throw instead of reading past
    // the end.
    void SetUp() override {
        EscritosTest::SetUp();
        caso_ = Casos().at(static_cast<std::size_t>(GetParam()));
        escrito_ = caso_.crear();
        escrito_->PasarServicios(servicios_);
    }
    // The name under which the object manager knows this writ's object, and the key of its
    // instance in a ConjuntoObjetos; for the reply it is "CONTESTACION".
    const QString& objeto() const { return escrito_->Definicion().strObjeto; }

    // A new instance holding the part's values, as a dialog's screen gives it.
    ConjuntoObjetos Conjunto(const Valores& p_Valores) {
        // EXPECT is used here and not ASSERT, because GoogleTest's ASSERT macros can only be used
        // in functions returning void. A property that cannot be assigned is therefore reported by
        // name, and the set is still returned.
        InstanciaObjeto instancia;
        EXPECT_TRUE(escrito_->booNuevo(instancia));
        for (const auto& [propiedad, valor] : p_Valores)
            EXPECT_TRUE(VARGLOBAL::objObjetos(servicios_).AsignarValor(objeto(), propiedad, valor, instancia))
                << propiedad.toStdString();
        ConjuntoObjetos conjunto;
        conjunto.add(instancia, objeto());
        return conjunto;
    }
    // Stores one part through escrito_. For a person p_booAlta is ignored: the address book is
    // asked whether the tax id is there, and the part is an insertion only if it is not. A second
    // writ of the same taxpayer thus updates the row the first one inserted.
    bool Guardar(const Parte& p_Parte, bool p_booAlta) {
        ConjuntoObjetos conjunto = Conjunto(p_Parte.valores);
        if (p_Parte.tipo == Parte::Persona) {
            // Relies on the NIF being the first value; std::get throws if that value holds another
            // type than QString.
            const QString nif = std::get<QString>(p_Parte.valores.front().second);
            return escrito_->booGuardarConexion(conjunto, QStringLiteral("C"), p_Parte.strConexion,
                                                !PRINCIPAL::booExistePersona(servicios_, nif), true);
        }
        return escrito_->booGuardarConexion(conjunto, QStringLiteral("C"), p_Parte.strConexion, p_booAlta, false);
    }
    // Stores the parts in their listed order. A failed ASSERT leaves this helper only and the
    // calling test runs on, so the tests check the number or the data afterwards.
    void GuardarTodo() {
        for (const Parte& parte : caso_.partes)
            ASSERT_TRUE(Guardar(parte, parte.tipo == Parte::Alta)) << parte.strConexion.toStdString();
    }

    CasoEscrito caso_;
    // Declared in the derived fixture, so it is destroyed before the members of the base fixture.
    std::unique_ptr<clsEscrito> escrito_;
};

TEST_P(EscritoTest, IsStoredPartByPartReadBackChangedAndGone) {
    // New: no number yet, and loading it finds nothing.
    EXPECT_EQ(escrito_->lngSecuencia, 0);
    ConjuntoObjetos vacio;
    // Loading a writ without a number fails, but the set is still filled with a blank instance
    // that has as many properties as the object's definition. A caller can therefore show an empty
    // screen without checking for a missing instance.
    EXPECT_FALSE(escrito_->booRecuperarEscrito(vacio));
    ASSERT_TRUE(vacio.contains(objeto()));
    EXPECT_EQ(vacio.find(objeto())->count(),
              VARGLOBAL::objObjetos(servicios_).Objetos.find(objeto())->get()->Propiedades.count());

    GuardarTodo();
    EXPECT_EQ(escrito_->lngSecuencia, 1) << "the first writ of an empty table is number 1";
    EXPECT_FALSE(escrito_->booPrimeraVez) << "a person was stored";
    EXPECT_TRUE(cajas_.requests().empty()) << Cajas().join(u'\n').toStdString();

    ConjuntoObjetos leido;
    ASSERT_TRUE(escrito_->booRecuperarEscrito(leido));
    const InstanciaObjeto& instancia = *leido.find(objeto());
    // Each value of each part is compared as text, so the year given as an integer and the amounts
    // given as Currency go through the same check as the strings.
    for (const Parte& parte : caso_.partes)
        for (const auto& [propiedad, valor] : parte.valores)
            EXPECT_EQ(strValor(instancia, propiedad), objmgr::strValorComoTexto(valor)) << propiedad.toStdString();
    // No part assigns the number. It reaches the instance from the stored row.
    EXPECT_EQ(strValor(instancia, escrito_->Definicion().strPropSecuencia()), QStringLiteral("1"));
    QString nif, nombre;
    escrito_->RecuperarDatosIdentificativos(leido, nif, nombre);
    EXPECT_EQ(nif, QStringLiteral("12345678Z"));
    EXPECT_EQ(nombre, QStringLiteral("O'Connor Núñez, María"));
    // Consultar gives one string per row with the columns joined by '|'. Two rows show that the
    // taxpayer and the representative were each stored once, although their data also went into
    // the writ's own row.
    EXPECT_EQ(
        Consultar(QStringLiteral("SELECT NIF, NOMBRE FROM PERSONAS ORDER BY NIF")),
        (QStringList{QStringLiteral("12345678Z|O'Connor Núñez, María"), QStringLiteral("87654321X|Asesoría & Cía")}));

    // Changed: the changed part is updated, the others stay.
    ConjuntoObjetos cambio = Conjunto({{caso_.strPropiedadCambio, QStringLiteral("Otro órgano")}});
    // Fills in the other values of the changed part, so that the store carries the complete part
    // as a dialog would. The changed property is skipped, otherwise the loop would put the old
    // value back over "Otro órgano".
    for (const Parte& parte : caso_.partes)
        if (parte.strConexion == caso_.strConexionCambio)
            for (const auto& [propiedad, valor] : parte.valores)
                if (propiedad != caso_.strPropiedadCambio)
                    VARGLOBAL::objObjetos(servicios_).AsignarValor(objeto(), propiedad, valor, *cambio.find(objeto()));
    // The insertion flag is false, so the row of the number the writ already has is updated. The
    // count of 1 below confirms that no second row was made.
    ASSERT_TRUE(escrito_->booGuardarConexion(cambio, QStringLiteral("C"), caso_.strConexionCambio, false, false));
    ConjuntoObjetos releido;
    ASSERT_TRUE(escrito_->booRecuperarEscrito(releido));
    EXPECT_EQ(strValor(*releido.find(objeto()), caso_.strPropiedadCambio), QStringLiteral("Otro órgano"));
    // The allegations belong to another connection than the changed part, so finding them intact
    // shows that the update touched the columns of its own part only.
    EXPECT_EQ(strValor(*releido.find(objeto()), escrito_->Definicion().strPropAlegaciones),
              QStringLiteral("Primera línea\r\nSegunda línea con 'comillas'"));
    EXPECT_EQ(Consultar(QStringLiteral("SELECT COUNT(*) FROM ") + escrito_->Definicion().strTabla),
              QStringList{QStringLiteral("1")});

    // Gone (the writs have no deletion of their own: the row is removed
    // underneath): the writ no longer loads, and a later store of one of its
    // parts is a failed store, not a quiet one.
    Ejecutar(QStringLiteral("DELETE FROM ") + escrito_->Definicion().strTabla);
    ConjuntoObjetos perdido;
    EXPECT_FALSE(escrito_->booRecuperarEscrito(perdido));
    // Even after the failed load the set holds an instance, a blank one, so the old text cannot be
    // mistaken for stored data. QString treats null and empty as equal in this comparison.
    EXPECT_EQ(strValor(*perdido.find(objeto()), caso_.strPropiedadCambio), QString());
    cajas_.clear();
    // The next to last part is the allegations in each case: index 4 of the six parts of the reply
    // and the rectification, index 5 of the appeal's seven. It is a plain update, so it needs the
    // row that has just been deleted.
    const Parte& texto = caso_.partes.at(caso_.partes.size() - 2);
    EXPECT_FALSE(Guardar(texto, false));
    EXPECT_EQ(Cajas(), QStringList{QStringLiteral("KVO: No se ha grabado: el escrito o la persona que se quería "
                                                  "modificar ya no está en la base de datos.")});
    // The failed update must not bring the row back by inserting it.
    EXPECT_EQ(Consultar(QStringLiteral("SELECT COUNT(*) FROM ") + escrito_->Definicion().strTabla),
              QStringList{QStringLiteral("0")});
}

TEST_P(EscritoTest, IsNumberedWhenItsFirstPartIsStoredAfterTheHighestNumber) {
    const QString tabla = escrito_->Definicion().strTabla;
    // Leaves a gap on purpose: 3 to 6 are free, but the next number is the highest plus one, 7 + 1
    // = 8.
    Ejecutar(QStringLiteral("INSERT INTO %1 (SECUENCIA) VALUES (1), (2), (7)").arg(tabla));
    // Takes the part that inserts the writ, wherever it stands: the first one in the reply and the
    // rectification, the third in the appeal. No person is stored in this test.
    const Parte& primera =
        *std::find_if(caso_.partes.begin(), caso_.partes.end(), [](const Parte& p) { return p.tipo == Parte::Alta; });
    ASSERT_TRUE(Guardar(primera, true));
    EXPECT_EQ(escrito_->lngSecuencia, 8) << "free numbers below the highest are not used again";

    // A writ that has its number is inserted under it: a second insertion
    // is the duplicate it is, and leaves the number and the new-writ flag.
    const bool booPrimeraVez = escrito_->booPrimeraVez;
    // The writ keeps 8 and tries to insert under it again. If it took a new number instead, a
    // repeated store would quietly leave a second copy as number 9.
    EXPECT_FALSE(Guardar(primera, true));
    EXPECT_EQ(Cajas(),
              QStringList{QStringLiteral("KVO: Ya existe un escrito guardado con el mismo número. No se ha grabado.")});
    EXPECT_EQ(escrito_->lngSecuencia, 8);
    EXPECT_EQ(escrito_->booPrimeraVez, booPrimeraVez);
    EXPECT_EQ(Consultar(QStringLiteral("SELECT SECUENCIA FROM %1 ORDER BY SECUENCIA").arg(tabla)),
              (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("7"), QStringLiteral("8")}));
}

TEST_P(EscritoTest, ANumberThatCannotBeReadNumbersNothing) {
    const QString tabla = escrito_->Definicion().strTabla;
    const Parte& primera =
        *std::find_if(caso_.partes.begin(), caso_.partes.end(), [](const Parte& p) { return p.tipo == Parte::Alta; });
    // A damaged highest number (a text where a number belongs, which the
    // SQL's MAX takes for the highest): the writ is not stored as number 1.
    Ejecutar(QStringLiteral("INSERT INTO %1 (SECUENCIA) VALUES (3), ('abc')").arg(tabla));
    EXPECT_FALSE(Guardar(primera, true));
    EXPECT_EQ(escrito_->lngSecuencia, 0);
    ASSERT_EQ(cajas_.requests().size(), 1u);
    EXPECT_EQ(cajas_.requests()[0].title, QStringLiteral("Calcular secuencia"));
    EXPECT_EQ(Consultar(QStringLiteral("SELECT COUNT(*) FROM ") + tabla), QStringList{QStringLiteral("2")});

    // A query the database refuses: its box, and no number.
    Ejecutar(QStringLiteral("ALTER TABLE %1 RENAME COLUMN SECUENCIA TO NUMERO").arg(tabla));
    cajas_.clear();
    // Set to 5 beforehand so that the reset shows: a failed calculation must leave 0, not an old
    // number under which the writ could later be stored.
    escrito_->lngSecuencia = 5;
    EXPECT_FALSE(escrito_->CalcularSecuencia());
    EXPECT_EQ(escrito_->lngSecuencia, 0);
    EXPECT_EQ(cajas_.titles(), QStringList{QStringLiteral("Consulta SQL")});
    cajas_.clear();
    // The same failure reached through a store: without a number there is no insertion, and the
    // writ stays new.
    EXPECT_FALSE(Guardar(primera, true));
    EXPECT_EQ(escrito_->lngSecuencia, 0);
}

TEST_P(EscritoTest, LoadingANewWritNeverShowsAWritStoredMeanwhile) {
    // This window's writ is new; another store takes number 1 meanwhile.
    std::unique_ptr<clsEscrito> otro = caso_.crear();
    otro->PasarServicios(servicios_);
    // Repeats the steps of Guardar, because that helper stores through escrito_ and this test
    // needs the other writ to take the number. The sets still come from Conjunto, since both writs
    // are of the same class.
    for (const Parte& parte : caso_.partes) {
        ConjuntoObjetos conjunto = Conjunto(parte.valores);
        const bool booAlta =
            parte.tipo == Parte::Alta ||
            (parte.tipo == Parte::Persona &&
             !PRINCIPAL::booExistePersona(servicios_, std::get<QString>(parte.valores.front().second)));
        ASSERT_TRUE(otro->booGuardarConexion(conjunto, QStringLiteral("C"), parte.strConexion, booAlta,
                                             parte.tipo == Parte::Persona));
    }
    ASSERT_EQ(otro->lngSecuencia, 1);
    ConjuntoObjetos carga;
    // escrito_ still has number 0. Row 1 exists by now, but it belongs to the other writ, so the
    // load must fail and leave a blank instance rather than show that row.
    EXPECT_FALSE(escrito_->booRecuperarEscrito(carga));
    EXPECT_EQ(strValor(*carga.find(objeto()), caso_.strPropiedadCambio), QString());
    // The persons are in the address book by now, so Guardar updates them, while the writ itself
    // is inserted as 1 + 1 = 2.
    GuardarTodo();
    EXPECT_EQ(escrito_->lngSecuencia, 2);
}

// The indexes must match the entries of Casos(). The lambda turns each into a readable name, such
// as Escritos/EscritoTest.ANumberThatCannotBeReadNumbersNothing/appeal for index 2.
INSTANTIATE_TEST_SUITE_P(Escritos, EscritoTest, ::testing::Values(0, 1, 2), [](const auto& info) {
    return std::string(Casos().at(static_cast<std::size_t>(info.param)).nombre);
});

// ------------------------------------------------------------ persons

TEST_F(EscritosTest, APersonStoredAgainIsNoFailureAndEndsTheNewWrit) {
    clsRequerimiento escrito;
    escrito.PasarServicios(servicios_);
    InstanciaObjeto instancia;
    ASSERT_TRUE(escrito.booNuevo(instancia));
    VARGLOBAL::objObjetos(servicios_)
        .AsignarValor(QStringLiteral("CONTESTACION"), QStringLiteral("CONT_CON_NIF"), QStringLiteral("12345678Z"),
                      instancia);
    ConjuntoObjetos conjunto;
    conjunto.add(instancia, QStringLiteral("CONTESTACION"));
    // The two flags ask for an insertion and mark the part as a person. Storing a person clears
    // the new-writ flag but leaves the number at 0, since no row of the writ has been made yet.
    ASSERT_TRUE(escrito.booGuardarConexion(conjunto, QStringLiteral("C"), QStringLiteral("PERSONA_CONTRIBUYENTE_REQ"),
                                           true, true));
    EXPECT_FALSE(escrito.booPrimeraVez);
    EXPECT_EQ(escrito.lngSecuencia, 0) << "a person takes no writ number";

    clsRequerimiento otro;
    otro.PasarServicios(servicios_);
    // Asks to insert the same tax id again, which is already in the table. For a person this
    // counts as success and shows no box, unlike the second insertion of a writ, which is refused
    // with a message.
    EXPECT_TRUE(otro.booGuardarConexion(conjunto, QStringLiteral("C"), QStringLiteral("PERSONA_CONTRIBUYENTE_REQ"),
                                        true, true));
    EXPECT_FALSE(otro.booPrimeraVez);
    EXPECT_TRUE(cajas_.requests().empty()) << Cajas().join(u'\n').toStdString();
}

TEST_F(EscritosTest, AStatementTheDatabaseRefusesShowsTheStoragesBox) {
    // The managers loaded by the fixture have to be released first. The extra mapping row is seen
    // only when booInicializarGestores reads the definitions again.
    writsmgr::PRINCIPAL::LiberarObjetosGlobales(servicios_);
    // A connection that maps a column its table lacks.
    Ejecutar(
        QStringLiteral("INSERT INTO INTERFACES_BAS VALUES ('REQ_ALEGACION', 'REQUERIMIENTO', 'NO_HAY', 'N', "
                       "'CONTESTACION', 'CONT_CON_DOC', 'TXT')"));
    ASSERT_TRUE(writsmgr::PRINCIPAL::booInicializarGestores(servicios_, false));
    clsRequerimiento escrito;
    escrito.PasarServicios(servicios_);
    InstanciaObjeto instancia;
    ASSERT_TRUE(escrito.booNuevo(instancia));
    ConjuntoObjetos conjunto;
    conjunto.add(instancia, QStringLiteral("CONTESTACION"));
    // Asked for as an insertion, so the writ takes a number before the statement runs. When the
    // database refuses the statement, that number is reset to 0 and a later store starts afresh.
    EXPECT_FALSE(
        escrito.booGuardarConexion(conjunto, QStringLiteral("C"), QStringLiteral("REQ_ALEGACION"), true, false));
    // The title ends in a space, and the comparison needs it.
    EXPECT_EQ(cajas_.titles(), QStringList{QStringLiteral("Error de grabación en Base de Datos ")});
    EXPECT_EQ(escrito.lngSecuencia, 0) << "the number of a store that did not happen is given back";
    EXPECT_EQ(Consultar(QStringLiteral("SELECT COUNT(*) FROM REQUERIMIENTO")), QStringList{QStringLiteral("0")});
}

TEST_F(EscritosTest, AnEarlierWritKeepsThePersonsItWasStoredWith) {
    // Two replies of one taxpayer, who moved in between: the address book
    // holds the new address, the first writ still the old one.
    std::vector<std::int32_t> numeros;
    // Each pass is one reply. In the first the person is not yet known and is inserted; in the
    // second booExistePersona finds the tax id and the same row gets the new street.
    for (const char* domicilio : {"Calle Vieja", "Calle Nueva"}) {
        clsRequerimiento escrito;
        escrito.PasarServicios(servicios_);
        InstanciaObjeto cabecera;
        ASSERT_TRUE(escrito.booNuevo(cabecera));
        ConjuntoObjetos conjunto;
        conjunto.add(cabecera, QStringLiteral("CONTESTACION"));
        // The header goes first because it inserts the writ's row and sets its number. The update
        // of CONTESTACION_REQUERIMIENTO further down needs both.
        ASSERT_TRUE(escrito.booGuardarConexion(conjunto, QStringLiteral("C"), QStringLiteral("CABECERA_REQUERIMIENTO"),
                                               true, false));
        InstanciaObjeto personas;
        ASSERT_TRUE(escrito.booNuevo(personas));
        const objmgr::clsgestorObjetos& objetos = VARGLOBAL::objObjetos(servicios_);
        objetos.AsignarValor(QStringLiteral("CONTESTACION"), QStringLiteral("CONT_CON_NIF"),
                             QStringLiteral("12345678Z"), personas);
        objetos.AsignarValor(QStringLiteral("CONTESTACION"), QStringLiteral("CONT_CON_VIA"),
                             QString::fromLatin1(domicilio), personas);
        ConjuntoObjetos conjuntoPersonas;
        conjuntoPersonas.add(personas, QStringLiteral("CONTESTACION"));
        ASSERT_TRUE(escrito.booGuardarConexion(
            conjuntoPersonas, QStringLiteral("C"), QStringLiteral("PERSONA_CONTRIBUYENTE_REQ"),
            !PRINCIPAL::booExistePersona(servicios_, QStringLiteral("12345678Z")), true));
        // The same person data go a second time, now into the writ's own row. This copy is what
        // keeps "Calle Vieja" in writ 1 after the address book has moved on to "Calle Nueva".
        ASSERT_TRUE(escrito.booGuardarConexion(conjuntoPersonas, QStringLiteral("C"),
                                               QStringLiteral("CONTESTACION_REQUERIMIENTO"), false, false));
        numeros.push_back(escrito.lngSecuencia);
    }
    EXPECT_EQ(Consultar(QStringLiteral("SELECT VIA FROM PERSONAS")), QStringList{QStringLiteral("Calle Nueva")});
    for (std::size_t i = 0; i < numeros.size(); ++i) {
        clsRequerimiento escrito;
        escrito.PasarServicios(servicios_);
        // Setting the number by hand chooses which stored writ a fresh object loads.
        escrito.lngSecuencia = numeros[i];
        ConjuntoObjetos leido;
        ASSERT_TRUE(escrito.booRecuperarEscrito(leido));
        EXPECT_EQ(strValor(*leido.find(QStringLiteral("CONTESTACION")), QStringLiteral("CONT_CON_VIA")),
                  i == 0 ? QStringLiteral("Calle Vieja") : QStringLiteral("Calle Nueva"));
    }
}

TEST_F(EscritosTest, LoadingStopsAtABlankTaxIdAndFailsWhereARowIsMissing) {
    // The tax ids in the writ's row against those in the address book. A blank id ends the reading
    // with success: in the first case the representative is missing from the address book, yet the
    // load succeeds because the blank taxpayer stops it earlier. An id that is given but has no
    // row makes the load fail.
    const struct {
        const char* what;
        const char* con;
        const char* rep;
        const char* personas;  // the tax ids of the address book
        bool booCarga;
    } casos[] = {
        {"no taxpayer: the person connections are not read", "", "87654321X", "", true},
        {"no representative", "12345678Z", "", "12345678Z", true},
        {"both", "12345678Z", "87654321X", "12345678Z,87654321X", true},
        {"the address book lacks the taxpayer", "12345678Z", "", "", false},
        {"the address book lacks the representative", "12345678Z", "87654321X", "12345678Z", false},
    };
    std::int32_t numero = 0;
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.what);
        // The address book is emptied for each case but the writs stay in their table, so each
        // case needs a number of its own.
        ++numero;
        Ejecutar(QStringLiteral("DELETE FROM PERSONAS"));
        // SkipEmptyParts matters for the cases with an empty address book: without it, splitting
        // "" would give one empty entry and insert a person with a blank tax id.
        for (const QString& nif : QString::fromLatin1(caso.personas).split(u',', Qt::SkipEmptyParts))
            Ejecutar(QStringLiteral("INSERT INTO PERSONAS (NIF) VALUES ('%1')").arg(nif));
        // The first arg call fills %1 with the number, and the second fills the two places left,
        // %2 with the taxpayer and %3 with the representative.
        Ejecutar(QStringLiteral("INSERT INTO REQUERIMIENTO (SECUENCIA, ORGANO, CON_NIF, REP_NIF, ALEGACION) "
                                "VALUES (%1, 'Órgano', '%2', '%3', 'Texto')")
                     .arg(numero)
                     .arg(QLatin1String(caso.con), QLatin1String(caso.rep)));
        clsRequerimiento escrito;
        escrito.PasarServicios(servicios_);
        escrito.lngSecuencia = numero;
        ConjuntoObjetos leido;
        EXPECT_EQ(escrito.booRecuperarEscrito(leido), caso.booCarga);
        // What came before the persons is loaded either way.
        EXPECT_EQ(strValor(*leido.find(QStringLiteral("CONTESTACION")), QStringLiteral("CONT_CON_ALEG")),
                  QStringLiteral("Texto"));
    }
    // A missing person is reported through the return value alone, without a message box.
    EXPECT_TRUE(cajas_.requests().empty()) << Cajas().join(u'\n').toStdString();
}

// ------------------------------------------------------------ what the main program hands over

TEST(EscritosPersonas, AssignedDataFillTheirRecordAndTheFirstValueOfAKeyStays) {
    // Works without services or a database: the assigned data are only collected in the writ, in
    // one record for the taxpayer and one for the representative. The second argument true chooses
    // the representative; without it the value goes to the taxpayer.
    clsRecurso escrito;
    platform::ScopedMessageRecorder cajas;
    escrito.AsignarNIF(QStringLiteral("12345678Z"));
    escrito.AsignarCPO(QStringLiteral("01001"));
    escrito.AsignarNombre(QStringLiteral("Representante"), true);
    EXPECT_TRUE(escrito.booDatosContribuyente());
    EXPECT_TRUE(escrito.booDatosRepresentante());
    EXPECT_EQ(escrito.colContribuyente().value(QStringLiteral("CPO")), QStringLiteral("01001"));
    EXPECT_EQ(escrito.colRepresentante().value(QStringLiteral("NOM")), QStringLiteral("Representante"));
    EXPECT_FALSE(escrito.colContribuyente().contains(QStringLiteral("NOM")));
    EXPECT_TRUE(cajas.requests().empty());
    // The second NIF for the same record is turned down with a box, and the first one stays.
    escrito.AsignarNIF(QStringLiteral("99999999R"));
    EXPECT_EQ(escrito.colContribuyente().value(QStringLiteral("NIF")), QStringLiteral("12345678Z"));
    EXPECT_EQ(cajas.titles(), QStringList{QStringLiteral("AsignarCampo")});
}

// Starts no services of its own, unlike EscritosTest. It only writes the definitions into a
// temporary folder, because the show operations start a set of services for the window and let it
// go when the window closes.
class MostrarTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(carpeta_.isValid());
        prueba::EscribirDefiniciones(carpeta_);
    }
    // The registration is not held by the fixture, while the registered function captures this.
    // Replacing it with an empty one keeps a later test from calling into a fixture that is gone,
    // and gives the test without a window its missing window.
    void TearDown() override {
        for (const char* v : {"F_REQUER", "F_RECTIF", "F_RECURSO"}) RegistrarVentanaEscrito(QString::fromLatin1(v), {});
    }
    // Registers a test window that notes in registro_ what it was given. p_Pasos, if there are
    // any, receive the writ and stand for what a user does in the window.
    void Registrar(const QString& p_strVentana, std::function<void(clsEscrito&)> p_Pasos = {}) {
        RegistrarVentanaEscrito(
            p_strVentana, [this, p_Pasos] { return std::make_unique<prueba::VentanaPrueba>(registro_, p_Pasos); });
    }
    testsupport::TempMainFolder carpeta_;
    platform::ScopedMessageRecorder cajas_;
    // Outlives the window, so the tests can read after closing what the window saw while it was
    // shown.
    prueba::VentanaPrueba::Registro registro_;
};

TEST_F(MostrarTest, TheWindowGetsTheWritAndOnlyTheRecordsGivenWhileTheServicesRun) {
    const struct {
        const char* what;
        std::function<void(clsEscrito&)> asignar;
        bool booContribuyente, booRepresentante;
    } casos[] = {
        {"from a writ menu: no record", [](clsEscrito&) {}, false, false},
        {"only the tax id: a complete record", [](clsEscrito& e) { e.AsignarNIF(QStringLiteral("12345678Z")); }, true,
         false},
        {"only the representative", [](clsEscrito& e) { e.AsignarNIF(QStringLiteral("87654321X"), true); }, false,
         true},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.what);
        // Cleared for each case, otherwise the record pointers and the count of showings from the
        // case before would remain.
        registro_ = {};
        Registrar(QStringLiteral("F_REQUER"));
        clsRequerimiento escrito;
        // Set to 77 so that the reset shows: the window must find 0, or the new writ would be
        // taken for a stored one.
        escrito.lngSecuencia = 77;
        caso.asignar(escrito);
        escrito.MostrarRequerimiento(QStringLiteral("Euskera"), QStringLiteral("560/561"), false);
        EXPECT_EQ(registro_.intMostrada, 1);
        EXPECT_TRUE(registro_.booServiciosAlMostrar);
        EXPECT_EQ(registro_.lngSecuenciaAlMostrar, 0) << "a new writ has no number until it is stored";
        EXPECT_EQ(registro_.strIdioma, QStringLiteral("E"));
        EXPECT_EQ(registro_.strModelo, QStringLiteral("560/561"));
        EXPECT_EQ(registro_.objEscrito, &escrito);
        // A record that received no value is handed over as a null pointer. One assigned value is
        // enough for a complete record: the count below is 12 although only the NIF was given.
        EXPECT_EQ(registro_.colContribuyente != nullptr, caso.booContribuyente);
        EXPECT_EQ(registro_.colRepresentante != nullptr, caso.booRepresentante);
        if (registro_.colContribuyente) {
            EXPECT_EQ(registro_.colContribuyente->count(), 12);
            EXPECT_EQ(registro_.colContribuyente->value(QStringLiteral("NIF")), QStringLiteral("12345678Z"));
        }
        if (registro_.colRepresentante) {
            EXPECT_EQ(registro_.colRepresentante->count(), 12);
        }
        EXPECT_THROW(escrito.objServicios(), FalloEscritos) << "the window's set went when it closed";
        // A separate connection opens the database file after the window has closed.
        platform::Database solo;
        EXPECT_TRUE(solo.open(prueba::strBaseDatos(carpeta_), true, false));
    }
    EXPECT_TRUE(cajas_.requests().empty()) << cajas_.texts().join(u'\n').toStdString();
}

TEST_F(MostrarTest, AWritStoredFromItsWindowIsThereAfterItCloses) {
    // These steps run while the window's services are up, which is why e.objServicios() can be
    // used here. Once MostrarRecurso has returned, the same call would throw. A failed ASSERT
    // leaves the lambda only, so the checks after the showing are still needed.
    Registrar(QStringLiteral("F_RECURSO"), [](clsEscrito& e) {
        InstanciaObjeto instancia;
        ASSERT_TRUE(e.booNuevo(instancia));
        VARGLOBAL::objObjetos(e.objServicios())
            .AsignarValor(QStringLiteral("RECURSO"), QStringLiteral("RECU_REC_NIF"), QStringLiteral("12345678Z"),
                          instancia);
        ConjuntoObjetos conjunto;
        conjunto.add(instancia, QStringLiteral("RECURSO"));
        ASSERT_TRUE(
            e.booGuardarConexion(conjunto, QStringLiteral("E"), QStringLiteral("RECURSO_REPOSICION"), true, false));
    });
    clsRecurso escrito;
    escrito.MostrarRecurso(QStringLiteral("C"), QStringLiteral("560/561"), true);
    // The number given inside the window stays with the writ object after the services are gone.
    EXPECT_EQ(escrito.lngSecuencia, 1);
    // Reads through the folder, since this fixture holds no open services.
    EXPECT_EQ(prueba::Consultar(carpeta_, QStringLiteral("SELECT SECUENCIA, REC_NIF FROM RECURSO")),
              QStringList{QStringLiteral("1|12345678Z")});
}

TEST_F(MostrarTest, NoWindowOrAFailedStartOpensNothingAndHoldsNothing) {
    clsRectificacion escrito;
    // No window is registered at this point, so the call ends with a box naming it, and the writ
    // is left without services.
    escrito.MostrarRectificacion(QStringLiteral("C"), QStringLiteral("560/561"), false);
    EXPECT_EQ(cajas_.texts(), QStringList{QStringLiteral("No se encuentra la ventana 'F_RECTIF'.")});
    EXPECT_EQ(cajas_.titles(), QStringList{QStringLiteral("Mostrar Rectificación")});
    EXPECT_THROW(escrito.objServicios(), FalloEscritos);

    cajas_.clear();
    Registrar(QStringLiteral("F_RECTIF"));
    // The window exists this time, so the missing definition file is what stops the start. The
    // window must not be shown, and the services must not stay with the writ after a start that
    // failed halfway.
    QFile::remove(carpeta_.path(QStringLiteral("_DA/_PRN/DEF_IMP_DA.TXT")));
    escrito.MostrarRectificacion(QStringLiteral("C"), QStringLiteral("560/561"), false);
    EXPECT_EQ(registro_.intMostrada, 0);
    EXPECT_EQ(cajas_.titles(), QStringList{QStringLiteral("Carga del procesador de impresión")});
    EXPECT_THROW(escrito.objServicios(), FalloEscritos);
}

// ------------------------------------------------------------ print preparation

TEST_F(EscritosTest, PrintPreparationDescribesThePeriodAndTurnsTheAppealsMarks) {
    clsRecurso recurso;
    recurso.PasarServicios(servicios_);
    InstanciaObjeto instancia;
    ASSERT_TRUE(recurso.booNuevo(instancia));
    const objmgr::clsgestorObjetos& objetos = VARGLOBAL::objObjetos(servicios_);
    const QString o = QStringLiteral("RECURSO");
    // A mark counts as set only if it is exactly "S" after trimming and changing to upper case. So
    // "s" and " S " become "X", while "N", "", "SS", "si" and even a ready "X" become blank.
    const std::vector<std::pair<const char*, const char*>> marcas = {
        {"RECU_LIQ_ING_DEV", "S"}, {"RECU_PROV_APRE", "s"}, {"RECU_EMBARGOS", " S "}, {"RECU_VALORACION", "N"},
        {"RECU_COMPENSA", ""},     {"RECU_SANCION", "X"},   {"RECU_OTROS", "SS"},     {"RECU_DEPOSITO", "S"},
        {"RECU_AVAL", "n"},        {"RECU_FIANZA", "S"},    {"RECU_SEGURO", "si"}};
    for (const auto& [marca, valor] : marcas)
        objetos.AsignarValor(o, QString::fromLatin1(marca), QString::fromLatin1(valor), instancia);
    // The period is a code, and its description follows the language: with "E", code 4 gives the
    // Basque text for the third quarter. This agrees with the reply's sample data above, where
    // code 3 is the second quarter.
    objetos.AsignarValor(o, QStringLiteral("RECU_PERIODO"), QStringLiteral("4"), instancia);
    ConjuntoObjetos conjunto;
    conjunto.add(instancia, o);
    // Changes the instance inside the set, so the results are read from conjunto and not from the
    // instance added to it.
    recurso.TratarDatos(conjunto, QStringLiteral("E"));
    const InstanciaObjeto& tratado = *conjunto.find(o);
    for (const auto& [marca, valor] : marcas) {
        const bool booMarcada = QString::fromLatin1(valor).trimmed().toUpper() == QLatin1String("S");
        EXPECT_EQ(strValor(tratado, QString::fromLatin1(marca)), booMarcada ? QStringLiteral("X") : QString()) << marca;
    }
    EXPECT_EQ(strValor(tratado, QStringLiteral("RECU_PER_DES")), QStringLiteral("Hirugarren hiruhilekoa"));

    clsRequerimiento requerimiento;
    requerimiento.PasarServicios(servicios_);
    InstanciaObjeto contestacion;
    ASSERT_TRUE(requerimiento.booNuevo(contestacion));
    // Code 6 is January, so the months follow the quarters; the rectification's sample data fit
    // this, with 8 as March. The reply has a period but none of the appeal's marks.
    objetos.AsignarValor(QStringLiteral("CONTESTACION"), QStringLiteral("CONT_PERIODO"), QStringLiteral("6"),
                         contestacion);
    ConjuntoObjetos conjuntoContestacion;
    conjuntoContestacion.add(contestacion, QStringLiteral("CONTESTACION"));
    requerimiento.TratarDatos(conjuntoContestacion, QStringLiteral("C"));
    EXPECT_EQ(strValor(*conjuntoContestacion.find(QStringLiteral("CONTESTACION")), QStringLiteral("CONT_PER_DES")),
              QStringLiteral("Enero"));
    EXPECT_TRUE(cajas_.requests().empty()) << Cajas().join(u'\n').toStdString();
}

// ------------------------------------------------------------ two stores at once

TEST(EscritosConcurrencia, TwoProcessesStoringAtOnceNeverShareANumber) {
    testsupport::TempMainFolder carpeta;
    prueba::EscribirDefiniciones(carpeta);
    // Stores made by each of the two processes, so 2 * 50 = 100 writs in all.
    constexpr int kEscritos = 50;
    std::vector<std::unique_ptr<QProcess>> procesos;
    for (int i = 0; i < 2; ++i) {
        auto p = std::make_unique<QProcess>();
        // Keeps the helper's error text out of its standard output, which is read below as one
        // number per line.
        p->setProcessChannelMode(QProcess::SeparateChannels);
        p->start(QStringLiteral(RD_WRITS_NUMERADOR), {carpeta.mainFolder(), QString::number(kEscritos)});
        ASSERT_TRUE(p->waitForStarted(10000));
        // Each helper reports "listo" once its services are up and then waits. Without this the
        // first could finish its stores before the second had even started, and the two would
        // never compete.
        ASSERT_TRUE(p->waitForReadyRead(20000)) << "the helper did not start its services";
        ASSERT_EQ(p->readLine().trimmed(), QByteArray("listo"));
        procesos.push_back(std::move(p));
    }
    // Both told to go before either is waited for (QProcess writes only
    // while it is waited on).
    for (auto& p : procesos) p->write("ya\n");
    for (auto& p : procesos) ASSERT_TRUE(p->waitForBytesWritten(10000));
    // Shared by both processes' outputs, so a number given to one and then to the other is found
    // as well as one repeated within a single process.
    QSet<int> numeros;
    for (auto& p : procesos) {
        ASSERT_TRUE(p->waitForFinished(120000));
        EXPECT_EQ(p->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardError().toStdString();
        int leidos = 0;
        for (const QByteArray& linea : p->readAllStandardOutput().split('\n')) {
            // The output ends in a line break, so the split leaves an empty last piece that is no
            // number.
            if (linea.trimmed().isEmpty()) continue;
            ++leidos;
            const int n = linea.trimmed().toInt();
            EXPECT_FALSE(numeros.contains(n)) << "number " << n << " given twice";
            numeros.insert(n);
        }
        // The count per process shows that each helper reported all of its stores.
        EXPECT_EQ(leidos, kEscritos);
    }
    EXPECT_EQ(numeros.size(), 2 * kEscritos);
    // Count 100, lowest 1 and highest 100 mean, with no number given twice, that 1 to 100 were all
    // used without a gap. The one arg call fills both places marked %1.
    EXPECT_EQ(prueba::Consultar(carpeta,
                                QStringLiteral("SELECT COUNT(*), MIN(SECUENCIA), MAX(SECUENCIA) FROM REQUERIMIENTO")),
              QStringList{QStringLiteral("%1|1|%1").arg(2 * kEscritos)});
}

}  // namespace
