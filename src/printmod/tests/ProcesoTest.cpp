// The per-return processor over the shipped dictionary, data-file formats
// and messages: returns written as the main program writes them (then
// reduced to the host set, as the driver reads them), checked, loaded and
// handed to the test stages; each case with the exact entries it leaves.
#include "printmod/clsMI560.h"
#include "printmod/B_UtilidadesPRN.h"
#include "printmod/testing/DatosPrueba.h"
#include "printmod/tests/EtapasPrueba.h"

#include "printmodmgr/ClsGestorErrores.h"
#include "printmodmgr/clsGestorMensajes.h"
#include "printmodmgr/clsGestorParametros.h"
#include "progressmgr/clsGestorProgreso.h"
#include "progressmgr/frmProgreso.h"
#include "common/platform/MessageService.h"
#include "common/platform/RuntimeFailure.h"
#include "common/testing/QStringPrinter.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTemporaryDir>

#include <functional>

using namespace printmod;
using namespace printmod::pruebas;
using platform::Currency;
using platform::ScopedMessageRecorder;

namespace {

// Decodes as UTF-8, so literals with accents or Ñ compare equal to text read from the shipped
// files.
QString q(const char* t) { return QString::fromUtf8(t); }
// RD_PROGRAM_DIR has to be a string literal macro, since it is joined to the path while compiling.
const QString kPrn = QStringLiteral(RD_PROGRAM_DIR "/ModImp/_PRN");

// The managers and the entries live as long as one test, while procesar builds a new processor for
// each return. A test that processes several returns therefore carries the progress, the
// parameters and the entries over from one to the next, unless it resets them itself.
class ProcesoTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        ASSERT_TRUE(dic_.booCargar(kPrn));
        ASSERT_TRUE(parametros_.booCargar_FicConfiguracion(kPrn + q("/PAR_ENTRADA.TXT")));
        // KVO=S is the default of these tests, which is why the first test expects "kvo=1" without
        // setting anything.
        cargarParametros({{q("KVO"), q("S")}});
        mensajes_.strFicheroMensajes(kPrn + q("/MENSAJES.TXT"));
        ASSERT_TRUE(mensajes_.booCargarTabla());
    }

    // Writes the base keys followed by the given ones to the same parametros.ini and loads it into
    // the shared manager, so a later call replaces the file of SetUp. A failed ASSERT leaves just
    // this helper, not the test that called it.
    void cargarParametros(const std::vector<std::pair<QString, QString>>& p_colClaves) {
        std::vector<std::pair<QString, QString>> claves;
        claves.emplace_back(q("FICHERODATOS"), dir_.filePath(q("datos.txt")));
        claves.emplace_back(q("FICHEROERRORES"), dir_.filePath(q("errores.txt")));
        // The same language code that msg() asks for, so that expected and real texts come from
        // the same column of messages.
        claves.emplace_back(q("IDIOMA"), q("C"));
        claves.insert(claves.end(), p_colClaves.begin(), p_colClaves.end());
        const QString fichero = dir_.filePath(q("parametros.ini"));
        ASSERT_TRUE(booEscribirParametros(fichero, claves));
        bool aceptado = false;
        ASSERT_TRUE(parametros_.booCargar_FicParametros(fichero, aceptado));
    }

    // The lines of a return, as the driver hands them over.
    ColeccionRegistros registros(const QStringList& p_colLineas) {
        ColeccionRegistros r;
        // Each line is taken by copy because booNormalizarLineaHOST works on the string it is
        // given, and the list is const.
        for (QString l : p_colLineas) {
            EXPECT_TRUE(booNormalizarLineaHOST(l));
            r.add(l);
        }
        return r;
    }
    // Each given value is an object, a field and its content, put over those of the sample return
    // before it is laid out with the shipped formats.
    QStringList lineas(const std::vector<ValorDeclaracion>& p_colValores = {}) {
        return lineasDeclaracion(dic_.objetos, dic_.formatos, declaracion(dic_.objetos, p_colValores));
    }
    // Builds one box record: type, three-digit box number, sign and value. Type P00IM with box 12
    // starts "P00IM012", followed by the sign as ninth character and a value of 15 characters.
    QString partida(const char* tipo, int casilla, const char* signo, const char* valor) {
        return registroPartida(dic_.formatos, {q(tipo), QString::number(casilla), q(signo), q(valor)});
    }
    // The position of the first line of that record type.
    static int posicion(const QStringList& p_colLineas, const char* inicio) {
        for (int i = 0; i < p_colLineas.size(); ++i)
            if (p_colLineas[i].startsWith(q(inicio))) return i;
        // Most callers index the list with the result directly, so the prefix they ask for has to
        // be there.
        return -1;
    }

    // Runs one return from its records to its last entry. The records are passed by reference and
    // loading takes them out, so callers can count afterwards what was not loaded. New entries are
    // added to entradas_, which is not emptied here: a test that calls this twice clears it in
    // between.
    bool procesar(ColeccionRegistros& p_Registros, EtapasMI560& p_Etapas,
                  const QString& p_strReferencia = q("REF0000001")) {
        clsMI560 p;
        p.clsGestorObjetos = &dic_.objetos;
        p.clsProcesadorFicheros = &dic_.formatos;
        p.clsGestorParametros = &parametros_;
        p.clsGestorErrores = &errores_;
        p.clsGestorMensajes = &mensajes_;
        p.clsGestorProgreso = &progreso_;
        p.clsEtapas = &p_Etapas;
        // Always return 1, hence the "1" after each stage name in the expected calls.
        p.intNumeroDeclaracionProceso(1);
        // Emptied for each run, so that its keys and count describe the last return alone.
        datosInternet_.clear();
        return p.booProcesarDeclaracion(p_Registros, datosInternet_, entradas_, p_strReferencia, &progreso_);
    }
    // "code type reference | description" of every entry.
    QStringList entradas() const {
        QStringList r;
        for (const auto& e : entradas_)
            r << e.value.value(q("CODIGO")).toString() + u' ' + e.value.value(q("TIPO")).toString() + u' ' +
                     e.value.value(q("REFERENCIA")).toString() + q(" | ") + e.value.value(q("DESCRIPCION")).toString();
        return r;
    }
    // Reads the expected text from the shipped table, so a reworded message does not break the
    // tests, but a changed code or type does.
    QString msg(const char* codigo, const char* tipo) const { return mensajes_.strMensaje(q(codigo), q(tipo), q("C")); }
    // An informative entry without any detail added, such as the closing "098" or "099". The
    // default reference is the one procesar passes.
    QString fin(const char* codigo, const char* referencia = "REF0000001") const {
        return q(codigo) + q(" MEN ") + q(referencia) + q(" | ") + msg(codigo, "MEN");
    }
    // The caller gives the whole description, because serious entries often join a general
    // message, a specific one and the offending value.
    QString grave(const char* codigo, const QString& descripcion, const char* referencia = "REF0000001") const {
        return q(codigo) + q(" GRV ") + q(referencia) + q(" | ") + descripcion;
    }

    QTemporaryDir dir_;
    DiccionarioPrn dic_;
    printmodmgr::clsGestorParametros parametros_;
    printmodmgr::clsGestorMensajes mensajes_;
    printmodmgr::ClsGestorErrores errores_;
    progressmgr::clsGestorProgreso progreso_;
    ColeccionErrores entradas_;
    ConjuntoObjetos datosInternet_;
};

}  // namespace

