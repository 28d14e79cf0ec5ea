#pragma once
// The drive, folder and file lists of the backup file dialogs, as the
// original's standard controls behaved. On this platform the "drives" are
// the file system's root and the user's home folder. The folder list shows
// the way down from the top of its drive, one step further in per level,
// then the current folder's sub-folders; a click on a folder opens it. The
// file list shows the files of a folder whose names match a pattern
// ("*.KVO"; several separated by ";"), without regard to case, "*.*"
// matching every file.

#include <QComboBox>
#include <QListWidget>
#include <QString>

namespace backupmgr {

class ListaUnidades : public QComboBox {
    Q_OBJECT

public:
    explicit ListaUnidades(QWidget* parent = nullptr);
    // The drive of a path: the home folder for a path inside it, else the
    // root.
    static QString strUnidadDe(const QString& p_strRuta);
    QString Drive() const { return currentText(); }
    // Selects the drive of the path (signals the change as a person's choice
    // would).
    void setDrive(const QString& p_strRuta);
};

class ListaCarpetas : public QListWidget {
    Q_OBJECT

public:
    explicit ListaCarpetas(QWidget* parent = nullptr);
    QString Path() const { return m_strRuta; }
    // Opens the folder (found without regard to case); a folder that is not
    // there raises the failure and leaves the list as it was.
    void setPath(const QString& p_strRuta);
    // The folder itself when it is there, else the nearest folder above it
    // that is (found without regard to case); empty when none is.
    static QString strCarpetaExistente(const QString& p_strRuta);

signals:
    void Change(const QString& p_strRuta);

private:
    void Click(QListWidgetItem* p_Elemento);
    QString m_strRuta;
};

class ListaArchivos : public QListWidget {
    Q_OBJECT

public:
    explicit ListaArchivos(QWidget* parent = nullptr);
    QString Path() const { return m_strRuta; }
    void setPath(const QString& p_strRuta);
    QString Pattern() const { return m_strPatron; }
    void setPattern(const QString& p_strPatron);
    // Lists the folder's matching files again.
    void Refresh();
    // The selected file's name; empty when none.
    QString FileName() const;

private:
    QString m_strRuta;
    QString m_strPatron = QStringLiteral("*.*");
};

}  // namespace backupmgr
