// INI values by folder, starting and waiting for real child programs, the
// Tab key and the version in the caption.
#include "common/B_Utilidades_Comun.h"
#include "common/platform/MessageService.h"
#include "common/platform/Paths.h"
#include "common/platform/ProfileIni.h"
#include "common/testing/TempMainFolder.h"
#include "common/testing/WidgetTest.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QThread>
#include <gtest/gtest.h>

using namespace B_Utilidades_Comun;
using platform::ScopedMessageRecorder;

namespace {

// The child programs are named by their full path, so that no search path decides which one runs.
QString hijo(const char* nombre) { return QStringLiteral(RD_COMMON_HELPERS_DIR "/") + QLatin1String(nombre); }

// The arguments rdchild_echo wrote, each ended by a NUL byte.
QStringList recibidos(const QString& fichero) {
    QFile f(fichero);
    if (!f.open(QIODevice::ReadOnly)) return {QStringLiteral("<sin fichero>")};
    QStringList out;
    for (const QByteArray& a : f.readAll().split('\0')) out << QString::fromUtf8(a);
    // Each argument ends in a NUL, so the split leaves one empty piece behind the last: "a", NUL,
    // "b", NUL gives three pieces for two arguments. Arguments that are empty themselves stay in
    // the list.
    out.removeLast();
    return out;
}

class Utilidades : public testsupport::MainFolderTest {};

TEST_F(Utilidades, IniPathOfAFolderAndAFileName) {
    const QString windows = platform::windowsFolder();
    // The marker ($WINDIR) is known in upper or lower case and with blanks around it. An empty
    // folder means the current directory and not the Windows folder, and a closing slash is not
    // doubled.
    const struct {
        QString carpeta;
        const char* fichero;
        QString esperado;
    } casos[] = {
        {QStringLiteral("($WINDIR)"), "KVO.INI", windows + QStringLiteral("/KVO.INI")},
        {QStringLiteral("  ($windir) "), " KVO.INI ", windows + QStringLiteral("/KVO.INI")},
        {QString(), "retdesk.INI", QDir::currentPath() + QStringLiteral("/retdesk.INI")},
        {QStringLiteral("/datos/red"), "a.ini", QStringLiteral("/datos/red/a.ini")},
        {QStringLiteral("/datos/red/"), "a.ini", QStringLiteral("/datos/red/a.ini")},
        {QStringLiteral("C:\\Datos"), "a.ini", QStringLiteral("C:/Datos/a.ini")},
    };
    for (const auto& c : casos)
        EXPECT_EQ(strResolverRutaINI(c.carpeta, QString::fromLatin1(c.fichero)), c.esperado) << c.fichero;
    EXPECT_EQ(strObtenerDirectorioWindows(), windows);
    EXPECT_EQ(strIzquierda(QStringLiteral("abcdef"), 3), QStringLiteral("abc"));
    EXPECT_EQ(strIzquierda(QStringLiteral("abcdef"), 0), QString());
    // QString::left would give the whole text for a negative length; here it has to be the empty
    // one.
    EXPECT_EQ(strIzquierda(QStringLiteral("abcdef"), -2), QString());
}

TEST_F(Utilidades, IniValuesThroughTheWindowsFolderMarker) {
    EscribirINI(QStringLiteral("($WINDIR)"), QStringLiteral("KVO.INI"), QStringLiteral("OPCIONES IMPRESION"),
                QStringLiteral("Localidad"), QStringLiteral("Vitoria-Gasteiz"));
    EXPECT_TRUE(QFileInfo::exists(folder_.windowsFolder() + QStringLiteral("/KVO.INI")));
    // File name, section and key are all asked for in another case than they were written in, and
    // must lead to the same value.
    EXPECT_EQ(strLeerINI(QStringLiteral("($WINDIR)"), QStringLiteral("kvo.ini"), QStringLiteral("opciones impresion"),
                         QStringLiteral("LOCALIDAD"), QString()),
              QStringLiteral("Vitoria-Gasteiz"));
    // A missing key gives the default as it is, blanks and all.
    EXPECT_EQ(strLeerINI(QStringLiteral("($WINDIR)"), QStringLiteral("KVO.INI"), QStringLiteral("OPCIONES IMPRESION"),
                         QStringLiteral("Falta"), QStringLiteral("  x")),
              QStringLiteral("  x"));
    // Of the 2000 characters written 1023 come back, the most strLeerINI returns, against 255 for
    // BFG_FINI::strLeerValorINI.
    const QString largo(2000, QLatin1Char('a'));
    EscribirINIFichero(folder_.path(QStringLiteral("retdesk.INI")), QStringLiteral("RZQ"), QStringLiteral("ArchivoRZQ"),
                       largo);
    EXPECT_EQ(strLeerINI(folder_.mainFolder(), QStringLiteral("retdesk.INI"), QStringLiteral("RZQ"),
                         QStringLiteral("ArchivoRZQ"), QString()),
              QString(1023, QLatin1Char('a')));
}

TEST(Proceso, ABlankCommandLineStartsNothing) {
    ScopedMessageRecorder cajas;
    platform::ProcessResult r;
    // The result is true although nothing ran, so a caller who has to know must look at r.started.
    EXPECT_TRUE(booLanzarProceso(QStringLiteral("   "), true, &r));
    EXPECT_FALSE(r.started);
    EXPECT_TRUE(cajas.requests().empty());
}

TEST(Proceso, ArgumentsWithBlanksArriveIntactWithoutAShell) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString salida = dir.filePath(QStringLiteral("args bin"));
    // The command line: double quotes group, blanks separate, """ is a
    // quote; single quotes are plain characters and no shell expands
    // anything.
    const QString linea = QLatin1Char('"') + hijo("rdchild_echo") + QStringLiteral("\" \"") + salida +
                          QStringLiteral("\" \"C:/Archivos de programa/retdesk.INI\" $HOME ';' \"a\"\"\"b\" *");
    ASSERT_TRUE(booLanzarProceso(linea, true));
    // The child takes its first argument, the output file, for itself and does not write it back,
    // so the list starts with the second. In the line above, "a"""b" is one group with a quote
    // inside and arrives as a"b.
    EXPECT_EQ(recibidos(salida),
              QStringList({QStringLiteral("C:/Archivos de programa/retdesk.INI"), QStringLiteral("$HOME"),
                           QStringLiteral("';'"), QStringLiteral("a\"b"), QStringLiteral("*")}));
    // The vector form passes each argument untouched.
    const QStringList argumentos = {salida, QStringLiteral("  dos  blancos "), QStringLiteral("$(id) `id` | cat"),
                                    QStringLiteral("ñandú")};
    ASSERT_TRUE(booLanzarProceso(hijo("rdchild_echo"), argumentos, true));
    EXPECT_EQ(recibidos(salida), argumentos.mid(1));
}

