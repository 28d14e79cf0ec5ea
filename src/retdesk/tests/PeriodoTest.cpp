// The period window with only the shared objects it uses (its screen, the
// code lists, the messages and the working database) and no start-up: the
// one year of the edition, the period preselected from the month of a new
// return or from the stored return's code, the large-company questions both
// ways, and the rewrite of a stored row, which is refused when it matches no
// row.
#include "retdesk/testing/CapturaVentanas.h"
#include "retdesk/testing/DeclaracionesFixture.h"
#include "retdesk/testing/ServiciosPrueba.h"

#include "retdesk/EjercicioPrograma.h"
#include "retdesk/F_PERIODO.h"
#include "retdesk/clsDeclaracion.h"

#include <QComboBox>
#include <QDate>
#include <gtest/gtest.h>

namespace {

using retdesk_tests::q;

// Positions of the period list, counted from 0.
constexpr int kMarzo = 2;
constexpr int kFebrero = 1;
// The twelve months hold positions 0 to 11 and the four quarters follow them, so quarter n stands
// at 11 + n: the first at 12, the third at 14.
constexpr int kPrimerTrimestre = 12;
constexpr int kTercerTrimestre = 14;

// Each test gets a fresh folder, message recorder and set of shared objects. The tests fill the
// window's public fields, show it without blocking, press its buttons through Cmd_Click and then
// compare the fields, the recorded boxes and the stored rows.
class Periodo : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        retdesk_tests::ServiciosPrueba(folder_, servicios_).pantallas().listas().mensajes().escritura();
        // A fatal failure inside a helper returns only from that helper, so SetUp has to ask for
        // it here before it uses what the helper should have made.
        ASSERT_FALSE(HasFailure());
        // Nothing else the program shares is made, and nothing is started.
        EXPECT_EQ(retdesk_tests::miembrosHechos(servicios_),
                  (QStringList{q("goGestorPantallas"), q("goInterfazLectura"), q("goInterfazEscritura"),
                               q("goGestorMensajes"), q("Listas")}));
        EXPECT_EQ(retdesk::Mdi::objVentanaPrincipal(), nullptr);
        // The tests count boxes from zero; one raised while the objects were being made would
        // falsify those counts.
        ASSERT_TRUE(cajas_.requests().empty()) << cajas_.texts().join(QLatin1Char('\n')).toStdString();
    }

    // Usable only once SetUp has made goInterfazEscritura, because the pointer is dereferenced
    // without a check.
    platform::Database& db() { return *servicios_.goInterfazEscritura->Dtb(); }
    void declarante(const char* p_strNif, const char* p_strNombre) {
        retdesk_tests::insertarDeclarante(db(), p_strNif, p_strNombre);
    }
    // Stores a return row of the declarant with the next counter and the
    // form number of its period; gives its counter (0 when not stored).
    std::int32_t declaracion(const char* p_strNif, std::int32_t p_lngEjercicio, const char* p_strPeriodo) {
        // MAX over an empty table is NULL, which IFNULL turns into 0, so the first return gets
        // counter 1. The query gives exactly one row when it works; any other size means it
        // failed.
        const QStringList maximo = filas(QStringLiteral("SELECT IFNULL(MAX(CONTADOR), 0) FROM DECLARACION560"));
        if (maximo.size() != 1) return 0;
        // The maximum is taken over the whole table and not per declarant, so a counter alone is
        // enough for fila() to find its row.
        const std::int32_t lngContador = maximo.first().toInt() + 1;
        const QString strPeriodo = q(p_strPeriodo);
        // The form number comes from the period code, as in the program: "1T" is stored with 560.
        const QString strModelo = retdesk::clsDeclaracion::strModeloDePeriodo(strPeriodo);
        // The values are bound in the order of the column list, so the two must be changed
        // together. A failed insert gives 0, which the callers rule out with ASSERT_GT before
        // using the counter.
        if (!db().execute(
                QStringLiteral("INSERT INTO DECLARACION560 (NIF, EJERCICIO, PERIODO, CONTADOR, MODELO) "
                               "VALUES (?, ?, ?, ?, ?)"),
                {platform::SqlValue(q(p_strNif)), platform::SqlValue(p_lngEjercicio), platform::SqlValue(strPeriodo),
                 platform::SqlValue(lngContador), platform::SqlValue(strModelo)}))
            return 0;
        return lngContador;
    }
    QStringList filas(const QString& p_strSQL) { return retdesk_tests::filasDe(db(), p_strSQL); }

    // Shown and loaded as the opener shows it, but without the modal loop:
    // the test drives it.
    static void mostrar(retdesk::F_PERIODO& p) {
        // Set before show(), because Qt does not apply a change of modality to a window that is
        // already visible.
        p.setWindowModality(Qt::NonModal);
        p.show();
    }
    // A change of the stored return: shown, loaded, not modal.
    void cambio(retdesk::F_PERIODO& p, const QString& p_strNif, std::int32_t p_lngEjercicio,
                const QString& p_strPeriodo, std::int32_t p_lngContador, bool p_booGran = false) {
        // The fields are filled before the window is shown, since loading preselects the lists
        // from them. booAlta is left alone here, whereas the tests of a new return set it to true.
        p.strNif = p_strNif;
        p.lngEjercicio = p_lngEjercicio;
        p.strPeriodo = p_strPeriodo;
        p.lngContador = p_lngContador;
        p.booGran_Empresa = p_booGran;
        mostrar(p);
    }
    // Gives one string per row with its columns joined by '|', such as "12345678Z|2005|1T|560".
    // Comparing it with a list of one string therefore also checks that exactly one row has the
    // counter.
    QStringList fila(std::int32_t p_lngContador) {
        return filas(QStringLiteral("SELECT NIF, EJERCICIO, PERIODO, MODELO FROM DECLARACION560 WHERE CONTADOR = %1")
                         .arg(p_lngContador));
    }

    // Members are destroyed in reverse order: the shared objects go first, while the recorder and
    // the folder that holds their database still exist. Keep this order.
    testsupport::TempMainFolder folder_;
    platform::ScopedMessageRecorder cajas_;
    retdesk::ServiciosPrograma servicios_;
};

