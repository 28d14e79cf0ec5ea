#pragma once
// The hourglass over the whole program while a backup or a restore works,
// put back however the work ends; it can step aside while a window waits
// for the user.

#include <QApplication>
#include <QCursor>

namespace backupmgr {

class CursorEspera {
public:
    CursorEspera() { Mostrar(); }
    ~CursorEspera() { Quitar(); }
    CursorEspera(const CursorEspera&) = delete;
    CursorEspera& operator=(const CursorEspera&) = delete;

    void Mostrar() {
        if (m_booPuesto) return;
        QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        m_booPuesto = true;
    }
    void Quitar() {
        if (!m_booPuesto) return;
        QApplication::restoreOverrideCursor();
        m_booPuesto = false;
    }

private:
    bool m_booPuesto = false;
};

}  // namespace backupmgr
