#pragma once
// Shows the restore preview of a database extracted from a backup and waits
// for the user's answer. The preview is modal to the whole program while it
// waits: the working database is closed for the restore, so no other window
// may work on it meanwhile.

#include "common/platform/Collection.h"

#include <QString>

namespace backupmgr {

class ClsLLamarInforme {
public:
    QString strIdioma = QStringLiteral("C");
    bool booAceptar = false;   // the last answer: true only after Accept
    QString strBDE;            // the database to preview
    QString strBDL;            // the reference database
    QString strConfiguracion;  // the INI file of the list's widths

    QString strRutaCs() const { return m_strRutaCs; }
    void strRutaCs(const QString& p_strRuta) { m_strRutaCs = p_strRuta; }

    // Adds a saved query the preview may show; a name already listed is
    // refused (the "Agregar Consultas" box, false).
    bool booAgregarConsultas(const QString& p_strNombreConsultas);
    // Shows a new preview window and returns once it is answered or closed.
    void MostrarFormularioInforme();

private:
    QString m_strRutaCs;
    platform::Collection<QString> m_colConsultas;
};

}  // namespace backupmgr
