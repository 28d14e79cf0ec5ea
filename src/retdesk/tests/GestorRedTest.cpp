// The network manager: user slots, record locks and exclusive access, as
// real running copies meet them. Most tests start copies as processes
// (tests/helpers/gestorred_par.cpp) on one temporary work folder; the
// finer cases use managers of this process, which meet each other exactly
// as two processes would (open-file-description locks belong to the open,
// not to the process).
#include "retdesk/clsGestorRed.h"

#include "common/platform/Database.h"
#include "common/platform/MessageService.h"
#include "common/platform/Paths.h"
#include "common/platform/ProfileIni.h"
#include "common/testing/TempMainFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <unistd.h>

#include <memory>
#include <vector>

namespace {

using platform::Database;
using retdesk::clsGestorRed;

const char* const kPar = RD_RETDESK_HELPERS_DIR "/gestorred_par";

struct Fila {
    QString objeto, valor, usuario;
    bool operator==(const Fila& o) const { return objeto == o.objeto && valor == o.valor && usuario == o.usuario; }
};

std::ostream& operator<<(std::ostream& os, const Fila& f) {
    return os << "(" << f.objeto.toStdString() << ", " << f.valor.toStdString() << ", " << f.usuario.toStdString()
              << ")";
}

// One running copy of the program, as a process.
class Par {
public:
    Par(const QString& p_strPrincipal, const QString& p_strUsuarios, const QString& p_strRed) {
        proceso_.setProgram(QString::fromUtf8(kPar));
        proceso_.setArguments({p_strPrincipal, p_strUsuarios, p_strRed});
        proceso_.setProcessChannelMode(QProcess::SeparateChannels);
        proceso_.start();
        if (!proceso_.waitForStarted(10000)) ADD_FAILURE() << "gestorred_par did not start";
        const QStringList inicio = leer().split(QLatin1Char('|'));
        slot = inicio.value(1);
        iniciado = inicio.value(2) == QLatin1String("1");
        conectado = inicio.value(3) == QLatin1String("1");
    }
    ~Par() {
        if (proceso_.state() == QProcess::NotRunning) return;
        proceso_.closeWriteChannel();
        if (!proceso_.waitForFinished(10000)) matar();
    }
    Par(const Par&) = delete;
    Par& operator=(const Par&) = delete;

    QString orden(const QString& p_strOrden) {
        proceso_.write((p_strOrden + QLatin1Char('\n')).toUtf8());
        return leer();
    }
    bool bloquear(const QString& o, const QString& v) {
        return orden("bloquear|" + o + "|" + v).startsWith("bloquear|1");
    }
    // The holder named when the lock was refused.
    QString titular(const QString& o, const QString& v) { return orden("bloquear|" + o + "|" + v).section('|', 2); }
    void matar() {
        proceso_.kill();  // SIGKILL: no clean-up of any kind
        proceso_.waitForFinished(10000);
    }
    int terminar() {
        EXPECT_EQ(orden("fin"), "fin");
        proceso_.waitForFinished(10000);
        return proceso_.exitStatus() == QProcess::NormalExit ? proceso_.exitCode() : -1;
    }

    QString slot;
    bool iniciado = false;
    bool conectado = false;
    QStringList cajas;  // "title|text" of every box it showed

private:
    QString leer() {
        for (;;) {
            while (!proceso_.canReadLine()) {
                if (!proceso_.waitForReadyRead(10000)) {
                    ADD_FAILURE() << "no answer from gestorred_par: " << proceso_.readAllStandardError().toStdString();
                    return QString();
                }
            }
            const QString linea = QString::fromUtf8(proceso_.readLine()).trimmed();
            if (linea.startsWith(QLatin1String("caja|"))) {
                cajas << linea.mid(5);
                continue;
            }
            return linea;
        }
    }

