// A record checked and repaired: the notes the check gives the report, the
// repaired record and the notices the caller receives.
#include "filemgr/tests/FormatosPrueba.h"

#include "filemgr/clsInformeErrores.h"
#include "filemgr/clsProcesadorFicheros.h"
#include "common/platform/MessageService.h"

#include <gtest/gtest.h>

using namespace filemgr;
using namespace filemgr::prueba;

namespace {

class Correccion : public RegistrosPrueba {
protected:
    QString cambiado(int registro, int posicion, const QString& texto) const {
        QString r = registros_[registro];
        r.replace(posicion - 1, texto.size(), texto);
        return r;
    }
};

// Each notice as "ERROR_DESCRIPCION|CAMPO_DESCRIPCION|CAMPO_VALOR".
QStringList avisos(const ListaEntradas& p_Avisos) {
    QStringList out;
    for (const auto& e : p_Avisos)
        out << e.value.value(QStringLiteral("ERROR_DESCRIPCION")) + u'|' +
                   e.value.value(QStringLiteral("CAMPO_DESCRIPCION")) + u'|' +
                   e.value.value(QStringLiteral("CAMPO_VALOR"));
    return out;
}

// Each note as "field/row/kind/value/Castellano/Basque/repaired/repair".
QStringList notas(const clsInformeErrores& p_Informe) {
    QStringList out;
    for (const auto& e : p_Informe.colNotas()) {
        const clsInformeNota& n = e.value;
        out << QStringList{n.strCampo,
                           QString::number(n.lngFila),
                           QString::number(n.lngError),
                           n.strValor,
                           n.strDesCas,
                           n.strDesEus,
                           n.booCorregido ? QStringLiteral("S") : QStringLiteral("N"),
                           n.strValorCorregido}
                   .join(u'/');
    }
    return out;
}

const QString kAsume = QStringLiteral("Contenido no numérico, se asume '");

}  // namespace

TEST_F(Correccion, EachFieldThatCanBeRepairedTakesItsDefaultAndIsTold) {
    const QString r02 = registros_[1];
    struct Caso {
        const char* nombre;
        QString formato;
        QString registro;
        QString resultado;
        QStringList avisos;
    } casos[] = {
        {"a record without problems", "R02", r02, r02, {}},
        {"letters in a number with a counter",
         "R01",
         cambiado(0, 40, QStringLiteral("AB2D")),
         registros_[0].left(39) + QStringLiteral("0000") + registros_[0].mid(43),
         {kAsume + "0000'.|Ejercicio|AB2D"}},
        {"a wrong suffix: prefix, zeros and suffix",
         "R02",
         cambiado(1, 40, QStringLiteral(" ")),
         r02.left(32) + QStringLiteral("*@+0000#") + r02.mid(40),
         {kAsume + "*@+0000#'.|Entero con máscara|0012"}},
        // Prefix, suffix and content wrong: three notes, one repair, each
        // note told.
        {"one field, three problems",
         "R02",
         cambiado(1, 49, QStringLiteral("*&-0a5 ")),
         r02.left(48) + QStringLiteral("*@+000#") + r02.mid(55),
         {kAsume + "*@+000#'.|Con máscara y signo|-0a5", kAsume + "*@+000#'.|Con máscara y signo|-0a5",
          kAsume + "*@+000#'.|Con máscara y signo|-0a5"}},
        {"two fields, in field order, each on the record repaired so far",
         "R02",
         cambiado(1, 4, QStringLiteral("0")).replace(13, 1, u','),
         r02.left(3) + QStringLiteral("+0000") + QStringLiteral("+0000.000") + r02.mid(17),
         {kAsume + "+0000'.|Entero con signo|00042", kAsume + "+0000.000'.|Tres decimales y signo|+0012,500"}},
        // A table field has no counter: repaired in its own row, no notice.
        {"a repaired field without counter",
         "R03",
         cambiado(2, 27, QStringLiteral("x")),
         registros_[2].left(25) + QStringLiteral("000") + registros_[2].mid(28),
         {}},
        {"the format named, not the one the record is",
         "R01",
         QStringLiteral("R02") + QString(43, u'x'),
         QStringLiteral("R02") + QString(36, u'x') + QStringLiteral("0000") + QString(3, u'x'),
         {kAsume + "0000'.|Ejercicio|xxxx"}},
    };
    platform::ScopedMessageRecorder boxes;
    for (const Caso& c : casos) {
        ListaEntradas recibidos;
        const QString r = proc_.strCorregirErroresFormato(c.registro, c.formato, recibidos);
        EXPECT_EQ(r, c.resultado) << c.nombre;
        EXPECT_EQ(avisos(recibidos), c.avisos) << c.nombre;
        // The repaired record passes where every problem could be repaired.
        ColeccionTextos errores;
        EXPECT_TRUE(proc_.booFTO_VerificarRegistro(r, errores, c.formato))
            << c.nombre << textos(errores).join(u'\n').toStdString();
    }
    EXPECT_TRUE(boxes.requests().empty()) << cajas(boxes).join(u'\n').toStdString();
}

