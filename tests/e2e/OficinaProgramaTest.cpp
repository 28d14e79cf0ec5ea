// The real main program in an office that shares one work folder (mode
// 2770, set-group-id, the office's group): two users of the group, each with
// umask 022 and a program folder of their own, start it one after the
// other, whoever starts first; a third user outside the group reads nothing
// of the office. Restores killed at the preview and backups killed at
// random leave taxpayers' data behind, which the next start of their user
// removes (never a colleague's). And a local installation's start makes
// the working database and its safety copies owner-only. Run as root:
// setpriv starts the program as each user (numeric ids).
#include "common/platform/ProfileIni.h"
#include "common/testing/OtrosUsuarios.h"
#include "common/testing/QStringPrinter.h"
#include "common/testing/TempMainFolder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

#include <ctime>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

namespace {

using testsupport::estado;
using testsupport::kAna;
using testsupport::kBenat;
using testsupport::kCarlos;
using testsupport::kGrupoOficina;
using testsupport::UsuarioPrueba;

QByteArray enc(const QString& p_strRuta) { return QFile::encodeName(p_strRuta); }

struct Arranque {
    bool ventana = false;
    int salida = -1;
    QString todo;
    QStringList cajas;
};

class OficinaPrograma : public ::testing::Test {
protected:
    void SetUp() override {
        if (::geteuid() != 0) GTEST_SKIP() << "starting the program as other users needs root";
        ASSERT_TRUE(folder_.isValid());
        ASSERT_EQ(::chmod(enc(folder_.root()).constData(), 0711), 0);
        oficina_ = folder_.root() + QStringLiteral("/oficina");
        ASSERT_TRUE(QDir().mkdir(oficina_));
        ASSERT_EQ(::chown(enc(oficina_).constData(), 0, kGrupoOficina), 0);
        ASSERT_EQ(::chmod(enc(oficina_).constData(), 02770), 0);
        // The temporary folder every user of the machine shares.
        tmp_ = folder_.root() + QStringLiteral("/tmp-comun");
        ASSERT_TRUE(QDir().mkdir(tmp_));
        ASSERT_EQ(::chmod(enc(tmp_).constData(), 01777), 0);
        // The shared files as Ana's first-run installation copied them.
        for (const char* nombre : {"TD560W04.mdb", "QX56004_RED.MDB"}) {
            const QString destino = oficina_ + QLatin1Char('/') + QString::fromLatin1(nombre);
            ASSERT_TRUE(QFile::copy(folder_.path(QString::fromLatin1(nombre)), destino));
            ASSERT_EQ(::chown(enc(destino).constData(), kAna.uid, kGrupoOficina), 0);
            ASSERT_EQ(::chmod(enc(destino).constData(), 0660), 0);
        }
        for (const UsuarioPrueba& u : {kAna, kBenat, kCarlos}) {
            const QString casa = casaDe(u);
            QString error;
            ASSERT_TRUE(testsupport::copyTree(folder_.mainFolder(), casa + QStringLiteral("/programa"), &error))
                << error.toStdString();
            for (const char* carpeta : {"windows", "system", "pdf"})
                ASSERT_TRUE(QDir().mkpath(casa + QLatin1Char('/') + QString::fromLatin1(carpeta)));
            const QString ini = casa + QStringLiteral("/programa/retdesk.INI");
            ASSERT_TRUE(platform::writeProfileStrings(ini, {{"Instalacion", "PrimeraVez", "N"},
                                                            {"Instalacion", "TipoInstalacion", "RED"},
                                                            {"Instalacion", "CarpetaRed", oficina_}}));
            ASSERT_TRUE(testsupport::darA(casa, u.uid));
            ASSERT_EQ(::chmod(enc(casa).constData(), 0700), 0);
        }
    }

    QString casaDe(const UsuarioPrueba& u) const { return folder_.root() + QStringLiteral("/casa%1").arg(u.uid); }

