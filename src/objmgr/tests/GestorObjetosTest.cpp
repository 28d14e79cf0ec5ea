// The object dictionary: loading through a storage, the reading rules of
// the property getters, the box-number index, and the load's failures.
#include "objmgr/tests/GestorPrueba.h"

#include "objmgr/clsgestorObjetos.h"
#include "common/platform/MessageService.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <functional>

using objmgr::clsgestorObjetos;
using platform::ScopedMessageRecorder;
using prueba::AlmacenMemoria;
using prueba::Propiedad;

using prueba::q;

namespace {

// Keeps the values in iteration order and drops the keys, so one comparison covers both content
// and order.
QStringList lista(const platform::Collection<QString>& c) {
    QStringList out;
    for (const auto& e : c) out << e.value;
    return out;
}

}  // namespace

// A manager that has loaded nothing has no objects, but its column, source and sort lists are
// already filled. The load builds its questions to the storage from names like these.
TEST(GestorObjetos, DescriptorsAfterCreation) {
    clsgestorObjetos g;
    EXPECT_TRUE(g.Objetos.isEmpty());
    // The position of a name counts, not just its presence. TIPO is the sixth entry, and
    // GettersApplyTheirReadingRules reads a stored row with valueAt(6) to get the text of that
    // column. A column put in the middle would shift those that follow it.
    EXPECT_EQ(lista(g.Campos), (QStringList{q("OBJETO"),      q("ORDEN"),      q("CAMPO"),
                                            q("DES_CAS"),     q("DES_EUS"),    q("TIPO"),
                                            q("OBLIGATORIO"), q("VAL_DEF"),    q("NUM"),
                                            q("TAG"),         q("CONTADOR"),   q("PARTIDA"),
                                            q("SUBPARTIDA"),  q("TIPO_DATO"),  q("DECIMALES"),
                                            q("TIPO_EXT"),    q("LON_EXT"),    q("TIPO_SAL"),
                                            q("LON_SAL"),     q("ADMITE_NEG"), q("CONTADOR_ALTERNATIVO"),
                                            q("MODALIDAD")}));
    EXPECT_EQ(lista(g.Campos_Origen), QStringList{q("OBJETOS")});
    // Joined with a comma, these two names give the "OBJETO,ORDEN" that the load test expects as
    // the sort of its second call.
    EXPECT_EQ(lista(g.Campos_Orden), (QStringList{q("OBJETO"), q("ORDEN")}));
}

// The load puts two questions to the storage. Call 0 asks for the object names alone and call 1
// for the full property rows, sorted by object and then by order. The recorder stands before the
// load here, so a box shown while loading would be caught.
TEST(GestorObjetos, LoadAsksNamesThenRowsAndKeepsTheirOrder) {
    clsgestorObjetos g;
    AlmacenMemoria almacen(prueba::diccionarioDeclaracion());
    ScopedMessageRecorder boxes;
    ASSERT_TRUE(g.booCargarGestorObjetos(almacen));
    EXPECT_TRUE(boxes.requests().empty()) << boxes.texts().join(u'\n').toStdString();
    // Fatal on a wrong count, because the lines below read the recorded calls by index 0 and 1.
    ASSERT_EQ(almacen.llamadas, 2);
    EXPECT_EQ(almacen.camposPedidos[0], q("OBJETO"));
    EXPECT_EQ(almacen.ordenPedido[0], q("OBJETO"));
    // Columns are separated by commas, so 21 commas plus one make 22, the length of the Campos
    // list checked after creation.
    EXPECT_EQ(almacen.camposPedidos[1].count(u',') + 1, 22);
    EXPECT_EQ(almacen.ordenPedido[1], q("OBJETO,ORDEN"));

    // keys() is compared as a list, so the order of the two objects is checked along with their
    // names.
    EXPECT_EQ(g.Objetos.keys(), (QStringList{q("DEC560"), q("DECLARANTE")}));
    platform::Collection<QString> nombres;
    // The lookup ignores case ("dec560" finds DEC560), while the listed names keep the spelling of
    // the dictionary, such as "Ejercicio". strPropiedad, checked below, gives the same property as
    // "EJERCICIO".
    g.ObtenerListaPropiedades(q("dec560"), nombres);
    EXPECT_EQ(lista(nombres),
              (QStringList{q("Ejercicio"), q("IMPORTE_1"), q("IMPORTE_2"), q("PERCEPTORES"), q("PORCENTAJE"),
                           q("COMPLEMENTARIA"), q("CONCEPTO"), q("NUM_PERIODO"), q("FECHA_PRES"), q("RESERVADO")}));
    // Names as stored from the list, upper-cased by position.
    EXPECT_EQ(g.Objetos.find(q("DEC560"))->get()->strPropiedad(1), q("EJERCICIO"));
    // Positions start at 1, so 10 is the last of the ten names listed above.
    EXPECT_EQ(g.Objetos.find(q("DEC560"))->get()->strPropiedad(10), q("RESERVADO"));
}

