// The text dialog, the print options and the paged text report of the
// writs, and a reply's long text printed to the "PDF" printer: every word
// of a 65,000-character text with mixed line ends comes out, in order, on
// pages whose footers count them right, in the writ's language.

#include "common/B_Utilidades_Comun.h"
#include "common/platform/MessageService.h"
#include "common/platform/Printer.h"
#include "common/testing/TempMainFolder.h"
#include "writsmgr/DialogoEscrito.h"
#include "writsmgr/F_ALEG_DOCU.h"
#include "writsmgr/F_ESCRITO.h"
#include "writsmgr/F_IMPRESORA.h"
#include "writsmgr/PRINCIPAL.h"
#include "writsmgr/VARGLOBAL.h"
#include "writsmgr/clsInformeBase.h"
#include "writsmgr/clsRequerimiento.h"
#include "writsmgr/tests/EscritosPrueba.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using namespace writsmgr;

QString strEjecutar(const QString& p_strPrograma, const QStringList& p_Argumentos) {
    QProcess p;
    p.start(p_strPrograma, p_Argumentos);
    if (!p.waitForFinished(120000)) return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Runs p_Accion on the next modal window of that name.
void AlAbrir(const QString& p_strVentana, std::function<void(QWidget*)> p_Accion) {
    auto* reloj = new QTimer;
    reloj->setInterval(5);
    QObject::connect(reloj, &QTimer::timeout, [reloj, p_strVentana, p_Accion] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || !w->isVisible() || w->objectName() != p_strVentana) return;
        reloj->stop();
        reloj->deleteLater();
        p_Accion(w);
    });
    reloj->start();
}

TEST(TextoEscrito, EveryLineEndComesBackAsCrLfAndApostrophesAsTyped) {
    const struct {
        const char* guardado;
        const char* aceptado;
    } casos[] = {
        {"a\r\nb", "a\r\nb"},
        {"a\rb", "a\r\nb"},
        {"a\nb", "a\r\nb"},
        {"a\r\n\r\nb", "a\r\n\r\nb"},
        {"a\r\rb\n", "a\r\n\r\nb\r\n"},
        {"l'aval d'O'Hara", "l'aval d'O'Hara"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.guardado);
        F_ALEG_DOCU d;
        d.strTexto = QString::fromLatin1(c.guardado);
        d.show();
        d.cmd[0]->click();
        EXPECT_TRUE(d.booAceptar);
        EXPECT_EQ(d.strTexto, QString::fromLatin1(c.aceptado));
    }
}

TEST(TextoEscrito, TakesAtMost65000CharactersCountingALineEndAsTwo) {
    for (const bool booLineas : {false, true}) {
        SCOPED_TRACE(booLineas);
        QString largo;
        while (largo.size() < 70000) largo += booLineas ? QStringLiteral("linea de texto\r\n") : QStringLiteral("palabra ");
        F_ALEG_DOCU d;
        d.strTexto = largo;
        d.show();
        d.cmd[0]->click();
        EXPECT_EQ(d.strTexto.size(), booLineas ? 65000 - 65000 % 16 + std::min(14, 65000 % 16) : 65000);
        EXPECT_TRUE(largo.startsWith(d.strTexto.left(d.strTexto.size() - 1)));
    }
}

TEST(TextoEscrito, CancelKeepsNothingAndTheCaptionsFollowTheLanguage) {
    for (const char* idioma : {"C", "E"}) {
        F_ALEG_DOCU d;
        d.strIdioma = QString::fromLatin1(idioma);
        d.booAlegacion = false;
        d.strTexto = QStringLiteral("guardado");
        d.show();
        d.txtMemo->setPlainText(QStringLiteral("cambiado"));
        EXPECT_EQ(d.windowTitle(), QByteArray(idioma) == "E" ? QStringLiteral("Agiria") : QStringLiteral("Documentación"));
        EXPECT_EQ(d.cmd[1]->text(), QByteArray(idioma) == "E" ? QStringLiteral("&Ezeztatu") : QStringLiteral("&Cancelar"));
        d.cmd[1]->click();
        EXPECT_FALSE(d.booAceptar);
        EXPECT_EQ(d.strTexto, QStringLiteral("guardado"));
    }
}

TEST(InformeTexto, ALoneCarriageReturnEndsALineAndKeepsTheNextCharacter) {
    EXPECT_EQ(clsInformeBase::LineasTexto(QStringLiteral("ab\rcd\r\nef\ngh"), 100),
              QStringList({QStringLiteral("ab"), QStringLiteral("cd"), QStringLiteral("ef"), QStringLiteral("gh")}));
    ListaLineas lineas;
    EXPECT_EQ(PRINCIPAL::TextoAColeccion(lineas, QStringLiteral("ab\rcd\r\nef"), 10, 100), QString());
    ASSERT_EQ(lineas.count(), 3);
    EXPECT_EQ(*lineas.at(2), QStringLiteral("cd"));
    EXPECT_EQ(*lineas.at(3), QStringLiteral("ef"));
}

