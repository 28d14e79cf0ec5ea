// The shared procedures of the start-up module over the shipped reference
// and working databases (a fresh copy of the main folder), with the shared
// objects loaded as start-up loads them.
#include "retdesk/modMain.h"
#include "retdesk/modProcedimientos.h"
#include "retdesk/testing/ServiciosPrueba.h"

#include "common/ctlTextBox.h"
#include "common/testing/QStringPrinter.h"
#include "common/platform/Database.h"
#include "common/platform/MessageService.h"
#include "common/testing/TempMainFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>

namespace {

using namespace retdesk;

// Exercises the loading of code lists, the completing of fields, the handling of error lists, the
// reading of a row into an object, and the message texts. Fixture tests work on one servicios_,
// filled before the body and released after it, and cajas_ records the message boxes, so a test
// can check both a result and whether anything was shown. Expected error texts and labels are read
// from the loaded catalogue rather than written out. Tests that rename a table first close the
// shared reading connection. The postal code test uses no fixture and keeps a recorder of its own.
class Procedimientos : public testsupport::MainFolderTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        retdesk_tests::ServiciosPrueba(folder_, servicios_)
            .lectura()
            .escritura()
            .listas()
            .mensajes()
            .objetos()
            .errores()
            .conexiones();
        // HasFailure also counts non-fatal failures from the chain above; the fatal assertion then
        // keeps the test body from running on half-loaded services.
        ASSERT_FALSE(HasFailure());
        // Several tests compare the recorded boxes exactly, so the record must be empty before the
        // body starts.
        ASSERT_TRUE(cajas_.requests().empty()) << cajas_.texts().join('\n').toStdString();
    }
    // googletest calls this even when SetUp stopped at a fatal assertion, so the release also runs
    // on services that were only partly filled.
    void TearDown() override { LiberarObjetosGlobales(servicios_); }

    // A helper that returns a value cannot use ASSERT, so a missing list is only recorded here and
    // the null pointer still reaches the caller.
    std::shared_ptr<errmgr::clsListaErrores> nuevaLista() {
        auto lista = servicios_.goGestorErrores->objCrearListaErrores();
        EXPECT_NE(lista, nullptr);
        return lista;
    }
    // A code that the catalogue does not hold gives an empty text, not a failure.
    QString texto(std::int32_t p_lngCodigo, bool p_booEuskera) {
        const auto def = servicios_.goGestorErrores->objDefError(p_lngCodigo);
        return def ? (p_booEuskera ? def->strDesEus : def->strDesCas) : QString();
    }
    // The label is looked up under DECLARANTE alone, so it serves only errors raised on that
    // object.
    QString etiqueta(QString p_strCampo, bool p_booEuskera) {
        QString objeto = QStringLiteral("DECLARANTE");
        const auto def = servicios_.goGestorErrores->objDefCampo(objeto, p_strCampo);
        return def ? (p_booEuskera ? def->strDesEus : def->strDesCas) : QString();
    }

    // Declared before servicios_ and so destroyed after it: the recorder still exists while the
    // services are being destroyed.
    platform::ScopedMessageRecorder cajas_;
    ServiciosPrograma servicios_;
};

TEST_F(Procedimientos, TheFourteenCodeListsLoadInOrder) {
    const QStringList nombres = {"SIGLAS",
                                 "SECCIONES",
                                 "LISTA_EPIGRAFES_0",
                                 "LISTA_EPIGRAFES_1",
                                 "LISTA_EPIGRAFES_2",
                                 "LISTA_EPIGRAFES_3",
                                 "EPIGRAFES",
                                 "PROVINCIAS",
                                 "MESES",
                                 "ERRORES",
                                 "CODIGOS",
                                 "PERIODOS",
                                 "INI_PER",
                                 "FIN_PER"};
    // One comparison covers names, number and order. The order counts, because a load that fails
    // partway keeps just the lists before the failure.
    EXPECT_EQ(servicios_.Listas->keys(), nombres);
    // A code taken as a number: "01" is keyed "K_1".
    const auto* provincias = servicios_.Listas->find("PROVINCIAS");
    ASSERT_NE(provincias, nullptr);
    ASSERT_NE(provincias->find("K_1"), nullptr);
    EXPECT_EQ(provincias->find("K_1")->value("DES_CAS"), QStringLiteral("ÁLAVA"));
    EXPECT_EQ(provincias->find("K_1")->value("DES_EUS"), QStringLiteral("ARABA"));
    // "CODIGOS" and "PERIODOS" by position, "INI_PER" by period code.
    const auto* codigos = servicios_.Listas->find("CODIGOS");
    ASSERT_NE(codigos, nullptr);
    ASSERT_NE(codigos->find("K_1"), nullptr);
    EXPECT_EQ(codigos->find("K_1")->value("DES_CAS"), QStringLiteral("01M"));
    ASSERT_NE(servicios_.Listas->find("INI_PER"), nullptr);
    ASSERT_NE(servicios_.Listas->find("INI_PER")->find("K_01M"), nullptr);
    // The two lists chain: position 1 of CODIGOS gives "01M", and "K_" plus that code is the key
    // here, which gives "31".
    EXPECT_EQ(servicios_.Listas->find("INI_PER")->find("K_01M")->value("DES_CAS"), QStringLiteral("31"));
}