TEST(Proceso, TheWaitReturnsOnlyAfterTheChildHasEnded) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString hecho = dir.filePath(QStringLiteral("hecho"));
    platform::ProcessResult r;
    // The child makes `hecho` as it ends, after a pause.
    ASSERT_TRUE(booLanzarProceso(
        QLatin1Char('"') + hijo("rdchild_exit") + QStringLiteral("\" 3 400 \"") + hecho + QLatin1Char('"'), true, &r));
    // Looked for once, without polling: a call that returned during the child's pause would find
    // the file still missing.
    EXPECT_TRUE(QFileInfo::exists(hecho));
    EXPECT_TRUE(r.finished);
    // The call above succeeded in spite of this exit code, so a caller for whom a code other than
    // 0 is a failure has to check it here.
    EXPECT_EQ(r.exitCode, 3);  // known to the caller, not judged here
}

TEST(Proceso, WithoutTheWaitItReturnsOnceStarted) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString salida = dir.filePath(QStringLiteral("hecho"));
    // The child cannot end before the test makes its gate: a call that
    // waited for it would never come back.
    const QString puerta = dir.filePath(QStringLiteral("puerta"));
    const QString terminado = dir.filePath(QStringLiteral("terminado"));
    platform::ProcessResult r;
    ASSERT_TRUE(booLanzarProceso(hijo("rdchild_exit"), {QStringLiteral("0"), QStringLiteral("0"), terminado, puerta},
                                 false, &r));
    // Without the wait the result tells that the child started and no more; finished stays false,
    // and its exit code is not known.
    EXPECT_TRUE(r.started);
    EXPECT_FALSE(r.finished);
    EXPECT_FALSE(QFileInfo::exists(terminado));
    QFile abrir(puerta);
    ASSERT_TRUE(abrir.open(QIODevice::WriteOnly));
    abrir.close();
    // The open gate lets the child end. Waiting for that also keeps the temporary folder in place
    // until the child has written its file there.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(terminado); }, 30000)) << "the child never ended";
    ASSERT_TRUE(booLanzarProceso(hijo("rdchild_echo"), {salida, QStringLiteral("x")}, false));
    // This child has no gate and may write its file at any moment after the call has returned,
    // hence the polling.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(salida); }, 5000)) << "the detached child never ran";
}

