// The import of declarants over a real start-up and real source databases
// (tests/data: the previous year's edition, the form 590 program and the
// VAT program, each with a declarant the test has stored already and a
// broken row): where the source is found, the copy of the previous year,
// the choice of persons from a sibling program driven as a person would,
// the rows that arrive and the report of those that did not; a missing
// common INI, a source INI pointing to a missing file and a source that is
// not a database, each with its message and the working database
// untouched; a refusal of the working database, after which nothing of the
// run is kept.
#include "retdesk/testing/ArranqueFixture.h"
#include "retdesk/testing/CapturaVentanas.h"

#include "retdesk/ClsImportador.h"
#include "retdesk/F_BUSCAR_BD.h"
#include "retdesk/F_ELEGIR_DECLARANTES.h"
#include "retdesk/clsDeclarante.h"

#include "common/platform/FontFamilies.h"
#include "common/platform/Database.h"
#include "common/platform/ProfileIni.h"
#include "common/platform/JetConversion.h"
#include "common/testing/JetWriter.h"
#include "common/testing/TestDatabase.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using retdesk_tests::Arranque;
using testsupport::GuionVentanas;

// Decodes a literal as UTF-8. The expected texts hold accents and Ñ, which take two bytes in
// UTF-8, so a Latin-1 reading would turn one letter into two and the comparisons would fail. The
// fields of Clase are plain ASCII, which is why fromLatin1 is enough for them further down.
QString q(const char* s) { return QString::fromUtf8(s); }

