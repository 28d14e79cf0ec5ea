// The writs library's frame: its own database and services, their start and
// release, and the shared operations.

#include "common/platform/Database.h"
#include "common/platform/MessageService.h"
#include "writsmgr/BFG_FOR.h"
#include "writsmgr/PRINCIPAL.h"
#include "writsmgr/VARGLOBAL.h"
#include "writsmgr/tests/EscritosPrueba.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

using namespace writsmgr;
using platform::MessageAnswer;
using platform::MessageKind;
using prueba::EscritosTest;
using testsupport::TempMainFolder;

// True when a connection of this test can take the database alone, i.e.
// nothing (in this process or another) holds it open.
bool booLibre(const QString& p_strBaseDatos) {
    // The flags ask for exclusive and writable access, the opposite of the shared reader opened
    // further down.
    platform::Database db;
    return db.open(p_strBaseDatos, true, false);
}

TEST(MarcoArranque, TheBuiltMainFolderHasAWritableWritsFolder) {
    // The database is opened writable: its journal and lock file go beside it.
    const QFileInfo carpeta(TempMainFolder::programDir() + QStringLiteral("/_DA"));
    EXPECT_TRUE(carpeta.isDir());
    EXPECT_TRUE(carpeta.isWritable());
    EXPECT_TRUE(QFileInfo::exists(carpeta.filePath() + QStringLiteral("/DA.MDB")));
}

TEST(MarcoArranque, TheServicesHoldTheWritsDatabaseSharedUntilReleased) {
    // One set of services goes through both rounds, so the second round also shows that a released
    // set can be started again.
    VARGLOBAL::Servicios servicios;
    for (const bool booPruebas : {false, true}) {
        SCOPED_TRACE(booPruebas ? "test build" : "release build");
        // A new main folder for each round keeps the first round's database and files out of the
        // second.
        TempMainFolder carpeta;
        prueba::EscribirDefiniciones(carpeta);
        // Recording begins before the start, so that any box the services raise while loading is
        // caught.
        platform::ScopedMessageRecorder cajas;
        // The rest of the round uses the services, so a failed start ends the test here and prints
        // the boxes shown.
        ASSERT_TRUE(PRINCIPAL::booInicializarGestores(servicios, booPruebas))
            << cajas.texts().join(u'\n').toStdString();
        EXPECT_TRUE(cajas.requests().empty());
        ASSERT_TRUE(VARGLOBAL::booServiciosIniciados(servicios));

        // Shared: another shared reader gets in, nobody gets it alone.
        EXPECT_FALSE(booLibre(prueba::strBaseDatos(carpeta)));
        platform::Database lector;
        EXPECT_TRUE(lector.open(prueba::strBaseDatos(carpeta), false, true));
        // The reader has to be closed before the exclusive check below, or the test's own
        // connection would make the database look held.
        lector.close();

        printproc::ClsProcesadorImpresion& impresion = VARGLOBAL::objImpresion(servicios);
        EXPECT_EQ(impresion.lngNumPaginas(), 8);
        // The draft picture has a path when the start was asked for tests and stays empty
        // otherwise; the folder and the eight pages are the same in both.
        EXPECT_EQ(impresion.strBorradorWMF(),
                  booPruebas ? carpeta.path(QStringLiteral("_DA/_WMF/BOR.BMP")) : QString());
        EXPECT_EQ(impresion.strRutaArchivo(), carpeta.path(QStringLiteral("_DA/_WMF")));
        // Reading one text in Euskera shows that the message table was loaded from this database,
        // not merely that the object exists.
        EXPECT_EQ(VARGLOBAL::objMensajes(servicios).strMensaje(QStringLiteral("CON"), 1, QStringLiteral("E")),
                  QStringLiteral("Idazkiak"));

        PRINCIPAL::LiberarObjetosGlobales(servicios);
        EXPECT_FALSE(VARGLOBAL::booServiciosIniciados(servicios));
        // Exclusive access succeeds only once all the services have let go of the file, so this
        // catches a connection left open by any of them.
        EXPECT_TRUE(booLibre(prueba::strBaseDatos(carpeta)));
        PRINCIPAL::LiberarObjetosGlobales(servicios);  // harmless a second time
    }
}