TEST(InformeTexto, CountsThePagesItPrints) {
    // Words of 51 characters: every line holds one, so the text takes
    // twice the lines an every-100-characters estimate gives.
    QString texto;
    for (int i = 0; i < 200; ++i) texto += QString(50, QChar(u'a' + i % 26)) + u' ';
    EXPECT_EQ(clsInformeBase::LineasTexto(texto, 100).size(), 200);
    EXPECT_EQ(clsInformeBase::intPaginas(texto, 100, 65), 4);
    EXPECT_EQ(F_ESCRITO::CalcularNumeroHojas(texto), 4);
    EXPECT_EQ(clsInformeBase::intPaginas(QString(), 100, 65), 0);
}

class ImpresionTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(carpeta_.isValid());
        ASSERT_TRUE(PRINCIPAL::booInicializarGestores(false)) << Cajas().join(u'\n').toStdString();
        ASSERT_TRUE(platform::Printer::instance().select(platform::Printer::kPdfPrinterName));
    }
    void TearDown() override { PRINCIPAL::LiberarObjetosGlobales(); }
    QStringList Cajas() const {
        QStringList out;
        for (const auto& r : cajas_.requests()) out << r.title + QStringLiteral(": ") + r.text;
        return out;
    }
    testsupport::TempMainFolder carpeta_;
    platform::ScopedMessageRecorder cajas_;
};

TEST_F(ImpresionTest, TheDraftMarkIsThereForTestBuildsOnly) {
    EXPECT_TRUE(VARGLOBAL::objImpresion().strBorradorWMF().isEmpty());
    ASSERT_TRUE(PRINCIPAL::booInicializarGestores(true));
    const QString borrador = VARGLOBAL::objImpresion().strBorradorWMF();
    EXPECT_TRUE(borrador.endsWith(QStringLiteral("BOR.BMP"))) << borrador.toStdString();
    EXPECT_GT(platform::Printer::pictureSize(borrador).width(), 0) << borrador.toStdString();
}

TEST_F(ImpresionTest, CopiesZeroAreRefusedAndNotSaved) {
    const QString ini = QDir(carpeta_.windowsFolder()).filePath(QStringLiteral("KVO.INI"));
    QString loc, fec, imp;
    std::int16_t copias = 7;
    AlAbrir(QStringLiteral("F_IMPRESORA"), [&](QWidget* w) {
        auto* d = static_cast<F_IMPRESORA*>(w);
        EXPECT_EQ(d->txt[1]->text(), QStringLiteral("1"));
        EXPECT_FALSE(d->txt[2]->isVisibleTo(d)) << "the writs print no administration copies";
        d->txt[0]->setText(QStringLiteral("Bilbao"));
        d->txt[1]->setText(QStringLiteral("0"));
        d->Cmd[0]->click();
        EXPECT_FALSE(d->booAceptarPulsado);
        EXPECT_TRUE(d->isVisible());
        d->grab().save(QDir(QStringLiteral(RD_TEST_BINARY_DIR)).filePath(QStringLiteral("F_IMPRESORA.png")));
        d->Cmd[1]->click();
    });
    EXPECT_FALSE(booRecuperarDatosImpresion(QStringLiteral("C"), loc, fec, imp, copias));
    EXPECT_EQ(copias, 7);
    EXPECT_EQ(Cajas(), QStringList({QStringLiteral("Opciones de Impresión: El número de copias no puede ser 0")}));
    EXPECT_TRUE(B_Utilidades_Comun::strLeerINI(QStringLiteral("($WINDIR)"), QStringLiteral("KVO.INI"),
                                               QStringLiteral("OPCIONES IMPRESION"), QStringLiteral("Interesado"),
                                               QStringLiteral("nada"))
                    .startsWith(QStringLiteral("nada")))
        << ini.toStdString();
}

