#pragma once
// The main window: the one top-level window of the program, a frame for
// the child windows (declarant list, returns, return form) with the menus
// every piece of work starts from, and the language of the running program.
//
// Its captions come from the screen definition "MDI" in the language, at
// load and at every language switch; the design captions (ending in "_")
// stay where the definition sets none. The switch is stored at once in the
// program INI, and the child windows already open follow it whole: a child
// names its screen definition in the dynamic property "strPantalla", when
// it declares a Qt property "strIdioma" it receives the new language
// through it, and when it declares an invokable "PonerIdioma()" it is
// asked to put the rest of what it shows (lists, texts read from the
// database) in the new language.
//
// A child window with menus of its own (menus it holds with the dynamic
// property "barraMenus" set) puts them in the place of the main window's
// menus while it is the current child, so that no entry of the main
// window can be used under it. There is at most one declarant list: the
// open one is brought forward and read again instead of a second one.
//
// The notice window is shown once, when the window first becomes active.
// The window refuses to close while any child window is open; when it
// closes, the shared objects of the start-up are released.

#include <QMainWindow>
#include <QPointer>
#include <QString>

#include "objmgr/TiposObjetos.h"

class QAction;
class QMdiArea;
class QMenu;
class QStatusBar;

namespace retdesk {

struct ServiciosPrograma;

class Mdi : public QMainWindow {
    Q_OBJECT
    Q_PROPERTY(QString strIdioma READ strIdioma WRITE strIdioma)

public:
    explicit Mdi(ServiciosPrograma& p_Servicios, QWidget* parent = nullptr);
    ~Mdi() override;

    // "E" when the value, trimmed and upper-cased, is "E"; "C" otherwise.
    QString strIdioma() const { return m_strIdioma; }
    void strIdioma(const QString& p_strIdioma);

    // Opens the declarant list with the declarant instance, after this
    // copy's locks on declarants are released.
    void ListaDeclarantes(objmgr::ConjuntoObjetos& p_Declarante);
    // Opens the list of a declarant's returns.
    void ListaDeclaraciones(objmgr::ConjuntoObjetos& p_Declarante, objmgr::ConjuntoObjetos& p_Declaracion);

    // The child windows' frame.
    QMdiArea* areaHijas() const { return m_Area; }
    // Shows a child window in the frame, maximised and without a frame of
    // its own, as every child window of the program is shown.
    void MostrarHija(QWidget* p_Hija);

    // The main window while one is open (the first of the program's open
    // windows), for the windows that call back into it.
    static Mdi* objVentanaPrincipal();

    // The program's shared objects, which this window hands to the windows
    // it opens.
    ServiciosPrograma& objServicios() const { return m_Servicios; }

    // The menu entries, by the names the screen definition finds them by.
    QMenu* MnuDeclarante = nullptr;
    QAction* MnuDec[4] = {};
    QMenu* mnuUtil = nullptr;
    QAction* mnuHacerCS = nullptr;
    QAction* mnuRecuperarCS = nullptr;
    QAction* mnuImportarKPA = nullptr;
    QAction* mnuImportar590 = nullptr;
    QMenu* mnuIdioma = nullptr;
    QAction* mnuIdCas = nullptr;
    QAction* mnuIdEus = nullptr;
    QAction* MnuImpresion = nullptr;
    QMenu* mnuOtrasOpciones = nullptr;
    QAction* mnuEscribir = nullptr;
    QAction* mnuContestacion = nullptr;
    QAction* mnuRecurso = nullptr;
    QMenu* mnuAyuda = nullptr;
    QAction* mnuAyCons = nullptr;
    QStatusBar* stbMDI = nullptr;

    // The clicks, as the menus deliver them.
    void MnuDec_Click(int p_intIndice);
    void mnuIdCas_Click();
    void mnuIdEus_Click();
    void mnuAyCons_Click();
    void mnuHacerCS_Click();
    void mnuRecuperarCS_Click();
    void mnuImportarKPA_Click();
    void mnuImportar590_Click();
    void MnuImpresion_Click();
    void mnuEscribir_Click();
    void mnuContestacion_Click();
    void mnuRecurso_Click();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    ServiciosPrograma& m_Servicios;
    void Cargar();
    void Activar();
    void CambiarIdioma(const QString& p_strIdioma);
    // The captions of the definition "MDI" in the current language, then
    // the version.
    void PonerTextos();
    // The captions of the open child windows in the current language.
    void PonerTextosHijas();
    // The caption the definition and the version give, kept apart from what
    // a maximised child adds to it, and put back when a child leaves
    // another one.
    void GuardarTitulo();
    void ReponerTitulo();
    void Descargar();
    // The menu bar of the current child: its own menus, or the main ones.
    void PonerBarraMenus();

    QMdiArea* m_Area = nullptr;
    QList<QAction*> m_colEntradasPrincipales;
    QString m_strTitulo;
    QString m_strIdioma = QStringLiteral("C");
    bool m_booAvisoMostrado = false;
    bool m_booCargada = false;
    bool m_booDescargada = false;
};

}  // namespace retdesk
