#pragma once
// The declarant entry window: a new declarant, or a change of one handed in
// under "DECLARANTE" in Datos. Its boxes are bound to the properties of the
// object through the screen "F_DECLARANTE"; leaving a box checks and
// corrects it (the checks of clsRevisionDeclarante) and, when any text
// changed, runs the screen through the object and back, so that the boxes
// show the values as they will be stored. Accept validates and stores; the stored set is handed back in
// DatosGrabados (empty when nothing was stored).
//
// A change starts from the declarant as it was read, so that a property no
// box shows keeps its stored value instead of going back to its default.

#include "retdesk/clsDeclarante.h"

#include "objmgr/TiposObjetos.h"

#include <QDialog>
#include <QPointer>
#include <QString>

#include <optional>

class ctlTextBox;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;

namespace retdesk {

struct ServiciosPrograma;

class F_DECLARANTE : public QDialog {
    Q_OBJECT
    Q_PROPERTY(QString strIdioma MEMBER strIdioma)

public:
    explicit F_DECLARANTE(const ServiciosPrograma& p_Servicios, QWidget* parent = nullptr);

    QString strIdioma = QStringLiteral("C");
    objmgr::ConjuntoObjetos Datos;
    std::optional<objmgr::ConjuntoObjetos> DatosGrabados;
    QString strNombre = QStringLiteral("F_DECLARANTE");

    static constexpr int kCajas = 20;
    QFrame* Fra[1] = {};
    ctlTextBox* txt[kCajas] = {};
    QLabel* lbl[23] = {};
    QPushButton* cmdL[5] = {};
    QPushButton* cmd[2] = {};
    QCheckBox* chk[1] = {};
    QGroupBox* fraSitTrib = nullptr;
    QFrame* Line1[2] = {};

    // Screen to object (a new set holding "DECLARANTE") and back.
    void booPAN_MEM(objmgr::ConjuntoObjetos& p_Datos);
    void booMEM_PAN(objmgr::ConjuntoObjetos& p_Datos);

    bool booAlta() const { return m_booAlta; }
    bool booCambiado() const { return m_booCambiado; }

    void cmd_Click(int p_intIndice);
    void cmdL_Click(int p_intIndice);

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const ServiciosPrograma& m_Servicios;
    void Cargar();
    void txt_Change(int p_intIndice);
    void txt_LostFocus(int p_intIndice);
    void RevisarCaja(int p_intIndice);
    void Refrescar();
    QObject* objControl(const QString& p_strPropiedad);

    bool m_booCargada = false;
    bool m_booAlta = false;
    bool m_booCambiado = false;
    bool m_booNifCambiado = false;
    // Where the user was when a pick button took the focus.
    QPointer<QWidget> m_FocoAntesDeLista;
    clsDeclarante m_Declarante{m_Servicios};
};

}  // namespace retdesk
