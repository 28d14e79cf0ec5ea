// The database storage: connecting, executing with the duplicate key told
// apart, reading rows through the built SELECT DISTINCT and the caller's own
// SELECT, saved queries with parameters, and closing.
#include "storemgr/clsInterfazAlmacDAO36.h"
#include "storemgr/clsSGBD.h"
#include "common/testing/AlmacenPrueba.h"
#include "common/testing/TempMainFolder.h"

#include "common/platform/DatabaseError.h"
#include "common/platform/MessageService.h"
#include "common/platform/Transaction.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using platform::Collection;
using platform::DatabaseError;
using platform::MessageAnswer;
using platform::MessageButtons;
using platform::MessageKind;
using platform::ScopedMessageRecorder;
using storemgr::clsInterfazAlmacDAO36;
using storemgr::clsSGBD;
using storemgr::FiltroSQL;

namespace {

// Adds the names in order and without keys, so a list such as "B", "A", "b" keeps its repeated
// name. fromUtf8 keeps accented names whole.
Collection<QString> lista(std::initializer_list<const char*> nombres) {
    Collection<QString> c;
    for (const char* n : nombres) c.add(QString::fromUtf8(n));
    return c;
}

// One filter option as the storage expects it: Collection's add takes the value first and its key
// second, so the column, the type and the value can be looked up as CAMPO, TIPO and VALOR.
OpcionFiltro opcion(const char* campo, const char* tipo, const QString& valor) {
    OpcionFiltro o;
    o.add(QString::fromUtf8(campo), QStringLiteral("CAMPO"));
    o.add(QString::fromUtf8(tipo), QStringLiteral("TIPO"));
    o.add(valor, QStringLiteral("VALOR"));
    return o;
}

// Every row as "a|b|c", rows joined by ";".
QString volcar(const ColeccionFilas& filas) {
    // An empty text leaves nothing between the marks: a row of "con  blancos" and Null gives "con
    // blancos|". An empty dump therefore stands for no rows, and equally for one row of a single
    // empty text.
    QStringList out;
    for (const auto& fila : filas) {
        QStringList textos;
        for (const auto& t : fila.value) textos << t.value;
        out << textos.join(u'|');
    }
    return out.join(u';');
}

// Opens the sample database shared and writable for each test. The expected texts rest on its
// rows: PERSONAS holds one person, 11111111H named Ana, and T holds four rows, two of them equal
// (x, y, N = 1), one with "con  blancos", no B and N = 2, and one with O'Connor, Íñigo and N = 3.
class InterfazAlmacTest : public ::testing::Test {
protected:
    void SetUp() override {
        // This recorder lives just for SetUp, so the boxes that a test counts do not include those
        // of the opening.
        ScopedMessageRecorder cajas;
        ASSERT_TRUE(almacen_.booConectar(copia_.path(), false, false));
        ASSERT_TRUE(cajas.requests().empty());
    }

    // Declared before the storage, because members are destroyed in reverse order: the storage
    // goes first and lets go of the file before the fixture that provides it goes.
    prueba::CopiaFixture copia_{QStringLiteral("ALMACEN.mdb")};
    clsInterfazAlmacDAO36 almacen_;
};

// ------------------------------------------------------------- connecting

TEST(InterfazAlmacConectar, MissingFileSharedAsksRetryOrCancelExclusiveIsSilent) {
    struct Caso {
        const char* que;
        bool exclusivo;
        std::vector<MessageAnswer> respuestas;
        int cajas;
    };
    // The number of boxes equals the number of failed shared attempts: Retry then Cancel means two
    // openings and two boxes. The exclusive case scripts no answer because no box may appear.
    const Caso casos[] = {
        {"shared, Cancel", false, {MessageAnswer::Cancel}, 1},
        {"shared, Retry then Cancel", false, {MessageAnswer::Retry, MessageAnswer::Cancel}, 2},
        {"exclusive", true, {}, 0},
    };
    QTemporaryDir dir;
    const QString falta = dir.filePath(QStringLiteral("NOHAY.mdb"));
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        ScopedMessageRecorder cajas;
        // The answers are queued before connecting, since the boxes come up inside booConectar and
        // take them in this order.
        for (MessageAnswer r : c.respuestas) cajas.script(r);
        clsInterfazAlmacDAO36 almacen;
        EXPECT_FALSE(almacen.booConectar(falta, c.exclusivo, false));
        // A failed connection leaves the storage holding no database, not an unopened one.
        EXPECT_EQ(almacen.Dtb(), nullptr);
        ASSERT_EQ(static_cast<int>(cajas.requests().size()), c.cajas);
        for (const auto& caja : cajas.requests()) {
            EXPECT_EQ(caja.kind, MessageKind::Warning);
            EXPECT_EQ(caja.title, QStringLiteral("Base de Datos"));
            EXPECT_EQ(caja.buttons, MessageButtons::RetryCancel);
            EXPECT_EQ(caja.text, DatabaseError::make(DatabaseError::kFileNotFound, falta).description());
        }
        // Opening must not create the file it did not find; otherwise a retry could come upon an
        // empty database and succeed.
        EXPECT_FALSE(QFile::exists(falta));
    }
}

// A service that, like an unattended run, answers every box with its
// default button; it gives up (Cancel) after kLimite boxes, so that a loop
// that never ends fails the test instead of hanging it.
class ServicioDesatendido : public platform::MessageService {
public:
    static constexpr int kLimite = 25;
    MessageAnswer show(const platform::MessageBoxRequest& caja) override {
        cajas.push_back(caja);
        // The box is recorded before the limit is tested, so an endless loop ends with 25 boxes in
        // the list, and the test that expects one fails.
        if (cajas.size() >= kLimite) return MessageAnswer::Cancel;
        // A fresh recorder has no scripted answers, so what it returns is the default button of
        // the box.
        platform::MessageRecorder porDefecto;
        return porDefecto.show(caja);
    }
    std::vector<platform::MessageBoxRequest> cajas;
};