// Only the month of dtmHoy matters: the position is the month less one, so March gives 2 and
// December 11. A date in 2004 or 2031 still offers 2005 alone.
TEST_F(Periodo, TheYearIsTheEditionsAndTheMonthChoosesTheNewReturnsPeriod) {
    const struct {
        QDate hoy;
        const char* idioma;
        int entrada;
        const char* texto;
    } casos[] = {
        {QDate(2005, 3, 15), "C", kMarzo, "Marzo"},
        {QDate(2004, 3, 1), "C", kMarzo, "Marzo"},
        {QDate(2031, 12, 31), "C", 11, "Diciembre"},
        {QDate(2005, 1, 2), "E", 0, "Urtarrila"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.hoy.toString(Qt::ISODate).toStdString());
        retdesk::F_PERIODO p{servicios_};
        p.booAlta = true;
        p.strIdioma = q(c.idioma);
        p.dtmHoy = c.hoy;
        mostrar(p);
        ASSERT_EQ(p.CboEjercicio->count(), 1);
        // The two checks together tie kEjercicioPrograma to 2005; a new edition's year has to be
        // changed here too.
        EXPECT_EQ(p.CboEjercicio->itemText(0), QString::number(retdesk::kEjercicioPrograma));
        EXPECT_EQ(p.CboEjercicio->currentText(), q("2005"));
        EXPECT_EQ(p.CboPeriodo->count(), 16);
        EXPECT_EQ(p.CboPeriodo->currentIndex(), c.entrada);
        EXPECT_EQ(p.CboPeriodo->currentText(), q(c.texto));
        // Button 0 accepts and button 1 cancels. The preselected entry is accepted untouched, so
        // the year and the closing of the window come from the preselection alone.
        p.Cmd_Click(0);
        EXPECT_FALSE(p.isVisible());
        EXPECT_TRUE(p.booAceptar);
        EXPECT_EQ(p.lngEjercicio, 2005);
    }
    // A month chosen by a declarant that is not a large company asks the
    // question of message 6, answered Yes by default by the recorder.
    EXPECT_EQ(cajas_.requests().size(), 4u);
}