// Object and property names are matched without regard to case, separately and together: the calls
// mix lower case, upper case and capitalised names. The recorder is made after the load, so it
// holds just the boxes of the getters.
TEST(GestorObjetos, NamesInAnyCaseFindTheSameDefinition) {
    clsgestorObjetos g;
    ASSERT_TRUE(prueba::cargar(g, prueba::diccionarioDeclaracion()));
    ScopedMessageRecorder boxes;
    EXPECT_EQ(g.strTipoMemoria(q("declarante"), q("nif")), q("STR"));
    EXPECT_EQ(g.lngContador(q("Dec560"), q("importe_1")), 102);
    EXPECT_EQ(g.strDescripcion(q("DEC560"), q("fecha_pres"), q("C")), q("Fecha de presentación"));
    EXPECT_TRUE(boxes.requests().empty());
}

// The rows go in with blanks, lower case, signs and decimals, and the getters are expected to tidy
// them when read. The stored text stays untouched, so a change to a reading rule belongs in the
// getter and not in the load.
TEST(GestorObjetos, GettersApplyTheirReadingRules) {
    // Property P fills nearly the whole row with awkward but readable text. D35, D2X and DX leave
    // the other columns at their defaults and vary the decimals.
    const std::vector<Propiedad> filas = {
        {.objeto = "O",
         .orden = "1",
         .campo = "P",
         .desCas = " Texto castellano ",
         .desEus = "Euskarazko testua",
         .tipo = " cur ",
         .obligatorio = " s ",
         .num = " 12 ",
         .tag = " etiqueta ",
         .contador = "+7",
         .partida = " 12 ",
         .subpartida = " x ",
         .tipoDato = " importe ",
         .decimales = "2.5",
         .tipoExt = "p00im",
         .lonExt = "-3",
         .tipoSal = "txt",
         .lonSal = "40",
         .admiteNeg = "s",
         .contadorAlternativo = "8",
         .modalidad = " modo "},
        {.objeto = "O", .orden = "2", .campo = "D35", .decimales = "3.5"},
        {.objeto = "O", .orden = "3", .campo = "D2X", .decimales = "2abc"},
        {.objeto = "O", .orden = "4", .campo = "DX", .decimales = "abc"},
    };
    clsgestorObjetos g;
    ASSERT_TRUE(prueba::cargar(g, filas));
    ScopedMessageRecorder boxes;
    // Code-like columns are trimmed and upper-cased on the way out: " cur " gives CUR, "p00im"
    // gives P00IM and " etiqueta " gives ETIQUETA.
    EXPECT_EQ(g.strTipoMemoria(q("O"), q("P")), q("CUR"));
    EXPECT_EQ(g.strTipoDato(q("O"), q("P")), q("IMPORTE"));
    EXPECT_EQ(g.strTipoExterno(q("O"), q("P")), q("P00IM"));
    EXPECT_EQ(g.strTipoSalida(q("O"), q("P")), q("TXT"));
    EXPECT_EQ(g.strModalidad(q("O"), q("P")), q("MODO"));
    EXPECT_EQ(g.strTag(q("O"), q("P")), q("ETIQUETA"));
    // The two flags accept a lower-case mark, " x " with blanks around it for the sub-box and "s"
    // for negatives.
    EXPECT_TRUE(g.booSubPartida(q("O"), q("P")));
    EXPECT_TRUE(g.booAdmiteNegativo(q("O"), q("P")));
    // Whole numbers may carry a sign or blanks around them: "+7" gives 7, " 12 " gives 12 and "-3"
    // stays negative.
    EXPECT_EQ(g.lngContador(q("O"), q("P")), 7);
    EXPECT_EQ(g.lngContadorAlternativo(q("O"), q("P")), 8);
    EXPECT_EQ(g.lngPartida(q("O"), q("P")), 12);
    EXPECT_EQ(g.lngNumero(q("O"), q("P")), 12);
    EXPECT_EQ(g.lngLongitudExterna(q("O"), q("P")), -3);
    EXPECT_EQ(g.lngLongitudSalida(q("O"), q("P")), 40);
    // The leading number, halves to the even neighbour.
    EXPECT_EQ(g.intDecimales(q("O"), q("P")), 2);
    // 3.5 lies midway between 3 and 4 and goes to the even 4, just as 2.5 above goes to 2. Plain
    // rounding up would give 3 for 2.5.
    EXPECT_EQ(g.intDecimales(q("O"), q("D35")), 4);
    // Reading stops at the first character that is not part of a number, so "2abc" gives 2 and
    // "abc", with no leading number, gives 0. Neither shows a box, unlike the whole-number columns
    // of the next test.
    EXPECT_EQ(g.intDecimales(q("O"), q("D2X")), 2);
    EXPECT_EQ(g.intDecimales(q("O"), q("DX")), 0);
    // The text as stored, by the trimmed, upper-cased language code.
    for (const char* e : {"E", "e", " E "}) EXPECT_EQ(g.strDescripcion(q("O"), q("P"), q(e)), q("Euskarazko testua"));
    // A code other than E, the empty one included, falls back to the Castilian text. Its outer
    // blanks survive, since descriptions are not trimmed.
    for (const char* c : {"C", "", "X"}) EXPECT_EQ(g.strDescripcion(q("O"), q("P"), q(c)), q(" Texto castellano "));
    EXPECT_TRUE(boxes.requests().empty()) << boxes.texts().join(u'\n').toStdString();
    // Rows are kept as delivered.
    EXPECT_EQ(g.Objetos.find(q("O"))->get()->Propiedades.find(q("P"))->valueAt(6), q(" cur "));
    // D35 sets neither the box nor the sub-box column, so this is the reading of a row that leaves
    // them out.
    EXPECT_FALSE(g.booSubPartida(q("O"), q("D35")));
    EXPECT_EQ(g.lngPartida(q("O"), q("D35")), 0);  // empty box number, no box
    EXPECT_TRUE(boxes.requests().empty());
}