TEST(InterfazAlmacConectar, AnUnansweredRetryBoxCancels) {
    QTemporaryDir dir;
    ServicioDesatendido servicio;
    platform::installMessageService(&servicio);
    clsInterfazAlmacDAO36 almacen;
    const bool conectado = almacen.booConectar(dir.filePath(QStringLiteral("NOHAY.mdb")), false, true);
    // Uninstalled before the first assertion: ASSERT_EQ leaves the function when it fails, and the
    // address of the local servicio would then stay installed after its end.
    platform::installMessageService(nullptr);
    EXPECT_FALSE(conectado);
    // One box means that the default answer ended the loop on the first failure. With Retry as the
    // default there would be 25.
    ASSERT_EQ(servicio.cajas.size(), 1u) << "the default answer retried";
    EXPECT_EQ(servicio.cajas[0].title, QStringLiteral("Base de Datos"));
    EXPECT_EQ(servicio.cajas[0].buttons, MessageButtons::RetryCancel);
}

TEST(InterfazAlmacConectar, ReconnectingClosesTheHeldDatabaseEvenWhenTheNewOpeningFails) {
    prueba::CopiaFixture copia(QStringLiteral("ALMACEN.mdb"));
    ScopedMessageRecorder cajas;
    clsInterfazAlmacDAO36 almacen;
    ASSERT_TRUE(almacen.booConectar(copia.path(), true, false));
    // A second connection used as a probe: whether it can open the file tells whether the storage
    // still holds it.
    platform::Database otra;
    EXPECT_FALSE(otra.open(copia.path(), false, true)) << "held exclusively";

    // The new opening is exclusive, so its failure adds no box and the empty recorder at the end
    // covers the whole test.
    EXPECT_FALSE(almacen.booConectar(copia.carpeta() + QStringLiteral("/NOHAY.mdb"), true, false));
    EXPECT_EQ(almacen.Dtb(), nullptr);
    // Opened exclusively on purpose, because a shared opening would not show that the storage has
    // let go of the file completely.
    EXPECT_TRUE(otra.open(copia.path(), true, false)) << "the first database was closed";
    EXPECT_TRUE(cajas.requests().empty());
}

TEST(InterfazAlmacConectar, ExclusiveOpeningOfADatabaseInUseFailsWithoutABox) {
    prueba::CopiaFixture copia(QStringLiteral("ALMACEN.mdb"));
    platform::Database otra;
    // Held shared and read-only, the mildest kind of use, which is already enough to refuse an
    // exclusive opening.
    ASSERT_TRUE(otra.open(copia.path(), false, true));
    ScopedMessageRecorder cajas;
    clsInterfazAlmacDAO36 almacen;
    EXPECT_FALSE(almacen.booConectar(copia.path(), true, false));
    EXPECT_TRUE(cajas.requests().empty());
    // The same storage object connects after its failed attempt, so that failure left nothing
    // behind that blocks it.
    EXPECT_TRUE(almacen.booConectar(copia.path(), false, true)) << "shared beside a shared one";
}

// -------------------------------------------------------------- executing

TEST_F(InterfazAlmacTest, DuplicateKeyIsToldApartWithAndWithoutTheStoragesOwnBox) {
    // The stored key is 11111111H. The lower-case h still clashes with it, so the key is compared
    // without regard to case.
    const QString insert = QStringLiteral("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('11111111h', 'Otra')");
    // The box holds the standard text of the error, a blank line and the statement.
    const QString esperado =
        DatabaseError::standardMessage(DatabaseError::kDuplicateKey) + QStringLiteral("\r\n\r\n") + insert;
    struct Caso {
        bool mensaje;
        bool siDuplicado;
        bool caja;
    };
    // The same failure under three pairs of flags: a box appears when both are true, while
    // booClaveDuplicada answers true in the three cases, with or without a box.
    for (const Caso c : {Caso{true, false, false}, Caso{true, true, true}, Caso{false, false, false}}) {
        SCOPED_TRACE(testing::Message() << c.mensaje << c.siDuplicado);
        ScopedMessageRecorder cajas;
        EXPECT_FALSE(almacen_.booEjecutarSQL(insert, c.mensaje, c.siDuplicado));
        EXPECT_TRUE(almacen_.booClaveDuplicada());
        ASSERT_EQ(cajas.requests().size(), c.caja ? 1u : 0u);
        if (c.caja) {
            EXPECT_EQ(cajas.requests()[0].kind, MessageKind::Information);
            EXPECT_EQ(cajas.requests()[0].title, QStringLiteral("Error de grabación en Base de Datos "));
            EXPECT_EQ(cajas.requests()[0].text, esperado);
        }
        // The next success clears it.
        EXPECT_TRUE(
            almacen_.booEjecutarSQL(QStringLiteral("UPDATE PERSONAS SET NOMBRE = 'Ana' WHERE NIF = '1'"), true, true));
        // The update matches no person, since the single one has another NIF, yet it counts as a
        // success and clears the kept number.
        EXPECT_FALSE(almacen_.booClaveDuplicada());
    }
}

TEST_F(InterfazAlmacTest, OtherFailuresAreShownWhateverTheDuplicateFlagAndChangeNothing) {
    ScopedMessageRecorder cajas;
    // NOMBRE is left out and is a required field, so the failure has a number other than the
    // duplicate key's.
    const QString insert = QStringLiteral("INSERT INTO PERSONAS (NIF) VALUES ('22222222J')");
    // The flags are those that silence a duplicate. The box must appear all the same, because the
    // second flag speaks of duplicates and of no other failure.
    EXPECT_FALSE(almacen_.booEjecutarSQL(insert, true, false));
    EXPECT_FALSE(almacen_.booClaveDuplicada());
    ASSERT_EQ(cajas.requests().size(), 1u);
    EXPECT_EQ(cajas.requests()[0].text,
              DatabaseError::standardMessage(DatabaseError::kRequiredField) + QStringLiteral("\r\n\r\n") + insert);
    ColeccionFilas filas;
    // The count is a single row with a single text, so the dump is just the number. One person
    // means that the refused insert left no row.
    ASSERT_TRUE(almacen_.booRecuperarDatosSQL(QStringLiteral("SELECT COUNT(*) FROM PERSONAS"), filas));
    EXPECT_EQ(volcar(filas), QStringLiteral("1"));
}

