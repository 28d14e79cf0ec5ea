// Records checked against their formats: every problem a message that
// names the field and the position where it starts.
#include "filemgr/tests/FormatosPrueba.h"

#include "filemgr/clsProcesadorFicheros.h"
#include "common/platform/MessageService.h"

#include <gtest/gtest.h>

using namespace filemgr;
using namespace filemgr::prueba;

namespace {

// Expected when no format fits a record, when a named format does not exist, and after the field
// messages when a record fails the named format it is checked against.
const QString kNoPertenece = QStringLiteral("El registro no pertenece a ninguno de los formatos posibles.");

// The loaded formats (proc_) and the sample records (registros_) come from the base fixture. The
// helpers below never alter the samples, so each case starts from a good record.
class VerificarRegistro : public RegistrosPrueba {
protected:
    // The record with `texto` written over it from the 1-based position.
    QString cambiado(int registro, int posicion, const QString& texto) const {
        // Works on a copy. As many characters are replaced as `texto` has, so inside the record
        // the length and the positions of later fields stay the same.
        QString r = registros_[registro];
        r.replace(posicion - 1, texto.size(), texto);
        return r;
    }

    // Each call collects into its own empty collection, so the list returned holds the messages of
    // this record alone. `resultado` may be left null when only the messages matter.
    QStringList mensajes(const QString& registro, bool* resultado = nullptr) const {
        ColeccionTextos errores;
        const bool ok = proc_.booVerificarRegistro(registro, errores);
        if (resultado) *resultado = ok;
        return textos(errores);
    }
};

}  // namespace

TEST_F(VerificarRegistro, TheRecordsOfAReturnPass) {
    platform::ScopedMessageRecorder boxes;
    for (const QString& r : registros_) {
        // Starts as the opposite of what is expected, so a result that is never written cannot
        // pass.
        bool ok = false;
        EXPECT_EQ(mensajes(r, &ok), QStringList()) << r.toStdString();
        EXPECT_TRUE(ok);
    }
    // Characters after the format's last field are never read.
    bool ok = false;
    // The format is 45 characters long, so these two stand at positions 46 and 47.
    EXPECT_EQ(mensajes(registros_[0] + QStringLiteral("??"), &ok), QStringList());
    EXPECT_TRUE(ok);
    EXPECT_TRUE(boxes.requests().empty());
}

// The position reported is where the field starts, not where the bad character stands: changing
// character 41 gives EJERCICIO 40. Cutting at 39 leaves that field without a character, which adds
// the mandatory message after the one about length; PERIODO is missing too, but is optional and
// gives none. In the case of three fields, `cambiado` counts from 1 while the chained QString
// `replace` counts from 0, so 13 and 33 are positions 14 and 34.
TEST_F(VerificarRegistro, EachProblemNamesTheFieldAndItsPosition) {
    struct Caso {
        const char* nombre;
        QString registro;
        // The complete list in the expected order; a message too many or out of order fails the
        // case.
        QStringList mensajes;
    } casos[] = {
        {"a wrong digit",
         cambiado(0, 41, QStringLiteral("O")),
         {"Contenido Alfanumerico en un Campo numérico EJERCICIO 40"}},
        {"a missing mandatory field",
         registros_[0].left(39),
         {"El registro es más corto que su formato R01: tiene 39 caracteres y el formato 45.",
          "El campo EJERCICIO es obligatorio. No tiene valor."}},
        {"a wrong prefix", cambiado(1, 34, QStringLiteral("&")), {"El prefijo de campo no es correcto NEMAS 33"}},
        {"a wrong suffix", cambiado(1, 40, QStringLiteral(" ")), {"El sufijo de campo no es correcto NEMAS 33"}},
        {"a wrong digit in row 2 of a table",
         cambiado(2, 27, QStringLiteral("x")),
         {"Contenido Alfanumerico en un Campo numérico CASILLA 26"}},
        {"a sign lost",
         cambiado(1, 4, QStringLiteral("0")),
         {"Contenido Erroneo en un Campo numérico con signo ENTERO 4"}},
        {"a decimal comma",
         cambiado(1, 14, QStringLiteral(",")),
         {"Contenido Erroneo en un Campo numérico con 3 decimales TIPO_A 9"}},
        {"three fields, in field order",
         cambiado(1, 4, QStringLiteral("0")).replace(13, 1, u',').replace(33, 1, u'&'),
         {"Contenido Erroneo en un Campo numérico con signo ENTERO 4",
          "Contenido Erroneo en un Campo numérico con 3 decimales TIPO_A 9",
          "El prefijo de campo no es correcto NEMAS 33"}},
        {"one field, mandatory order of its problems",
         cambiado(1, 49, QStringLiteral("*&-0a5 ")),
         {"El prefijo de campo no es correcto NEMASMENOS 49", "El sufijo de campo no es correcto NEMASMENOS 49",
          "Contenido Erroneo en un Campo numérico con signo NEMASMENOS 49"}},
        {"a record of no format", QStringLiteral("R09xxxx"), {kNoPertenece}},
    };
    platform::ScopedMessageRecorder boxes;
    for (const Caso& c : casos) {
        bool ok = true;
        EXPECT_EQ(mensajes(c.registro, &ok), c.mensajes) << c.nombre;
        EXPECT_FALSE(ok) << c.nombre;
    }
    // Checked once after the loop, so it covers all the cases: problems in a record go to the
    // collection and open no message box.
    EXPECT_TRUE(boxes.requests().empty()) << cajas(boxes).join(u'\n').toStdString();
}