// The load accepts this row: the text of these columns is converted when a getter asks for it, so
// the boxes appear at reading time and not at loading time.
TEST(GestorObjetos, NumberColumnsThatHoldNoWholeNumberAreReported) {
    clsgestorObjetos g;
    ASSERT_TRUE(prueba::cargar(g, {prueba::filaColumnasNoNumericas()}));
    prueba::comprobarColumnasNoNumericas(g);
}

// A getter can miss at two levels, and the title of the box tells which. A missing object is
// reported under one title, and a missing property of a known object under another. In both cases
// the getter still returns a neutral value: empty text, false or 0.
TEST(GestorObjetos, MissingObjectOrPropertyShowsTheRightTitle) {
    clsgestorObjetos g;
    ASSERT_TRUE(prueba::cargar(g, prueba::diccionarioDeclaracion()));
    struct Case {
        const char* getter;
        // Runs the getter and checks its neutral result itself. The getters return texts, truth
        // values and integers, so a common return type would not fit them in one table.
        std::function<void(const QString&, const QString&)> leer;
        // Title expected when the object is missing; the next field is the one for a missing
        // property.
        const char* gestor;
        const char* definicion;
    };
    // Titles are compared exactly, case included: "TAG" for the object and "Tag" for the property,
    // "Tipo externo" and "Tipo Externo". The two counter getters share the title "Contador" at
    // both levels, so a box alone does not tell them apart.
    const Case cases[] = {
        {"strTipoMemoria", [&](auto& o, auto& p) { EXPECT_EQ(g.strTipoMemoria(o, p), QString()); }, "Tipo",
         "Tipo Memoria"},
        {"strTipoDato", [&](auto& o, auto& p) { EXPECT_EQ(g.strTipoDato(o, p), QString()); }, "Tipo Dato", "Tipo Dato"},
        {"strTipoExterno", [&](auto& o, auto& p) { EXPECT_EQ(g.strTipoExterno(o, p), QString()); }, "Tipo externo",
         "Tipo Externo"},
        {"strTipoSalida", [&](auto& o, auto& p) { EXPECT_EQ(g.strTipoSalida(o, p), QString()); }, "Tipo salida",
         "Tipo Salida"},
        {"strModalidad", [&](auto& o, auto& p) { EXPECT_EQ(g.strModalidad(o, p), QString()); }, "Modalidad",
         "Modalidad"},
        {"strTag", [&](auto& o, auto& p) { EXPECT_EQ(g.strTag(o, p), QString()); }, "TAG", "Tag"},
        {"booSubPartida", [&](auto& o, auto& p) { EXPECT_FALSE(g.booSubPartida(o, p)); }, "SubPartida", "SubPartida"},
        {"booAdmiteNegativo", [&](auto& o, auto& p) { EXPECT_FALSE(g.booAdmiteNegativo(o, p)); },
         "Comprobar Admite Negativos", "Admite Negativo"},
        {"lngContador", [&](auto& o, auto& p) { EXPECT_EQ(g.lngContador(o, p), 0); }, "Contador", "Contador"},
        {"lngContadorAlternativo", [&](auto& o, auto& p) { EXPECT_EQ(g.lngContadorAlternativo(o, p), 0); }, "Contador",
         "Contador"},
        {"lngPartida", [&](auto& o, auto& p) { EXPECT_EQ(g.lngPartida(o, p), 0); }, "Partida", "Partida"},
        {"lngNumero", [&](auto& o, auto& p) { EXPECT_EQ(g.lngNumero(o, p), 0); }, "Numero", "Longitud del campo"},
        {"lngLongitudExterna", [&](auto& o, auto& p) { EXPECT_EQ(g.lngLongitudExterna(o, p), 0); }, "Longitud externa",
         "Longitud externa del campo"},
        {"lngLongitudSalida", [&](auto& o, auto& p) { EXPECT_EQ(g.lngLongitudSalida(o, p), 0); }, "Longitud salida",
         "Longitud salida del campo"},
        {"intDecimales", [&](auto& o, auto& p) { EXPECT_EQ(g.intDecimales(o, p), 0); }, "Decimales", "Decimales"},
        {"strDescripcion", [&](auto& o, auto& p) { EXPECT_EQ(g.strDescripcion(o, p, q("C")), QString()); },
         "Obtener Descripción", "Descripcion"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.getter);
        {
            // A recorder in its own block for each call, so the box of the first miss is not
            // counted with the second. Comparing with a list of one title also proves that no
            // further box was shown.
            ScopedMessageRecorder boxes;
            // NIF is a real property, but of DECLARANTE, so the failure here comes from the object
            // name.
            c.leer(q("NO_EXISTE"), q("NIF"));
            EXPECT_EQ(boxes.titles(), QStringList{q(c.gestor)});
        }
        {
            ScopedMessageRecorder boxes;
            c.leer(q("DECLARANTE"), q("NO_EXISTE"));
            EXPECT_EQ(boxes.titles(), QStringList{q(c.definicion)});
        }
    }
    ScopedMessageRecorder boxes;
    platform::Collection<QString> nombres;
    // A marker that must survive: a missing object leaves the caller's list as it was. An object
    // that exists without properties empties the list instead, as
    // AnObjectWithNoPropertiesMakesEmptyInstances shows.
    nombres.add(q("se queda"));
    g.ObtenerListaPropiedades(q("NO_EXISTE"), nombres);
    EXPECT_EQ(lista(nombres), QStringList{q("se queda")});
    EXPECT_EQ(boxes.titles(), QStringList{q("Obtener Lista Propiedades")});
    // A position beyond the last property gives an empty text and a box.
    EXPECT_EQ(g.Objetos.find(q("DECLARANTE"))->get()->strPropiedad(99), QString());
    // The recorder still holds the box from the list above, so the last title is the one to look
    // at.
    EXPECT_EQ(boxes.titles().last(), q("Propiedad"));
}