TEST(Proceso, AProgramThatCannotStartIsReported) {
    // Waiting and not waiting have to report a failed start alike. The recorder is made anew in
    // each round, so that the count of one box holds for that round alone.
    for (const bool esperar : {true, false}) {
        ScopedMessageRecorder cajas;
        EXPECT_FALSE(booLanzarProceso(QStringLiteral("/no/existe/RZQ.exe /tmp/retdesk.INI"), esperar)) << esperar;
        ASSERT_EQ(cajas.requests().size(), 1u) << esperar;
        EXPECT_EQ(cajas.titles().front(), QStringLiteral("booLanzarProceso"));
        EXPECT_FALSE(cajas.texts().front().isEmpty());
    }
}

TEST(Proceso, AProgramFoundWithoutRegardToCase) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // QFile::copy takes the permissions along, so the copy can be run. It lies on disk as rzq.exe
    // and is started as RZQ.exe.
    ASSERT_TRUE(QFile::copy(hijo("rdchild_exit"), dir.filePath(QStringLiteral("rzq.exe"))));
    platform::ProcessResult r;
    EXPECT_TRUE(booLanzarProceso(dir.filePath(QStringLiteral("RZQ.exe")), {QStringLiteral("5")}, true, &r));
    EXPECT_EQ(r.exitCode, 5);
}

TEST(Proceso, ACrashEndsTheWaitAndIsReportedToTheCaller) {
    platform::ProcessResult r;
    // The start and the wait both succeeded, so the call gives true and shows the crash just in
    // the result: whoever relies on the child's work has to test r.crashed as well.
    EXPECT_TRUE(booLanzarProceso(hijo("rdchild_kill"), {}, true, &r));
    EXPECT_TRUE(r.finished);
    EXPECT_TRUE(r.crashed);
}

// The platform cannot be made to fail the wait of a started program, so the
// verdict is fed what it would report.
TEST(Proceso, StartedButNotWaitedForIsNotReportedAsFinished) {
    platform::ProcessResult sinEspera;
    sinEspera.started = true;
    sinEspera.finished = false;
    sinEspera.error = QStringLiteral("wait failed");
    {
        ScopedMessageRecorder cajas;
        // When the wait was asked for, true would tell the caller that the child's work is done. A
        // failed wait therefore gives false and one box with the reason.
        EXPECT_FALSE(booResultadoLanzamiento(sinEspera, true));
        EXPECT_EQ(cajas.titles(), QStringList{QStringLiteral("booLanzarProceso")});
        EXPECT_TRUE(cajas.texts().front().contains(QStringLiteral("wait failed")));
    }
    // A fresh recorder, so that the box of the first half does not count in the check for none at
    // the end.
    ScopedMessageRecorder cajas;
    EXPECT_TRUE(booResultadoLanzamiento(sinEspera, false));  // nobody asked for the wait
    platform::ProcessResult terminado = sinEspera;
    terminado.finished = true;
    terminado.exitCode = 1;
    // The copy still carries the error text and has exit code 1, yet the verdict is true: with the
    // wait asked for, a child that started and finished is enough.
    EXPECT_TRUE(booResultadoLanzamiento(terminado, true));
    EXPECT_TRUE(cajas.requests().empty());
}