// The lists read ahead on a thread of their own are the lists loaded in
// their turn, entry by entry and in order; a read ahead that meets a box
// (here a list whose table is gone) gives nothing and shows nothing, so
// that the list is loaded again in its turn with its box.
TEST_F(Procedimientos, TheListsReadAheadAreTheListsOrNothingWithoutABox) {
    std::shared_ptr<storemgr::ColeccionListas> antes;
    // The call takes only a path and none of the shared services. Joining at once means antes is
    // read only after the thread has finished writing it.
    std::thread([&] { antes = colListasLeidasAntes(folder_.path("TD560R04.MDB")); }).join();
    ASSERT_NE(antes, nullptr);
    // Equal names are required before the loop, which dereferences the result of find for each of
    // them in both collections.
    ASSERT_EQ(antes->keys(), servicios_.Listas->keys());
    for (const QString& nombre : servicios_.Listas->keys()) {
        const storemgr::ListaCodigos& esperada = *servicios_.Listas->find(nombre);
        const storemgr::ListaCodigos& leida = *antes->find(nombre);
        ASSERT_EQ(leida.keys(), esperada.keys()) << nombre.toStdString();
        for (const QString& clave : esperada.keys())
            for (const char* campo : {"CODIGO", "DES_CAS", "DES_EUS"})
                EXPECT_EQ(leida.find(clave)->value(campo), esperada.find(clave)->value(campo))
                    << nombre.toStdString() << " " << clave.toStdString() << " " << campo;
    }

    servicios_.goInterfazLectura->CerrarBD();
    {
        // The block ends this connection's lifetime before the file is read again.
        platform::Database db;
        ASSERT_TRUE(db.open(folder_.path("TD560R04.MDB"), false, false));
        ASSERT_TRUE(db.execute("ALTER TABLE LISTA_MESES RENAME TO LISTA_MESES_ANTIGUA"));
    }
    // antes still holds the full collection from the first read, so a null afterwards shows that
    // the failed read replaced it and gave no partial lists.
    std::thread([&] { antes = colListasLeidasAntes(folder_.path("TD560R04.MDB")); }).join();
    EXPECT_EQ(antes, nullptr);
    std::thread([&] { antes = colListasLeidasAntes(folder_.path("NO_EXISTE.MDB")); }).join();
    EXPECT_EQ(antes, nullptr);
    EXPECT_TRUE(cajas_.requests().empty()) << cajas_.texts().join('\n').toStdString();
}

// The load in its turn differs from the read ahead on the same missing table: it shows a box,
// returns false and keeps the lists already loaded.
TEST_F(Procedimientos, AMissingListStopsTheLoadOfTheLaterOnes) {
    servicios_.goInterfazLectura->CerrarBD();
    {
        platform::Database db;
        ASSERT_TRUE(db.open(folder_.path("TD560R04.MDB"), false, false));
        ASSERT_TRUE(db.execute("ALTER TABLE LISTA_MESES RENAME TO LISTA_MESES_ANTIGUA"));
    }
    // The load reads through this shared connection, so it has to be open again after the rename.
    ASSERT_TRUE(servicios_.goInterfazLectura->booConectar(folder_.path("TD560R04.MDB"), false, true));
    // SetUp has already loaded all the lists; without an empty collection the point where the load
    // stops could not be seen.
    servicios_.Listas = std::make_shared<storemgr::ColeccionListas>();
    EXPECT_FALSE(booCargarListas(servicios_));
    // MESES is the ninth list, so the eight before it stay. ERRORES and the others after it are
    // absent although their tables were not touched.
    EXPECT_EQ(servicios_.Listas->keys(),
              (QStringList{"SIGLAS", "SECCIONES", "LISTA_EPIGRAFES_0", "LISTA_EPIGRAFES_1", "LISTA_EPIGRAFES_2",
                           "LISTA_EPIGRAFES_3", "EPIGRAFES", "PROVINCIAS"}));
    EXPECT_EQ(cajas_.requests().size(), 1u);  // the storage's own box
}