// Box numbers are indexed across objects: from a number alone the manager finds both the object
// and the property, 9 in DEC560 and 90 in DECLARANTE.
TEST(GestorObjetos, BoxNumberIndexAndCounters) {
    clsgestorObjetos g;
    ASSERT_TRUE(prueba::cargar(g, prueba::diccionarioDeclaracion()));
    ScopedMessageRecorder boxes;
    QString objeto = q("x"), propiedad = q("y");
    EXPECT_TRUE(g.booObtenerObjetoyPropiedadPorPartida(9, objeto, propiedad));
    EXPECT_EQ(objeto, q("DEC560"));
    EXPECT_EQ(propiedad, q("FECHA_PRES"));
    EXPECT_TRUE(g.booObtenerObjetoyPropiedadPorPartida(90, objeto, propiedad));
    EXPECT_EQ(objeto, q("DECLARANTE"));
    // Both variables still hold the names from the hit on 90, so finding them empty shows that a
    // miss clears them. This differs from booContador below, which leaves its key alone on
    // failure.
    EXPECT_FALSE(g.booObtenerObjetoyPropiedadPorPartida(77, objeto, propiedad));
    EXPECT_TRUE(objeto.isEmpty());
    EXPECT_TRUE(propiedad.isEmpty());
    EXPECT_TRUE(g.booExisteNumeroPartida(1));
    EXPECT_FALSE(g.booExisteNumeroPartida(0));  // NOTA's 0 and PROVINCIA's empty box are not indexed
    EXPECT_FALSE(g.booExisteNumeroPartida(77));

    // The key is written on success and kept on failure. After the second call it still reads K_5
    // from the first, so a caller has to look at the result before using it.
    QString clave = q("previa");
    EXPECT_TRUE(g.booContador(q("DECLARANTE"), q("ACTIVO"), objmgr::InstanciaObjeto(), clave));
    EXPECT_EQ(clave, q("K_5"));
    EXPECT_FALSE(g.booContador(q("DECLARANTE"), q("NOTA"), objmgr::InstanciaObjeto(), clave));
    EXPECT_EQ(clave, q("K_5"));
    EXPECT_TRUE(boxes.requests().empty());
}

