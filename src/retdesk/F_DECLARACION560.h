#pragma once
// The return form: one return ("DEC560") of one declarant keyed in box by
// box, laid out like the paper form. Leaving a box whose text changed
// rebuilds the return from the screen, computes it and shows the totals;
// save, print and internet file each rebuild, compute and validate first.
//
// Opened by the returns list as a maximised child of the main window
// (Mdi::areaHijas()); the list waits while booActivo is true, then reads
// DatosGrabados (empty unless a save succeeded).

#include "retdesk/clsDeclaracion.h"

#include "objmgr/TiposObjetos.h"

#include <QString>
#include <QWidget>

#include <cstdint>
#include <optional>

namespace retdesk {

class F_DECLARACION560 : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString strIdioma MEMBER strIdioma)

public:
    explicit F_DECLARACION560(QWidget* parent = nullptr);
    ~F_DECLARACION560() override;

    QString strIdioma = QStringLiteral("C");
    QString strNombre = QStringLiteral("F_DECLARACION560");
    // True for a new return (not yet in the table).
    bool booAlta = false;
    // "DECLARANTE" and "DEC560", filled by the opener before show().
    objmgr::ConjuntoObjetos Datos;
    // The stored return's counter; 0 for a new one.
    std::int32_t lngContador = 0;
    // True from load until the window unloads; the opener polls it.
    bool booActivo = false;
    // The set that was stored by the last successful save.
    std::optional<objmgr::ConjuntoObjetos> DatosGrabados;

private:
    clsDeclaracion m_Declaracion;
};

}  // namespace retdesk
