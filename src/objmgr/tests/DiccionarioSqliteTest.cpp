// The dictionary loaded from a real "OBJETOS" table of a SQLite database,
// through a storage of the test's own over the database layer, against the
// same dictionary served from memory.
#include "objmgr/tests/GestorPrueba.h"

#include "objmgr/clsgestorObjetos.h"
#include "common/platform/Database.h"
#include "common/platform/MessageService.h"
#include "common/testing/TestDatabase.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

using objmgr::clsgestorObjetos;
using platform::ScopedMessageRecorder;
using prueba::Propiedad;

using prueba::q;

namespace {

// The read the database storage makes: one SELECT DISTINCT over the
// bracketed name lists, trimmed texts in the order of the fields.
class AlmacenSqlite : public InterfazAlmacenamiento {
public:
    explicit AlmacenSqlite(platform::Database& db) : db_(db) {}

    bool booRecuperarDatos(platform::Collection<QString>& p_Campos, const platform::Collection<QString>& p_Tablas,
                           const platform::Collection<OpcionFiltro>& p_Opciones,
                           const platform::Collection<QString>& p_CamposOrdenacion, ColeccionFilas& p_Datos) override {
        EXPECT_TRUE(p_Opciones.isEmpty());
        auto lista = [](const platform::Collection<QString>& nombres) {
            QStringList out;
            for (const auto& e : nombres) out << u'[' + e.value + u']';
            return out.join(u',');
        };
        QString sql = QStringLiteral("SELECT DISTINCT ") + lista(p_Campos) + QStringLiteral(" FROM ") + lista(p_Tablas);
        if (!p_CamposOrdenacion.isEmpty()) sql += QStringLiteral(" ORDER BY ") + lista(p_CamposOrdenacion);
        p_Datos.clear();
        platform::Snapshot s = db_.openSnapshot(sql);
        if (!s.isOpen()) {
            ADD_FAILURE() << sql.toStdString() << ": " << s.error().description().toStdString();
            return false;
        }
        for (; !s.eof(); s.moveNext()) {
            FilaDatos fila;
            for (int i = 0; i < s.fieldCount(); ++i) fila.add(s.value(i).trimmed());
            p_Datos.add(fila);
        }
        return true;
    }

private:
    platform::Database& db_;
};

// "OBJETOS" as the reference database declares it: numbers in number
// columns, texts compared without regard to case.
const char* const kCrearObjetos = R"(
    CREATE TABLE OBJETOS (
        OBJETO TEXT COLLATE NOCASE NOT NULL, ORDEN INTEGER NOT NULL, CAMPO TEXT COLLATE NOCASE NOT NULL,
        DES_CAS TEXT, DES_EUS TEXT, TIPO TEXT, OBLIGATORIO TEXT, VAL_DEF TEXT, NUM INTEGER, TAG TEXT,
        CONTADOR INTEGER, PARTIDA INTEGER, SUBPARTIDA TEXT, TIPO_DATO TEXT, DECIMALES INTEGER, TIPO_EXT TEXT,
        LON_EXT INTEGER, TIPO_SAL TEXT, LON_SAL INTEGER, ADMITE_NEG TEXT, CONTADOR_ALTERNATIVO INTEGER,
        MODALIDAD TEXT,
        PRIMARY KEY (OBJETO, CAMPO));
)";

// Fills "OBJETOS" with the rows; an empty text is stored as Null, as the
// reference data leaves unused columns.
void insertar(platform::Database& db, const std::vector<Propiedad>& filas) {
    for (const Propiedad& p : filas) {
        platform::SqlParameters valores;
        for (const QString& t : p.textos()) valores.add(t.isEmpty() ? platform::SqlValue() : platform::SqlValue(t));
        ASSERT_TRUE(db.execute(
            QStringLiteral("INSERT INTO OBJETOS VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"), valores))
            << db.lastError().description().toStdString();
    }
}

class DiccionarioSqliteTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        ruta_ = dir_.filePath(q("TD560R04.MDB"));
    }

    // A reference database holding `filas`, opened read-only as the main
    // program opens it.
    void crear(const std::vector<Propiedad>& filas) {
        ASSERT_TRUE(testsupport::createDatabase(ruta_, QString::fromLatin1(kCrearObjetos)));
        {
            platform::Database escritura;
            ASSERT_TRUE(escritura.open(ruta_, false, false));
            insertar(escritura, filas);
        }
        ASSERT_TRUE(db_.open(ruta_, false, true)) << db_.lastError().description().toStdString();
    }

    QTemporaryDir dir_;
    QString ruta_;
    platform::Database db_;
};

}  // namespace