// Each case damages one thing that the start needs. Some are found early and others after the
// database is already in use, so the start must undo whatever it had built before it gives up.
TEST(MarcoArranque, AFailedStartShowsTheFailingServicesBoxAndLeavesNothingHeld) {
    VARGLOBAL::Servicios servicios;
    // One row per damage: what is broken, how to break it in a given folder, and the title of the
    // box expected for it. Two rows share the title "Consulta SQL", and there the trace text tells
    // them apart.
    const struct {
        const char* what;
        // Runs after the definitions have been written and before the start, so it always works on
        // a complete folder.
        std::function<void(const TempMainFolder&)> estropear;
        const char* titulo;  // the box of the service that failed
    } casos[] = {
        {"no page-layout file",
         [](const TempMainFolder& c) { QFile::remove(c.path(QStringLiteral("_DA/_PRN/DEF_IMP_DA.TXT"))); },
         "Carga del procesador de impresión"},
        {"no writs database", [](const TempMainFolder& c) { QFile::remove(prueba::strBaseDatos(c)); }, "Base de Datos"},
        {"no message table",
         [](const TempMainFolder& c) { prueba::Ejecutar(c, QStringLiteral("DROP TABLE MENSAJES")); }, "Cargar Tabla"},
        {"no object dictionary",
         [](const TempMainFolder& c) { prueba::Ejecutar(c, QStringLiteral("ALTER TABLE OBJETOS RENAME TO OBJ")); },
         "Consulta SQL"},
        {"no connection table",
         [](const TempMainFolder& c) { prueba::Ejecutar(c, QStringLiteral("DROP TABLE INTERFACES_BAS")); },
         "Consulta SQL"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.what);
        // Damage must not carry over, so each case has its own folder. The set of services is
        // shared instead, which relies on each failed start leaving it empty.
        TempMainFolder carpeta;
        prueba::EscribirDefiniciones(carpeta);
        caso.estropear(carpeta);
        // Created after the damage is done, so the recorder holds boxes from the start alone.
        platform::ScopedMessageRecorder cajas;
        EXPECT_FALSE(PRINCIPAL::booInicializarGestores(servicios, false));
        // Looks for the title among the boxes instead of comparing the whole list, so other boxes
        // may go with it.
        EXPECT_TRUE(cajas.titles().contains(QString::fromUtf8(caso.titulo))) << cajas.titles().join(u',').toStdString();
        EXPECT_FALSE(cajas.titles().contains(QStringLiteral("Inicializar"))) << "the library adds no box of its own";
        const VARGLOBAL::Servicios& s = servicios;
        // None of the six pointers may survive, not even those of services that had started before
        // the one that failed.
        EXPECT_FALSE(s.objInterfazAlmacenamiento || s.objGestorMensajes || s.objGestorPantallas || s.objGestorObjetos ||
                     s.objGestorConexionesSQL || s.objProcesadorImpresion);
        // One case deletes the database, and there is then no file whose lock could be checked.
        if (QFile::exists(prueba::strBaseDatos(carpeta))) {
            EXPECT_TRUE(booLibre(prueba::strBaseDatos(carpeta)));
        }
    }
}