TEST_F(ImpresionTest, AcceptedOptionsAreRememberedButNotTheDate) {
    QString loc, fec, imp;
    std::int16_t copias = 0;
    AlAbrir(QStringLiteral("F_IMPRESORA"), [&](QWidget* w) {
        auto* d = static_cast<F_IMPRESORA*>(w);
        d->txt[0]->setText(QStringLiteral("  bilbao "));
        d->txt[1]->setText(QStringLiteral("2"));
        d->txt[3]->setText(QStringLiteral("2005/02/28"));
        d->Cmd[0]->click();
    });
    ASSERT_TRUE(booRecuperarDatosImpresion(QStringLiteral("E"), loc, fec, imp, copias)) << Cajas().join(u'\n').toStdString();
    EXPECT_EQ(loc, QStringLiteral("BILBAO"));
    EXPECT_EQ(fec, QStringLiteral("2005/02/28"));
    EXPECT_EQ(copias, 2);
    EXPECT_EQ(B_Utilidades_Comun::strLeerINI(QStringLiteral("($WINDIR)"), QStringLiteral("KVO.INI"),
                                             QStringLiteral("OPCIONES IMPRESION"), QStringLiteral("Localidad"), QString()),
              QStringLiteral("BILBAO"));
}

// A reply stored with its header and persons, through the writ class.
std::unique_ptr<clsRequerimiento> Requerimiento() {
    auto e = std::make_unique<clsRequerimiento>();
    auto guardar = [&](const QString& p_strConexion, std::vector<std::pair<QString, platform::Value>> p_Valores, bool p_booAlta,
                       bool p_booPersona) {
        InstanciaObjeto i;
        e->booNuevo(i);
        for (const auto& [p, v] : p_Valores) VARGLOBAL::objObjetos().AsignarValor(QStringLiteral("CONTESTACION"), p, v, i);
        ConjuntoObjetos c;
        c.add(std::move(i), QStringLiteral("CONTESTACION"));
        return e->booGuardarConexion(c, QStringLiteral("C"), p_strConexion, p_booAlta, p_booPersona);
    };
    const std::vector<std::pair<QString, platform::Value>> persona = {
        {QStringLiteral("CONT_CON_NIF"), QStringLiteral("12345678Z")}, {QStringLiteral("CONT_CON_NOM"), QStringLiteral("Etxeberria, Ane")},
        {QStringLiteral("CONT_CON_VIA"), QStringLiteral("Kale Nagusia")}, {QStringLiteral("CONT_CON_CPO"), std::int32_t{1001}},
        {QStringLiteral("CONT_CON_MUN"), QStringLiteral("Vitoria-Gasteiz")}, {QStringLiteral("CONT_CON_PRO"), QStringLiteral("ARABA")}};
    EXPECT_TRUE(guardar(QStringLiteral("CABECERA_REQUERIMIENTO"),
                        {{QStringLiteral("CONT_ORGANO"), QStringLiteral("Hacienda Foral")},
                         {QStringLiteral("CONT_NUM_REQ"), QStringLiteral("1")},
                         {QStringLiteral("CONT_CONC_IMP"), QStringLiteral("RETENCIONES DE TRABAJO - MODELO 560")},
                         {QStringLiteral("CONT_EJERCICIO"), std::int32_t{2005}},
                         {QStringLiteral("CONT_PERIODO"), QStringLiteral("3")}},
                        true, false));
    EXPECT_TRUE(guardar(QStringLiteral("PERSONA_CONTRIBUYENTE_REQ"), persona, true, true));
    EXPECT_TRUE(guardar(QStringLiteral("CONTESTACION_REQUERIMIENTO"), persona, false, false));
    return e;
}

