#pragma once
// The choice of a return's year and period: a small modal dialog with the
// one year of this edition and the periods of the code lists. For a new
// return it only hands the choice back; for a stored return it has the
// return class rewrite the stored row (period, year and form number)
// before handing the choice back. A quarterly period for a large company, or a monthly one
// for any other declarant, is asked about first.
//
// The opener reads booAceptar, strPeriodo and lngEjercicio after the dialog
// has closed; both commands reset them first, so a command that kept the
// dialog open leaves the outputs empty.

#include "storemgr/TiposAlmacen.h"

#include <QDate>
#include <QDialog>
#include <QString>

#include <cstdint>

class QComboBox;
class QFrame;
class QLabel;
class QPushButton;

namespace retdesk {

struct ServiciosPrograma;

class F_PERIODO : public QDialog {
    Q_OBJECT
    Q_PROPERTY(QString strIdioma MEMBER strIdioma)

public:
    explicit F_PERIODO(const ServiciosPrograma& p_Servicios, QWidget* parent = nullptr);
    ~F_PERIODO() override;

    QString strIdioma = QStringLiteral("C");
    QString strNombre = QStringLiteral("F_PERIODO");
    // True: the choice for a new return; false: the change of a stored one.
    bool booAlta = false;
    bool booGran_Empresa = false;
    // The stored return, for a change.
    QString strNif;
    // In (change): the stored return's period and year. Out: the choice,
    // empty and 0 unless confirmed.
    QString strPeriodo;
    std::int32_t lngEjercicio = 0;
    std::int32_t lngContador = 0;
    bool booAceptar = false;
    // The day a new return's period is preselected from (today unless the
    // opener says otherwise).
    QDate dtmHoy = QDate::currentDate();

    QFrame* Fra[1] = {};
    QLabel* lbl[2] = {};
    QComboBox* CboEjercicio = nullptr;
    QComboBox* CboPeriodo = nullptr;
    QPushButton* Cmd[2] = {};

    void Cmd_Click(int p_intIndice);
    // Rewrites the stored row of the tax id, old period, old year and
    // counter with the new period, year and form number. A statement that
    // matched no row has changed nothing: that is a failure, and said so.
    bool booActualizarPeriodoEjercicio(const QString& p_strPeriodoNuevo, const QString& p_strPeriodoAnterior,
                                       std::int32_t p_lngEjercicioNuevo, std::int32_t p_lngEjercicioAnterior,
                                       std::int32_t p_lngContador, const QString& p_strModelo, const QString& p_strNif);

    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    const ServiciosPrograma& m_Servicios;
    void Cargar();
    bool booConfirmar(std::int32_t p_lngMensaje);

    bool m_booCargada = false;
    storemgr::ListaCodigos colPeriodos;
    QString strPeriodoAnterior;
    std::int32_t lngEjercicioAnterior = 0;
};

}  // namespace retdesk
