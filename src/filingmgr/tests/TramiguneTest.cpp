// The internet-service prompt: its switches in the INI file, the answers,
// the page of each language, and the addresses that are never opened.
#include "common/BFG_FINI.h"
#include "common/platform/MessageService.h"
#include "filingmgr/F_TRAMIGUNE.h"
#include "filingmgr/tests/ServiciosPrueba.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using filingmgr::F_TRAMIGUNE;
using prueba_servicios::Control;

// Puts a recorder in place of the function that opens addresses, so no test starts a browser, and
// gives each test a temporary INI file. Tests preset keys with Ini, ask through Preguntar with a
// callback that clicks inside the prompt, then check the returned answer, the addresses in
// abiertas_ and what LeerIni finds.
class Tramigune : public ::testing::Test {
protected:
    void SetUp() override {
        // AbridorDirecciones returns a reference to an opener shared by all prompts, so the
        // earlier one is kept here for TearDown to put back.
        anterior_ = F_TRAMIGUNE::AbridorDirecciones();
        F_TRAMIGUNE::AbridorDirecciones() = [this](const QUrl& p_Url) {
            abiertas_ << p_Url;
            // Read when an address is opened, not now, so a test can still set navegador_ to false
            // in its own body and have the opening fail.
            return navegador_;
        };
        ini_ = entorno_.temporal(QStringLiteral("retdesk.INI"));
        ficheroPregunta_ = ini_;
    }
    // The recorder captures this fixture by pointer; left in place, it would be called after the
    // fixture is gone.
    void TearDown() override { F_TRAMIGUNE::AbridorDirecciones() = anterior_; }
    void Ini(const char* p_strClave, const QString& p_strValor) {
        BFG_FINI::EscribirValorINI(ini_, QStringLiteral("Tramigune"), QLatin1String(p_strClave), p_strValor);
    }
    QString LeerIni(const char* p_strClave) {
        // The default is a text no test writes, so a missing key can be told apart from "S", "N"
        // or an empty value.
        return BFG_FINI::strLeerValorINI(ini_, QStringLiteral("Tramigune"), QLatin1String(p_strClave),
                                         QStringLiteral("<no está>"));
    }
    // Asks, answering inside the prompt with p_Accion; p_booVentana says
    // whether a prompt is expected at all.
    bool Preguntar(const QString& p_strIdioma, std::function<void(QWidget*)> p_Accion, bool p_booVentana = true) {
        bool vista = false;
        // The handler has to be registered before the prompt is shown, because
        // booConectarTramigune returns only once the prompt is answered. When no prompt is
        // expected nothing is registered, so p_Accion may be empty.
        if (p_booVentana)
            prueba_servicios::AlAbrirVentana("filingmgr::F_TRAMIGUNE", [&](QWidget* w) {
                vista = true;
                p_Accion(w);
            });
        F_TRAMIGUNE prompt;
        const bool resultado =
            prompt.booConectarTramigune(p_strIdioma, QString(), QString(), QString(), ficheroPregunta_);
        EXPECT_EQ(vista, p_booVentana);
        return resultado;
    }
    // The buttons are found by name and index: cmd 0 answers yes and cmd 1 answers no, whatever
    // the language of their captions.
    static void Si(QWidget* w) { QTest::mouseClick(Control<QPushButton>(w, QStringLiteral("cmd"), 0), Qt::LeftButton); }
    static void No(QWidget* w) { QTest::mouseClick(Control<QPushButton>(w, QStringLiteral("cmd"), 1), Qt::LeftButton); }

    prueba_servicios::Entorno entorno_;
    QString ini_;
    // Starts equal to ini_ but can be changed apart from it, so a test can clear it while Ini and
    // LeerIni go on using ini_.
    QString ficheroPregunta_;  // what the prompt is given as its INI file
    QList<QUrl> abiertas_;
    bool navegador_ = true;
    F_TRAMIGUNE::Abridor anterior_;
};