TEST_F(Procedimientos, BuscarCampoCompletesTheTextFromTheList) {
    // The text is trimmed and matched as the beginning of a name, without regard to case or
    // accents, and the list's own spelling is written back: "  ála " becomes "ÁLAVA" and "malaga"
    // becomes "MÁLAGA". A text with no match, "  zzz ", stays in the box, trimmed and in capitals.
    const struct {
        const char* escrito;
        const char* idioma;
        const char* resultado;
    } casos[] = {
        {"  ála ", "C", "ÁLAVA"},
        {"ara", "E", "ARABA"},
        {"alba", "C", "ALBACETE"},
        {"  zzz ", "C", "ZZZ"},
        {"", "C", ""},
        {"alacant", "C", "ALACANT"},
        {"alacant", "E", "ALACANT"},
        {"a", "C", "ÁLAVA"},
        {"malaga", "C", "MÁLAGA"},
        {"castellon", "C", "CASTELLÓN"},
        {"Málaga", "E", "MALAGA"},
        {"alb", "C", "ALBACETE"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.escrito);
        ctlTextBox caja;
        caja.Text(QString::fromUtf8(c.escrito));
        // True is expected for "zzz" and for an empty box too: it does not mean that a name was
        // found.
        EXPECT_TRUE(booBuscarCampo(servicios_, caja, "PROVINCIAS", QString::fromLatin1(c.idioma)));
        EXPECT_EQ(caja.Text(), QString::fromUtf8(c.resultado));
    }
    EXPECT_TRUE(cajas_.requests().empty());

    ctlTextBox caja;
    caja.Text("x");
    // A list name that the collection lacks is a real failure: false, and a box titled with the
    // procedure's name.
    EXPECT_FALSE(booBuscarCampo(servicios_, caja, "NO_HAY_TAL_LISTA", "C"));
    EXPECT_EQ(cajas_.titles(), QStringList{"booBuscarCampo"});
}

TEST(CodigoPostal, IsFilledToFiveCharacters) {
    platform::ScopedMessageRecorder cajas;
    // The filling depends on the length after trimming. One digit gets a zero before it and zeros
    // after it, "8" to "08000"; two or three get zeros after them, "260" to "26000"; four get one
    // zero in front, "2601" to "02601". Six digits come back unchanged, and that is the only case
    // with a box.
    const struct {
        const char* codigo;
        const char* resultado;
        bool caja;
    } casos[] = {{"", "", false},           {"   ", "", false},        {" 8 ", "08000", false},
                 {"26", "26000", false},    {"260", "26000", false},   {"2601", "02601", false},
                 {"26001", "26001", false}, {"260011", "260011", true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.codigo);
        // The recorder outlives the cases, so it is emptied for each to be judged on its own box.
        cajas.clear();
        EXPECT_EQ(strFormatearCodigoPostal(QString::fromLatin1(c.codigo)), QString::fromLatin1(c.resultado));
        EXPECT_EQ(cajas.titles(), c.caja ? QStringList{"Formatear Código Postal"} : QStringList());
    }
}

TEST_F(Procedimientos, ObtenerColeccionMovesEveryErrorFirstErrorFirst) {
    for (const bool euskera : {false, true}) {
        SCOPED_TRACE(euskera);
        // The call under test empties the list, so each language needs a new one.
        auto lista = nuevaLista();
        ASSERT_NE(lista, nullptr);
        // Added in the order 1, 7, 3, 1 but expected out as 7, 3, 1, 1: neither the order of
        // adding nor the code number decides. The two errors of code 1 keep their order of adding,
        // CP before $GENERAL.
        ASSERT_TRUE(lista->booAgregarError(1, QString("DECLARANTE"), 1, QString("CP")));
        ASSERT_TRUE(
            lista->booAgregarError(7, QString("DECLARANTE"), 1, QString("NIF"), QString(), 0, 0, QString("X1")));
        ASSERT_TRUE(
            lista->booAgregarError(3, QString("DECLARANTE"), 1, QString("NOMBRE"), QString(), 0, 0, QString("Pérez")));
        ASSERT_TRUE(lista->booAgregarError(1, QString("DECLARANTE"), 1, QString("$GENERAL")));
        GrupoArbolErrores grupo;
        EXPECT_TRUE(booObtenerColeccion(servicios_, *lista, euskera ? "E" : "C", grupo));
        EXPECT_EQ(lista->colErrores.count(), 0);
        ASSERT_EQ(grupo.count(), 4);
        // Positions in the group count from 1, so the four items are at(1) to at(4).
        const auto textos = [&](int i) {
            QStringList t;
            for (const auto& e : *grupo.at(i)) t << e.value;
            return t;
        };
        EXPECT_EQ(textos(1), (QStringList{texto(7, euskera), etiqueta("NIF", euskera), "X1"}));
        // The value was added as "Pérez" and is expected in capitals in the group.
        EXPECT_EQ(textos(2), (QStringList{texto(3, euskera), etiqueta("NOMBRE", euskera), "PÉREZ"}));
        // No value: an item of two texts.
        EXPECT_EQ(textos(3), (QStringList{texto(1, euskera), etiqueta("CP", euskera)}));
        // A finding about the declarant as a whole has no field label.
        EXPECT_EQ(textos(4), (QStringList{texto(1, euskera)}));
    }
    EXPECT_TRUE(cajas_.requests().empty()) << cajas_.texts().join('\n').toStdString();
}

