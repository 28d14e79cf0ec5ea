#pragma once
// The window in which the user points to a database file by hand, when
// the declarant importer did not find the one it imports from where it
// looked. It accepts only an existing file whose name is the expected one
// (letter case and surrounding blanks aside); the folder is free.
//
// In the previous-edition mode it speaks Castellano with texts of its
// own; otherwise the caller supplies the caption, the instruction, both
// refusals and the file filter, and the buttons follow the language.
//
// The caller sets the public values, shows it modally, reads booAceptado
// and, when true, strBDE (the path as typed).

#include <QDialog>
#include <QString>

class QFileDialog;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace retdesk {

class F_BUSCAR_BD : public QDialog {
    Q_OBJECT

public:
    explicit F_BUSCAR_BD(QWidget* parent = nullptr);

    QString strBDE;
    bool booAceptado = false;
    QString strAplicacion;
    bool booRecuperarAñoAnterior = true;
    QString strTitulo;
    QString strMensaje;
    QString strFiltro = QStringLiteral("Todos los archivos (*.*)|*.*|Archivos de Base de Datos |*.mdb");
    QString strErrorNombreFichero = QStringLiteral("Nombre de Fichero incorrecto.");
    QString strErrorFicheroInexistente = QStringLiteral("No existe el fichero.");
    QString strIdioma = QStringLiteral("C");

    QFrame* Frame1 = nullptr;
    QLabel* Lbl[2] = {};
    QLineEdit* Txt[1] = {};
    QPushButton* Cmd[3] = {};

    // The filter in the form of the file dialog: one entry per pair of
    // description and patterns of strFiltro.
    static QStringList colFiltrosDialogo(const QString& p_strFiltro);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Cargar();
    void Cmd_Click(int p_intIndice);
    void Examinar();
    void Aceptar();
    // A Jet file of the Windows editions is converted only when the user
    // agrees; true when they do.
    bool booConvertirJet(const QString& p_strRuta);
    bool m_booCargada = false;
};

}  // namespace retdesk