// Reads the whole file and returns its SHA-256, so that two calls around an import tell whether a
// single byte changed. A file that cannot be opened gives an empty array, while a file that exists
// but holds nothing still gives a 32-byte digest.
QByteArray huella(const QString& p_strFichero) {
    QFile f(p_strFichero);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// The three kinds as their callers set them up.
struct Clase {
    // Goes into strTipo of the importer and also names the folder that instalar makes, so the
    // three programs keep apart from one another.
    const char* tipo;
    // The key under "PROGRAMAS DE AYUDA" in the common INI. The importer gets the same text as
    // strCodigoPrograma, and the two must agree for the source to be found.
    const char* codigo;
    const char* ini;
    // Serves three uses that must stay equal: the name of the fixture in RD_FIXTURE_DIR, the name
    // of the installed database and the name the importer looks for.
    const char* fichero;
    // Empty for the previous year; importador then adds nothing to colConexionImportacion.
    const char* conexion;
    // Gives the candidates for the choice window, with the columns NIF and NOMBRE; their order
    // here is the order in which the window lists them.
    const char* consulta;
};
// Has no connection and no query, since the previous year is copied table to table without a
// choice of persons. What it needs instead is strBaseDestino, which importador sets for this kind
// alone.
const Clase kAnterior{"ANTERIOR", "QX03", "TD560_2003.INI", "TD560_BDE.mdb", "", ""};
// Offers just the persons who also have a row in RETENEDOR, so emptying that table leaves nobody
// to choose. The collation puts Ñ before P: ÑANDÚ comes ahead of PÉREZ in the expected list, where
// a comparison by bytes would put it after.
const Clase k590{
    "590",
    "QJ04",
    "TD590_2004.INI",
    "TD590W04.MDB",
    "IMPORTAR_2004_T590_001",
    "SELECT NIF,NOMBRE FROM PERSONAS WHERE NIF IN (SELECT NIF FROM RETENEDOR) ORDER BY NOMBRE COLLATE ESNOCASE"};
// Has no condition on the persons, so one without a name is offered too and has to be turned down
// later, by the import itself.
const Clase kKpa{"KPA",
                 "QH04",
                 "TDKPA04.INI",
                 "TDKPAW04.MDB",
                 "IMPORTAR_2004_TKPA_001",
                 "SELECT NIF, NOMBRE FROM PERSONAS ORDER BY NOMBRE COLLATE ESNOCASE"};

// The form in which copiarFixture writes a source: Nuestro copies the fixture file byte for byte,
// the other two write its contents into a Jet file of that version.
enum class Formato { Nuestro, Jet3, Jet4 };

// Starts the program for real and leaves each test with an open main window, a working database
// holding one declarant and no recorded boxes. Tests then install a source with instalar, run the
// import through importador or the menu, and compare declarantes() and cajas_ with what they
// expect.
class Importador : public Arranque {
protected:
    void SetUp() override {
        Arranque::SetUp();
        // A failed ASSERT in the base SetUp leaves just that function. Without this return the
        // code below would go on with a program that has not started.
        if (HasFatalFailure()) return;
        {
            // The script must exist before arrancar, because the notice it answers appears during
            // the start-up.
            GuionVentanas guion;
            aceptarAviso(guion);
            arrancar(guion);
            ASSERT_NE(retdesk::Mdi::objVentanaPrincipal(), nullptr);
            // The notice answered and gone before the script is.
            ASSERT_TRUE(retdesk_tests::esperarHasta([] { return !QApplication::activeModalWidget(); }));
        }
        // Tests count boxes from zero, so a box shown by the start-up itself has to fail here and
        // not as a wrong count in some later check.
        ASSERT_TRUE(cajas_.requests().empty()) << cajas_.texts().join(QLatin1Char('\n')).toStdString();
        ASSERT_TRUE(programas_.isValid());
        trabajo_ = folder_.path("TD560W04.mdb");
        kvo_ = platform::joinPath(folder_.windowsFolder(), "KVO.INI");
        // Several tests delete this INI to show what happens without it. Checking that the
        // start-up left one makes that deletion mean something.
        ASSERT_TRUE(QFileInfo::exists(kvo_));
        // The declarant every source holds too.
        objmgr::ConjuntoObjetos colDatos = declarante(q("11111111H"), q("NOMBRE YA GRABADO"));
        // Stored through the program's own declarant object and not by SQL, so the row is what a
        // person's entry would leave. Its name differs from the one the sources hold for the same
        // tax id, which shows whether an import overwrote it.
        ASSERT_TRUE(retdesk::clsDeclarante(servicios_).booMEM_BAS(colDatos, true, q("C"), false));
        cajas_.clear();
    }

    // Builds a declarant in memory with a tax id and a name and stores nothing. The instance sits
    // in the set under "DECLARANTE", the key by which the completion test finds it again. It uses
    // EXPECT and not ASSERT because a function that returns a value cannot hold a fatal assertion.
    objmgr::ConjuntoObjetos declarante(const QString& p_strNif, const QString& p_strNombre) {
        objmgr::InstanciaObjeto instancia;
        EXPECT_TRUE(retdesk::clsDeclarante(servicios_).booNUEVO(instancia));
        EXPECT_TRUE(servicios_.goGestorObjetos->AsignarValor(q("DECLARANTE"), q("NIF"), p_strNif, instancia));
        EXPECT_TRUE(servicios_.goGestorObjetos->AsignarValor(q("DECLARANTE"), q("NOMBRE"), p_strNombre, instancia));
        objmgr::ConjuntoObjetos set;
        set.add(instancia, q("DECLARANTE"));
        return set;
    }

    // The program of the kind installed in a folder of its own, registered
    // in the common INI; its database a copy of the fixture (or none).
    QString instalar(const Clase& p_Clase, bool p_booConBase = true, const QString& p_strTipo = q("LOCAL"),
                     const QString& p_strCarpetaRed = QString()) {
        // The folder depends on the kind alone, so installing the same kind twice in a test reuses
        // it. The later call replaces the database and rewrites the keys it sets, while other keys
        // of the program's INI stay as they were.
        const QString carpeta = QDir(programas_.path()).filePath(QString::fromLatin1(p_Clase.tipo));
        EXPECT_TRUE(QDir().mkpath(carpeta));
        // The common INI holds the path of a program, not of a folder. No programa.exe is written:
        // the source is looked for in the folder this path names.
        EXPECT_TRUE(platform::writeProfileString(kvo_, q("PROGRAMAS DE AYUDA"), QString::fromLatin1(p_Clase.codigo),
                                                 carpeta + q("/programa.exe")));
        const QString ini = QDir(carpeta).filePath(QString::fromLatin1(p_Clase.ini));
        EXPECT_TRUE(platform::writeProfileString(ini, q("Instalacion"), q("TipoInstalacion"), p_strTipo));
        // A null string leaves the key out of the INI, while an empty one writes it with a blank
        // value. These are two different cases for the test of where the source is, so isEmpty
        // would not do here.
        if (!p_strCarpetaRed.isNull()) {
            EXPECT_TRUE(platform::writeProfileString(ini, q("Instalacion"), q("CarpetaRed"), p_strCarpetaRed));
        }
        const QString base = QDir(carpeta).filePath(QString::fromLatin1(p_Clase.fichero));
        // The path is returned whether or not a database was put there, so callers can damage the
        // file, leave it missing or compare it with the path the importer finds.
        if (p_booConBase) copiarFixture(p_Clase, base);
        return base;
    }
    // The fixture in the form the test runs in: ours, or a Jet file of the
    // Windows editions written from it.
    void copiarFixture(const Clase& p_Clase, const QString& p_strDestino) {
        // QFile::copy refuses to overwrite, so a second copy to the same place would fail without
        // this.
        QFile::remove(p_strDestino);
        const QString fixture = QStringLiteral(RD_FIXTURE_DIR "/") + QString::fromLatin1(p_Clase.fichero);
        if (formato_ == Formato::Nuestro) {
            ASSERT_TRUE(QFile::copy(fixture, p_strDestino));
        } else {
            QString error;
            ASSERT_TRUE(testsupport::writeJetCopy(
                fixture, p_strDestino,
                formato_ == Formato::Jet3 ? testsupport::JetVersion::Jet3 : testsupport::JetVersion::Jet4, &error))
                << error.toStdString();
        }
        // The copy takes over the permissions of the fixture, which may be read-only in a source
        // tree. Tests add rows to the file or cut it, so the owner must be able to write.
        QFile::setPermissions(p_strDestino, QFile::ReadOwner | QFile::WriteOwner);
    }

    // Gives a new importer set up for the kind, with nothing left from an earlier run. The working
    // database is named as the target for the previous year alone; the others store through the
    // declarant object handed over here.
    std::unique_ptr<retdesk::ClsImportador> importador(const Clase& p_Clase, const QString& p_strIdioma = q("C")) {
        auto i = std::make_unique<retdesk::ClsImportador>(servicios_);
        i->objDeclarante = std::make_unique<retdesk::clsDeclarante>(servicios_);
        i->strCodigoPrograma = QString::fromLatin1(p_Clase.codigo);
        // An empty connection is left out altogether, since adding it would give the collection an
        // entry with no name in it.
        if (*p_Clase.conexion) i->colConexionImportacion.add(QString::fromLatin1(p_Clase.conexion));
        i->strConsultaRecuperacion = QString::fromLatin1(p_Clase.consulta);
        i->strIdioma = p_strIdioma;
        i->strNombreBaseDatosAnterior = QString::fromLatin1(p_Clase.fichero);
        i->strTipo = QString::fromLatin1(p_Clase.tipo);
        // A test may replace this afterwards to send the copy to another database.
        if (QString::fromLatin1(p_Clase.tipo) == QLatin1String("ANTERIOR")) i->strBaseDestino = trabajo_;
        return i;
    }

    // Rows added to the source's persons, each the text of its VALUES.
    void anadirPersonas(const QString& p_strOrigen, const QStringList& p_colValores) {
        // The texts go into the statement as they are and no columns are named, so each must give
        // a value for every column of PERSONAS, in the table's order. A failed ASSERT leaves just
        // this helper, hence the check of HasFatalFailure in the callers.
        platform::Database db;
        ASSERT_TRUE(db.open(p_strOrigen, false, false));
        for (const QString& valores : p_colValores)
            ASSERT_TRUE(db.execute(q("INSERT INTO PERSONAS VALUES (") + valores + u')'))
                << db.lastError().description().toStdString();
    }
    // The KPA import from the menu, every declarant offered taken.
    void importarKpaTodos() {
        // The step has to be registered before the menu entry is triggered, because the choice
        // window opens and is answered inside trigger(). Entries start out checked, so pressing
        // button 0 at once takes everyone offered.
        GuionVentanas guion;
        guion.paso(q("F_ELEGIR_DECLARANTES"), [](QWidget& v) { GuionVentanas::pulsar(v, q("Cmd"), 0); });
        retdesk::Mdi::objVentanaPrincipal()->mnuImportarKPA->trigger();
    }

    // The declarants of the working database, one line each, by tax id.
    QStringList declarantes() {
        // Reads through a connection of its own, so it sees what is really stored in the file and
        // not what the program holds in memory. It follows trabajo_, which one test points
        // elsewhere for a moment.
        platform::Database db;
        EXPECT_TRUE(db.open(trabajo_, false, true)) << db.lastError().description().toStdString();
        platform::Snapshot s =
            db.openSnapshot(q("SELECT P.NIF, P.NOMBRE, P.PROVINCIA, P.PRO_COD, D.ACT_CLA, D.ACT_EPI, D.GRAN_EMPRESA "
                              "FROM PERSONAS P INNER JOIN DECLARANTES D ON D.NIF = P.NIF ORDER BY P.NIF"));
        EXPECT_TRUE(s.isOpen()) << s.error().description().toStdString();
        QStringList filas;
        for (; !s.eof(); s.moveNext()) {
            QStringList campos;
            for (int i = 0; i < s.fieldCount(); ++i) campos << s.value(i);
            filas << campos.join(QLatin1Char('|'));
        }
        // The inner join above would silently drop a person stored without a DECLARANTES row.
        // Comparing its row count with the plain count of PERSONAS makes such a half-stored
        // declarant fail in each test that calls this.
        platform::Snapshot personas = db.openSnapshot(q("SELECT COUNT(*) FROM PERSONAS"));
        EXPECT_EQ(personas.value(0).toInt(), filas.size()) << "a person without its declarant row";
        return filas;
    }

    // The line declarantes() gives for the declarant stored by SetUp. A result of just this line
    // means that the import left nothing behind.
    static const QString kYaGrabado;

    // Read by copiarFixture at the moment of each copy, so a test can change it between two
    // installations.
    Formato formato_ = Formato::Nuestro;
    QTemporaryDir programas_;
    QString trabajo_;
    QString kvo_;
};

// The four blank fields are PROVINCIA, PRO_COD, ACT_CLA and ACT_EPI, which declarante() does not
// set; the last one is GRAN_EMPRESA.
const QString Importador::kYaGrabado = q("11111111H|NOMBRE YA GRABADO|||||N");

// The same imports from a source in our form and from Jet files of the
// Windows editions (Jet 3 as the previous edition's DAO wrote, Jet 4), told
// apart by their header, never their name.
class ImportadorFormato : public Importador, public ::testing::WithParamInterface<Formato> {
protected:
    void SetUp() override {
        // Set ahead of the tests' calls to instalar, which is all that the format affects; the
        // start-up itself does not depend on it.
        formato_ = GetParam();
        Importador::SetUp();
    }
};
INSTANTIATE_TEST_SUITE_P(Formatos, ImportadorFormato, ::testing::Values(Formato::Nuestro, Formato::Jet3, Formato::Jet4),
                         [](const auto& info) {
                             // GoogleTest accepts just letters, digits and underscores in these
                             // names and needs them to differ, so each format gets a plain word
                             // that also shows in the test's full name.
                             return info.param == Formato::Nuestro ? "Nuestro"
                                    : info.param == Formato::Jet3  ? "Jet3"
                                                                   : "Jet4";
                         });

// ---------------------------------------------------------------------------
// Where the source is.

TEST_F(Importador, TheSourceIsWhereTheCommonIniAndTheProgramIniSay) {
    // Stands for the shared folder of a network installation and is distinct from the program's
    // own folder, so the result shows which of the two was used.
    QTemporaryDir red;
    const QString carpetaRed = red.path();
    const struct {
        const char* caso;
        bool registrar;
        const char* valor;  // the common INI's value when registered
        const char* tipo;
        const char* carpetaRed;
        QString esperado;  // "" for none; "<carpeta>" for the program's folder
    } casos[] = {
        {"sin clave", false, "", "LOCAL", nullptr, QString()},
        {"valor en blanco", true, "   ", "LOCAL", nullptr, QString()},
        {"local", true, nullptr, "LOCAL", nullptr, q("<carpeta>")},
        {"red", true, nullptr, " red ", "<red>", carpetaRed + q("/TD590W04.MDB")},
        {"red sin carpeta", true, nullptr, "RED", "", QString()},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        // Drops the registration of the case before. The program's own INI stays in its folder,
        // but each registered case writes TipoInstalacion again and the last one blanks
        // CarpetaRed, so nothing from the "red" case reaches it.
        QFile::remove(kvo_);
        ASSERT_FALSE(QFileInfo::exists(kvo_));
        QString esperado = caso.esperado;
        if (caso.registrar) {
            // No database is created in any of the cases. The importer is expected to give the
            // path that the INI files lead to, whether or not a file is there. In "red" the type
            // is " red ", which must count as RED despite the blanks and the small letters.
            const QString base = instalar(k590, false, q(caso.tipo),
                                          caso.carpetaRed ? (QString::fromUtf8(caso.carpetaRed) == q("<red>")
                                                                 ? carpetaRed
                                                                 : QString::fromUtf8(caso.carpetaRed))
                                                          : QString());
            if (caso.valor) {
                // Overwrites the path instalar has just registered. A value made of blanks must
                // count as no registration, although the program's folder and INI are in place.
                ASSERT_TRUE(platform::writeProfileString(kvo_, q("PROGRAMAS DE AYUDA"), q("QJ04"), q(caso.valor)));
            }
            // The program's folder is known only once instalar has run, so the table holds a mark
            // that is replaced here by the real path. The network case needs no mark, as its
            // folder exists before the table is built.
            if (esperado == q("<carpeta>")) esperado = base;
        }
        auto i = importador(k590);
        EXPECT_EQ(i->strFicheroMdbAnterior(), esperado);
        // Another kind names another program's INI: nothing there.
        i->strTipo = q("OTRO");
        EXPECT_EQ(i->strFicheroMdbAnterior(), QString());
    }
    EXPECT_TRUE(cajas_.requests().empty()) << cajas_.texts().join('\n').toStdString();
}

// ---------------------------------------------------------------------------
// The previous year.

TEST_P(ImportadorFormato, ThePreviousYearIsCopiedAndWhatIsLeftOutIsReported) {
    const QString origen = instalar(kAnterior);
    const QByteArray antes = huella(origen);
    auto i = importador(kAnterior);
    retdesk::ListaImportacion lista;
    EXPECT_TRUE(i->booRecuperarDeclarantes(lista));
    // The previous year goes straight into the working database, so no persons are handed back to
    // the caller, even after a run that imported some.
    EXPECT_TRUE(lista.isEmpty());
    EXPECT_EQ(declarantes(), (QStringList{
                                 kYaGrabado,
                                 q("12345678Z|O'DONNELL ARRIETA, MARÍA JOSÉ|BIZKAIA|48|2|841|N"),
                                 q("B48000001|TALLERES IBÁÑEZ Y CÍA, S.L.|BIZKAIA|48|1|5011|N"),
                             }));
    ASSERT_EQ(cajas_.requests().size(), 1u) << cajas_.texts().join('\n').toStdString();
    EXPECT_EQ(cajas_.requests()[0].title, q("Importación de declarantes"));
    // The report covers the three ways to be left out: a tax id already stored, a person without a
    // declarant row and a declarant without a person row. The last has no name to show, so its
    // line goes from the tax id straight to the colon.
    EXPECT_EQ(cajas_.requests()[0].text,
              q("Declarantes importados: 2\n\nNo se han importado estos declarantes:\n"
                "11111111H  ÑANDÚ ÚNICO, JOSÉ: ya existe en la base de datos de trabajo\n"
                "A20000002  PERSONA SIN DECLARANTE, S.A.: no tiene datos de declarante en la base de datos de origen\n"
                "B01000003: no tiene datos de persona en la base de datos de origen"));
    // Holds for the Jet forms too: the conversion works on a copy, so the user's file must keep
    // its bytes.
    EXPECT_EQ(huella(origen), antes);

    // The declarants copied read back whole through the declarant object.
    objmgr::InstanciaObjeto leido;
    // Asked for in small letters on purpose: the lookup has to find B48000001. CUENTA is a column
    // that declarantes() does not read, which shows that the copy covers more than the columns
    // compared above.
    ASSERT_TRUE(retdesk::clsDeclarante(servicios_).booBAS_MEM(leido, q("b48000001")));
    EXPECT_EQ(objmgr::strValorComoTexto(leido.value(q("CUENTA"))), q("1234567890"));

    // Run again: everything is there already, nothing changes.
    cajas_.clear();
    // The two declarants imported before now count as already there, along with the one from
    // SetUp. That makes a run with zero imported, which is still a success and still reports.
    EXPECT_TRUE(importador(kAnterior)->booRecuperarDeclarantes(lista));
    EXPECT_EQ(declarantes().size(), 3);
    ASSERT_EQ(cajas_.requests().size(), 1u);
    EXPECT_TRUE(cajas_.requests()[0].text.startsWith(q("Declarantes importados: 0\n")));
}

// A previous year with more left out than a box can show lists a
// screenful and counts the rest; one whose tables have a column this
// edition lacks is not copied at all, and the box names the column.
TEST_F(Importador, ThePreviousYearsLongReportIsCutAndAStrangeColumnStopsTheCopy) {
    const QString origen = instalar(kAnterior);
    {
        platform::Database db;
        ASSERT_TRUE(db.open(origen, true, false));
        // Gives X00000000 to X00000032, persons without a DECLARANTES row. With the three the
        // fixture already leaves out that makes 36, of which the report lists 30 and counts 6. The
        // lines are then 1 + 1 + 1 + 30 + 1 = 34.
        for (int i = 0; i < 33; ++i)
            ASSERT_TRUE(db.execute(q("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES (?, ?)"),
                                   {QStringLiteral("X%1").arg(i, 8, 10, QLatin1Char('0')), q("SIN DECLARANTE")}));
    }
    retdesk::ListaImportacion lista;
    EXPECT_TRUE(importador(kAnterior)->booRecuperarDeclarantes(lista));
    ASSERT_EQ(cajas_.requests().size(), 1u);
    const QStringList lineas = cajas_.requests()[0].text.split(QLatin1Char('\n'));
    // Count, blank, heading, 30 declarants, the rest counted: 36 of them
    // were left out.
    ASSERT_EQ(lineas.size(), 34);
    EXPECT_EQ(lineas[0], q("Declarantes importados: 2"));
    EXPECT_EQ(lineas.last(), q("Otros declarantes no importados: 6"));
    EXPECT_EQ(declarantes().size(), 3);

    // A column of its own in the source's persons: nothing copied.
    copiarFixture(kAnterior, origen);
    {
        platform::Database db;
        ASSERT_TRUE(db.open(origen, true, false));
        ASSERT_TRUE(db.execute(q("ALTER TABLE PERSONAS ADD COLUMN EMAIL TEXT")));
    }
    // Takes away what the first half imported. Otherwise those rows would still be there after the
    // refused copy and would look like rows it had stored. declarantes() joins from PERSONAS, so
    // deleting there is enough for them not to show.
    ASSERT_TRUE(servicios_.goInterfazEscritura->Dtb()->execute(q("DELETE FROM PERSONAS WHERE NIF <> '11111111H'")));
    cajas_.clear();
    EXPECT_FALSE(importador(kAnterior)->booRecuperarDeclarantes(lista));
    EXPECT_EQ(declarantes(), QStringList{kYaGrabado});
    ASSERT_EQ(cajas_.requests().size(), 1u);
    EXPECT_EQ(cajas_.requests()[0].text,
              q("No se ha importado ningún declarante: esta tabla de la base de datos de origen tiene columnas que la "
                "base de datos de trabajo no tiene:\nPERSONAS: EMAIL"));
}

// Values the working database's design cannot hold are not stored: the
// rows that carry them are left out and the report says which column.
TEST_F(Importador, ThePreviousYearsRowsWithValuesThatDoNotFitAreLeftOutAndReported) {
    const QString origen = instalar(kAnterior);
    {
        platform::Database db;
        ASSERT_TRUE(db.open(origen, true, false));
        struct Fila {
            QString nif, nombre;
            platform::SqlValue proCod;
        };
        const QString nifLargo = QString(2000, QLatin1Char('9'));
        // Each row breaks one column and is sound in the others: a tax id of 2000 digits, a name
        // of 1,048,576 letters and a text where the province's number belongs. An empty SqlValue
        // leaves PRO_COD null, so it cannot be the reason for the first two.
        for (const Fila& f : {Fila{nifLargo, q("NIF LARGO"), platform::SqlValue()},
                              Fila{q("C20000004"), QString(1 << 20, QLatin1Char('N')), platform::SqlValue()},
                              Fila{q("D20000005"), q("PROVINCIA DE TEXTO"), platform::SqlValue(q("BIZKAIA"))}}) {
            ASSERT_TRUE(db.execute(q("INSERT INTO PERSONAS (NIF, NOMBRE, PRO_COD) VALUES (?, ?, ?)"),
                                   {f.nif, f.nombre, f.proCod}));
            // Without a DECLARANTES row these persons would be left out for that reason and the
            // check of the values would not be reached.
            ASSERT_TRUE(db.execute(q("INSERT INTO DECLARANTES (NIF) VALUES (?)"), {f.nif}));
        }
    }
    retdesk::ListaImportacion lista;
    EXPECT_TRUE(importador(kAnterior)->booRecuperarDeclarantes(lista));
    EXPECT_EQ(declarantes().size(), 3) << "the two good ones of the fixture and the one stored before";
    ASSERT_EQ(cajas_.requests().size(), 1u);
    const QString informe = cajas_.requests()[0].text;
    EXPECT_TRUE(informe.startsWith(q("Declarantes importados: 2\n"))) << informe.toStdString();
    // Matches the last nine digits of the tax id, so the check does not depend on how many digits
    // the report shows before them.
    EXPECT_TRUE(
        informe.contains(q("999999999  NIF LARGO: tiene un dato que no cabe en la base de datos de trabajo (NIF)")))
        << informe.left(2000).toStdString();
    // The name has over a million letters and the report shows 60 of them. The two blanks before
    // and the colon straight after fix the length exactly: one letter more or less and the text
    // would not match.
    EXPECT_TRUE(informe.contains(q("C20000004  ") + QString(60, QLatin1Char('N')) +
                                 q(": tiene un dato que no cabe en la base de datos de trabajo (NOMBRE)")));
    EXPECT_TRUE(informe.contains(
        q("D20000005  PROVINCIA DE TEXTO: tiene un dato que no cabe en la base de datos de trabajo (PRO_COD)")));
    EXPECT_LT(informe.size(), 4000) << "no value shown whole";
}

// A saved query without end in the source stops the import at its bound,
// with a box, and the working database stays as it was.
TEST_F(Importador, ASourceWhoseTableIsAViewWithoutEndStopsAtTheBoundAndChangesNothing) {
    const QString origen = instalar(kAnterior);
    {
        platform::Database db;
        ASSERT_TRUE(db.open(origen, true, false));
        // The name PERSONAS has to be free before a view can take it. The view offers NIF and
        // NOMBRE like a table would, but its recursion has no limit, so reading it to the end is
        // impossible and the importer must give up by itself.
        ASSERT_TRUE(db.execute(q("ALTER TABLE PERSONAS RENAME TO PERSONAS_T")));
        ASSERT_TRUE(
            db.execute(q("CREATE VIEW PERSONAS AS WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 "
                         "FROM c) SELECT 'X' || x AS NIF, 'SIN FIN' AS NOMBRE FROM c")));
    }
    const QStringList antes = declarantes();
    retdesk::ListaImportacion lista;
    EXPECT_FALSE(importador(kAnterior)->booRecuperarDeclarantes(lista));
    EXPECT_EQ(declarantes(), antes);
    EXPECT_TRUE(cajas_.texts().join(QLatin1Char('\n')).contains(q("No se ha cambiado nada")))
        << cajas_.texts().join(QLatin1Char('\n')).toStdString();
}

TEST_F(Importador, TheFirstStartOfAnInstallationImportsThePreviousYear) {
    instalar(kAnterior);
    // SetUp has already gone through a start, so the program has to be closed down before the INI
    // can ask for a first one. The declarant stored by SetUp stays in the working database and is
    // one of the three counted below.
    cerrarVentana();
    retdesk::TerminarProceso(servicios_);
    escribirINI("Instalacion", "PrimeraVez", "S");
    // Hands the start-up the function it runs for the import on a first start. It must be in place
    // before arrancar.
    retdesk::EstablecerImportadorPrimeraVez(retdesk::ImportarDeclarantesPrimeraVez);
    {
        GuionVentanas guion;
        // The steps follow the order in which the windows appear: first the one about the network,
        // which a first start shows, then the notice of every start.
        guion.paso(q("F_RED"), [](QWidget& v) { GuionVentanas::pulsar(v, q("cmdContinuar")); });
        aceptarAviso(guion);
        arrancar(guion);
        ASSERT_NE(retdesk::Mdi::objVentanaPrincipal(), nullptr);
    }
    EXPECT_EQ(declarantes().size(), 3);
    EXPECT_TRUE(declarantes().contains(q("B48000001|TALLERES IBÁÑEZ Y CÍA, S.L.|BIZKAIA|48|1|5011|N")));
    // The start-up has to turn the mark off itself; left at "S", the next start would import
    // again.
    EXPECT_EQ(leerINI("Instalacion", "PrimeraVez"), q("N"));
    ASSERT_EQ(cajas_.requests().size(), 1u) << cajas_.texts().join('\n').toStdString();
    EXPECT_EQ(cajas_.requests()[0].title, q("Importación de declarantes"));
}

TEST_P(ImportadorFormato, APreviousYearNotFoundIsAskedForAndCheckedUntilAGoodOneIsChosen) {
    const QString pregunta =
        q("No se ha encontrado la instalación del programa del ejercicio anterior.\n"
          "¿Desea intentar recuperar datos del Ejercicio anterior de todas formas?");
    // No: nothing at all.
    cajas_.script(platform::MessageAnswer::No);
    retdesk::ListaImportacion lista;
    EXPECT_TRUE(importador(kAnterior)->booRecuperarDeclarantes(lista));
    ASSERT_EQ(cajas_.requests().size(), 1u);
    EXPECT_EQ(cajas_.requests()[0].kind, platform::MessageKind::Question);
    EXPECT_EQ(cajas_.requests()[0].title, q("Veltranialdea"));
    EXPECT_EQ(cajas_.requests()[0].text, pregunta);
    EXPECT_EQ(declarantes(), QStringList{kYaGrabado});

    // Yes: the browse window at the fall-back folder; a database without
    // "EJERCICIO" is refused and proposed again; then the right one.
    QTemporaryDir otra;
    // Another program's database under the very name the importer looks for. The refusal must
    // therefore come from what the file contains and not from what it is called.
    const QString mala = QDir(otra.path()).filePath(q("TD560_BDE.mdb"));
    copiarFixture(kKpa, mala);
    const QString buena = instalar(kAnterior);
    // instalar has registered the program, which would let the importer find it without asking.
    // Blanking the value keeps the good file on disk, to be chosen by hand, while the search fails
    // again.
    ASSERT_TRUE(platform::writeProfileString(kvo_, q("PROGRAMAS DE AYUDA"), q("QX03"), QString()));
    cajas_.clear();
    cajas_.script(platform::MessageAnswer::Yes);
    QStringList propuestas;
    {
        GuionVentanas guion;
        for (const QString& eleccion : {mala, buena}) {
            // The lambda runs later, when the loop variable is gone, so eleccion is captured by
            // value; propuestas outlives the script and is captured by reference. The proposed
            // path is read before it is replaced, and button 1 of this window accepts the choice.
            guion.paso(q("F_BUSCAR_BD"), [&propuestas, eleccion](QWidget& v) {
                propuestas << qobject_cast<QLineEdit*>(platform::ControlAdapter::find(&v, q("Txt"), 0))->text();
                EXPECT_EQ(v.windowTitle(), q("Modelo 560, 561 - Recuperación de datos de la versión anterior."));
                qobject_cast<QLineEdit*>(platform::ControlAdapter::find(&v, q("Txt"), 0))->setText(eleccion);
                GuionVentanas::pulsar(v, q("Cmd"), 1);
            });
        }
        EXPECT_TRUE(importador(kAnterior)->booRecuperarDeclarantes(lista));
    }
    // The first window proposes the fall-back folder. The second proposes the file that was just
    // refused, so the user can correct the path instead of typing it again.
    EXPECT_EQ(propuestas, (QStringList{q("C:/KVO/MOD_560/2004/TD560_BDE.mdb"), mala}));
    // A Jet file is offered for conversion first (the box's default, Yes).
    const std::size_t conversion = formato_ == Formato::Nuestro ? 0 : 1;
    ASSERT_GE(cajas_.requests().size(), 2u + conversion);
    EXPECT_EQ(cajas_.requests()[0].text, pregunta);
    EXPECT_EQ(cajas_.requests()[1 + conversion].text,
              q("La base de datos escogida no corresponde al programa del ejercicio anterior"));
    EXPECT_EQ(declarantes().size(), 3);
}

// A Jet file pointed to by hand is converted only when the user agrees; a
// No leaves the locate window open and the working database and the file
// as they were.
TEST_F(Importador, AJetFileLocatedByHandIsConvertedOnlyWhenTheUserAgrees) {
    const struct {
        const char* caso;
        const Clase* clase;
        const char* idioma;
        platform::MessageAnswer respuesta;
        const char* pregunta;
    } casos[] = {
        {"anterior, no", &kAnterior, "C", platform::MessageAnswer::No,
         "El archivo TD560_BDE.mdb es una base de datos de un programa para Windows. Para leer sus datos se "
         "convertirá una copia al formato de este programa; el archivo no se modificará.\n¿Desea convertirla?"},
        {"KPA en euskera, no", &kKpa, "E", platform::MessageAnswer::No,
         "TDKPAW04.MDB fitxategia Windows-eko programa baten datu-basea da. Bere datuak irakurtzeko, kopia bat "
         "programa honen formatura bihurtuko da; fitxategia ez da aldatuko.\nBihurtu nahi duzu?"},
        {"anterior, sí (la última: los declarantes quedan)", &kAnterior, "C", platform::MessageAnswer::Yes,
         "El archivo TD560_BDE.mdb es una base de datos de un programa para Windows. Para leer sus datos se "
         "convertirá una copia al formato de este programa; el archivo no se modificará.\n¿Desea convertirla?"},
    };
    // The question about conversion appears for Jet files, so the test sets the format itself
    // instead of running in each of the three.
    formato_ = Formato::Jet3;
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        const bool booAnterior = caso.clase == &kAnterior;
        QTemporaryDir otra;
        const QString jet = QDir(otra.path()).filePath(QString::fromLatin1(caso.clase->fichero));
        copiarFixture(*caso.clase, jet);
        const QByteArray antesJet = huella(jet);
        const QByteArray antes = huella(trabajo_);
        cajas_.clear();
        // The previous year, not found where the INI files say, is asked
        // for first.
        if (booAnterior) cajas_.script(platform::MessageAnswer::Yes);
        cajas_.script(caso.respuesta);
        bool booAbierta = false;
        {
            GuionVentanas guion;
            // Button 1 accepts the path and shows the question before pulsar returns. After a No
            // the window is still visible and must be cancelled with button 2, or the import would
            // go on waiting for it. After a Yes it has closed and is left alone.
            guion.paso(q("F_BUSCAR_BD"), [&](QWidget& v) {
                qobject_cast<QLineEdit*>(platform::ControlAdapter::find(&v, q("Txt"), 0))->setText(jet);
                GuionVentanas::pulsar(v, q("Cmd"), 1);
                booAbierta = v.isVisible();
                if (booAbierta) GuionVentanas::pulsar(v, q("Cmd"), 2);
            });
            retdesk::ListaImportacion lista;
            // True in the refused cases too: a user who cancels has not met an error.
            EXPECT_TRUE(importador(*caso.clase, q(caso.idioma))->booRecuperarDeclarantes(lista));
            EXPECT_TRUE(lista.isEmpty());
        }
        // The index of the offer to convert among the recorded boxes: 1 for the previous year,
        // whose own question comes first, and 0 for the VAT program.
        const std::size_t n = booAnterior ? 1 : 0;
        ASSERT_GT(cajas_.requests().size(), n) << cajas_.texts().join('\n').toStdString();
        EXPECT_EQ(cajas_.requests()[n].kind, platform::MessageKind::Question);
        EXPECT_EQ(cajas_.requests()[n].buttons, platform::MessageButtons::YesNo);
        EXPECT_EQ(cajas_.requests()[n].text, q(caso.pregunta));
        EXPECT_EQ(huella(jet), antesJet);
        // Nothing resets the working database between cases. A Yes leaves three declarants in it,
        // while the No branch expects the one from SetUp alone, so the case that accepts has to
        // stay last in the table.
        if (caso.respuesta == platform::MessageAnswer::Yes) {
            EXPECT_FALSE(booAbierta);
            EXPECT_EQ(declarantes().size(), 3);
            EXPECT_TRUE(declarantes().contains(q("B48000001|TALLERES IBÁÑEZ Y CÍA, S.L.|BIZKAIA|48|1|5011|N")));
        } else {
            EXPECT_TRUE(booAbierta);
            EXPECT_EQ(cajas_.requests().size(), n + 1) << cajas_.texts().join('\n').toStdString();
            EXPECT_EQ(huella(trabajo_), antes);
            EXPECT_EQ(declarantes(), QStringList{kYaGrabado});
        }
    }
}

