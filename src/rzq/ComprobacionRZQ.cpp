/*
 * Decides whether the working database named in an INI is usable, and reports the verdict both as
 * an exit status and as a small text file in INI form. intEjecutar hands its single argument to
 * Comprobar, then passes the ResultadoComprobacion it gets back to booEscribirResultado. Comprobar
 * works through settings, opening, integrity and design in that order and returns at the first
 * failure, so each stage relies on those before it. From the opening on, a Buzon replaces the
 * process-wide message service, and its texts become detail lines when the design stage fails.
 */
#include "rzq/ComprobacionRZQ.h"

#include "common/platform/Database.h"
#include "common/platform/FileReplace.h"
#include "common/platform/MessageService.h"
#include "common/platform/Paths.h"
#include "common/platform/ProfileIni.h"
#include "common/platform/SharedFolder.h"
#include "common/platform/TextCodec.h"
#include "common/platform/TextTrim.h"
#include "querymgr/clsGestorConexSQL.h"
#include "storemgr/clsInterfazAlmacDAO36.h"

#include <QDateTime>
#include <QFile>

#include <memory>

#include <sys/stat.h>

namespace rzq {
namespace {

using platform::DatabaseError;

// The quick check can answer with many rows for a badly damaged database; the details keep the
// first 20.
constexpr int kMaximoLineasIntegridad = 20;

// Keeps the texts of the boxes the checks would show, and answers each
// box the way that ends it (Cancel, No, Abort): nothing waits for a person.
class Buzon : public platform::MessageService {
public:
    // previo_ must take the current service before this one is installed, since the destructor
    // puts it back. Nested instances therefore have to end in reverse order.
    Buzon() : previo_(&platform::messageService()) { platform::installMessageService(this); }
    ~Buzon() override { platform::installMessageService(previo_); }
    // A copy's destructor would restore previo_ while the original was still collecting.
    Buzon(const Buzon&) = delete;
    Buzon& operator=(const Buzon&) = delete;

