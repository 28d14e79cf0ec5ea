#pragma once
// The return form: one return ("DEC560") of one declarant keyed in box by
// box, laid out like the paper form. Leaving a box whose text changed
// rebuilds the return from the screen, computes it and shows the totals;
// save, print and internet file each rebuild, compute and validate first.
//
// Opened by the returns list as a maximised child of the main window
// (Mdi::areaHijas()); the list waits while booActivo is true, then reads
// DatosGrabados (empty unless a save succeeded).
//
// Printing or filing works on what the screen shows, and the filing run
// stamps the stored row of the return as filed. So a return that is new,
// or whose boxes differ from its stored row, is stored first (the user is
// asked; a "no" files nothing): the row stamped is then the one filed.
// Cancel closes at once: what was typed and not stored is dropped.

#include "retdesk/clsDeclaracion.h"

#include "common/clsManejadorControles.h"
#include "objmgr/TiposObjetos.h"

#include <QString>
#include <QWidget>

#include <cstdint>
#include <optional>

class ctlTextBox;
class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;

namespace retdesk {

struct ServiciosPrograma;

class F_DECLARACION560 : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString strIdioma MEMBER strIdioma)

public:
    explicit F_DECLARACION560(const ServiciosPrograma& p_Servicios, QWidget* parent = nullptr);
    ~F_DECLARACION560() override;

    QString strIdioma = QStringLiteral("C");
    QString strNombre = QStringLiteral("F_DECLARACION560");
    // True for a new return (not yet in the table).
    bool booAlta = false;
    // "DECLARANTE" and "DEC560", filled by the opener before show().
    objmgr::ConjuntoObjetos Datos;
    // The stored return's counter; 0 for a new one.
    std::int32_t lngContador = 0;
    // True from load until the window unloads; the opener polls it.
    bool booActivo = false;
    // The set that was stored by the last successful save.
    std::optional<objmgr::ConjuntoObjetos> DatosGrabados;

    // The controls, by the names and indexes the screen definitions use.
    // Box n is txtPartida[n], or lblPartida[n] for the computed boxes 34,
    // 35, 36 and 39; lblNum[n] is its printed number.
    static constexpr int kCasillas = 39;
    QFrame* Fra[1] = {};
    QLabel* lblTitulo[1] = {};
    QLabel* imgEscudo = nullptr;
    // Tax id, name, period, first and last day.
    ctlTextBox* txtCab[5] = {};
    QLabel* lblCab[5] = {};
    ctlTextBox* txtPartida[kCasillas + 1] = {};
    QLabel* lblPartida[kCasillas + 1] = {};
    QLabel* lblNum[kCasillas + 1] = {};
    // Row captions 1 to 11, and 0 for the totals row.
    QLabel* lblFila[12] = {};
    QLabel* lblColumna[3] = {};
    // Captions of boxes 37, 38 and 39.
    QLabel* lblPie[3] = {};
    QCheckBox* chk[1] = {};
    QFrame* Line1[1] = {};
    // 0 accept, 1 cancel, 2 print, 3 internet file; lblCmd[2] and
    // lblCmd[3] are the captions of the two picture buttons.
    QPushButton* cmd[4] = {};
    QLabel* lblCmd[4] = {};

    void cmd_Click(int p_intIndice);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const ServiciosPrograma& m_Servicios;
    void Cargar();
    void ActualizarFechas();
    // The declarant's and the period's fields are display only.
    void DeshabilitarCabecera();
    bool booPAN_MEM(objmgr::ConjuntoObjetos& p_Datos);
    void booMEM_PAN(objmgr::ConjuntoObjetos& p_Datos);
    void Calcular(objmgr::ConjuntoObjetos& p_Datos);
    void txt_Change();
    void txt_LostFocus();
    void EnfocarPrimeraCasilla();
    // Commands 2 and 3 after the return passed its checks.
    bool booPresentar(objmgr::ConjuntoObjetos& p_Datos, int p_intIndice);
    // Stores the set (new row or over its row) and makes it the reference
    // the screen is compared with.
    bool booGrabar(objmgr::ConjuntoObjetos& p_Datos);
    // True when the boxes or the complementary mark of the set differ from
    // the reference (the return as loaded or as last stored).
    bool booDistintaDeLaGrabada(const objmgr::ConjuntoObjetos& p_Datos) const;
    void Descargar();
    QString strMensaje(std::int32_t p_lngCodigo) const;

    bool m_booCargada = false;
    bool m_booRecalcular = false;
    bool m_booEnComando = false;
    objmgr::InstanciaObjeto m_Referencia;
    clsDeclaracion m_Declaracion{m_Servicios};
    clsManejadorControles m_Controles;
};

}  // namespace retdesk
