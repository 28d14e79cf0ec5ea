#pragma once
// What a window keeps to manage its controls, three services independent of
// each other:
//   - proportional move and resize: registered controls follow the window's
//     size, each dimension by the window's change divided by a proportion;
//   - remembered values: registered controls load their value from, and save
//     it to, the program's configuration file (an INI file);
//   - enabled states: the enabled state of every control of a window is
//     saved, all are disabled, and the saved states are put back.
//
// Controls are found on the window by name and index each time they are
// used (platform::ControlAdapter); no reference to a control is kept.
// Geometry is in twips. Nothing is thrown; failures are shown in boxes and
// the manager stays usable.

#include "common/clsMiniGesObj.h"

#include "common/platform/Collection.h"
#include "common/platform/Value.h"

#include <QString>

#include <cstdint>

class QObject;
class QWidget;

class clsManejadorControles {
public:
    clsManejadorControles();
    // The build of a library names its configuration file after the
    // library: the main folder, p_strBiblioteca and ".INI" ("screenmgr.INI"
    // for the screen manager's windows).
    explicit clsManejadorControles(const QString& p_strBiblioteca);

    // The INI file of the remembered values: the program's file name with
    // ".INI" in the main folder ("retdesk.INI" for the main program).
    QString strFicheroConfiguracion;

    void InicializarFormularioNormal(QWidget* p_Form);
    void InicializarFormularioMdiChild(QWidget* p_Form, std::int32_t p_lngWidth, std::int32_t p_lngHeight);
    void AsignarControlAdaptable(QObject* p_Control, bool p_booControlarAncho, bool p_booControlarAlto,
                                 bool p_booDesplazarHorizontal, bool p_booDesplazarVertical,
                                 std::int32_t p_lngProporcionAncho, std::int32_t p_lngProporcionAlto);
    void AsignarControlConMemoria(QObject* p_Control, const QString& p_strSeccion, const QString& p_strVariable,
                                  const QString& p_strVDefecto);
    void CargarControlesConMemoria(QWidget* p_Form);
    void GuardarControlesConMemoria(QWidget* p_Form);
    void Resize(QWidget* p_Form);
    void GuardarEstadoControles(QWidget* p_frmForm);
    void RecuperarEstadoControles(QWidget* p_frmForm);
    void DeshabilitarControles(QWidget* p_frmForm);

private:
    using Instancia = clsMiniGesObj::Instancia;
    // An "OBJ2" record as read back.
    struct ControlConMemoria {
        QString nombre;
        std::int32_t indice = -1;
        QString seccion, clave, defecto;
    };

    bool booInicializado();
    void ObtenerNombreIndice(QObject* p_Control, QString& p_strNombre, std::int32_t& p_lngIndice);
    void RedimensionarControl(QWidget* p_Form, const Instancia& p_Objeto, std::int32_t p_lngDiferenciaAncho,
                              std::int32_t p_lngDiferenciaAlto);
    ControlConMemoria LeerControlConMemoria(const Instancia& p_Objeto);
    void GuardarEstadoControl(QObject* p_Control);
    void RestaurarControl(const platform::Collection<platform::Value>& p_Estado, QWidget* p_Form);
    QString strLeerConfiguracion(const QString& p_strFichero, const QString& p_strSeccion, const QString& p_strClave,
                                 const QString& p_strDefecto);
    void EscribirConfiguracion(const QString& p_strFichero, const QString& p_strSeccion, const QString& p_strClave,
                               const QString& p_strValor);

    std::int32_t lngAnchoInicial = -1;
    std::int32_t lngAltoInicial = -1;
    clsMiniGesObj objMiniGesObj;
    platform::Collection<Instancia> colControlesAdaptables;
    platform::Collection<Instancia> colControlesConMemoria;
    // One record per control: "INDEX" (text, "" outside an array), "NAME"
    // (text) and "ENABLED" (truth value).
    platform::Collection<platform::Collection<platform::Value>> colEstadoControles;
};