// The second language is written " e " to show that the code is trimmed and taken in either case:
// it brings the Basque captions and page just as "E" does.
TEST_F(Tramigune, YesOpensThePageOfTheLanguageAndWritesTheSwitch) {
    struct Caso {
        const char* idioma;
        const char* si;
        const char* no;
        QString direccion;
    };
    for (const Caso& c : {Caso{"C", "&Sí", "&No", F_TRAMIGUNE::kDireccionCas},
                          Caso{" e ", "&Bai", "&Ez", F_TRAMIGUNE::kDireccionEus}}) {
        // Both rounds share one fixture, so the address of the first would otherwise be counted in
        // the second. The INI file is not reset: the second round starts with the "S" that the
        // first one wrote.
        abiertas_.clear();
        platform::ScopedMessageRecorder cajas;
        const bool si = Preguntar(QLatin1String(c.idioma), [&](QWidget* w) {
            EXPECT_EQ(w->windowTitle(), QStringLiteral("Tramigune"));
            // The window is not modal although Preguntar waits for its answer; it keeps itself in
            // view by staying on top.
            EXPECT_FALSE(w->isModal());
            EXPECT_TRUE(w->windowFlags() & Qt::WindowStaysOnTopHint);
            EXPECT_EQ(Control<QPushButton>(w, QStringLiteral("cmd"), 0)->text(), QString::fromUtf8(c.si));
            EXPECT_EQ(Control<QPushButton>(w, QStringLiteral("cmd"), 1)->text(), QString::fromUtf8(c.no));
            // Preguntar passes empty texts, and then the question is this Spanish one for both
            // languages; only the buttons and the page follow the language.
            EXPECT_EQ(Control<QLabel>(w, QStringLiteral("lblPregunta"))->text(),
                      QStringLiteral(
                          "¿Desea Acceder a la página de Tramigune para realizar la transmisión de la declaración?"));
            EXPECT_TRUE(Control<QCheckBox>(w, QStringLiteral("chk"))->isVisible());
            prueba_servicios::Capturar(w, QStringLiteral("F_TRAMIGUNE_") + QString::fromLatin1(c.idioma).trimmed());
            Si(w);
        });
        EXPECT_TRUE(si);
        EXPECT_EQ(abiertas_, QList<QUrl>{QUrl(c.direccion)});
        EXPECT_EQ(LeerIni("Mostrar"), QStringLiteral("S"));
        EXPECT_TRUE(cajas.requests().empty());
    }
}

// Covers both halves of the switch: the ticked box is stored as "N" by the answer, and the next
// call returns false without showing a window, the same result as a no.
TEST_F(Tramigune, TickingTheBoxAndAnsweringNoSwitchesTheQuestionOff) {
    EXPECT_FALSE(Preguntar(QStringLiteral("C"), [&](QWidget* w) {
        // The label toggles the box too.
        QTest::mouseClick(Control<QLabel>(w, QStringLiteral("lblCheck")), Qt::LeftButton);
        EXPECT_TRUE(Control<QCheckBox>(w, QStringLiteral("chk"))->isChecked());
        No(w);
    }));
    EXPECT_EQ(LeerIni("Mostrar"), QStringLiteral("N"));
    EXPECT_FALSE(Preguntar(QStringLiteral("C"), {}, false));
    EXPECT_TRUE(abiertas_.isEmpty());
}

TEST_F(Tramigune, TheSwitchIsReadTrimmedAndWithoutRegardToCase) {
    // " x " shows that the question is not turned off by "N" alone: a value other than "S" does it
    // too. A missing key leaves it on, as the tests that preset nothing rely on.
    for (const char* valor : {"n", "N", " x "}) {
        Ini("Mostrar", QLatin1String(valor));
        EXPECT_FALSE(Preguntar(QStringLiteral("C"), {}, false)) << valor;
    }
    Ini("Mostrar", QStringLiteral(" s "));
    EXPECT_FALSE(Preguntar(QStringLiteral("C"), [&](QWidget* w) { No(w); }));
}

