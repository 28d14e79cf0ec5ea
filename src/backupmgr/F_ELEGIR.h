#pragma once
// Lets the user pick an existing backup file to restore: drive, folder and
// file lists and a list of file types; accepting warns that the data in the
// program will be replaced and asks to go on. Modal, in Castellano ("C") or
// Euskera.

#include <QDialog>
#include <QList>
#include <QString>

class QComboBox;
class QPushButton;

namespace backupmgr {

class ListaArchivos;
class ListaCarpetas;
class ListaUnidades;

class F_ELEGIR : public QDialog {
    Q_OBJECT

public:
    explicit F_ELEGIR(QWidget* parent = nullptr);

    bool booAceptar = false;
    QString strPathDefecto;
    QString strIdioma = QStringLiteral("C");

    // Appends a file type: its pattern and its description in each language.
    void AddExtension(const QString& p_strExtension, const QString& p_strDescripcionCas,
                      const QString& p_strDescripcionEus);
    // The chosen folder and file joined; empty after a cancel.
    QString strArchivoEscogido() const;
    static QString strNombreFicheroElegido(const QString& p_strCarpeta, const QString& p_strNombre);

    ListaUnidades* Unidad = nullptr;
    ListaCarpetas* Carpeta = nullptr;
    ListaArchivos* Archivo = nullptr;
    QComboBox* cboExtension = nullptr;
    QPushButton* cmd[2] = {nullptr, nullptr};

protected:
    void showEvent(QShowEvent* event) override;

private:
    struct TipoArchivo {
        QString EXT, CAS, EUS;
    };

    void Form_Load();
    void cmd_Click(int p_intIndice);

    QList<TipoArchivo> m_colExtensiones;
    QString m_strCarpeta;
    QString m_strNombre;
    bool m_booCargado = false;
};

}  // namespace backupmgr