TEST_F(ImpresionTest, ALongTextWithMixedLineEndsIsPrintedWholeOnCountedPagesInTheWritsLanguage) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    auto escrito = Requerimiento();
    // Numbered words, paragraphs ended by CR LF, a lone CR or a lone LF,
    // up to the text box's 65,000 characters.
    QString texto;
    const char* fines[] = {"\r\n", "\r", "\n"};
    for (int i = 0; texto.size() < 64950; ++i) {
        texto += QStringLiteral("w%1 ").arg(i, 5, 10, QChar(u'0'));
        if (i % 23 == 22) texto += QString::fromLatin1(fines[(i / 23) % 3]);
    }
    texto = texto.left(65000);
    for (const char* idioma : {"C", "E"}) {
        SCOPED_TRACE(idioma);
        const bool e = QByteArray(idioma) == "E";
        F_ESCRITO ventana(disenoRequerimiento());
        ventana.PasarClase(*escrito);
        ventana.strIdioma(QString::fromLatin1(idioma));
        // As the text step does: the stored text is read first.
        ventana.RecuperarTexto(false);
        EXPECT_FALSE(ventana.booAlta());
        // The text goes through the text dialog as the user accepts it.
        F_ALEG_DOCU d;
        d.strTexto = texto;
        d.show();
        d.cmd[0]->click();
        ASSERT_TRUE(ventana.GuardarTexto(d.strTexto, false)) << Cajas().join(u'\n').toStdString();
        ConjuntoObjetos objetos;
        ASSERT_TRUE(escrito->booRecuperarEscrito(objetos));
        AlAbrir(QStringLiteral("F_IMPRESORA"), [](QWidget* w) {
            auto* o = static_cast<F_IMPRESORA*>(w);
            o->txt[0]->setText(QStringLiteral("Bilbao"));
            o->cboImpresoras->setCurrentIndex(o->cboImpresoras->findText(platform::Printer::kPdfPrinterName));
            o->Cmd[0]->click();
        });
        ventana.ImprimirDocumento(objetos);
        QApplication::restoreOverrideCursor();
        const QString pdf = platform::Printer::instance().lastOutputFile();
        ASSERT_TRUE(QFile::exists(pdf)) << Cajas().join(u'\n').toStdString();
        const QString info = strEjecutar(QStringLiteral("pdfinfo"), {pdf});
        const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
        ASSERT_TRUE(m.hasMatch()) << info.toStdString();
        const int paginas = m.captured(1).toInt();
        const int adicionales = paginas - 1;
        EXPECT_GT(adicionales, 10);
        const QString t = strEjecutar(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        // Every word, once, in order.
        const QRegularExpression palabra(QStringLiteral("w(\\d{5})"));
        int siguiente = 0;
        bool booOrden = true;
        for (auto it = palabra.globalMatch(t); it.hasNext();) {
            const int n = it.next().captured(1).toInt();
            if (n != siguiente) booOrden = false;
            ++siguiente;
        }
        EXPECT_TRUE(booOrden);
        // The accepted text is the typed one with CR LF for every line
        // end, cut at the box's cap.
        const int total = static_cast<int>(d.strTexto.count(QRegularExpression(QStringLiteral("w\\d{5}"))));
        EXPECT_EQ(d.strTexto.size(), 65000);
        EXPECT_GT(total, 9000);
        EXPECT_EQ(siguiente, total) << "words printed";
        // Each additional page says which it is of how many.
        for (int i = 1; i <= adicionales; ++i)
            EXPECT_TRUE(t.contains((e ? QStringLiteral("Orr. %1 / %2") : QStringLiteral("Pág. %1 / %2")).arg(i).arg(adicionales)))
                << i;
        EXPECT_FALSE(t.contains(e ? QStringLiteral("Pág. ") : QStringLiteral("Orr. ")));
        EXPECT_TRUE(t.contains(e ? QStringLiteral("Alegazioak: orri gehigarriak") : QStringLiteral("Alegaciones: hojas adicionales")));
        EXPECT_TRUE(t.contains(QRegularExpression(e ? QStringLiteral("IFZ:\\s+12345678Z\\s+-\\s+Etxeberria, Ane")
                                                    : QStringLiteral("NIF:\\s+12345678Z\\s+-\\s+Etxeberria, Ane"))))
            << t.mid(t.indexOf(QStringLiteral("adicional")), 200).toStdString();
        if (!e)
            strEjecutar(QStringLiteral("pdftoppm"),
                        {QStringLiteral("-r"), QStringLiteral("60"), QStringLiteral("-png"), QStringLiteral("-f"), QStringLiteral("2"),
                         QStringLiteral("-singlefile"), pdf,
                         QDir(QStringLiteral(RD_TEST_BINARY_DIR)).filePath(QStringLiteral("hoja_adicional"))});
    }
    EXPECT_TRUE(cajas_.requests().empty()) << Cajas().join(u'\n').toStdString();
}

TEST_F(ImpresionTest, AFailedStoreOfTheTextKeepsWhatWasTyped) {
    auto escrito = Requerimiento();
    prueba::Ejecutar(carpeta_, QStringLiteral("CREATE TRIGGER no_cambiar BEFORE UPDATE ON REQUERIMIENTO "
                                              "BEGIN SELECT RAISE(ABORT, 'disco lleno'); END"));
    F_ESCRITO ventana(disenoRequerimiento());
    ventana.PasarClase(*escrito);
    EXPECT_EQ(ventana.RecuperarTexto(false), QString());
    ASSERT_FALSE(ventana.booAlta());
    EXPECT_FALSE(ventana.GuardarTexto(QStringLiteral("Lo que escribí"), false));
    EXPECT_FALSE(cajas_.requests().empty()) << "the failed store says so";
    EXPECT_EQ(ventana.RecuperarTexto(false), QStringLiteral("Lo que escribí"));
    prueba::Ejecutar(carpeta_, QStringLiteral("DROP TRIGGER no_cambiar"));
    EXPECT_TRUE(ventana.GuardarTexto(QStringLiteral("Lo que escribí"), false));
    EXPECT_EQ(ventana.RecuperarTexto(false), QStringLiteral("Lo que escribí"));
}

}  // namespace
