#pragma once
// The pick list: a modal window that shows a code list (codes with their
// descriptions in the chosen language) in a two-column grid, sortable by
// code or by description, and keeps the code and description the user
// accepts. The list is the caller's and is never changed.

#include "common/clsManejadorControles.h"
#include "common/platform/FlexGrid.h"
#include "storemgr/TiposAlmacen.h"

#include <QDialog>
#include <QString>

#include <cstdint>

class QLabel;
class QPushButton;
class QRadioButton;

namespace screenmgr {

class F_LISTA : public QDialog {
    Q_OBJECT

public:
    explicit F_LISTA(QWidget* parent = nullptr);
    ~F_LISTA() override;

    std::int32_t lngAlto = 0;
    std::int32_t lngAncho = 0;
    QString strTitulo = QStringLiteral("Veltranialdea");
    QString strDescripcionOption1;
    QString strDescripcionOption2;
    QString strIdioma = QStringLiteral("C");
    const storemgr::ListaCodigos* Lista = nullptr;
    bool booAceptar = false;
    QString strCodigo;
    QString strDescripcion;
    bool booOrdenable = true;
    // Opens sorted by description instead of code: for a long list of names
    // whose codes tell a user nothing (the municipalities of a province).
    bool booOrdenDescripcion = false;

    platform::FlexGrid* grdLista = nullptr;
    QRadioButton* opt[2] = {nullptr, nullptr};
    QPushButton* cmd[2] = {nullptr, nullptr};

    void done(int r) override;
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Form_Load();
    void opt_Click(int p_intIndex);
    void grdLista_SelChange();
    void cmd_Click(int p_intIndex);
    std::int32_t lngAnchoTexto(const QString& p_strTexto) const;

    QLabel* picImagen = nullptr;
    QString strCampoDescripcion = QStringLiteral("DES_CAS");
    clsManejadorControles objManejadorControles{QStringLiteral("screenmgr")};
    bool m_booCargado = false;
    bool m_booCerrando = false;
};

}  // namespace screenmgr
