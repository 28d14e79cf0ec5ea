#pragma once
// What the file processor's tests share: the small format and golden files
// of tests/data, written in the repository as UTF-8 with LF line ends and
// turned into the Windows-1252, CRLF files the processor reads and writes
// before any comparison; a scratch folder; and looking at the boxes shown.

#include "filemgr/clsProcesadorFicheros.h"
#include "common/platform/MessageService.h"
#include "common/platform/TextCodec.h"
#include "common/platform/TextFile.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "common/testing/QStringPrinter.h"

namespace filemgr::prueba {

// A file of tests/data as the text it holds (UTF-8 in the repository).
inline QString strTextoDatos(const QString& p_strNombre) {
    QFile f(QStringLiteral(RD_FILEMGR_TEST_DATA) + u'/' + p_strNombre);
    if (!f.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "missing test data " << p_strNombre.toStdString();
        return QString();
    }
    return QString::fromUtf8(f.readAll());
}

// The bytes the system writes for these lines: Windows-1252, each line
// ended by CR LF.
inline QByteArray bytesAnsi(const QStringList& p_colLineas) {
    QByteArray out;
    for (const QString& l : p_colLineas) out += platform::encode(l) + "\r\n";
    return out;
}

class CarpetaPrueba {
public:
    QString ruta(const QString& p_strNombre) const { return dir_.filePath(p_strNombre); }

    // Writes the text's lines as a definition file would be shipped.
    QString escribirAnsi(const QString& p_strNombre, const QString& p_strTexto) const {
        const QString r = ruta(p_strNombre);
        EXPECT_TRUE(platform::writeTextLines(r, platform::splitLines(p_strTexto)));
        return r;
    }

    QByteArray bytes(const QString& p_strNombre) const {
        QFile f(ruta(p_strNombre));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

private:
    QTemporaryDir dir_;
};

// Loads the definition text into the processor through a 1252 file.
inline bool booCargar(clsProcesadorFicheros& p_Proc, const CarpetaPrueba& p_Carpeta, const QString& p_strTexto,
                      const QString& p_strNombre = QStringLiteral("F_PRUEBA.TXT")) {
    return p_Proc.booFormatos_Cargar(p_Carpeta.escribirAnsi(p_strNombre, p_strTexto));
}

inline QStringList textos(const ColeccionTextos& p_Col) {
    QStringList out;
    for (const auto& e : p_Col) out << e.value;
    return out;
}

inline ColeccionTextos coleccion(const QStringList& p_colTextos) {
    ColeccionTextos c;
    for (const QString& t : p_colTextos) c.add(t);
    return c;
}

// A value map from "K_n" = text pairs, in order.
inline ColeccionTextos mapa(std::initializer_list<std::pair<const char*, const char*>> p_Pares) {
    ColeccionTextos c;
    for (const auto& [k, v] : p_Pares) c.add(QString::fromUtf8(v), QString::fromUtf8(k));
    return c;
}

// Title and text of every box, "title|text".
inline QStringList cajas(const platform::MessageRecorder& p_Grabadora) {
    QStringList out;
    for (const auto& r : p_Grabadora.requests()) out << r.title + u'|' + r.text;
    return out;
}

// The same of the boxes without an icon alone.
inline QStringList cajasSinIcono(const platform::MessageRecorder& p_Grabadora) {
    QStringList out;
    for (const auto& r : p_Grabadora.requests())
        if (r.kind == platform::MessageKind::Plain) out << r.title + u'|' + r.text;
    return out;
}

// Every format, field and table the processor holds, one line each with
// every attribute and the positions of row 1: two processors hold the same
// formats when their descriptions are equal.
inline QString strDescripcionCampo(const QString& p_strDonde, const ClsCampo& c) {
    return p_strDonde + u'/' + c.strNombreCampo() + QStringLiteral(": ") +
           QStringList{QString::number(c.lngContador()),
                       c.strTipoCampo(),
                       QString::number(c.intLongCampo()),
                       c.strCampoCiego(),
                       c.booDefineTipo() ? QStringLiteral("S") : QStringLiteral("N"),
                       c.strCampoDescripcion(),
                       c.booObligatorio() ? QStringLiteral("S") : QStringLiteral("N"),
                       c.strObjeto(),
                       c.strPropiedad(),
                       c.strTipoVisor(),
                       QString::number(c.lngPosicionInicial(1)),
                       QString::number(c.lngPosicionFinal(1))}
               .join(u'|');
}

inline QStringList descripcion(const clsProcesadorFicheros& p_Proc) {
    QStringList out;
    for (const auto& f : p_Proc.colFormatos()) {
        const ClsFormato& formato = *f.value;
        out << f.key + u'=' + formato.strNombre() + QStringLiteral(" longitud ") +
                   QString::number(formato.lnglongitud());
        for (const auto& m : formato.colCampos()) {
            if (const ClsCampo* c = m.value->campo()) {
                out << strDescripcionCampo(formato.strNombre(), *c);
            } else {
                const clsTabla& t = *m.value->tabla();
                out << formato.strNombre() + u'/' + t.strNombre() + QStringLiteral(": TAB ") +
                           QString::number(t.lngFilas()) + u' ' + QString::number(t.lngCampos()) + u' ' +
                           QString::number(t.lngLongitudFila());
                for (const auto& tc : t.colCampos())
                    out << strDescripcionCampo(formato.strNombre() + u'/' + t.strNombre(), *tc.value);
            }
        }
    }
    return out;
}

// The definition file of the tests (tests/data/FORMATOS_PRUEBA.TXT).
inline QString strFormatosPrueba() { return strTextoDatos(QStringLiteral("FORMATOS_PRUEBA.TXT")); }

// A processor loaded with the test formats, and the four records of the
// golden file (R01, R02, R03, P00IM) as texts.
class RegistrosPrueba : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(booCargar(proc_, carpeta_, strFormatosPrueba()));
        registros_ = platform::splitLines(strTextoDatos(QStringLiteral("REGISTROS_ESPERADOS.TXT")));
        ASSERT_EQ(registros_.size(), 4);
    }

    CarpetaPrueba carpeta_;
    clsProcesadorFicheros proc_;
    QStringList registros_;
};

}  // namespace filemgr::prueba
