// The shipped databases and object files read by the real bodies, the way
// the main program's start-up and the print module load them: the object
// manager (from the reference database and from the print module's files),
// the code lists, the SQL connections and their design check against the
// working database, the message manager, and one declarant and one return
// written and read back through the connections. Every test works on its
// own copy of the main folder and expects no message box.
#include "DataCheck.h"
#include "QueryRows.h"

#include "msgmgr/clsGestorMensajes.h"
#include "objmgr/clsgestorObjetos.h"
#include "common/platform/Database.h"
#include "common/platform/MessageService.h"
#include "common/platform/TextTrim.h"
#include "printmodmgr/clsInterfazAlmac.h"
#include "querymgr/clsGestorConexSQL.h"
#include "storemgr/clsInterfazAlmacDAO36.h"
#include "common/testing/TempMainFolder.h"

#include <gtest/gtest.h>

namespace {

using objmgr::ConjuntoObjetos;
using objmgr::InstanciaObjeto;
using platform::Currency;

std::string boxes(const platform::MessageRecorder& r) {
    QStringList out;
    for (const auto& b : r.requests()) out << b.title + QStringLiteral(": ") + b.text;
    return out.join(QLatin1Char('\n')).toStdString();
}

using e2e::queryRows;

class ReferenceData : public testsupport::MainFolderTest {
protected:
    QString reference() const { return folder_.path("TD560R04.MDB"); }
    QString working() const { return folder_.path("TD560W04.mdb"); }

    // The object manager as the main program loads it.
    void loadDictionary(objmgr::clsgestorObjetos& objects) {
        storemgr::clsInterfazAlmacDAO36 store;
        ASSERT_TRUE(store.booConectar(reference(), false, true));
        ASSERT_TRUE(objects.booCargarGestorObjetos(store));
    }

