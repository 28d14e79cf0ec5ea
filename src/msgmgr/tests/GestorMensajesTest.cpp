// The message manager over a real message table: lookups by owner, number
// and language, the preload and its failures, and the bounded cache of
// direct lookups.
#include "msgmgr/clsGestorMensajes.h"
#include "common/testing/AlmacenPrueba.h"

#include "common/platform/Database.h"
#include "common/platform/MessageService.h"

#include <gtest/gtest.h>

using msgmgr::clsGestorMensajes;
using msgmgr::clsTablaMensajes;
using platform::MessageKind;
using platform::ScopedMessageRecorder;

namespace {

// The manager starts unconnected in each test, which lets a test change the table and column names
// before calling inicializar.
class GestorMensajesTest : public ::testing::Test {
protected:
    bool inicializar(const char* global, const char* local) {
        return gestor_.booInicializar(copia_.path(), QString::fromUtf8(global), QString::fromUtf8(local)).toBool();
    }
    // Changes a text in the database behind the manager's back.
    void cambiar(const char* objeto, int codigo, const char* cas, const char* eus) {
        // Uses a second connection of its own, which ends with this function. The manager's tables
        // and cache know nothing of the change, so a test can tell a remembered text from one read
        // again.
        platform::Database db;
        ASSERT_TRUE(db.open(copia_.path(), false, false));
        ASSERT_TRUE(
            db.execute(QStringLiteral("UPDATE MENSAJES SET TXT_CAS = ?, TXT_EUS = ? WHERE OBJETO = ? AND CODIGO = ?"),
                       {cas, eus, objeto, codigo}));
        // Exactly one row must change; otherwise a mistyped object or number would leave the old
        // text and mislead the checks that follow.
        ASSERT_EQ(db.rowsChanged(), 1);
    }

