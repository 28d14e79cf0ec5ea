// Records of a custom-format file: built from values by name, recognised,
// taken apart by name and by counter, and validated.
#include "filemgr/tests/FormatoPersonalizadoPrueba.h"

#include "filemgr/clsFPFichero.h"
#include "common/platform/MessageService.h"

#include <gtest/gtest.h>

using namespace filemgr;
using namespace filemgr::prueba;

namespace {

// Goes into the caller's error collection, whereas kInexistente is the text of a message box. Both
// are compared whole, so accents and the final full stop count.
const QString kNoPertenece = QStringLiteral("El registro no pertenece a ninguno de los formatos posibles");
const QString kInexistente = QStringLiteral("No existe ningún elemento con esa clave en la colección.");

// The pairs read key first, but add takes the value first and then the key, hence the exchanged
// order in the call. Texts are UTF-8 because some values carry accents.
ColeccionTextos valores(std::initializer_list<std::pair<const char*, const char*>> p_Pares) {
    ColeccionTextos c;
    for (const auto& [k, v] : p_Pares) c.add(QString::fromUtf8(v), QString::fromUtf8(k));
    return c;
}

// "KEY=value" of every entry, in order.
QStringList entradas(const ColeccionTextos& p_Col) {
    QStringList out;
    for (const auto& e : p_Col) out << e.key + u'=' + e.value;
    return out;
}

class RegistrosPersonalizados : public ::testing::Test {
protected:
    // A fatal failure in SetUp keeps the test body from running, so no test goes on to look up
    // types in a file description that did not load.
    void SetUp() override {
        ASSERT_TRUE(f_.booCargar(carpeta_.escribirAnsi(QStringLiteral("FP.INI"), strFormatoPersonalizado())));
    }

    // The result of find is used unchecked, so the name must exist. Lookup ignores capitals ("cab"
    // finds CAB) but does not remove blanks. The reference points into f_ and ends with it.
    const clsFPFormato& tipo(const char* p_strNombre) {
        return **f_.colFormatos.find(QString::fromLatin1(p_strNombre));
    }

    CarpetaPrueba carpeta_;
    clsFPFichero f_;
};

}  // namespace