// The box number is unique over the whole dictionary, not per object: A's PRIMERA and B's SEGUNDA
// clash on 12, and the sub-box mark on SEGUNDA does not exempt it. Rows are indexed one by one, so
// the load ends at the third of the four.
TEST(GestorObjetos, ARepeatedBoxNumberFailsTheLoad) {
    std::vector<Propiedad> filas = {
        {.objeto = "A", .orden = "1", .campo = "PRIMERA", .partida = "12"},
        {.objeto = "A", .orden = "2", .campo = "NEGATIVA", .partida = "-4"},
        {.objeto = "B", .orden = "1", .campo = "SEGUNDA", .partida = "12", .subpartida = "X"},
        {.objeto = "B", .orden = "2", .campo = "TERCERA", .partida = "13"},
    };
    clsgestorObjetos g;
    ScopedMessageRecorder boxes;
    EXPECT_FALSE(prueba::cargar(g, filas));
    // Exactly one box, and fatal otherwise, because the next two lines read its title and text.
    ASSERT_EQ(boxes.requests().size(), 1u);
    EXPECT_EQ(boxes.requests()[0].title, q("Agregar Indice"));
    EXPECT_EQ(boxes.requests()[0].text, q("Hay dos propiedades con el mismo número de partida '12'"));
    // The first one keeps the number; the load stopped before TERCERA.
    QString objeto, propiedad;
    EXPECT_TRUE(g.booObtenerObjetoyPropiedadPorPartida(12, objeto, propiedad));
    EXPECT_EQ(propiedad, q("PRIMERA"));
    // A negative box number is indexed like a positive one; it is 0 that stays out of the index.
    // The entries made before the clash remain after the failed load.
    EXPECT_TRUE(g.booObtenerObjetoyPropiedadPorPartida(-4, objeto, propiedad));
    EXPECT_FALSE(g.booExisteNumeroPartida(13));
}

