#pragma once
// Asks where to create a new backup file and under which name: a drive
// list, a folder list and the file name; the chosen name always takes the
// extension ".KVO". Modal, in Castellano ("C") or Euskera.

#include <QDialog>
#include <QString>

class QLineEdit;
class QPushButton;

namespace backupmgr {

class ListaCarpetas;
class ListaUnidades;

class F_GUARDAR : public QDialog {
    Q_OBJECT

public:
    explicit F_GUARDAR(QWidget* parent = nullptr);

    bool booAceptar = false;
    QString strPathDefecto;
    QString strArchivoDefecto;
    QString strIdioma = QStringLiteral("C");

    // The chosen folder and name joined, the name cut at its first "." and
    // given ".KVO".
    QString strArchivoEscogido() const;
    static QString strComponerNombreFichero(const QString& p_strCarpeta, const QString& p_strNombre);

    ListaUnidades* Unidad = nullptr;
    ListaCarpetas* Carpeta = nullptr;
    QLineEdit* txtArchivo = nullptr;
    QPushButton* cmd[2] = {nullptr, nullptr};

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Form_Load();
    void cmd_Click(int p_intIndice);

    QString m_strCarpeta;
    QString m_strNombre;
    bool m_booCargado = false;
};

}  // namespace backupmgr