// ---------------------------------------------------------------------------
// What goes wrong before anything is read: each says so, and the working
// database is as it was.

TEST_F(Importador, NoCommonIniAMissingSourceOrNoDatabaseLeaveTheWorkingDatabaseUntouched) {
    // The four states of a source: no common INI, registered but with no file, a text file under
    // the database's name, and a Jet file cut short.
    enum class Montaje { SinKvo, FicheroAusente, NoEsBase, JetDanado };
    const struct {
        const char* caso;
        Montaje montaje;
        const Clase* clase;
        // What booRecuperarDeclarantes returns. It is false just where a sibling program's file is
        // there but cannot be read; a missing source that the user declines to look for is true,
        // and so are the cases of the previous year.
        bool resultado;
        // What the user is shown first: a box (title, start of its text)
        // or, with no title, the browse window.
        const char* titulo;
        const char* texto;
    } casos[] = {
        {"anterior sin KVO.INI", Montaje::SinKvo, &kAnterior, true, "Veltranialdea",
         "No se ha encontrado la instalación del programa del ejercicio anterior."},
        {"590 sin KVO.INI", Montaje::SinKvo, &k590, true, nullptr, nullptr},
        {"anterior sin fichero", Montaje::FicheroAusente, &kAnterior, true, "Veltranialdea",
         "No se ha encontrado la instalación del programa del ejercicio anterior."},
        {"KPA sin fichero", Montaje::FicheroAusente, &kKpa, true, nullptr, nullptr},
        {"anterior no es base", Montaje::NoEsBase, &kAnterior, true, "Comprobar Base de Datos", ""},
        {"590 no es base", Montaje::NoEsBase, &k590, false, "Base de Datos", ""},
        {"KPA no es base", Montaje::NoEsBase, &kKpa, false, "Base de Datos", ""},
        {"anterior Jet dañado", Montaje::JetDanado, &kAnterior, true, "Comprobar Base de Datos",
         "No se han podido leer los declarantes del ejercicio anterior.\nNo se puede abrir la base de datos '"},
        {"590 Jet dañado", Montaje::JetDanado, &k590, false, "Veltranialdea", "No se puede abrir la base de datos '"},
    };
    // Taken once for the whole table, so a change made by one case would show in that case and in
    // those after it.
    const QByteArray antes = huella(trabajo_);
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        cajas_.clear();
        QString fuente;
        QByteArray antesFuente;
        const bool booIlegible = caso.montaje == Montaje::NoEsBase || caso.montaje == Montaje::JetDanado;
        QFile::remove(kvo_);
        if (caso.montaje != Montaje::SinKvo) {
            // A Jet file that lost its end: the reader says so plainly.
            formato_ = caso.montaje == Montaje::JetDanado ? Formato::Jet4 : Formato::Nuestro;
            const QString base = instalar(*caso.clase, caso.montaje != Montaje::FicheroAusente);
            formato_ = Formato::Nuestro;
            if (caso.montaje == Montaje::JetDanado) {
                QFile f(base);
                // 1000 bytes are less than one page of 4096, so the file ends in the middle of a
                // page while its header is still whole. It is therefore recognised as a Jet file
                // and fails during the reading.
                ASSERT_TRUE(f.resize(f.size() - 1000));
                fuente = base;
                antesFuente = huella(base);
            } else if (caso.montaje == Montaje::NoEsBase) {
                QFile f(base);
                ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
                f.write("Esto no es una base de datos.\r\n");
            } else {
                QFile::remove(base);
            }
        } else {
            ASSERT_FALSE(QFileInfo::exists(kvo_));
        }
        const bool booAnterior = caso.clase == &kAnterior;
        // The previous year is then asked for (answered No); the others
        // open the browse window, which the user cancels.
        // A damaged Jet file has its one box and is not asked for again.
        if (booAnterior) {
            // One answer for each box, in order. An unreadable previous year first shows a box
            // with its error, which takes Ok. Then comes the question whether to look elsewhere,
            // which takes No; a damaged Jet file does not get that far.
            if (booIlegible) cajas_.script(platform::MessageAnswer::Ok);
            if (caso.montaje != Montaje::JetDanado) cajas_.script(platform::MessageAnswer::No);
        }
        QString propuesta;
        QString tituloVentana;
        GuionVentanas guion;
        // The locate window opens for a sibling program whose source was not found. With a file
        // that exists but cannot be read the import ends at its box, so no step is scripted.
        if (!booAnterior && !booIlegible)
            guion.paso(q("F_BUSCAR_BD"), [&](QWidget& v) {
                propuesta = qobject_cast<QLineEdit*>(platform::ControlAdapter::find(&v, q("Txt"), 0))->text();
                tituloVentana = v.windowTitle();
                GuionVentanas::pulsar(v, q("Cmd"), 2);
            });
        retdesk::ListaImportacion lista;
        EXPECT_EQ(importador(*caso.clase)->booRecuperarDeclarantes(lista), caso.resultado);
        EXPECT_TRUE(lista.isEmpty());
        if (caso.titulo) {
            ASSERT_FALSE(cajas_.requests().empty());
            EXPECT_EQ(cajas_.requests()[0].title, q(caso.titulo));
            EXPECT_TRUE(cajas_.requests()[0].text.startsWith(q(caso.texto))) << cajas_.requests()[0].text.toStdString();
            // Some cases have "" as the expected start, which matches whatever the text is. This
            // check makes sure that the box says something at all.
            EXPECT_FALSE(cajas_.requests()[0].text.isEmpty());
            if (caso.montaje == Montaje::NoEsBase && !booAnterior) {
                EXPECT_EQ(cajas_.requests()[0].buttons, platform::MessageButtons::RetryCancel);
                // A single box means that the unanswered choice between retry and cancel did not
                // lead to a second attempt.
                EXPECT_EQ(cajas_.requests().size(), 1u) << cajas_.texts().join('\n').toStdString();
            }
            if (booAnterior && caso.montaje == Montaje::NoEsBase) {
                // The file fails the check and counts as not found.
                ASSERT_EQ(cajas_.requests().size(), 2u);
                EXPECT_EQ(cajas_.requests()[1].kind, platform::MessageKind::Question);
            }
            if (caso.montaje == Montaje::JetDanado) {
                EXPECT_EQ(cajas_.requests().size(), 1u) << cajas_.texts().join('\n').toStdString();
                // The path in quotes is that of the user's file and not that of a temporary copy
                // the conversion works on.
                EXPECT_TRUE(cajas_.requests()[0].text.contains(q("'") + fuente + q("'")));
            }
        } else {
            EXPECT_TRUE(cajas_.requests().empty()) << cajas_.texts().join('\n').toStdString();
            const bool booKpa = caso.clase == &kKpa;
            // With nothing found the window proposes a fixed folder for the kind. The year in it
            // differs: 2005 for the VAT program and 2004 for form 590.
            EXPECT_EQ(propuesta,
                      booKpa ? q("C:/KVO/MOD_KPA/2005/TDKPAW04.MDB") : q("C:/KVO/MOD_590/2004/TD590W04.MDB"));
            EXPECT_EQ(tituloVentana, booKpa ? q("Buscar la base de datos del programa del IVA (KPA)")
                                            : q("Buscar la base de datos del programa del modelo 590"));
        }
        EXPECT_EQ(huella(trabajo_), antes);
        if (!fuente.isEmpty()) {
            EXPECT_EQ(huella(fuente), antesFuente);
        }
    }
}

