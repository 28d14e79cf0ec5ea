#pragma once
// The folder chooser: a folder list (the way down from the top of the
// drive, then the sub-folders of the current folder), the current folder
// above it and a drive list below. On this platform the "drives" are the
// file system's root and the user's home folder; the chooser starts in
// strArchivoDefecto when it is set, else in the home folder.

#include <QDialog>
#include <QString>

class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace retdesk {

class F_SELECDIRECT : public QDialog {
    Q_OBJECT

public:
    explicit F_SELECDIRECT(QWidget* parent = nullptr);

    bool booAceptado = false;
    QString strPath;            // the folder chosen
    QString strArchivoDefecto;  // the folder to start in
    QString strIdioma = QStringLiteral("C");

    QGroupBox* fraDestino = nullptr;
    QLabel* lblDestino = nullptr;
    QLabel* lblCarpeta = nullptr;  // the folder list's current folder
    QListWidget* Dir1 = nullptr;
    QLabel* lblUnidades = nullptr;
    QComboBox* Drive1 = nullptr;
    QPushButton* cmdSeleccionar = nullptr;
    QPushButton* cmdCancelar = nullptr;

    // The folder list's current folder; an unknown folder is raised.
    QString strCarpetaActual() const { return m_strCarpeta; }
    void CambiarCarpeta(const QString& p_strCarpeta);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Form_Load();
    void Dir1_Click(QListWidgetItem* p_Elemento);
    void Drive1_Change(int p_intIndice);
    void cmd_Click(bool p_booSeleccionar);

    QString m_strCarpeta;
    bool m_booCargado = false;
};

}  // namespace retdesk
