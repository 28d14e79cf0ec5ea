#pragma once
// The design of the dialogs that name a writ's tax concept, year and
// period: the headers of the reply ("F_CAB_REQ") and of the rectification
// ("F_CAB_REC") and the appealed act of the appeal ("F_IDENTIFICACION").
// Three lists of their own (concepts from the writ object, years and
// periods of the concept's model from the writs' database) whose chosen
// values the dialog holds and writes into the writ instance; every other
// value goes through the screen's bindings. Accept validates the screen and
// stores one connection of the writ.
//
// The stored part is always shown as far as it was loaded, also when a
// later part of the writ did not load: an Accept then stores what the user
// saw, never defaults over a stored header.

#include "writsmgr/DialogoDatosEscrito.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class ctlTextBox;

namespace writsmgr {

class clsEscrito;

// The names that tell the three dialogs apart.
struct NombresCabecera {
    QString strPantalla;      // "F_CAB_REQ"
    QString strObjeto;        // "CONTESTACION"
    QString strConcepto;      // "CONT_CONC_IMP"
    QString strEjercicio;     // "CONT_EJERCICIO"
    QString strPeriodo;       // "CONT_PERIODO"
    QString strPeriodoDes;    // "CONT_PER_DES"
    QString strOrgano;        // "CONT_ORGANO"
    QString strConexion;      // "CABECERA_REQUERIMIENTO"
    QString strTituloMemPan;  // "(Cabecera requerimiento)MEM->PAN"
    QString strTituloCbo;     // "cbo_click"
    bool booOrganoSiempreDeshabilitado = true;
};

class DialogoCabecera : public DialogoDatosEscrito {
    Q_OBJECT

public:
    ~DialogoCabecera() override;

    QString strIdioma = QStringLiteral("C");
    QString strModelo;
    bool booAlta = false;

    QComboBox* cbo[3] = {};
    std::vector<ctlTextBox*> txt;  // by index; null where the design has none
    std::vector<QLabel*> lbl;
    QGroupBox* fra = nullptr;
    QPushButton* cmd[2] = {};

    // The held choices (concept text, year, period "ORDEN"), as the lists
    // show them.
    const QString& strConceptoRetenido() const { return m_strConcepto; }
    const QString& strEjercicioRetenido() const { return m_strEjercicio; }
    const QString& strPeriodoRetenido() const { return m_strPeriodo; }

    // The lists' choice handling, by list: run on a user's choice and when
    // the dialog selects an entry itself.
    void cbo_Click(int p_intIndex);
    void cmd_Click(int p_intIndex);

    // The calendar year the year list prefers; replaceable for tests.
    static std::function<int()>& AnoActual();

protected:
    DialogoCabecera(NombresCabecera p_Nombres, std::unique_ptr<clsEscrito> p_objPropio, QWidget* parent, int p_lngAncho,
                    int p_lngAlto, const QString& p_strCaption);
    void TomarClase(clsEscrito& p_objEscrito);
    // Connects a text box's loss of focus to the screen-memory-screen round.
    void AlSalir(ctlTextBox* p_Caja);
    void Form_Load() override;

private:
    void CargarListaConceptos();
    void CargarListaEjercicios();
    void CargarListaPeriodos();
    void MostrarValoresCombo();
    void TraspasarPAN_MEM(ConjuntoObjetos& p_colObjetos);
    void TraspasarMEM_PAN(const ConjuntoObjetos& p_colObjetos);
    void MostrarValor(const QString& p_strPropiedad, const QString& p_strValor);
    void txt_LostFocus();
    QString strModeloEscrito() const;
    bool booConceptoCoincide(const QString& p_strEntrada) const;
    void Seleccionar(int p_intLista, int p_intEntrada);

    NombresCabecera m_N;
    std::unique_ptr<clsEscrito> m_objPropio;
    clsEscrito* m_objEscrito = nullptr;
    QString m_strConcepto, m_strEjercicio, m_strPeriodo;
};

}  // namespace writsmgr