    platform::MessageAnswer show(const platform::MessageBoxRequest& p_Peticion) override {
        QString linea = p_Peticion.text;
        // The pair goes first so that "a\r\nb" becomes "a b"; replacing the lone line feed first
        // would leave the carriage return in the text.
        linea.replace(QLatin1String("\r\n"), QLatin1String(" ")).replace(QLatin1Char('\n'), QLatin1Char(' '));
        colTextos << (p_Peticion.title.isEmpty() ? linea : p_Peticion.title + QStringLiteral(": ") + linea);
        switch (p_Peticion.buttons) {
        case platform::MessageButtons::Ok: return platform::MessageAnswer::Ok;
        case platform::MessageButtons::YesNo: return platform::MessageAnswer::No;
        case platform::MessageButtons::AbortRetryIgnore: return platform::MessageAnswer::Abort;
        default: return platform::MessageAnswer::Cancel;
        }
    }
    QStringList colTextos;

private:
    platform::MessageService* previo_;
};

// The result is rebuilt at the next start: it replaces the last one whole,
// without waiting for the disk. In a shared work folder every user's start
// writes it again.
bool booReemplazarSinForzar(const QString& p_strDestino, const QByteArray& p_Bytes) {
    struct stat previo {};
    const QByteArray destino = QFile::encodeName(p_strDestino);
    // The mask drops the file type bits, so a mode of 0100640 gives 0640. A destination that
    // cannot be examined, such as one not yet created, starts from 0666. shareWithFolder then
    // works on the open descriptor.
    const mode_t modo = ::stat(destino.constData(), &previo) == 0 ? (previo.st_mode & 07777) : 0666;
    return platform::replaceFileUnsynced(p_strDestino, p_Bytes, modo, [&](int fd) {
        platform::shareWithFolder(fd, p_strDestino);
        return true;
    });
}

// A line break inside a value would split its "key=value" line in the result file. Each character
// is replaced separately, so a CRLF pair leaves two spaces.
QString unaLinea(QString p_strTexto) {
    p_strTexto.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return p_strTexto;
}

}  // namespace

QString strEstado(int p_intCodigo) {
    switch (p_intCodigo) {
    case kCorrecta: return QStringLiteral("CORRECTA");
    case kArgumentos: return QStringLiteral("SIN DATOS");
    case kNoAccesible: return QStringLiteral("NO ACCESIBLE");
    case kDanada: return QStringLiteral("DAÑADA");
    case kDiseno: return QStringLiteral("DISEÑO INCORRECTO");
    default: return QStringLiteral("SIN RESULTADO");
    }
}

ResultadoComprobacion Comprobar(const QString& p_strFicheroINI, const QString& p_strCarpetaPrincipal) {
    ResultadoComprobacion r;
    const QString ini = platform::findExisting(platform::toSlashes(platform::trimBlanks(p_strFicheroINI)));
    // The code is still the initial kArgumentos, and strFichero is empty, so no result file gets
    // written for this case.
    if (ini.isEmpty()) {
        r.colDetalles << QStringLiteral("No se encuentra el archivo de configuración '") + p_strFicheroINI +
                             QStringLiteral("'.");
        return r;
    }
    // Read before the database setting is tested, so that a missing database can still be reported
    // in the result file.
    r.strFichero = platform::toSlashes(
        platform::trimBlanks(platform::readProfileString(ini, QStringLiteral("RZQ"), QStringLiteral("ArchivoRZQ"))));
    r.strBaseDatos = platform::toSlashes(platform::trimBlanks(
        platform::readProfileString(ini, QStringLiteral("RZQ_AGREGAR"), QStringLiteral("Archivo"))));
    if (r.strBaseDatos.isEmpty()) {
        r.colDetalles << QStringLiteral(
            "El archivo de configuración no indica la base de datos (RZQ_AGREGAR, Archivo).");
        return r;
    }

    Buzon buzon;
    auto db = std::make_shared<platform::Database>();
    if (!db->open(r.strBaseDatos, false, true)) {
        const int numero = db->lastError().number();
        // Only these two errors mean damage; any other failure to open, such as a missing file,
        // counts as not accessible.
        const bool danada = numero == DatabaseError::kUnrecognizedFormat || numero == DatabaseError::kCorrupt;
        r.intCodigo = danada ? kDanada : kNoAccesible;
        r.colDetalles << unaLinea(db->lastError().description());
        return r;
    }

    platform::Snapshot integridad = db->openSnapshot(QStringLiteral("SELECT * FROM pragma_quick_check"));
    // A check that cannot even run is taken as damage.
    if (!integridad.isOpen()) {
        r.intCodigo = kDanada;
        r.strIntegridad = unaLinea(integridad.error().description());
        r.colDetalles << r.strIntegridad;
        return r;
    }
    QStringList lineas;
    for (; !integridad.eof(); integridad.moveNext()) lineas << unaLinea(integridad.value(0));
    r.strIntegridad = lineas.isEmpty() ? QString() : lineas.first();
    // Sound means exactly one row reading "ok". No rows at all, or "ok" with anything beside it,
    // counts as damaged.
    if (lineas != QStringList{QStringLiteral("ok")}) {
        r.intCodigo = kDanada;
        r.colDetalles << lineas.mid(0, kMaximoLineasIntegridad);
        return r;
    }

    // The design the reference database's connections expect.
    storemgr::clsInterfazAlmacDAO36 lectura;
    querymgr::clsGestorConexSQL conexiones;
    storemgr::ListaDiseño diseno;
    const QString referencia = platform::joinPath(p_strCarpetaPrincipal, QStringLiteral("TD560R04.MDB"));
    if (!lectura.booConectar(referencia, false, true) || !conexiones.booCargarConexiones(&lectura)) {
        r.intCodigo = kDiseno;
        r.colDetalles << QStringLiteral("No se puede leer el diseño de la base de datos de referencia '") + referencia +
                             QStringLiteral("'.");
        r.colDetalles << buzon.colTextos;
        return r;
    }
    for (const auto& conexion : conexiones.Conexiones()) {
        // Import connections are left out, so the working database is not required to hold what
        // they name.
        if (querymgr::clsGestorConexSQL::booConexionImportacion(conexion.key)) continue;
        conexion.value.DiseñoBaseDatos(diseno, platform::Collection<QString>());
    }
    storemgr::clsInterfazAlmacDAO36 trabajo;
    // Shares the connection already opened and checked instead of opening the file again.
    trabajo.Dtb(db);
    if (!trabajo.booValidarDiseñoBaseDatos(diseno).toBool()) {
        r.intCodigo = kDiseno;
        r.colDetalles << buzon.colTextos;
        if (buzon.colTextos.isEmpty())
            r.colDetalles << QStringLiteral("El diseño de la base de datos no es el esperado.");
        return r;
    }
    r.intCodigo = kCorrecta;
    return r;
}

bool booEscribirResultado(const ResultadoComprobacion& p_Resultado) {
    if (p_Resultado.strFichero.isEmpty()) return false;
    QStringList lineas;
    lineas << QStringLiteral("[RZQ]") << QStringLiteral("Resultado=%1").arg(p_Resultado.intCodigo)
           << QStringLiteral("Estado=") + strEstado(p_Resultado.intCodigo)
           << QStringLiteral("BaseDatos=") + p_Resultado.strBaseDatos
           << QStringLiteral("Integridad=") + p_Resultado.strIntegridad
           << QStringLiteral("Fecha=") + QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))
           << QString() << QStringLiteral("[Detalles]");
    // Keys count from 1. The detail is substituted last, so a "%1" inside its text stays as it is.
    for (int i = 0; i < p_Resultado.colDetalles.size(); ++i)
        lineas << QStringLiteral("%1=%2").arg(i + 1).arg(p_Resultado.colDetalles[i]);
    return booReemplazarSinForzar(platform::resolvePath(p_Resultado.strFichero),
                                  platform::encode(lineas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
}

int intEjecutar(const QStringList& p_colArgumentos, const QString& p_strCarpetaPrincipal) {
    if (p_colArgumentos.size() != 1) return kArgumentos;
    const ResultadoComprobacion r = Comprobar(p_colArgumentos.first(), p_strCarpetaPrincipal);
    const bool escrito = booEscribirResultado(r);
    // Only a success is downgraded: a damaged database whose result cannot be written still
    // returns 3, not 5.
    if (r.intCodigo == kCorrecta && !escrito) return kSinResultado;
    return r.intCodigo;
}

}  // namespace rzq
