#pragma once
// The error tree window: the groups of an error tree as nodes of a tree
// view, each with its error lines below it, and a command that prints the
// same content as a paged list on a chosen printer. Only the error tree
// opens it (clsArbolErrores::MostrarVentana), modally.
//
// Controls: Fra; Arbol, the tree view; cboImpresoras, the installed
// printers with the current one selected; cmdImprimir, the print button
// (enabled only when there is a printer); cmd(4), exit (Tag "M_SALIR").
//
// The tree shows at most 1,000 groups and the printed list at most 5,000
// nodes; where something is left out, a closing line says how much, as it
// does for the errors the tree itself refused beyond its maximum.

#include "filingmgr/clsGesMSG.h"
#include "filingmgr/clsGrupoErrores.h"

#include <QDialog>
#include <QIcon>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

class QComboBox;
class QFrame;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace filingmgr {

class F_ARBOL_ERRORES : public QDialog {
    Q_OBJECT
public:
    // The list's width in characters, lines a page, groups shown and nodes
    // printed.
    static constexpr int kAnchuraListado = 110;
    static constexpr int kLineasPagina = 78;
    static constexpr int kMaximoGrupos = 1000;
    static constexpr int kMaximoNodos = 5000;
    static inline const QString kLineaTruncado =
        QStringLiteral("---------- Listado truncado por excesivo número de líneas -------------");

    explicit F_ARBOL_ERRORES(QWidget* parent = nullptr);
    ~F_ARBOL_ERRORES() override;

    std::int32_t lngTamaLetraListado = 8;
    const ColeccionGrupos* colErrores = nullptr;   // the tree's groups (not owned)
    const clsGesMSG* objGestorMensajes = nullptr;  // not owned
    void strModelo(const QString& p_strModelo) { m_strModelo = p_strModelo; }

    // The lines of the printed list, built from the nodes of the tree in
    // the order they were added (what cmdImprimir prints below its page
    // headers).
    QStringList colLineasListado() const;
    // The position (from 1) of the last blank among the first p_lngAnchura
    // characters, or p_lngAnchura when there is none.
    static std::int32_t lngCalcularPosicionCorte(const QString& p_strLinea, std::int32_t p_lngAnchura);
    // Cuts p_strResto into pieces of at most p_lngAnchura characters at
    // blanks, appended to p_colTrozos.
    static void SepararEnTrozos(const QString& p_strResto, std::int32_t p_lngAnchura, QStringList& p_colTrozos);
    // A node's depth: 0 for a top-level node.
    static int strNivelNodo(const QTreeWidgetItem* p_Nodo);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Form_Load();
    void CargarComboImpresoras();
    void SeleccionarImpresora();
    void CargarArbol();
    QTreeWidgetItem* NuevoNodo(QTreeWidgetItem* p_Padre, const QString& p_strTexto, int p_intImagen);
    void cmdImprimir_Click();
    void ImprimirCabeceras(int p_intPagina, int p_intPaginas, const QString& p_strFecha, const QString& p_strHora,
                           const QString& p_strTitulo, const QString& p_strModelo);
    void AgregarLineaCortada(const QString& p_strLinea, int p_intSangria, QStringList& p_colLineas) const;
    bool booCastellano() const;
    QString strMensaje(const QString& p_strCodigo) const;

    QFrame* Fra = nullptr;
    QTreeWidget* Arbol = nullptr;
    QComboBox* cboImpresoras = nullptr;
    QPushButton* cmdImprimir = nullptr;
    QPushButton* cmdSalir = nullptr;  // cmd(4)
    QList<QIcon> Imagenes;            // 1 error line, 2 group, 3 informative group (from index 1)

    QString m_strModelo;
    QList<QTreeWidgetItem*> m_colNodos;  // in the order added
    bool m_booCargado = false;
    // Sizes and places remembered when loading ends, in twips.
    struct Medidas {
        int anchoVentana = 0, altoVentana = 0;
        int anchoArbol = 0, altoArbol = 0;
        int izqSalir = 0, arribaSalir = 0;
        int anchoMarco = 0, altoMarco = 0;
        int arribaImpresoras = 0, anchoImpresoras = 0;
        int izqImprimir = 0, arribaImprimir = 0;
    } m_Medidas;
};

}  // namespace filingmgr
