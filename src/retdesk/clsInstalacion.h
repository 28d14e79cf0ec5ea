#pragma once
// The installation checker: at every start it copies each file that the
// program INI's installation file list names and that is missing, from the
// origin the list gives it. Nothing is overwritten and no folder is made.
//
// A value may begin with a folder mark: "($APPPATH)" the main folder,
// "($SYSPATH)" the System folder, "($WINPATH)" the Windows folder (the
// mark's letters in any case; the rest of the value keeps its own, since
// upper-casing a path names another file here). Origins and destinations
// must lie inside the main folder, the work folder or the configured
// Windows and System folders: a value that names anything else (another
// absolute path, or one that climbs out with "..") is passed over, as a
// copy that cannot be made.

#include <QString>
#include <QStringList>

namespace retdesk {

class clsInstalacion {
public:
    clsInstalacion();

    // False after an unexpected failure (a count that is no 16-bit whole
    // number included), true otherwise, whether or not copies succeeded.
    bool booCompletarInstalacion();
    // The value's path; the value is left trimmed and without its mark.
    QString strResolverFichero(QString& p_strFichero);

    // The program INI (default: the main folder's INI named after the
    // executable) and the work folder, the one folder the marks do not name.
    QString strFicheroINI;
    QString strCarpetaTrabajo;

private:
    // True when the path lies inside one of the folders a copy may use.
    bool booRutaPermitida(const QString& p_strRuta) const;

    QStringList colMarcadores;
};

}  // namespace retdesk