TEST_F(InterfazAlmacTest, ATextHoldingANulCharacterIsRefusedWithItsOwnMessage) {
    // A text written into the statement (a bound one is refused alike).
    const QString nombre = QStringLiteral("Ana") + QChar(u'\0') + QStringLiteral("Mar");
    // The NUL sits inside the statement, between "Ana" and "Mar". A text taken as ending there
    // would be a different statement, so it has to be refused and not cut.
    const QString insert = QStringLiteral("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('2', '%1')").arg(nombre);
    ScopedMessageRecorder cajas;
    EXPECT_FALSE(almacen_.booEjecutarSQL(insert, true, true));
    ASSERT_EQ(cajas.requests().size(), 1u);
    // Just the beginning is compared, because after the standard message comes the statement with
    // the NUL in it.
    EXPECT_TRUE(cajas.requests()[0].text.startsWith(DatabaseError::standardMessage(DatabaseError::kNulCharacter)))
        << cajas.requests()[0].text.toStdString();
    ColeccionFilas filas;
    ASSERT_TRUE(almacen_.booRecuperarDatosSQL(QStringLiteral("SELECT COUNT(*) FROM PERSONAS"), filas));
    EXPECT_EQ(volcar(filas), QStringLiteral("1"));
}

// Values that would end a literal, end the statement, start a comment or
// escape a character in some other engine: bound, each is stored and read
// back as it was given, and the statement stays the one that was written.
TEST_F(InterfazAlmacTest, BoundValuesAreStoredAndReadBackExactlyAndCannotChangeTheStatement) {
    // 3000 letters that take two bytes each in UTF-8, then a quote, a semicolon and a comment
    // mark: the characters with a meaning in SQL come at the far end of a long value.
    const QString largo = QString(u'ñ').repeated(3000) + QStringLiteral("'; --");
    const struct Caso {
        const char* que;
        QString valor;
    } casos[] = {
        {"apostrophes", QStringLiteral("O'Connor '' '")},
        {"a second statement", QStringLiteral("x'); DELETE FROM T; --")},
        {"a comment", QStringLiteral("-- nada /* tampoco */")},
        {"an always-true condition", QStringLiteral("' OR '1'='1")},
        {"backslashes", QStringLiteral("C:\\ruta\\'\\n\\\\")},
        {"double quotes and brackets", QStringLiteral("\"A\" [B] `C`")},
        {"accents", QStringLiteral("Ñúñez Íñigo Güeña Ç ü")},
        {"blanks around", QStringLiteral("  dentro  ")},
        {"a parameter mark", QStringLiteral("? :NIF @A $B")},
        {"long text", largo},
    };
    ScopedMessageRecorder cajas;
    // The inserted rows are numbered from 101 to 110, well apart from the sample's 1 to 3, so a
    // condition on N separates the two groups.
    int n = 100;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        ++n;
        // The values are bound by position to the three marks. The same statement text serves all
        // the cases, and what changes is the data.
        ASSERT_TRUE(almacen_.booEjecutarSQL(QStringLiteral("INSERT INTO T (A, B, N) VALUES (?, ?, ?)"),
                                            {c.valor, QStringLiteral("b"), n}, true, true));
        // One changed row shows that the insert did its own work; the counts after the loop cover
        // the rest of the table.
        EXPECT_EQ(almacen_.Dtb()->rowsChanged(), 1);

        // Read back untrimmed through the row loader, and found by the value
        // itself through the reader (which trims what it hands on).
        FuncColecciones::ColeccionRegistros registros;
        // The limit 0 asks for all the records, so a second row with the same N would show up in
        // the count.
        ASSERT_TRUE(almacen_.booCargarColeccion(registros, QStringLiteral("SELECT A FROM T WHERE N = ?"), 0, {n}));
        ASSERT_EQ(registros.count(), 1);
        // An exact comparison, possible because this loader keeps the blanks: "  dentro  " has to
        // come back with the two at each end.
        EXPECT_EQ(registros.at(1)->value(QStringLiteral("A")), c.valor);
        ColeccionFilas filas;
        // Here the value is the condition, bound by name. Were "' OR '1'='1" taken as SQL, rows
        // other than the one just inserted would come back.
        ASSERT_TRUE(almacen_.booRecuperarDatosSQL(QStringLiteral("SELECT N FROM T WHERE A = :VALOR"),
                                                  platform::SqlParameters().set(QStringLiteral("VALOR"), c.valor),
                                                  filas));
        EXPECT_EQ(volcar(filas), QString::number(n));

        // The same through a statement with its values.
        const SentenciaSQL cambio{QStringLiteral("UPDATE T SET B = ? WHERE N = ?"), {c.valor, n}};
        ASSERT_TRUE(almacen_.booEjecutarSQL(cambio, true, true));
        EXPECT_EQ(almacen_.Dtb()->rowsChanged(), 1);
        const SentenciaSQL lectura{QStringLiteral("SELECT N FROM T WHERE B = ? AND A = ?"), {c.valor, c.valor}};
        // filas still holds the previous result. The read empties it first, so the dump shows one
        // number and not two.
        ASSERT_TRUE(almacen_.booRecuperarDatosSQL(lectura, filas, true));
        EXPECT_EQ(volcar(filas), QString::number(n));
    }
    // Nothing but the rows inserted was changed or removed.
    ColeccionFilas filas;
    ASSERT_TRUE(almacen_.booRecuperarDatosSQL(QStringLiteral("SELECT COUNT(*) FROM T"), filas));
    // Four sample rows and ten inserted ones make 14. A DELETE run out of one of the values would
    // lower the count.
    EXPECT_EQ(volcar(filas), QString::number(4 + static_cast<int>(std::size(casos))));
    // The sample's rows are counted apart, so that a lost one cannot be hidden by an extra
    // inserted one.
    ASSERT_TRUE(almacen_.booRecuperarDatosSQL(QStringLiteral("SELECT COUNT(*) FROM T WHERE N <= 3"), filas));
    EXPECT_EQ(volcar(filas), QStringLiteral("4"));
    EXPECT_TRUE(cajas.requests().empty()) << cajas.titles().join(u',').toStdString();
}

