#pragma once
// The internet-service prompt: after an internet file has been made it asks
// whether to open the filing service's login page, and on Yes opens the page
// of the user's language in the default browser. Section "Tramigune" of an
// INI file switches the question off ("Mostrar", written "N" when the user
// ticks "No volver a preguntar."), hides that check box ("MostrarCheck"),
// and may name the two pages ("WWWCas", "WWWEus").
//
// The built-in pages are settings: RETDESK_TRAMIGUNE_WWWCAS and
// RETDESK_TRAMIGUNE_WWWEUS in the environment, over the defaults below. Only
// an https address is ever opened; one that is not, and a browser that does
// not start, are reported, and the answer is then false.
//
//     F_TRAMIGUNE prompt;
//     const bool si = prompt.booConectarTramigune("C", pregunta, check, aviso, ini);
//
// The prompt is modeless: the call waits, events running, until it closes.

#include <QDialog>
#include <QString>
#include <QUrl>

#include <functional>

class QCheckBox;
class QLabel;
class QPushButton;

namespace filingmgr {

class F_TRAMIGUNE : public QDialog {
    Q_OBJECT
public:
    static inline const QString kDireccionCas = QStringLiteral("https://tramigune.example/sarrera/cas/");
    static inline const QString kDireccionEus = QStringLiteral("https://tramigune.example/sarrera/eus/");

    // What opens an address in the user's browser (QDesktopServices by
    // default; tests put in their own). True when the browser took it.
    using Abridor = std::function<bool(const QUrl&)>;
    static Abridor& AbridorDirecciones();

    explicit F_TRAMIGUNE(QWidget* parent = nullptr);
    ~F_TRAMIGUNE() override;

    bool booActivo = true;      // while the prompt is open
    bool booSiPulsado = false;  // Yes was pressed (and the page opened)

    // True when the user answered Yes and the browser was asked to open the
    // page; false for No, the close box, a prompt switched off, an address
    // that is not https or a browser that did not start.
    bool booConectarTramigune(const QString& p_strIdioma, const QString& p_strMensajePregunta,
                              const QString& p_strMensajeCheck, const QString& p_strMensajeAviso,
                              const QString& p_strFicheroConfiguracion);

    // The page for the current language.
    QString strDireccionWeb() const;
    // The INI file the switches are read from and written to.
    QString strFicheroConfiguracion() const { return m_strFicheroINI; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void reject() override;

private:
    void Abrir();
    void cmd_Click(int p_Index);
    // Opens the address; false (after a box saying why) when it is not an
    // https address or the browser did not take it.
    bool booAbrirConProgramaAsociado(const QString& p_strDireccion);

    QLabel* Image = nullptr;
    QLabel* lblPregunta = nullptr;
    QLabel* lblAviso = nullptr;
    QPushButton* cmd[2] = {};
    QCheckBox* chk = nullptr;
    QLabel* lblCheck = nullptr;

    QString m_strFicheroINI;
    QString m_strIdioma = QStringLiteral("C");
    QString m_strPregunta;
    QString m_strCheck;
    QString m_strAviso;
    QString m_strDireccionCas;
    QString m_strDireccionEus;
    bool m_booMostrarCheck = true;
    bool m_booAbierto = false;
};

}  // namespace filingmgr