TEST_F(Periodo, TheCaptionsComeInBothLanguages) {
    for (const char* idioma : {"C", "E"}) {
        retdesk::F_PERIODO p{servicios_};
        p.booAlta = true;
        p.strIdioma = q(idioma);
        // mostrar() is not used in this test, so the modality is set by hand before capturar()
        // takes the window.
        p.setWindowModality(Qt::NonModal);
        retdesk_tests::capturar(p, q("F_PERIODO_") + q(idioma));
        EXPECT_EQ(p.windowTitle(), q(*idioma == 'C' ? "Periodo de la declaración" : "Aitorpenaren aldia"));
        EXPECT_EQ(p.Cmd[0]->text(), q(*idioma == 'C' ? "&Aceptar" : "&Onartu"));
        EXPECT_EQ(p.lbl[1]->text(), q(*idioma == 'C' ? "Periodo" : "Aldia"));
    }
    // No button is pressed here, and the question about the kind of period comes only on
    // accepting.
    EXPECT_TRUE(cajas_.requests().empty()) << cajas_.texts().join(QLatin1Char('\n')).toStdString();
}

// A large company is expected to choose months and any other declarant quarters. The first four
// cases cross that rule, once with each answer; the last two respect it and must pass without a
// box.
TEST_F(Periodo, AKindOfPeriodThatDoesNotSuitTheDeclarantIsAskedAbout) {
    const struct {
        bool gran;
        int entrada;
        int mensaje;  // 0: no question
        platform::MessageAnswer respuesta;
        const char* codigo;  // chosen, or "" when the dialog stays open
    } casos[] = {
        {true, kPrimerTrimestre, 5, platform::MessageAnswer::No, ""},
        {true, kPrimerTrimestre, 5, platform::MessageAnswer::Yes, "1T"},
        {false, kFebrero, 6, platform::MessageAnswer::No, ""},
        {false, kFebrero, 6, platform::MessageAnswer::Yes, "02M"},
        {true, kFebrero, 0, platform::MessageAnswer::Yes, "02M"},
        {false, kTercerTrimestre, 0, platform::MessageAnswer::Yes, "3T"},
    };
    // Indexed by the message number itself, so positions 0 to 4 are empty fillers that put the
    // texts at 5 and 6.
    const QString textos[7] = {
        {},
        {},
        {},
        {},
        {},
        q("El declarante es una gran empresa y debe presentar declaraciones mensuales. ¿Desea elegir un periodo "
          "trimestral de todas formas?"),
        q("El declarante no es una gran empresa y debe presentar declaraciones trimestrales. ¿Desea elegir un periodo "
          "mensual de todas formas?")};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.entrada);
        SCOPED_TRACE(c.gran);
        // Without this the boxes of the previous case would still be counted, and requests()[0]
        // would be an old one.
        cajas_.clear();
        retdesk::F_PERIODO p{servicios_};
        p.booAlta = true;
        p.booGran_Empresa = c.gran;
        mostrar(p);
        // Chosen after the window is loaded, because loading makes its own preselection. It also
        // makes the case independent of the current month.
        p.CboPeriodo->setCurrentIndex(c.entrada);
        // The box is answered while Cmd_Click is still running, so the answer must be ready
        // beforehand. In the last two cases no box opens and it stays unused.
        cajas_.script(c.respuesta);
        p.Cmd_Click(0);
        if (c.mensaje == 0) {
            EXPECT_TRUE(cajas_.requests().empty()) << cajas_.texts().join(QLatin1Char('\n')).toStdString();
        } else {
            ASSERT_EQ(cajas_.requests().size(), 1u);
            EXPECT_EQ(cajas_.requests()[0].text, textos[c.mensaje]);
            EXPECT_EQ(cajas_.requests()[0].title, p.windowTitle());
            EXPECT_EQ(cajas_.requests()[0].buttons, platform::MessageButtons::YesNo);
            EXPECT_EQ(cajas_.requests()[0].kind, platform::MessageKind::Plain);
        }
        // After a No the window stays open with an empty code and year 0, so nothing half chosen
        // reaches the caller. After a Yes it closes with both set, for example "1T" and 2005.
        EXPECT_EQ(p.strPeriodo, q(c.codigo));
        EXPECT_EQ(p.isVisible(), *c.codigo == '\0');
        EXPECT_EQ(p.lngEjercicio, *c.codigo == '\0' ? 0 : 2005);
        // Cancel after a No leaves nothing chosen.
        if (p.isVisible()) {
            p.Cmd_Click(1);
            EXPECT_FALSE(p.booAceptar);
            EXPECT_FALSE(p.isVisible());
        }
    }
}