TEST_F(InterfazAlmacTest, ABoundStatementThatFailsShowsItsTextAndKeepsTheDuplicateKeyApart) {
    const QString insert = QStringLiteral("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES (?, ?)");
    ScopedMessageRecorder cajas;
    // The bound form of the duplicate key, again with the lower-case h: the number must be told
    // apart just as when the value is written into the statement.
    EXPECT_FALSE(almacen_.booEjecutarSQL(insert, {QStringLiteral("11111111h"), QStringLiteral("Otra")}, true, false));
    EXPECT_TRUE(almacen_.booClaveDuplicada());
    EXPECT_TRUE(cajas.requests().empty());
    // A value without its parameter, or a parameter without its value, runs
    // nothing.
    const struct Caso {
        const char* que;
        platform::SqlParameters valores;
    } casos[] = {
        {"one value short", {QStringLiteral("33333333P")}},
        {"one value too many", {QStringLiteral("33333333P"), QStringLiteral("Eva"), 1}},
        {"a NUL character",
         {QStringLiteral("33333333P"), QStringLiteral("Eva") + QChar(u'\0') + QStringLiteral("Mar")}},
    };
    // The statement has two marks. One value, three values, or a value with a NUL must each stop
    // it before it stores a row.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        // A recorder for each case, so that the count of one box starts from zero and the outer
        // recorder stays out of it.
        ScopedMessageRecorder cajasCaso;
        EXPECT_FALSE(almacen_.booEjecutarSQL(insert, c.valores, true, true));
        ASSERT_EQ(cajasCaso.requests().size(), 1u);
        // The cases fail for different reasons, so the beginning of the text varies; the common
        // part is the blank line and the statement, with its marks in place of the values.
        EXPECT_TRUE(cajasCaso.requests()[0].text.endsWith(QStringLiteral("\r\n\r\n") + insert))
            << cajasCaso.requests()[0].text.toStdString();
    }
    ColeccionFilas filas;
    // Still the single person of the sample, so none of the three cases stored half a row or
    // padded a missing value.
    ASSERT_TRUE(almacen_.booRecuperarDatosSQL(QStringLiteral("SELECT COUNT(*) FROM PERSONAS"), filas));
    EXPECT_EQ(volcar(filas), QStringLiteral("1"));
}

TEST_F(InterfazAlmacTest, StatementsOfOneTransactionAreStoredAllOrNothing) {
    const QString persona = QStringLiteral("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('2', 'Luis')");
    const QString fila = QStringLiteral("INSERT INTO T (A, B, N) VALUES ('z', 'z', 9)");
    const QString duplicada = QStringLiteral("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('11111111H', 'Otra')");
    // Reads both counts in one row: "1|4" is one person and four rows of T. It uses EXPECT_TRUE
    // because gtest's ASSERT macros cannot be used in a function that returns a value.
    const auto cuenta = [&] {
        ColeccionFilas filas;
        EXPECT_TRUE(almacen_.booRecuperarDatosSQL(
            QStringLiteral("SELECT (SELECT COUNT(*) FROM PERSONAS), (SELECT COUNT(*) FROM T)"), filas));
        return volcar(filas);
    };
    ScopedMessageRecorder cajas;
    {
        // The second table's statement fails: the first one's row goes too.
        platform::Transaction transaccion = almacen_.IniciarTransaccion();
        ASSERT_TRUE(transaccion.isActive());
        // This statement succeeds by itself. Its row must still be gone after the failed
        // confirmation, which is what the count after the block looks at.
        EXPECT_TRUE(almacen_.booEjecutarSQL(persona, true, true));
        // Both flags are false, so this failure shows no box and the one expected after the block
        // comes from booConfirmarTransaccion.
        EXPECT_FALSE(almacen_.booEjecutarSQL(duplicada, false, false));
        EXPECT_TRUE(almacen_.booClaveDuplicada());
        // A failed statement is enough for the confirmation to be refused, even though the caller
        // goes on and asks for it.
        EXPECT_FALSE(almacen_.booConfirmarTransaccion(transaccion));
        EXPECT_FALSE(transaccion.isActive());
    }
    EXPECT_EQ(cuenta(), QStringLiteral("1|4"));
    EXPECT_EQ(cajas.titles(), QStringList{QStringLiteral("Error de grabación en Base de Datos ")});
    cajas.clear();
    {
        // Left without being confirmed: nothing is stored.
        platform::Transaction transaccion = almacen_.IniciarTransaccion();
        // Both statements succeed here, so it is the lack of confirmation and no error that
        // discards them when transaccion leaves its scope.
        EXPECT_TRUE(almacen_.booEjecutarSQL(persona, true, true));
        EXPECT_TRUE(almacen_.booEjecutarSQL(fila, true, true));
    }
    EXPECT_EQ(cuenta(), QStringLiteral("1|4"));
    {
        platform::Transaction transaccion = almacen_.IniciarTransaccion();
        // The NIF '2' is inserted for the third time and meets no duplicate key, because neither
        // of the earlier transactions left it stored.
        EXPECT_TRUE(almacen_.booEjecutarSQL(persona, true, true));
        EXPECT_TRUE(almacen_.booEjecutarSQL(fila, true, true));
        EXPECT_TRUE(almacen_.booConfirmarTransaccion(transaccion));
    }
    // One more row in each table: 1 + 1 and 4 + 1.
    EXPECT_EQ(cuenta(), QStringLiteral("2|5"));
    EXPECT_TRUE(cajas.requests().empty());
    // Without a database there is no transaction, and the box says why.
    almacen_.CerrarBD();
    // The check is made on the temporary that comes back. The failure shows in isActive and in the
    // box, so a caller has to ask before executing its statements.
    EXPECT_FALSE(almacen_.IniciarTransaccion().isActive());
    ASSERT_EQ(cajas.requests().size(), 1u);
    EXPECT_TRUE(cajas.requests()[0].text.startsWith(DatabaseError::standardMessage(DatabaseError::kNotOpen)));
}