// A whole return: every stage in order, its values loaded in their memory
// types, its records used up, a full bar and entry "098".
TEST_F(ProcesoTest, AValidReturnGoesThroughEveryStage) {
    ScopedMessageRecorder cajas;
    EtapasPrueba etapas;
    ColeccionRegistros r = registros(lineas({{"DECLARANTE", "ENTIDAD", q("21")}, {"OTROS", "APLAZAM", true}}));
    EXPECT_EQ(r.count(), 23);  // R01, R02, R03, R04, R05, R06, 12 counts, 5 amounts
    ASSERT_TRUE(procesar(r, etapas));
    EXPECT_EQ(entradas(), QStringList{fin("098")});
    // No FICHEROINTERNET key is set in the fixture, so the run has internet=0 and its last stage
    // is printing.
    EXPECT_EQ(etapas.colLlamadas,
              (QStringList{q("booValidar 1"),
                           q("booObtenerValoresCalculados 1 internet=0 kvo=1 objetos=DECLARANTE,DEC560,OTROS,XMLIMP"),
                           q("booObtenerFicheroPDF 1"), q("booImprimirDeclaracion 1 REF0000001")}));
    EXPECT_TRUE(r.isEmpty());
    EXPECT_EQ(progreso_.curProgreso(), Currency::fromInteger(100));
    // Fatal on failure, because the next line takes element 0.
    ASSERT_EQ(etapas.colDeclaraciones.size(), 1u);
    const ConjuntoObjetos& d = etapas.colDeclaraciones[0];
    using platform::Value;
    EXPECT_EQ(valor(d, q("DECLARANTE"), q("NIF")), Value(q("12345678Z")));
    EXPECT_EQ(valor(d, q("DECLARANTE"), q("NOMBRE")), Value(q("ETXEBERRIA IBAÑEZ, MIREN")));
    EXPECT_EQ(valor(d, q("DECLARANTE"), q("ENTIDAD")), Value(q("21")));
    // The comparison covers the memory type as well as the content: PRO_COD has to be an integer
    // 48, while ENTIDAD stays the text "21".
    EXPECT_EQ(valor(d, q("DECLARANTE"), q("PRO_COD")), Value(std::int32_t{48}));
    EXPECT_EQ(valor(d, q("DEC560"), q("EJERCICIO")), Value(std::int32_t{2005}));
    EXPECT_EQ(valor(d, q("DEC560"), q("PERIODO")), Value(q("1T")));
    EXPECT_EQ(valor(d, q("DEC560"), q("FEC_FIN")), Value(q("20050331")));
    EXPECT_EQ(valor(d, q("DEC560"), q("PARTIDA01")), Value(std::int32_t{2}));
    EXPECT_EQ(valor(d, q("DEC560"), q("PARTIDA02")), Value(std::int32_t{0}));
    // The amount travels in hundredths, so 1500 is the digits 150000 in its record and has to come
    // back as a currency of 1500.
    EXPECT_EQ(valor(d, q("DEC560"), q("PARTIDA12")), Value(*Currency::parse(q("1500"))));
    EXPECT_EQ(valor(d, q("DEC560"), q("PARTIDA39")), Value(*Currency::parse(q("225"))));
    EXPECT_EQ(valor(d, q("OTROS"), q("MES")), Value(q("ABRIL")));
    EXPECT_EQ(valor(d, q("OTROS"), q("APLAZAM")), Value(true));
    EXPECT_EQ(valor(d, q("OTROS"), q("DEUDA")), Value(false));
    // The return's objects are handed back to the caller here too, although this is not an
    // internet run.
    EXPECT_EQ(datosInternet_.keys(), (QStringList{q("DECLARANTE"), q("DEC560"), q("OTROS"), q("XMLIMP")}));
    EXPECT_TRUE(cajas.requests().empty()) << cajas.texts().join(u'|').toStdString();
}

