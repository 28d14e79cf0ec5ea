// writs_numerador <main folder> <count>
//
// Starts the writs library's services in the main folder, prints "listo",
// waits for a line on its standard input and then stores <count> new
// replies to a requirement, one header each, printing the number each one
// got. Two of them started on one folder store at the same time.

#include "common/platform/MessageService.h"
#include "common/platform/Paths.h"
#include "writsmgr/PRINCIPAL.h"
#include "writsmgr/VARGLOBAL.h"
#include "writsmgr/clsRequerimiento.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "uso: writs_numerador <carpeta> <escritos>\n");
        return 2;
    }
    platform::MessageRecorder cajas;
    platform::installMessageService(&cajas);
    platform::setMainFolder(QString::fromLocal8Bit(argv[1]));
    const int total = std::atoi(argv[2]);
    writsmgr::VARGLOBAL::Servicios servicios;
    if (!writsmgr::PRINCIPAL::booInicializarGestores(servicios, false)) {
        std::fprintf(stderr, "no arranca: %s\n", cajas.texts().join(QLatin1Char('\n')).toLocal8Bit().constData());
        return 3;
    }
    std::printf("listo\n");
    std::fflush(stdout);
    std::string linea;
    std::getline(std::cin, linea);

    int rc = 0;
    for (int i = 0; i < total; ++i) {
        writsmgr::clsRequerimiento escrito;
        escrito.PasarServicios(servicios);
        writsmgr::InstanciaObjeto instancia;
        escrito.booNuevo(instancia);
        writsmgr::VARGLOBAL::objObjetos(servicios).AsignarValor(
            QStringLiteral("CONTESTACION"), QStringLiteral("CONT_ORGANO"),
            QStringLiteral("Proceso %1").arg(QCoreApplication::applicationPid()), instancia);
        writsmgr::ConjuntoObjetos conjunto;
        conjunto.add(instancia, QStringLiteral("CONTESTACION"));
        if (!escrito.booGuardarConexion(conjunto, QStringLiteral("C"), QStringLiteral("CABECERA_REQUERIMIENTO"), true,
                                        false)) {
            std::fprintf(stderr, "no se ha grabado: %s\n",
                         cajas.texts().join(QLatin1Char('\n')).toLocal8Bit().constData());
            rc = 4;
            break;
        }
        std::printf("%d\n", escrito.lngSecuencia);
        std::fflush(stdout);
    }
    writsmgr::PRINCIPAL::LiberarObjetosGlobales(servicios);
    platform::installMessageService(nullptr);
    return rc;
}
