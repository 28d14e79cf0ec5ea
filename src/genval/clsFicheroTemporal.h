#pragma once
// One new, empty file under a name nobody else has, in the temporary folder
// or a folder of the caller's choice. The file outlives the object: it goes
// only when the caller asks (Borrar) or deletes it itself. Shows no message
// box; a failure gives an empty name or False.

#include <QString>
#include <QVariant>

namespace genval {

class clsFicheroTemporal {
public:
    // Deletes the file held (a failure to delete is passed over) and forgets it.
    void Borrar();
    bool booCreado() const;
    // Empties the file held; False when there is none or it cannot be opened.
    bool booReCrear();
    // Creates "<folder>/<first three characters of the prefix><hex>.TMP"
    // and gives its full name. The prefix defaults to "_$$". With an index
    // 0 (the default) a free number is chosen and the file created, safely
    // across processes; with another index the name is built from it and no
    // file is made. The folder: the object's once it has one, else the
    // argument, else the user's temporary folder. A file held before is
    // forgotten, not deleted.
    QString strCrear(const QString& p_strPath = QString(), const QVariant& p_strPrefijo = QVariant(),
                     const QVariant& p_intIndice = QVariant());
    QString strNF_Temporal() const;
    void strPath(const QString& p_strPath);
    QString strPath() const;

private:
    QString m_strPath;
    QString m_strNF_Temporal;
    bool m_booCreado = false;
};

}  // namespace genval