    QProcess proceso_;
};

class GestorRed : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(principal_.isValid());
        ASSERT_TRUE(trabajo_.isValid());
        ASSERT_TRUE(QFile::copy(principal_.path("QX56004_RED.MDB"), red()));
        QFile::setPermissions(red(), QFile::ReadOwner | QFile::WriteOwner);
    }

    QString usuarios() const { return trabajo_.filePath(QStringLiteral("_Usuarios")); }
    QString red() const { return trabajo_.filePath(QStringLiteral("QX56004_RED.MDB")); }
    QString slotFile(int n) const {
        return platform::joinPath(usuarios(), QStringLiteral("Usuario_%1.TXT").arg(n, 4, 10, QLatin1Char('0')));
    }

    std::unique_ptr<Par> arrancar(const QString& p_strPrincipal = QString()) {
        return std::make_unique<Par>(p_strPrincipal.isEmpty() ? principal_.mainFolder() : p_strPrincipal, usuarios(),
                                     red());
    }

    // A main folder of its own whose INI switches user management off.
    QString principalSinGestion() {
        const QString carpeta = trabajo_.filePath(QStringLiteral("principal_sin_gestion"));
        QDir().mkpath(carpeta);
        platform::writeProfileString(platform::joinPath(carpeta, QStringLiteral("Red.INI")),
                                     QStringLiteral("Configuracion Red"), QStringLiteral("Habilitado"),
                                     QStringLiteral("NO"));
        return carpeta;
    }

    // A manager of this process, slotted and connected shared.
    std::unique_ptr<clsGestorRed> gestor() {
        auto g = std::make_unique<clsGestorRed>();
        QString carpeta = usuarios();
        EXPECT_TRUE(g->booInicializar(carpeta));
        g->strBD_RED = red();
        EXPECT_TRUE(g->booConectarAccesoCompartido());
        return g;
    }

    std::vector<Fila> filas() {
        Database db;
        EXPECT_TRUE(db.open(red(), false, true)) << db.lastError().description().toStdString();
        std::vector<Fila> out;
        platform::Snapshot s =
            db.openSnapshot(QStringLiteral("SELECT OBJETO, VALOR, USUARIO FROM BLOQUEOS ORDER BY OBJETO, VALOR"));
        for (; !s.eof(); s.moveNext()) out.push_back({s.value(0), s.value(1), s.value(2)});
        return out;
    }

    void insertar(const Fila& f) {
        Database db;
        ASSERT_TRUE(db.open(red(), false, false));
        ASSERT_TRUE(db.execute(QStringLiteral("INSERT INTO BLOQUEOS (OBJETO, VALOR, USUARIO) VALUES (?, ?, ?)"),
                               {f.objeto, f.valor, f.usuario}));
    }

    testsupport::TempMainFolder principal_;
    QTemporaryDir trabajo_;
    platform::ScopedMessageRecorder cajas_;
};

const QString D = QStringLiteral("DECLARANTE");
const QString U1 = QStringLiteral("Usuario_0001.TXT");
const QString U2 = QStringLiteral("Usuario_0002.TXT");
const QString U3 = QStringLiteral("Usuario_0003.TXT");

TEST_F(GestorRed, CopiesTakeTheLowestFreeSlotAndACleanEndFreesIt) {
    auto a = arrancar();
    auto b = arrancar();
    EXPECT_TRUE(a->iniciado && a->conectado);
    EXPECT_TRUE(b->iniciado && b->conectado);
    EXPECT_EQ(a->slot, U1);
    EXPECT_EQ(b->slot, U2);
    EXPECT_TRUE(QFileInfo::exists(slotFile(1)));
    EXPECT_TRUE(QFileInfo::exists(slotFile(2)));

    EXPECT_TRUE(a->bloquear(D, "11111111H"));
    EXPECT_EQ(a->terminar(), 0);
    // A clean end gives up the slot file and the copy's locks.
    EXPECT_FALSE(QFileInfo::exists(slotFile(1)));
    EXPECT_TRUE(filas().empty());

    auto c = arrancar();
    EXPECT_EQ(c->slot, U1);
    auto d = arrancar();
    EXPECT_EQ(d->slot, U3);
}

