#pragma once
// The restore preview: the backup file's path and date, the presenter found
// in the backup (when the caller lists its query) and one row per declarant
// of the backup's database, under columns defined in the reference
// database, with captions in the window's language. It reads both databases
// while it loads and closes them before it is seen; it writes only the
// list's column widths, into the INI file, when it closes.
//
// BooActivo is true from the load until the window is answered or closed;
// Terminado is signalled then. Only Accept answers true: the close box, like
// Cancel, ends the wait with booAceptar false.

#include "backupmgr/clsCampoConsulta.h"
#include "backupmgr/clsGesMSG.h"
#include "backupmgr/clsListView.h"

#include "common/clsManejadorControles.h"
#include "common/platform/Collection.h"

#include <QString>
#include <QWidget>

#include <cstdint>

class QGroupBox;
class QLabel;
class QPushButton;
class QTableView;

namespace platform {
class Database;
}

namespace backupmgr {

class F_INFORME_CS : public QWidget {
    Q_OBJECT

public:
    explicit F_INFORME_CS(QWidget* parent = nullptr);

    QString strIdioma = QStringLiteral("C");
    QString strNombre = QStringLiteral("COPIASEGURIDAD");
    clsGesMSG objGestorMensajes;
    bool booAceptar = false;
    bool BooActivo = false;
    QString strBDE;
    QString strBDL;
    QString strConfiguracion;
    QString strRutaCs;
    // The caller's query list, shared: names stored under themselves.
    const platform::Collection<QString>* colConsultas = nullptr;

    QLabel* Lbl[5] = {};
    QLabel* LblDato[3] = {};
    QGroupBox* Fra = nullptr;
    QTableView* LtCS = nullptr;
    QPushButton* Cmd[2] = {};

    // The list wrapper, for the window's owner and its tests.
    clsListView& ListaDeclarantes() { return objListView; }

signals:
    void Terminado();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Form_Load();
    bool booInicializarInforme(const QString& p_strBDL);
    bool booCargarCampos(platform::Database& p_Dtb);
    bool booCargarPresentador(platform::Database& p_Dtb);
    bool booCargarDeclaraciones(platform::Database& p_Dtb);
    void OcultarPresentador();
    QString strNombreConsulta(const QString& p_strNombre) const;
    void Cmd_Click(int p_intIndice);
    void Terminar();

    platform::Collection<clsCampoConsulta> colCampos;
    clsListView objListView;
    clsManejadorControles objManejador;
    std::int32_t lngHueco = 0;
    bool m_booCargado = false;
    bool m_booDescargado = false;
};

}  // namespace backupmgr
