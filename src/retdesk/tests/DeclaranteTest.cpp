// The declarant object over the main folder's working database, with only
// the shared objects it uses and no start-up: a declarant stored, read
// back, changed and deleted; the refusals (a tax id already stored, a
// change whose row is gone, a validation error); and a database that
// refuses the second statement of a store or a deletion, after which
// neither table has changed.
#include "retdesk/testing/ServiciosPrueba.h"

#include "retdesk/clsDeclarante.h"

#include "common/platform/Value.h"
#include "common/testing/QStringPrinter.h"

#include <gtest/gtest.h>

namespace {

// The tests drive the object under test directly and check its effects in two places: the rows
// that SQL returns, and the message boxes collected in cajas_. Most start from declarante(), which
// builds a valid instance inside a set; a test then spoils or changes one property to reach the
// case it wants. The boxes pile up during a test, so cajas_ is cleared before a later step whose
// boxes are counted from zero. The set stays usable after a failed store, and several steps rely
// on that to try again with the same data.
QString q(const char* s) { return QString::fromUtf8(s); }

class Declarante : public retdesk_tests::SinArranque {
protected:
    void SetUp() override {
        SinArranque::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so without this
        // check the lines below would run on services that were not fully set up.
        if (HasFatalFailure()) return;
        retdesk_tests::ServiciosPrueba(folder_, servicios_).modelo();
        hechos(retdesk_tests::miembrosModelo());
    }

    // A declarant that passes every rule, with the texts a name can hold.
    objmgr::ConjuntoObjetos declarante(const QString& p_strNif, const QString& p_strNombre) {
        objmgr::InstanciaObjeto instancia;
        // EXPECT rather than ASSERT, because a fatal assertion can only be used in a function that
        // returns void.
        EXPECT_TRUE(objeto_.booNUEVO(instancia));
        const struct {
            const char* propiedad;
            QString valor;
        } valores[] = {
            {"NIF", p_strNif},   {"NOMBRE", p_strNombre}, {"SIGLAS", q("CL")},        {"CALLE", q("MAYOR")},
            {"PORTAL", q("12")}, {"CP", q("48001")},      {"MUNICIPIO", q("BILBAO")}, {"PROVINCIA", q("BIZKAIA")},
            {"ACT_CLA", q("1")}, {"ACT_EPI", q("5011")},  {"GRAN_EMPRESA", q("N")},
        };
        for (const auto& v : valores)
            EXPECT_TRUE(servicios_.goGestorObjetos->AsignarValor(q("DECLARANTE"), q(v.propiedad), v.valor, instancia));
        // Assigned apart from the table above because it is an integer and the table holds only
        // texts. It agrees with the other values: 48, BIZKAIA and a postcode that begins with 48.
        EXPECT_TRUE(
            servicios_.goGestorObjetos->AsignarValor(q("DECLARANTE"), q("PRO_COD"), std::int32_t(48), instancia));
        objmgr::ConjuntoObjetos set;
        // The tests find the instance again under this same key, with find() or value().
        set.add(instancia, q("DECLARANTE"));
        return set;
    }

    static QString texto(const objmgr::InstanciaObjeto& p_Instancia, const char* p_strPropiedad) {
        return objmgr::strValorComoTexto(p_Instancia.value(q(p_strPropiedad)));
    }

    QStringList filas(const QString& p_strSQL) { return retdesk_tests::filasTrabajo(servicios_, p_strSQL); }

    // A failure here ends only this helper; the calling test carries on with its next line.
    void ejecutar(const QString& p_strSQL) {
        ASSERT_TRUE(servicios_.goInterfazEscritura->Dtb()->execute(p_strSQL))
            << servicios_.goInterfazEscritura->Dtb()->lastError().description().toStdString();
    }

