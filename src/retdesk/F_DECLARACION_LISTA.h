#pragma once
// The returns of one declarant: a child window of the main window with the
// declarant's stored returns in counter order, from which a return is
// created (year and period chosen first in the period window), opened in
// the return form, deleted, or moved to another year or period; its exit
// brings the declarant list back.
//
// A return form is a child of the main window too: while it is open this
// window's command waits for it, letting window events run, and then
// reloads the list with the stored return selected. The change of period
// reopens the working database for this program alone, so that no other
// workstation works on the returns while the row is rewritten, and shared
// again afterwards; if the shared reopening fails the program cannot go on
// and ends.

#include "retdesk/clsDeclaracion.h"

#include "objmgr/TiposObjetos.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <memory>

class QFrame;
class QLabel;
class QPushButton;

namespace platform {
class FlexGrid;
}
namespace screenmgr {
class clsControladorGrid;
}

namespace retdesk {

struct ServiciosPrograma;

class F_DECLARACION_LISTA : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString strIdioma MEMBER strIdioma)

public:
    explicit F_DECLARACION_LISTA(const ServiciosPrograma& p_Servicios, QWidget* parent = nullptr);
    ~F_DECLARACION_LISTA() override;

    QString strIdioma = QStringLiteral("C");
    // "DECLARANTE": the declarant whose returns are listed.
    objmgr::ConjuntoObjetos Datos;

    QFrame* Fra[1] = {};
    QLabel* lblTitulo[1] = {};
    QLabel* imgEscudo = nullptr;
    QLabel* lblDat[1] = {};
    platform::FlexGrid* grdDeclaraciones = nullptr;
    QPushButton* Cmd[5] = {};

    screenmgr::clsControladorGrid& Grid() { return *m_Grid; }

    void Cmd_Click(int p_intIndice);
    // After a change of the program's language: the rows, their texts and
    // headings again in the window's language, the same row selected.
    Q_INVOKABLE void PonerIdioma();
    // The rows again as stored now (a run may have filed some), the same
    // row selected.
    void Refrescar();
    // Reloads the grid; the return of that counter is selected again when
    // the year is not 0.
    void RecargarLista(std::int32_t p_lngEjercicio, const QString& p_strPeriodo, std::int32_t p_lngContador);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    const ServiciosPrograma& m_Servicios;
    void Cargar();
    objmgr::InstanciaObjeto& Declarante();
    // The program cannot go on without its working database.
    void TerminarPrograma();

    bool m_booCargada = false;
    bool m_booEnComando = false;
    // The frame of the return form a command waits for.
    QPointer<QWidget> m_FormularioEsperado;
    std::unique_ptr<screenmgr::clsControladorGrid> m_Grid;
    clsDeclaracion m_Declaracion{m_Servicios};
};

}  // namespace retdesk