// MostrarCheck hides the box and its label together. The hidden box stays unticked, so even a no
// stores "S" and the question comes back next time.
TEST_F(Tramigune, WithoutTheCheckBoxEveryAnswerKeepsTheQuestionOn) {
    Ini("MostrarCheck", QStringLiteral("N"));
    EXPECT_FALSE(Preguntar(QStringLiteral("C"), [&](QWidget* w) {
        EXPECT_FALSE(Control<QCheckBox>(w, QStringLiteral("chk"))->isVisible());
        EXPECT_FALSE(Control<QLabel>(w, QStringLiteral("lblCheck"))->isVisible());
        No(w);
    }));
    EXPECT_EQ(LeerIni("Mostrar"), QStringLiteral("S"));
}

TEST_F(Tramigune, TheCloseBoxAnswersNoAndWritesNothing) {
    EXPECT_FALSE(Preguntar(QStringLiteral("C"), [&](QWidget* w) {
        auto* marca = Control<QCheckBox>(w, QStringLiteral("chk"));
        QTest::mouseClick(marca, Qt::LeftButton, {}, QPoint(marca->width() / 2, marca->height() / 2));
        EXPECT_TRUE(marca->isChecked());
        // Closing differs from clicking No: the box is ticked by now, yet the tick is dropped and
        // Mostrar is not created, neither as "S" nor as "N".
        w->close();
    }));
    EXPECT_EQ(LeerIni("Mostrar"), QStringLiteral("<no está>"));
    EXPECT_TRUE(abiertas_.isEmpty());
}

TEST_F(Tramigune, OnlyHttpsPagesAreOpenedAndABlankIsSentEncoded) {
    struct Caso {
        const char* direccion;
        bool abre;
    };
    // Besides other schemes, the refused cases include a bare path, which has no scheme at all,
    // and an https address whose host is empty, so the right scheme alone is not enough.
    const Caso casos[] = {{"https://acceso.example/login cas.html", true},
                          {"http://acceso.example/login.html", false},
                          {"file:///etc/passwd", false},
                          {"/usr/bin/xterm", false},
                          {"javascript:alert(1)", false},
                          {"https:///sin-servidor", false}};
    for (const Caso& c : casos) {
        abiertas_.clear();
        Ini("WWWCas", QLatin1String(c.direccion));
        platform::ScopedMessageRecorder cajas;
        const bool si = Preguntar(QStringLiteral("C"), [&](QWidget* w) { Si(w); });
        // A yes counts only if the page is opened: for a refused address the call returns false
        // although the yes button was clicked.
        EXPECT_EQ(si, c.abre) << c.direccion;
        if (c.abre) {
            // Asserted rather than expected, since first() below needs a non-empty list.
            ASSERT_EQ(abiertas_.size(), 1);
            EXPECT_EQ(abiertas_.first().toString(QUrl::FullyEncoded),
                      QStringLiteral("https://acceso.example/login%20cas.html"));
            EXPECT_TRUE(cajas.requests().empty());
        } else {
            EXPECT_TRUE(abiertas_.isEmpty()) << c.direccion;
            // One refusal gives exactly one message and never reaches the opener.
            ASSERT_EQ(cajas.requests().size(), 1u);
            EXPECT_EQ(cajas.titles().first(), QStringLiteral("Abrir con programa asociado"));
        }
    }
}

TEST_F(Tramigune, ABrowserThatDoesNotStartIsReportedAndIsNoYes) {
    navegador_ = false;
    platform::ScopedMessageRecorder cajas;
    EXPECT_FALSE(Preguntar(QStringLiteral("C"), [&](QWidget* w) { Si(w); }));
    // The attempt is recorded before the opener returns false, so one address is listed here,
    // unlike a refused address, which leaves the list empty.
    EXPECT_EQ(abiertas_.size(), 1);
    ASSERT_EQ(cajas.requests().size(), 1u);
    EXPECT_EQ(cajas.titles().first(), QStringLiteral("Abrir con programa asociado"));
    EXPECT_TRUE(cajas.texts().first().contains(QStringLiteral("No se pudo abrir")));
}