TEST_F(GestorRed, ALockHeldByOneIsRefusedToTheOtherNamingTheHolder) {
    auto a = arrancar();
    auto b = arrancar();
    ASSERT_TRUE(a->bloquear(D, "12345678Z"));
    // Another letter case and blanks around are the same lock.
    EXPECT_EQ(b->orden("bloquear| declarante |12345678z "), "bloquear|0|" + U1);
    EXPECT_EQ(filas(), (std::vector<Fila>{{D, "12345678Z", U1}}));
    // The refusal did not take the holder's lock away, and the holder may
    // take it again.
    EXPECT_TRUE(a->bloquear(D, "12345678Z"));
    EXPECT_TRUE(b->bloquear(D, "87654321X"));
    EXPECT_EQ(filas().size(), 2u);
}

TEST_F(GestorRed, AKilledHoldersLockIsTakenOverWithAllItsRows) {
    auto a = arrancar();
    auto b = arrancar();
    ASSERT_TRUE(a->bloquear(D, "12345678Z"));
    ASSERT_TRUE(a->bloquear(D, "00000001R"));
    ASSERT_TRUE(a->bloquear("OTRO", ""));
    a->matar();
    // Killed: its slot file and its rows stay behind.
    EXPECT_TRUE(QFileInfo::exists(slotFile(1)));
    EXPECT_EQ(filas().size(), 3u);

    EXPECT_TRUE(b->bloquear(D, "12345678Z"));
    // The dead holder's slot file went and every row of it was removed
    // before the lock was taken again.
    EXPECT_FALSE(QFileInfo::exists(slotFile(1)));
    EXPECT_EQ(filas(), (std::vector<Fila>{{D, "12345678Z", U2}}));
}

TEST_F(GestorRed, TheNextCopyOnAKilledHoldersSlotClearsItsRows) {
    auto a = arrancar();
    auto b = arrancar();
    ASSERT_TRUE(a->bloquear(D, "12345678Z"));
    ASSERT_TRUE(b->bloquear(D, "87654321X"));
    a->matar();
    auto c = arrancar();
    EXPECT_EQ(c->slot, U1);
    EXPECT_TRUE(c->conectado);
    // Slot 1's rows were the dead copy's; the live copy's row stays.
    EXPECT_EQ(filas(), (std::vector<Fila>{{D, "87654321X", U2}}));
    EXPECT_TRUE(c->bloquear(D, "12345678Z"));
    EXPECT_EQ(b->titular(D, "12345678Z"), U1);
}

// Exclusive access is refused while another copy runs, whether user
// management is on or off in either of them; once the other has ended it
// is granted and the lock table is empty.
TEST_F(GestorRed, ExclusiveAccessIsRefusedWhileAPeerRuns) {
    const struct {
        const char* caso;
        bool gestionPar;
        bool gestionPropia;
    } casos[] = {
        {"both on", true, true},
        {"both off", false, false},
        {"peer on, asker off", true, false},
        {"peer off, asker on", false, true},
    };
    const QString sinGestion = principalSinGestion();
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        auto par = arrancar(caso.gestionPar ? QString() : sinGestion);
        auto yo = arrancar(caso.gestionPropia ? QString() : sinGestion);
        ASSERT_TRUE(par->conectado);
        ASSERT_TRUE(yo->conectado);
        if (caso.gestionPar) {
            ASSERT_TRUE(par->bloquear(D, "12345678Z"));
        }
        EXPECT_EQ(yo->orden("exclusivo"), "exclusivo|0");
        // Still connected shared: locks work as before.
        if (caso.gestionPropia) {
            EXPECT_TRUE(yo->bloquear(D, "87654321X"));
            if (caso.gestionPar) {
                EXPECT_EQ(yo->titular(D, "12345678Z"), par->slot);
            }
        }
        EXPECT_EQ(par->terminar(), 0);
        EXPECT_EQ(yo->orden("exclusivo"), "exclusivo|1");
        // While it is held, a starting copy cannot connect.
        auto tarde = arrancar(caso.gestionPar ? QString() : sinGestion);
        EXPECT_FALSE(tarde->conectado);
        EXPECT_EQ(yo->orden("compartido"), "compartido|1");
        // The exclusive connection left the lock table empty.
        EXPECT_TRUE(filas().empty());
        EXPECT_EQ(yo->terminar(), 0);
    }
}

