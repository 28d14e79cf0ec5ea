#pragma once
// The window in which the user picks, from the persons found in another
// program's database, those to import as declarants: one entry with a
// check box per person ("tax id  name"), every one checked at first, and
// Select all to check them again; entries are unchecked one by one.
//
// The caller creates it, gives colNifs (the candidates in display order:
// each row's first item the tax id, its second the name) and strIdioma,
// sets the caption and shows it modally; then reads booAceptado and, when
// true, colNifsSeleccionados (one entry per checked person, in list order,
// holding its tax id). Closed any other way than by Accept, booAceptado is
// false and nothing is chosen.
//
// The list and its frame grow with the window, and the buttons keep their
// distance from its right and bottom edges.

#include "common/FuncColecciones.h"
#include "common/platform/Collection.h"

#include <QDialog>
#include <QRect>
#include <QString>

class QFrame;
class QListWidget;
class QPushButton;

namespace retdesk {

class F_ELEGIR_DECLARANTES : public QDialog {
    Q_OBJECT

public:
    explicit F_ELEGIR_DECLARANTES(QWidget* parent = nullptr);

    FuncColecciones::ColeccionRegistros colNifs;
    QString strIdioma = QStringLiteral("C");
    bool booAceptado = false;
    platform::Collection<FuncColecciones::FilaRegistro> colNifsSeleccionados;

    QListWidget* LstElegir = nullptr;
    QFrame* Fra = nullptr;
    QPushButton* Cmd[3] = {};

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Cargar();
    void Cmd_Click(int p_intIndice);
    void Aceptar();
    void SeleccionarTodos();

    bool m_booCargada = false;
    // The sizes and places at load, which a resize starts from.
    QSize m_tamVentana;
    QSize m_tamLista;
    QSize m_tamMarco;
    int m_intIzquierda[3] = {};
    int m_intArriba = 0;
};

}  // namespace retdesk
