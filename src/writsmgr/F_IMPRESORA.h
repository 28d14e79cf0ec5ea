#pragma once
// The writs' print options: the locality and the date under the signature,
// the number of copies and the printer. Locality, copies and printer are
// remembered in "KVO.INI" of the Windows folder, section "OPCIONES
// IMPRESION" (shared with the filing manager's options); the date starts
// as today's, day first, or year first in Euskera.
//
// Copies: with the administration copies hidden (as the writs always
// have them) the copies typed must be at least 1 by themselves: a 0 is
// refused, never saved to the shared settings nor printed as nothing.

#include "common/platform/Collection.h"

#include <QDialog>
#include <QString>

#include <cstdint>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace writsmgr {

class F_IMPRESORA : public QDialog {
public:
    explicit F_IMPRESORA(QWidget* parent = nullptr);

    QString strIdioma = QStringLiteral("C");
    bool booAdministracion = true;
    bool booAceptarPulsado = false;

    QString strValorParametro(const QString& p_strClave) const;
    void strValorParametro(const QString& p_strClave, const QString& p_strValor);

    QLineEdit* txt[4] = {nullptr, nullptr, nullptr, nullptr};
    QLabel* Lbl[5] = {nullptr, nullptr, nullptr, nullptr, nullptr};
    QComboBox* cboImpresoras = nullptr;
    QPushButton* Cmd[2] = {nullptr, nullptr};

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();
    void CargarOpcionesINI();
    void GuardarOpcionesINI();
    void ParametrosAPantalla();
    void PantallaAParametros();
    bool booValidarOpciones();
    void Aceptar();
    void FechaCambiada();

    platform::Collection<QString> m_colParametros;
    bool m_booCargado = false;
};

// Asks the print options of a writ (no administration copies). True when
// the user accepted them; the outputs are left alone otherwise.
bool booRecuperarDatosImpresion(const QString& p_strIdioma, QString& p_strLocalidad, QString& p_strFecha,
                                QString& p_strImpresora, std::int16_t& p_intCopias, QWidget* p_frmPadre = nullptr);

}  // namespace writsmgr