// ---------------------------------------------------------------------------
// Damaged Jet files, as an interrupted copy or a failing disk leaves them:
// one box naming the user's file and why, within the conversion's bound;
// the working database, the file (bytes and time) and the temporary
// folder as they were; the program going on.

// The source put in place as `p_Bytes`, with a modification time of its
// own, so that a write would show.
void ponerFuente(const QString& p_strFichero, const QByteArray& p_Bytes) {
    QFile f(p_strFichero);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(p_Bytes), p_Bytes.size());
    ASSERT_TRUE(f.setFileTime(QDateTime(QDate(2005, 3, 1), QTime(9, 30)), QFileDevice::FileModificationTime));
}

// Lists what a conversion could leave behind in the folder, files and directories alike. QDir
// matches name patterns without regard to case, so "*.MDB" also finds names ending in ".mdb".
QStringList restosTemporales(const QString& p_strCarpeta) {
    return QDir(p_strCarpeta).entryList({q("jet-*"), q("*.MDB")}, QDir::AllEntries | QDir::NoDotAndDotDot);
}

TEST_F(Importador, ADamagedJetFileOfASiblingProgramIsRefusedWithOneBoxNamingIt) {
    formato_ = Formato::Jet4;
    const QString base = instalar(kKpa);
    const QByteArray buena = testsupport::fileBytes(base);
    const std::vector<testsupport::DamagedJet> danadas =
        testsupport::damagedJetFiles(buena, testsupport::JetVersion::Jet4, true);
    // Guards the loop below: with few or no damaged files it would pass without having shown much.
    ASSERT_GT(danadas.size(), 15u);
    const QByteArray antes = huella(trabajo_);
    QElapsedTimer todo;
    todo.start();
    for (const testsupport::DamagedJet& d : danadas) {
        SCOPED_TRACE(d.name.toStdString());
        ponerFuente(base, d.bytes);
        // Read back from the disk after the file is in place, so the comparison further down is
        // with the time the file system really kept.
        const QDateTime hora = QFileInfo(base).lastModified();
        cajas_.clear();
        QElapsedTimer uno;
        uno.start();
        // No window is scripted: the refusal has to come before the choice window would open.
        retdesk::Mdi::objVentanaPrincipal()->mnuImportarKPA->trigger();
        // The limit grows with the file's size through jetConversionBounds; the 3000 ms on top are
        // for the rest of the import.
        EXPECT_LT(uno.elapsed(), platform::jetConversionBounds(d.bytes.size()).milliseconds + 3000);
        ASSERT_EQ(cajas_.requests().size(), 1u) << cajas_.texts().join('\n').toStdString();
        const QString texto = cajas_.requests()[0].text;
        EXPECT_TRUE(texto.contains(q("'") + base + q("'"))) << texto.toStdString();
        // A file without a single byte has no header to show that it is a Jet file. It is
        // therefore refused as an unknown format, while the others get the message about damage
        // with its reason.
        EXPECT_TRUE(texto.contains(q("Puede que el archivo esté dañado.\nMotivo: ")) ||
                    (d.bytes.isEmpty() && texto.contains(q("Formato de base de datos no reconocido"))))
            << texto.toStdString();
        EXPECT_EQ(huella(trabajo_), antes);
        EXPECT_EQ(testsupport::fileBytes(base), d.bytes);
        EXPECT_EQ(QFileInfo(base).lastModified(), hora);
        EXPECT_TRUE(restosTemporales(folder_.tempFolder()).isEmpty())
            << restosTemporales(folder_.tempFolder()).join(' ').toStdString();
        ASSERT_NE(retdesk::Mdi::objVentanaPrincipal(), nullptr);
    }
    // Each in about a second at most: none runs to the bound.
    EXPECT_LT(todo.elapsed(), qint64(danadas.size()) * 1500);
    // And the good file imports as before.
    ponerFuente(base, buena);
    cajas_.clear();
    {
        GuionVentanas guion;
        guion.paso(q("F_ELEGIR_DECLARANTES"), [](QWidget& v) { GuionVentanas::pulsar(v, q("Cmd"), 0); });
        retdesk::Mdi::objVentanaPrincipal()->mnuImportarKPA->trigger();
    }
    EXPECT_GT(declarantes().size(), 1);
}