TEST_F(DiccionarioSqliteTest, TheSameDictionaryFromTheDatabaseAndFromMemory) {
    const std::vector<Propiedad> filas = prueba::diccionarioDeclaracion();
    crear(filas);

    AlmacenSqlite almacenBase(db_);
    prueba::AlmacenMemoria almacenMemoria(filas);

    clsgestorObjetos desdeBase, desdeMemoria;
    ScopedMessageRecorder boxes;
    ASSERT_TRUE(desdeBase.booCargarGestorObjetos(almacenBase));
    ASSERT_TRUE(desdeMemoria.booCargarGestorObjetos(almacenMemoria));
    EXPECT_TRUE(boxes.requests().empty()) << boxes.texts().join(u'\n').toStdString();

    const QStringList volcado = prueba::volcarDefiniciones(desdeBase);
    EXPECT_EQ(volcado, prueba::volcarDefiniciones(desdeMemoria));
    // And both are what was stored: every row, in object and position order.
    EXPECT_EQ(volcado.size(), 2 + static_cast<int>(filas.size()));
    EXPECT_EQ(desdeBase.Objetos.keys(), (QStringList{q("DEC560"), q("DECLARANTE")}));
    EXPECT_EQ(volcado[1].section(u'=', 0, 0), q("Ejercicio"));
    EXPECT_EQ(desdeBase.strDescripcion(q("DEC560"), q("FECHA_PRES"), q("C")), q("Fecha de presentación"));

    // The same answers from either dictionary.
    for (clsgestorObjetos* g : {&desdeBase, &desdeMemoria}) {
        EXPECT_EQ(g->lngContador(q("DEC560"), q("IMPORTE_2")), 103);
        EXPECT_EQ(g->lngPartida(q("DECLARANTE"), q("PROVINCIA")), 0);
        EXPECT_EQ(g->intDecimales(q("DEC560"), q("PORCENTAJE")), 2);
        QString objeto, propiedad;
        EXPECT_TRUE(g->booObtenerObjetoyPropiedadPorPartida(91, objeto, propiedad));
        EXPECT_EQ(propiedad, q("ACTIVO"));
    }
    EXPECT_TRUE(boxes.requests().empty());
}

TEST_F(DiccionarioSqliteTest, ARepeatedBoxNumberFailsTheLoad) {
    crear({{.objeto = "DEC560", .orden = "1", .campo = "CASILLA_A", .partida = "12"},
           {.objeto = "DECLARANTE", .orden = "1", .campo = "CASILLA_B", .partida = "12", .subpartida = "X"}});
    AlmacenSqlite almacen(db_);
    clsgestorObjetos g;
    ScopedMessageRecorder boxes;
    EXPECT_FALSE(g.booCargarGestorObjetos(almacen));
    ASSERT_EQ(boxes.requests().size(), 1u);
    EXPECT_EQ(boxes.requests()[0].title, q("Agregar Indice"));
    EXPECT_EQ(boxes.requests()[0].text, q("Hay dos propiedades con el mismo número de partida '12'"));
    EXPECT_EQ(boxes.requests()[0].kind, platform::MessageKind::Information);
    QString objeto, propiedad;
    EXPECT_TRUE(g.booObtenerObjetoyPropiedadPorPartida(12, objeto, propiedad));
    EXPECT_EQ(objeto, q("DEC560"));
}

TEST_F(DiccionarioSqliteTest, ANonNumericCounterOrLengthIsReportedWhenRead) {
    // A number column of SQLite keeps a text that is no number as a text,
    // and an empty column is Null.
    crear({prueba::filaColumnasNoNumericas()});
    AlmacenSqlite almacen(db_);
    clsgestorObjetos g;
    {
        ScopedMessageRecorder boxes;
        ASSERT_TRUE(g.booCargarGestorObjetos(almacen));
        EXPECT_TRUE(boxes.requests().empty());
    }
    prueba::comprobarColumnasNoNumericas(g);
}