TEST(TeclaTab, MovesTheFocusAndDropsTheKey) {
    QWidget ventana;
    // Qt's Tab order follows the order in which the widgets are made: a, b, notas, c. The moves
    // below just keep them from lying on top of each other.
    auto* a = new QLineEdit(&ventana);
    auto* b = new QLineEdit(&ventana);
    auto* notas = new QTextEdit(&ventana);
    auto* c = new QLineEdit(&ventana);
    b->move(0, 30);
    notas->move(0, 60);
    c->move(0, 200);
    ASSERT_TRUE(testsupport::showAndWait(&ventana));
    // QApplication::focusWidget() names a widget of the active window, so the window has to be
    // active before the focus can be set and checked.
    QApplication::setActiveWindow(&ventana);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));
    a->setFocus();
    QCoreApplication::processEvents();
    std::int16_t tecla = 13;
    // The key is passed by reference and comes back as 0, which tells the caller that it has been
    // used up. That is why tecla is set again before each further call.
    EnviarTecla_Tab(tecla);
    EXPECT_EQ(tecla, 0);
    EXPECT_EQ(QApplication::focusWidget(), b);
    tecla = 13;
    EnviarTecla_Tab(tecla);
    EXPECT_EQ(QApplication::focusWidget(), notas);
    // A control that takes Tab itself keeps it, as with a real key.
    tecla = 13;
    EnviarTecla_Tab(tecla);
    EXPECT_EQ(QApplication::focusWidget(), notas);
    // A QTextEdit takes Tab as text unless told otherwise, so the character lands in it and the
    // focus does not move on to c.
    EXPECT_EQ(notas->toPlainText(), QStringLiteral("\t"));
    EXPECT_EQ(tecla, 0);
}

TEST(TeclaTab, WithNothingFocusedTheKeyIsStillDropped) {
    QWidget* activa = QApplication::activeWindow();
    // An active window could still hold a focused widget that would take the Tab, so it is
    // deactivated first.
    if (activa) QApplication::setActiveWindow(nullptr);
    std::int16_t tecla = 13;
    EnviarTecla_Tab(tecla);
    EXPECT_EQ(tecla, 0);
}

TEST(Version, TheCaptionCarriesTheVersion) {
    // The version belongs to the whole application, so it is kept here and put back for the tests
    // that follow.
    const QString antes = QCoreApplication::applicationVersion();
    // A third part other than 0 marks a test version and is shown in full, as with 4.1.7.
    // Otherwise two parts remain: 4.0.0 gives v4.0. The parts are shown as numbers, so 10.02
    // becomes v10.2.
    const struct {
        const char* version;
        const char* titulo;
    } casos[] = {
        {"4.0.0", "Modelo 560 (v4.0)"}, {"4.1.7", "Modelo 560 (Test v4.1.7)"}, {"10.02", "Modelo 560 (v10.2)"}};
    for (const auto& c : casos) {
        QCoreApplication::setApplicationVersion(QString::fromLatin1(c.version));
        QWidget ventana;
        ventana.setWindowTitle(QStringLiteral("Modelo 560"));
        PonerVersionEnTitulo(&ventana);
        EXPECT_EQ(ventana.windowTitle(), QString::fromUtf8(c.titulo)) << c.version;
    }
    QCoreApplication::setApplicationVersion(antes);
    PonerVersionEnTitulo(nullptr);  // nothing to do, nothing fails
}

}  // namespace