TEST_F(Periodo, AChangeRewritesTheStoredRowAndItsFormNumber) {
    declarante("12345678Z", "ZUBIA ARANA JON");
    const std::int32_t c1 = declaracion("12345678Z", 2005, "1T");
    const std::int32_t c2 = declaracion("12345678Z", 2005, "2T");
    ASSERT_GT(c1, 0);
    ASSERT_GT(c2, 0);
    {
        retdesk::F_PERIODO p{servicios_};
        // Passed as a large company, so that moving from the first quarter to February raises no
        // question; the test ends by requiring that no box was shown.
        cambio(p, q("12345678Z"), 2005, q("1T"), c1, true);
        EXPECT_EQ(p.CboEjercicio->currentText(), q("2005"));
        EXPECT_EQ(p.CboPeriodo->currentIndex(), kPrimerTrimestre);
        p.CboPeriodo->setCurrentIndex(kFebrero);
        p.Cmd_Click(0);
        EXPECT_FALSE(p.isVisible());
        EXPECT_EQ(p.strPeriodo, q("02M"));
        EXPECT_EQ(p.lngEjercicio, 2005);
    }
    // Read back from the database and not from the window: 1T with form 560 has become 02M with
    // form 561, in the same row and under the same counter.
    EXPECT_EQ(fila(c1), QStringList{q("12345678Z|2005|02M|561")});
    // The same year and period again: the row is rewritten anyway and its
    // form number follows the code's letter. The period of another return
    // of the declarant is accepted: the counter tells them apart.
    ASSERT_TRUE(db().execute(QStringLiteral("UPDATE DECLARACION560 SET MODELO = 'XXX' WHERE CONTADOR = %1").arg(c2)));
    for (const int entrada : {13, kPrimerTrimestre + 1}) {
        retdesk::F_PERIODO p{servicios_};
        cambio(p, q("12345678Z"), 2005, q("2T"), c2);
        p.CboPeriodo->setCurrentIndex(entrada);
        p.Cmd_Click(0);
        EXPECT_FALSE(p.isVisible());
    }
    EXPECT_EQ(fila(c2), QStringList{q("12345678Z|2005|2T|560")});
    EXPECT_TRUE(cajas_.requests().empty()) << cajas_.texts().join(QLatin1Char('\n')).toStdString();
}

TEST_F(Periodo, AStoredReturnOutsideTheListsOpensUnchosenAndIsNotRewritten) {
    declarante("12345678Z", "ZUBIA ARANA JON");
    const std::int32_t c = declaracion("12345678Z", 2005, "1T");
    ASSERT_GT(c, 0);
    // Written straight into the table because the window could not choose it: the list has no
    // fifth quarter. Only PERIODO changes, so the form number stays 560.
    ASSERT_TRUE(db().execute(QStringLiteral("UPDATE DECLARACION560 SET PERIODO = '5T' WHERE CONTADOR = %1").arg(c)));
    ASSERT_TRUE(db().execute(QStringLiteral("INSERT INTO DECLARACION560 (NIF, EJERCICIO, PERIODO, CONTADOR, MODELO) "
                                            "VALUES ('12345678Z', 2004, '1T', %1, '560')")
                                 .arg(c + 1)));
    const struct {
        std::int32_t ejercicio;
        const char* periodo;
        std::int32_t contador;
        bool ejercicioElegido;
        // Each case fails to match one list only: "5T" is missing from the periods, and 2004 from
        // the years, which hold just 2005. A combo box with nothing chosen has index -1.
        bool periodoElegido;
    } casos[] = {{2005, "5T", c, true, false}, {2004, "1T", c + 1, false, true}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.periodo);
        cajas_.clear();
        retdesk::F_PERIODO p{servicios_};
        cambio(p, q("12345678Z"), caso.ejercicio, q(caso.periodo), caso.contador);
        EXPECT_EQ(p.CboEjercicio->currentIndex() >= 0, caso.ejercicioElegido);
        EXPECT_EQ(p.CboPeriodo->currentIndex() >= 0, caso.periodoElegido);
        p.Cmd_Click(0);
        ASSERT_EQ(cajas_.requests().size(), 1u) << cajas_.texts().join(QLatin1Char('\n')).toStdString();
        // This title differs from the window's own, which the questions and the refusal of a
        // missing row carry, so it tells this box apart from them.
        EXPECT_EQ(cajas_.requests()[0].title, q("Cmd Click"));
        EXPECT_TRUE(p.isVisible());
        // cambio() had put the stored period and year in these fields, so empty and 0 show that
        // the window cleared them and did not hand the old values back as a choice.
        EXPECT_TRUE(p.strPeriodo.isEmpty());
        EXPECT_EQ(p.lngEjercicio, 0);
    }
    EXPECT_EQ(fila(c), QStringList{q("12345678Z|2005|5T|560")});
    EXPECT_EQ(fila(c + 1), QStringList{q("12345678Z|2004|1T|560")});
}