// A record cut short does not pass, even where every field beyond its end
// is optional text or digits that an empty value satisfies.
TEST_F(VerificarRegistro, ARecordShorterThanItsFormatDoesNotPass) {
    clsProcesadorFicheros p;
    // The format S is 1 + 3 + 2 + 4 = 10 characters long. None of A, B and C is marked mandatory,
    // so a short record is reported by its length alone. "Sabc12000" has 9 characters and fails
    // although just the last digit of C is missing.
    ASSERT_TRUE(booCargar(p, carpeta_, QStringLiteral("S|-|T|TXT|1|S|S\nS|1|A|TXT|3\nS|2|B|NUM|2\nS|3|C|CENT|4\n")));
    struct Caso {
        const char* registro;
        QStringList mensajes;
    } casos[] = {
        {"S", {"El registro es más corto que su formato S: tiene 1 caracteres y el formato 10."}},
        {"Sab", {"El registro es más corto que su formato S: tiene 3 caracteres y el formato 10."}},
        {"Sabc12000", {"El registro es más corto que su formato S: tiene 9 caracteres y el formato 10."}},
        {"Sabc120000", {}},
        {"Sabc120000xx", {}},
    };
    for (const Caso& c : casos) {
        ColeccionTextos errores;
        // The expected result follows from the list: true exactly when no message is expected.
        EXPECT_EQ(p.booVerificarRegistro(QString::fromLatin1(c.registro), errores), c.mensajes.isEmpty()) << c.registro;
        EXPECT_EQ(textos(errores), c.mensajes) << c.registro;
    }
}

// Each value is tested as the single field C of a small format. For NUM+- and DEC3 the length `n`
// includes the sign or the point: "+0012" is 5 and "0012.345" is 8. Prefix and suffix come on top
// of it: NE+ with 3 takes "*@+", "123" and "#", 7 characters, while NNE+- with 3 takes "*&", "-12"
// and "#", so there the sign counts. C is mandatory, yet blanks count as content: they pass as TXT
// and fail as NUM for their content, not as a missing value.
TEST(ContenidoCampo, TheRuleOfEachType) {
    struct Caso {
        const char* tipo;
        int n;
        const char* valor;
        const char* mensaje;  // without the field's name and position
    } casos[] = {
        {"NUM", 5, "12045", nullptr},
        {"NUM", 5, "12 45", "Contenido Alfanumerico en un Campo numérico"},
        {"NUM", 5, "     ", "Contenido Alfanumerico en un Campo numérico"},
        {"NUM+-", 5, "+0012", nullptr},
        {"NUM+-", 5, "00012", "Contenido Erroneo en un Campo numérico con signo"},
        {"NUM+-", 1, "+", "Contenido Erroneo en un Campo numérico con signo"},
        {"DEC3", 8, "0012.345", nullptr},
        {"DEC3", 8, "0012,345", "Contenido Erroneo en un Campo numérico con 3 decimales"},
        {"DEC3", 8, "+012.345", "Contenido Erroneo en un Campo numérico con 3 decimales"},
        {"DEC3+-", 8, "+012.345", nullptr},
        {"DEC3+-", 8, "0012.345", "Contenido Erroneo en un Campo numérico con 3 decimales"},
        {"NE+", 3, "*@+123#", nullptr},
        {"NE+", 3, "*@+123 ", "El sufijo de campo no es correcto"},
        {"INE+", 2, "*\\+1x#", "Contenido Alfanumerico en un Campo numérico"},
        {"NNE+-", 3, "*&-12#", nullptr},
        {"TXT", 3, "   ", nullptr},
        {"CENT", 4, "12a4", nullptr},
        {"CENT+-", 4, "x   ", nullptr},
    };
    CarpetaPrueba carpeta;
    for (const Caso& c : casos) {
        // A new processor for each case, because every case loads its format under the same name,
        // V.
        clsProcesadorFicheros p;
        ASSERT_TRUE(
            booCargar(p, carpeta,
                      QStringLiteral("V|-|T|TXT|1|V|S\nV|1|C|%1|%2||||S\n").arg(QString::fromLatin1(c.tipo)).arg(c.n)));
        ColeccionTextos errores;
        // The leading "V" fills the one-character field T, so C starts at position 2 and every
        // expected message ends in " C 2".
        const QString registro = QStringLiteral("V") + QString::fromLatin1(c.valor);
        const bool ok = p.booVerificarRegistro(registro, errores);
        const QStringList esperado =
            c.mensaje ? QStringList{QString::fromUtf8(c.mensaje) + QStringLiteral(" C 2")} : QStringList();
        EXPECT_EQ(textos(errores), esperado) << c.tipo << " '" << c.valor << "'";
        EXPECT_EQ(ok, esperado.isEmpty());
    }
}

