#pragma once
// The declarant list: a child window of the main window with the
// declarants ordered by name, from which they are created, changed,
// deleted, given a new tax id, and from which the returns and the writs of
// one declarant are reached (the writs library's window, filled in with the
// declarant's identification and address). Before a change, a deletion or the returns the
// declarant is locked through the network manager, so that two copies on
// one work folder never work on the same declarant; a change of tax id
// needs exclusive access to the network database instead.

#include "retdesk/clsDeclarante.h"

#include "objmgr/TiposObjetos.h"

#include <QString>
#include <QWidget>

#include <memory>

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;

namespace platform {
class FlexGrid;
}
namespace screenmgr {
class clsControladorGrid;
}

namespace retdesk {

struct ServiciosPrograma;

class F_DECLARANTE_LISTA : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString strIdioma MEMBER strIdioma)

public:
    explicit F_DECLARANTE_LISTA(const ServiciosPrograma& p_Servicios, QWidget* parent = nullptr);
    ~F_DECLARANTE_LISTA() override;

    QString strIdioma = QStringLiteral("C");
    objmgr::ConjuntoObjetos Datos;

    QFrame* Fra[1] = {};
    QLabel* lblTitulo[1] = {};
    QLabel* imgEscudo = nullptr;
    QLabel* lblDat[1] = {};
    platform::FlexGrid* grdDeclarantes = nullptr;
    QPushButton* Cmd[7] = {};
    QMenu* mnuOtrasOpciones = nullptr;
    // The window's own menu bar, which stands in place of the main
    // window's while the list is the current child: one entry without a
    // caption.
    QMenu* mnu = nullptr;
    QAction* mnuDAdjuntos[4] = {};

    screenmgr::clsControladorGrid& Grid() { return *m_Grid; }

    void Cmd_Click(int p_intIndice);
    // After a change of the program's language: the rows, their texts and
    // headings again in the window's language, the same row selected.
    Q_INVOKABLE void PonerIdioma();
    void CargarLista(const QString& p_strNif);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    const ServiciosPrograma& m_Servicios;
    void Cargar();
    void mnuDAdjuntos_Click(int p_intIndice);
    QString strTitulo() const;
    QString strNifSeleccionado() const;

    bool m_booCargada = false;
    std::unique_ptr<screenmgr::clsControladorGrid> m_Grid;
    clsDeclarante m_Declarante{m_Servicios};
};

}  // namespace retdesk