TEST(MarcoArranque, ASecondStartReplacesTheFirstSet) {
    VARGLOBAL::Servicios servicios;
    TempMainFolder carpeta;
    prueba::EscribirDefiniciones(carpeta);
    ASSERT_TRUE(PRINCIPAL::booInicializarGestores(servicios, false));
    // Kept for its address alone. The second start may destroy this object, so the pointer is
    // compared later and not dereferenced.
    const objmgr::clsgestorObjetos* primero = servicios.objGestorObjetos.get();
    // No release in between: starting over a running set must deal with the old one by itself.
    ASSERT_TRUE(PRINCIPAL::booInicializarGestores(servicios, true));
    EXPECT_NE(servicios.objGestorObjetos.get(), primero);
    // The first start was made with false and had no draft picture, so a path here shows that the
    // second start's settings are in force.
    EXPECT_FALSE(VARGLOBAL::objImpresion(servicios).strBorradorWMF().isEmpty());
    PRINCIPAL::LiberarObjetosGlobales(servicios);
    // One release must be enough. A connection left over from the first set would still hold the
    // file and fail this check.
    EXPECT_TRUE(booLibre(prueba::strBaseDatos(carpeta)));
}

TEST(MarcoArranque, OperationsWithoutServicesAnswerFailureInTheirBox) {
    // Never started, so every operation below finds its services missing and has to answer with
    // its own failure value: false, or an empty text for the description.
    VARGLOBAL::Servicios servicios;
    platform::ScopedMessageRecorder cajas;
    EXPECT_FALSE(PRINCIPAL::booExistePersona(servicios, QStringLiteral("12345678Z")));
    EXPECT_EQ(PRINCIPAL::strDescripcionPeriodo(servicios, QStringLiteral("2"), QStringLiteral("C")), QString());
    ConjuntoObjetos objetos;
    EXPECT_FALSE(PRINCIPAL::booRecuperarDatosConexion(servicios, QStringLiteral("CABECERA_REQUERIMIENTO"), objetos));
    // Comparing the whole list fixes both the number and the order: one box per operation, each
    // with that operation's own title.
    EXPECT_EQ(cajas.titles(), (QStringList{QStringLiteral("Existe persona"), QStringLiteral("Descripción período"),
                                           QStringLiteral("Recuperar datos conexion")}));
}

// ------------------------------------------------------------ the error box

ItemError Item(std::int32_t p_lngCodigo, const QString& p_strTipo, const QString& p_strCampo) {
    ItemError item;
    item.add(p_lngCodigo, QStringLiteral("COD"));
    item.add(QStringLiteral("CONTESTACION"), QStringLiteral("OBJ"));
    item.add(p_strCampo, QStringLiteral("CMP1"));
    item.add(QString(), QStringLiteral("CMP2"));
    item.add(p_strTipo, QStringLiteral("TIP"));
    return item;
}