// A problem that no default can mend gets no notice; a record with nothing
// repaired comes back as it was and the caller's collection stays as it
// was.
TEST_F(Correccion, AProblemThatCannotBeRepairedIsNoNotice) {
    platform::ScopedMessageRecorder boxes;
    // A mandatory field beyond the end of a short record.
    ListaEntradas recibidos;
    recibidos.add(ColeccionTextos());  // what was there stays
    const QString corto = registros_[0].left(39);
    EXPECT_EQ(proc_.strCorregirErroresFormato(corto, QStringLiteral("R01"), recibidos), corto);
    ASSERT_EQ(recibidos.count(), 1);
    EXPECT_TRUE(recibidos.valueAt(1).isEmpty());

    // A signed number of one character cannot hold even its zero: the field
    // is left as found, the other one repaired and told.
    clsProcesadorFicheros p;
    ASSERT_TRUE(
        booCargar(p, carpeta_, QStringLiteral("N|-|T|TXT|1|N|S\nN|5|V|NUM+-|1|||Signo\nN|6|W|NUM|2|||Dos cifras\n")));
    ListaEntradas otros;
    EXPECT_EQ(p.strCorregirErroresFormato(QStringLiteral("Nxyz"), QStringLiteral("N"), otros), QStringLiteral("Nx00"));
    EXPECT_EQ(avisos(otros), (QStringList{kAsume + "00'.|Dos cifras|yz"}));
    // Nothing but the field that cannot be mended: the record and the
    // collection as they were.
    ListaEntradas ninguno;
    EXPECT_EQ(p.strCorregirErroresFormato(QStringLiteral("Nx12"), QStringLiteral("N"), ninguno),
              QStringLiteral("Nx12"));
    EXPECT_TRUE(ninguno.isEmpty());
}

TEST_F(Correccion, AFormatThatIsNotLoadedGivesTheEmptyText) {
    platform::ScopedMessageRecorder boxes;
    ListaEntradas recibidos;
    EXPECT_EQ(proc_.strCorregirErroresFormato(registros_[0], QStringLiteral("R09"), recibidos), QString());
    EXPECT_EQ(cajas(boxes),
              QStringList{"strCorregirErroresFormato|No existe ningún elemento con esa clave en la colección."});
    EXPECT_TRUE(recibidos.isEmpty());
}