// A round trip: values by name make a record, and the record is then identified, validated and
// read back both by name and by counter. What comes back is the fitted text, not the value given.
TEST_F(RegistrosPersonalizados, BuiltRecordsAreRecognisedTakenApartAndPassValidation) {
    // The DET case traced: "7" fills two columns as 07, the amount is padded with zeros to ten and
    // the concept with blanks to twenty. ZZ is written into RELLENO, yet by name that field comes
    // back as an entry with an empty value, and by counter it does not appear. TIPO has a counter
    // in CAB only.
    struct Caso {
        const char* tipo;
        ColeccionTextos valores;
        const char* registro;
        QStringList porNombre;
        QStringList porContador;
    };
    const Caso casos[] = {
        {"cab",
         valores({{"TIPO", "CAB"}, {"EJERCICIO", "2024"}, {"titular", "  Ñandú, S.A. "}}),
         "CAB2024Ñandú, S.A.         ",
         {"TIPO=CAB", "EJERCICIO=2024", "TITULAR=Ñandú, S.A.         "},
         {"K_1=CAB", "K_2=2024", "K_3=Ñandú, S.A.         "}},
        {" DET ",
         valores({{"TIPO", "det"},
                  {"CLASE", "7"},
                  {"IMPORTE", "12345"},
                  {"CONCEPTO", "Pago de la cuota"},
                  {"RELLENO", "ZZ"}}),
         "det070000012345Pago de la cuota    ZZ   ",
         {"TIPO=det", "CLASE=07", "IMPORTE=0000012345", "CONCEPTO=Pago de la cuota    ", "RELLENO="},
         {"K_4=07", "K_5=0000012345", "K_7=Pago de la cuota    "}},
        {"FIN",
         valores({{"TIPO", "FIN"}, {"REGISTROS", "1"}}),
         "FIN000001",
         {"TIPO=FIN", "REGISTROS=000001"},
         {"K_9=000001"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tipo);
        platform::ScopedMessageRecorder boxes;
        const QString registro = f_.strGenerarRegistro(QString::fromLatin1(c.tipo), c.valores);
        EXPECT_EQ(registro, QString::fromUtf8(c.registro));
        // The lookup does not trim as strGenerarRegistro does, so " DET " has to be given without
        // its blanks. Comparing with lnglongitud also proves that trailing blanks are kept.
        EXPECT_EQ(registro.size(), tipo(c.tipo[0] == ' ' ? "DET" : c.tipo).lnglongitud());

        QString formato;
        // An old entry put in on purpose: the comparison below holds only if a successful reading
        // empties the collection first.
        ColeccionTextos porNombre = valores({{"VIEJO", "x"}});
        ColeccionTextos errores;
        EXPECT_TRUE(f_.booRecuperarValoresRegistro(registro, porNombre, formato, true, false, &errores));
        // The name handed back is the type's own, in capitals and without blanks, however the
        // caller wrote it when building.
        EXPECT_EQ(formato, platform::trimBlanks(QString::fromLatin1(c.tipo)).toUpper());
        EXPECT_EQ(entradas(porNombre), c.porNombre);
        EXPECT_TRUE(errores.isEmpty()) << textos(errores).join(u'\n').toStdString();

        // By counter, with validation on: it can succeed too.
        QString formatoMAC;
        ColeccionTextos porContador;
        EXPECT_TRUE(f_.booFTO_MAC(registro, porContador, formatoMAC, true, false, &errores));
        EXPECT_EQ(formatoMAC, formato);
        EXPECT_EQ(entradas(porContador), c.porContador);
        EXPECT_TRUE(errores.isEmpty());
        EXPECT_EQ(boxes.requests().size(), 0u) << cajas(boxes).join(u'\n').toStdString();
    }
}

// Text keys are compared without regard to capitals, but in exact columns: " CAB2024" starts with
// " CA" and fails. CLASE is compared as a number, so "07", "7 ", " 7" and a lone "7" all hold 7,
// while "AA" reads as 0. CAB and FIN need only their first three characters.
TEST_F(RegistrosPersonalizados, ARecordIsOfTheFirstTypeWhoseKeyFieldsAllHoldTheirValues) {
    const std::pair<const char*, const char*> casos[] = {
        {"CAB2024", "CAB"}, {"cab", "CAB"},   {" CAB2024", ""},     {"CA", ""},    {"DET07", "DET"},
        {"DET7 ", "DET"},   {"DET 7", "DET"}, {"DET7", "DET"},      {"DET08", ""}, {"DETAA", ""},
        {"DET", ""},        {"FIN", "FIN"},   {"FIN999999", "FIN"}, {"", ""},      {"XYZ07", ""},
    };
    for (const auto& [registro, esperado] : casos) {
        QString formato;
        // The entry shows the difference between the two outcomes: a record that no type takes
        // leaves the collection as it was, while a recognised one empties it.
        ColeccionTextos valoresLeidos = valores({{"PREVIO", "1"}});
        ColeccionTextos errores;
        // Validation is off, so the answer depends on identification alone; a short record such as
        // "CAB" lacks its other fields and still succeeds.
        const bool ok = f_.booRecuperarValoresRegistro(QString::fromLatin1(registro), valoresLeidos, formato, false,
                                                       false, &errores);
        EXPECT_EQ(formato, QString::fromLatin1(esperado)) << registro;
        // An empty expected name marks the cases that no type may take.
        if (*esperado) {
            EXPECT_TRUE(ok) << registro;
        } else {
            EXPECT_FALSE(ok) << registro;
            EXPECT_EQ(textos(errores), QStringList({kNoPertenece}));
            EXPECT_EQ(entradas(valoresLeidos), QStringList({"PREVIO=1"}));  // left untouched
        }
    }
    // "DET" alone: CLASE's slice is empty, which reads as 0, not 7.
    EXPECT_FALSE(tipo("DET").booIdentificarRegistro(QStringLiteral("DET")));
}

TEST_F(RegistrosPersonalizados, IdentificationInMemoryTypes) {
    // A: key "X" in column 1; B: the same key; C: no key field; D: a key of
    // a type that is neither text nor number.
    auto hacer = [](const char* p_strNombre, const char* p_strTipoClave, const char* p_strValor) {
        auto t = std::make_shared<clsFPFormato>();
        t->strNombre = QString::fromLatin1(p_strNombre);
        auto c = std::make_shared<clsFPCampo>();
        c->strNombre = QStringLiteral("K");
        c->lngPosicionInicial = 1;
        c->lnglongitud = 1;
        c->strTipo = QString::fromLatin1(p_strTipoClave);
        c->strValorDefecto = QString::fromLatin1(p_strValor);
        c->booClave = p_strTipoClave[0] != '-';
        t->colCampos.add(c, c->strNombre);
        return t;
    };
    clsFPFichero f;
    // Order matters, since types are tried as they stand in the collection. C comes first to prove
    // that it is skipped, and A before B, with the same key, to prove that the first one wins.
    f.colFormatos.add(hacer("C", "-", ""), QStringLiteral("C"));
    f.colFormatos.add(hacer("A", "TXT", "X"), QStringLiteral("A"));
    f.colFormatos.add(hacer("B", "TXT", "X"), QStringLiteral("B"));
    f.colFormatos.add(hacer("D", "FEC", "20240101"), QStringLiteral("D"));
    // Types put together by hand need this call before use; the tests below repeat it whenever a
    // position changes.
    f.GenerarDatosCalculados();
    // "Y" fails A and B and reaches D, whose key is of type FEC: its value is not compared, so D
    // takes whatever gets that far, the empty record included.
    const std::pair<const char*, const char*> casos[] = {{"X", "A"}, {"x", "A"}, {"Y", "D"}, {"", "D"}};
    for (const auto& [registro, esperado] : casos) {
        QString formato;
        ColeccionTextos v;
        EXPECT_TRUE(f.booRecuperarValoresRegistro(QString::fromLatin1(registro), v, formato, false));
        EXPECT_EQ(formato, QString::fromLatin1(esperado)) << registro;
    }
    // A type without key fields identifies nothing, even when asked directly. In
    // clsProcesadorFicheros the rule is the reverse: there a format without type-defining fields
    // takes all records.
    EXPECT_FALSE((*f.colFormatos.find(QStringLiteral("C")))->booIdentificarRegistro(QStringLiteral("X")));
    // Without D nothing takes a "Y"; without an error collection only the
    // answer tells.
    f.colFormatos.remove(QStringLiteral("D"));
    QString formato;
    ColeccionTextos v;
    platform::ScopedMessageRecorder boxes;
    // The error collection is left out of the call, which is allowed; the refusal does not turn
    // into a message box instead.
    EXPECT_FALSE(f.booRecuperarValoresRegistro(QStringLiteral("Y"), v, formato, false));
    EXPECT_TRUE(formato.isEmpty());
    EXPECT_EQ(boxes.requests().size(), 0u);
}

// The validation of a DET record, one row per content of its fields:
// IMPORTE (columns 6 to 15, mandatory, digits only) and CONCEPTO (16 to
// 35, mandatory text).
TEST_F(RegistrosPersonalizados, ValidationReportsMandatoryAndDigitsOnlyRefusals) {
    // An empty mensajes means that the record must pass, so the list gives both the expected
    // answer and the expected texts.
    struct Caso {
        const char* nombre;
        const char* importe;   // the 10 columns of IMPORTE as the record holds them
        const char* concepto;  // nullptr: the record ends before CONCEPTO
        const char* relleno;
        QStringList mensajes;
    };
    const QString oblImporte = QStringLiteral("Campo obligatorio vacío: 'IMPORTE'.");
    const QString oblConcepto = QStringLiteral("Campo obligatorio vacío: 'CONCEPTO'.");
    // The message quotes the field's ten columns as they stand, blanks included.
    auto numerico = [](const char* p_strValor) {
        return QStringLiteral("El campo 'IMPORTE' es númerico, pero tiene contenido alfanumérico: '") +
               QString::fromLatin1(p_strValor) + QStringLiteral("'.");
    };
    // Two separate checks can both fire. A number counts as empty when the digits before the first
    // other character amount to zero, and as not numeric when it holds anything but digits.
    // "12A0000000" starts with 12 and gets one message; "-000000001" has no digit before the sign
    // and gets both, the mandatory one first.
    const Caso casos[] = {
        {"valid", "0000012345", "Pago", "", {}},
        {"all zeros is empty", "0000000000", "Pago", "", {oblImporte}},
        {"zero and a letter: empty and not numeric", "0A00000000", "Pago", "", {oblImporte, numerico("0A00000000")}},
        {"digits and a letter: not numeric only", "12A0000000", "Pago", "", {numerico("12A0000000")}},
        // Nothing but zeros before the first non-digit (here none at all)
        // counts as empty too.
        {"right-aligned with blanks", "        12", "Pago", "", {oblImporte, numerico("        12")}},
        {"a text of blanks is not empty", "0000000001", "                    ", "", {}},
        {"the filler is not validated", "0000000001", "Pago", "#####", {}},
        {"a record that ends before CONCEPTO", "0000000001", nullptr, "", {oblConcepto}},
        {"a signed amount", "-000000001", "Pago", "", {oblImporte, numerico("-000000001")}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // The fixed start fills columns 1 to 5 with the key values, so each case is recognised as
        // DET and differs only in what validation sees.
        QString registro = QStringLiteral("DET07") + QString::fromLatin1(c.importe);
        // Without a concept the record ends in column 15. Otherwise the concept is padded to its
        // 20 columns, which makes the filler start exactly in column 36.
        if (c.concepto) registro += QString::fromLatin1(c.concepto).leftJustified(20) + QString::fromLatin1(c.relleno);
        QString formato;
        ColeccionTextos v;
        // An earlier finding, to prove that validation appends. The values collection is treated
        // the other way round and emptied.
        ColeccionTextos errores = valores({{"", "anterior"}});
        platform::ScopedMessageRecorder boxes;
        EXPECT_EQ(f_.booRecuperarValoresRegistro(registro, v, formato, true, false, &errores), c.mensajes.isEmpty());
        EXPECT_EQ(textos(errores), QStringList({"anterior"}) + c.mensajes);  // added, nothing removed
        EXPECT_EQ(boxes.requests().size(), 0u);
        // The same findings when the values are wanted by counter.
        ColeccionTextos erroresMAC;
        // The first call left DET here. Cleared, it makes booFTO_MAC identify the record again
        // rather than take the name as given.
        formato.clear();
        EXPECT_EQ(f_.booFTO_MAC(registro, v, formato, true, false, &erroresMAC), c.mensajes.isEmpty());
        EXPECT_EQ(textos(erroresMAC), c.mensajes);
    }
}

// Calls booValidar without a record, on a type with a collection and then on single fields, which
// allows combinations that reading a record cannot produce, such as a value that is absent.
TEST_F(RegistrosPersonalizados, ValidatingValuesDirectly) {
    const clsFPFormato& det = tipo("DET");
    ColeccionTextos errores;
    // Without mandatory messages an empty field still fails the record.
    EXPECT_FALSE(det.booValidar(valores({{"TIPO", "DET"}, {"CLASE", "07"}, {"IMPORTE", ""}, {"CONCEPTO", "x"}}),
                                errores, false, false));
    EXPECT_TRUE(errores.isEmpty());
    // A value missing from the collection is a failure of the step.
    platform::ScopedMessageRecorder boxes;
    // CLASE is absent here, not empty. That ends the validation with a box and adds nothing to the
    // errors, so the two kinds of failure reach the user by different ways.
    EXPECT_FALSE(det.booValidar(valores({{"TIPO", "DET"}, {"IMPORTE", "1"}, {"CONCEPTO", "x"}}), errores));
    EXPECT_EQ(cajas(boxes), QStringList({"Validar Registro Tipo 'DET'.|" + kInexistente}));
    // Non-importable fields take part only when asked.
    boxes.clear();
    // RELLENO is the one field left out. It is not importable, so the plain call passes; the call
    // with true asks for it, does not find it and fails. The single box below belongs to that
    // second call.
    const ColeccionTextos todos = valores({{"TIPO", "DET"}, {"CLASE", "07"}, {"IMPORTE", "1"}, {"CONCEPTO", "x"}});
    EXPECT_TRUE(det.booValidar(todos, errores));
    EXPECT_FALSE(det.booValidar(todos, errores, true));
    EXPECT_EQ(cajas(boxes), QStringList({"Validar Registro Tipo 'DET'.|" + kInexistente}));

    // The mandatory check applies to an optional field in no case: "0A" then has the type error
    // alone. A text of blanks counts as filled, and a field that is neither NUM nor TXT passes
    // whatever it holds, even when mandatory and empty.
    const std::tuple<const char*, bool, const char*, bool, bool, bool> campos[] = {
        // type, mandatory, value: result, mandatory error, type error
        {"NUM", true, "000", false, true, false}, {"NUM", true, "", false, true, false},
        {"NUM", true, "0A", false, true, true},   {"NUM", true, "12A", false, false, true},
        {"NUM", false, "", true, false, false},   {"NUM", false, "0A", false, false, true},
        {"TXT", true, "   ", true, false, false}, {"TXT", true, "", false, true, false},
        {"FEC", true, "", true, false, false},    {"FEC", true, "abc", true, false, false},
    };
    for (const auto& [tipoCampo, obligatorio, valor, resultado, errObl, errTipo] : campos) {
        clsFPCampo c;
        c.strTipo = QString::fromLatin1(tipoCampo);
        c.booObligatorio = obligatorio;
        // Both start as true so that the rows expecting false prove that booValidar writes them,
        // rather than leaving what was there.
        bool eo = true, et = true;
        EXPECT_EQ(c.booValidar(QString::fromLatin1(valor), eo, et), resultado) << tipoCampo << " '" << valor << "'";
        EXPECT_EQ(eo, errObl) << tipoCampo << " '" << valor << "'";
        EXPECT_EQ(et, errTipo) << tipoCampo << " '" << valor << "'";
    }
}

TEST_F(RegistrosPersonalizados, ValuesByNameAndByCounter) {
    const clsFPFormato& det = tipo("DET");
    const QString registro = QStringLiteral("DET070000000042Cuota               ABCDE");
    ColeccionTextos v = valores({{"PREVIO", "x"}});
    // The third argument asks for the contents of non-importable fields and the fourth for names
    // as keys. Without the third, RELLENO keeps its entry but with no text, so the set of names is
    // the same either way.
    det.ObtenerValores(registro, v, false, true);
    EXPECT_EQ(entradas(v),
              QStringList({"TIPO=DET", "CLASE=07", "IMPORTE=0000000042", "CONCEPTO=Cuota               ", "RELLENO="}));
    det.ObtenerValores(registro, v, true, true);
    EXPECT_EQ(*v.find(QStringLiteral("relleno")), QStringLiteral("ABCDE"));
    // By default the keys are counters and fields without one are left out: TIPO and RELLENO
    // disappear. The entries by name go too, as the collection is emptied at each call.
    det.ObtenerValores(registro, v);
    EXPECT_EQ(entradas(v), QStringList({"K_4=07", "K_5=0000000042", "K_7=Cuota               "}));

    // Two fields of one counter: the second addition fails, the walk goes on.
    clsFPFormato doble;
    // A and B get counter 5 and C gets 3, in columns 1, 2 and 3.
    for (const char* n : {"A", "B", "C"}) {
        auto c = std::make_shared<clsFPCampo>();
        c->strNombre = QString::fromLatin1(n);
        c->lngPosicionInicial = n[0] - 'A' + 1;
        c->lnglongitud = 1;
        c->booImportable = true;
        c->lngContador = n[0] == 'C' ? 3 : 5;
        doble.colCampos.add(c, c->strNombre);
    }
    platform::ScopedMessageRecorder boxes;
    doble.ObtenerValores(QStringLiteral("xyz"), v);
    // B's "y" is lost and the value stored first stays. C is still read after the failure, and
    // entries follow the order of the fields, not of the counters. There is no answer to check
    // here, so the box is the only sign.
    EXPECT_EQ(entradas(v), QStringList({"K_5=x", "K_3=z"}));
    EXPECT_EQ(cajas(boxes),
              QStringList({"Obtener Valores|Esta clave ya está asociada a un elemento de esta colección."}));
}

// Columns count from 1. A start below 1 or a length that is not positive gives an empty text, and
// a record that ends within the field gives what there is: from column 20 of a 22-character record
// comes "TUV". Blanks are kept, since trimming would shift or lose contents.
TEST_F(RegistrosPersonalizados, AFieldsSliceOfARecord) {
    struct Caso {
        std::int32_t inicio, longitud;
        const char* registro;
        const char* esperado;
    };
    const char* const k30 = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123";  // column 20 holds "T"
    const Caso casos[] = {
        {20, 5, "ABCDEFGHIJKLMNO", ""},
        {20, 5, "ABCDEFGHIJKLMNOPQRSTUV", "TUV"},
        {20, 5, k30, "TUVWX"},
        {20, 5, "ABCDEFGHIJKLMNOPQRS", ""},
        {20, 5, "ABCDEFGHIJKLMNOPQRST", "T"},
        {1, 0, k30, ""},
        {0, 5, k30, ""},
        {-3, 5, k30, ""},
        {1, -2, k30, ""},
        {1, 3, "  CDEF", "  C"},
        {4, 3, "ABC   ", "   "},
    };
    for (const Caso& c : casos) {
        clsFPCampo campo;
        campo.lngPosicionInicial = c.inicio;
        campo.lnglongitud = c.longitud;
        EXPECT_EQ(campo.strExtraerValor(QString::fromLatin1(c.registro)), QString::fromLatin1(c.esperado))
            << c.inicio << "+" << c.longitud << " of '" << c.registro << "'";
    }
}

// Numbers are trimmed and filled with zeros on the left, texts trimmed and filled with blanks on
// the right or cut. Of "12A" the leading digits are kept and a box tells what is written; "A1" has
// none and becomes zeros. A text too long loses its end in silence, but a number is refused. Other
// types, such as FEC, go out unchanged, even beyond their length.
TEST_F(RegistrosPersonalizados, OutputTextsFittedToTheirFields) {
    struct Caso {
        const char* tipo;
        std::int32_t longitud;
        const char* valor;  // nullptr: no entry
        const char* esperado;
        QStringList cajas;
    };
    const Caso casos[] = {
        {"NUM", 5, "12345", "12345", {}},
        {"NUM", 5, " 42 ", "00042", {}},
        {"NUM", 5, nullptr, "00000", {}},
        {"NUM",
         5,
         "12A",
         "00012",
         {"Fichero con Formato Personalizado|Intenta asignar un valor no numérico '12A' al campo 'VALOR'.\r\n"
          "El valor que será asignado será: '12'"}},
        {"NUM",
         5,
         "A1",
         "00000",
         {"Fichero con Formato Personalizado|Intenta asignar un valor no numérico 'A1' al campo 'VALOR'.\r\n"
          "El valor que será asignado será: ''"}},
        // Cutting 123456 to 23456 would write another number: refused.
        {"NUM",
         5,
         "123456",
         "",
         {"Obtener Valor Salida|El número '123456' no cabe en el campo 'VALOR' de 5 posiciones."}},
        {"NUM",
         5,
         "000123456",
         "",
         {"Obtener Valor Salida|El número '000123456' no cabe en el campo 'VALOR' de 5 posiciones."}},
        {"TXT", 3, "ABCDE", "ABC", {}},
        {"TXT", 3, "A", "A  ", {}},
        {"TXT", 3, "  A  ", "A  ", {}},
        {"TXT", 3, nullptr, "   ", {}},
        {"FEC", 3, "20240101", "20240101", {}},
    };
    for (const Caso& c : casos) {
        // The test for nullptr is needed because adding a null char pointer to a std::string is
        // undefined behaviour.
        SCOPED_TRACE(std::string(c.tipo) + " " + (c.valor ? c.valor : "<none>"));
        clsFPCampo campo;
        campo.strNombre = QStringLiteral("Valor");
        campo.strTipo = QString::fromLatin1(c.tipo);
        campo.lnglongitud = c.longitud;
        ColeccionTextos v;
        if (c.valor) v.add(QString::fromLatin1(c.valor), QStringLiteral("VALOR"));
        platform::ScopedMessageRecorder boxes;
        // The name is the key by which the value is looked up in v, and the boxes quote it in
        // capitals.
        campo.strNombre = QStringLiteral("VALOR");
        EXPECT_EQ(campo.strObtenerValorSalida(v), QString::fromLatin1(c.esperado));
        EXPECT_EQ(cajas(boxes), c.cajas);
    }
}

TEST_F(RegistrosPersonalizados, BuildingRefusesWhatCannotBeWrittenAndLeavesGapsBlank) {
    platform::ScopedMessageRecorder boxes;
    EXPECT_EQ(f_.strGenerarRegistro(QStringLiteral("NINGUNO"), ColeccionTextos()), QString());
    EXPECT_EQ(cajas(boxes), QStringList({"Generar Registro|" + kInexistente}));

    // A number too long for its field: no record at all rather than one
    // holding another number.
    boxes.clear();
    // Seven digits for six columns. The field's own box is the only one shown; strGenerarRegistro
    // gives up without adding a second.
    EXPECT_EQ(f_.strGenerarRegistro(QStringLiteral("FIN"), valores({{"TIPO", "FIN"}, {"REGISTROS", "1234567"}})),
              QString());
    EXPECT_EQ(
        cajas(boxes),
        QStringList({"Obtener Valor Salida|El número '1234567' no cabe en el campo 'REGISTROS' de 6 posiciones."}));

    // The key is not written by itself: without its value the record is
    // blank there and no type takes it.
    boxes.clear();
    // Building succeeds here, so a caller gets no warning of a missing key value.
    const QString sinClave = f_.strGenerarRegistro(QStringLiteral("FIN"), valores({{"REGISTROS", "3"}}));
    EXPECT_EQ(sinClave, QStringLiteral("   000003"));
    EXPECT_TRUE(boxes.requests().empty());

    // Three fields with a gap and an overlap: A in columns 2 and 3, B in 6 to 8, and S in column 3
    // on top of A.
    clsFPFichero hueco;
    auto t = std::make_shared<clsFPFormato>();
    t->strNombre = QStringLiteral("H");
    auto a = std::make_shared<clsFPCampo>();
    a->strNombre = QStringLiteral("A");
    a->lngPosicionInicial = 2;
    a->lnglongitud = 2;
    auto b = std::make_shared<clsFPCampo>();
    b->strNombre = QStringLiteral("B");
    b->lngPosicionInicial = 6;
    b->lnglongitud = 3;
    auto solapa = std::make_shared<clsFPCampo>();
    solapa->strNombre = QStringLiteral("S");
    solapa->lngPosicionInicial = 3;
    solapa->lnglongitud = 1;
    // S goes in last because fields are written in the order of the collection and a later one
    // overwrites an earlier one.
    for (const auto& c : {a, b, solapa}) t->colCampos.add(c, c->strNombre);
    hueco.colFormatos.add(t, t->strNombre);
    hueco.GenerarDatosCalculados();
    // Column 1 and columns 4 and 5 belong to no field and stay blank. A writes "xy", S replaces
    // the y with "#", and B fills 6 to 8, eight characters in all.
    EXPECT_EQ(hueco.strGenerarRegistro(QStringLiteral("h"), valores({{"A", "xy"}, {"B", "zzz"}, {"S", "#"}})),
              QStringLiteral(" x#  zzz"));

    // A field that starts before the record fails the build.
    a->lngPosicionInicial = 0;
    hueco.GenerarDatosCalculados();
    boxes.clear();
    EXPECT_EQ(hueco.strGenerarRegistro(QStringLiteral("H"), valores({{"A", "xy"}})), QString());
    EXPECT_EQ(cajas(boxes), QStringList({"Generar Registro|Llamada a procedimiento o argumento no válidos"}));

    // A damaged description does not make a record of gigabytes.
    a->lngPosicionInicial = 1;
    // The length comes from the last column used: 2000000000 + 3 - 1 = 2000000002, well above the
    // limit of 65536. The check has to come before the record is filled with blanks.
    b->lngPosicionInicial = 2000000000;
    hueco.GenerarDatosCalculados();
    boxes.clear();
    EXPECT_EQ(hueco.strGenerarRegistro(QStringLiteral("H"), ColeccionTextos()), QString());
    EXPECT_EQ(cajas(boxes),
              QStringList({"Generar Registro|El registro de 2000000002 posiciones supera el máximo de 65536."}));
}

TEST_F(RegistrosPersonalizados, FieldRowsOfAType) {
    ListaDatosCampos filas;
    filas.add(DatosCampo());  // appended to, not emptied
    f_.ObtenerDatosFormato(QStringLiteral("det"), filas);
    // The row put in beforehand plus the five fields of DET, so field n stands in row n + 1. The
    // type is found although its name is given in small letters.
    ASSERT_EQ(filas.count(), 6);
    for (int i = 2; i <= 6; ++i) EXPECT_EQ(filas.at(i)->count(), 13);
    // Turns the three kinds of value expected in a row into text; anything else shows as "?" and
    // makes the comparison fail visibly.
    auto texto = [](const platform::Value& v) {
        if (const auto* s = std::get_if<QString>(&v)) return *s;
        if (const auto* n = std::get_if<std::int32_t>(&v)) return QString::number(*n);
        if (const auto* b = std::get_if<bool>(&v)) return QString::fromLatin1(*b ? "true" : "false");
        return QStringLiteral("?");
    };
    // Writes the kind before each value, so that the number 2 and the text "2" do not compare as
    // equal.
    auto fila = [&](int p) {
        QStringList out;
        for (const auto& e : *filas.at(p)) out << memoryTypeName(e.value) + u':' + texto(e.value);
        return out.join(u' ');
    };
    // Row 3 is the second field, CLASE: after the type's name come its order 2, first column 4,
    // last column 5 and length 2. The key value 7 is passed on as text, though the field is
    // numeric.
    EXPECT_EQ(fila(3), QStringLiteral("STR:DET LNG:2 LNG:4 LNG:5 LNG:2 STR:NUM STR:7 STR:CLASE STR:Clase de movimiento "
                                      "BOO:false BOO:true LNG:2 STR:"));
    EXPECT_EQ(fila(6), QStringLiteral("STR:DET LNG:5 LNG:36 LNG:40 LNG:5 STR:TXT STR: STR:RELLENO STR:Sin uso "
                                      "BOO:false BOO:false LNG:5 STR:IMPORTACION_OCULTO"));
    platform::ScopedMessageRecorder boxes;
    f_.ObtenerDatosFormato(QStringLiteral(" DET"), filas);  // the name as given
    // An unknown name adds no row and removes none; the rows of the earlier call are still there.
    EXPECT_EQ(filas.count(), 6);
    EXPECT_EQ(cajas(boxes), QStringList({"Obtener datos Formato|" + kInexistente}));
}

TEST_F(RegistrosPersonalizados, ANamedTypeIsTakenWithoutIdentifying) {
    // A name that is not empty replaces identification. The record below starts with CAB and is
    // cut into the columns of FIN all the same, so its key is neither checked nor corrected.
    QString formato = QStringLiteral("fin");
    ColeccionTextos v;
    ColeccionTextos errores;
    EXPECT_TRUE(f_.booRecuperarValoresRegistro(QStringLiteral("CAB000123"), v, formato, true, false, &errores));
    // The name stays as the caller wrote it; only an identified type is written back in capitals.
    EXPECT_EQ(formato, QStringLiteral("fin"));
    EXPECT_EQ(entradas(v), QStringList({"TIPO=CAB", "REGISTROS=000123"}));

    platform::ScopedMessageRecorder boxes;
    formato = QStringLiteral(" FIN");  // looked up unchanged
    EXPECT_FALSE(f_.booRecuperarValoresRegistro(QStringLiteral("FIN000123"), v, formato, true, false, &errores));
    EXPECT_EQ(cajas(boxes), QStringList({"Validar Registro|" + kInexistente}));
}
