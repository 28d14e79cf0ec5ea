#pragma once
// The progress window of a print-module run: the name of the run (its
// caption), the step in progress, a percentage bar, a line for the overall
// process and a cancel button. It never stops anything by itself: a Yes to
// its cancel question only sets booCancelado, which the run polls.
//
// Geometry is in twips (15 a pixel). The bar is a blue label whose width is
// the progress; the percentage is a label of its own, centred over the
// filled part, or at the bar's left edge while the bar is too short for it.

#include <QDialog>
#include <QString>

class QFrame;
class QLabel;
class QPushButton;

namespace progressmgr {

class frmProgreso : public QDialog {
    Q_OBJECT
public:
    explicit frmProgreso(QWidget* parent = nullptr);
    ~frmProgreso() override;

    QString strIdioma;
    QString strMensajeCancelacion;
    bool booCancelado = false;

    // The first display or change loads the window: the cancel caption in
    // its language, centred on the screen, caption, step and bar emptied.
    void Cargar();
    bool booCargado() const { return m_booCargado; }
    // A close by the program itself: no question.
    void Descargar();

    QLabel* lblProceso() const { return m_lblProceso; }
    QFrame* fraEtiqueta() const { return m_fraEtiqueta; }
    QLabel* lblProgreso() const { return m_lblProgreso; }
    QLabel* lblPorcentajeProgreso() const { return m_lblPorcentajeProgreso; }
    QLabel* lblProcesoGeneral() const { return m_lblProcesoGeneral; }
    QPushButton* cmdCancelar() const { return m_cmdCancelar; }

    void cmdCancelar_Click();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool booConfirmarCancelacion();

    QLabel* m_lblProceso = nullptr;
    QFrame* m_fraEtiqueta = nullptr;
    QLabel* m_lblProgreso = nullptr;
    QLabel* m_lblPorcentajeProgreso = nullptr;
    QLabel* m_lblProcesoGeneral = nullptr;
    QPushButton* m_cmdCancelar = nullptr;
    bool m_booCargado = false;
    bool m_booDescargando = false;
};

}  // namespace progressmgr