TEST_F(Tramigune, TheBuiltInPagesAreSettingsAndTheIniNamesItsOwn) {
    qputenv("RETDESK_TRAMIGUNE_WWWEUS", "https://ajuste.example/eus");
    EXPECT_TRUE(Preguntar(QStringLiteral("E"), [&](QWidget* w) { Si(w); }));
    // The environment belongs to the whole process, so the variable is removed before the second
    // question, which must take its page from the INI file, and before later tests run.
    qunsetenv("RETDESK_TRAMIGUNE_WWWEUS");
    Ini("WWWEus", QStringLiteral("https://ini.example/eus"));
    EXPECT_TRUE(Preguntar(QStringLiteral("E"), [&](QWidget* w) { Si(w); }));
    // The list is not cleared between the two questions, so it holds both pages in the order they
    // were opened.
    EXPECT_EQ(abiertas_, (QList<QUrl>{QUrl(QStringLiteral("https://ajuste.example/eus")),
                                      QUrl(QStringLiteral("https://ini.example/eus"))}));
}

TEST_F(Tramigune, WithoutAFileTheSwitchesLiveInTheLibrarysOwnIni) {
    F_TRAMIGUNE prompt;
    EXPECT_EQ(prompt.strFicheroConfiguracion(), entorno_.carpeta().mainFolder() + QStringLiteral("/TRAMIGUNE.INI"));
    // With an empty file name the prompt falls back on the file checked above, so the answer is
    // read from there below and not through LeerIni, which looks in ini_.
    ficheroPregunta_.clear();
    EXPECT_FALSE(Preguntar(QStringLiteral("C"), [&](QWidget* w) {
        Control<QCheckBox>(w, QStringLiteral("chk"))->setChecked(true);
        No(w);
    }));
    EXPECT_EQ(BFG_FINI::strLeerValorINI(entorno_.carpeta().path(QStringLiteral("TRAMIGUNE.INI")),
                                        QStringLiteral("Tramigune"), QStringLiteral("Mostrar"), QString()),
              QStringLiteral("N"));
}

TEST_F(Tramigune, TheFacadeHandsOverItsLanguageTextsAndSettingsFile) {
    auto ges = entorno_.Facade(QStringLiteral("E"));
    ASSERT_TRUE(ges);
    // Points the facade at the temporary file, which is where LeerIni looks for the switch at the
    // end.
    ges->strFicConfiguracion = ini_;
    // The label texts are copied out while the window is open and compared after the call has
    // returned.
    QString pregunta, aviso;
    prueba_servicios::AlAbrirVentana("filingmgr::F_TRAMIGUNE", [&](QWidget* w) {
        pregunta = Control<QLabel>(w, QStringLiteral("lblPregunta"))->text();
        aviso = Control<QLabel>(w, QStringLiteral("lblAviso"))->text();
        EXPECT_EQ(Control<QPushButton>(w, QStringLiteral("cmd"), 0)->text(), QStringLiteral("&Bai"));
        prueba_servicios::Capturar(w, QStringLiteral("F_TRAMIGUNE_facade_E"));
        Si(w);
    });
    EXPECT_TRUE(ges->booMostrarConexionTramigune());
    // Here question and notice are both Basque, because the facade supplies its own texts for
    // language "E" instead of leaving them empty.
    EXPECT_EQ(pregunta, QStringLiteral("Internet bidezko aurkezpen-zerbitzura orain konektatu nahi duzu?"));
    EXPECT_EQ(aviso, QStringLiteral("Fitxategia sortu da. Aurkezteko, sartu Internet bidezko aurkezpen-zerbitzuan."));
    EXPECT_EQ(abiertas_, QList<QUrl>{QUrl(F_TRAMIGUNE::kDireccionEus)});
    EXPECT_EQ(LeerIni("Mostrar"), QStringLiteral("S"));
}

}  // namespace
