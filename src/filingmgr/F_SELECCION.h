#pragma once
// The selection window: the returns of the working database as the filing
// facade lists them, with its columns, filters and order, in which the user
// picks the returns to print or to put into an internet filing file and
// starts those runs, which belong to the facade's filing host.
//
// The window owns no data: rows, columns, filters and order live in the
// facade. List position n always shows the facade's n-th row (the list is
// never sorted on screen), and the rows handed to the host are the
// facade's rows at the selected positions, top to bottom.
//
// Controls (named as the design names them, control arrays by "indice"):
// fra, lblCombo(i) and cboSeleccion(i) one pair per filter, cmdSelAll,
// cmdImprimirLista, lstPresentacion, lbl(0) the order, lbl(1) to lbl(3)
// the captions of cmd(1) print, cmd(2) internet file, cmd(3) payment
// method, lbl(4) the hint line, cmd(0) order by, cmd(4) exit. Their
// captions are the facade's messages named by their "Tag".
//
// The facade shows the window without blocking and waits until Descargada;
// the window refuses to close while a run it started is in progress.

#include "common/platform/Collection.h"
#include "common/clsManejadorControles.h"

#include <QString>
#include <QVector>
#include <QWidget>

#include <cstdint>
#include <memory>

class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QTreeView;
class clsListView;

namespace filingmgr {

class clsGesPresentacion;
using clsListView = ::clsListView;

class F_SELECCION : public QWidget {
    Q_OBJECT
public:
    // The glyph of the payment-method button (a pencil).
    static inline const QString kSimboloFormaPago = QString(QChar(0x270E));

    explicit F_SELECCION(QWidget* parent = nullptr);
    ~F_SELECCION() override;

    clsGesPresentacion* objGesPresentacion = nullptr;  // set before the window is shown
    bool booActivo = true;                             // false once unloaded

    // Prints every loaded row as a list, on the current printer.
    void ImprimirLista();

    // For tests and the benchmark: the list wrapper that shows the rows.
    const clsListView& ListView() const { return *m_ListView; }

signals:
    // The window has unloaded: the facade's wait ends.
    void Descargada();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Form_Load();
    void InicializarPantalla();
    void CargarLista();
    void RecargarCombos();
    QString strCabeceraListado();
    QString strLineaListado(const platform::Collection<QString>& p_Fila);
    void cmd_Click(int p_Index);
    void cboSeleccion_Click(int p_Index);
    void PresentarSeleccion(int p_Index, bool& p_booFallo);
    void CambiarFormaPago();
    QComboBox* NuevoCombo(int p_Index);
    QLabel* NuevaEtiquetaCombo(int p_Index);

    QFrame* fra = nullptr;
    QVector<QLabel*> lblCombo;
    QVector<QComboBox*> cboSeleccion;
    QPushButton* cmdSelAll = nullptr;
    QPushButton* cmdImprimirLista = nullptr;
    QTreeView* lstPresentacion = nullptr;
    QLabel* lbl[5] = {};
    QPushButton* cmd[5] = {};

    bool m_booCargado = false;
    bool booCargando = false;
    bool booEnProceso = false;
    platform::Collection<std::int32_t> colSeleccionados;
    std::unique_ptr<clsListView> m_ListView;
    clsManejadorControles m_Manejador{QStringLiteral("filingmgr")};
};

}  // namespace filingmgr