// The locate window: a damaged Jet file pointed to by hand is offered for
// conversion, then refused with its one box.
TEST_F(Importador, ADamagedJetFileLocatedByHandIsRefusedWithOneBox) {
    formato_ = Formato::Jet4;
    QTemporaryDir otra;
    const QString jet = QDir(otra.path()).filePath(QString::fromLatin1(k590.fichero));
    copiarFixture(k590, jet);
    const QByteArray buena = testsupport::fileBytes(jet);
    std::vector<testsupport::DamagedJet> danadas =
        testsupport::damagedJetFiles(buena, testsupport::JetVersion::Jet4, false);
    // Half the size rounded down to whole pages of 4096 bytes. With 100,000 bytes, 50,000 / 4096
    // gives 12 pages, so 49,152 bytes are kept. The cut falls between two pages, and the length
    // alone does not give the damage away.
    danadas.push_back({q("cut in half"), buena.left(buena.size() / 2 / 4096 * 4096)});
    const QByteArray antes = huella(trabajo_);
    for (const testsupport::DamagedJet& d : danadas) {
        SCOPED_TRACE(d.name.toStdString());
        ponerFuente(jet, d.bytes);
        cajas_.clear();
        {
            GuionVentanas guion;
            guion.paso(q("F_BUSCAR_BD"), [&](QWidget& v) {
                auto* caja = qobject_cast<QLineEdit*>(platform::ControlAdapter::find(&v, q("Txt"), 0));
                // Enters the path by key presses, as a person would, and not with setText. The
                // proposed path is selected first so that the typing replaces it instead of adding
                // to it.
                caja->setFocus();
                caja->selectAll();
                QTest::keyClicks(caja, jet);
                GuionVentanas::pulsar(v, q("Cmd"), 1);
            });
            retdesk::Mdi::objVentanaPrincipal()->mnuImportar590->trigger();
        }
        // The offer to convert (answered Yes), then the one box.
        ASSERT_EQ(cajas_.requests().size(), 2u) << cajas_.texts().join('\n').toStdString();
        EXPECT_EQ(cajas_.requests()[0].kind, platform::MessageKind::Question);
        EXPECT_TRUE(cajas_.requests()[1].text.contains(q("'") + jet + q("'")))
            << cajas_.requests()[1].text.toStdString();
        EXPECT_TRUE(cajas_.requests()[1].text.contains(q("Puede que el archivo esté dañado")));
        EXPECT_EQ(huella(trabajo_), antes);
        EXPECT_EQ(testsupport::fileBytes(jet), d.bytes);
        EXPECT_TRUE(restosTemporales(folder_.tempFolder()).isEmpty());
    }
}

