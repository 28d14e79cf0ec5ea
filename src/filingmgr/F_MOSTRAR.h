#pragma once
// The text and message viewer: a list of texts (messages, or the lines of
// a text file) shown as the lines of a read-only text box or as the rows of
// a list box, and printed on the printer chosen in its list. The facade
// shows the print module's error file in it.
//
//     F_MOSTRAR visor;
//     visor.strFichero = errores;  // read when the window loads
//     visor.EstiloTexto();
//     visor.exec();
//
// Controls: fra; cboImpresoras, the installed printers with the current
// one selected; cmd, the print button; txtMensajes (text style) and
// lstMensajes (list style), both "Courier New" 8.25.

#include <QDialog>
#include <QString>
#include <QStringList>

class QComboBox;
class QFrame;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace filingmgr {

class F_MOSTRAR : public QDialog {
    Q_OBJECT
public:
    explicit F_MOSTRAR(QWidget* parent = nullptr);
    ~F_MOSTRAR() override;

    QString strTitulo;        // the caption, applied when the window loads
    QString strFichero;       // a text file whose lines load with the window
    QStringList colMensajes;  // the messages, in order

    void EstiloTexto();
    void EstiloLista();
    void Clear();
    void AddMensaje(const QString& p_strMensaje);
    // Appends the lines of strFichero (Windows-1252); a file that cannot
    // be read ends the load silently.
    void CargarFichero();
    // Prints every message as one line on the printer chosen in the list.
    void Imprimir();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Form_Load();

    enum class Estilo { Texto, Lista };
    Estilo m_Estilo = Estilo::Texto;

    QFrame* fra = nullptr;
    QComboBox* cboImpresoras = nullptr;
    QPushButton* cmd = nullptr;
    QPlainTextEdit* txtMensajes = nullptr;
    QListWidget* lstMensajes = nullptr;

    bool m_booCargado = false;
    struct Medidas {
        int anchoVentana = 0, altoVentana = 0;
        int anchoLista = 0, altoLista = 0;
        int anchoImpresoras = 0;
        int izqImprimir = 0;
        int anchoMarco = 0, altoMarco = 0;
    } m_Medidas;
};

}  // namespace filingmgr
