#include "retdesk/ClsConversionBD.h"

#include "retdesk/FalloPrograma.h"

#include "common/BFG_FIC.h"
#include "common/platform/Collection.h"
#include "common/platform/Database.h"
#include "common/platform/JetConversion.h"
#include "common/platform/MessageService.h"
#include "common/platform/NumberText.h"
#include "common/platform/Paths.h"
#include "common/platform/RuntimeFailure.h"
#include "common/platform/TextTrim.h"
#include "genval/clsFicheroTemporal.h"

#include <QFile>
#include <memory>

#include <cstdint>
#include <optional>

namespace retdesk {
namespace {

using platform::Database;
using platform::DatabaseError;

const QString kAlias = QStringLiteral("ORIGEN");

QString nombreSQL(const QString& p_strNombre) {
    QString n = p_strNombre;
    n.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + n + QLatin1Char('"');
}

QString fold(const QString& p_strNombre) { return platform::Collection<int>::fold(p_strNombre); }

// The engine answers that do not fail the version check with a box: a
// table or field that is not there, or a column the engine took for a
// parameter.
bool esFalloSilencioso(const DatabaseError& p_Error) {
    return p_Error.number() == DatabaseError::kItemNotFound || p_Error.number() == DatabaseError::kTooFewParameters;
}

void abrir(Database& p_Db, const QString& p_strRuta, bool p_booSoloLectura) {
    if (!p_Db.open(p_strRuta, false, p_booSoloLectura)) throw FalloPrograma(p_Db.lastError().description());
}

// The highest "NUMERO" of the database's "T_VERSION" as the number it is;
// nullopt (no box) for a missing table or column. No row, a value that is
// no whole number, and any other failure are raised.
std::optional<std::int64_t> versionDe(Database& p_Db) {
    platform::Snapshot s = p_Db.openSnapshot(QStringLiteral("SELECT MAX(\"NUMERO\") FROM \"T_VERSION\""));
    if (!s.isOpen()) {
        if (esFalloSilencioso(s.error())) return std::nullopt;
        throw FalloPrograma(s.error().description());
    }
    if (s.eof() || s.isNull(0)) throw FalloPrograma(strTextoUsoNull());
    const auto numero = platform::parseNumber(s.value(0));
    if (!numero) throw FalloPrograma(strTextoTiposDistintos());
    const auto entero = platform::toWholeNumber(*numero, platform::Rounding::HalfToEven);
    if (!entero) throw FalloPrograma(strTextoDesbordamiento());
    return *entero;
}

// The version of a database file, or nullopt when it cannot be told (the
// file cannot be read, has no "T_VERSION" or no number in it).
std::optional<std::int64_t> versionDeFichero(const QString& p_strRuta) {
    Database db;
    if (!db.open(p_strRuta, false, true)) return std::nullopt;
    return platform::guardedStepSilent(std::optional<std::int64_t>(), [&] { return versionDe(db); });
}

}  // namespace

void ClsConversionBD::AgregarTablasNuevas(const QString& p_strConsulta) {
    platform::guardedRun(QStringLiteral("Agregar Consultas Nuevas"), [&] {
        if (!p_strConsulta.isEmpty()) colTablasNuevas << p_strConsulta;
    });
}

void ClsConversionBD::AgregarTablas(const QString& p_strTabla) {
    platform::guardedRun(QStringLiteral("Agregar Tablas"), [&] {
        if (!p_strTabla.isEmpty()) colTablas << p_strTabla;
    });
}

bool ClsConversionBD::booEsNuevaVersion(const QString& p_strBDVersionAnterior, const QString& p_strBDNuevaVersion) {
    bool booFallo = false;
    if (platform::trimBlanks(p_strBDVersionAnterior).isEmpty()) {
        platform::showInformation(QString(), QStringLiteral("Debe establecer el parametro 'strVersionAnterior'."));
        booFallo = true;
    }
    if (platform::trimBlanks(p_strBDNuevaVersion).isEmpty()) {
        platform::showInformation(QString(), QStringLiteral("Debe establecer el parametro 'strVersionActual'."));
        booFallo = true;
    }
    if (booFallo) return false;

    return platform::guardedStep(QStringLiteral("Nueva Versión"), false, [&] {
        Database anterior;
        Database nueva;
        abrir(anterior, platform::trimBlanks(p_strBDVersionAnterior), true);
        abrir(nueva, platform::trimBlanks(p_strBDNuevaVersion), true);
        for (const QString& tabla : colTablasNuevas) {
            if (!anterior.hasTable(tabla)) return false;
            const auto version = versionDe(nueva);
            if (!version) return false;
            if (*version < -32768 || *version > 32767) throw FalloPrograma(strTextoDesbordamiento());
            platform::Snapshot fila = anterior.openSnapshot(
                QStringLiteral("SELECT * FROM \"T_VERSION\" WHERE \"NUMERO\" = ?"), {static_cast<qint64>(*version)});
            if (!fila.isOpen()) {
                if (esFalloSilencioso(fila.error())) return false;
                throw FalloPrograma(fila.error().description());
            }
            if (fila.eof()) return false;
            // A file made for a later version as well holds the current
            // number too, but it is not of the current version.
            const auto propia = versionDe(anterior);
            if (!propia || *propia > *version) return false;
        }
        return true;
    });
}

bool ClsConversionBD::booTranspasarDatos(const QString& p_strBD_Origen, const QString& p_strBD_Destino,
                                         bool& p_booComprobarVersion) {
    m_colColumnasOmitidas.clear();
    bool booFallo = false;
    if (platform::trimBlanks(p_strBD_Origen).isEmpty()) {
        platform::showInformation(QString(), QStringLiteral("Debe establecer el parametro 'strBD_Origen'."));
        booFallo = true;
    }
    if (platform::trimBlanks(p_strBD_Destino).isEmpty()) {
        platform::showInformation(QString(), QStringLiteral("Debe establecer el parametro 'strBD_Destino'."));
        booFallo = true;
    }
    if (booFallo) return false;
    const QString strOrigenDado = platform::trimBlanks(p_strBD_Origen);
    const QString destino = platform::trimBlanks(p_strBD_Destino);

    return platform::guardedStep(QStringLiteral("Transpasar Datos"), false, [&] {
        // A Jet file of the Windows editions (told by its header) is read
        // through a copy in our own form, and its rows always go through the
        // template: the copy holds the tables, not the design around them.
        const bool booJet = platform::looksLikeJet(strOrigenDado);
        std::unique_ptr<platform::ConvertedJetCopy> copiaJet;
        QString origen = strOrigenDado;
        if (booJet) {
            copiaJet = std::make_unique<platform::ConvertedJetCopy>(strOrigenDado, platform::tempFolder());
            if (copiaJet->path().isEmpty()) throw FalloPrograma(copiaJet->error().description());
            origen = copiaJet->path();
        }
        // Rows of a later edition's design would lose what this one cannot
        // hold; such a database is not brought into the older design.
        const auto versionOrigen = versionDeFichero(origen);
        const auto versionPlantilla = versionDeFichero(StrBDVacia);
        if (versionOrigen && versionPlantilla && *versionOrigen > *versionPlantilla)
            throw FalloPrograma(QStringLiteral("La base de datos '") + strOrigenDado +
                                QStringLiteral("' es de una versión posterior a la del programa (versión %1; el "
                                               "programa trabaja con la versión %2) y no se puede convertir.")
                                    .arg(*versionOrigen)
                                    .arg(*versionPlantilla));

        if (!booJet && p_booComprobarVersion && booEsNuevaVersion(origen, StrBDVacia))
            return BFG_FIC::booCopiarFichero(origen, destino);

        genval::clsFicheroTemporal temporal;
        const QString strTemporal = temporal.strCrear(QString());
        if (strTemporal.isEmpty())
            throw FalloPrograma(QStringLiteral("No se ha podido crear un fichero temporal en ") +
                                platform::tempFolder());
        if (!BFG_FIC::booCopiarFichero(StrBDVacia, strTemporal)) return false;
        if (!booCopiarRegistrosTablas(origen, strTemporal)) return false;
        if (!BFG_FIC::booCopiarFichero(strTemporal, destino)) return false;
        // The copy was this operation's own: nobody else knows its lock file.
        // Its lock file's name comes from the copy's, which must still be there.
        const QString strCerrojo = Database::lockFilePath(strTemporal);
        QFile::remove(strTemporal);
        QFile::remove(strCerrojo);
        return true;
    });
}

bool ClsConversionBD::booCopiarRegistrosTablas(const QString& p_strOrigen, const QString& p_strDestino) {
    return platform::guardedStep(QStringLiteral("Copia Registro de Tablas"), false, [&] {
        if (p_strDestino.isEmpty()) return true;
        Database destino;
        abrir(destino, p_strDestino, false);
        TraspasarFilas(destino, p_strOrigen);
        destino.close();
        if (!m_colColumnasOmitidas.isEmpty())
            platform::showInformation(
                QStringLiteral("Copia Registro de Tablas"),
                QStringLiteral("Las siguientes columnas de la base de datos anterior no existen en la versión actual; "
                               "sus datos no se han traspasado:\r\n") +
                    m_colColumnasOmitidas.join(QStringLiteral("\r\n")));
        return true;
    });
}

// Every table is emptied first, then every table filled, in the order
// listed (parents before the tables that refer to them). The destination is
// a temporary copy that reaches the working database only when all of this
// succeeded, so a failure half way loses nothing.
void ClsConversionBD::TraspasarFilas(Database& p_Destino, const QString& p_strOrigen) {
    for (const QString& tabla : colTablas)
        if (!p_Destino.execute(QStringLiteral("DELETE FROM ") + nombreSQL(tabla)))
            throw FalloPrograma(p_Destino.lastError().description());
    if (p_strOrigen.isEmpty()) return;

    // Opened on its own as well, so that it is held shared (and known to be
    // a database) while its rows are read through the destination.
    Database origen;
    abrir(origen, p_strOrigen, true);
    if (!p_Destino.execute(QStringLiteral("ATTACH DATABASE ? AS ") + nombreSQL(kAlias), {origen.path()}))
        throw FalloPrograma(p_Destino.lastError().description());
    struct Separar {
        Database& db;
        ~Separar() { db.execute(QStringLiteral("DETACH DATABASE ") + nombreSQL(kAlias)); }
    } separar{p_Destino};

    for (const QString& tabla : colTablas) {
        const auto columnasDestino = p_Destino.fieldNames(tabla);
        if (!columnasDestino) throw FalloPrograma(p_Destino.lastError().description());
        const auto columnasOrigen = origen.fieldNames(tabla);
        if (!columnasOrigen) throw FalloPrograma(origen.lastError().description());
        QStringList destinoPlegadas;
        for (const QString& c : *columnasDestino) destinoPlegadas << fold(c);
        QStringList comunes;
        for (const QString& c : *columnasOrigen) {
            if (destinoPlegadas.contains(fold(c)))
                comunes << nombreSQL(c);
            else
                m_colColumnasOmitidas << tabla + QLatin1Char('.') + c;
        }
        if (comunes.isEmpty()) continue;
        const QString lista = comunes.join(QStringLiteral(", "));
        const QString sql = QStringLiteral("INSERT INTO main.%1 (%2) SELECT %2 FROM %3.%1")
                                .arg(nombreSQL(tabla), lista, nombreSQL(kAlias));
        if (!p_Destino.execute(sql)) throw FalloPrograma(p_Destino.lastError().description());
    }
}

}  // namespace retdesk