    // Declared before the manager, so it is destroyed after it: the manager lets its connection go
    // while the copy of the database still exists.
    prueba::CopiaFixture copia_{QStringLiteral("MENSAJES.mdb")};
    clsGestorMensajes gestor_;
};

// CON is answered from memory and the other objects by direct lookup. The cases mix letter case
// and blanks in both object and language, and all of them must reach the same texts.
TEST_F(GestorMensajesTest, LooksUpByOwnerNumberAndLanguage) {
    struct Caso {
        const char* objeto;
        int codigo;
        const char* idioma;
        const char* esperado;
    };
    const Caso casos[] = {
        {"con", 5, "e", "Bost"},  // global table, both in lower case
        {"CON", 5, "E ", "Bost"},
        {" CON ", 5, "C", "Cinco"},
        {"CON", 5, "", "Cinco"},  // any language but E is Castilian
        {"CON", 5, "EU", "Cinco"},
        {"CON", 12, "C", "Con blancos detrás"},  // trailing blanks go
        {"CON", 12, "E", "Hutsuneak"},
        {"PAN", 12, "c", "Pantalla doce"},  // direct lookups
        {"pan", 12, " e ", "Pantaila hamabi"},
        {"VAL", 7, "C", "Validación 'siete'"},
        {"PAN", 99, "C", ""},  // missing from the database: no box
        {"NADIE", 1, "E", ""},
    };
    ScopedMessageRecorder cajas;
    ASSERT_TRUE(inicializar("CON", "CON"));
    // In the second round the PAN and VAL texts come from the cache. The empty results are not
    // cached, so they are queried again and must again stay without a box.
    for (int vuelta = 1; vuelta <= 2; ++vuelta)  // the second from the cache
        for (const Caso& c : casos)
            EXPECT_EQ(gestor_.strMensaje(QString::fromUtf8(c.objeto), c.codigo, QString::fromUtf8(c.idioma)),
                      QString::fromUtf8(c.esperado))
                << c.objeto << ' ' << c.codigo << ' ' << c.idioma << " round " << vuelta;
    EXPECT_TRUE(cajas.requests().empty());
}

// Here the missing number belongs to an object in memory, once in the global table and once in the
// local one. Unlike a number missing from a direct lookup, it gives a warning.
TEST_F(GestorMensajesTest, NumberMissingFromAPreloadedTableShowsTheMensajeWarning) {
    ASSERT_TRUE(inicializar("CON", "PAN"));
    ScopedMessageRecorder cajas;
    EXPECT_EQ(gestor_.strMensaje(QStringLiteral("con"), 99, QStringLiteral("e")), QString());
    EXPECT_EQ(gestor_.strMensaje(QStringLiteral("PAN"), 1234, QStringLiteral("x")), QString());
    ASSERT_EQ(cajas.requests().size(), 2u);
    for (const auto& caja : cajas.requests()) {
        EXPECT_EQ(caja.kind, MessageKind::Warning);
        EXPECT_EQ(caja.title, QStringLiteral("Mensaje"));
    }
    EXPECT_EQ(cajas.texts()[0], QStringLiteral("No se encuentra el mensaje número '99':'E' en la tabla 'CON'"));
    // The request asked for language "x", but the warning names 'C', because strMensaje reduces
    // the language before it asks the table.
    EXPECT_EQ(cajas.texts()[1], QStringLiteral("No se encuentra el mensaje número '1234':'C' en la tabla 'PAN'"));
}

// Either kind of bad row makes the preload return false, but the boxes differ: a Null is reported
// by the load, a repeated number by the table itself.
TEST_F(GestorMensajesTest, PreloadFailsOnANullTextAndOnARepeatedNumber) {
    struct Caso {
        const char* local;
        QStringList titulos;
    };
    // The Null gives one box for its row. The repeated number gives two, one for each language
    // that was already there.
    const Caso casos[] = {
        {"NULO", {QStringLiteral("Cargar Tabla")}},
        {"doble", {QStringLiteral("Agregar Mensaje"), QStringLiteral("Agregar Mensaje")}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.local);
        ScopedMessageRecorder cajas;
        EXPECT_FALSE(inicializar("CON", c.local));
        EXPECT_EQ(cajas.titles(), c.titulos);
    }
    ScopedMessageRecorder cajas;
    EXPECT_FALSE(inicializar("CON", "NULO"));
    EXPECT_EQ(cajas.texts(),
              QStringList{platform::DatabaseError::standardMessage(platform::DatabaseError::kInvalidUseOfNull)});
    // A direct lookup of the Null text fails in its own box; the other
    // language of that message is there.
    ASSERT_TRUE(inicializar("CON", "CON"));
    // Drops the box of the failed preload just above, so that the counts below cover the direct
    // lookups alone.
    cajas.clear();
    EXPECT_EQ(gestor_.strMensaje(QStringLiteral("NULO"), 1, QStringLiteral("E")), QString());
    EXPECT_EQ(cajas.titles(), QStringList{QStringLiteral("Mensaje Inmediato")});
    EXPECT_EQ(gestor_.strMensaje(QStringLiteral("NULO"), 1, QStringLiteral("C")), QStringLiteral("Sin euskera"));
    // Still the one box of the Basque request: the Castilian lookup reads only its own column and
    // does not meet the Null.
    EXPECT_EQ(cajas.requests().size(), 1u);
}

// Fills the cache to its bound, changes two messages in the database, and then tells from the old
// or new wording which texts are still cached.
TEST_F(GestorMensajesTest, CacheEvictsItsOldestTextAtTheBound) {
    ASSERT_TRUE(inicializar("CON", "CON"));
    ScopedMessageRecorder cajas;
    const int mitad = clsGestorMensajes::kMaximoCache / 2;
    // Castilian and Basque of one message are two entries: 2 * 250 fill it.
    for (int i = 1; i <= mitad; ++i) {
        // Castilian is asked for before Basque, so the entries stand in the order 1 C, 1 E, 2 C, 2
        // E and so on. The removals below follow that order.
        ASSERT_EQ(gestor_.strMensajeInmediato(QStringLiteral("CACHE"), i, QStringLiteral("C")),
                  QStringLiteral("Caché %1").arg(i));
        ASSERT_EQ(gestor_.strMensajeInmediato(QStringLiteral("CACHE"), i, QStringLiteral("E")),
                  QStringLiteral("Cache %1").arg(i));
    }
    cambiar("CACHE", 1, "nuevo", "berria");
    cambiar("CACHE", 2, "nuevo 2", "berria 2");
    // A hit does not renew an entry: Castilian of 1 is read here and is still the next one to be
    // dropped.
    EXPECT_EQ(gestor_.strMensaje(QStringLiteral("CACHE"), 1, QStringLiteral("C")), QStringLiteral("Caché 1"))
        << "still cached";

    // One more distinct text drops the first added (Castilian of 1) only.
    EXPECT_EQ(gestor_.strMensaje(QStringLiteral("CACHE"), mitad + 1, QStringLiteral("C")),
              QStringLiteral("Caché %1").arg(mitad + 1));
    // Basque of 1 is served from the cache, so this request adds nothing and drops nothing.
    EXPECT_EQ(gestor_.strMensaje(QStringLiteral("CACHE"), 1, QStringLiteral("E")), QStringLiteral("Cache 1"));
    // Reading "nuevo" puts this text back as the newest entry, and the full cache drops Basque of
    // 1 to make room.
    EXPECT_EQ(gestor_.strMensaje(QStringLiteral("CACHE"), 1, QStringLiteral("C")), QStringLiteral("nuevo"))
        << "asked of the database again";
    // Each lookup cached in turn drops the next oldest: Basque of 1, then
    // Castilian of 2; Basque of 2 is still the cached text.
    EXPECT_EQ(gestor_.strMensaje(QStringLiteral("CACHE"), 1, QStringLiteral("E")), QStringLiteral("berria"));
    EXPECT_EQ(gestor_.strMensaje(QStringLiteral("CACHE"), 2, QStringLiteral("E")), QStringLiteral("Cache 2"));
    EXPECT_EQ(gestor_.strMensaje(QStringLiteral("CACHE"), 2, QStringLiteral("C")), QStringLiteral("nuevo 2"));
    EXPECT_TRUE(cajas.requests().empty());

    // A successful initialisation empties the cache.
    ASSERT_TRUE(inicializar("CON", "CON"));
    EXPECT_EQ(gestor_.strMensaje(QStringLiteral("CACHE"), 2, QStringLiteral("E")), QStringLiteral("berria 2"));
}

// Follows one changed text through the local table: it stays old while PAN is the local object and
// turns new once PAN has been replaced and loaded again.
TEST_F(GestorMensajesTest, LoadingTheLocalObjectAgainLoadsNothing) {
    ASSERT_TRUE(inicializar("CON", "PAN"));
    ScopedMessageRecorder cajas;
    cambiar("PAN", 12, "cambiado", "aldatua");
    // The name is trimmed and put in upper case before it is compared, so " pan " is recognised as
    // the object already loaded and the change goes unseen.
    EXPECT_TRUE(gestor_.booCargarTablaMensajes(QStringLiteral(" pan ")));
    EXPECT_EQ(gestor_.strMensaje(QStringLiteral("PAN"), 12, QStringLiteral("C")), QStringLiteral("Pantalla doce"));
    // A blank name is refused without a box and leaves the local table as it was.
    EXPECT_FALSE(gestor_.booCargarTablaMensajes(QStringLiteral("  ")));
    // VAL takes the place of PAN in the only local table, which is what makes the next request for
    // PAN a real load.
    EXPECT_TRUE(gestor_.booCargarTablaMensajes(QStringLiteral("val")));
    EXPECT_EQ(gestor_.strMensaje(QStringLiteral("VAL"), 7, QStringLiteral("E")), QStringLiteral("Balioztatzea"));
    EXPECT_TRUE(gestor_.booCargarTablaMensajes(QStringLiteral("PAN")));
    EXPECT_EQ(gestor_.strMensaje(QStringLiteral("PAN"), 12, QStringLiteral("C")), QStringLiteral("cambiado"));
    EXPECT_TRUE(cajas.requests().empty());
}

// The names are read each time a statement is built, so they have to be set before the first load.
// The columns of this table differ from the defaults in every name.
TEST_F(GestorMensajesTest, TableAndColumnNamesAreTheCallers) {
    ScopedMessageRecorder cajas;
    gestor_.strTabla = QStringLiteral("TEXTOS");
    gestor_.strCampoObjeto = QStringLiteral("DUENO");
    gestor_.strCampoCodigo = QStringLiteral("NUM");
    gestor_.strCampoCas = QStringLiteral("CAS");
    gestor_.strCampoEus = QStringLiteral("EUS");
    // Both arguments come to the same object once in upper case; the global table answers the
    // request below.
    ASSERT_TRUE(inicializar("imp", "IMP"));
    EXPECT_EQ(gestor_.strMensaje(QStringLiteral("IMP"), 4, QStringLiteral("E")), QStringLiteral("Inprimatu"));
    EXPECT_TRUE(cajas.requests().empty());
    // The global table loads well and the local one fails on a row whose number cannot be taken,
    // which gives the single box.
    EXPECT_FALSE(inicializar("IMP", "MAL"));
    EXPECT_EQ(cajas.titles(), QStringList{QStringLiteral("Cargar Tabla")}) << "a number that is no whole number";

    cajas.clear();
    gestor_.strTabla = QStringLiteral("TEXTOS] --");
    // The closing bracket in the table name makes it invalid, so the load of the global table ends
    // before any query. The local table is then not tried, hence one box and not two.
    EXPECT_FALSE(inicializar("IMP", "IMP"));
    EXPECT_EQ(cajas.titles(), QStringList{QStringLiteral("Cargar Tabla")});
}

// Given its caller's open connection, the manager preloads and looks up
// through it, and going leaves it open to its caller; a closed one is
// refused with the connection's box.
TEST_F(GestorMensajesTest, SharesAConnectionItIsGivenAndNeverClosesIt) {
    ScopedMessageRecorder cajas;
    auto conexion = std::make_shared<platform::Database>();
    // Opened by the test itself, with the same arguments the manager uses for a connection of its
    // own.
    ASSERT_TRUE(conexion->open(copia_.path(), false, true));
    {
        clsGestorMensajes gestor;
        ASSERT_TRUE(gestor.booInicializar(conexion, QStringLiteral("CON"), QStringLiteral("CON")).toBool());
        EXPECT_EQ(gestor.strMensaje(QStringLiteral("CON"), 5, QStringLiteral("E")), QStringLiteral("Bost"));
        EXPECT_EQ(gestor.strMensaje(QStringLiteral("PAN"), 12, QStringLiteral("C")), QStringLiteral("Pantalla doce"));
        // One owner is the test and the other the manager. The pointer passed as an argument was
        // moved into the manager, so it does not count as a third.
        EXPECT_EQ(conexion.use_count(), 2);
    }
    // The inner manager is gone and has given up its share, leaving the test as sole owner.
    EXPECT_EQ(conexion.use_count(), 1);
    // The count alone would not show whether the connection was closed, so a query is run through
    // it.
    EXPECT_TRUE(conexion->openSnapshot(QStringLiteral("SELECT * FROM MENSAJES")).isOpen());
    EXPECT_TRUE(cajas.requests().empty()) << cajas.texts().join(u'|').toStdString();

    clsGestorMensajes gestor;
    // The connection given here was never opened. It is refused before any table is loaded, so the
    // only box is that of the connection.
    EXPECT_FALSE(
        gestor.booInicializar(std::make_shared<platform::Database>(), QStringLiteral("CON"), QStringLiteral("CON"))
            .toBool());
    EXPECT_EQ(cajas.titles(), QStringList{QStringLiteral("Conectar Servidor de Mensajes")});
}

// The first part fixes the form of the keys, the second what a manager does when its database file
// does not exist.
TEST(GestorMensajes, TableKeysAndAMissingDatabase) {
    EXPECT_EQ(clsTablaMensajes::strClaveMensaje(12, QStringLiteral("c")), QStringLiteral("K_000012_C"));
    // Six digits are a minimum: 1234567 is written whole.
    EXPECT_EQ(clsTablaMensajes::strClaveMensaje(1234567, QStringLiteral(" e ")), QStringLiteral("K_1234567_E"));
    // The sign stands before the zeros and does not count among the six digits, and "X" falls to
    // Castilian.
    EXPECT_EQ(clsTablaMensajes::strClaveMensaje(-3, QStringLiteral("X")), QStringLiteral("K_-000003_C"));

    ScopedMessageRecorder cajas;
    QTemporaryDir dir;
    clsGestorMensajes gestor;
    EXPECT_FALSE(
        gestor.booInicializar(dir.filePath(QStringLiteral("NOHAY.MDB")), QStringLiteral("CON"), QStringLiteral("CON"))
            .toBool());
    EXPECT_EQ(cajas.titles(), QStringList{QStringLiteral("Conectar Servidor de Mensajes")});
    cajas.clear();
    // The failed connection stopped the preload, so neither table has a name and PAN goes to a
    // direct lookup. That finds no open database and ends in its own box with an empty text.
    EXPECT_EQ(gestor.strMensaje(QStringLiteral("PAN"), 1, QStringLiteral("C")), QString());
    EXPECT_EQ(cajas.titles(), QStringList{QStringLiteral("Mensaje Inmediato")}) << "no database open";
}

}  // namespace
