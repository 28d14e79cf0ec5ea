#pragma once
// What the print module drives its progress window through. Set strIdioma
// first (it decides the cancel caption when the window loads), then the
// caption, icon, cancel question and progress, and Mostrar. During the run
// it writes the two texts and the percentage and polls booCancelado.
// Releasing the object closes the window without asking anything.
//
// Every member ignores its own failures: nothing is reported and the
// caller carries on.

#include "common/platform/Currency.h"

#include <QElapsedTimer>
#include <QString>

#include <memory>

class QWidget;

namespace progressmgr {

class frmProgreso;

class clsGestorProgreso {
public:
    // The full width of the bar in twips.
    static constexpr std::int32_t kAnchoBarra = 4995;

    clsGestorProgreso();
    ~clsGestorProgreso();
    clsGestorProgreso(const clsGestorProgreso&) = delete;
    clsGestorProgreso& operator=(const clsGestorProgreso&) = delete;

    void strIdioma(const QString& p_strIdioma);
    // Shows the window, not modal and without an owner, and the hourglass.
    void Mostrar();
    void strProcesoEnCurso(const QString& p_strTexto);
    // A picture file made the window's icon; one that cannot be loaded
    // leaves the icon as it was.
    void strIconoAplicacion(const QString& p_strFichero);
    // The percentage shown: 0 hides the bar, 100 or more fills it.
    void curProgreso(platform::Currency p_curProgreso);
    // The bar's width as a whole percentage (halves to even).
    platform::Currency curProgreso() const;
    void strTituloProceso(const QString& p_strTexto);
    void strProcesoGeneral(const QString& p_strTexto);
    void strMensajeCancelacion(const QString& p_strTexto);
    // True once the user asked to cancel and answered Yes.
    bool booCancelado() const;

    // The window, for those who look at it (tests).
    frmProgreso* frmVentana() const { return m_frmProgreso.get(); }

private:
    // Paints what changed: the part given, or the whole window. A print run
    // sets its texts and percentage several times a return, dozens of
    // times a second, and painting each change cost more than some of the
    // steps it reports. So a change is painted at once when the last paint
    // is a frame old (kMsFotograma) or when p_booYa asks for it; a change
    // within a frame is marked for the next paint, which shows it with
    // whatever changed since: the next timely change, or the event loop.
    void Repintar(QWidget* p_Parte = nullptr, bool p_booYa = false) const;

    // The shortest time between two paints at once: a frame at 30 a second.
    static constexpr qint64 kMsFotograma = 33;

    std::unique_ptr<frmProgreso> m_frmProgreso;
    bool m_booCursorEspera = false;
    mutable QElapsedTimer m_tmrUltimaPintura;  // invalid until the first paint
};

}  // namespace progressmgr