// An exclusive request that is refused keeps the asker's own locks: the
// declarant it holds stays its own, and the peer is still refused it. Only
// a granted request gives them up, with the database.
TEST_F(GestorRed, ARefusedExclusiveRequestKeepsTheAskersOwnLocks) {
    auto yo = arrancar();
    auto par = arrancar();
    ASSERT_TRUE(yo->bloquear(D, "12345678Z"));
    EXPECT_EQ(yo->orden("exclusivo"), "exclusivo|0");
    EXPECT_EQ(filas(), (std::vector<Fila>{{D, "12345678Z", U1}}));
    EXPECT_EQ(par->orden("bloquear|DECLARANTE|12345678Z"), "bloquear|0|" + U1);
    // Still its own: taking it again is no new row.
    EXPECT_TRUE(yo->bloquear(D, "12345678Z"));
    EXPECT_EQ(filas().size(), 1u);

    EXPECT_EQ(par->terminar(), 0);
    EXPECT_EQ(yo->orden("exclusivo"), "exclusivo|1");
    EXPECT_EQ(yo->orden("compartido"), "compartido|1");
    EXPECT_TRUE(filas().empty());
    EXPECT_EQ(yo->terminar(), 0);
}

TEST_F(GestorRed, ExclusiveAccessAfterAKillIsGrantedAndClearsTheDeadRows) {
    auto a = arrancar();
    auto b = arrancar();
    ASSERT_TRUE(a->bloquear(D, "12345678Z"));
    a->matar();
    EXPECT_EQ(b->orden("exclusivo"), "exclusivo|1");
    EXPECT_EQ(b->orden("compartido"), "compartido|1");
    EXPECT_TRUE(filas().empty());
}

// Locking and releasing, one copy against another, in this process.
TEST_F(GestorRed, LockingRules) {
    auto a = gestor();
    auto b = gestor();
    ASSERT_EQ(a->strUsuario(), U1);
    ASSERT_EQ(b->strUsuario(), U2);

    EXPECT_TRUE(a->booBloquear("Declarante", " 12345678z "));
    EXPECT_TRUE(a->booBloquear("DECLARANTE", "12345678Z"));  // held already: one row
    EXPECT_TRUE(a->booBloquear("DECLARANTE", "   "));        // no value: "-"
    EXPECT_EQ(filas(), (std::vector<Fila>{{D, "-", U1}, {D, "12345678Z", U1}}));

    // An empty object locks nothing and must not pass for locked.
    cajas_.clear();
    EXPECT_FALSE(a->booBloquear("  ", "12345678Z"));
    ASSERT_EQ(cajas_.requests().size(), 1u);
    EXPECT_EQ(cajas_.requests()[0].kind, platform::MessageKind::Warning);
    EXPECT_EQ(cajas_.requests()[0].title, "Red");
    EXPECT_EQ(cajas_.requests()[0].text, "Debe especificar el Objeto que desea bloquear.");
    EXPECT_EQ(filas().size(), 2u);

    EXPECT_FALSE(b->booBloquear(D, "12345678Z"));
    EXPECT_EQ(b->strUsuarioenLinea, U1);
    EXPECT_TRUE(b->booBloquear(D, "87654321X"));
}