// Tells apart the failures that show a box, those that are silent and the case that looks like a
// failure but is none. An empty title list stands for no box.
TEST(GestorObjetos, LoadFailures) {
    struct Case {
        const char* nombre;
        std::vector<Propiedad> filas;
        // Names of objects that the storage lists in its first answer but for which it has no rows
        // in the second.
        QStringList sinPropiedades;
        int fallarEn;  // -1: the storage answers every call
        bool resultado;
        QStringList titulos;
    };
    // "P" and "p" clash because names are compared without regard to case. When the storage
    // refuses a call the manager returns false without a box of its own. An object without
    // properties is valid and the load succeeds.
    const Case cases[] = {
        {"repeated property of one object",
         {{.objeto = "A", .orden = "1", .campo = "P"}, {.objeto = "A", .orden = "2", .campo = "p"}},
         {},
         -1,
         false,
         {q("Cargar Propiedad")}},
        {"property without a name",
         {{.objeto = "A", .orden = "1", .campo = ""}},
         {},
         -1,
         false,
         {q("Cargar Propiedad")}},
        {"names refused by the storage", {{.objeto = "A", .campo = "P"}}, {}, 0, false, {}},
        {"rows refused by the storage", {{.objeto = "A", .campo = "P"}}, {}, 1, false, {}},
        {"an object with no properties", {{.objeto = "A", .campo = "P"}}, {q("VACIO")}, -1, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nombre);
        AlmacenMemoria almacen(c.filas, c.sinPropiedades);
        // The index counts calls from 0: 0 refuses the object names and 1 refuses the property
        // rows.
        if (c.fallarEn >= 0) almacen.booFallarEnLlamada[c.fallarEn] = true;
        // A new manager for each case, because loading the same object name twice into one manager
        // is itself a failure.
        clsgestorObjetos g;
        ScopedMessageRecorder boxes;
        EXPECT_EQ(g.booCargarGestorObjetos(almacen), c.resultado);
        EXPECT_EQ(boxes.titles(), c.titulos);
        // A failure when the names are asked for stops before the rows.
        EXPECT_EQ(almacen.llamadas, c.fallarEn == 0 ? 1 : 2);
    }
}

// A load adds to what the manager holds and does not clear it first. On the second run both object
// names are refused with a box each, the load goes on to the rows, and the first repeated property
// ends it: two boxes plus one. To load again, start from a new manager.
TEST(GestorObjetos, ASecondLoadRepeatsEveryNameAndFails) {
    clsgestorObjetos g;
    ASSERT_TRUE(prueba::cargar(g, prueba::diccionarioDeclaracion()));
    ScopedMessageRecorder boxes;
    EXPECT_FALSE(prueba::cargar(g, prueba::diccionarioDeclaracion()));
    EXPECT_EQ(boxes.titles(),
              (QStringList{q("Crear Definicion Objeto"), q("Crear Definicion Objeto"), q("Cargar Propiedad")}));
}

// Unlike a repeated number, an unreadable one does not stop the load: "doce" shows one box titled
// "Partida", P stays out of the index, and Q is still indexed under 12.
TEST(GestorObjetos, ABoxNumberThatIsNoNumberIsShownAndNotIndexed) {
    clsgestorObjetos g;
    ScopedMessageRecorder boxes;
    EXPECT_TRUE(prueba::cargar(g, {{.objeto = "A", .orden = "1", .campo = "P", .partida = "doce"},
                                   {.objeto = "A", .orden = "2", .campo = "Q", .partida = "12"}}));
    EXPECT_EQ(boxes.titles(), QStringList{q("Partida")});
    EXPECT_TRUE(g.booExisteNumeroPartida(12));
}

// VACIO is known by its name alone, and asking for its properties or an instance is a normal
// request that succeeds without a box.
TEST(GestorObjetos, AnObjectWithNoPropertiesMakesEmptyInstances) {
    AlmacenMemoria almacen({{.objeto = "A", .campo = "P"}}, {q("VACIO")});
    clsgestorObjetos g;
    ASSERT_TRUE(g.booCargarGestorObjetos(almacen));
    ScopedMessageRecorder boxes;
    platform::Collection<QString> nombres;
    // The list and the instance both start with something in them, so ending empty proves that the
    // calls replace old content and do not append to it.
    nombres.add(q("x"));
    g.ObtenerListaPropiedades(q("VACIO"), nombres);
    EXPECT_TRUE(nombres.isEmpty());
    objmgr::InstanciaObjeto instancia;
    instancia.add(std::int32_t{1}, q("RESTO"));
    EXPECT_TRUE(g.booCrearObjeto(q("VACIO"), instancia));
    EXPECT_TRUE(instancia.isEmpty());
    EXPECT_TRUE(boxes.requests().empty());
}

// The three parts joined with dots must equal the version text of the build. The folder comes from
// QCoreApplication, so an application object has to exist when this test runs.
TEST(GestorObjetos, VersionIsTheProgramsAndItsFolder) {
    clsgestorObjetos g;
    EXPECT_EQ(QStringLiteral("%1.%2.%3").arg(g.VersionMajor()).arg(g.VersionMinor()).arg(g.VersionRevision()),
              q(RD_PROJECT_VERSION));
    EXPECT_EQ(g.VersionPath(), QCoreApplication::applicationDirPath());
}