TEST_F(VerificarRegistro, AgainstANamedFormatAndWithTheNameFound) {
    platform::ScopedMessageRecorder boxes;
    // The same record as the first case of EachProblemNamesTheFieldAndItsPosition, which gives one
    // message there and two here, where the format is named.
    const QString malo = cambiado(0, 41, QStringLiteral("O"));
    ColeccionTextos errores;

    // Named: the field's message, then the record belongs to no format.
    EXPECT_FALSE(proc_.booFTO_VerificarRegistro(malo, errores, QStringLiteral("R01")));
    EXPECT_EQ(textos(errores), (QStringList{"Contenido Alfanumerico en un Campo numérico EJERCICIO 40", kNoPertenece}));
    errores.clear();
    EXPECT_TRUE(proc_.booFTO_VerificarRegistro(registros_[0], errores, QStringLiteral("R01")));
    EXPECT_TRUE(errores.isEmpty());
    EXPECT_TRUE(boxes.requests().empty());
    // An unknown name is reported twice: as a message in the collection and as a box. The record
    // itself is a good R01, so the name alone causes the failure.
    EXPECT_FALSE(proc_.booFTO_VerificarRegistro(registros_[0], errores, QStringLiteral("R09")));
    EXPECT_EQ(textos(errores), QStringList{kNoPertenece});
    EXPECT_EQ(boxes.titles(), QStringList{QStringLiteral("FTO_VerificarRegistro")});

    // The name found comes back; a named format is used as it is.
    boxes.clear();
    errores.clear();
    // Left empty, the name asks for a search among the formats; filled in, as below, it is taken
    // as the format to check against.
    QString formato;
    EXPECT_TRUE(proc_.booVerificarRegistro_Extendida(registros_[2], errores, formato));
    EXPECT_EQ(formato, QStringLiteral("R03"));
    formato = QStringLiteral("R01");
    EXPECT_FALSE(proc_.booVerificarRegistro_Extendida(registros_[3], errores, formato));
    EXPECT_FALSE(errores.isEmpty());
    // Needed for the check that follows: with an unknown name this method opens a box but adds no
    // message, unlike booFTO_VerificarRegistro.
    errores.clear();
    formato = QStringLiteral("R09");
    EXPECT_FALSE(proc_.booVerificarRegistro_Extendida(registros_[0], errores, formato));
    EXPECT_TRUE(errores.isEmpty());
    EXPECT_EQ(boxes.titles(), QStringList{QStringLiteral("booVerificarRegistro_Extendida: 'R09'")});

    boxes.clear();
    // Here the name is output only. The old text is ignored and replaced by R02, whereas
    // booVerificarRegistro_Extendida would have looked for a format of that name.
    formato = QStringLiteral("left over");
    EXPECT_TRUE(proc_.booFTO_Validar_Extendida(registros_[1], errores, formato));
    EXPECT_EQ(formato, QStringLiteral("R02"));
    EXPECT_FALSE(proc_.booFTO_Validar_Extendida(QStringLiteral("Z"), errores, formato));
    // A failed search clears the name, so the R02 of the previous call does not remain.
    EXPECT_TRUE(formato.isEmpty());
    EXPECT_EQ(textos(errores), QStringList{kNoPertenece});
    // Messages already in the collection stay.
    EXPECT_FALSE(proc_.booFTO_Validar(malo, errores));
    // One message from "Z" and one from `malo`. No format was named, so the wrong digit adds just
    // its field's message.
    EXPECT_EQ(errores.count(), 2);
    EXPECT_TRUE(boxes.requests().empty());
}
