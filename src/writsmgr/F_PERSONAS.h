#pragma once
// The persons dialog of the three writs: the taxpayer (in the appeal the
// appellant, with a bank account) and the representative. Accept validates
// the screen, stores each person in the address book "PERSONAS" (inserted
// when its tax id is new there, updated otherwise) and then the writ's main
// record. The writ kind given to PasarClase chooses the screen, the
// property names and the connections.
//
// While the writ has stored nothing of its persons, the records handed over
// by the main program are shown; once it has, what the database holds. A
// writ whose stored taxpayer is blank (its main record never got stored)
// shows the handed-over taxpayer again, and the taxpayer's tax-id box is
// locked only while it shows a valid tax id: the dialog never leaves the
// user before a mandatory box that cannot be typed in.

#include "writsmgr/DialogoDatosEscrito.h"

#include <QString>

class QGroupBox;
class QLabel;
class QPushButton;
class ctlTextBox;

namespace writsmgr {

class clsEscrito;

class F_PERSONAS : public DialogoDatosEscrito {
    Q_OBJECT

public:
    explicit F_PERSONAS(QWidget* parent = nullptr);
    ~F_PERSONAS() override;

    QString strIdioma = QStringLiteral("C");
    bool booAlta = false;
    ColeccionPersona* colRecurrente = nullptr;
    ColeccionPersona* colRepresentante = nullptr;

    // The kind ("REQUERIMIENTO", "RECTIFICACION", "RECURSO", exactly as
    // written) and the caller's writ object; another kind changes nothing.
    void PasarClase(clsEscrito& p_objEscrito, const QString& p_strTipo);

    ctlTextBox* txt[28] = {};
    // The boxes' labels, by the box's number ("lblPer"), and the bank
    // row's label lbl(20).
    QLabel* lblPer[28] = {};
    QLabel* lbl20 = nullptr;
    QGroupBox* fra[3] = {};
    QPushButton* cmd[2] = {};

    const QString& strPantalla() const { return m_strPantalla; }
    void cmd_Click(int p_intIndex);

protected:
    void Form_Load() override;

private:
    void TraspasarMEM_PAN();
    void CargarDatosPersona(bool p_booRepresentante);
    void MostrarValor(const QString& p_strPropiedad, const QString& p_strValor);
    void txt_LostFocus(int p_intIndex);
    bool GuardarPersonas(ConjuntoObjetos& p_colObjetos);
    void RecuperarNIFs(const ConjuntoObjetos& p_colObjetos, QString& p_strContribuyente, QString& p_strRepresentante);
    QString strPropiedad(bool p_booRepresentante, const QString& p_strClave) const;

    QString m_strTipo;
    clsEscrito* m_objEscrito = nullptr;
    QString m_strObjeto, m_strPantalla, m_strPrefijo, m_strPersona;
    QString m_strConexionContribuyente, m_strConexionRepresentante, m_strConexionPrincipal;
};

}  // namespace writsmgr