TEST_F(Procedimientos, ObtenerColeccionEndsWhenNoSeriousErrorIsLeft) {
    // A warning in the catalogue: a list that holds it can rank no first
    // error once the serious one is taken.
    auto aviso = std::make_shared<errmgr::clsDefError>();
    aviso->lngCodigo = 9999;
    aviso->strDesCas = "Aviso de prueba";
    aviso->strDesEus = "Proba-oharra";
    aviso->lngOrden = 1;
    // The type is what keeps this entry from being ranked, even though it is added to the list
    // first.
    aviso->strTipo = "AVISO";
    ASSERT_TRUE(servicios_.goGestorErrores->colErrores.add(aviso, "9999"));
    auto lista = nuevaLista();
    ASSERT_TRUE(lista->booAgregarError(9999, QString("DECLARANTE"), 1, QString("NIF")));
    ASSERT_TRUE(lista->booAgregarError(7, QString("DECLARANTE"), 1, QString("NOMBRE")));
    GrupoArbolErrores grupo;
    // Error 7 is moved, then the list still holds the warning but gives no first error, so the
    // result is false. What was moved stays in the group and the warning stays in the list.
    EXPECT_FALSE(booObtenerColeccion(servicios_, *lista, "C", grupo));
    EXPECT_EQ(grupo.count(), 1);
    EXPECT_EQ(lista->colErrores.count(), 1);
    EXPECT_EQ(cajas_.texts(), QStringList{"No existe ningún error Grave en la lista de errores"});
}

TEST_F(Procedimientos, ClaveErrorFindsTheRecordOrMinusOne) {
    auto lista = nuevaLista();
    ASSERT_TRUE(lista->booAgregarError(1, QString("DECLARANTE"), 1, QString("CP")));
    ASSERT_TRUE(lista->booAgregarError(7, QString("DECLARANTE"), 1, QString("NIF")));
    // The result is a position counted from 1, NIF being the second error added. Object, field and
    // code must all match: the misses below change the code, then the object, then use an empty
    // list.
    EXPECT_EQ(intClaveError(*lista, "DECLARANTE", "NIF", 7), 2);
    EXPECT_EQ(intClaveError(*lista, "DECLARANTE", "CP", 1), 1);
    EXPECT_EQ(intClaveError(*lista, "DECLARANTE", "NIF", 1), -1);
    EXPECT_EQ(intClaveError(*lista, "DEC560", "NIF", 7), -1);
    EXPECT_EQ(intClaveError(*nuevaLista(), "DECLARANTE", "NIF", 7), -1);
    EXPECT_TRUE(cajas_.requests().empty());
}

TEST_F(Procedimientos, MostrarErrorShowsTheFirstErrorUnderTheTitle) {
    auto lista = nuevaLista();
    ASSERT_TRUE(lista->booAgregarError(1, QString("DECLARANTE"), 1, QString("CP")));
    ASSERT_TRUE(lista->booAgregarError(7, QString("DECLARANTE"), 1, QString("NIF")));
    QString campo;
    MostrarError(servicios_, *lista, "E", "Veltranialdea", campo);
    // Error 7 is shown although error 1 was added first, and campo receives the field of the error
    // shown.
    EXPECT_EQ(campo, QStringLiteral("NIF"));
    ASSERT_EQ(cajas_.requests().size(), 1u);
    EXPECT_EQ(cajas_.requests()[0].kind, platform::MessageKind::Warning);
    EXPECT_EQ(cajas_.requests()[0].title, QStringLiteral("Veltranialdea"));
    QString otro;
    // otro only takes the field name that strMsgBox also hands back; the text is what is compared.
    EXPECT_EQ(cajas_.requests()[0].text, lista->objPrimerError()->strMsgBox(servicios_.goGestorErrores, "E", otro));
    EXPECT_TRUE(cajas_.requests()[0].text.contains(texto(7, true)));

    // An empty list: only the list's own word that it holds no error.
    cajas_.clear();
    // A marker text, to show that the field name is left untouched when there is no error to show.
    QString ninguno = QStringLiteral("sin tocar");
    MostrarError(servicios_, *nuevaLista(), "C", "Veltranialdea", ninguno);
    EXPECT_EQ(cajas_.texts(), QStringList{"No existe ningún error Grave en la lista de errores"});
    EXPECT_EQ(ninguno, QStringLiteral("sin tocar"));
}