// Returns whose records fail a check or the loading: the exact entries,
// which stages ran, and the records left over.
TEST_F(ProcesoTest, BrokenRecordsStopTheReturnWithTheirEntries) {
    const QStringList base = lineas();
    // Position in the unchanged list. The cases below use it before inserting anything ahead of
    // it, as an earlier insertion would shift the record.
    const int p12 = posicion(base, "P00IM012");
    ASSERT_GE(p12, 0);
    const QString m125 = msg("125", "GRV");
    struct Caso {
        const char* nombre;
        std::function<QStringList(QStringList)> cambiar;
        QStringList esperadas;
        int quedan;  // records not loaded; -1 when loading never ran
        int avance;  // the bar at the end
    };
    const Caso casos[] = {
        {"campo_no_numerico",
         [&](QStringList l) {
             // Keeps the nine characters of type, box and sign, and puts letters inside the
             // 15-character value.
             l[p12] = l[p12].left(9) + q("000000ABC150000");
             // Goes in ahead of the broken amount, so its entry comes first. Both are expected:
             // the format check reads on after a bad record, and the bar is still at 0.
             l.insert(3, q("X99 UN REGISTRO QUE NO ES DE NINGUN FORMATO"));
             return l;
         },
         {grave("050", q("El registro no pertenece a ninguno de los formatos posibles.")),
          grave("050", q("Contenido Alfanumerico en un Campo numérico IMPORTE 10")), fin("099")},
         -1,
         0},
        {"sin_r01_primero",
         [](QStringList l) {
             // No record is missing here; R01 in second place is enough to be refused.
             l.swapItemsAt(0, 1);
             return l;
         },
         {grave("125", m125 + msg("051", "GRV")), fin("099")},
         -1,
         15},
        {"sin_r05_ni_r01",
         [](QStringList l) {
             // Drops the first line, R01, and then R05. Two entries are expected, so the check of
             // the record set does not stop at its first finding.
             QStringList sin;
             for (const QString& x : l.mid(1))
                 if (!x.startsWith(q("R05"))) sin << x;
             return sin;
         },
         {grave("125", m125 + msg("051", "GRV")), grave("125", m125 + msg("124", "GRV")), fin("099")},
         -1,
         15},
        {"dos_r05",
         [](QStringList l) {
             // A second R05 gives the same message 124 as a missing one: there must be exactly
             // one.
             l.insert(4, l[posicion(l, "R05")]);
             return l;
         },
         {grave("125", m125 + msg("124", "GRV")), fin("099")},
         -1,
         15},
        {"casilla_desconocida",
         [&](QStringList l) {
             // Loading stops at the unknown box, with that record already taken out. The list has
             // base.size() + 1 records and p12 + 1 are used, which leaves base.size() - p12.
             l.insert(p12, partida("P00IM", 40, "+", "100"));
             return l;
         },
         {grave("158", m125 + msg("158", "GRV") + q("40")), fin("099")},
         static_cast<int>(base.size()) - p12,
         30},
        {"tipo_de_casilla",
         [&](QStringList l) {
             // Box 12 is an amount, so a record of type P00N0 for it is refused. Nothing was
             // inserted this time, so one record fewer is left than in the case above.
             l[p12] = partida("P00N0", 12, "+", "7");
             return l;
         },
         {grave("125", m125 + u' ' + msg("207", "GRV") + q("12 P00N0")), fin("099")},
         static_cast<int>(base.size()) - p12 - 1,
         30},
        {"importe_en_el_tope",
         [&](QStringList l) {
             // The largest amount that loads: the next case adds one to it and is refused.
             l[p12] = partida("P00IM", 12, "+", "9999999999999");
             return l;
         },
         {fin("098")},
         0,
         100},
        {"importes_sobre_el_tope",
         [&](QStringList l) {
             // Unlike an unknown box or a wrong type, an excessive amount does not stop the
             // loading: both are reported and no record is left. The second is negative, so the
             // limit applies to the size whatever the sign.
             l[p12] = partida("P00IM", 12, "+", "10000000000000");
             l[posicion(l, "P00IM023")] = partida("P00IM", 23, "-", "99999999999999");
             return l;
         },
         {grave("125", m125 + u' ' + msg("159", "GRV") + q("12")),
          grave("125", m125 + u' ' + msg("159", "GRV") + q("23")), fin("099")},
         0,
         30},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        ScopedMessageRecorder cajas;
        EtapasPrueba etapas;
        entradas_.clear();
        ColeccionRegistros r = registros(c.cambiar(base));
        const int antes = r.count();
        // The closing entry tells whether the return is expected to pass, so the table needs no
        // separate column for it.
        const bool pasa = c.esperadas.last() == fin("098");
        EXPECT_EQ(procesar(r, etapas), pasa);
        EXPECT_EQ(entradas(), c.esperadas);
        // When loading never ran, the records must be untouched, so the count is compared with the
        // one before.
        EXPECT_EQ(r.count(), c.quedan < 0 ? antes : c.quedan);
        EXPECT_EQ(etapas.colLlamadas.isEmpty(), !pasa);
        // The progress manager is shared by the cases, and the one ending at 100 is followed by
        // one ending at 30, so each run has to set the bar back.
        EXPECT_EQ(progreso_.curProgreso(), Currency::fromInteger(c.avance));
        EXPECT_TRUE(cajas.requests().empty()) << cajas.texts().join(u'|').toStdString();
    }
}

