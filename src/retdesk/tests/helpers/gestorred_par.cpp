// A running copy of the program as far as the network manager goes: it
// takes a user slot, connects shared and then obeys commands read line by
// line from its standard input, answering each on one line of its
// standard output. Fields are separated by "|".
//
//   gestorred_par <main folder> <users folder> <network database>
//
// Start-up prints "inicio|<slot name>|<booInicializar>|<connected>" (1/0).
//   bloquear|OBJ|VAL     -> "bloquear|1" or "bloquear|0|<strUsuarioenLinea>"
//   desbloquear|OBJ|VAL  -> "desbloquear"
//   exclusivo            -> "exclusivo|1" / "exclusivo|0"
//   compartido           -> "compartido|1" / "compartido|0"
//   fin                  -> releases the manager, prints "fin", exits 0
// Every message box is printed as "caja|<title>|<text>" and answered Ok.
#include "retdesk/clsGestorRed.h"

#include "common/platform/MessageService.h"
#include "common/platform/Paths.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>
#include <iostream>
#include <memory>
#include <string>

namespace {

void decir(const QString& p_strLinea) { std::cout << p_strLinea.toStdString() << std::endl; }

class CajasImpresas : public platform::MessageService {
public:
    platform::MessageAnswer show(const platform::MessageBoxRequest& p) override {
        QString texto = p.text;
        texto.replace(QLatin1String("\r\n"), QLatin1String("\\n"));
        decir(QStringLiteral("caja|") + p.title + QLatin1Char('|') + texto);
        return platform::MessageAnswer::Ok;
    }
};

QString b(bool v) { return v ? QStringLiteral("1") : QStringLiteral("0"); }

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 4) return 2;
    CajasImpresas cajas;
    platform::installMessageService(&cajas);
    platform::setMainFolder(args[1]);

    auto gestor = std::make_unique<retdesk::clsGestorRed>();
    QString carpeta = args[2];
    const bool iniciado = gestor->booInicializar(carpeta);
    bool conectado = false;
    if (iniciado) {
        gestor->strBD_RED = args[3];
        conectado = gestor->booConectarAccesoCompartido();
    }
    decir(QStringLiteral("inicio|") + gestor->strUsuario() + QLatin1Char('|') + b(iniciado) + QLatin1Char('|') +
          b(conectado));

    std::string linea;
    while (std::getline(std::cin, linea)) {
        const QStringList p = QString::fromStdString(linea).split(QLatin1Char('|'));
        const QString orden = p.value(0).trimmed();
        if (orden == QLatin1String("bloquear")) {
            const bool ok = gestor->booBloquear(p.value(1), p.value(2));
            decir(QStringLiteral("bloquear|") + b(ok) +
                  (ok ? QString() : QLatin1Char('|') + gestor->strUsuarioenLinea));
        } else if (orden == QLatin1String("desbloquear")) {
            gestor->Desbloquear(p.value(1), p.value(2));
            decir(QStringLiteral("desbloquear"));
        } else if (orden == QLatin1String("exclusivo")) {
            decir(QStringLiteral("exclusivo|") + b(gestor->booConectarAccesoExclusivo()));
        } else if (orden == QLatin1String("compartido")) {
            decir(QStringLiteral("compartido|") + b(gestor->booConectarAccesoCompartido()));
        } else if (orden == QLatin1String("fin")) {
            gestor.reset();
            decir(QStringLiteral("fin"));
            break;
        } else if (!orden.isEmpty()) {
            decir(QStringLiteral("?|") + orden);
        }
    }
    platform::installMessageService(nullptr);
    return 0;
}