// ---------------------------------------------------------------- reading

TEST(ConstruirSELECT, BuildsTheStatementFromTheNameLists) {
    struct Caso {
        Collection<QString> campos, tablas;
        const char* where;
        Collection<QString> orden;
        const char* esperado;
    };
    // The second case expects two blanks before ORDER BY, the place of the empty condition. The
    // last has a condition of blanks, which counts as none, and a name whose own blanks stay
    // inside the brackets.
    const Caso casos[] = {
        {lista({"A", "B"}), lista({"T"}), "", lista({}), "SELECT DISTINCT [A],[B] FROM [T]"},
        {lista({"A", "B"}), lista({"T"}), "", lista({"A"}),
         "SELECT DISTINCT [A],[B] FROM [T]  ORDER BY [A] COLLATE ESNOCASE"},
        {lista({"A"}), lista({"T", "U"}), "[A]=?", lista({"A", "b"}),
         "SELECT DISTINCT [A] FROM [T],[U] WHERE [A]=? ORDER BY [A] COLLATE ESNOCASE,[b] COLLATE ESNOCASE"},
        {lista({" a "}), lista({"T"}), "  ", lista({}), "SELECT DISTINCT [ a ] FROM [T]"},
    };
    // Used without a database, since building the text just joins names.
    clsSGBD sgbd;
    ScopedMessageRecorder cajas;
    for (const Caso& c : casos)
        EXPECT_EQ(sgbd.strConstruirSELECT(c.campos, c.tablas, QString::fromUtf8(c.where), c.orden),
                  QString::fromUtf8(c.esperado));
    EXPECT_TRUE(cajas.requests().empty());
}

TEST(ConstruirSELECT, ANameThatWouldLeaveItsBracketsIsRefused) {
    clsSGBD sgbd;
    ScopedMessageRecorder cajas;
    // Merely put between brackets, "A],[B" would read as "[A],[B]", two columns in place of one.
    // The result is an empty text, not a statement with the name left out.
    EXPECT_EQ(sgbd.strConstruirSELECT(lista({"A],[B"}), lista({"T"}), QString(), lista({})), QString());
    ASSERT_EQ(cajas.requests().size(), 1u);
    EXPECT_EQ(cajas.requests()[0].title, QStringLiteral("Lista Campos"));
}

