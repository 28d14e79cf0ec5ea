#pragma once
// The progress window of the filing library: a bold title line, a message
// line, a Cancel button and a bar along the bottom edge, above every other
// window while it is open. Its owner sets the limits and texts, shows it
// modeless, advances it (each advance may change the message, and lets
// window events run so that it repaints), optionally lets a timer advance
// it, and closes it with Descargar.
//
//     F_AVANCE avance;
//     avance.lngMaximo = 10000; avance.booAutoReverse = true;
//     avance.strTitulo(...); avance.show();
//     avance.Avanzar(nombre); ...
//     avance.Descargar(true);
//
// The settings are read when the window opens; the texts also apply at
// once while it is open. An advance while it is not open changes nothing.
// The window reports nothing: a failing step is passed over.

#include <QDialog>
#include <QString>

#include <cstdint>

class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

namespace filingmgr {

class F_AVANCE : public QDialog {
    Q_OBJECT
public:
    // A message that leaves the message line as it is.
    static inline const QString kSinCambio = QStringLiteral("@@##~%");

    explicit F_AVANCE(QWidget* parent = nullptr);
    ~F_AVANCE() override;

    std::int32_t lngMinimo = 1;
    std::int32_t lngMaximo = 100;
    std::int32_t lngIncremento = 1;
    bool booAutoReverse = false;     // an advance on a full bar restarts it
    bool booAutoIncremento = false;  // a timer advances the bar by itself
    double dblSegundos = 0.3;        // between two timer advances
    bool booHabilitarCancelar = false;
    bool booCancelarPulsado = false;  // set by the Cancel button

    // Store the text; while the window is open, show it at once and let
    // pending events run.
    void strTitulo(const QString& p_strTitulo);
    void strMensaje(const QString& p_strMensaje);
    void strCancelar(const QString& p_strCancelar);

    void Avanzar(const QString& p_strMensaje);
    void Incrementar(std::int32_t p_lngValor, const QString& p_strMensaje);
    // With p_booAvanceRapido the bar first runs to its maximum.
    void Descargar(bool p_booAvanceRapido);
    // Every setting back to its initial value; the window counts as not
    // open until it opens again.
    void Clear();

    // What the window shows, for its owner's tests.
    bool booMostrado() const { return m_booMostrado; }
    std::int32_t lngValor() const { return m_lngValor; }
    QString strTextoTitulo() const;
    QString strTextoMensaje() const;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Esc is the Cancel button: it never closes the window.
    void reject() override;

private:
    void Abrir();
    void Cerrar();
    void MostrarValor();
    void cmdCancelar_Click();

    QLabel* lblTitulo = nullptr;
    QLabel* lblMensaje = nullptr;
    QPushButton* cmdCancelar = nullptr;
    QProgressBar* Pgb = nullptr;
    QTimer* tmr = nullptr;

    QString m_strTitulo;
    QString m_strMensaje;
    QString m_strCancelar;
    bool m_booMostrado = false;
    std::int32_t m_lngValor = 1;
};

}  // namespace filingmgr
