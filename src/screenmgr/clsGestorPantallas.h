#pragma once
// The screen manager: loads from the reference database the display
// formats ("INTERFACES_PAN_FORMATOS"), the bindings of every screen
// ("INTERFACES_PAN") and the captions of every screen in both languages
// ("DEFINICIONES_PAN"), and serves the windows: captions, the set-up of
// their bound controls, operations on the control bound to an object
// property, the start screen and the code pick list.
//
// A window is known by its screen name: its bindings are Interfaces(name),
// its captions Definiciones(name). A binding is found by its key, the
// object and the property each upper-cased and trimmed, joined by "_".
//
// Every member catches its own failures, shows them in its box and goes on;
// nothing is thrown.

#include "common/InterfazAlmacenamiento.h"
#include "objmgr/clsgestorObjetos.h"
#include "common/platform/Collection.h"
#include "screenmgr/clsDefinicionPantalla.h"
#include "screenmgr/clsFormato.h"
#include "screenmgr/clsInterfazPantalla.h"
#include "storemgr/TiposAlmacen.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <QWidget>

#include <cstdint>
#include <memory>

namespace screenmgr {

class F_INICIO;

class clsGestorPantallas {
public:
    clsGestorPantallas();
    ~clsGestorPantallas();
    clsGestorPantallas(const clsGestorPantallas&) = delete;
    clsGestorPantallas& operator=(const clsGestorPantallas&) = delete;

    platform::Collection<std::shared_ptr<clsInterfazPantalla>> Interfaces;
    platform::Collection<QString> Interfaces_Campos;
    platform::Collection<QString> Interfaces_CamposOrdenacion;
    platform::Collection<QString> Interfaces_Tablas;
    platform::Collection<std::shared_ptr<clsDefinicionPantalla>> Definiciones;
    platform::Collection<QString> Definiciones_Campos;
    platform::Collection<QString> Definiciones_CamposOrdenacion;
    platform::Collection<QString> Definiciones_Tablas;
    platform::Collection<clsFormato> Formatos;
    platform::Collection<QString> Formatos_Campos;
    platform::Collection<QString> Formatos_CamposOrdenacion;
    platform::Collection<QString> Formatos_Tablas;

    // Loads formats, binding sets and caption sets through the storage;
    // every load empties its collection first.
    bool booCargarGestorPantallas(InterfazAlmacenamiento* p_InterfazAlmacenamiento);

    // A new start screen, created but not shown.
    void ObtenerPantallaInicio(std::unique_ptr<F_INICIO>& p_Form);
    // Shows the code list in the modal pick list; true with the code and
    // description the user accepted, false (both empty) when cancelled.
    bool booDesplegarListaDescripciones(const storemgr::ListaCodigos& p_Lista, const QString& p_strIdioma,
                                        QString& p_strCodigo, QString& p_strDescripcion,
                                        const QString& p_strTitulo = QStringLiteral("Veltranialdea"),
                                        std::int32_t p_lngAncho = 0, std::int32_t p_lngAlto = 0,
                                        bool p_booOrdenable = true, const QString& p_strCaptionOption1 = QString(),
                                        const QString& p_strCaptionOption2 = QString(),
                                        bool p_booOrdenDescripcion = false);

    // Operations on the control that screen p_strInterfaz binds to the
    // object property.
    void Enfocar(const QString& p_strObjeto, const QString& p_strPropiedad, QWidget* p_Form,
                 const QString& p_strInterfaz);
    void Habilitar(const QString& p_strObjeto, const QString& p_strPropiedad, QWidget* p_Form,
                   const QString& p_strInterfaz);
    // Disabled, light yellow (when the control has lngBackColor) and out of
    // the tab order.
    void DesHabilitar(const QString& p_strObjeto, const QString& p_strPropiedad, QWidget* p_Form,
                      const QString& p_strInterfaz);
    void Vaciar(const QString& p_strObjeto, const QString& p_strPropiedad, QWidget* p_Form,
                const QString& p_strInterfaz);
    void EnviarValor(const QString& p_strObjeto, const QString& p_strPropiedad, const QVariant& p_strValor,
                     QWidget* p_Form, const QString& p_strInterfaz);
    bool booObtenerReferenciaControl(QWidget* p_Form, const QString& p_strInterfaz, const QString& p_strObjeto,
                                     const QString& p_strPropiedad, QObject*& p_Control);
    // Gives every control that answers strIdioma the language, then sets up
    // the screen's bound controls from their formats and the dictionary.
    void InicializarInterfaz(QWidget* p_Form, const objmgr::clsgestorObjetos& p_GestorObjetos,
                             const QString& p_strInterfaz, const QString& p_strIdioma);

    QString strClaveCampoInterfaz(const QString& p_strObjeto, const QString& p_strPropiedad) const;
    // True for a blank name and for a loaded format (without regard to case).
    bool booExisteFormato(const QString& p_strFormato) const;
    // Copies the loaded format into p_Fto, all but lngNumeroMaximoDigitos.
    void CopiarFormato(const QString& p_strFto, clsFormato& p_Fto) const;

    // The value given to DesHabilitar's back colour: light yellow.
    static constexpr std::int32_t kColorDeshabilitado = 0xC0FFFF;

private:
    bool booCargarFormatos(InterfazAlmacenamiento* p_Almacen);
    bool booCargarInterfaces(InterfazAlmacenamiento* p_Almacen);
    bool booCargarDefiniciones(InterfazAlmacenamiento* p_Almacen);
    template <typename Conjunto, typename AgregarFila>
    bool booCargarConjuntos(const QString& p_strTitulo, platform::Collection<std::shared_ptr<Conjunto>>& p_Conjuntos,
                            platform::Collection<QString>& p_Campos, const platform::Collection<QString>& p_Tablas,
                            const platform::Collection<QString>& p_CamposOrdenacion, InterfazAlmacenamiento* p_Almacen,
                            AgregarFila&& p_AgregarFila);
    template <typename Conjunto>
    bool booAgregarElemento(platform::Collection<std::shared_ptr<Conjunto>>& p_Coleccion,
                            std::shared_ptr<Conjunto> p_Elemento);
    // The control of the binding for the five control operations, or null.
    QObject* ControlDeOperacion(QWidget* p_Form, const QString& p_strInterfaz, const QString& p_strObjeto,
                                const QString& p_strPropiedad);

    platform::Collection<OpcionFiltro> colOpciones;
};

}  // namespace screenmgr