TEST_F(EscritosTest, TheErrorBoxShowsTheFirstFindingWithItsFieldInTheLanguage) {
    // With a property, the text is followed by a colon, a line break and the property's
    // description in the same language; without one, not even the colon appears.
    const struct {
        const char* idioma;
        const char* campo;
        const char* texto;
    } casos[] = {
        {"C", "CONT_CON_NIF", "Falta un dato obligatorio:\nNIF del contribuyente"},
        {"E", "CONT_CON_NIF", "Derrigorrezko datu bat falta da:\nZergadunaren IFZ"},
        {"C", "", "Falta un dato obligatorio"},
        {"E", "", "Derrigorrezko datu bat falta da"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(std::string(caso.idioma) + caso.campo);
        // The recorder belongs to the fixture and lives through all the cases, so it is emptied to
        // count the boxes of this one.
        cajas_.clear();
        ListaErrores errores;
        errores.add(Item(1, QStringLiteral("GRV"), QString::fromLatin1(caso.campo)));
        errores.add(Item(2, QStringLiteral("GRV"), QStringLiteral("CONT_REP_NIF")));  // never shown
        // Starts as the opposite of the expected value, so the check proves that the call set it.
        bool booSi = true;
        // The result is the property of the finding shown, which lets a caller know where to put
        // the focus.
        EXPECT_EQ(PRINCIPAL::MostrarError(servicios_, errores, QStringLiteral("CONTESTACION"),
                                          QString::fromLatin1(caso.idioma), QStringLiteral("Título"), false, booSi),
                  QString::fromLatin1(caso.campo));
        EXPECT_FALSE(booSi);
        // Asserted because the lines below index the first box.
        ASSERT_EQ(cajas_.requests().size(), 1u);
        EXPECT_EQ(cajas_.requests()[0].kind, MessageKind::Information);
        EXPECT_EQ(cajas_.requests()[0].title, QStringLiteral("Título"));
        EXPECT_EQ(cajas_.requests()[0].text, QString::fromUtf8(caso.texto));
    }
}

TEST_F(EscritosTest, TheErrorBoxAsksWhenToldAndAnswersYesOnlyForYes) {
    for (const MessageAnswer respuesta : {MessageAnswer::Yes, MessageAnswer::No}) {
        cajas_.clear();
        // The answer is prepared before the call, since the box is answered while the call is
        // running.
        cajas_.script(respuesta);
        ListaErrores errores;
        // AVI with 1 is the question about missing texts, and it names no property.
        errores.add(Item(1, QStringLiteral("AVI"), QString()));
        bool booSi = false;
        EXPECT_EQ(PRINCIPAL::MostrarError(servicios_, errores, QStringLiteral("CONTESTACION"), QStringLiteral("C"),
                                          QStringLiteral("Contestación a Requerimiento"), true, booSi),
                  QString());
        // The flag starts as false, so Yes is seen to change it and No to leave it false.
        EXPECT_EQ(booSi, respuesta == MessageAnswer::Yes);
        ASSERT_EQ(cajas_.requests().size(), 1u);
        EXPECT_EQ(cajas_.requests()[0].kind, MessageKind::Question);
        EXPECT_EQ(cajas_.requests()[0].buttons, platform::MessageButtons::YesNo);
        EXPECT_TRUE(cajas_.requests()[0].text.startsWith(QStringLiteral("No ha escrito alegaciones")));
    }
    cajas_.clear();
    bool booSi = true;
    // A list without findings has nothing to show: the operation reports that in a box with its
    // own title and returns an empty property.
    EXPECT_EQ(PRINCIPAL::MostrarError(servicios_, ListaErrores(), QStringLiteral("CONTESTACION"), QStringLiteral("C"),
                                      QStringLiteral("T"), false, booSi),
              QString());
    EXPECT_EQ(cajas_.titles(), QStringList{QStringLiteral("Mostrar Error")});
}

// ------------------------------------------------------------ cutting a text into lines

TEST(MarcoTexto, ATextIsCutIntoLinesAtLineEndsBlanksOrTheWidth) {
    // A carriage return alone ends a line just as CR LF does. The expected rests below end in one
    // even where the given text has none.
    const QString cr(QChar(13));
    const QString crlf = cr + QChar(10);
    // The maximum counts the lines of the whole collection, including those it already had, and
    // the width is in characters. For "uno dos tres cuatro" and width 10, the first ten characters
    // are "uno dos tr", so the cut falls after the last blank: "uno dos ". Then "tres cuatr" gives
    // "tres ", and "cuatro" is left.
    const struct {
        const char* what;
        QStringList previas;
        QString texto;
        int maximo, ancho;
        QStringList lineas;  // appended
        // What did not fit, ready for another call; empty when the whole text was placed. A line
        // that fills the width exactly leaves the closing carriage return over: it becomes an
        // empty line if there is room, and the rest if there is not.
        QString resto;
    } casos[] = {
        {"words",
         {},
         QStringLiteral("uno dos tres cuatro"),
         5,
         10,
         {QStringLiteral("uno dos "), QStringLiteral("tres "), QStringLiteral("cuatro")},
         QString()},
        {"last line fills the width: one more, empty line",
         {},
         QStringLiteral("abcdefghij"),
         5,
         10,
         {QStringLiteral("abcdefghij"), QString()},
         QString()},
        {"last line fills the width, maximum reached",
         {},
         QStringLiteral("abcdefghij"),
         1,
         10,
         {QStringLiteral("abcdefghij")},
         cr},
        {"ends in CR LF: an empty last line",
         {},
         QStringLiteral("uno") + crlf,
         5,
         10,
         {QStringLiteral("uno"), QString()},
         QString()},
        {"line ends inside",
         {},
         QStringLiteral("uno") + crlf + QStringLiteral("dos") + cr,
         5,
         10,
         {QStringLiteral("uno"), QStringLiteral("dos")},
         QString()},
        {"a word longer than the width is cut hard",
         {},
         QStringLiteral("abcdefghijklmno"),
         5,
         10,
         {QStringLiteral("abcdefghij"), QStringLiteral("klmno")},
         QString()},
        {"leading blanks of a line stay", {}, QStringLiteral("  uno"), 5, 10, {QStringLiteral("  uno")}, QString()},
        {"the rest is what did not fit",
         {},
         QStringLiteral("uno dos tres cuatro cinco"),
         2,
         10,
         {QStringLiteral("uno dos "), QStringLiteral("tres ")},
         QStringLiteral("cuatro cinco") + cr},
        {"a full collection receives nothing",
         {QStringLiteral("a"), QStringLiteral("b")},
         QStringLiteral("   uno dos"),
         2,
         10,
         {},
         QStringLiteral("uno dos") + cr},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.what);
        ListaLineas lineas;
        // The earlier lines go in first because they use up the maximum: with two of them and a
        // maximum of 2, nothing more can be added.
        for (const QString& l : caso.previas) lineas.add(l);
        platform::ScopedMessageRecorder cajas;
        // The operation takes 16-bit numbers, while the table holds plain ints.
        const QString resto = PRINCIPAL::TextoAColeccion(lineas, caso.texto, static_cast<std::int16_t>(caso.maximo),
                                                         static_cast<std::int16_t>(caso.ancho));
        EXPECT_EQ(resto, caso.resto);
        QStringList obtenidas;
        // The collection counts from 1, so this starts just after the earlier lines and gathers
        // the appended ones. When nothing was added, the start is already past the count and the
        // loop does not run.
        for (int i = caso.previas.size() + 1; i <= lineas.count(); ++i) obtenidas << lineas.valueAt(i);
        EXPECT_EQ(obtenidas, caso.lineas);
        EXPECT_TRUE(cajas.requests().empty());
    }
}