    QProcessEnvironment entornoDe(const UsuarioPrueba& u) const {
        QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
        const QString casa = casaDe(u);
        entorno.insert("QT_QPA_PLATFORM", "offscreen");
        entorno.insert("HOME", casa);
        entorno.insert("TMPDIR", tmp_);
        entorno.insert("RETDESK_WINDOWS_DIR", casa + "/windows");
        entorno.insert("RETDESK_SYSTEM_DIR", casa + "/system");
        entorno.insert("RETDESK_PDF_DIR", casa + "/pdf");
        entorno.insert("RETDESK_UNATTENDED_BOXES", casa + "/cajas.txt");
        entorno.insert("RETDESK_QUIT_WHEN_SHOWN", "1");
        entorno.remove("XDG_RUNTIME_DIR");
        return entorno;
    }
    QString ejecutarComo(const UsuarioPrueba& u, const QStringList& p_colOrden, int p_intMatarTrasMs = -1) const {
        return testsupport::ejecutarComo(u, entornoDe(u), p_colOrden, p_intMatarTrasMs);
    }
    Arranque arrancar(const UsuarioPrueba& u) const {
        const QString cajas = casaDe(u) + QStringLiteral("/cajas.txt");
        QFile::remove(cajas);
        Arranque a;
        // The exit status through the shell that ran it.
        a.todo = ejecutarComo(u, {QStringLiteral("/bin/sh"), QStringLiteral("-c"),
                                  QStringLiteral("\"$0\"; echo \"salida|$?\""), casaDe(u) + "/programa/retdesk"});
        a.ventana = a.todo.contains(QStringLiteral("retdesk: ventana principal"));
        a.salida = a.todo.contains(QStringLiteral("salida|0")) ? 0 : 1;
        QFile f(cajas);
        if (f.open(QIODevice::ReadOnly))
            a.cajas = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        return a;
    }
    testsupport::TempMainFolder folder_;
    QString oficina_;
    QString tmp_;
};

TEST_F(OficinaPrograma, EveryColleagueStartsWhoeverStartedFirst) {
    for (const UsuarioPrueba* u : {&kAna, &kBenat, &kAna, &kBenat}) {
        SCOPED_TRACE(u->uid);
        const Arranque a = arrancar(*u);
        EXPECT_TRUE(a.ventana) << a.todo.toStdString() << a.cajas.join('\n').toStdString();
        EXPECT_EQ(a.salida, 0);
        EXPECT_EQ(a.cajas, QStringList());
    }
    const QString usuarios = oficina_ + QStringLiteral("/_Usuarios");
    EXPECT_EQ(estado(usuarios).st_mode & 07777, 02770u);
    EXPECT_EQ(estado(usuarios).st_gid, kGrupoOficina);
    EXPECT_EQ(estado(usuarios).st_uid, kAna.uid);
    // What every start changes: the lock files and the companion tool's
    // result, whoever made them, stay the office's to write.
    for (const QString& f : testsupport::ficherosBajo(oficina_)) {
        SCOPED_TRACE(f.toStdString());
        EXPECT_EQ(estado(f).st_gid, kGrupoOficina);
        EXPECT_EQ(estado(f).st_mode & 07777, 0660u);
    }
    EXPECT_EQ(platform::readProfileString(oficina_ + QStringLiteral("/retdesk.RZQ"), "RZQ", "Resultado", "?"),
              QStringLiteral("0"));

    // Carlos, outside the group, reads nothing of the office; a colleague
    // reads it all.
    const QStringList todos = testsupport::ficherosBajo(oficina_);
    ASSERT_GE(todos.size(), 4) << todos.join('\n').toStdString();
    EXPECT_EQ(testsupport::legiblesPara(kCarlos, todos), QStringList());
    EXPECT_EQ(testsupport::legiblesPara(kBenat, todos), todos);
}

// Runs killed in the middle leave their work files; the next start of
// their user removes them once they have been left an hour, and leaves
// what a colleague's run left, and what is newer, alone.
TEST_F(OficinaPrograma, TheNextStartRemovesWhatKilledRunsOfItsUserLeft) {
    ASSERT_TRUE(arrancar(kAna).ventana);
    const QString ayudante = QStringLiteral(RD_COPIA_USUARIO);
    const auto copia = [&](const UsuarioPrueba& u, const QString& p_strOrden, const QString& p_strNombre,
                           int p_intMatar) {
        return ejecutarComo(u, {ayudante, p_strOrden, oficina_, p_strNombre, casaDe(u) + "/programa"}, p_intMatar);
    };
    ASSERT_TRUE(copia(kAna, "salvar", "Oficina", -1).contains("resultado|1"));
    // Killed while the preview is on the screen: the preview's copy, its
    // lock file and the image expanded beside the database stay.
    ASSERT_TRUE(copia(kAna, "restaurar-muere", "Oficina.KVO", -1).contains("previa"));
    ASSERT_TRUE(copia(kBenat, "restaurar-muere", "Oficina.KVO", -1).contains("previa"));
    // Backups killed at random points of their work.
    for (const int ms : {150, 300, 450, 600, 900}) copia(kAna, "salvar", "Matada", ms);

    const auto restos = [&] {
        QStringList r;
        for (const QString& f : testsupport::ficherosBajo(tmp_) + testsupport::ficherosBajo(oficina_)) {
            const QString nombre = QFileInfo(f).fileName();
            if (nombre.startsWith("KVO") || nombre.startsWith("_$$") || nombre.startsWith(".TD560W04.mdb.")) r << f;
        }
        return r;
    };
    const QStringList antes = restos();
    QStringList deAna, deBenat;
    for (const QString& f : antes) (estado(f).st_uid == kAna.uid ? deAna : deBenat) << f;
    ASSERT_FALSE(deAna.isEmpty());
    ASSERT_FALSE(deBenat.isEmpty());
    // A start now is too soon: a run may still be at work on them.
    ASSERT_TRUE(arrancar(kAna).ventana);
    EXPECT_EQ(restos(), antes);

    // An hour and more later.
    const struct timeval antiguo[2] = {{std::time(nullptr) - 3700, 0}, {std::time(nullptr) - 3700, 0}};
    for (const QString& f : antes) ASSERT_EQ(::lutimes(enc(f).constData(), antiguo), 0);
    const Arranque a = arrancar(kAna);
    EXPECT_TRUE(a.ventana) << a.todo.toStdString();
    EXPECT_EQ(restos(), deBenat);
    // The working database and the backup are what they were.
    EXPECT_TRUE(QFileInfo(oficina_ + "/TD560W04.mdb").isFile());
    EXPECT_TRUE(copia(kAna, "restaurar", "Oficina.KVO", -1).contains("resultado|1"));
    const Arranque b = arrancar(kBenat);
    EXPECT_TRUE(b.ventana) << b.todo.toStdString();
    EXPECT_EQ(restos(), QStringList());
}

// A local installation as the build lays it out: the working database and
// a safety copy readable by everyone. The first start makes them the
// owner's alone.
TEST_F(OficinaPrograma, ALocalStartMakesTheWorkingDatabaseAndItsCopiesTheOwnersAlone) {
    const QString programa = casaDe(kAna) + "/programa";
    ASSERT_TRUE(platform::writeProfileStrings(
        programa + "/retdesk.INI", {{"Instalacion", "TipoInstalacion", "LOCAL"}, {"Instalacion", "CarpetaRed", ""}}));
    ASSERT_TRUE(QDir().mkdir(programa + "/_bak"));
    ASSERT_TRUE(QFile::copy(programa + "/TD560W04.mdb", programa + "/_bak/TD560W041.BAK"));
    ASSERT_TRUE(testsupport::darA(programa, kAna.uid));
    for (const char* f : {"/TD560W04.mdb", "/_bak/TD560W041.BAK"})
        ASSERT_EQ(::chmod(enc(programa + f).constData(), 0644), 0);
    const Arranque a = arrancar(kAna);
    EXPECT_TRUE(a.ventana) << a.todo.toStdString();
    for (const char* f : {"/TD560W04.mdb", "/_bak/TD560W041.BAK"}) {
        SCOPED_TRACE(f);
        EXPECT_EQ(estado(programa + f).st_mode & 07777, 0600u);
        EXPECT_EQ(estado(programa + f).st_uid, kAna.uid);
    }
}

}  // namespace