// What Desbloquear removes: always only the caller's own rows.
TEST_F(GestorRed, ReleasingRemovesOnlyTheCallersOwnRows) {
    const struct {
        const char* caso;
        const char* objeto;
        const char* valor;
        std::vector<Fila> quedan;
    } casos[] = {
        {"object only: this copy's locks of the object", "declarante", "", {{D, "22222222J", U2}, {"OTRO", "1", U1}}},
        {"object and value held by this copy",
         "DECLARANTE",
         " 11111111h ",
         {{D, "11111112L", U1}, {D, "22222222J", U2}, {"OTRO", "1", U1}}},
        {"object and value held by another copy: nothing",
         "DECLARANTE",
         "22222222J",
         {{D, "11111111H", U1}, {D, "11111112L", U1}, {D, "22222222J", U2}, {"OTRO", "1", U1}}},
        {"both empty: every lock of this copy", "", "", {{D, "22222222J", U2}}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        auto a = gestor();
        auto b = gestor();
        ASSERT_TRUE(a->booBloquear(D, "11111111H"));
        ASSERT_TRUE(a->booBloquear(D, "11111112L"));
        ASSERT_TRUE(a->booBloquear("OTRO", "1"));
        ASSERT_TRUE(b->booBloquear(D, "22222222J"));
        a->Desbloquear(caso.objeto, caso.valor);
        EXPECT_EQ(filas(), caso.quedan);
        a.reset();
        b.reset();
        EXPECT_TRUE(filas().empty());
    }
}

// Holder names come from a shared file that anyone can write: only a slot
// name leads to a file, and only inside the users folder.
TEST_F(GestorRed, HolderNamesFromTheTableNeverLeadOutsideTheUsersFolder) {
    auto a = gestor();
    auto b = gestor();
    const QString victima = trabajo_.filePath(QStringLiteral("victima.txt"));
    const QString victimaSlot = trabajo_.filePath(QStringLiteral("Usuario_0042.TXT"));
    for (const QString& f : {victima, victimaSlot}) {
        QFile v(f);
        ASSERT_TRUE(v.open(QIODevice::WriteOnly));
        v.write("datos");
    }
    // A stale slot file left in the users folder by a dead copy.
    {
        QFile muerto(slotFile(7));
        ASSERT_TRUE(muerto.open(QIODevice::WriteOnly));
    }
    const struct {
        const char* valor;
        QString usuario;
    } filasHostiles[] = {
        {"1", QStringLiteral("../victima.txt")},
        {"2", victima},
        {"3", QStringLiteral("../Usuario_0042.TXT")},
        {"4", QStringLiteral("Usuario_0042.TXT/../../victima.txt")},
        {"5", QStringLiteral("Usuario_00071.TXT")},
        {"6", QStringLiteral("usuario_0007.txt")},  // a real slot name in other case: a dead copy
    };
    for (const auto& f : filasHostiles) insertar({D, f.valor, f.usuario});
    for (const auto& f : filasHostiles) {
        SCOPED_TRACE(f.usuario.toStdString());
        EXPECT_TRUE(a->booBloquear(D, f.valor));
    }
    EXPECT_TRUE(QFileInfo::exists(victima));
    EXPECT_TRUE(QFileInfo::exists(victimaSlot));
    EXPECT_FALSE(QFileInfo::exists(slotFile(7)));  // the dead copy's file, inside the users folder
    EXPECT_TRUE(QFileInfo::exists(slotFile(2)));   // the live copy's
    // A live copy named by a valid name is still refused.
    insertar({D, "7", U2});
    EXPECT_FALSE(a->booBloquear(D, "7"));
    EXPECT_EQ(a->strUsuarioenLinea, U2);
    EXPECT_TRUE(QFileInfo::exists(slotFile(2)));
}

TEST_F(GestorRed, ConnectingClearsOnlyRowsOfItsOwnSlotName) {
    auto b = gestor();       // slot 1, live
    insertar({D, "1", U2});  // left by a dead holder of slot 2
    insertar({D, "2", U3});  // left by a dead holder of slot 3
    ASSERT_TRUE(b->booBloquear(D, "3"));
    auto a = gestor();  // takes slot 2
    EXPECT_EQ(a->strUsuario(), U2);
    EXPECT_EQ(filas(), (std::vector<Fila>{{D, "2", U3}, {D, "3", U1}}));
}

TEST_F(GestorRed, ConnectingWithoutASlotOrDatabaseIsRefusedWithItsMessage) {
    clsGestorRed sinSlot;
    sinSlot.strBD_RED = red();
    EXPECT_FALSE(sinSlot.booConectarAccesoCompartido());
    EXPECT_FALSE(sinSlot.booConectado());
    EXPECT_FALSE(sinSlot.booActivo());
    ASSERT_EQ(cajas_.texts(), QStringList{"No se puede conectar si el usuario no está dado de alta."});
    EXPECT_FALSE(sinSlot.booBloquear(D, "1"));

    cajas_.clear();
    clsGestorRed sinRuta;
    QString carpeta = QStringLiteral("  ") + usuarios() + QStringLiteral("  ");
    ASSERT_TRUE(sinRuta.booInicializar(carpeta));
    EXPECT_EQ(carpeta, usuarios());  // trimmed in place
    EXPECT_TRUE(sinRuta.booActivo());
    EXPECT_FALSE(sinRuta.booConectarAccesoCompartido());
    EXPECT_EQ(cajas_.texts(),
              QStringList{"Debe establecer la propiedad strBD_RED antes de utilizar la función booConectar"});
    EXPECT_EQ(cajas_.requests().front().kind, platform::MessageKind::Plain);

    // A missing database: false without a message.
    cajas_.clear();
    sinRuta.strBD_RED = trabajo_.filePath(QStringLiteral("no_existe/QX56004_RED.MDB"));
    EXPECT_FALSE(sinRuta.booConectarAccesoCompartido());
    EXPECT_FALSE(sinRuta.booConectado());
    EXPECT_TRUE(cajas_.requests().empty());
}

// The setting: the INI files of the main folder in name order; the first
// whose "Habilitado" is "SI" or "NO" decides.
TEST_F(GestorRed, TheFirstIniThatSaysSiOrNoDecides) {
    const struct {
        const char* caso;
        std::vector<std::pair<const char*, const char*>> inis;  // file, Habilitado
        bool habilitado;
        const char* decide;
    } casos[] = {
        {"none says", {}, true, ""},
        {"a value that is neither is passed over", {{"A.INI", "quizas"}, {"B.ini", " no "}}, false, "B.ini"},
        {"the first in name order", {{"b.INI", "SI"}, {"C.INI", "NO"}}, true, "b.INI"},
        {"NO before SI", {{"a.INI", "No"}, {"B.INI", "SI"}}, false, "a.INI"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        QTemporaryDir principal;
        platform::setMainFolder(principal.path());
        for (const auto& [fichero, valor] : caso.inis)
            platform::writeProfileString(principal.filePath(fichero), "Configuracion Red", "Habilitado", valor);
        clsGestorRed g;
        EXPECT_EQ(g.booHabilitado(), caso.habilitado);
        EXPECT_EQ(QFileInfo(g.strFicheroConfiguracion()).fileName(), QString::fromUtf8(caso.decide));
    }
    platform::setMainFolder(principal_.mainFolder());
}

TEST_F(GestorRed, WithUserManagementOffNothingIsTakenAndLocksSucceed) {
    QTemporaryDir principal;
    const QString ini = principal.filePath(QStringLiteral("retdesk.INI"));
    const QString otros = trabajo_.filePath(QStringLiteral("otros_usuarios"));
    platform::writeProfileString(ini, "Configuracion Red", "Habilitado", "NO");
    platform::writeProfileString(ini, "Configuracion Red", "Carpeta Usuarios", otros);
    platform::setMainFolder(principal.path());
    {
        clsGestorRed g;
        EXPECT_FALSE(g.booHabilitado());
        EXPECT_EQ(g.strCarpetaUsuarios(), otros);
        QString vacia;
        EXPECT_TRUE(g.booInicializar(vacia));
        ASSERT_EQ(cajas_.requests().size(), 1u);
        EXPECT_EQ(cajas_.requests()[0].kind, platform::MessageKind::Warning);
        EXPECT_EQ(cajas_.requests()[0].title, "Veltranialdea");
        EXPECT_EQ(cajas_.requests()[0].text,
                  "La Aplicación se ejecutará sin gestión de usuarios en Red.\r\n\r\nComprobar configuración en: '" +
                      ini + "'.");
        EXPECT_TRUE(QFileInfo(otros).isDir());  // the folder is made all the same
        EXPECT_TRUE(QDir(otros).entryList(QDir::Files).isEmpty());
        g.strBD_RED = red();
        EXPECT_TRUE(g.booConectarAccesoCompartido());
        EXPECT_TRUE(g.booActivo());
        EXPECT_TRUE(g.booConectado());
        EXPECT_TRUE(g.booBloquear(D, "12345678Z"));
        EXPECT_TRUE(g.booBloquear("", ""));
        g.Desbloquear("", "");
        EXPECT_TRUE(g.booConectarAccesoExclusivo());
        EXPECT_TRUE(g.booConectarAccesoCompartido());
    }
    EXPECT_TRUE(filas().empty());
    platform::setMainFolder(principal_.mainFolder());
}

// Another user of the shared folder plants links where slot files go: the
// program takes no slot through them, changes nothing where they point,
// takes the next free slot and says which files it passed over.
TEST_F(GestorRed, APlantedLinkInASlotsPlaceIsPassedOverAndTheFileItNamesStaysAsItWas) {
    ASSERT_TRUE(QDir().mkpath(usuarios()));
    const QString privado = trabajo_.filePath(QStringLiteral("privado.txt"));
    {
        QFile f(privado);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("de otro");
    }
    ASSERT_TRUE(QFile::setPermissions(privado, QFile::ReadOwner | QFile::WriteOwner));
    const QFile::Permissions antes = QFile::permissions(privado);
    const QString nuevo = trabajo_.filePath(QStringLiteral("nuevo.txt"));
    ASSERT_EQ(::symlink(QFile::encodeName(privado).constData(), QFile::encodeName(slotFile(1)).constData()), 0);
    ASSERT_EQ(::symlink(QFile::encodeName(nuevo).constData(), QFile::encodeName(slotFile(2)).constData()), 0);
    ASSERT_EQ(::link(QFile::encodeName(privado).constData(), QFile::encodeName(slotFile(3)).constData()), 0);
    auto g = gestor();
    EXPECT_EQ(g->strUsuario(), QStringLiteral("Usuario_0004.TXT"));
    EXPECT_EQ(QFile::permissions(privado), antes);
    EXPECT_FALSE(QFileInfo::exists(nuevo));
    ASSERT_EQ(cajas_.requests().size(), 1u) << cajas_.texts().join(QLatin1Char('\n')).toStdString();
    const QString texto = cajas_.requests()[0].text;
    for (int n = 1; n <= 3; ++n) EXPECT_TRUE(texto.contains(slotFile(n))) << n;
    EXPECT_FALSE(texto.contains(slotFile(4)));
}

// The users folder's own lock in the place of a link: no slot is taken and
// the box says why.
TEST_F(GestorRed, AUsersFolderLockThatIsALinkStopsTheStartWithItsReason) {
    ASSERT_TRUE(QDir().mkpath(usuarios()));
    const QString privado = trabajo_.filePath(QStringLiteral("privado.txt"));
    ASSERT_EQ(::symlink(QFile::encodeName(privado).constData(),
                        QFile::encodeName(platform::joinPath(usuarios(), QStringLiteral("Usuarios.lock"))).constData()),
              0);
    clsGestorRed g;
    QString carpeta = usuarios();
    EXPECT_FALSE(g.booInicializar(carpeta));
    EXPECT_FALSE(QFileInfo::exists(privado));
    ASSERT_EQ(cajas_.requests().size(), 1u);
    EXPECT_EQ(cajas_.requests()[0].title, QStringLiteral("Crear Usuario"));
    EXPECT_TRUE(cajas_.requests()[0].text.contains(QStringLiteral("es un enlace")))
        << cajas_.requests()[0].text.toStdString();
}

TEST_F(GestorRed, SlotNamePattern) {
    for (const char* si : {"Usuario_0001.TXT", "usuario_9999.txt", "USUARIO_0000.TXT"})
        EXPECT_TRUE(clsGestorRed::booEsNombreUsuario(si)) << si;
    for (const char* no :
         {"", "Usuario_001.TXT", "Usuario_00001.TXT", "Usuario_0001.TXT ", "x/Usuario_0001.TXT", "Usuario_0001.TXT/..",
          "../Usuario_0001.TXT", "Usuario_00a1.TXT", "Usuario_0001.DAT", "Usuario_0001.TXT\n"})
        EXPECT_FALSE(clsGestorRed::booEsNombreUsuario(no)) << no;
}

}  // namespace
