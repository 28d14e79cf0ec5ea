// An office that shares one work folder: two users of one group, each with
// the usual umask 022, back up, restore and change the working database one
// after the other, through the real manager started as each of them; a
// third user, outside the group, reads none of it; and a link one colleague
// plants where a file of the backup or restore belongs is refused, the file
// it names left as it was. Run as root (setpriv starts the children as the
// three users, numeric ids, no passwd entries needed).
#include "backupmgr/tests/PruebasCopia.h"

#include "common/testing/OtrosUsuarios.h"
#include "common/testing/QStringPrinter.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace backupmgr_tests {
namespace {

using testsupport::estado;
using testsupport::kAna;
using testsupport::kBenat;
using testsupport::kCarlos;
using testsupport::kGrupoOficina;
using testsupport::UsuarioPrueba;

struct Salida {
    bool hecho = false;
    QStringList cajas;
    QString todo;
};

class OficinaCompartidaTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (::geteuid() != 0) GTEST_SKIP() << "starting programs as other users needs root";
        mensajes().clear();
        ASSERT_TRUE(folder_.isValid());
        // Everyone may pass through the test's folders to the office's.
        ASSERT_EQ(::chmod(QFile::encodeName(folder_.root()).constData(), 0711), 0);
        oficina_ = folder_.root() + QStringLiteral("/oficina");
        ASSERT_TRUE(QDir().mkdir(oficina_));
        ASSERT_EQ(::chown(QFile::encodeName(oficina_).constData(), 0, kGrupoOficina), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(oficina_).constData(), 02770), 0);
        // The working database as Ana's installation of the folder left it.
        ASSERT_TRUE(crearBaseTrabajo(base(), 2, 1));
        ASSERT_EQ(::chown(QFile::encodeName(base()).constData(), kAna.uid, kGrupoOficina), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(base()).constData(), 0660), 0);
        for (const UsuarioPrueba& u : {kAna, kBenat, kCarlos}) {
            const QString casa = carpetaDe(u);
            ASSERT_TRUE(QDir().mkpath(casa + QStringLiteral("/tmp")));
            for (const char* nombre : {"TD560R04.MDB", "retdesk.INI"})
                ASSERT_TRUE(QFile::copy(folder_.path(QString::fromLatin1(nombre)), casa + QLatin1Char('/') + nombre));
            ASSERT_TRUE(testsupport::darA(casa, u.uid));
            ASSERT_EQ(::chmod(QFile::encodeName(casa).constData(), 0700), 0);
        }
    }

    QString base() const { return oficina_ + QStringLiteral("/TD560W04.mdb"); }
    QString carpetaDe(const UsuarioPrueba& u) const { return folder_.root() + QStringLiteral("/casa%1").arg(u.uid); }

    QString ejecutarComo(const UsuarioPrueba& u, const QStringList& p_colOrden) const {
        QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
        entorno.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        entorno.insert(QStringLiteral("HOME"), carpetaDe(u));
        entorno.insert(QStringLiteral("TMPDIR"), carpetaDe(u) + QStringLiteral("/tmp"));
        entorno.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        return testsupport::ejecutarComo(u, entorno, p_colOrden);
    }
    Salida copia(const UsuarioPrueba& u, const QString& p_strOrden, const QString& p_strNombre) const {
        Salida s;
        s.todo = ejecutarComo(u, {QStringLiteral(RD_BACKUPMGR_HELPERS_DIR "/copia_usuario"), p_strOrden, oficina_,
                                  p_strNombre, carpetaDe(u)});
        for (const QString& linea : s.todo.split(QLatin1Char('\n'))) {
            if (linea.startsWith(QLatin1String("caja|"))) s.cajas << linea.mid(5);
            if (linea == QLatin1String("resultado|1")) s.hecho = true;
        }
        return s;
    }
    // Every file below the office's folder and the users' own temporary
    // folders, links aside.
    QStringList ficheros() const {
        return testsupport::ficherosBajo(oficina_) +
               testsupport::ficherosBajo(carpetaDe(kAna) + QStringLiteral("/tmp")) +
               testsupport::ficherosBajo(carpetaDe(kBenat) + QStringLiteral("/tmp"));
    }
    QString kvo(const QString& p_strNombre) const { return oficina_ + QLatin1Char('/') + p_strNombre + ".KVO"; }

    testsupport::TempMainFolder folder_;
    QString oficina_;
};

