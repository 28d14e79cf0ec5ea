// The error catalogue as the main program's start-up loads it from the
// reference database, and every finding that the return-form validator can
// report accepted by it and worded in both languages.
#include "StartupCatalogue.h"
#include "errmgr/clsGestorErrores.h"
#include "errmgr/clsListaErrores.h"
#include "errmgr/clsRegError.h"
#include "common/platform/Database.h"
#include "common/platform/MessageService.h"
#include "common/testing/TempMainFolder.h"

#include <gtest/gtest.h>

namespace {

// Compares the error catalogue in memory with the reference database it was loaded from, then with
// the findings it has to word. The helper here opens the database apart from the catalogue and
// counts rows, giving -1 when the query fails, which no collection size can equal. The fixture
// builds and initialises a new catalogue for each test. The second test adds each finding to a
// list made by the catalogue and compares the message, in both languages, with the definitions
// looked up by code and by object and field.
int count(const QString& database, const QString& sql) {
    platform::Database db;
    EXPECT_TRUE(db.open(database, false, true));
    platform::Snapshot s = db.openSnapshot(sql);
    EXPECT_TRUE(s.isOpen()) << sql.toStdString();
    return s.isOpen() ? s.value(0).toInt() : -1;
}

class ErrorCatalogue : public testsupport::MainFolderTest {
protected:
    void SetUp() override {
        catalogue_ = e2e::startupCatalogue(folder_.path("TD560R04.MDB"));
        ASSERT_TRUE(catalogue_->booInicializar());
    }

    std::shared_ptr<errmgr::clsGestorErrores> catalogue_;
    // As a member it exists before SetUp runs, so it also records message boxes asked for while
    // the catalogue loads; both tests end by requiring that there were none.
    platform::ScopedMessageRecorder boxes_;
};

TEST_F(ErrorCatalogue, LoadsEveryErrorObjectAndField) {
    const QString reference = folder_.path("TD560R04.MDB");
    EXPECT_EQ(catalogue_->colErrores.count(), count(reference, "SELECT COUNT(*) FROM LISTA_ERRORES"));
    // Fatal, unlike the check above, because the loop below takes its bounds from this collection.
    ASSERT_EQ(catalogue_->colObjetos.count(), count(reference, "SELECT COUNT(*) FROM MAESTRO_OBJETOS"));
    // The collection is numbered from 1, so the last index is count() itself.
    for (int i = 1; i <= catalogue_->colObjetos.count(); ++i) {
        const auto& object = *catalogue_->colObjetos.valueAt(i);
        EXPECT_EQ(
            object.colCampos.count(),
            count(reference, QStringLiteral("SELECT COUNT(*) FROM OBJETOS WHERE OBJETO = '%1'").arg(object.strNombre)))
            << object.strNombre.toStdString();
    }
    EXPECT_TRUE(boxes_.requests().empty());
}

// The findings of the declarant and return rules, each on the field its
// rule names.
TEST_F(ErrorCatalogue, EveryFindingOfTheValidatorIsWorded) {
    // A code alone does not fix the field: 1 appears with DECLARANTE.NIF and with DEC560.PERIODO,
    // while 1 and 7 share DECLARANTE.NIF.
    const struct {
        int code;
        const char* object;
        const char* field;
    } findings[] = {
        {1, "DECLARANTE", "NIF"},     {3, "DECLARANTE", "NOMBRE"},     {7, "DECLARANTE", "NIF"},
        {9, "DECLARANTE", "DC"},      {13, "DECLARANTE", "PROVINCIA"}, {14, "DECLARANTE", "PRO_COD"},
        {15, "DECLARANTE", "SIGLAS"}, {16, "DECLARANTE", "ACT_CLA"},   {17, "DECLARANTE", "ACT_EPI"},
        {19, "DECLARANTE", "CP"},     {1, "DEC560", "PERIODO"},        {18, "DEC560", "PARTIDA35"},
        {100, "DEC560", "PARTIDA01"}, {101, "DEC560", "PARTIDA12"},    {102, "DEC560", "PARTIDA01"},
        {103, "DEC560", "PARTIDA11"}, {104, "DEC560", "PARTIDA37"},    {105, "DEC560", "PARTIDA33"},
        {106, "DEC560", "PARTIDA38"},
    };
    for (const auto& f : findings) {
        SCOPED_TRACE(QStringLiteral("%1 %2.%3").arg(f.code).arg(f.object, f.field).toStdString());
        // A list of its own for each finding makes objPrimerError return the one just added and
        // not that of an earlier pass.
        auto list = catalogue_->objCrearListaErrores();
        ASSERT_NE(list, nullptr);
        ASSERT_TRUE(list->booAgregarError(f.code, QString::fromLatin1(f.object), 0, QString::fromLatin1(f.field)));
        const auto first = list->objPrimerError();
        ASSERT_NE(first, nullptr);
        // The expected wording is built from these definitions, so a text may be reworded in the
        // database without touching the test.
        const auto error = catalogue_->objDefError(f.code);
        const auto field = catalogue_->objDefCampo(QString::fromLatin1(f.object), QString::fromLatin1(f.field));
        ASSERT_NE(error, nullptr);
        ASSERT_NE(field, nullptr);
        QString name;
        // The call returns the message and hands back the field name through its last argument.
        // "C" gives the Castilian labels and texts, "E" the Basque ones, in two parts separated by
        // a carriage return.
        EXPECT_EQ(first->strMsgBox(catalogue_, "C", name), QStringLiteral("Campo: ") + field->strDesCas +
                                                               QLatin1Char('\r') + QStringLiteral("Error: ") +
                                                               error->strDesCas);
        EXPECT_EQ(name, QLatin1String(f.field));
        EXPECT_EQ(first->strMsgBox(catalogue_, "E", name), QStringLiteral("Eremua: ") + field->strDesEus +
                                                               QLatin1Char('\r') + QStringLiteral("Akatsa: ") +
                                                               error->strDesEus);
    }
    EXPECT_TRUE(boxes_.requests().empty());
}

}  // namespace
