/*
 * Holds each user message of the library as a pair of literals and picks one by the language code.
 * strTextoCopia asks booCastellano once and then chooses the pair by its TextoCopia value. The
 * texts come back with their %1 and %2 marks still in place, for the caller to fill, and no state
 * is kept between calls.
 */
#include "backupmgr/TextosCopia.h"

#include "common/platform/TextTrim.h"

namespace backupmgr {

bool booCastellano(const QString& p_strIdioma) {
    // " c " counts as Castellano; an empty code does not, so it gives Euskera.
    return platform::trimBlanks(p_strIdioma).compare(QLatin1String("C"), Qt::CaseInsensitive) == 0;
}

QString strTextoCopia(TextoCopia p_Texto, const QString& p_strIdioma) {
    const bool cas = booCastellano(p_strIdioma);
    // There is no default branch, so a compiler that checks enum switches can point out a new
    // TextoCopia value without a text.
    switch (p_Texto) {
    case TextoCopia::NoComprimido:
        return cas ? QStringLiteral("No se ha podido comprimir el fichero")
                   : QStringLiteral("Fitxategia ezin izan da konprimatu");
    // Worded as a question, so the box that shows it has to offer an answer.
    case TextoCopia::Sobreescribir:
        return cas ? QStringLiteral("El Fichero ya existe ¿Desea sobreescribirlo?")
                   : QStringLiteral("Fitxategi hau badago. Gainean idatzi nahi duzu?");
    case TextoCopia::NoEsDeEsteEjercicio:
        return cas ? QStringLiteral("No se recuperarán los datos por no ser una copia de seguridad de este ejercicio")
                   : QStringLiteral(
                         "Ez dira berreskuratuko datuak ez izateagaitik oraingo ekitaldikoak segurtasun-kopia");
    // %2 takes one of the three Motivo texts in the same language, for example "...no es una copia
    // de seguridad completa: le faltan datos al final." Filling both marks in a single arg(a, b)
    // call keeps a path that itself contains "%2" from being filled a second time.
    case TextoCopia::CopiaDanada:
        return cas ? QStringLiteral("El fichero '%1' no es una copia de seguridad completa: %2.")
                   : QStringLiteral("'%1' fitxategia ez da segurtasun kopia oso bat: %2.");
    // The reasons begin in lower case and have no full stop because they end the sentence of
    // CopiaDanada, which brings its own.
    case TextoCopia::MotivoCabecera:
        return cas ? QStringLiteral("su cabecera está dañada") : QStringLiteral("goiburukoa hondatuta dago");
    case TextoCopia::MotivoIncompleta:
        return cas ? QStringLiteral("le faltan datos al final") : QStringLiteral("amaieran datuak falta zaizkio");
    case TextoCopia::MotivoVacia:
        return cas ? QStringLiteral("no contiene ningún fichero") : QStringLiteral("ez dauka fitxategirik");
    // The text tells the user that nothing has been recovered, so it is true only while no data
    // file has been replaced, or after all of them have been put back.
    case TextoCopia::FicheroAjeno:
        return cas ? QStringLiteral(
                         "La copia de seguridad '%1' contiene el fichero '%2', que no es un fichero de datos "
                         "del programa. No se ha recuperado nada.")
                   : QStringLiteral(
                         "'%1' segurtasun kopiak '%2' fitxategia dauka, eta hori ez da programaren "
                         "datu-fitxategi bat. Ez da ezer berreskuratu.");
    case TextoCopia::FicheroEnUso:
        return cas ? QStringLiteral(
                         "El fichero '%1' está abierto en este programa o en otro. Ciérrelo y vuelva a "
                         "intentarlo.")
                   : QStringLiteral(
                         "'%1' fitxategia programa honetan edo beste batean irekita dago. Itxi eta saiatu "
                         "berriro.");
    // One text covers two causes, a lock file of another user that cannot be written and one that
    // is no ordinary file, so the caller need not tell them apart. %1 is the data file and %2 the
    // lock file; swapping them would send the user to the wrong one.
    case TextoCopia::FicheroNoBloqueable:
        return cas ? QStringLiteral(
                         "No se puede reservar el fichero '%1' para usted solo: su archivo de bloqueo '%2' "
                         "es de otro usuario y usted no puede escribir en él, o no es un archivo corriente. "
                         "Pida a quien administre la carpeta que lo arregle.")
                   : QStringLiteral(
                         "Ezin da '%1' fitxategia zuretzat bakarrik gorde: '%2' blokeo-fitxategia beste "
                         "erabiltzaile batena da eta ezin duzu bertan idatzi, edo ez da fitxategi arrunta. "
                         "Eskatu karpeta kudeatzen duenari konpontzeko.");
    // The limits 30, 15 and 999.999.999 are written out in both languages and not taken from a
    // constant: if the header's field widths change, both literals must change with them.
    case TextoCopia::FicheroDemasiadoGrande:
        return cas ? QStringLiteral(
                         "El fichero '%1' no puede guardarse en una copia de seguridad: su carpeta admite 30 "
                         "caracteres, su nombre 15 y su tamaño 999.999.999 bytes.")
                   : QStringLiteral(
                         "'%1' fitxategia ezin da segurtasun kopian gorde: karpetak 30 karaktere onartzen "
                         "ditu, izenak 15 eta tamainak 999.999.999 byte.");
    // The one text that admits a file was left changed. %2 must name a copy that still exists,
    // since it is where the user is told to find the earlier content.
    case TextoCopia::NoDevuelto:
        return cas ? QStringLiteral(
                         "No se ha podido devolver el fichero '%1' a su estado anterior. Su contenido "
                         "anterior está en '%2'.")
                   : QStringLiteral(
                         "Ezin izan da '%1' fitxategia lehengo egoerara itzuli. Lehengo edukia '%2' "
                         "fitxategian dago.");
    case TextoCopia::BaseNoAbierta:
        return cas ? QStringLiteral("No se ha podido abrir la base de datos de trabajo '%1'.")
                   : QStringLiteral("Ezin izan da '%1' lan-datu basea ireki.");
    // Like DiscoLleno below, it states that nothing has been changed, so it belongs to checks made
    // before the first write or to a fully undone operation.
    case TextoCopia::NoEsFicheroCorriente:
        return cas ? QStringLiteral(
                         "El fichero '%1' es un enlace a otro archivo, tiene otro nombre o no es un archivo "
                         "corriente: no se usa. Pida a quien administre la carpeta que lo arregle. No se ha "
                         "cambiado nada.")
                   : QStringLiteral(
                         "'%1' fitxategia beste artxibo baterako esteka da, beste izen bat du edo ez da "
                         "fitxategi arrunta: ez da erabiltzen. Eskatu karpeta kudeatzen duenari konpontzeko. "
                         "Ez da ezer aldatu.");
    // %1 is a folder here, not a file as in most of the neighbouring texts.
    case TextoCopia::DiscoLleno:
        return cas ? QStringLiteral(
                         "No queda espacio en el disco de la carpeta '%1'. Libere espacio y vuelva a "
                         "intentarlo. No se ha cambiado nada.")
                   : QStringLiteral(
                         "'%1' karpetaren diskoan ez dago lekurik. Egin lekua eta saiatu berriro. Ez "
                         "da ezer aldatu.");
    // Differs from CopiaDanada in what failed: there the header or the file's length is wrong,
    // here an image does not expand. It too promises that nothing was recovered.
    case TextoCopia::ImagenDanada:
        return cas ? QStringLiteral(
                         "No se ha podido descomprimir el fichero: la copia de seguridad '%1' está dañada. No se "
                         "ha recuperado nada.")
                   : QStringLiteral(
                         "Fitxategia ezin izan da deskonprimatu: '%1' segurtasun kopia hondatuta dago. Ez da "
                         "ezer berreskuratu.");
    }
    // Reached only by a value outside the enumeration.
    return QString();
}

}  // namespace backupmgr
