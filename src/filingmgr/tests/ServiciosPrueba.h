#pragma once
// What the tests of the filing host's services share: a main folder of
// their own with the shipped reference and working databases, a facade
// configured on them in either language, a way to answer a modal dialog
// from inside its exec(), screenshots, the text of a printed PDF, and the
// fake print module.

#include "common/platform/ControlAdapter.h"
#include "common/testing/QStringPrinter.h"
#include "common/testing/TempMainFolder.h"
#include "filingmgr/InterfazGrabarDatosBanco.h"
#include "filingmgr/clsGesPresentacion.h"

#include <QDesktopServices>
#include <QDialog>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

#include <functional>
#include <memory>
#include <vector>

namespace prueba_servicios {

// Takes the file: addresses QDesktopServices would hand to the desktop
// while it lives.
class Escritorio : public QObject {
    Q_OBJECT
public:
    Escritorio() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "abrir"); }
    ~Escritorio() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    QList<QUrl> abiertas;
public slots:
    void abrir(const QUrl& p_Url) { abiertas << p_Url; }
};

// A main folder copied from the build, with a facade loaded on it.
class Entorno {
public:
    Entorno();

    const testsupport::TempMainFolder& carpeta() const { return carpeta_; }
    QString referencia() const { return carpeta_.path(QStringLiteral("TD560R04.MDB")); }
    QString trabajo() const { return carpeta_.path(QStringLiteral("TD560W04.mdb")); }
    QString ini() const { return ini_; }
    // A temporary folder for the test's own files.
    QString temporal(const QString& p_strNombre) const { return dir_.filePath(p_strNombre); }

    // A facade configured as the main program does, in the language; null
    // (with a test failure) when its configuration did not load.
    std::unique_ptr<filingmgr::clsGesPresentacion> Facade(const QString& p_strIdioma = QStringLiteral("C")) const;

private:
    testsupport::TempMainFolder carpeta_;
    QTemporaryDir dir_;
    QString ini_;
};

// Runs p_Accion on the next modal dialog once it is up (from inside its
// exec()); the dialog must end itself or be ended by the action. A dialog
// that never comes leaves a test failure.
void AlAbrirModal(std::function<void(QDialog*)> p_Accion);
// The same for a window that is a top-level widget of that class (modeless).
void AlAbrirVentana(const char* p_strClase, std::function<void(QWidget*)> p_Accion);

// A child control by name (and index in its array).
template <typename T>
T* Control(const QWidget* p_Ventana, const QString& p_strNombre, int p_intIndice = -1) {
    return qobject_cast<T*>(platform::ControlAdapter::find(p_Ventana, p_strNombre, p_intIndice));
}

// Saves the widget's picture as <test binary dir>/capturas/<name>.png and
// gives the path; its captions are checked to fit and not to share an
// access key.
QString Capturar(QWidget* p_Ventana, const QString& p_strNombre);

// The text of a PDF, laid out (pdftotext -layout); "" when it cannot be
// read. Pages are separated by form feeds.
QString TextoPdf(const QString& p_strPdf);
int PaginasPdf(const QString& p_strPdf);
// Selects the built-in "PDF" printer and gives the file of the next job
// once it is printed (through the returned function).
std::function<QString()> ImprimirEnPdf();

// The fake print module and a parameter file for it in the folder.
QString ModuloFalso();
QString ParametrosModuloFalso(const QString& p_strCarpeta, const QString& p_strModo, const QString& p_strErrores,
                              const QString& p_strFormatos);

// A bank-data saver that keeps what it was asked to store.
class GrabadorPrueba : public filingmgr::InterfazGrabarDatosBanco {
public:
    bool booResultado = true;
    struct Grabacion {
        QString nif, entidad, sucursal, dc, cuenta, idioma;
    };
    std::vector<Grabacion> grabaciones;
    bool booMEM_BAS() override {
        grabaciones.push_back({strNif, strEntidad, strSucursal, strDC, strCuenta, strIdioma});
        return booResultado;
    }
};

}  // namespace prueba_servicios