TEST_F(InterfazAlmacTest, ReadsDistinctTrimmedRowsIntoAnEmptiedResult) {
    struct Caso {
        const char* que;
        Collection<QString> campos;
        std::vector<OpcionFiltro> opciones;
        Collection<QString> orden;
        const char* esperado;
    };
    // The first case turns the four rows of T into three, because DISTINCT merges the two equal
    // ones, and Null comes out as an empty text. The numeric option is given as " 2 " and still
    // finds N = 2. In the last case "B" and "b" are the same column, read twice because the rows
    // carry no keys.
    const Caso casos[] = {
        {"distinct, trimmed, Null", lista({"A", "B"}), {}, lista({"A"}), "con  blancos|;O'Connor|Íñigo;x|y"},
        // A name with an accented capital sorts among the other names, not after "y".
        {"names in Spanish order", lista({"B"}), {}, lista({"B"}), ";Íñigo;y"},
        {"text option with an apostrophe",
         lista({"B"}),
         {opcion("A", "TEXTO", QStringLiteral("O'Connor"))},
         lista({}),
         "Íñigo"},
        {"numeric option", lista({"A"}), {opcion("N", "NUMERICO", QStringLiteral(" 2 "))}, lista({}), "con  blancos"},
        {"two options",
         lista({"N"}),
         {opcion("A", "TEXTO", QStringLiteral("x")), opcion("N", "NUMERICO", QStringLiteral("1"))},
         lista({}),
         "1"},
        {"no record", lista({"A"}), {opcion("A", "TEXTO", QStringLiteral("nadie"))}, lista({}), ""},
        {"a column asked twice",
         lista({"B", "A", "b"}),
         {opcion("N", "NUMERICO", QStringLiteral("3"))},
         lista({}),
         "Íñigo|O'Connor|Íñigo"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        ScopedMessageRecorder cajas;
        Collection<OpcionFiltro> opciones;
        for (const OpcionFiltro& o : c.opciones) opciones.add(o);
        // A copy, because booRecuperarDatos takes the column list by non-const reference and the
        // cases are const.
        Collection<QString> campos = c.campos;
        ColeccionFilas filas;
        filas.add(FilaDatos());  // what the caller held before goes
        EXPECT_TRUE(almacen_.booRecuperarDatos(campos, lista({"T"}), opciones, c.orden, filas));
        EXPECT_EQ(volcar(filas), QString::fromUtf8(c.esperado));
        EXPECT_TRUE(cajas.requests().empty());
    }
}

TEST(InterfazAlmacVistas, TheDeclarantSummaryListsNamesTheSpanishWay) {
    // The working database as the build makes it: its saved list of
    // declarants orders names with accents and "Ñ" among the others.
    testsupport::TempMainFolder carpeta;
    // The assertion comes before the storage is opened: without its folder the test would fail
    // further on with a less direct message.
    ASSERT_TRUE(carpeta.isValid());
    ScopedMessageRecorder cajas;
    clsInterfazAlmacDAO36 almacen;
    ASSERT_TRUE(almacen.booConectar(carpeta.mainFolder() + QStringLiteral("/TD560W04.mdb"), false, false));
    // Inserted out of order, so the expected list cannot come from the order of insertion.
    // Accented vowels sort with the plain ones, ÁLVAREZ after ALONSO and before ÉLEZ, whereas Ñ is
    // a letter of its own after N: NÚÑEZ comes before ÑÚÑEZ.
    const char* nombres[] = {"ZUBIRI", "ÚBEDA", "ÑÚÑEZ", "NÚÑEZ", "ÉLEZ", "OLANO", "ÁLVAREZ", "ALONSO"};
    int n = 0;
    for (const char* nombre : nombres) {
        // The counter is padded to eight digits, 00000001A, 00000002A and so on, so the keys
        // differ and the insertions do not clash.
        const QString nif = QStringLiteral("%1A").arg(++n, 8, 10, QLatin1Char('0'));
        ASSERT_TRUE(almacen.booEjecutarSQL(QStringLiteral("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('%1', '%2')")
                                               .arg(nif, QString::fromUtf8(nombre)),
                                           true, true));
        ASSERT_TRUE(
            almacen.booEjecutarSQL(QStringLiteral("INSERT INTO DECLARANTES (NIF) VALUES ('%1')").arg(nif), true, true));
    }
    ColeccionFilas filas;
    // The statement has no ORDER BY of its own, so the order checked is the one that the saved
    // query gives.
    ASSERT_TRUE(almacen.booRecuperarDatosSQL(QStringLiteral("SELECT NOMBRE FROM RESUMEN_DECLARANTES"), filas));
    EXPECT_EQ(volcar(filas), QStringLiteral("ALONSO;ÁLVAREZ;ÉLEZ;NÚÑEZ;ÑÚÑEZ;OLANO;ÚBEDA;ZUBIRI"));
    EXPECT_TRUE(cajas.requests().empty()) << cajas.texts().join(u',').toStdString();
}

TEST_F(InterfazAlmacTest, OptionsThatCouldCarrySqlAreRefused) {
    struct Caso {
        const char* que;
        OpcionFiltro opcion;
        const char* titulo;
    };
    // In the third case brackets alone would turn the column into "[A]=A OR [A]", a condition of
    // another meaning. The empty number is refused too and not read as 0.
    const Caso casos[] = {
        {"numeric value that is no number", opcion("N", "NUMERICO", QStringLiteral("1 OR 1=1")), "Construir Where"},
        {"numeric value, empty", opcion("N", "NUMERICO", QString()), "Construir Where"},
        {"column leaving its brackets", opcion("A]=A OR [A", "TEXTO", QStringLiteral("x")), "Construir Where"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        ScopedMessageRecorder cajas;
        Collection<OpcionFiltro> opciones;
        opciones.add(c.opcion);
        Collection<QString> campos = lista({"A"});
        ColeccionFilas filas;
        // A row from before, so that the emptiness checked after the refusal shows that the result
        // is cleared even when the filter cannot be built.
        filas.add(FilaDatos());
        EXPECT_FALSE(almacen_.booRecuperarDatos(campos, lista({"T"}), opciones, lista({}), filas));
        EXPECT_TRUE(filas.isEmpty());
        ASSERT_EQ(cajas.requests().size(), 1u);
        EXPECT_EQ(cajas.requests()[0].title, QString::fromUtf8(c.titulo));
    }
    // A text value is a value, whatever it holds.
    ScopedMessageRecorder cajas;
    Collection<OpcionFiltro> opciones;
    // As a bound value this is a text that no row has in A, so the read succeeds with no rows.
    // Written into the statement it would have made the condition true for the whole table.
    opciones.add(opcion("A", "TEXTO", QStringLiteral("x' OR 'a'='a")));
    Collection<QString> campos = lista({"A"});
    ColeccionFilas filas;
    EXPECT_TRUE(almacen_.booRecuperarDatos(campos, lista({"T"}), opciones, lista({}), filas));
    EXPECT_TRUE(filas.isEmpty());
    EXPECT_TRUE(cajas.requests().empty());
}

TEST_F(InterfazAlmacTest, AnOptionWithoutAKeyShowsConstruirWhereAndTheReadGoesOn) {
    ScopedMessageRecorder cajas;
    // Has the column and the type but no VALOR key. Unlike a refused value, the missing key is
    // reported and the read still runs.
    OpcionFiltro sinValor;
    sinValor.add(QStringLiteral("A"), QStringLiteral("CAMPO"));
    sinValor.add(QStringLiteral("TEXTO"), QStringLiteral("TIPO"));
    Collection<OpcionFiltro> opciones;
    opciones.add(sinValor);
    Collection<QString> campos = lista({"A"});
    ColeccionFilas filas;
    EXPECT_TRUE(almacen_.booRecuperarDatos(campos, lista({"T"}), opciones, lista({}), filas));
    // The option stays in the condition with an empty text as its value. Had it been dropped, the
    // rows of T would have come back.
    EXPECT_TRUE(filas.isEmpty()) << "no record has an empty A";
    ASSERT_EQ(cajas.requests().size(), 1u);
    EXPECT_EQ(cajas.requests()[0].title, QStringLiteral("Construir Where"));
    EXPECT_EQ(cajas.requests()[0].text,
              DatabaseError::make(DatabaseError::kItemNotFound, QStringLiteral("VALOR")).description());
}

TEST_F(InterfazAlmacTest, OwnSelectGivesEveryRecordAndKeysWhenAsked) {
    ScopedMessageRecorder cajas;
    ColeccionFilas filas;
    // The caller's statement runs as written, without DISTINCT, so the two equal rows both appear.
    ASSERT_TRUE(almacen_.booRecuperarDatosSQL(QStringLiteral("SELECT A, B FROM T WHERE N = 1"), filas));
    EXPECT_EQ(volcar(filas), QStringLiteral("x|y;x|y"));
    // Keys are not asked for here, so the texts can be reached by position but not by column name.
    EXPECT_FALSE(filas.at(1)->contains(QStringLiteral("A")));

    ASSERT_TRUE(almacen_.booRecuperarDatosSQL(QStringLiteral("SELECT B, A FROM T WHERE N = 3"), filas, true));
    EXPECT_EQ(volcar(filas), QStringLiteral("Íñigo|O'Connor"));
    // The lower-case "a" finds column A, since keys are looked up without regard to case. B was
    // selected first, so the name and not the position leads to the value.
    EXPECT_EQ(filas.at(1)->value(QStringLiteral("a")), QStringLiteral("O'Connor"));
    EXPECT_TRUE(cajas.requests().empty());
}

// Keyed rows of one result share one key index: a row copied and changed
// (a key dropped, one added, a value replaced) answers by name for its own
// items, and the rows it came from keep answering for theirs.
TEST_F(InterfazAlmacTest, KeyedRowsStillAnswerByNameAfterCopiesChangeTheirKeys) {
    // Two loaders that return keyed rows are put through the same steps. The condition gives three
    // records, and the order by N places the one with O'Connor third.
    const struct {
        const char* loader;
        std::function<bool(ColeccionFilas&)> load;
    } loaders[] = {
        {"booRecuperarDatosSQL",
         [&](ColeccionFilas& f) {
             return almacen_.booRecuperarDatosSQL(QStringLiteral("SELECT A, B FROM T WHERE N IN (1, 3) ORDER BY N"), f,
                                                  true);
         }},
        {"booCargarColeccion",
         [&](ColeccionFilas& f) {
             return almacen_.booCargarColeccion(f, QStringLiteral("SELECT A, B FROM T WHERE N IN (1, 3) ORDER BY N"),
                                                0);
         }},
    };
    for (const auto& l : loaders) {
        SCOPED_TRACE(l.loader);
        ScopedMessageRecorder cajas;
        ColeccionFilas filas;
        ASSERT_TRUE(l.load(filas));
        ASSERT_EQ(filas.count(), 3);
        // A copy of the third row, whose keys are then changed in three ways; the rows in filas
        // must not notice.
        FilaDatos copia = *filas.at(3);
        ASSERT_TRUE(copia.remove(QStringLiteral("a")));
        ASSERT_TRUE(copia.add(QStringLiteral("nuevo"), QStringLiteral("Extra")));
        ASSERT_TRUE(copia.replace(QStringLiteral("B"), QStringLiteral("cambiado")));
        // The key was added as "Extra" and is asked for as "EXTRA": keys added later follow the
        // same rule about case as those of the columns.
        EXPECT_EQ(copia.value(QStringLiteral("EXTRA")), QStringLiteral("nuevo"));
        EXPECT_EQ(copia.value(QStringLiteral("b")), QStringLiteral("cambiado"));
        EXPECT_FALSE(copia.contains(QStringLiteral("A")));
        for (int r = 1; r <= 3; ++r) {
            EXPECT_FALSE(filas.at(r)->contains(QStringLiteral("EXTRA"))) << r;
            // Dropping A moves B from place 2 to place 1 in the copy. In the loaded rows B must
            // stay at 2, which fails if the change reached a shared index.
            EXPECT_EQ(filas.at(r)->indexOf(QStringLiteral("b")), 2) << r;
        }
        EXPECT_EQ(filas.at(1)->value(QStringLiteral("a")), QStringLiteral("x"));
        EXPECT_EQ(filas.at(3)->value(QStringLiteral("A")), QStringLiteral("O'Connor"));
        EXPECT_EQ(filas.at(3)->value(QStringLiteral("B")), QStringLiteral("Íñigo"));
        EXPECT_TRUE(cajas.requests().empty());
    }
}

TEST_F(InterfazAlmacTest, KeyedReadOfAColumnNamedTwiceFailsOnceAndLoadsNoRow) {
    ScopedMessageRecorder cajas;
    ColeccionFilas filas;
    // T has four records, but the repeated name is found before the first row is made, so there is
    // one box and no row.
    EXPECT_FALSE(almacen_.booRecuperarDatosSQL(QStringLiteral("SELECT A, B, A FROM T"), filas, true));
    EXPECT_TRUE(filas.isEmpty());
    EXPECT_EQ(cajas.titles(), QStringList{QStringLiteral("booObtenerValores 'A'")});
    cajas.clear();
    EXPECT_TRUE(almacen_.booRecuperarDatosSQL(QStringLiteral("SELECT A, B, A FROM T WHERE N = 99"), filas, true))
        << "without records nothing is keyed";
    EXPECT_TRUE(cajas.requests().empty());
    // The same columns without keys: the rows are read by position, and the repeated name is no
    // obstacle.
    ASSERT_TRUE(almacen_.booRecuperarDatosSQL(QStringLiteral("SELECT A, B, A FROM T WHERE N = 3"), filas));
    EXPECT_EQ(volcar(filas), QStringLiteral("O'Connor|Íñigo|O'Connor")) << "unkeyed, a column may come twice";
}

TEST_F(InterfazAlmacTest, FailingStatementShowsConsultaSqlAndLeavesNoRows) {
    ScopedMessageRecorder cajas;
    ColeccionFilas filas;
    // Placed there so that the check for emptiness means something: the read has to remove it
    // although its statement fails.
    filas.add(FilaDatos());
    EXPECT_FALSE(almacen_.booRecuperarDatosSQL(QStringLiteral("SELECT * FROM NOHAY"), filas));
    EXPECT_TRUE(filas.isEmpty());
    ASSERT_EQ(cajas.requests().size(), 1u);
    EXPECT_EQ(cajas.requests()[0].title, QStringLiteral("Consulta SQL"));
}

TEST_F(InterfazAlmacTest, AColumnMissingFromTheRecordsetStopsTheRead) {
    ScopedMessageRecorder cajas;
    // The primitives are used directly, because the storage's reads with a caller's statement take
    // no list of columns, and the mismatch needs both.
    clsSGBD sgbd;
    Collection<QString> campos = lista({"A", "FALTA", "B", "OTRA"});
    ColeccionFilas filas;
    // The statement is given, so the lists of tables and of order stay empty and no SELECT is
    // built.
    EXPECT_FALSE(sgbd.booRecuperarDatos_Extendida(*almacen_.Dtb(), QStringLiteral("SELECT A, B FROM T"), campos,
                                                  lista({}), FiltroSQL(), lista({}), filas, false));
    EXPECT_TRUE(filas.isEmpty()) << "the failing row is not added";
    // T has four records but there are just two boxes, one for each missing column: both are
    // reported on the first record, and the rest are not read.
    EXPECT_EQ(cajas.titles(),
              (QStringList{QStringLiteral("booObtenerValores 'FALTA'"), QStringLiteral("booObtenerValores 'OTRA'")}));
}

// ------------------------------------------------------------ saved query

TEST_F(InterfazAlmacTest, SavedQueryRunsWithItsParametersKeyedByFieldName) {
    ScopedMessageRecorder cajas;
    Collection<storemgr::ParametroQuery> parametros;
    // A parameter is a small collection with its name under PARAMETRO and its value under VALOR,
    // the two keys that booObtenerDatosQuery looks for.
    storemgr::ParametroQuery p;
    p.add(QStringLiteral("PNIF"), QStringLiteral("PARAMETRO"));
    p.add(QStringLiteral("11111111H"), QStringLiteral("VALOR"));
    parametros.add(p);
    ColeccionFilas filas;
    filas.add(FilaDatos());
    // The name is given in lower case here and as Q_PERSONA in the failure cases; both reach the
    // same saved query.
    ASSERT_TRUE(almacen_.booObtenerDatosQuery(QStringLiteral("q_persona"), parametros, filas));
    ASSERT_EQ(filas.count(), 1);
    EXPECT_EQ(filas.at(1)->value(QStringLiteral("NOMBRE")), QStringLiteral("Ana"));
    EXPECT_EQ(filas.at(1)->value(QStringLiteral("RELLENO")), QStringLiteral(" hueco ")) << "not trimmed";
    // A number arrives as text with a decimal point.
    EXPECT_EQ(filas.at(1)->value(QStringLiteral("IMPORTE")), QStringLiteral("10.5"));

    // A query without parameters takes an empty list. filas is used again, and the single row
    // expected shows that the former result was removed.
    ASSERT_TRUE(almacen_.booObtenerDatosQuery(QStringLiteral("V_PERSONAS"), {}, filas));
    EXPECT_EQ(volcar(filas), QStringLiteral("11111111H|Ana"));
    EXPECT_TRUE(cajas.requests().empty());
}

TEST_F(InterfazAlmacTest, SavedQueryFailuresShowTheirBox) {
    struct Caso {
        const char* que;
        const char* query;
        const char* parametro;
    };
    // The cases stop at different steps: the first when the query is looked up, before anything is
    // opened, and the other two when it is opened with a wrong or incomplete set of parameters.
    for (const Caso c : {Caso{"no such query", "NOHAY", nullptr}, Caso{"unknown parameter", "Q_PERSONA", "OTRO"},
                         Caso{"parameter left without value", "Q_PERSONA", nullptr}}) {
        SCOPED_TRACE(c.que);
        ScopedMessageRecorder cajas;
        Collection<storemgr::ParametroQuery> parametros;
        if (c.parametro) {
            storemgr::ParametroQuery p;
            p.add(QString::fromUtf8(c.parametro), QStringLiteral("PARAMETRO"));
            // The value is a number and not a text, and it is well formed, so what fails is the
            // parameter's name.
            p.add(1, QStringLiteral("VALOR"));
            parametros.add(p);
        }
        ColeccionFilas filas;
        filas.add(FilaDatos());
        EXPECT_FALSE(almacen_.booObtenerDatosQuery(QString::fromUtf8(c.query), parametros, filas));
        EXPECT_TRUE(filas.isEmpty());
        // Asks for at least one box and then checks the title of the first, without fixing how
        // many a failure may show.
        ASSERT_FALSE(cajas.requests().empty());
        EXPECT_EQ(cajas.requests()[0].title, QStringLiteral("booObtenerDatosQuery"));
    }
}

// ---------------------------------------------------------------- closing

TEST_F(InterfazAlmacTest, AStorageWithoutADatabaseFailsLikeTheEngineAndClosingTwiceIsHarmless) {
    ScopedMessageRecorder cajas;
    almacen_.CerrarBD();
    // The second call finds the storage already without a database and must neither fail nor show
    // a box.
    almacen_.CerrarBD();
    EXPECT_TRUE(cajas.requests().empty());
    EXPECT_EQ(almacen_.Dtb(), nullptr);
    platform::Database otra;
    // An exclusive opening, which would be refused while the storage still held the file.
    EXPECT_TRUE(otra.open(copia_.path(), true, false)) << "closed";
    otra.close();

    // Without a database the statement fails as an ordinary failure: with the message flag false
    // it returns false in silence, and with it true it shows the box for storing.
    EXPECT_FALSE(almacen_.booEjecutarSQL(QStringLiteral("DELETE FROM T"), false, false));
    EXPECT_TRUE(cajas.requests().empty());
    EXPECT_FALSE(almacen_.booEjecutarSQL(QStringLiteral("DELETE FROM T"), true, false));
    ColeccionFilas filas;
    EXPECT_FALSE(almacen_.booRecuperarDatosSQL(QStringLiteral("SELECT * FROM T"), filas));
    EXPECT_EQ(cajas.titles(),
              (QStringList{QStringLiteral("Error de grabación en Base de Datos "), QStringLiteral("Consulta SQL")}));
    // Index 1 is the box of the failed read, which comes after that of the statement; its text
    // begins with the standard message for a database that is not open.
    EXPECT_TRUE(cajas.texts()[1].startsWith(DatabaseError::standardMessage(DatabaseError::kNotOpen)));
}

}  // namespace
