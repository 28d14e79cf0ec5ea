#pragma once
// A child window of the main window that reads the working database through
// the program's storage when it opens and again when it is asked to
// ("Refrescar"), as the windows that list declarants and returns do.
#include "retdesk/modMain.h"

#include <QLabel>
#include <QStringList>
#include <QVBoxLayout>
#include <QWidget>

#include <optional>

namespace retdesk_tests {

// The rows of a query read through the program's storage of the working
// database, each row's fields joined by "|"; nullopt when the read failed.
inline std::optional<QStringList> leerConAlmacen(const retdesk::ServiciosPrograma& p_Servicios,
                                                 const QString& p_strSQL) {
    if (!p_Servicios.goInterfazEscritura) return std::nullopt;
    ColeccionFilas filas;
    if (!p_Servicios.goInterfazEscritura->booRecuperarDatosSQL(p_strSQL, filas)) return std::nullopt;
    QStringList salida;
    for (const auto& fila : filas) {
        QStringList textos;
        for (const auto& t : fila.value) textos << t.value;
        salida << textos.join(u'|');
    }
    return salida;
}

// A child window that reads the working database when it opens and again
// when it is asked to.
class HijaDeclarantes : public QWidget {
    Q_OBJECT

public:
    explicit HijaDeclarantes(const retdesk::ServiciosPrograma& p_Servicios) : servicios_(p_Servicios) {
        setObjectName(QStringLiteral("HijaDeclarantes"));
        setWindowTitle(QStringLiteral("Declarantes"));
        lblCuenta = new QLabel(this);
        lblCuenta->setObjectName(QStringLiteral("lblCuenta"));
        (new QVBoxLayout(this))->addWidget(lblCuenta);
        resize(420, 90);
        Refrescar();
    }
    Q_INVOKABLE void Refrescar() {
        ++intLecturas;
        const auto filas = leerConAlmacen(servicios_, QStringLiteral("SELECT COUNT(*) FROM PERSONAS"));
        lblCuenta->setText(QStringLiteral("Declarantes en la base de trabajo: ") +
                           (filas && !filas->isEmpty() ? filas->first() : QStringLiteral("?")));
    }
    QLabel* lblCuenta = nullptr;
    int intLecturas = 0;

private:
    const retdesk::ServiciosPrograma& servicios_;
};

}  // namespace retdesk_tests
