// The state protocol every validator shares, on the state object itself and
// through the validators that own one.
#include "genval/clsValNIF.h"
#include "genval/clsValNumero.h"
#include "genval/clsValidacion.h"

#include "common/platform/MessageService.h"

#include <gtest/gtest.h>

using genval::clsValidacion;

namespace {

// What a validator does after its analysis accepted the value.
void aceptar(clsValidacion& v) {
    v.booFormato_Correcto(true);
    v.booValor_Correcto(true);
    v.booValor_Cambiado(false);
}

}  // namespace

TEST(Validacion, NewStateIsNotStarted) {
    clsValidacion v;
    EXPECT_FALSE(v.booValor_Iniciado());
    EXPECT_FALSE(v.booValor_Cambiado());
    EXPECT_FALSE(v.booFormato_Correcto());
    EXPECT_FALSE(v.booValor_Correcto());
    EXPECT_EQ(v.intError(), 0);
    EXPECT_EQ(v.strValor(), QString());
    EXPECT_EQ(v.intTag(), 0);
    EXPECT_EQ(v.strTag(), QString());
}

TEST(Validacion, AssigningStartsAndMarksChanged) {
    clsValidacion v;
    v.intError(7);
    v.strValor("abc");
    EXPECT_TRUE(v.booValor_Iniciado());
    EXPECT_TRUE(v.booValor_Cambiado());
    EXPECT_FALSE(v.booFormato_Correcto());
    EXPECT_EQ(v.intError(), 0);
    EXPECT_EQ(v.strValor(), "abc");
}

TEST(Validacion, SameValueAgainWhileAnalysedChangesNothing) {
    clsValidacion v;
    v.strValor("abc");
    aceptar(v);
    v.intTag(3);
    v.intError(9);  // a finding left by the owner: must survive the repeat
    v.strValor("abc");
    EXPECT_FALSE(v.booValor_Cambiado());  // so the owner does not analyse again
    EXPECT_TRUE(v.booFormato_Correcto());
    EXPECT_EQ(v.intError(), 9);
    EXPECT_EQ(v.intTag(), 3);
}

TEST(Validacion, SameValueWhilePendingIsAnalysedAgain) {
    clsValidacion v;
    v.strValor("abc");
    aceptar(v);
    v.booValor_Cambiado(true);  // a setting changed: re-analysis asked for
    v.strValor("abc");
    EXPECT_TRUE(v.booValor_Cambiado());
    EXPECT_FALSE(v.booFormato_Correcto());
    EXPECT_FALSE(v.booValor_Correcto());
}

TEST(Validacion, CaseDifferenceCountsAsChange) {
    clsValidacion v;
    v.strValor("abc");
    aceptar(v);
    v.strValor("ABC");
    EXPECT_TRUE(v.booValor_Cambiado());
    EXPECT_FALSE(v.booFormato_Correcto());
    EXPECT_EQ(v.strValor(), "ABC");
}

TEST(Validacion, EmptyValueLeavesNotStarted) {
    clsValidacion v;
    v.strValor("abc");
    aceptar(v);
    v.intError(4);
    v.strValor("");
    EXPECT_FALSE(v.booValor_Iniciado());
    EXPECT_FALSE(v.booValor_Cambiado());  // left as it was
    EXPECT_EQ(v.strValor(), QString());
    EXPECT_FALSE(v.booFormato_Correcto());
    EXPECT_FALSE(v.booValor_Correcto());
    EXPECT_EQ(v.intError(), 0);
    // The value stored before the empty one is a change again.
    v.strValor("abc");
    EXPECT_TRUE(v.booValor_Cambiado());
    EXPECT_TRUE(v.booValor_Iniciado());
}

TEST(Validacion, FlagInvariants) {
    clsValidacion v;
    // Not started: the flags read False whatever is stored.
    v.booFormato_Correcto(true);
    v.booValor_Correcto(true);
    EXPECT_FALSE(v.booFormato_Correcto());
    EXPECT_FALSE(v.booValor_Correcto());

    v.strValor("x");
    v.booFormato_Correcto(true);
    v.intError(5);
    v.booValor_Correcto(true);
    EXPECT_EQ(v.intError(), 0);  // a correct value clears the finding
    EXPECT_TRUE(v.booValor_Correcto());
    v.booFormato_Correcto(false);
    EXPECT_FALSE(v.booValor_Correcto());
    v.booFormato_Correcto(true);
    EXPECT_FALSE(v.booValor_Correcto());  // cleared, not only hidden
    v.strTag("t");
    EXPECT_EQ(v.strTag(), "t");
}

// Through a validator: the second assignment of the same normalised value
// analyses nothing, so the results keep the kind of the first one. W0000000J
// is a legal entity's identifier (control letter J) but, read automatically,
// a natural person's NIF that fails its control letter (T).
TEST(Validacion, ValidatorDoesNotAnalyseTheSameValueTwice) {
    genval::clsValNIF nif;
    nif.strValorCIF("W0000000J");
    ASSERT_TRUE(nif.booVal_Correcto());
    ASSERT_TRUE(nif.booPJProvisionalKvo());
    nif.strValor(" w0000000j ");
    EXPECT_TRUE(nif.booVal_Correcto());
    EXPECT_TRUE(nif.booPJ());
    EXPECT_FALSE(nif.booPF());

    genval::clsValNIF fresco;
    fresco.strValor("W0000000J");
    EXPECT_FALSE(fresco.booVal_Correcto());
    EXPECT_TRUE(fresco.booPF());
}

TEST(Validacion, SettingChangeOnNotStartedValueOnlyStores) {
    genval::clsValNumero n;
    n.strSeparadores_Decimales_Validos(",");
    EXPECT_EQ(n.strSeparadores_Decimales_Validos(), ",");
    EXPECT_FALSE(n.booFmt_Correcto());
    EXPECT_EQ(n.intError(), 0);
    EXPECT_EQ(n.strValor(), QString());
}

// An unexpected failure inside a member shows the validators' error box
// ("[number]:description" under the member's title) and leaves the
// validator's failure number; here a number too long for a double.
TEST(Validacion, UnexpectedFailureShowsTheErrorBox) {
    platform::ScopedMessageRecorder recorder;
    genval::clsValNumero n;
    n.strValor(QString(400, QLatin1Char('9')));
    ASSERT_EQ(recorder.requests().size(), 1u);
    EXPECT_EQ(recorder.requests()[0].title, "Analizar");
    EXPECT_EQ(recorder.requests()[0].text, "[6]:Desbordamiento");
    EXPECT_EQ(n.intError(), 100);
    EXPECT_FALSE(n.booFmt_Correcto());
    EXPECT_FALSE(n.booVal_Correcto());
}
