#pragma once
// The main windows of the three writs: "F_REQUER" (the reply to a
// requirement), "F_RECTIF" (the writ of rectification) and "F_RECURSO"
// (the appeal for reconsideration). One design: a short list of steps,
// each opening a modal dialog that stores its part as soon as it is
// accepted, the stored-writs list, print and exit. The window keeps no
// unsaved data but one: a text whose store failed is kept and shown again
// at the next opening of its text dialog, so that what was typed is not
// lost.
//
// The window is registered under its name with RegistrarVentanasEscritos;
// the writ class builds it when it is shown.

#include "writsmgr/TiposEscritos.h"
#include "writsmgr/VentanaEscrito.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class QFrame;

namespace writsmgr {

class clsEscrito;

// What tells the three windows apart.
struct DisenoVentana {
    QString strVentana;       // "F_REQUER"
    QString strCaption;       // before the screen definition applies
    QString strObjeto;        // "CONTESTACION"
    QString strTipoPersonas;  // the kind handed to the persons dialog
    QString strConexionAlegacion, strPropAlegacion;
    QString strConexionDocumentacion, strPropDocumentacion;
    bool booRecurso = false;
    QString strCabecera;  // the reply's and rectification's header dialog
};

class F_ESCRITO : public QDialog, public VentanaEscrito {
    Q_OBJECT
    Q_PROPERTY(qint32 lngSecuencia MEMBER lngSecuencia)

public:
    explicit F_ESCRITO(DisenoVentana p_Diseno, QWidget* parent = nullptr);
    ~F_ESCRITO() override;

    // VentanaEscrito
    void strIdioma(const QString& p_strIdioma) override { m_strIdioma = p_strIdioma; }
    void strModelo(const QString& p_strModelo) override { m_strModelo = p_strModelo; }
    void PasarClase(clsEscrito& p_objEscrito) override;
    void PasarContribuyente(ColeccionPersona& p_colPersona) override;
    void PasarRepresentante(ColeccionPersona& p_colPersona) override;
    void MostrarModal() override;

    qint32 lngSecuencia = 0;
    bool booAlta() const { return m_booAlta; }
    const QString& strIdioma() const { return m_strIdioma; }
    clsEscrito* objEscrito() const { return m_objEscrito; }

    // cmd(0) .. cmd(7) (the reply and the rectification have 0 to 6).
    std::vector<QPushButton*> cmd;
    std::vector<QLabel*> lbl;
    QFrame* fra = nullptr;

    // The step buttons' procedure, by index.
    void cmd_Click(int p_intIndex);

    // The stored text of a kind (allegations: false), and its store.
    QString RecuperarTexto(bool p_booDocumentacion);
    bool GuardarTexto(const QString& p_strTexto, bool p_booDocumentacion);

    // Printing the loaded writ (F_ESCRITO_Impresion.cpp): the form pages
    // through the writs' page layouts, the texts that do not fit on
    // additional pages.
    void ImprimirDocumento(ConjuntoObjetos& p_colObjetos);
    // The appeal's count of the additional pages a rest text takes.
    static std::int16_t CalcularNumeroHojas(const QString& p_strTexto);

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();
    void PasoTexto(bool p_booDocumentacion);
    void Imprimir();
    void RecuperarEscritoGuardado();
    bool booPaso(const QString& p_strDialogo, bool p_booPersonas);
    void Habilitar(int p_intDesde, int p_intHasta);

    int intImprimir() const { return m_Diseno.booRecurso ? 5 : 4; }
    int intSalir() const { return m_Diseno.booRecurso ? 6 : 5; }
    int intLista() const { return m_Diseno.booRecurso ? 7 : 6; }

    DisenoVentana m_Diseno;
    QString m_strIdioma = QStringLiteral("C");
    QString m_strModelo;
    bool m_booAlta = true;
    bool m_booCargado = false;
    // The window's own until the writ class hands its own.
    std::unique_ptr<clsEscrito> m_objPropio;
    clsEscrito* m_objEscrito = nullptr;
    ColeccionPersona m_colPropioContribuyente, m_colPropioRepresentante;
    ColeccionPersona* m_colContribuyente = nullptr;
    ColeccionPersona* m_colRepresentante = nullptr;
    // A text whose store failed, by kind (allegations 0, documentation 1).
    std::optional<QString> m_strPendiente[2];
};

// The three windows' designs.
DisenoVentana disenoRequerimiento();
DisenoVentana disenoRectificacion();
DisenoVentana disenoRecurso();

// Registers "F_REQUER", "F_RECTIF" and "F_RECURSO" for the writ classes.
void RegistrarVentanasEscritos();

}  // namespace writsmgr