// A first start whose previous year's database is damaged (a Jet 3 file of
// the previous edition) reaches the main window with one box, is stored as
// done, and the next start asks nothing and reads nothing.
TEST_F(Importador, AFirstStartWhosePreviousYearIsDamagedCompletesAndDoesNotTryAgain) {
    formato_ = Formato::Jet3;
    const QString base = instalar(kAnterior);
    const QByteArray buena = testsupport::fileBytes(base);
    std::vector<testsupport::DamagedJet> danadas =
        testsupport::damagedJetFiles(buena, testsupport::JetVersion::Jet3, false);
    // As with the halves above, but in pages of 2048 bytes, the page size of Jet 3.
    danadas.push_back({q("cut in half"), buena.left(buena.size() / 2 / 2048 * 2048)});
    // Set once before the loop: ending and starting the program again within the test keeps it in
    // force.
    retdesk::EstablecerImportadorPrimeraVez(retdesk::ImportarDeclarantesPrimeraVez);
    for (const testsupport::DamagedJet& d : danadas) {
        SCOPED_TRACE(d.name.toStdString());
        ponerFuente(base, d.bytes);
        const QDateTime hora = QFileInfo(base).lastModified();
        cerrarVentana();
        retdesk::TerminarProceso(servicios_);
        // Each pass must be a first start of its own, and the pass before it has left the mark at
        // "N".
        escribirINI("Instalacion", "PrimeraVez", "S");
        cajas_.clear();
        {
            GuionVentanas guion;
            guion.paso(q("F_RED"), [](QWidget& v) { GuionVentanas::pulsar(v, q("cmdContinuar")); });
            aceptarAviso(guion);
            arrancar(guion);
            ASSERT_NE(retdesk::Mdi::objVentanaPrincipal(), nullptr);
        }
        ASSERT_EQ(cajas_.requests().size(), 1u) << cajas_.texts().join('\n').toStdString();
        EXPECT_EQ(cajas_.requests()[0].title, q("Comprobar Base de Datos"));
        const QString texto = cajas_.requests()[0].text;
        EXPECT_TRUE(texto.startsWith(q("No se han podido leer los declarantes del ejercicio anterior.\n")))
            << texto.toStdString();
        EXPECT_TRUE(texto.contains(q("'") + base + q("'"))) << texto.toStdString();
        EXPECT_TRUE(texto.contains(q("Motivo: "))) << texto.toStdString();
        // The mark is turned off even though the import failed. Otherwise a damaged file would
        // bring the same box back at each start.
        EXPECT_EQ(leerINI("Instalacion", "PrimeraVez"), q("N"));
        EXPECT_EQ(declarantes(), QStringList{kYaGrabado});
        EXPECT_EQ(testsupport::fileBytes(base), d.bytes);
        EXPECT_EQ(QFileInfo(base).lastModified(), hora);
        EXPECT_TRUE(restosTemporales(folder_.tempFolder()).isEmpty());
    }
    // The next start: nothing asked, nothing read.
    cerrarVentana();
    retdesk::TerminarProceso(servicios_);
    cajas_.clear();
    {
        GuionVentanas guion;
        // The mark is not set to "S" this time, so the script expects the notice alone and no
        // network window.
        aceptarAviso(guion);
        arrancar(guion);
        ASSERT_NE(retdesk::Mdi::objVentanaPrincipal(), nullptr);
    }
    EXPECT_TRUE(cajas_.requests().empty()) << cajas_.texts().join('\n').toStdString();
    EXPECT_EQ(leerINI("Instalacion", "PrimeraVez"), q("N"));
}

// ---------------------------------------------------------------------------
// The sibling programs, from the main window's menu.

QStringList entradas(QWidget& v) {
    // Gives the rows of the choice window as the user sees them, with " [x]" or " [ ]" for the
    // check box. If the list is not found the result is empty, so the caller's comparison fails
    // instead of the test crashing.
    auto* lista = qobject_cast<QListWidget*>(platform::ControlAdapter::find(&v, q("LstElegir")));
    QStringList textos;
    if (!lista) return textos;
    for (int i = 0; i < lista->count(); ++i)
        textos << lista->item(i)->text() + (lista->item(i)->checkState() == Qt::Checked ? q(" [x]") : q(" [ ]"));
    return textos;
}

TEST_P(ImportadorFormato, Form590OffersItsWithholdersAndStoresTheChosenOnes) {
    const QString origen = instalar(k590);
    const QByteArray antes = huella(origen);
    QStringList vistas;
    QString caption;
    {
        GuionVentanas guion;
        guion.paso(q("F_ELEGIR_DECLARANTES"), [&](QWidget& v) {
            // The contents have to be copied out during the step, since pressing the button ends
            // the window.
            vistas = entradas(v);
            caption = v.windowTitle();
            GuionVentanas::pulsar(v, q("Cmd"), 0);
        });
        retdesk::Mdi::objVentanaPrincipal()->mnuImportar590->trigger();
    }
    EXPECT_EQ(caption, q("Seleccion Declarantes 590"));
    // The rows follow the name and not the tax id. The blank before 22222222J is in the source and
    // is shown as it stands; it goes away when the declarant is stored.
    EXPECT_EQ(vistas,
              (QStringList{q("B20222222  ASOCIACIÓN CULTURAL GÜEÑES [x]"), q("11111111H  ÑANDÚ ÚNICO, JOSÉ [x]"),
                           q(" 22222222J  PÉREZ D'ALEMBERT, LUIS [x]")}));
    // The withholder without activity gets section "0" and epigraph
    // "00000", its province's code from its name, and is no large company.
    // The withholder the source wrote with a blank before its tax id is
    // found there and stored under its tax id.
    EXPECT_EQ(declarantes(), (QStringList{kYaGrabado, q("22222222J|PÉREZ D'ALEMBERT, LUIS|BIZKAIA|48|0|00000|N"),
                                          q("B20222222|ASOCIACIÓN CULTURAL GÜEÑES|GIPUZKOA|20|0|00000|N")}));
    // One box: the report; no success message, since one was left out for
    // its tax id being there already.
    ASSERT_EQ(cajas_.requests().size(), 1u) << cajas_.texts().join('\n').toStdString();
    EXPECT_EQ(cajas_.requests()[0].title, q("Importación de declarantes"));
    EXPECT_EQ(cajas_.requests()[0].text, q("Declarantes importados: 2\n\nNo se han importado estos declarantes:\n"
                                           "11111111H  ÑANDÚ ÚNICO, JOSÉ: ya existe en la base de datos de trabajo"));
    EXPECT_EQ(huella(origen), antes);
}

// A province code the list does not have leaves that declarant out, with
// its reason in the report and no box of its own; the others are stored.
TEST_F(Importador, AnUnknownProvinceCodeLeavesTheDeclarantOutWithItsReason) {
    // 99 is the province code that no province has; the other values are sound, so the reason in
    // the report can be no other.
    anadirPersonas(instalar(kKpa), {q("'66666666Q', 'PROVINCIA RARA, S.L.', 'CL', 'MAYOR', '2', NULL, NULL, NULL, "
                                      "'01001', 'VITORIA-GASTEIZ', 99, NULL, '0', NULL, 'N'")});
    ASSERT_FALSE(HasFatalFailure());
    importarKpaTodos();
    ASSERT_EQ(cajas_.requests().size(), 1u) << cajas_.texts().join('\n').toStdString();
    EXPECT_EQ(cajas_.requests()[0].title, q("Importación de declarantes"));
    EXPECT_TRUE(cajas_.requests()[0].text.contains(
        q("\n66666666Q  PROVINCIA RARA, S.L.: tiene un código de provincia que no existe")))
        << cajas_.requests()[0].text.toStdString();
    const QStringList filas = declarantes();
    // filter looks for the tax id anywhere in a line, so an empty result means that the declarant
    // is not there under any name.
    EXPECT_TRUE(filas.filter(q("66666666Q")).isEmpty());
    EXPECT_FALSE(filas.filter(q("B48555555")).isEmpty());
}

// A sibling program's value longer than the working database keeps is not
// cut to fit: the declarant is left out and the report says which value; a
// tax id the source wrote with a blank before it and in small letters is
// found in the source and stored as a tax id.
TEST_F(Importador, ASiblingValueTooLongIsReportedAndATaxIdWithABlankIsFound) {
    // Fifty letters, more than the working database keeps for MUNICIPIO. It is the one value in
    // the row that does not fit, which lets the test name the column it expects in the report.
    const QString municipio = QString(50, u'M');
    anadirPersonas(instalar(kKpa),
                   {q("'66666667X', 'MUNICIPIO LARGO, S.L.', 'CL', 'MAYOR', '2', NULL, NULL, NULL, '01001', '") +
                        municipio + q("', 1, NULL, '0', NULL, 'N'"),
                    q("' b20987657', 'BLANCO DELANTE, S.L.', 'CL', 'MAYOR', '3', NULL, NULL, NULL, '01001', "
                      "'VITORIA-GASTEIZ', 1, NULL, '0', NULL, 'N'")});
    ASSERT_FALSE(HasFatalFailure());
    importarKpaTodos();
    ASSERT_EQ(cajas_.requests().size(), 1u) << cajas_.texts().join('\n').toStdString();
    EXPECT_TRUE(cajas_.requests()[0].text.contains(
        q("\n66666667X  MUNICIPIO LARGO, S.L.: tiene un dato que no cabe en la base de datos de trabajo (MUNICIPIO)")))
        << cajas_.requests()[0].text.toStdString();
    EXPECT_FALSE(cajas_.requests()[0].text.contains(q("BLANCO DELANTE"))) << cajas_.requests()[0].text.toStdString();
    const QStringList filas = declarantes();
    EXPECT_TRUE(filas.filter(q("66666667X")).isEmpty()) << filas.join(u'|').toStdString();
    EXPECT_FALSE(filas.filter(q("B20987657")).isEmpty()) << filas.join(u'|').toStdString();
    EXPECT_FALSE(filas.filter(q("B48555555")).isEmpty());
}