// ------------------------------------------------------------ persons, models, periods

TEST_F(EscritosTest, APersonIsFoundByItsTaxIdWhateverItHolds) {
    // The doubled quote is SQL's way of writing one, so the second tax id is stored as O'X.
    Ejecutar(QStringLiteral("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('12345678Z', 'Uno'), ('O''X', 'Dos')"));
    EXPECT_TRUE(PRINCIPAL::booExistePersona(servicios_, QStringLiteral("12345678Z")));
    EXPECT_TRUE(PRINCIPAL::booExistePersona(servicios_, QStringLiteral("12345678z")));  // tax ids compare without case
    EXPECT_TRUE(PRINCIPAL::booExistePersona(servicios_, QStringLiteral("O'X")));
    // Pasted as it stands into the condition, this text would make it true for all rows. It must
    // be compared as a plain value, which matches nobody.
    EXPECT_FALSE(PRINCIPAL::booExistePersona(servicios_, QStringLiteral("' OR '1'='1")));
    EXPECT_FALSE(PRINCIPAL::booExistePersona(servicios_, QStringLiteral("00000000T")));
    EXPECT_TRUE(cajas_.requests().empty()) << Cajas().join(u'\n').toStdString();
}

TEST(MarcoPersonas, AnIncompletePersonRecordGetsEveryMissingKeyEmpty) {
    ColeccionPersona persona;
    persona.add(QStringLiteral("12345678Z"), QStringLiteral("NIF"));
    persona.add(QStringLiteral("Pérez"), QStringLiteral("NOM"));
    PRINCIPAL::InicializarColPersona(persona);
    // The two keys given plus the ten listed below.
    EXPECT_EQ(persona.count(), 12);
    EXPECT_EQ(persona.value(QStringLiteral("NIF")), QStringLiteral("12345678Z"));
    EXPECT_EQ(persona.value(QStringLiteral("NOM")), QStringLiteral("Pérez"));
    for (const char* clave : {"VIA", "NUM", "PISO", "ESC", "PTA", "CPO", "MUN", "PRO", "TEL", "EMAIL"}) {
        // Presence is asserted before the value is read, so that a missing key is not taken for an
        // empty one.
        ASSERT_TRUE(persona.contains(QString::fromLatin1(clave))) << clave;
        EXPECT_EQ(persona.value(QString::fromLatin1(clave)), QString()) << clave;
    }
}