// The return's own reference from its "R04" replaces the one it was given
// from the step after the format check on.
TEST_F(ProcesoTest, TheReturnsOwnReferenceMarksItsLaterEntries) {
    ScopedMessageRecorder cajas;
    EtapasPrueba etapas;
    QStringList l = lineas({{"OTROS", "REFERENCIA", q("DEC-0002")}});
    // A repeated R05 makes the return fail after its format check, when its own reference is
    // already in use.
    l.insert(5, l[posicion(l, "R05")]);
    ColeccionRegistros r = registros(l);
    EXPECT_FALSE(procesar(r, etapas, q("REF0000001")));
    // The reference keeps the padding of its field: "DEC-0002" has 8 characters and five blanks
    // fill it to 13.
    EXPECT_EQ(entradas(), (QStringList{grave("125", msg("125", "GRV") + msg("124", "GRV"), "DEC-0002     "),
                                       fin("099", "DEC-0002     ")}));

    // A blank reference leaves the one given.
    entradas_.clear();
    ColeccionRegistros blanco = registros(lineas({{"OTROS", "REFERENCIA", q("   ")}}));
    EXPECT_TRUE(procesar(blanco, etapas, q("REF0000009")));
    EXPECT_EQ(entradas(), QStringList{fin("098", "REF0000009")});
}