TEST_F(Procedimientos, RecuperarDatosConexionReadsOneRowIntoTheObject) {
    // The doubled quote is SQL's way of writing one quote inside a literal, so the name read back
    // below has a single one.
    ASSERT_TRUE(servicios_.goInterfazEscritura->booEjecutarSQL(
        "INSERT INTO PERSONAS (NIF, NOMBRE, CP, PRO_COD) VALUES ('12345678Z', 'IBÁÑEZ O''DONNELL, MARÍA', '01001', 1)",
        true, true));
    // Builds a data set whose object has only its NIF assigned; the rest is for the call under
    // test to fill in, inside the same set.
    const auto declarante = [this](const QString& p_strNif) {
        objmgr::InstanciaObjeto instancia;
        EXPECT_TRUE(servicios_.goGestorObjetos->booCrearObjeto("DECLARANTE", instancia));
        EXPECT_TRUE(servicios_.goGestorObjetos->AsignarValor("DECLARANTE", "NIF", p_strNif, instancia));
        objmgr::ConjuntoObjetos datos;
        datos.add(instancia, "DECLARANTE");
        return datos;
    };
    objmgr::ConjuntoObjetos datos = declarante("12345678Z");
    EXPECT_TRUE(booRecuperarDatosConexion(servicios_, "DATOS_PERSONA", datos));
    QString nombre;
    EXPECT_TRUE(servicios_.goGestorObjetos->RecuperarValor("DECLARANTE", "NOMBRE", nombre, *datos.find("DECLARANTE")));
    EXPECT_EQ(nombre, QStringLiteral("IBÁÑEZ O'DONNELL, MARÍA"));
    std::int32_t provincia = 0;
    EXPECT_TRUE(
        servicios_.goGestorObjetos->RecuperarValor("DECLARANTE", "PRO_COD", provincia, *datos.find("DECLARANTE")));
    EXPECT_EQ(provincia, 1);

    // No row for the key: a failure, without a box.
    objmgr::ConjuntoObjetos ninguno = declarante("00000000T");
    EXPECT_FALSE(booRecuperarDatosConexion(servicios_, "DATOS_PERSONA", ninguno));
    EXPECT_TRUE(cajas_.requests().empty()) << cajas_.texts().join('\n').toStdString();

    // Another storage given: the row is looked for there.
    auto vacia = std::make_shared<storemgr::clsInterfazAlmacDAO36>();
    ASSERT_TRUE(vacia->booConectar(folder_.path("BDV.mdb"), false, true));
    objmgr::ConjuntoObjetos otra = declarante("12345678Z");
    EXPECT_FALSE(booRecuperarDatosConexion(servicios_, "DATOS_PERSONA", otra, vacia.get()));
    EXPECT_TRUE(cajas_.requests().empty()) << cajas_.texts().join('\n').toStdString();
}

TEST_F(Procedimientos, ObtenerMensajeInTheLanguage) {
    EXPECT_EQ(strObtenerMensaje(servicios_, "CON", 6, "C"),
              QStringLiteral("Esta opción todavía no está disponible en esta versión del programa."));
    // Lower-case group and language codes are accepted like the capitals.
    EXPECT_EQ(strObtenerMensaje(servicios_, "con", 6, "e"),
              QStringLiteral("Aukera hau oraindik ez dago erabilgarri programaren bertsio honetan."));
    EXPECT_EQ(strObtenerMensaje(servicios_, "PAN", 19, "C"),
              QStringLiteral("Otro usuario está utilizando este declarante. Inténtelo más tarde."));
    EXPECT_TRUE(cajas_.requests().empty());
    // Done last, since the fixture's message manager is gone from here on. The caller then gets an
    // empty text and the user a box.
    servicios_.goGestorMensajes.reset();
    EXPECT_EQ(strObtenerMensaje(servicios_, "CON", 6, "C"), QString());
    EXPECT_EQ(cajas_.titles(), QStringList{"Obtener Mensaje"});
}

}  // namespace