// The notes of the report, as the check gives them: per field mandatory,
// prefix, suffix, content; values without the masks, the field's row, "@"
// in Basque; the repair shared by the notes of one field.
TEST_F(Correccion, TheCheckGivesTheReportOneNotePerProblem) {
    platform::ScopedMessageRecorder boxes;
    const ClsFormato& r02 = **proc_.colFormatos().find(QStringLiteral("R02"));
    clsInformeErrores informe;
    const QString registro = cambiado(1, 49, QStringLiteral("*&-0a5 ")).replace(15, 1, u'x');
    informe.Inicializar(QStringLiteral("R02"), registro);
    ColeccionTextos errores;
    EXPECT_FALSE(r02.booVerificarRegistro(registro, errores, &informe));
    EXPECT_EQ(notas(informe),
              (QStringList{"TIPO_A/0/2/+0012.5x0/Contenido incorrecto en campo numérico con 3 decimales/@/S/+0000.000",
                           "NEMASMENOS/0/3/-0a5/El prefijo del campo no es correcto/@/S/*@+000#",
                           "NEMASMENOS/0/3/-0a5/El sufijo del campo no es correcto/@/S/*@+000#",
                           "NEMASMENOS/0/2/-0a5/Contenido incorrecto en campo numérico con signo/@/S/*@+000#"}));
    EXPECT_EQ(informe.lngCorregidos(), 4);
    EXPECT_EQ(informe.strRegistro(), registro);
    EXPECT_EQ(errores.count(), 4);  // the messages are the check's as ever

    const ClsFormato& r03 = **proc_.colFormatos().find(QStringLiteral("R03"));
    const QString corto = registros_[2].left(30);
    informe.Inicializar(QStringLiteral("R03"), corto);
    EXPECT_TRUE(informe.colNotas().isEmpty());
    EXPECT_FALSE(r03.booVerificarRegistro(corto, errores, &informe));
    // Row 3 is beyond the end: its mandatory CASILLA cannot be repaired;
    // the amounts there have no content rule to fail.
    EXPECT_EQ(notas(informe), QStringList{"CASILLA/3/1//Falta dato obligatorio/@/N/"});
    EXPECT_EQ(informe.strRegistroCorregido(), corto);
    EXPECT_TRUE(boxes.requests().empty()) << cajas(boxes).join(u'\n').toStdString();
}

// More problems than one check looks at: the first ones are repaired and
// told, and nothing more is said.
TEST_F(Correccion, ARecordWithTooManyProblemsGivesTheNoticesOfTheRepairsAlone) {
    clsProcesadorFicheros p;
    ASSERT_TRUE(
        booCargar(p, carpeta_, QStringLiteral("M|-|T|TXT|1|M|S\nM|TAB|CIFRAS|150|1\nM|9|CIFRA|NUM|1|||Cifra\n")));
    platform::ScopedMessageRecorder boxes;
    ListaEntradas recibidos;
    const QString r =
        p.strCorregirErroresFormato(QStringLiteral("M") + QString(150, u'x'), QStringLiteral("M"), recibidos);
    const int corregidos = kMaxMensajesVerificacion + 1;
    EXPECT_EQ(r, QStringLiteral("M") + QString(corregidos, u'0') + QString(150 - corregidos, u'x'));
    ASSERT_EQ(recibidos.count(), corregidos);
    for (const QString& a : avisos(recibidos)) EXPECT_EQ(a, kAsume + "0'.|Cifra|x");
    EXPECT_TRUE(boxes.requests().empty());
}

// A field that a short record does not reach is repaired at its own place,
// the gap before it filled with blanks, not appended where the record ends.
TEST_F(Correccion, AFieldBeyondTheEndIsRepairedAtItsOwnPlace) {
    clsProcesadorFicheros p;
    ASSERT_TRUE(booCargar(p, carpeta_, QStringLiteral("K|-|T|TXT|1|K|S\nK|-|A|TXT|3\nK|4|B|NE+|2|||Con máscara\n")));
    platform::ScopedMessageRecorder boxes;
    ListaEntradas recibidos;
    EXPECT_EQ(p.strCorregirErroresFormato(QStringLiteral("K"), QStringLiteral("K"), recibidos),
              QStringLiteral("K   *@+00#"));
    EXPECT_EQ(avisos(recibidos), (QStringList{kAsume + "*@+00#'.|Con máscara|", kAsume + "*@+00#'.|Con máscara|"}));
    EXPECT_TRUE(boxes.requests().empty());
}
