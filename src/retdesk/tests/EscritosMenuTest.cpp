// The three writ entries of the main window's menu, after a real start-up:
// each opens its writ's window with the forms' concepts in the window's
// language, the addressee office (not for the appeal) and no declarant.
#include "retdesk/testing/ArranqueFixture.h"

#include "writsmgr/F_ESCRITO.h"
#include "writsmgr/clsEscrito.h"

#include <QAction>
#include <QApplication>
#include <gtest/gtest.h>

namespace {

using retdesk_tests::ArranqueAbierto;
using testsupport::GuionVentanas;

// Opens the writs from the main menu in both languages and checks what the window received before
// anything is typed. A scripted step is queued for the expected window, the menu action is
// triggered, and the step copies the window's state into a Visto and closes it. The checks then
// run on that copy.
class EscritosMenu : public ArranqueAbierto {};

// What a step saw of the writ's window. The flags start as the opposite of the expected values and
// the texts empty, so a window that never opened fails the checks.
struct Visto {
    QString strVentana, strTitulo, strOrgano;
    QStringList colConceptos;
    bool booVariosModelos = false, booContribuyente = true;
};

TEST_F(EscritosMenu, EachEntryOpensItsWritWithTheConceptsOfTheLanguage) {
    const struct {
        QAction* retdesk::Mdi::*entrada;
        const char* ventana;
        const char* tituloCas;
        const char* tituloEus;
        const char* organoCas;
        const char* organoEus;
        // The blanks before the hyphen differ by writ, two for the rectification and one for the
        // others, and are compared exactly. The 561 concept is the same for the three, so it is
        // not in the table.
        const char* concepto560Eus;
    } casos[] = {
        {&retdesk::Mdi::mnuContestacion, "F_REQUER", "Contestación a Requerimiento", "Agindei erantzuna",
         "SERVICIO DE TRIBUTOS DIRECTOS", "ZUZENEKO ZERGEN ZERBITZUAK", "LANAREN ATXIKIPENA - 560 EREDUA"},
        {&retdesk::Mdi::mnuEscribir, "F_RECTIF", "Escrito de Rectificación", "Zuzentze idazkia",
         "SERVICIO DE TRIBUTOS DIRECTOS", "ZUZENEKO ZERGEN ZERBITZUAK", "LANAREN ATXIKIPENA  - 560 EREDUA"},
        {&retdesk::Mdi::mnuRecurso, "F_RECURSO", "Recurso de Reposición", "Berraztertzeko errekurtsoa", "", "",
         "LANAREN ATXIKIPENA - 560 EREDUA"},
    };
    // Castellano has to come first, because the language is switched once and never back.
    for (const QString& idioma : {QStringLiteral("C"), QStringLiteral("E")}) {
        if (idioma == QLatin1String("E")) mdi_->mnuIdEus->trigger();
        const bool e = idioma == QLatin1String("E");
        for (const auto& c : casos) {
            SCOPED_TRACE(std::string(c.ventana) + " " + idioma.toStdString());
            // Clearing here makes the check for no message boxes count this case alone.
            cajas_.clear();
            Visto visto;
            guion_.paso(QString::fromLatin1(c.ventana), [&](QWidget& w) {
                auto* v = dynamic_cast<writsmgr::F_ESCRITO*>(&w);
                ASSERT_NE(v, nullptr);
                visto.strVentana = v->objectName();
                visto.strTitulo = v->windowTitle();
                writsmgr::clsEscrito* escrito = v->objEscrito();
                visto.strOrgano = escrito->strOrgano;
                // The collection is numbered from 1.
                for (int i = 1; i <= escrito->colConceptos.count(); ++i)
                    visto.colConceptos << *escrito->colConceptos.at(i);
                visto.booVariosModelos = escrito->booVariosModelos;
                visto.booContribuyente = escrito->booDatosContribuyente();
                // Closes the window so that the menu action can return and the next case start
                // without it.
                v->close();
            });
            (mdi_->*c.entrada)->trigger();
            // If another window opened or none did, the name stays empty, and the texts of the
            // boxes shown help to tell why.
            EXPECT_EQ(visto.strVentana, QString::fromLatin1(c.ventana)) << cajas_.texts().join('\n').toStdString();
            EXPECT_EQ(visto.strTitulo, QString::fromUtf8(e ? c.tituloEus : c.tituloCas));
            // For the appeal both table entries are empty: it must carry no office in either
            // language.
            EXPECT_EQ(visto.strOrgano, QString::fromUtf8(e ? c.organoEus : c.organoCas));
            EXPECT_EQ(visto.colConceptos, e ? QStringList({QString::fromUtf8(c.concepto560Eus),
                                                           QStringLiteral("LANAREN ATXIKIPENA - 561 EREDUA")})
                                            : QStringList({QStringLiteral("RETENCIONES DE TRABAJO - MODELO 560"),
                                                           QStringLiteral("RETENCIONES DE TRABAJO - MODELO 561")}));
            EXPECT_TRUE(visto.booVariosModelos);
            EXPECT_FALSE(visto.booContribuyente) << "no declarant from the menu";
            EXPECT_TRUE(cajas_.requests().empty()) << cajas_.texts().join('\n').toStdString();
        }
    }
}

}  // namespace
