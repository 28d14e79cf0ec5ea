// Test child: one user's backup, restore or change of the working database
// of a shared work folder, through the real manager and its windows, as the
// user the parent starts it as (with that user's own umask).
//   copia_usuario salvar|restaurar|restaurar-muere|editar <work folder> <backup file name|tax id> <user folder>
// "restaurar-muere" restores until the preview is on the screen, prints
// "previa" and ends by SIGKILL there, as a restore killed or crashed while
// the user looks at the preview.
// The work folder is the network installation's; the user folder holds the
// user's copy of the reference database and program INI. Every box shown
// is printed as "caja|<text>", and the run ends with "resultado|1" (done)
// or "resultado|0", exit status 0 either way; 2 for wrong arguments.
#include "backupmgr/clsGestorCopiaSeguridad.h"
#include "backupmgr/tests/PruebasCopia.h"

#include "common/platform/DataFileMode.h"
#include "common/platform/Database.h"
#include "common/platform/MessageService.h"
#include "common/platform/ProcessStart.h"

#include <QApplication>
#include <QDir>

#include <csignal>
#include <cstdio>

namespace {

void Imprimir(const QString& p_strLinea) {
    std::fputs((p_strLinea + QLatin1Char('\n')).toLocal8Bit().constData(), stdout);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    platform::initializeProcess();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 5) return 2;
    const QString orden = args[1];
    const QString trabajo = args[2];
    const QString nombre = args[3];
    const QString usuario = args[4];
    platform::ScopedMessageRecorder cajas;
    // As the start-up of a network installation leaves it.
    platform::setNetworkWorkFolder(trabajo);

    bool hecho = false;
    if (orden == QLatin1String("editar")) {
        platform::Database db;
        hecho = db.open(QDir(trabajo).filePath(QStringLiteral("TD560W04.mdb")), false, false) &&
                db.execute(QStringLiteral("INSERT INTO PERSONAS (NIF, NOMBRE, CALLE, CP, MUNICIPIO) VALUES (?, "
                                          "'Colega', 'Kale Nagusia', '48001', 'Bilbao')"),
                           {nombre});
        if (!hecho) Imprimir(QStringLiteral("caja|") + db.lastError().description());
    } else if (orden == QLatin1String("salvar") || orden == QLatin1String("restaurar") ||
               orden == QLatin1String("restaurar-muere")) {
        backupmgr::clsGestorCopiaSeguridad g;
        g.strIdioma = QStringLiteral("C");
        g.strClave = backupmgr_tests::kClave;
        g.strModelo = QStringLiteral("560");
        g.intEjercicio = 2005;
        g.strRuta = trabajo;
        g.strBDLectura = QDir(usuario).filePath(QStringLiteral("TD560R04.MDB"));
        g.strFIni = QDir(usuario).filePath(QStringLiteral("retdesk.INI"));
        g.booAgregarFichero(QString(), QStringLiteral("TD560W04.mdb"));
        bool cancelado = false;
        backupmgr_tests::Guion guion;
        if (orden == QLatin1String("salvar")) {
            guion.paso(QStringLiteral("F_GUARDAR"), backupmgr_tests::aceptarGuardar(nombre));
            QString fichero;
            hecho = g.booSalvar(fichero, cancelado) && !cancelado;
        } else {
            g.colConsultas = {QStringLiteral("RESUMEN_DECLARANTES")};
            guion.paso(QStringLiteral("F_ELEGIR"), backupmgr_tests::elegirCopia(QDir(trabajo).filePath(nombre)));
            if (orden == QLatin1String("restaurar-muere"))
                guion.paso(QStringLiteral("F_INFORME_CS"), [](QWidget&) {
                    Imprimir(QStringLiteral("previa"));
                    ::raise(SIGKILL);
                });
            else
                guion.paso(QStringLiteral("F_INFORME_CS"), backupmgr_tests::aceptarInforme());
            hecho = g.booRestaurar(cancelado) && !cancelado;
        }
    } else {
        return 2;
    }
    for (const QString& texto : cajas.texts()) Imprimir(QStringLiteral("caja|") + QString(texto).replace('\n', ' '));
    Imprimir(QStringLiteral("resultado|") + (hecho ? QLatin1Char('1') : QLatin1Char('0')));
    return 0;
}