TEST_P(ImportadorFormato, TheVatProgramInEuskeraStoresTheCheckedOnesAndSaysSo) {
    instalar(kKpa);
    retdesk::Mdi* mdi = retdesk::Mdi::objVentanaPrincipal();
    // The language is changed through the menu, as a user would do it, and the boxes are cleared
    // afterwards so that the counts below are those of the import.
    mdi->mnuIdEus->trigger();
    cajas_.clear();
    QStringList vistas;
    QString caption;
    QStringList botones;
    {
        GuionVentanas guion;
        guion.paso(q("F_ELEGIR_DECLARANTES"), [&](QWidget& v) {
            caption = v.windowTitle();
            for (int i = 0; i < 3; ++i)
                botones << qobject_cast<QPushButton*>(platform::ControlAdapter::find(&v, q("Cmd"), i))->text();
            auto* lista = qobject_cast<QListWidget*>(platform::ControlAdapter::find(&v, q("LstElegir")));
            // The one stored already is unchecked by the user.
            for (int i = 0; i < lista->count(); ++i)
                if (lista->item(i)->text().startsWith(q("11111111H"))) lista->item(i)->setCheckState(Qt::Unchecked);
            // Read after the check mark was removed, so the list shows both states.
            vistas = entradas(v);
            GuionVentanas::pulsar(v, q("Cmd"), 0);
        });
        mdi->mnuImportarKPA->trigger();
    }
    EXPECT_EQ(caption, q("Aitortzaileen Hautatu KPA"));
    EXPECT_EQ(botones, (QStringList{q("&Onartu"), q("&Utzi"), q("&Hautatu denak")}));
    // The person without a name comes first, as an empty name sorts before the others. The row is
    // the tax id, two blanks, nothing, and then the mark with its own blank, which makes three
    // blanks in a row.
    EXPECT_EQ(vistas, (QStringList{q("55555555K   [x]"), q("B48555555  CONSTRUCCIONES ARRÍGORRIAGA, S.A. [x]"),
                                   q("33333333P  LÓPEZ ÑÚÑEZ, ANE [x]"), q("11111111H  ÑANDÚ ÚNICO, JOSÉ [ ]")}));
    // The province's name from its code; the VAT program's own
    // large-company mark; section "0" gets the epigraph "00000".
    EXPECT_EQ(declarantes(), (QStringList{kYaGrabado, q("33333333P|LÓPEZ ÑÚÑEZ, ANE|GIPUZKOA|20|0|00000|N"),
                                          q("B48555555|CONSTRUCCIONES ARRÍGORRIAGA, S.A.|BIZKAIA|48|1|5011|S")}));
    // The nameless one is reported; as it is no failure, the success
    // message follows, titled with the main window's caption.
    ASSERT_EQ(cajas_.requests().size(), 2u) << cajas_.texts().join('\n').toStdString();
    EXPECT_EQ(cajas_.requests()[0].title, q("Aitortzaileen inportazioa"));
    EXPECT_EQ(cajas_.requests()[0].text, q("Inportatutako aitortzaileak: 2\n\nAitortzaile hauek ez dira inportatu:\n"
                                           "55555555K: ez du izenik"));
    EXPECT_EQ(cajas_.requests()[1].title, mdi->windowTitle());
    EXPECT_EQ(cajas_.requests()[1].text, q("BEZaren programaren aitortzaileak behar bezala inportatu dira."));
}

TEST_F(Importador, NothingChosenNothingOfferedOrCancelledImportsNothingAndSaysNothing) {
    const QString origen = instalar(k590);
    const QByteArray antes = huella(trabajo_);
    const struct {
        const char* caso;
        // Works on the open choice window and must end by closing it, whether by a button or
        // directly.
        std::function<void(QWidget&)> accion;  // null: no choice window
    } casos[] = {
        {"cancelar", [](QWidget& v) { GuionVentanas::pulsar(v, q("Cmd"), 1); }},
        {"cerrar", [](QWidget& v) { v.close(); }},
        {"todo desmarcado",
         [](QWidget& v) {
             auto* lista = qobject_cast<QListWidget*>(platform::ControlAdapter::find(&v, q("LstElegir")));
             for (int i = 0; i < lista->count(); ++i) lista->item(i)->setCheckState(Qt::Unchecked);
             GuionVentanas::pulsar(v, q("Cmd"), 0);
         }},
        {"sin candidatos", nullptr},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        cajas_.clear();
        // Deletes the withholders from the source for good. The query of form 590 then finds
        // nobody, so this case has to stay last: the ones before it need the rows.
        if (!caso.accion) {
            platform::Database db;
            ASSERT_TRUE(db.open(origen, true, false));
            ASSERT_TRUE(db.execute(q("DELETE FROM RETENEDOR")));
        }
        {
            GuionVentanas guion;
            if (caso.accion) guion.paso(q("F_ELEGIR_DECLARANTES"), caso.accion);
            retdesk::Mdi::objVentanaPrincipal()->mnuImportar590->trigger();
        }
        EXPECT_TRUE(cajas_.requests().empty()) << cajas_.texts().join('\n').toStdString();
        EXPECT_EQ(huella(trabajo_), antes);
    }
}

// A refusal of the working database itself undoes the whole run: the
// declarants stored before the refused one go too, and the box names it.
TEST_F(Importador, ARefusalOfTheWorkingDatabaseKeepsNothingOfTheRun) {
    // The trigger makes SQLite refuse one particular row with a text of its own. B48555555 stands
    // before 33333333P in the order of the choice window, so there is a declarant already stored
    // that has to be undone.
    ASSERT_TRUE(servicios_.goInterfazEscritura->Dtb()->execute(
        q("CREATE TRIGGER NO_33 BEFORE INSERT ON DECLARANTES WHEN NEW.NIF = '33333333P' "
          "BEGIN SELECT RAISE(ABORT, 'declarante rechazado'); END")));
    instalar(kKpa);
    {
        GuionVentanas guion;
        guion.paso(q("F_ELEGIR_DECLARANTES"), [](QWidget& v) { GuionVentanas::pulsar(v, q("Cmd"), 0); });
        retdesk::Mdi::objVentanaPrincipal()->mnuImportarKPA->trigger();
    }
    EXPECT_EQ(declarantes(), QStringList{kYaGrabado});
    ASSERT_EQ(cajas_.requests().size(), 1u) << cajas_.texts().join('\n').toStdString();
    EXPECT_EQ(cajas_.requests()[0].title, q("Importación de declarantes"));
    EXPECT_TRUE(cajas_.requests()[0].text.startsWith(
        q("No se ha importado ningún declarante: la base de datos de trabajo no ha admitido este:\n"
          "33333333P  LÓPEZ ÑÚÑEZ, ANE: ")))
        << cajas_.requests()[0].text.toStdString();
    // The database's own words reach the user behind the program's sentence.
    EXPECT_TRUE(cajas_.requests()[0].text.contains(q("declarante rechazado")));

    // The previous year's copy alike.
    ASSERT_TRUE(servicios_.goInterfazEscritura->Dtb()->execute(q("DROP TRIGGER NO_33")));
    // The same for the copy of the previous year. The refused declarant is now one of the two
    // sound ones in that source; the other, 12345678Z, must not remain either.
    ASSERT_TRUE(servicios_.goInterfazEscritura->Dtb()->execute(
        q("CREATE TRIGGER NO_B48 BEFORE INSERT ON DECLARANTES WHEN NEW.NIF = 'B48000001' "
          "BEGIN SELECT RAISE(ABORT, 'declarante rechazado'); END")));
    instalar(kAnterior);
    cajas_.clear();
    retdesk::ListaImportacion lista;
    EXPECT_FALSE(importador(kAnterior)->booRecuperarDeclarantes(lista));
    EXPECT_EQ(declarantes(), QStringList{kYaGrabado});
    ASSERT_EQ(cajas_.requests().size(), 1u) << cajas_.texts().join('\n').toStdString();
    EXPECT_TRUE(cajas_.requests()[0].text.contains(q("B48000001  TALLERES IBÁÑEZ Y CÍA, S.L.: ")));
}

// What an imported declarant lacks, completed for the program it comes from.
TEST_F(Importador, AnImportedDeclarantIsCompletedForItsProgram) {
    const struct {
        const char* caso;
        // 0 stands for no code given. The name is then used to find it, as GIPUZKOA gives 20; a
        // name that is not known leaves the 0.
        std::int32_t proCod;
        const char* provincia;
        const char* cla;
        const char* epi;
        // With both marks false the value "G" means a large company and is stored as "S". Blanks
        // around it are ignored, but a small "g" does not count and gives "N".
        const char* gran;
        // Say which program the declarant comes from, form 590 or the VAT program, and are passed
        // on as they are; two false values mean neither.
        bool b590, kpa;
        const char* idioma;
        // expected
        std::int32_t proCodEsperado;
        const char* provinciaEsperada;
        const char* claEsperada;
        // An epigraph of "000000" with a blank section becomes "00000" with section "0", whereas
        // two blanks stay blank in the case of the unknown province.
        const char* epiEsperado;
        const char* granEsperada;
    } casos[] = {
        {"codigo da el nombre en castellano", 1, "", "1", "5011", "S", false, true, "E", 1, "ÁLAVA", "1", "5011", "S"},
        {"nombre da el codigo", 0, "GIPUZKOA", "0", "", "N", false, true, "C", 20, "GIPUZKOA", "0", "00000", "N"},
        {"nombre en euskera", 0, "ARABA", "", "000000", "", true, false, "E", 1, "ARABA", "0", "00000", "N"},
        {"nombre desconocido", 0, "ATLANTIDA", "", "", "X", true, false, "C", 0, "ATLANTIDA", "", "", "N"},
        {"ninguna marca, G con blancos", 48, "", "2", "841", " G ", false, false, "C", 48, "BIZKAIA", "2", "841", "S"},
        {"ninguna marca, g minuscula", 48, "", "2", "841", "g", false, false, "C", 48, "BIZKAIA", "2", "841", "N"},
    };
    const objmgr::clsgestorObjetos& gestor = *servicios_.goGestorObjetos;
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        objmgr::ConjuntoObjetos set = declarante(q("B48000001"), q("X"));
        // A reference into the set and not a copy: the values assigned below must be in the set
        // that is completed, and the completion changes that same set in place.
        objmgr::InstanciaObjeto& d = *set.find(q("DECLARANTE"));
        ASSERT_TRUE(gestor.AsignarValor(q("DECLARANTE"), q("PRO_COD"), caso.proCod, d));
        ASSERT_TRUE(gestor.AsignarValor(q("DECLARANTE"), q("PROVINCIA"), q(caso.provincia), d));
        ASSERT_TRUE(gestor.AsignarValor(q("DECLARANTE"), q("ACT_CLA"), q(caso.cla), d));
        ASSERT_TRUE(gestor.AsignarValor(q("DECLARANTE"), q("ACT_EPI"), q(caso.epi), d));
        ASSERT_TRUE(gestor.AsignarValor(q("DECLARANTE"), q("GRAN_EMPRESA"), q(caso.gran), d));
        ASSERT_TRUE(
            retdesk::clsDeclarante(servicios_).booIMPORTACION_CompletarDatos(set, q(caso.idioma), caso.b590, caso.kpa));
        const objmgr::InstanciaObjeto& r = *set.find(q("DECLARANTE"));
        // std::get needs the code to be held as a 32-bit integer, so a code completed as text
        // would throw here.
        EXPECT_EQ(std::get<std::int32_t>(r.value(q("PRO_COD"))), caso.proCodEsperado);
        EXPECT_EQ(objmgr::strValorComoTexto(r.value(q("PROVINCIA"))), q(caso.provinciaEsperada));
        EXPECT_EQ(objmgr::strValorComoTexto(r.value(q("ACT_CLA"))), q(caso.claEsperada));
        EXPECT_EQ(objmgr::strValorComoTexto(r.value(q("ACT_EPI"))), q(caso.epiEsperado));
        EXPECT_EQ(objmgr::strValorComoTexto(r.value(q("GRAN_EMPRESA"))), q(caso.granEsperada));
    }
    EXPECT_TRUE(cajas_.requests().empty()) << cajas_.texts().join('\n').toStdString();
}

