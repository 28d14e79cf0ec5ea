#pragma once
// The installation configurator of the first start: a local installation
// (the work folder is the main folder) or a network one (a shared folder
// that receives the shared files: the empty working database and the
// network database). The answers live in section "Instalacion" of the
// program INI; a first start that does not complete asks again next time.
//
// A network folder is taken when it holds none of the shared files (this
// workstation is the first: every file is copied) or all of them (another
// workstation installed it: nothing is copied). Each file is copied whole
// or not at all, and the copy of a set is all or nothing: when one file
// cannot be copied, the ones this installation copied are removed again,
// and a copy interrupted by the end of the process is marked in the folder
// ("INSTALACION_EN_CURSO.TXT") so that the next attempt completes it
// instead of refusing a folder that holds only part of the files. Nothing
// that was there before is ever deleted or overwritten.

#include <QString>
#include <QStringList>
#include <QVariant>

namespace retdesk {

class InterfazRecuperador;

class ClsConfInstalacion {
public:
    // Appends a shared file (full path); an empty text is ignored.
    void AgregarArchivosRed(const QString& p_strArchivo);
    bool booPrimeraVez() const;
    QString strTipoInstalacion() const;
    // The work folder: the main folder for "LOCAL", else "CarpetaRed"
    // (trimmed, spelt as stored), the main folder when it is missing or empty.
    QVariant strCarpetaTrabajo() const;
    bool booPrimerPuesto() const { return m_booPrimerPuesto; }
    // Runs the first-run dialogue when needed and stores the answers; false
    // only after an unexpected failure.
    bool booCompletarInstalacion();

    QString StrFicheroINI;
    InterfazRecuperador* objRecuperador = nullptr;  // borrowed; none by default

    // The name of the mark an interrupted copy leaves in the network folder.
    static QString strMarcaInstalacion() { return QStringLiteral("INSTALACION_EN_CURSO.TXT"); }

private:
    // The dialogs; each shown modally and dropped after use.
    bool booMostrarTipo();
    bool booMostrarRuta(QString& p_strCarpeta);
    bool booInstalarArchivosRed(const QString& p_strCarpeta);
    bool booCopiarArchivoRed(const QString& p_strOrigen, const QString& p_strDestino);
    // The shared files already in the folder, by name.
    int intArchivosPresentes(const QString& p_strCarpeta) const;

    QStringList m_colArchivosRed;
    bool m_booPrimerPuesto = true;
};

}  // namespace retdesk
