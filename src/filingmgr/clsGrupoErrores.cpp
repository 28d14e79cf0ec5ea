/*
 * Keeps the error items of one group and adds up those of the whole branch below it. A group knows
 * its children only by key, so the count looks each one up in the collection handed in, which must
 * hold every descendant. lngNumeroErrores starts the recursion at depth 0 and lngContar throws on
 * a missing group, a cycle or an overflow, which the guard at the top turns into 0.
 */
#include "filingmgr/clsGrupoErrores.h"

#include "common/platform/TextTrim.h"
#include "common/platform/TextCase.h"
#include "filingmgr/FalloPresentacion.h"

#include <limits>

namespace filingmgr {

std::int16_t clsGrupoErrores::intImagen() const {
    const QString tipo = platform::upperCase(platform::trimBlanks(strTipoGrupo));
    if (tipo == QLatin1String("INFORMATIVO")) return 3;
    if (tipo == QLatin1String("GRUPO")) return 2;
    if (tipo == QLatin1String("ERROR")) return 1;
    return 0;
}

void clsGrupoErrores::AgregarError(const QString& p_strMensaje, const QString& p_strCampo, const QString& p_strValor) {
    colErrores.append(ElementoError{platform::trimBlanks(p_strMensaje), platform::trimBlanks(p_strCampo),
                                    platform::trimBlanks(p_strValor)});
}

std::int32_t clsGrupoErrores::lngNumeroErrores(const ColeccionGrupos& p_colErrores) const {
    std::int32_t total = 0;
    if (!platform::guardedRun(QStringLiteral("lngNumeroErrores"), [&] { total = lngContar(p_colErrores, 0); }))
        return 0;
    return total;
}

std::int32_t clsGrupoErrores::lngContar(const ColeccionGrupos& p_colErrores, int p_intProfundidad) const {
    // Children are always added after their parent, so a tree has no cycle;
    // a collection put together by hand could, and must not recurse forever.
    if (p_intProfundidad > p_colErrores.count())
        throw FalloPresentacion(QStringLiteral("Los grupos de errores forman un ciclo."));
    // Summed in 64 bits so that the limit can be tested before narrowing. A group with 2 items and
    // two children with 3 and 1 gives 6.
    std::int64_t total = colErrores.count();
    for (const auto& hijo : colHijos) {
        // A key that is found but holds a null pointer counts as missing too.
        const std::shared_ptr<clsGrupoErrores>* grupo = p_colErrores.find(hijo.value);
        if (!grupo || !*grupo)
            throw FalloPresentacion(QStringLiteral("No existe el grupo de errores '%1'.").arg(hijo.value));
        total += (*grupo)->lngContar(p_colErrores, p_intProfundidad + 1);
        if (total > std::numeric_limits<std::int32_t>::max()) throw FalloPresentacion(QStringLiteral("Desbordamiento"));
    }
    return static_cast<std::int32_t>(total);
}

void clsGrupoErrores::EliminarHijo(const QString& p_strClave) {
    platform::guardedRun(QStringLiteral("Eliminar Hijo"), [&] {
        // The key is normalised in the same way as the stored keys, so " g1 " removes "G1"; the
        // message quotes it as given.
        if (!colHijos.remove(platform::upperCase(platform::trimBlanks(p_strClave))))
            throw FalloPresentacion(QStringLiteral("No existe el grupo hijo '%1'.").arg(p_strClave));
    });
}

}  // namespace filingmgr