TEST_F(Periodo, ARewriteThatMatchesNoRowIsRefusedAndSaysSo) {
    declarante("12345678Z", "ZUBIA ARANA JON");
    const std::int32_t c = declaracion("12345678Z", 2005, "1T");
    ASSERT_GT(c, 0);
    const QString strSinFila =
        q("No se ha encontrado la declaración que se quería cambiar; no se ha cambiado nada. "
          "Vuelva a abrir la lista de declaraciones.");
    {
        // Listed, then deleted by the time the change is confirmed.
        retdesk::F_PERIODO p{servicios_};
        cambio(p, q("12345678Z"), 2005, q("1T"), c);
        // Deleted after the window has loaded, so the row is found missing only when the change is
        // confirmed.
        ASSERT_TRUE(db().execute(QStringLiteral("DELETE FROM DECLARACION560 WHERE CONTADOR = %1").arg(c)));
        p.CboPeriodo->setCurrentIndex(kTercerTrimestre);
        p.Cmd_Click(0);
        // A quarter suits this declarant and raises no question, so the single box can only be the
        // refusal.
        ASSERT_EQ(cajas_.requests().size(), 1u) << cajas_.texts().join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(cajas_.requests()[0].text, strSinFila);
        EXPECT_EQ(cajas_.requests()[0].title, p.windowTitle());
        EXPECT_TRUE(p.isVisible());
        EXPECT_TRUE(p.strPeriodo.isEmpty());
    }
    // Values with quotes stay values: the statement matches nothing and
    // changes nothing, whatever the text would say as SQL.
    const std::int32_t d = declaracion("12345678Z", 2005, "2T");
    ASSERT_GT(d, 0);
    cajas_.clear();
    retdesk::F_PERIODO p{servicios_};
    // The row with counter d exists and the declarant is right, so only the old period can prevent
    // the match: it is compared as a whole with "2T". The window is never shown, as the method
    // works from its arguments.
    EXPECT_FALSE(p.booActualizarPeriodoEjercicio(q("4T"), q("2T' OR 'A'='A"), 2005, 2005, d, q("560"), q("12345678Z")));
    // Here the text with quotes is the new period, and d + 7 is a counter no row has.
    EXPECT_FALSE(
        p.booActualizarPeriodoEjercicio(q("4T', MODELO = 'X"), q("2T"), 2005, 2005, d + 7, q("560"), q("12345678Z")));
    EXPECT_EQ(cajas_.texts(), (QStringList{strSinFila, strSinFila}));
    EXPECT_EQ(fila(d), QStringList{q("12345678Z|2005|2T|560")});
    // The same call as the first with a plain old period succeeds, which shows that the earlier
    // refusal came from that value and not from the other arguments.
    EXPECT_TRUE(p.booActualizarPeriodoEjercicio(q("4T"), q("2T"), 2005, 2005, d, q("560"), q("12345678Z")));
    EXPECT_EQ(fila(d), QStringList{q("12345678Z|2005|4T|560")});
}

}  // namespace
