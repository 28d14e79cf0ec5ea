// A record format edited in memory, shown in its views and written as
// definition lines.
#include "filemgr/ClsFormato.h"

#include "filemgr/AjusteTexto.h"
#include "filemgr/FalloFicheros.h"

#include <limits>

namespace filemgr {

using namespace texto;

namespace {

// The one key that an empty field can hold: AgregarCampoVacio inserts under it and booBorrarCampo
// looks for it when no name is given, so both must go on using the same text.
const QString kCampoVacio = QStringLiteral("CPO_KKK");

}  // namespace

// --- Editing

bool ClsFormato::booBorrarCampo(const QString& p_strCampo) {
    const QString titulo = QStringLiteral("Error del Campo");
    return platform::guardedStep(titulo, false, [&] {
        // An empty name means the pending empty field only after AgregarCampoVacio has been
        // called. The counter never falls, so a second removal with an empty name still looks for
        // "CPO_KKK" and the box shows that key; with the counter at 0 the empty name itself is
        // looked up.
        const QString clave = p_strCampo.isEmpty() && intCamposVacios_ > 0 ? kCampoVacio : p_strCampo;
        if (!colCampos_.remove(clave)) {
            platform::showInformation(
                titulo, QStringLiteral("No existe ' ") + clave + QStringLiteral("' en la Colección de Formato"));
            return false;
        }
        return true;
    });
}

void ClsFormato::AgregarCampoVacio(const QString& p_strAntes) {
    const QString titulo = QStringLiteral("Agregar Vacío");
    platform::guardedStep(titulo, false, [&] {
        const int posicion = colCampos_.indexOf(p_strAntes);
        // indexOf answers 0 for a name that is not there, since positions count from 1. With the
        // named member at position 3, the empty field takes 3 and that member moves to 4.
        if (posicion == 0 || colCampos_.contains(kCampoVacio) ||
            !colCampos_.insertAt(posicion, std::make_unique<ClsCampo>(), kCampoVacio)) {
            platform::showInformation(titulo, QStringLiteral("No puede insertar dos Campos vacíos a la vez"));
            return false;
        }
        return true;
    });
    // Only whether it is above zero matters: it stays there.
    if (intCamposVacios_ < std::numeric_limits<std::int16_t>::max()) ++intCamposVacios_;
}

bool ClsFormato::booAgregarCampo(const ColeccionTextos& p_Datos, bool p_booConClave, const QString& p_strAntes) {
    return platform::guardedStep(QStringLiteral("Agregar Campo"), false, [&] {
        // The field is complete and its name checked before the collection is touched, so a
        // failure up to the insertion leaves the format as it was.
        auto campo = std::make_unique<ClsCampo>();
        campo->AsignarPropiedades(p_Datos, p_booConClave);
        const QString nombre = campo->strNombreCampo();
        // A field added by editing without a name could be reached by no
        // later operation, not even to remove it.
        if (p_booConClave && nombre.isEmpty()) throw FalloFicheros(QStringLiteral("El campo no tiene nombre."));
        // One past the last member appends: with 4 members the field goes in at 5.
        int posicion = colCampos_.count() + 1;
        if (!p_strAntes.isEmpty()) {
            posicion = colCampos_.indexOf(p_strAntes);
            if (posicion == 0) throw FalloFicheros(strTextoClaveInexistente());
        }
        // Fields and tables share one key space, so a field is also refused when a table has its
        // name. The position pass is not run here; booAgregar_LngIni_Campos is the step that
        // places the members.
        if (!colCampos_.insertAt(posicion, std::move(campo), nombre)) throw FalloFicheros(strTextoClaveDuplicada());
        return true;
    });
}

bool ClsFormato::booModificarCampo(const QString& p_strCampo, const ColeccionTextos& p_Datos) {
    return platform::guardedStep(QStringLiteral("Modificar Campo"), false, [&] {
        // The description must carry "CPO_NOM" even when the name stays the same, because it
        // decides between changing the field in place and replacing it.
        const QString* nuevo = p_Datos.find(QStringLiteral("CPO_NOM"));
        if (!nuevo) throw FalloFicheros(strTextoClaveInexistente());
        auto* miembro = colCampos_.find(p_strCampo);
        if (!miembro) throw FalloFicheros(strTextoClaveInexistente());
        // Both names are compared trimmed and upper-cased, so " nif" against "NIF" is no new name
        // and the existing object keeps its place and key.
        if (strNormalizar(p_strCampo) == strNormalizar(*nuevo)) {
            // campo() gives nullptr for a table, which cannot be edited as a field and ends here
            // as a type mismatch.
            ClsCampo* campo = (*miembro)->campo();
            if (!campo) throw FalloFicheros(strTextoTiposNoCoinciden());
            campo->AsignarPropiedades(p_Datos, true);
            return true;
        }
        // A new name: the new field takes the old one's place, and the old
        // one goes only once the new one is in.
        auto campo = std::make_unique<ClsCampo>();
        campo->AsignarPropiedades(p_Datos, true);
        // The name is copied out now because the insertion below moves the field away.
        const QString nombre = campo->strNombreCampo();
        if (nombre.isEmpty()) throw FalloFicheros(QStringLiteral("El campo no tiene nombre."));
        // Inserting at the old field's position pushes the old one back: with the old field at 3,
        // the new one takes 3 and the old one waits at 4 until it is removed, which brings the
        // later members back to their places. A name already taken throws before anything has
        // changed.
        if (!colCampos_.insertAt(colCampos_.indexOf(p_strCampo), std::move(campo), nombre))
            throw FalloFicheros(strTextoClaveDuplicada());
        return booBorrarCampo(p_strCampo);
    });
}

// --- Views

bool ClsFormato::booGridCampos(ColeccionTextos& p_Lineas) const {
    return platform::guardedStep(QStringLiteral("Grid Campos"), false, [&] {
        bool ok = true;
        for (const auto& e : colCampos_) {
            if (const ClsCampo* c = e.value->campo()) {
                c->PropiedadesGrid(p_Lineas);
            } else {
                // The loop goes on after the box, so a format with two tables shows it twice and
                // still lists every field.
                platform::showInformation(QStringLiteral("Carga de Campos"),
                                          QStringLiteral("Esta intentando cargar una Tabla en un Grid Campos"));
                ok = false;
            }
        }
        return ok;
    });
}

void ClsFormato::ObtenerResumen(ColeccionTextos& p_Lineas) const {
    platform::guardedRunSilent([&] {
        AgregarCabeceraFormato(p_Lineas, strNombre_);
        const QString sangria = QStringLiteral("    ");
        for (const auto& e : colCampos_) {
            // Each member has its own guard inside the outer one, so a member that fails loses
            // only its remaining lines and the next one is still listed.
            platform::guardedRunSilent([&] {
                if (const ClsCampo* c = e.value->campo()) {
                    p_Lineas.add(sangria + c->strResumenPropiedades());
                } else {
                    // A member is either a field or a table, so once campo() has given nullptr the
                    // table is dereferenced without a further check.
                    const clsTabla& t = *e.value->tabla();
                    p_Lineas.add(sangria + QStringLiteral("Tabla: ") + t.strNombre() + QStringLiteral(", ") +
                                 QString::number(t.lngFilas()) + QStringLiteral(" filas"));
                    // The rows do not multiply these lines: a table of 3 fields and 10 rows adds 4
                    // lines, its own and one per field.
                    for (const auto& f : t.colCampos()) p_Lineas.add(sangria + f.value->strResumenPropiedades());
                }
            });
        }
    });
}

bool ClsFormato::booLstbox_Maestro_For(ColeccionDatos& p_Maestro, ColeccionTextos& p_colList) const {
    return platform::guardedStep(QStringLiteral("Listbox Maestro"), false, [&] {
        p_colList.clear();
        AgregarCabeceraFormato(p_colList, strNombre_);
        // Declared outside the loop so that one member's call can hand the object it reached to
        // the next, whether field or table.
        QString objetoActual;
        bool ok = true;
        for (const auto& e : colCampos_) {
            const bool miembroOk = e.value->campo()
                                       ? e.value->campo()->booLstbox_Maestro(p_Maestro, p_colList, objetoActual)
                                       : e.value->tabla()->booLstbox_Maestro(p_Maestro, p_colList, objetoActual);
            // A failed member lowers the result but does not end the listing, unlike
            // booFicheroFormato, which stops at the first failure.
            if (!miembroOk) ok = false;
        }
        return ok;
    });
}

void ClsFormato::ObtenerInforme(ColeccionTextos& p_Lineas) const {
    platform::guardedRun(QStringLiteral("Obtener Informe"), [&] {
        AgregarCabeceraFormato(p_Lineas, strNombre_);
        // One running number serves the whole report: a field takes the next one, from 1 on, and a
        // table is handed the counter itself.
        std::int32_t numero = 0;
        for (const auto& e : colCampos_) {
            if (const ClsCampo* c = e.value->campo())
                c->ObtenerInforme(0, p_Lineas, ++numero);
            else
                e.value->tabla()->ObtenerInforme(p_Lineas, numero);
        }
        p_Lineas.add(QString());
        p_Lineas.add(QStringLiteral("    Formato: ") + strNombre_ + QStringLiteral("  tiene longitud de Registro ") +
                     QString::number(lnglongitud()));
    });
}

void ClsFormato::ObtenerDatosFormato(ListaDatosCampos& p_Datos) const {
    platform::guardedRun(QStringLiteral("Obtener Informe"), [&] {
        std::int32_t numero = 0;
        for (const auto& e : colCampos_) {
            if (const ClsCampo* c = e.value->campo()) {
                DatosCampo entrada;
                // The format's name must go in first: the values of an entry have no keys and are
                // known by their order alone.
                entrada.add(strNombre_);
                // The number comes before the 0 here, while ClsCampo::ObtenerInforme takes the 0
                // first; both are plain integers, so a swap would compile unnoticed.
                c->ObtenerDatosCampo(++numero, 0, entrada);
                p_Datos.add(std::move(entrada));
            } else {
                e.value->tabla()->ObtenerDatosTabla(p_Datos, numero, strNombre_);
            }
        }
    });
}

// --- The definition file

bool ClsFormato::booFicheroFormato(const QString& p_strSeparador, ColeccionTextos& p_Lineas) const {
    return platform::guardedStep(QStringLiteral("Fichero Formato"), false, [&] {
        p_Lineas.add(QStringLiteral(" "));
        for (const auto& e : colCampos_) {
            const bool ok = e.value->campo()
                                ? e.value->campo()->booFicheroFormato(strNombre_, p_strSeparador, p_Lineas)
                                : e.value->tabla()->booFicheroFormato(strNombre_, p_strSeparador, p_Lineas);
            // Lines added before the failure stay in p_Lineas, so a caller that gets false holds a
            // partial definition.
            if (!ok) return false;
        }
        return true;
    });
}

}  // namespace filemgr