// A working database in a folder whose name holds a quote: the copy reaches
// it all the same, since no path is written into a statement.
TEST_F(Importador, ThePreviousYearReachesAWorkingDatabaseWhosePathHoldsAQuote) {
    instalar(kAnterior);
    QTemporaryDir raiz;
    // The name has quotes and an accented letter. Put into an SQL text, the first quote would end
    // the literal early.
    const QString carpeta = QDir(raiz.path()).filePath(q("D'Àlava 'x'"));
    ASSERT_TRUE(QDir().mkpath(carpeta));
    const QString destino = QDir(carpeta).filePath(q("TD560W04.mdb"));
    // A fresh copy of the program's own database, without the declarant SetUp stored in trabajo_.
    // The source's 11111111H therefore goes in here, and the three rows expected below are all
    // imported ones.
    ASSERT_TRUE(QFile::copy(testsupport::TempMainFolder::programDir() + q("/TD560W04.mdb"), destino));
    QFile::setPermissions(destino, QFile::ReadOwner | QFile::WriteOwner);
    const QByteArray antes = huella(trabajo_);
    auto i = importador(kAnterior);
    i->strBaseDestino = destino;
    retdesk::ListaImportacion lista;
    EXPECT_TRUE(i->booRecuperarDeclarantes(lista));
    const QString trabajo = trabajo_;
    // declarantes() reads the file named by trabajo_, so it is pointed to the other database for
    // one call. It has to be put back before the last check, which is about the usual working
    // database.
    trabajo_ = destino;
    EXPECT_EQ(declarantes().size(), 3);
    trabajo_ = trabajo;
    EXPECT_EQ(huella(trabajo_), antes);
}

// ---------------------------------------------------------------------------
// The choice window on its own.

class EleccionDeclarantes : public ::testing::Test {
protected:
    // Builds rows of the shape the choice window takes, with the fields under the keys NIF and
    // NOMBRE and in the order given.
    static FuncColecciones::ColeccionRegistros filas(std::initializer_list<std::pair<const char*, const char*>> p) {
        FuncColecciones::ColeccionRegistros colFilas;
        for (const auto& [nif, nombre] : p) {
            FuncColecciones::FilaRegistro fila;
            fila.add(q(nif), q("NIF"));
            fila.add(q(nombre), q("NOMBRE"));
            colFilas.add(std::move(fila));
        }
        return colFilas;
    }
    // Takes the tax ids out of the window's result. An entry there is a collection with a single
    // value, and positions in it count from 1.
    static QStringList elegidos(const retdesk::F_ELEGIR_DECLARANTES& v) {
        QStringList nifs;
        for (const auto& e : v.colNifsSeleccionados) {
            EXPECT_EQ(e.value.count(), 1);
            nifs << e.value.valueAt(1);
        }
        return nifs;
    }
    platform::ScopedMessageRecorder cajas_;
};

TEST_F(EleccionDeclarantes, AcceptGivesTheCheckedOnesInListOrder) {
    const struct {
        const char* caso;
        // What the user does before the last button; null leaves the window as it opened.
        std::function<void(retdesk::F_ELEGIR_DECLARANTES&)> antes;
        // The position in Cmd: 0 accepts, 1 cancels, and -1 closes the window without a button.
        // Position 2, which checks all the entries, is pressed by a case itself because it leaves
        // the window open.
        int boton;
        bool aceptado;
        QStringList nifs;
    } casos[] = {
        {"aceptar al cargar", nullptr, 0, true, {q("B2"), q("A1"), q("C3")}},
        {"uno desmarcado",
         [](auto& v) { v.LstElegir->item(1)->setCheckState(Qt::Unchecked); },
         0,
         true,
         {q("B2"), q("C3")}},
        {"todos desmarcados",
         [](auto& v) {
             for (int i = 0; i < v.LstElegir->count(); ++i) v.LstElegir->item(i)->setCheckState(Qt::Unchecked);
         },
         0,
         true,
         {}},
        {"desmarcado y seleccionar todos",
         [](auto& v) {
             v.LstElegir->item(0)->setCheckState(Qt::Unchecked);
             v.LstElegir->item(2)->setCheckState(Qt::Unchecked);
             v.Cmd[2]->click();
             EXPECT_TRUE(v.isVisible());
         },
         0,
         true,
         {q("B2"), q("A1"), q("C3")}},
        {"cancelar", nullptr, 1, false, {}},
        {"cerrar", nullptr, -1, false, {}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        retdesk::F_ELEGIR_DECLARANTES v;
        // The tax ids are not in alphabetical order, so a window that sorted them would fail. The
        // second row has no name and must show its tax id followed by the two blanks.
        v.colNifs = filas({{"B2", "BETA ÑÚÑEZ"}, {"A1", ""}, {"C3", "GAMMA D'ALBA"}});
        ASSERT_TRUE(testsupport::showAndWait(&v));
        ASSERT_EQ(v.LstElegir->count(), 3);
        EXPECT_EQ(v.LstElegir->item(0)->text(), q("B2  BETA ÑÚÑEZ"));
        EXPECT_EQ(v.LstElegir->item(1)->text(), q("A1  "));
        EXPECT_EQ(v.LstElegir->item(2)->checkState(), Qt::Checked);
        EXPECT_EQ(v.LstElegir->font().family(), platform::pinnedFontFamily(q("Courier New")));
        if (caso.antes) caso.antes(v);
        if (caso.boton >= 0)
            v.Cmd[caso.boton]->click();
        else
            v.close();
        EXPECT_FALSE(v.isVisible());
        // Accepting with nothing checked is true with an empty list, whereas cancelling or closing
        // is false. A caller needs both values to tell the two apart.
        EXPECT_EQ(v.booAceptado, caso.aceptado);
        EXPECT_EQ(elegidos(v), caso.nifs);
    }
    EXPECT_TRUE(cajas_.requests().empty()) << cajas_.texts().join('\n').toStdString();
}

TEST_F(EleccionDeclarantes, TheButtonsSpeakTheLanguageAndKeepTheirPlaceWhenResized) {
    // "X" is a language the window does not know and must give the Castilian texts, the same as
    // "C".
    for (const auto& [idioma, textos] :
         {std::pair{q("C"), QStringList{q("&Aceptar"), q("&Cancelar"), q("&Seleccionar Todos")}},
          std::pair{q("X"), QStringList{q("&Aceptar"), q("&Cancelar"), q("&Seleccionar Todos")}},
          std::pair{q("E"), QStringList{q("&Onartu"), q("&Utzi"), q("&Hautatu denak")}}}) {
        SCOPED_TRACE(idioma.toStdString());
        retdesk::F_ELEGIR_DECLARANTES v;
        v.strIdioma = idioma;
        v.colNifs = filas({{"B48000001", "TALLERES IBÁÑEZ Y CÍA, S.L."}, {"12345678Z", "O'DONNELL ARRIETA, MARÍA"}});
        v.setWindowTitle(q("Seleccion Declarantes 590"));
        retdesk_tests::capturar(v, q("F_ELEGIR_DECLARANTES_") + idioma);
        EXPECT_EQ((QStringList{v.Cmd[0]->text(), v.Cmd[1]->text(), v.Cmd[2]->text()}), textos);

        const QRect lista = v.LstElegir->geometry();
        const QRect aceptar = v.Cmd[0]->geometry();
        const QSize inicial = v.size();
        // The list grows by the whole difference, 120 by 80, and the buttons move by the same
        // amount, which keeps their distance from the lower right corner.
        v.resize(inicial + QSize(120, 80));
        EXPECT_EQ(v.LstElegir->size(), lista.size() + QSize(120, 80));
        EXPECT_EQ(v.Cmd[0]->pos(), aceptar.topLeft() + QPoint(120, 80));
        EXPECT_EQ(v.Cmd[2]->y(), v.Cmd[0]->y());
        // Too low for the list: it keeps the height it had, and takes the
        // width that is left.
        const QSize antes = v.LstElegir->size();
        // Leaves the list 8 points of width: with a window of 400 and a list of 300 the new width
        // is 400 - 300 + 8 = 108, which is 292 less, and the list goes from 300 to 8. A height of
        // 40 is less than the list would need.
        const QSize bajo(inicial.width() - lista.width() + 8, 40);
        v.resize(bajo);
        // A minimum size would make Qt keep the window larger than asked, and the sizes expected
        // next would then be wrong for another reason.
        ASSERT_EQ(v.size(), bajo);
        EXPECT_EQ(v.LstElegir->size(), QSize(8, antes.height()));
        v.close();
    }
    EXPECT_TRUE(cajas_.requests().empty()) << cajas_.texts().join('\n').toStdString();
}

}  // namespace