    retdesk::clsDeclarante objeto_{servicios_};
};

TEST_F(Declarante, ANewDeclarantIsStoredReadBackChangedAndDeleted) {
    // The apostrophe would end an SQL text literal if it were not escaped or bound, and the
    // accents show that the text survives the trip to the database and back.
    const QString strNombre = q("IBÁÑEZ O'DONNELL MARÍA");
    objmgr::ConjuntoObjetos set = declarante(q("12345678Z"), strNombre);
    // The second argument tells a new declarant (true) from a change (false). With the last one
    // true, a refusal shows no box.
    ASSERT_TRUE(objeto_.booMEM_BAS(set, true, q("C"), false)) << cajas_.texts().join('\n').toStdString();
    EXPECT_TRUE(cajas_.requests().empty());

    objmgr::InstanciaObjeto leido;
    // The tax id is trimmed and put in capitals before the search, so "  12345678z " finds the row
    // stored as 12345678Z.
    ASSERT_TRUE(objeto_.booBAS_MEM(leido, q("  12345678z ")));
    EXPECT_EQ(texto(leido, "NIF"), q("12345678Z"));
    EXPECT_EQ(texto(leido, "NOMBRE"), strNombre);
    EXPECT_EQ(texto(leido, "CP"), q("48001"));
    EXPECT_EQ(texto(leido, "ACT_EPI"), q("5011"));
    EXPECT_EQ(texto(leido, "PRO_COD"), q("48"));

    // CALLE is stored in PERSONAS and CUENTA in DECLARANTES, so this one change has to reach both
    // tables.
    leido.replace(q("CALLE"), platform::Value(q("NUEVA")));
    leido.replace(q("CUENTA"), platform::Value(q("1234567890")));
    objmgr::ConjuntoObjetos cambio;
    cambio.add(leido, q("DECLARANTE"));
    ASSERT_TRUE(objeto_.booMEM_BAS(cambio, false, q("C"), false));
    EXPECT_EQ(filas(q("SELECT P.CALLE, D.CUENTA FROM PERSONAS P JOIN DECLARANTES D ON P.NIF = D.NIF")),
              QStringList{q("NUEVA|1234567890")});

    // Its returns follow the deletion through the database.
    ejecutar(q("INSERT INTO DECLARACION560 (NIF, EJERCICIO, PERIODO, CONTADOR) VALUES ('12345678Z', 2005, '1T', 1)"));
    ASSERT_TRUE(objeto_.booELIMINAR(leido, q("C")));
    EXPECT_TRUE(filas(q("SELECT NIF FROM PERSONAS")).isEmpty());
    EXPECT_TRUE(filas(q("SELECT NIF FROM DECLARANTES")).isEmpty());
    EXPECT_TRUE(filas(q("SELECT NIF FROM DECLARACION560")).isEmpty());
    // cajas_ is not cleared in this test, so this also covers the change and the deletion.
    EXPECT_TRUE(cajas_.requests().empty()) << cajas_.texts().join('\n').toStdString();
}

TEST_F(Declarante, AnEmptyTaxIdGivesDefaultsAndAMissingDeclarantIsNotRead) {
    objmgr::InstanciaObjeto leido;
    // A leftover property shows that reading empties the instance first instead of adding to what
    // it held.
    leido.add(platform::Value(q("basura")), q("OTRA"));
    // Blanks alone count as an empty tax id: the call succeeds and gives defaults, while an id
    // that is not stored makes it fail.
    ASSERT_TRUE(objeto_.booBAS_MEM(leido, q("   ")));
    EXPECT_FALSE(leido.contains(q("OTRA")));
    EXPECT_EQ(texto(leido, "GRAN_EMPRESA"), q("N"));
    EXPECT_EQ(texto(leido, "NIF"), QString());

    EXPECT_FALSE(objeto_.booBAS_MEM(leido, q("12345678Z")));
    // A person without its declarant row cannot be read either.
    ejecutar(q("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('12345678Z', 'SOLO PERSONA')"));
    EXPECT_FALSE(objeto_.booBAS_MEM(leido, q("12345678Z")));
}

TEST_F(Declarante, ADuplicateTaxIdIsRefusedWithItsMessageOrSilentlyInImportMode) {
    objmgr::ConjuntoObjetos set = declarante(q("12345678Z"), q("PRIMERO UNO DOS"));
    ASSERT_TRUE(objeto_.booMEM_BAS(set, true, q("C"), false));
    // The same tax id with another name, so the final query can tell which of the two was kept.
    objmgr::ConjuntoObjetos otro = declarante(q("12345678Z"), q("SEGUNDO UNO DOS"));
    EXPECT_FALSE(objeto_.booMEM_BAS(otro, true, q("C"), false));
    ASSERT_EQ(cajas_.requests().size(), 1u) << cajas_.texts().join('\n').toStdString();
    EXPECT_EQ(cajas_.requests()[0].title, q("Veltranialdea"));
    EXPECT_EQ(cajas_.requests()[0].text, q("Ya existe un declarante con ese NIF."));
    cajas_.clear();
    EXPECT_FALSE(objeto_.booMEM_BAS(otro, true, q("C"), true));
    EXPECT_TRUE(cajas_.requests().empty());
    EXPECT_EQ(filas(q("SELECT NOMBRE FROM PERSONAS")), QStringList{q("PRIMERO UNO DOS")});
}

TEST_F(Declarante, AChangeWhoseRowIsGoneIsAFailureNotASave) {
    objmgr::ConjuntoObjetos set = declarante(q("12345678Z"), q("NADIE UNO DOS"));
    // Nothing is stored yet. An UPDATE that matches no row is no error in SQL, so the failure has
    // to come from noticing that no row was changed.
    EXPECT_FALSE(objeto_.booMEM_BAS(set, false, q("C"), false));
    ASSERT_EQ(cajas_.requests().size(), 1u);
    EXPECT_EQ(cajas_.requests()[0].title, q("(Declarante) MEM->BAS"));
    EXPECT_TRUE(cajas_.requests()[0].text.contains(q("12345678Z")));
    // Only the declarant row gone: the person row is not changed either.
    ASSERT_TRUE(objeto_.booMEM_BAS(set, true, q("C"), false));
    ejecutar(q("PRAGMA foreign_keys = OFF"));
    ejecutar(q("DELETE FROM DECLARANTES"));
    ejecutar(q("PRAGMA foreign_keys = ON"));
    // find() gives access to the instance inside the set, so the set passed below carries the new
    // name.
    set.find(q("DECLARANTE"))->replace(q("NOMBRE"), platform::Value(q("CAMBIADO UNO DOS")));
    cajas_.clear();
    EXPECT_FALSE(objeto_.booMEM_BAS(set, false, q("C"), false));
    EXPECT_EQ(cajas_.requests().size(), 1u);
    EXPECT_EQ(filas(q("SELECT NOMBRE FROM PERSONAS")), QStringList{q("NADIE UNO DOS")});
}

TEST_F(Declarante, ARefusedSecondStatementLeavesBothTablesAsTheyWere) {
    // The marker value in ACT_PRAL lets the test choose which writes fail. RAISE(ABORT) undoes
    // only the statement that fired the trigger; a PERSONAS row written earlier in the same
    // transaction goes away only if the transaction is rolled back.
    ejecutar(
        q("CREATE TRIGGER falla_declarantes BEFORE INSERT ON DECLARANTES WHEN NEW.ACT_PRAL = 'FALLA' "
          "BEGIN SELECT RAISE(ABORT, 'refused by the test'); END"));
    ejecutar(
        q("CREATE TRIGGER falla_cambio BEFORE UPDATE ON DECLARANTES WHEN NEW.ACT_PRAL = 'FALLA' "
          "BEGIN SELECT RAISE(ABORT, 'refused by the test'); END"));
    // Deletion runs the other way round, with PERSONAS second, so this trigger sits on that table
    // and goes by the name.
    ejecutar(
        q("CREATE TRIGGER falla_borrado BEFORE DELETE ON PERSONAS WHEN OLD.NOMBRE = 'INTOCABLE UNO DOS' "
          "BEGIN SELECT RAISE(ABORT, 'refused by the test'); END"));

    // A new declarant: no person row is left behind.
    objmgr::ConjuntoObjetos nuevo = declarante(q("12345678Z"), q("NUEVO UNO DOS"));
    nuevo.find(q("DECLARANTE"))->replace(q("ACT_PRAL"), platform::Value(q("FALLA")));
    EXPECT_FALSE(objeto_.booMEM_BAS(nuevo, true, q("C"), false));
    ASSERT_EQ(cajas_.requests().size(), 1u);
    EXPECT_EQ(cajas_.requests()[0].title, q("Error de grabación en Base de Datos "));
    EXPECT_TRUE(filas(q("SELECT NIF FROM PERSONAS")).isEmpty());

    // A change: the person row keeps what it held.
    nuevo.find(q("DECLARANTE"))->replace(q("ACT_PRAL"), platform::Value(q("")));
    // With the marker emptied, the same set is stored as new, which would be refused as a
    // duplicate if the failed attempt had left its person row.
    ASSERT_TRUE(objeto_.booMEM_BAS(nuevo, true, q("C"), false));
    // The name belongs to PERSONAS, which is written first, so the new name would remain there if
    // only the second statement were undone.
    nuevo.find(q("DECLARANTE"))->replace(q("NOMBRE"), platform::Value(q("CAMBIADO UNO DOS")));
    nuevo.find(q("DECLARANTE"))->replace(q("ACT_PRAL"), platform::Value(q("FALLA")));
    cajas_.clear();
    EXPECT_FALSE(objeto_.booMEM_BAS(nuevo, false, q("C"), false));
    EXPECT_EQ(cajas_.requests().size(), 1u);
    EXPECT_EQ(filas(q("SELECT NOMBRE FROM PERSONAS")), QStringList{q("NUEVO UNO DOS")});

    // A deletion refused on "PERSONAS": the declarant row is still there.
    objmgr::ConjuntoObjetos intocable = declarante(q("87654321X"), q("INTOCABLE UNO DOS"));
    ASSERT_TRUE(objeto_.booMEM_BAS(intocable, true, q("C"), false));
    cajas_.clear();
    objmgr::InstanciaObjeto instancia = intocable.value(q("DECLARANTE"));
    EXPECT_FALSE(objeto_.booELIMINAR(instancia, q("C")));
    EXPECT_EQ(cajas_.requests().size(), 1u);
    // Filtered by tax id because the declarant stored earlier in this test is still in the table.
    EXPECT_EQ(filas(q("SELECT NIF FROM DECLARANTES WHERE NIF = '87654321X'")), QStringList{q("87654321X")});
}

TEST_F(Declarante, ValidationShowsTheFirstErrorAndNamesItsProperty) {
    objmgr::ConjuntoObjetos valido = declarante(q("12345678Z"), q("GARCIA LOPEZ JUAN"));
    // A marker text, to show that a successful validation leaves the property name alone.
    QString strProp = q("sin tocar");
    EXPECT_TRUE(objeto_.booValidar(valido, strProp, q("C"))) << cajas_.texts().join('\n').toStdString();
    EXPECT_EQ(strProp, q("sin tocar"));
    EXPECT_TRUE(cajas_.requests().empty());

    // The letter of a tax id follows from its number modulo 23: 12345678 leaves 14, which gives Z,
    // so A is wrong while the rest of the declarant stays valid.
    objmgr::ConjuntoObjetos malo = declarante(q("12345678A"), q("GARCIA LOPEZ JUAN"));
    EXPECT_FALSE(objeto_.booValidar(malo, strProp, q("C")));
    EXPECT_EQ(strProp, q("NIF"));
    ASSERT_EQ(cajas_.requests().size(), 1u);
    EXPECT_EQ(cajas_.requests()[0].kind, platform::MessageKind::Warning);
    EXPECT_EQ(cajas_.requests()[0].title, q("Veltranialdea"));
}

}  // namespace
