#pragma once
// What the writs' data-entry dialogs share: a fixed-size modal window
// without minimise and maximise buttons, centred when it opens; Enter moves the focus on as Tab does (the window sees
// the key before its controls) and Escape does nothing, since neither button answers them; the controls are made in
// twips under the names and indexes the screen definitions address; and the screen set-up (captions in the language,
// bound controls prepared) and the two moves between the window and an
// object set, through the library's screen manager.
//
// Each dialog lives for one use: its booAceptar stays readable after it has
// closed.

#include "writsmgr/TiposEscritos.h"
#include "writsmgr/VARGLOBAL.h"

#include <QDialog>
#include <QString>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class ctlTextBox;

namespace writsmgr {

class clsEscrito;

class DialogoDatosEscrito : public QDialog {
    Q_OBJECT

public:
    bool booAceptar = false;

protected:
    DialogoDatosEscrito(QWidget* parent, int p_lngAncho, int p_lngAlto, const QString& p_strCaption);

    // Controls named as the screen definitions name them; places in twips
    // within their parent.
    QGroupBox* Marco(QWidget* p_Padre, const char* p_strNombre, int p_intIndice, int l, int t, int w, int h,
                     const QString& p_strCaption = QString());
    QLabel* Etiqueta(QWidget* p_Padre, const char* p_strNombre, int p_intIndice, int l, int t, int w, int h,
                     const QString& p_strCaption);
    ctlTextBox* Caja(QWidget* p_Padre, int p_intIndice, int l, int t, int w, int h);
    QCheckBox* Marca(QWidget* p_Padre, int p_intIndice, int l, int t, int w, int h, const QString& p_strCaption);
    QComboBox* Lista(QWidget* p_Padre, int p_intIndice, int l, int t, int w, int h);
    QPushButton* Boton(int p_intIndice, int l, int t, int w, int h, const QString& p_strCaption);

    // The services of the writ the dialog was handed; the runtime's "object
    // not set" failure while it was handed none.
    static VARGLOBAL::Servicios& objServicios(const clsEscrito* p_objEscrito);
    // Captions of the screen in the language (the window is not re-centred
    // by them), then the bound controls prepared for the screen.
    void InicializarPantalla(const VARGLOBAL::Servicios& p_Servicios, const QString& p_strPantalla,
                             const QString& p_strIdioma);
    // The screen's bindings, window to object set and back.
    bool booPAN_MEM(const VARGLOBAL::Servicios& p_Servicios, const QString& p_strPantalla,
                    ConjuntoObjetos& p_colObjetos, const QString& p_strIdioma);
    bool booMEM_PAN(const VARGLOBAL::Servicios& p_Servicios, const QString& p_strPantalla,
                    const ConjuntoObjetos& p_colObjetos, const QString& p_strIdioma);
    // The Accept of a dialog that stores a part of a writ: the object
    // p_strObjeto of the set the window gave is validated by the writ, then
    // the set is stored through the connection, and only then is the
    // dialog accepted (booAceptar). A failure inside either is no success:
    // the dialog stays open with what was typed. Failures show under
    // p_strTitulo.
    void AceptarGuardando(clsEscrito& p_Escrito, ConjuntoObjetos& p_colObjetos, const QString& p_strObjeto,
                          const QString& p_strIdioma, const QString& p_strPantalla, const QString& p_strConexion,
                          bool p_booAlta, const QString& p_strTitulo);
    // Centres the window on the screen, or on p_Sobre when given.
    void Centrar(const QWidget* p_Sobre);

    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

    // Runs once, when the dialog is first shown.
    virtual void Form_Load() = 0;

private:
    bool m_booCargado = false;
};

}  // namespace writsmgr