    platform::ScopedMessageRecorder boxes_;
};

TEST_F(ReferenceData, ObjectManagerLoadsEveryObject) {
    objmgr::clsgestorObjetos objects;
    loadDictionary(objects);
    if (HasFatalFailure()) return;

    const auto expected =
        queryRows(reference(), "SELECT OBJETO, COUNT(*) FROM OBJETOS GROUP BY OBJETO ORDER BY OBJETO");
    ASSERT_EQ(objects.Objetos.count(), static_cast<int>(expected.size()));
    for (const QStringList& e : expected) {
        SCOPED_TRACE(e[0].toStdString());
        const auto* definition = objects.Objetos.find(e[0]);
        ASSERT_NE(definition, nullptr);
        EXPECT_EQ((*definition)->Propiedades.count(), e[1].toInt());

        // A new instance holds every property, and every getter reads its
        // column without a box (a whole-number column that is not a whole
        // number would show one).
        InstanciaObjeto instance;
        EXPECT_TRUE(objects.booCrearObjeto(e[0], instance));
        EXPECT_EQ(instance.count(), e[1].toInt());
        objmgr::ListaTextos names;
        objects.ObtenerListaPropiedades(e[0], names);
        for (int i = 1; i <= names.count(); ++i) {
            const QString p = names.valueAt(i);
            objects.lngContador(e[0], p);
            objects.lngContadorAlternativo(e[0], p);
            objects.lngPartida(e[0], p);
            objects.lngNumero(e[0], p);
            objects.lngLongitudExterna(e[0], p);
            objects.lngLongitudSalida(e[0], p);
            objects.intDecimales(e[0], p);
            EXPECT_FALSE(objects.strDescripcion(e[0], p, "C").isEmpty()) << p.toStdString();
            EXPECT_FALSE(objects.strDescripcion(e[0], p, "E").isEmpty()) << p.toStdString();
        }
    }
    // The boxes 1 to 39 are the only numbered properties.
    for (int box = 1; box <= 39; ++box) {
        QString object, property;
        EXPECT_TRUE(objects.booObtenerObjetoyPropiedadPorPartida(box, object, property)) << box;
        EXPECT_EQ(object, QStringLiteral("DEC560"));
        EXPECT_EQ(property, QStringLiteral("PARTIDA%1").arg(box, 2, 10, QLatin1Char('0')));
        EXPECT_EQ(objects.strTipoMemoria("DEC560", property),
                  (box <= 11 || box == 34) ? QStringLiteral("LNG") : QStringLiteral("CUR"));
    }
    EXPECT_FALSE(objects.booExisteNumeroPartida(40));
    EXPECT_TRUE(boxes_.requests().empty()) << boxes(boxes_);
}

TEST_F(ReferenceData, PrintModuleFilesGiveTheSameDictionary) {
    objmgr::clsgestorObjetos fromDatabase;
    loadDictionary(fromDatabase);
    if (HasFatalFailure()) return;
    printmodmgr::clsInterfazAlmac files;
    files.strFicheroObjetos(folder_.path("ModImp/_PRN/OBJ_OBJ.TXT"));
    files.strFicheroPropiedades(folder_.path("ModImp/_PRN/OBJ_PRO.TXT"));
    objmgr::clsgestorObjetos fromFiles;
    ASSERT_TRUE(fromFiles.booCargarGestorObjetos(files));

    ASSERT_EQ(fromFiles.Objetos.count(), fromDatabase.Objetos.count());
    for (int o = 1; o <= fromDatabase.Objetos.count(); ++o) {
        const auto& expected = *fromDatabase.Objetos.valueAt(o);
        const auto* got = fromFiles.Objetos.find(expected.strNombre);
        ASSERT_NE(got, nullptr) << expected.strNombre.toStdString();
        ASSERT_EQ((*got)->Propiedades.count(), expected.Propiedades.count());
        for (int p = 1; p <= expected.Propiedades.count(); ++p) {
            const auto& a = *expected.Propiedades.at(p);
            const auto& b = *(*got)->Propiedades.at(p);
            ASSERT_EQ(a.count(), b.count());
            for (int c = 1; c <= a.count(); ++c)
                EXPECT_EQ(b.valueAt(c), a.valueAt(c)) << expected.strNombre.toStdString() << " " << p << "." << c;
        }
    }
    EXPECT_TRUE(boxes_.requests().empty()) << boxes(boxes_);
}

// The objects that each program merges into one map give each counter once,
// in the file form and the screen form alike, and the box table takes the
// return's boxes.
TEST_F(ReferenceData, MergedValueMapsAndBoxTable) {
    objmgr::clsgestorObjetos objects;
    loadDictionary(objects);
    if (HasFatalFailure()) return;
    ConjuntoObjetos set;
    for (const char* name : {"DECLARANTE", "DEC560", "OTROS", "XMLIMP"}) {
        InstanciaObjeto instance;
        ASSERT_TRUE(objects.booCrearObjeto(name, instance));
        set.add(instance, name);
    }
    InstanciaObjeto& dec = *set.at(set.indexOf("DEC560"));
    objects.AsignarValor("DEC560", "PARTIDA01", std::int32_t{3}, dec);
    objects.AsignarValor("DEC560", "PARTIDA12", Currency::parse("1234.5").value(), dec);
    objects.AsignarValor("DEC560", "PARTIDA23", Currency::parse("100.25").value(), dec);

    for (const QStringList& merged : e2e::mergedObjectSets()) {
        objmgr::MapaValores file, screen;
        int expected = 0;
        for (const QString& name : merged) {
            SCOPED_TRACE(name.toStdString());
            EXPECT_TRUE(objects.booObtenerMAC_FIC(*set.find(name), name, file));
            EXPECT_TRUE(objects.booObtenerMAC_IMP(*set.find(name), name, screen));
            objmgr::ListaTextos names;
            objects.ObtenerListaPropiedades(name, names);
            for (int i = 1; i <= names.count(); ++i) expected += objects.lngContador(name, names.valueAt(i)) != 0;
        }
        EXPECT_EQ(file.count(), expected);
        EXPECT_EQ(screen.count(), expected);
        EXPECT_EQ(file.value("K_232"), QStringLiteral("1234.50"));
        EXPECT_EQ(screen.value("K_232"), QStringLiteral("1.234,50"));
    }

    objmgr::TablaPartidas table;
    EXPECT_TRUE(objects.booObtenerTablaPartidas(dec, "DEC560", table));
    EXPECT_EQ(table.count(), 3);
    EXPECT_EQ(table.find("K_1")->value("VALOR"), QStringLiteral("3"));
    EXPECT_EQ(table.find("K_12")->value("VALOR"), QStringLiteral("123450"));
    EXPECT_EQ(table.find("K_23")->value("VALOR"), QStringLiteral("10025"));
    EXPECT_TRUE(boxes_.requests().empty()) << boxes(boxes_);
}

// The fourteen code lists of the main program's start-up, from their
// sources in the reference database.
TEST_F(ReferenceData, CodeListsLoad) {
    constexpr int kSource = -1;
    storemgr::clsInterfazAlmacDAO36 store;
    ASSERT_TRUE(store.booConectar(reference(), false, true));
    const struct {
        const char* list;
        const char* source;
        const char* code;
        bool numeric;
        const char* cas;
        const char* eus;
        const char* order;
        int count;
    } lists[] = {
        {"SIGLAS", "LISTA_SIGLAS", "CODIGO", false, "TXT_CAS", "TXT_EUS", "CODIGO", 21},
        {"SECCIONES", "LISTA_SECCIONES", "CODIGO", false, "DES_CAS", "DES_EUS", "CODIGO", 4},
        // The epigraphs, whose counts are the CSV's (ReferenceListsTest):
        // every row of the source.
        {"LISTA_EPIGRAFES_0", "CONSULTA_EPI_0", "CODIGO", false, "DES_CAS", "DES_EUS", "CODIGO", 1},
        {"LISTA_EPIGRAFES_1", "CONSULTA_EPI_1", "CODIGO", false, "DES_CAS", "DES_EUS", "CODIGO", kSource},
        {"LISTA_EPIGRAFES_2", "CONSULTA_EPI_2", "CODIGO", false, "DES_CAS", "DES_EUS", "CODIGO", kSource},
        {"LISTA_EPIGRAFES_3", "CONSULTA_EPI_3", "CODIGO", false, "DES_CAS", "DES_EUS", "CODIGO", kSource},
        {"EPIGRAFES", "CONSULTA_EPIGRAFES", "CODIGO", false, "DES_CAS", "DES_EUS", "CODIGO", kSource},
        {"PROVINCIAS", "LISTA_PROVINCIAS", "CODIGO", true, "TXT_CAS", "TXT_EUS", "CODIGO", 52},
        {"MESES", "LISTA_MESES", "CODIGO", false, "TXT_CAS", "TXT_EUS", "CODIGO", 12},
        {"ERRORES", "LISTA_ERRORES", "CODIGO", false, "TXT_CAS", "TXT_EUS", "CODIGO", 18},
        {"CODIGOS", "LISTA_PERIODOS", "ORDEN", false, "CODIGO", "CODIGO", "ORDEN", 16},
        {"PERIODOS", "LISTA_PERIODOS", "ORDEN", false, "TXTCAS", "TXTEUS", "ORDEN", 16},
        {"INI_PER", "LISTA_PERIODOS", "CODIGO", false, "DIAS", "MESINI", "MESINI", 16},
        {"FIN_PER", "LISTA_PERIODOS", "CODIGO", false, "DIAS", "MESFIN", "MESFIN", 16},
    };
    storemgr::ColeccionListas all;
    for (const auto& l : lists) {
        SCOPED_TRACE(l.list);
        EXPECT_TRUE(store.booAgregarLista(l.list, l.code, l.numeric, l.cas, l.eus, l.order, l.source, all).toBool());
        ASSERT_NE(all.find(l.list), nullptr);
        const int count =
            l.count != kSource
                ? l.count
                : queryRows(reference(), QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(l.source))[0][0]
                      .toInt();
        EXPECT_EQ(all.find(l.list)->count(), count);
    }
    // The province check walks the keys 1 to n without a gap.
    const storemgr::ListaCodigos& provinces = *all.find("PROVINCIAS");
    for (int i = 1; i <= provinces.count(); ++i) EXPECT_TRUE(provinces.contains(QStringLiteral("K_%1").arg(i))) << i;
    EXPECT_EQ(provinces.find("K_48")->value("DES_EUS"), QStringLiteral("BIZKAIA"));
    // New returns preselect the current month by position; a period's first
    // and last month and day give its dates.
    EXPECT_EQ(all.find("CODIGOS")->valueAt(3).value("DES_CAS"), QStringLiteral("03M"));
    EXPECT_EQ(all.find("PERIODOS")->valueAt(3).value("DES_EUS"), QStringLiteral("Martxoa"));
    EXPECT_EQ(all.find("INI_PER")->find("K_2T")->value("DES_EUS"), QStringLiteral("4"));
    EXPECT_EQ(all.find("FIN_PER")->find("K_2T")->value("DES_CAS"), QStringLiteral("30"));
    EXPECT_EQ(all.find("MESES")->valueAt(12).value("DES_CAS"), QStringLiteral("Diciembre"));
    EXPECT_TRUE(boxes_.requests().empty()) << boxes(boxes_);
}

// Start-up's design check: the connections, loaded from the reference
// database with "PERSONAS" external, against the working database.
TEST_F(ReferenceData, ConnectionDesignCheckPasses) {
    storemgr::clsInterfazAlmacDAO36 read, write;
    ASSERT_TRUE(read.booConectar(reference(), false, true));
    ASSERT_TRUE(write.booConectar(working(), false, false));
    querymgr::clsGestorConexSQL connections;
    ASSERT_TRUE(connections.booCargarConexiones(&read));
    for (const char* name : {"DATOS_PERSONA", "DATOS_DECLARANTE", "DATOS_DEC560", "DATOS_BANCARIOS",
                             "LISTA_DECLARANTES", "LISTA_DECLARACIONES"})
        EXPECT_TRUE(connections.Conexiones().contains(name)) << name;
    connections.colTablasExternas.add("PERSONAS");
    storemgr::ListaDiseño design;
    connections.DiseñoBaseDatos(design);
    EXPECT_EQ(design.count(), 5);  // every connection's table but PERSONAS
    for (int i = 1; i <= design.count(); ++i) EXPECT_NE(design.at(i)->TABLA, QStringLiteral("[PERSONAS]"));
    EXPECT_TRUE(write.booValidarDiseñoBaseDatos(design).toBool());
    EXPECT_TRUE(boxes_.requests().empty()) << boxes(boxes_);
}

// The message manager as start-up initialises it: "CON" preloaded as the
// global and local table, every other owner read on demand; every message
// of the table comes back in both languages.
TEST_F(ReferenceData, MessageManagerPreloadsCon) {
    msgmgr::clsGestorMensajes messages;
    ASSERT_TRUE(messages.booInicializar(reference(), "CON", "CON").toBool());
    const auto all =
        queryRows(reference(), "SELECT OBJETO, CODIGO, TXT_CAS, TXT_EUS FROM MENSAJES ORDER BY OBJETO, CODIGO");
    ASSERT_FALSE(all.empty());
    int con = 0;
    for (const QStringList& m : all) {
        SCOPED_TRACE((m[0] + QLatin1Char(' ') + m[1]).toStdString());
        con += m[0] == QLatin1String("CON");
        EXPECT_EQ(messages.strMensaje(m[0], m[1].toInt(), "C"), platform::trimBlanks(m[2]));
        EXPECT_EQ(messages.strMensaje(m[0].toLower(), m[1].toInt(), " e "), platform::trimBlanks(m[3]));
    }
    EXPECT_GE(con, 5);
    EXPECT_TRUE(boxes_.requests().empty()) << boxes(boxes_);
}

// Every message and error the code looks up by owner and number is shipped.
TEST_F(ReferenceData, NamedMessagesAndErrorsExist) {
    const struct {
        const char* owner;
        std::vector<int> numbers;
    } named[] = {
        {"CLS", {2, 3, 5, 6}},
        {"PAN", {1, 2, 6, 15, 16, 17, 18, 19, 20}},
        {"VAL", {7, 9, 10, 11, 13, 14, 16, 18}},
        {"IMPORTAR", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {"IMP", {1}},
    };
    for (const auto& n : named) {
        for (int number : n.numbers) {
            const auto found = queryRows(
                reference(), QStringLiteral("SELECT TXT_CAS, TXT_EUS FROM MENSAJES WHERE OBJETO = '%1' AND CODIGO = %2")
                                 .arg(n.owner)
                                 .arg(number));
            EXPECT_EQ(found.size(), 1u) << n.owner << " " << number;
        }
    }
    // Findings of the declarant and return rules; all of them block.
    for (int code : {1, 3, 7, 9, 13, 14, 15, 16, 17, 18, 19, 100, 101, 102, 103, 104, 105, 106}) {
        const auto found =
            queryRows(reference(), QStringLiteral("SELECT TIPO FROM LISTA_ERRORES WHERE CODIGO = %1").arg(code));
        ASSERT_EQ(found.size(), 1u) << code;
        EXPECT_EQ(found[0][0], QStringLiteral("GRAVE")) << code;
    }
}

// A declarant and a return written with the generated statements and read
// back through the connections and the two list queries.
TEST_F(ReferenceData, DeclarantAndReturnRoundTrip) {
    objmgr::clsgestorObjetos objects;
    loadDictionary(objects);
    if (HasFatalFailure()) return;
    storemgr::clsInterfazAlmacDAO36 read, write;
    ASSERT_TRUE(read.booConectar(reference(), false, true));
    ASSERT_TRUE(write.booConectar(working(), false, false));
    querymgr::clsGestorConexSQL connections;
    ASSERT_TRUE(connections.booCargarConexiones(&read));

    ConjuntoObjetos set;
    InstanciaObjeto declarant, ret;
    ASSERT_TRUE(objects.booCrearObjeto("DECLARANTE", declarant));
    ASSERT_TRUE(objects.booCrearObjeto("DEC560", ret));
    objects.AsignarValor("DECLARANTE", "NIF", QStringLiteral("B48000000"), declarant);
    objects.AsignarValor("DECLARANTE", "NOMBRE", QStringLiteral("TALLERES O'DONNELL SL"), declarant);
    objects.AsignarValor("DECLARANTE", "PRO_COD", std::int32_t{48}, declarant);
    objects.AsignarValor("DECLARANTE", "ENTIDAD", QStringLiteral("0049"), declarant);
    objects.AsignarValor("DEC560", "EJERCICIO", std::int32_t{2005}, ret);
    objects.AsignarValor("DEC560", "PERIODO", QStringLiteral("2T"), ret);
    objects.AsignarValor("DEC560", "CONTADOR", std::int32_t{1}, ret);
    objects.AsignarValor("DEC560", "PARTIDA01", std::int32_t{2}, ret);
    objects.AsignarValor("DEC560", "PARTIDA12", Currency::parse("1234.5").value(), ret);
    objects.AsignarValor("DEC560", "PARTIDA39", Currency::parse("123.45").value(), ret);
    objects.AsignarValor("DEC560", "FEC_INI", QStringLiteral("01-04-2005"), ret);
    set.add(declarant, "DECLARANTE");
    set.add(ret, "DEC560");

    querymgr::ListaSQL sql;
    ASSERT_TRUE(connections.booGenerarINSERT("DATOS_PERSONA", set, objects, sql));
    ASSERT_TRUE(connections.booGenerarINSERT("DATOS_DECLARANTE", set, objects, sql));
    ASSERT_TRUE(connections.booGenerarINSERT("DATOS_DEC560", set, objects, sql));
    ASSERT_EQ(sql.count(), 3);
    for (int i = 1; i <= sql.count(); ++i) EXPECT_TRUE(write.booEjecutarSQL(sql.valueAt(i), true, true)) << i;

    // The return read back by its key.
    querymgr::ListaSQL select;
    ASSERT_TRUE(connections.booGenerarSELECT("DATOS_DEC560", set, objects, select));
    ColeccionFilas fetched;
    ASSERT_TRUE(write.booRecuperarDatosSQL(select.valueAt(1), fetched));
    ASSERT_EQ(fetched.count(), 1);
    ConjuntoObjetos back;
    InstanciaObjeto backDeclarant, backReturn;
    objects.booCrearObjeto("DECLARANTE", backDeclarant);
    objects.booCrearObjeto("DEC560", backReturn);
    back.add(backDeclarant, "DECLARANTE");
    back.add(backReturn, "DEC560");
    EXPECT_TRUE(connections.booBAS_MEM("DATOS_DEC560", *fetched.at(1), back, objects).toBool());
    Currency amount;
    QString first;
    objects.RecuperarValor("DEC560", "PARTIDA12", amount, *back.find("DEC560"));
    objects.RecuperarValor("DEC560", "FEC_INI", first, *back.find("DEC560"));
    EXPECT_EQ(amount, Currency::parse("1234.5").value());
    EXPECT_EQ(first, QStringLiteral("01-04-2005"));

    // The declarant list and the returns list, as the grids query them.
    const auto listRows = [&](const char* connection, const char* item, const querymgr::CamposWhere& where,
                              const char* order) {
        ConjuntoObjetos filter;
        InstanciaObjeto f;
        objects.booCrearObjeto(item, f);
        objects.AsignarValor(item, "NIF", QStringLiteral("B48000000"), f);
        filter.add(f, item);
        querymgr::CamposOrden orderBy;
        orderBy.add(querymgr::ElementoOrden(QString::fromLatin1(order)));
        SentenciaSQL query;
        EXPECT_TRUE(connections.booGenerarCONSULTA(connection, filter, orderBy, where, objects, query));
        ColeccionFilas result;
        EXPECT_TRUE(write.booRecuperarDatosSQL(query, result));
        std::vector<InstanciaObjeto> items;
        for (int i = 1; i <= result.count(); ++i) {
            ConjuntoObjetos one;
            InstanciaObjeto instance;
            objects.booCrearObjeto(item, instance);
            one.add(instance, item);
            connections.booBAS_MEM(connection, *result.at(i), one, objects);
            items.push_back(*one.find(item));
        }
        return items;
    };
    const auto declarants = listRows("LISTA_DECLARANTES", "LST01_ITEM", {}, "C020_NOMBRE");
    ASSERT_EQ(declarants.size(), 1u);
    QString name;
    objects.RecuperarValor("LST01_ITEM", "NOMBRE", name, declarants[0]);
    EXPECT_EQ(name, QStringLiteral("TALLERES O'DONNELL SL"));

    querymgr::CamposWhere where;
    querymgr::CondicionConsulta condition;
    condition.add(connections.strNombreCampoBas("LISTA_DECLARACIONES", "LST02_ITEM", "NIF"), "CAMPO");
    condition.add(QStringLiteral("="), "OPERADOR");
    where.add(condition);
    const auto returns = listRows("LISTA_DECLARACIONES", "LST02_ITEM", where, "CONTADOR");
    ASSERT_EQ(returns.size(), 1u);
    std::int32_t counter = 0;
    QString period;
    Currency due;
    objects.RecuperarValor("LST02_ITEM", "CONTADOR", counter, returns[0]);
    objects.RecuperarValor("LST02_ITEM", "DES_PERIODO_CAS", period, returns[0]);
    objects.RecuperarValor("LST02_ITEM", "PARTIDA39", due, returns[0]);
    EXPECT_EQ(counter, 1);
    EXPECT_EQ(period, QStringLiteral("2º trimestre"));
    EXPECT_EQ(due, Currency::parse("123.45").value());
    EXPECT_TRUE(boxes_.requests().empty()) << boxes(boxes_);
}

// The working database's own rules that the declarant and return classes
// rely on: a changed tax id carries the declarant and its returns along, a
// deleted declarant takes its returns, a return needs its declarant, and a
// counter is unique over all returns.
TEST_F(ReferenceData, WorkingDatabaseRelationships) {
    platform::Database db;
    ASSERT_TRUE(db.open(working(), false, false));
    const auto run = [&](const QString& sql) { return db.execute(sql) ? 0 : db.lastError().number(); };
    const auto count = [&](const QString& sql) {
        platform::Snapshot s = db.openSnapshot(sql);
        return s.isOpen() ? s.value(0).toInt() : -1;
    };
    for (const char* nif : {"11111111H", "22222222J"}) {
        ASSERT_EQ(run(QStringLiteral("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('%1', 'X')").arg(nif)), 0);
        ASSERT_EQ(run(QStringLiteral("INSERT INTO DECLARANTES (NIF) VALUES ('%1')").arg(nif)), 0);
    }
    ASSERT_EQ(run("INSERT INTO DECLARACION560 (NIF, EJERCICIO, PERIODO, CONTADOR) VALUES ('11111111H', 2005, '1T', 1)"),
              0);
    ASSERT_EQ(run("INSERT INTO DECLARACION560 (NIF, EJERCICIO, PERIODO, CONTADOR) VALUES ('11111111H', 2005, '2T', 2)"),
              0);

    // A counter already taken by another declarant's return: duplicate key.
    EXPECT_EQ(run("INSERT INTO DECLARACION560 (NIF, EJERCICIO, PERIODO, CONTADOR) VALUES ('22222222J', 2005, '1T', 2)"),
              platform::DatabaseError::kDuplicateKey);
    // A return without its declarant.
    EXPECT_EQ(run("INSERT INTO DECLARACION560 (NIF, EJERCICIO, PERIODO, CONTADOR) VALUES ('33333333P', 2005, '1T', 3)"),
              platform::DatabaseError::kRelatedRecordRequired);

    // The change of tax id is one statement on PERSONAS.
    ASSERT_EQ(run("UPDATE PERSONAS SET NIF = '44444444A' WHERE NIF = '11111111H'"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM DECLARANTES WHERE NIF = '44444444A'"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM LST03 WHERE NIF = '44444444A'"), 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM DECLARACION560 WHERE NIF = '11111111H'"), 0);

    // Deleting the declarant row, then the person, as the declarant list does.
    ASSERT_EQ(run("DELETE FROM DECLARANTES WHERE NIF = '44444444A'"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM DECLARACION560"), 0);
    ASSERT_EQ(run("DELETE FROM PERSONAS WHERE NIF = '44444444A'"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM LST01"), 1);
}

// The declarant list's own statement, as the connection writes it, over a
// working database with persons that are not declarants, names equal but
// for case and accents, and the same name more than once: the declarants
// once each, by name, those of one name in the order the persons were
// stored, as a join of persons and declarants gives them; and the engine
// keeps no temporary index to make the rows distinct, which cost a large
// list more per row the longer it was.
TEST_F(ReferenceData, TheDeclarantListIsEveryDeclarantOnceByNameWithoutADistinctIndex) {
    objmgr::clsgestorObjetos objects;
    loadDictionary(objects);
    if (HasFatalFailure()) return;
    storemgr::clsInterfazAlmacDAO36 read;
    ASSERT_TRUE(read.booConectar(reference(), false, true));
    querymgr::clsGestorConexSQL connections;
    ASSERT_TRUE(connections.booCargarConexiones(&read));
    ConjuntoObjetos filter;
    InstanciaObjeto f;
    ASSERT_TRUE(objects.booCrearObjeto("LST01_ITEM", f));
    filter.add(f, "LST01_ITEM");
    querymgr::CamposOrden orderBy;
    orderBy.add(querymgr::ElementoOrden(QStringLiteral("C020_NOMBRE")));
    SentenciaSQL query;
    ASSERT_TRUE(connections.booGenerarCONSULTA("LISTA_DECLARANTES", filter, orderBy, {}, objects, query));
    ASSERT_TRUE(query.strTexto.startsWith(QStringLiteral("SELECT DISTINCT "))) << query.strTexto.toStdString();

    platform::Database db;
    ASSERT_TRUE(db.open(working(), false, false));
    const struct {
        const char* nif;
        const char* nombre;
        bool declarante;
    } personas[] = {
        {"55555555K", "Zubiaurre", true}, {"11111111H", "ñandú álvarez", true}, {"33333333P", "Muñoz", false},
        {"22222222J", "Muñoz", true},     {"44444444A", "ÑANDÚ ÁLVAREZ", true}, {"66666666Q", "Muñoz", true},
        {"77777777B", "Ibáñez", false},   {"88888888Y", "muñoz", true},         {"99999999R", "Nuñez", true},
    };
    for (const auto& p : personas) {
        ASSERT_TRUE(db.execute(QStringLiteral("INSERT INTO PERSONAS (NIF, NOMBRE, MUNICIPIO) VALUES ('%1', '%2', "
                                              "'Bilbao')")
                                   .arg(p.nif, QString::fromUtf8(p.nombre))));
        if (p.declarante) {
            ASSERT_TRUE(db.execute(QStringLiteral("INSERT INTO DECLARANTES (NIF) VALUES ('%1')").arg(p.nif)));
        }
    }
    const auto rows = [&](const QString& sql) {
        QStringList out;
        for (platform::Snapshot s = db.openSnapshot(sql); s.isOpen() && !s.eof(); s.moveNext())
            out << s.value(0) + '|' + s.value(1) + '|' + s.value(2) + '|' + s.value(3);
        return out;
    };
    const QString joined = QStringLiteral(
        "SELECT DISTINCT C010_NIF, C020_NOMBRE, C030_MUNICIPIO, C040_PROVINCIA FROM (SELECT P.NIF AS C010_NIF, "
        "P.NOMBRE AS C020_NOMBRE, P.MUNICIPIO AS C030_MUNICIPIO, P.PROVINCIA AS C040_PROVINCIA FROM PERSONAS P JOIN "
        "DECLARANTES D ON D.NIF = P.NIF) ORDER BY C020_NOMBRE COLLATE ESNOCASE ASC");
    const QStringList list = rows(query.strTexto);
    EXPECT_EQ(list, rows(joined));
    EXPECT_EQ(list, (QStringList{"22222222J|Muñoz|Bilbao|", "66666666Q|Muñoz|Bilbao|", "88888888Y|muñoz|Bilbao|",
                                 "99999999R|Nuñez|Bilbao|", "11111111H|ñandú álvarez|Bilbao|",
                                 "44444444A|ÑANDÚ ÁLVAREZ|Bilbao|", "55555555K|Zubiaurre|Bilbao|"}));
    QStringList plan;
    for (platform::Snapshot s = db.openSnapshot(QStringLiteral("EXPLAIN QUERY PLAN ") + query.strTexto);
         s.isOpen() && !s.eof(); s.moveNext())
        plan << s.value(3);
    ASSERT_FALSE(plan.isEmpty());
    EXPECT_FALSE(plan.join('\n').contains(QStringLiteral("FOR DISTINCT"))) << plan.join('\n').toStdString();
    EXPECT_TRUE(boxes_.requests().empty()) << boxes(boxes_);
}

}  // namespace
