// A stand-in for the print module in the filing library's tests: started as
// the real one is, "modulo_falso PARAMFILE", it reads from its parameter
// file (lines KEY=VALUE) what to do:
//   MODO=completo   an error file ending with the closing entry "209", exit 0
//   MODO=grave      an error file with a grave entry, closed by "210", exit 0
//   MODO=segv       writes two entries, then crashes (SIGSEGV)
//   MODO=matado     writes two entries, then is killed (SIGKILL)
//   MODO=nada       leaves the error file as it found it (empty), exit 0
//   MODO=borra      deletes the error file, exit 0
//   MODO=mitad      two entries and half of the closing one, exit 0
//   MODO=codigo     a complete error file, exit 4
//   MODO=lento      as "completo", after half a second
//   MODO=ejecucion  a grave execution error ("GRAVE"), yet closed by "209"
//   MODO=documentos as "completo", with the entry "236" that says where the
//                   "PDF" printer put the documents (CARPETAPDF), cut into
//                   lines of the description's width before a blank, as
//                   the module cuts it
// FICHEROERRORES names the error file and FORMATOS the format file whose
// record "ERROR" the lines are written in.
//
// Started by the main program in place of the real module (copied to
// ModImp/printmod of a test's main folder), its parameter file is the real
// one, an INI file: then MODO comes from the environment variable
// RD_MODULO_FALSO_MODO and FORMATOS defaults to the _PRN/F_LOG.TXT beside
// the program. With RD_MODULO_FALSO_REGISTRO naming a folder, the parameter
// file and the data file it names (FICHERODATOS) are first copied there, as
// "parametros.txt" and "datos.txt", for the test to read.
#include "filemgr/clsProcesadorFicheros.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QStringList>
#include <QTextStream>

#include <QThread>

#include <algorithm>
#include <csignal>
#include <utility>
#include <sys/resource.h>

namespace {

QString linea(const filemgr::clsProcesadorFicheros& p, int correlativo, const QString& codigo, const QString& tipo,
              const QString& descripcion) {
    filemgr::ColeccionTextos valores;
    for (const QString& v : {QString::number(correlativo), QString(), QStringLiteral("12345678Z"), QString(), codigo,
                             QString(), tipo, QString(), descripcion})
        valores.add(v);
    return p.strCOL_FTO(QStringLiteral("ERROR"), valores);
}

bool escribir(const QString& ruta, const QStringList& lineas, const QString& final = QString()) {
    QFile f(ruta);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append)) return false;
    for (const QString& l : lineas) f.write(l.toLatin1() + "\r\n");
    if (!final.isEmpty()) f.write(final.toLatin1());
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 2) return 99;
    QFile parametros(QString::fromLocal8Bit(argv[1]));
    if (!parametros.open(QIODevice::ReadOnly)) return 98;
    QHash<QString, QString> valores;
    for (const QString& l : QString::fromUtf8(parametros.readAll()).split(QLatin1Char('\n'))) {
        const int igual = l.indexOf(QLatin1Char('='));
        if (igual > 0) valores.insert(l.left(igual).trimmed(), l.mid(igual + 1).trimmed());
    }
    const QString modo = valores.value(QStringLiteral("MODO"), qEnvironmentVariable("RD_MODULO_FALSO_MODO"));
    const QString errores = valores.value(QStringLiteral("FICHEROERRORES"));
    const QString registro = qEnvironmentVariable("RD_MODULO_FALSO_REGISTRO");
    if (!registro.isEmpty()) {
        const QDir carpeta(registro);
        for (const auto& [origen, copia] :
             {std::pair{QString::fromLocal8Bit(argv[1]), QStringLiteral("parametros.txt")},
              std::pair{valores.value(QStringLiteral("FICHERODATOS")), QStringLiteral("datos.txt")}}) {
            QFile::remove(carpeta.filePath(copia));
            if (!QFile::copy(origen, carpeta.filePath(copia))) return 95;
        }
    }
    filemgr::clsProcesadorFicheros p;
    const QString formatos = valores.value(QStringLiteral("FORMATOS"),
                                           QCoreApplication::applicationDirPath() + QStringLiteral("/_PRN/F_LOG.TXT"));
    if (!p.booFormatos_Cargar(formatos)) return 97;

    const QStringList inicio = {
        linea(p, 0, QStringLiteral("001"), QStringLiteral("MEN"), QStringLiteral("Inicio del proceso")),
        linea(p, 1, QStringLiteral("098"), QStringLiteral("MEN"), QStringLiteral("Declaración procesada"))};
    const QString cierre =
        linea(p, 0, QStringLiteral("209"), QStringLiteral("MEN"), QStringLiteral("Proceso finalizado correctamente"));

    if (modo == QLatin1String("lento")) QThread::msleep(500);
    if (modo == QLatin1String("completo") || modo == QLatin1String("lento"))
        return escribir(errores, inicio + QStringList{cierre}) ? 0 : 4;
    if (modo == QLatin1String("documentos")) {
        QString texto = QStringLiteral("Los documentos PDF se han guardado en la carpeta ") +
                        valores.value(QStringLiteral("CARPETAPDF"));
        const qsizetype ancho =
            p.lngLongitudCampo(QStringLiteral("ERROR"), QString(), QStringLiteral("DESCRIPCION_ERROR"));
        QStringList lineas = inicio;
        for (bool primera = true; !texto.isEmpty(); primera = false) {
            const qsizetype blanco = texto.size() <= ancho ? texto.size() : texto.left(ancho + 1).lastIndexOf(u' ');
            const qsizetype corte = blanco > 0 ? blanco : std::min<qsizetype>(ancho, texto.size());
            lineas << linea(p, 0, primera ? QStringLiteral("236") : QStringLiteral("000"),
                            primera ? QStringLiteral("MEN") : QStringLiteral("-----"), texto.left(corte));
            texto = texto.mid(corte);
        }
        return escribir(errores, lineas + QStringList{cierre}) ? 0 : 4;
    }
    if (modo == QLatin1String("grave")) {
        const QStringList lineas = {
            inicio.at(0),
            linea(p, 1, QStringLiteral("213"), QStringLiteral("GRV"), QStringLiteral("Error inesperado al imprimir")),
            linea(p, 0, QStringLiteral("210"), QStringLiteral("MEN"),
                  QStringLiteral("Proceso finalizado con errores"))};
        return escribir(errores, lineas) ? 0 : 4;
    }
    if (modo == QLatin1String("ejecucion")) {
        const QStringList lineas = {
            inicio.at(0),
            linea(p, 0, QStringLiteral("200"), QStringLiteral("GRAVE"), QStringLiteral("Error grave de ejecución")),
            cierre};
        return escribir(errores, lineas) ? 0 : 4;
    }
    if (modo == QLatin1String("segv") || modo == QLatin1String("matado")) {
        escribir(errores, inicio);
        // No core file is left behind by the crash.
        struct rlimit sinCore {
            0, 0
        };
        setrlimit(RLIMIT_CORE, &sinCore);
        std::raise(modo == QLatin1String("segv") ? SIGSEGV : SIGKILL);
        return 0;
    }
    if (modo == QLatin1String("nada")) return 0;
    if (modo == QLatin1String("borra")) return QFile::remove(errores) ? 0 : 4;
    if (modo == QLatin1String("mitad")) return escribir(errores, inicio, cierre.left(cierre.size() / 4)) ? 0 : 4;
    if (modo == QLatin1String("codigo")) {
        escribir(errores, inicio + QStringList{cierre});
        return 4;
    }
    return 96;
}