// How the stages' answers end a return: a stage that fails, one that
// throws, a build without the stages, a cancel between two steps.
TEST_F(ProcesoTest, StagesThatFailThrowOrAreMissing) {
    {
        ScopedMessageRecorder cajas;
        EtapasPrueba etapas;
        // A stage that answers false adds no entry by itself; the processor just closes the return
        // with "099" and skips the later stages.
        etapas.Respuesta = [](clsMI560&, const QString& e) { return e != u"booValidar"; };
        ColeccionRegistros r = registros(lineas());
        EXPECT_FALSE(procesar(r, etapas));
        EXPECT_EQ(etapas.colLlamadas, QStringList{q("booValidar 1")});
        EXPECT_EQ(entradas(), QStringList{fin("099")});
        EXPECT_EQ(progreso_.curProgreso(), Currency::fromInteger(45));
    }
    {
        ScopedMessageRecorder cajas;
        entradas_.clear();
        EtapasPrueba etapas;
        etapas.Respuesta = [](clsMI560&, const QString& e) -> bool {
            // The processor has to catch this itself: its text goes into entry "213" and a box is
            // shown, but nothing reaches the caller as an exception.
            if (e == u"booObtenerFicheroPDF") throw platform::RuntimeFailure(q("sin memoria para el código"));
            return true;
        };
        ColeccionRegistros r = registros(lineas());
        EXPECT_FALSE(procesar(r, etapas));
        EXPECT_EQ(entradas(),
                  (QStringList{grave("213", msg("213", "GRV") + q("sin memoria para el código")), fin("099")}));
        EXPECT_EQ(cajas.titles(), QStringList{q("Procesar Declaración")});
        // The stage that threw is the third call noted, and printing is never reached.
        EXPECT_EQ(etapas.colLlamadas.size(), 3);
    }
    {
        ScopedMessageRecorder cajas;
        entradas_.clear();
        EtapasPendientes pendientes;
        ColeccionRegistros r = registros(lineas());
        EXPECT_FALSE(procesar(r, pendientes));
        // The entry names the first stage asked for. Unlike a thrown failure, this one shows no
        // box.
        EXPECT_EQ(entradas(), (QStringList{grave("214", msg("214", "GRV") + q("booValidar")), fin("099")}));
        EXPECT_TRUE(cajas.requests().empty());
    }
    {
        // The user cancels while the return is validated and says Yes.
        ScopedMessageRecorder cajas;
        // The answer is queued before the run, because the question is asked from inside procesar.
        cajas.script(platform::MessageAnswer::Yes);
        entradas_.clear();
        progreso_.strMensajeCancelacion(msg("112", "MEN"));
        EtapasPrueba etapas;
        etapas.Respuesta = [&](clsMI560&, const QString& e) {
            // The click comes while the stage is working and the stage still answers true, so the
            // cancel takes effect when the processor next looks for it, before the computed
            // values.
            if (e == u"booValidar") progreso_.frmVentana()->cmdCancelar()->click();
            return true;
        };
        ColeccionRegistros r = registros(lineas());
        // A cancelled return gives true although it closes with "099", so the result alone does
        // not tell that a return was completed.
        EXPECT_TRUE(procesar(r, etapas));
        EXPECT_EQ(etapas.colLlamadas, QStringList{q("booValidar 1")});
        EXPECT_EQ(entradas(), (QStringList{fin("111"), fin("099")}));
        EXPECT_EQ(cajas.texts(), QStringList{msg("112", "MEN")});
    }
}