TEST(MarcoModelo, TheModelIsTheDigitsOfTheConcept) {
    // The digits are gathered wherever they stand, so "5a6b0" gives 560, and a text without digits
    // gives an empty model.
    const struct {
        const char* texto;
        const char* modelo;
        const char* recortado;
    } casos[] = {
        {"RETENCIONES DE TRABAJO - MODELO 560", "560", "RETENCIONES DE TRABAJO - MODELO 560"},
        {"  Lan-atxikipenak - 561 eredua  ", "561", "Lan-atxikipenak - 561 eredua"},
        {"Sin número", "", "Sin número"},
        {"5a6b0", "560", "5a6b0"},
    };
    for (const auto& caso : casos) {
        // A variable of its own, because the call trims the text it receives; the check after the
        // call reads that change.
        QString texto = QString::fromUtf8(caso.texto);
        EXPECT_EQ(PRINCIPAL::strObtenerModelo(texto), QString::fromLatin1(caso.modelo)) << caso.texto;
        EXPECT_EQ(texto, QString::fromUtf8(caso.recortado)) << "the caller's text is left trimmed";
    }
}

TEST_F(EscritosTest, APeriodIsDescribedInTheLanguageByItsOrder) {
    // The order is read from the start of the text: " 6" is 6 and "17abc" is 17, but "2.5" is not
    // cut down to 2. Only a capital E gives Euskera here: "X" and "e" both fall back to Castilian,
    // hence "Enero". An order that is unknown or not a number gives an empty text and no box.
    const struct {
        const char* orden;
        const char* idioma;
        const char* descripcion;
    } casos[] = {
        {"2", "C", "Primer trimestre"},
        {"2", "E", "Lehen hiruhilekoa"},
        {"2", "X", "Primer trimestre"},
        {" 6", "e", "Enero"},
        {"17abc", "E", "Abendua"},
        {"99", "C", ""},
        {"abc", "C", ""},
        {"", "E", ""},
        {"2.5", "C", ""},
    };
    for (const auto& caso : casos) {
        EXPECT_EQ(PRINCIPAL::strDescripcionPeriodo(servicios_, QString::fromLatin1(caso.orden),
                                                   QString::fromLatin1(caso.idioma)),
                  QString::fromUtf8(caso.descripcion))
            << caso.orden << " " << caso.idioma;
    }
    EXPECT_TRUE(cajas_.requests().empty()) << Cajas().join(u'\n').toStdString();
}