TEST_F(OficinaCompartidaTest, ColleaguesBackUpRestoreAndChangeTheDatabaseEachAfterTheOther) {
    struct Paso {
        const UsuarioPrueba* quien;
        const char* orden;
        const char* nombre;
    };
    // Each restores after the other has made what a restore makes (the
    // safety copies' folder, its copies, the lock files), and each saves
    // over a backup of the other's.
    const Paso pasos[] = {
        {&kAna, "editar", "22222222J"},      {&kAna, "salvar", "Oficina"},     {&kBenat, "restaurar", "Oficina.KVO"},
        {&kAna, "restaurar", "Oficina.KVO"}, {&kBenat, "editar", "33333333P"}, {&kBenat, "salvar", "Oficina"},
        {&kAna, "restaurar", "Oficina.KVO"}, {&kAna, "salvar", "Oficina"},     {&kBenat, "restaurar", "Oficina.KVO"},
    };
    for (const Paso& p : pasos) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(p.quien->uid).arg(p.orden, p.nombre).toStdString());
        const Salida s = copia(*p.quien, QString::fromLatin1(p.orden), QString::fromLatin1(p.nombre));
        EXPECT_TRUE(s.hecho) << s.todo.toStdString();
        // The questions a person answers on the way, and nothing else.
        for (const QString& caja : s.cajas)
            EXPECT_TRUE(caja.endsWith(QStringLiteral("¿Desea continuar?")) ||
                        caja.endsWith(QStringLiteral("¿Desea sobreescribirlo?")))
                << s.todo.toStdString();
    }
    // The last backup, made by Ana, holds Beñat's change: it was restored.
    const QStringList filas = filasDe(base());
    EXPECT_TRUE(filas.join(QLatin1Char('\n')).contains(QStringLiteral("33333333P")));
    EXPECT_TRUE(filas.join(QLatin1Char('\n')).contains(QStringLiteral("22222222J")));

    const QString bak = oficina_ + QStringLiteral("/_bak");
    EXPECT_EQ(estado(bak).st_gid, kGrupoOficina);
    EXPECT_EQ(estado(bak).st_mode & 07777, 02770u);
    EXPECT_EQ(QDir(bak).entryList({QStringLiteral("*.BAK")}, QDir::Files).size(), 4);
    for (const QString& f : ficheros()) {
        if (!f.startsWith(oficina_)) continue;
        SCOPED_TRACE(f.toStdString());
        EXPECT_EQ(estado(f).st_gid, kGrupoOficina);
        EXPECT_EQ(estado(f).st_mode & 07777, 0660u) << "read and write for its owner and the office, nobody else";
    }
}

TEST_F(OficinaCompartidaTest, AUserOutsideTheGroupReadsNothingOfTheOffice) {
    ASSERT_TRUE(copia(kAna, QStringLiteral("salvar"), QStringLiteral("Oficina")).hecho);
    ASSERT_TRUE(copia(kBenat, QStringLiteral("restaurar"), QStringLiteral("Oficina.KVO")).hecho);
    const QStringList todos = ficheros();
    ASSERT_GE(todos.size(), 3) << todos.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(testsupport::legiblesPara(kCarlos, todos), QStringList());
    // Whereas a colleague reads every file of the office's folder.
    QStringList deLaOficina;
    for (const QString& f : todos)
        if (f.startsWith(oficina_)) deLaOficina << f;
    EXPECT_EQ(testsupport::legiblesPara(kAna, deLaOficina), deLaOficina);
}

// What Beñat plants where Ana's backup or restore reads or writes: a link
// to a file only Ana can read. Her run refuses it with a box naming the
// place, and nothing of the file the link names changes or is copied.
TEST_F(OficinaCompartidaTest, ALinkAColleaguePlantsIsRefusedAndWhatItNamesStaysAsItWas) {
    ASSERT_TRUE(copia(kAna, QStringLiteral("salvar"), QStringLiteral("Buena")).hecho);
    const QString privado = carpetaDe(kAna) + QStringLiteral("/privado.mdb");
    ASSERT_TRUE(crearBaseTrabajo(privado, 1, 1));
    ASSERT_EQ(::chown(QFile::encodeName(privado).constData(), kAna.uid, kAna.uid), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(privado).constData(), 0600), 0);
    const QByteArray bytes = leer(privado);

    struct Caso {
        const char* lugar;  // the name in the office's folder the link takes
        const char* orden;
        const char* nombre;
    };
    const Caso casos[] = {
        {"TD560W04.mdb", "restaurar", "Buena.KVO"},
        {"TD560W04.mdb", "salvar", "Nueva"},
        {"Plantada.KVO", "restaurar", "Plantada.KVO"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.lugar) + " " + c.orden);
        const QString lugar = oficina_ + QLatin1Char('/') + QString::fromLatin1(c.lugar);
        const QString apartado = lugar + QStringLiteral(".apartado");
        const bool habia = QFileInfo::exists(lugar);
        if (habia) {
            ASSERT_TRUE(QFile::rename(lugar, apartado));
        }
        ASSERT_EQ(::symlink(QFile::encodeName(privado).constData(), QFile::encodeName(lugar).constData()), 0);
        ASSERT_EQ(::lchown(QFile::encodeName(lugar).constData(), kBenat.uid, kGrupoOficina), 0);
        const QStringList antes = QDir(oficina_ + QStringLiteral("/_bak")).entryList(QDir::Files);

        const Salida s = copia(kAna, QString::fromLatin1(c.orden), QString::fromLatin1(c.nombre));
        EXPECT_FALSE(s.hecho) << s.todo.toStdString();
        EXPECT_TRUE(s.cajas.join(QLatin1Char(' ')).contains(QStringLiteral("es un enlace"))) << s.todo.toStdString();
        EXPECT_TRUE(s.cajas.join(QLatin1Char(' ')).contains(lugar)) << s.todo.toStdString();
        EXPECT_EQ(leer(privado), bytes);
        EXPECT_EQ(estado(privado).st_mode & 07777, 0600u);
        EXPECT_EQ(estado(privado).st_uid, kAna.uid);
        EXPECT_EQ(estado(privado).st_gid, static_cast<gid_t>(kAna.uid));
        EXPECT_TRUE(QFileInfo(lugar).isSymLink()) << "the link is left for the folder's keeper";
        EXPECT_EQ(QDir(oficina_ + QStringLiteral("/_bak")).entryList(QDir::Files), antes);
        EXPECT_FALSE(QFileInfo::exists(kvo(QStringLiteral("Nueva"))));
        // No file of the office's folder holds the private bytes.
        for (const QString& f : ficheros()) EXPECT_NE(leer(f), bytes) << f.toStdString();

        ASSERT_TRUE(QFile::remove(lugar));
        if (habia) {
            ASSERT_TRUE(QFile::rename(apartado, lugar));
        }
    }
}

}  // namespace
}  // namespace backupmgr_tests