// An internet run adds the return to the internet file instead of
// printing it; the KVO flag the computed values get is true only for the
// exact "S" under the key (the INI reading trims blanks), while the
// parameter manager's flag, which the version text's kind reads, takes
// any case.
TEST_F(ProcesoTest, InternetRunsAndTheKvoFlag) {
    struct Caso {
        // A null pointer leaves the key out of the file, which is different from writing it with
        // another value.
        const char* kvo;
        // An empty text still writes the key, and a blank path counts as no internet run.
        const char* internet;
        const char* calculados;
        const char* ultima;
        bool booKvoParametros;
    };
    const Caso casos[] = {
        {"S", "", "internet=0 kvo=1", "booImprimirDeclaracion 1 REF0000001", true},
        {"s", "/tmp/fichero.560", "internet=1 kvo=0", "booAcumularDeclaracionInternet 1", true},
        {"  S ", "", "internet=0 kvo=1", "booImprimirDeclaracion 1 REF0000001", true},
        {"SI", "", "internet=0 kvo=0", "booImprimirDeclaracion 1 REF0000001", false},
        {"N", "/tmp/fichero.560", "internet=1 kvo=0", "booAcumularDeclaracionInternet 1", false},
        {nullptr, "", "internet=0 kvo=0", "booImprimirDeclaracion 1 REF0000001", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.calculados);
        ScopedMessageRecorder cajas;
        std::vector<std::pair<QString, QString>> claves;
        claves.emplace_back(q("FICHEROINTERNET"), q(c.internet));
        if (c.kvo) claves.emplace_back(q("KVO"), q(c.kvo));
        cargarParametros(claves);
        EtapasPrueba etapas;
        entradas_.clear();
        ColeccionRegistros r = registros(lineas());
        ASSERT_TRUE(procesar(r, etapas));
        // Fatal on failure, as calls 1 and 3 are indexed below.
        ASSERT_EQ(etapas.colLlamadas.size(), 4);
        // Compares the start alone, because the noted call goes on with the list of objects.
        EXPECT_TRUE(etapas.colLlamadas[1].startsWith(q("booObtenerValoresCalculados 1 ") + q(c.calculados)))
            << etapas.colLlamadas[1].toStdString();
        EXPECT_EQ(etapas.colLlamadas[3], q(c.ultima));
        EXPECT_EQ(parametros_.BooKvo(), c.booKvoParametros);
        EXPECT_EQ(datosInternet_.count(), 4);
        EXPECT_TRUE(cajas.requests().empty());
    }
}

// The reference of a return and the amount text, on their own.
TEST_F(ProcesoTest, ReferenceAndAmountText) {
    ScopedMessageRecorder cajas;
    clsMI560 p;
    // The two methods tried here work with the formats alone, so no other manager is set.
    p.clsProcesadorFicheros = &dic_.formatos;
    QStringList l = lineas({{"OTROS", "REFERENCIA", q("PRIMERA")}});
    QStringList otra = lineas({{"OTROS", "REFERENCIA", q("SEGUNDA")}});
    // A second R04 at the end shows that the first one found gives the reference.
    l << otra[posicion(otra, "R04")];
    const ColeccionRegistros r = registros(l);
    EXPECT_EQ(p.strReferenciaDeclaracion(r, q("R04"), q("REFERENCIA")), q("PRIMERA      "));
    EXPECT_EQ(p.strReferenciaDeclaracion(r, q("R03"), q("ENTIDAD")), QString());
    // The last two digits become the decimals and the sign stays: "-123" gives "-1.23".
    EXPECT_EQ(p.strConvertirValorFIC(q("P00IM"), q("-123")), q("-1.23"));
    // The type is matched without regard to blanks around it or to case.
    EXPECT_EQ(p.strConvertirValorFIC(q(" p00im "), q("+000")), q("+0.00"));
    EXPECT_EQ(p.strConvertirValorFIC(q("P00N0"), q("+000000003")), q("+000000003"));
    // Checked before the next call, which is the one expected to show a box.
    EXPECT_TRUE(cajas.requests().empty());
    // A single character cannot be split into units and two decimals, so the text comes back
    // unchanged and a box reports it.
    EXPECT_EQ(p.strConvertirValorFIC(q("P00IM"), q("7")), q("7"));
    EXPECT_EQ(cajas.titles(), QStringList{q("Convertir valor FIC")});
}