TEST_F(EscritosTest, AConnectionThatFindsNoRowReadsNothing) {
    ConjuntoObjetos objetos;
    InstanciaObjeto instancia;
    ASSERT_TRUE(VARGLOBAL::objObjetos(servicios_).booCrearObjeto(QStringLiteral("CONTESTACION"), instancia));
    // The number of the writ to look for. It is given as a 32-bit integer explicitly, which is the
    // type held for the list's numbers too.
    instancia.replace(QStringLiteral("CONT_SECUENCIA"), std::int32_t{4});
    objetos.add(instancia, QStringLiteral("CONTESTACION"));
    // The table is still empty, so the answer is false. The recorder is checked at the end, so
    // finding no row must not raise a box.
    EXPECT_FALSE(PRINCIPAL::booRecuperarDatosConexion(servicios_, QStringLiteral("CABECERA_REQUERIMIENTO"), objetos));

    Ejecutar(QStringLiteral("INSERT INTO REQUERIMIENTO (SECUENCIA, ORGANO, EJERCICIO) VALUES (4, 'Hacienda', 2004)"));
    // The same set of objects is used again, and the row's columns must now arrive in the reply's
    // properties.
    EXPECT_TRUE(PRINCIPAL::booRecuperarDatosConexion(servicios_, QStringLiteral("CABECERA_REQUERIMIENTO"), objetos));
    EXPECT_EQ(prueba::strValor(*objetos.find(QStringLiteral("CONTESTACION")), QStringLiteral("CONT_ORGANO")),
              QStringLiteral("Hacienda"));
    // The year goes into the table as a number and is compared here as text, through the fixture's
    // reader.
    EXPECT_EQ(prueba::strValor(*objetos.find(QStringLiteral("CONTESTACION")), QStringLiteral("CONT_EJERCICIO")),
              QStringLiteral("2004"));
    EXPECT_TRUE(cajas_.requests().empty()) << Cajas().join(u'\n').toStdString();
}

// ------------------------------------------------------------ conversions

TEST(MarcoConversiones, TextsAndNumbersConvertAsTheLibraryReadsThem) {
    // The whole text must be a number: "12abc" gives 0, unlike the period's order, which takes the
    // leading digits. Zero shows as an empty text on the screen, so "0" and "" look alike.
    // 2147483647 is the largest 32-bit value; one more gives 0 and a box.
    const struct {
        const char* texto;
        std::int32_t numero;
        const char* pantalla;
        const char* caja;  // the box's title suffix, or null for none
    } casos[] = {
        {"0042", 42, "42", nullptr},
        {" 0 ", 0, "", nullptr},
        {"", 0, "", nullptr},
        {"abc", 0, "", nullptr},
        {"12abc", 0, "", nullptr},
        {"-7", -7, "-7", nullptr},
        {"12.5", 12, "12", nullptr},  // halves to even
        {"13.5", 14, "14", nullptr},
        {"2147483647", 2147483647, "2147483647", nullptr},
        {"2147483648", 0, "", ":lngBAS_VAL"},
        {"\t5", 0, "", nullptr},  // the trim takes blanks only
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.texto);
        // A recorder per case, so that the overflow's boxes are not counted against the texts
        // after it.
        platform::ScopedMessageRecorder cajas;
        // Goes first on purpose: the box check below reads the first title, which has to come from
        // this conversion and not from the two after it.
        EXPECT_EQ(BFG_FOR::lngBAS_VAL(QString::fromLatin1(caso.texto)), caso.numero);
        EXPECT_EQ(BFG_FOR::lngPAN_VAL(QString::fromLatin1(caso.texto)), static_cast<double>(caso.numero));
        EXPECT_EQ(BFG_FOR::strLongBAS_PAN(QString::fromLatin1(caso.texto)), QString::fromLatin1(caso.pantalla));
        if (caso.caja) {
            ASSERT_FALSE(cajas.titles().isEmpty());
            EXPECT_EQ(cajas.titles().first(),
                      QStringLiteral("Funciones generales de conversión de formatos") + QLatin1String(caso.caja));
        } else {
            EXPECT_TRUE(cajas.requests().empty());
        }
    }
    // Converting from a number follows the same rule: zero is left blank, while a negative keeps
    // its sign.
    EXPECT_EQ(BFG_FOR::strLongVAL_PAN(0), QString());
    EXPECT_EQ(BFG_FOR::strLongVAL_PAN(-12), QStringLiteral("-12"));
}

}  // namespace
