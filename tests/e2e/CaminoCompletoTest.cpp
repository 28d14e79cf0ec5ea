// The whole road of a tax adviser, offscreen, in the started program with
// the real print module of its main folder: a declarant typed in the entry
// window of the declarant list, its returns list, a new 560 and a new 561
// through the period window and the return form typed box by box, each
// printed from its form to the "PDF" printer. The printed copies are read
// back with poppler's tools and zxing-cpp: the administration's copy and the
// taxpayer's on the form picture, the values in their boxes, the barcode
// expanding to exactly the record the run kept; the return stamped printed
// only by a run that succeeded. Then an internet file of three returns made
// from the selection window of the printing menu entry, whose archive holds
// the evidence copy with a digest that recomputes, and the selections that
// window refuses (a declarant twice, 26 returns) leaving nothing behind.
#include "retdesk/testing/ArranqueFixture.h"
#include "retdesk/testing/CapturaVentanas.h"

#include "retdesk/F_DECLARACION560.h"
#include "retdesk/F_DECLARACION_LISTA.h"
#include "retdesk/F_DECLARANTE.h"
#include "retdesk/F_DECLARANTE_LISTA.h"
#include "retdesk/F_PERIODO.h"
#include "retdesk/clsDeclaracion.h"
#include "retdesk/clsDeclarante.h"
#include "retdesk/modProcedimientos.h"

#include "common/ctlTextBox.h"
#include "common/testing/WidgetTest.h"
#include "common/platform/Currency.h"
#include "common/platform/FlexGrid.h"
#include "common/platform/Printer.h"
#include "common/platform/TextCodec.h"
#include "common/testing/Pdf417Reader.h"
#include "extlibs/clsCompresorPkware.h"
#include "extlibs/clsKvoMD5.h"
#include "filemgr/clsProcesadorFicheros.h"
#include "retdesk/modMain.h"
#include "filingmgr/F_SELECCION.h"
#include "filingmgr/clsGesPresentacion.h"
#include "screenmgr/clsControladorGrid.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <tuple>
#include <vector>

namespace {

using retdesk::F_DECLARACION560;
using retdesk_tests::ArranqueAbierto;
using testsupport::GuionVentanas;

QString q(const char* s) { return QString::fromUtf8(s); }

QByteArray leer(const QString& p_strRuta) {
    QFile f(p_strRuta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// ---------------------------------------------------------------------------
// What a printed document holds, read with poppler's tools

QByteArray herramienta(const QString& p_strPrograma, const QStringList& p_colArgumentos) {
    QProcess proceso;
    proceso.start(p_strPrograma, p_colArgumentos);
    if (!proceso.waitForFinished(120000) || proceso.exitStatus() != QProcess::NormalExit || proceso.exitCode() != 0) {
        ADD_FAILURE() << p_strPrograma.toStdString() << " " << p_colArgumentos.join(u' ').toStdString()
                      << " failed: " << proceso.readAllStandardError().toStdString();
        return {};
    }
    return proceso.readAllStandardOutput();
}

int paginas(const QString& p_strPdf) {
    const auto m =
        QRegularExpression(q("Pages:\\s+(\\d+)")).match(QString::fromUtf8(herramienta(q("pdfinfo"), {p_strPdf})));
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

QString textoPdf(const QString& p_strPdf) {
    return QString::fromUtf8(herramienta(q("pdftotext"), {p_strPdf, q("-")})).simplified();
}

struct Palabra {
    double xMin, yMin, xMax, yMax;
    QString texto;
};

std::vector<Palabra> palabras(const QString& p_strPdf) {
    std::vector<Palabra> r;
    const QString html = QString::fromUtf8(
        herramienta(q("pdftotext"), {q("-bbox"), q("-f"), q("1"), q("-l"), q("1"), p_strPdf, q("-")}));
    static const QRegularExpression palabra(
        q("<word xMin=\"(-?[0-9.]+)\" yMin=\"(-?[0-9.]+)\" xMax=\"(-?[0-9.]+)\" yMax=\"(-?[0-9.]+)\">([^<]*)</word>"));
    for (auto it = palabra.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        r.push_back({m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                     m.captured(4).toDouble(), m.captured(5)});
    }
    return r;
}

// The first page rendered at p_intPuntos, kept as <p_strCarpeta>/<p_strNombre>.png.
QImage pagina(const QString& p_strPdf, int p_intPuntos, const QString& p_strCarpeta, const QString& p_strNombre) {
    QDir().mkpath(p_strCarpeta);
    const QString prefijo = QDir(p_strCarpeta).filePath(p_strNombre);
    herramienta(q("pdftoppm"), {q("-r"), QString::number(p_intPuntos), q("-f"), q("1"), q("-l"), q("1"), q("-png"),
                                q("-singlefile"), p_strPdf, prefijo});
    return QImage(prefijo + q(".png"));
}

// Places on the copies' page (the print layout of forms 560 and 561), in
// twips from the printable area: left, top, width, height.
struct Zona {
    double x, y, ancho, alto;
};
constexpr Zona kZonaCodigo{400, 14060, 9400, 2300};

QPointF origen() { return platform::Printer::instance().printableOrigin(); }
int px(double p_dblTwips, int p_intPuntos) { return static_cast<int>(p_dblTwips * p_intPuntos / 1440.0); }

// The PDF417 symbol in the barcode's room of a page rendered at 300 dpi.
Pdf417Reading codigo(const QImage& p_Pagina, const QString& p_strCarpeta) {
    const QRect zona(px(origen().x() + kZonaCodigo.x, 300), px(origen().y() + kZonaCodigo.y, 300),
                     px(kZonaCodigo.ancho, 300), px(kZonaCodigo.alto, 300));
    const QString recorte = QDir(p_strCarpeta).filePath(q("codigo.png"));
    if (!p_Pagina.copy(zona).save(recorte)) return {};
    return readPdf417(recorte);
}

// The symbol's bytes expanded with the PKWARE stream the record was
// compressed with.
QByteArray explotar(const QByteArray& p_Comprimido, const QString& p_strCarpeta) {
    const QString comprimido = QDir(p_strCarpeta).filePath(q("leido.imp"));
    const QString expandido = QDir(p_strCarpeta).filePath(q("leido.txt"));
    QFile f(comprimido);
    if (!f.open(QIODevice::WriteOnly) || f.write(p_Comprimido) != p_Comprimido.size()) return {};
    f.close();
    if (!clsCompresorPkware().bPKWExtract(comprimido, expandido)) return {};
    return leer(expandido);
}

int oscuros(const QImage& p_Pagina, int p_intPuntos, const Zona& z) {
    int n = 0;
    for (int j = px(origen().y() + z.y, p_intPuntos); j < px(origen().y() + z.y + z.alto, p_intPuntos); ++j)
        for (int i = px(origen().x() + z.x, p_intPuntos); i < px(origen().x() + z.x + z.ancho, p_intPuntos); ++i)
            if (p_Pagina.valid(i, j) && qGray(p_Pagina.pixel(i, j)) < 128) ++n;
    return n;
}

// Whether the word p_strValor lies inside the box z of the page.
bool enCaja(const std::vector<Palabra>& p_colPalabras, const Zona& z, const QString& p_strValor) {
    const double x1 = (origen().x() + z.x) / 20, y1 = (origen().y() + z.y) / 20;
    const double x2 = (origen().x() + z.x + z.ancho) / 20, y2 = (origen().y() + z.y + z.alto) / 20;
    return std::any_of(p_colPalabras.begin(), p_colPalabras.end(), [&](const Palabra& p) {
        return p.texto == p_strValor && p.xMin >= x1 && p.xMax <= x2 && p.yMin >= y1 - 1 && p.yMax <= y2 + 1;
    });
}

// A document the "PDF" printer wrote, and its job's name.
struct Documento {
    QString ruta;
    QString trabajo;
};

// The documents of a folder in the order they were begun.
std::vector<Documento> documentos(const QString& p_strCarpeta) {
    static const QRegularExpression nombre(q("^(.*)-(\\d{8}-\\d{6}-\\d{3})-(\\d+)\\.pdf$"));
    std::vector<std::tuple<QString, int, Documento>> claves;
    for (const QFileInfo& f : QDir(p_strCarpeta).entryInfoList({q("*.pdf")}, QDir::Files)) {
        const auto m = nombre.match(f.fileName());
        if (m.hasMatch())
            claves.emplace_back(m.captured(2), m.captured(3).toInt(), Documento{f.absoluteFilePath(), m.captured(1)});
    }
    std::sort(claves.begin(), claves.end(), [](const auto& a, const auto& b) {
        return std::tie(std::get<0>(a), std::get<1>(a)) < std::tie(std::get<0>(b), std::get<1>(b));
    });
    std::vector<Documento> r;
    for (const auto& c : claves) r.push_back(std::get<2>(c));
    return r;
}

// ---------------------------------------------------------------------------
// Typing, as a person does

using testsupport::teclear;

// Enters the box, replaces its text by typing and leaves it for p_Fuera.
void escribirEn(ctlTextBox* p_Caja, QWidget* p_Fuera, const QString& p_strTexto) {
    ASSERT_NE(p_Caja, nullptr);
    p_Caja->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    p_Caja->selectAll();
    QTest::keyClick(p_Caja, Qt::Key_Delete);
    teclear(p_Caja, p_strTexto);
    p_Fuera->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
}

QString casilla(F_DECLARACION560& f, int n) {
    return f.lblPartida[n] ? f.lblPartida[n]->text() : f.txtPartida[n]->Text();
}

// Acts once on every return form that shows, when the list that opened it
// has begun to wait for it.
class Formularios : public QObject {
public:
    using Accion = std::function<void(F_DECLARACION560&)>;
    Formularios() { qApp->installEventFilter(this); }
    ~Formularios() override { qApp->removeEventFilter(this); }
    void siguiente(Accion p_Accion) { acciones_.push_back(std::move(p_Accion)); }
    bool pendientes() const { return !acciones_.empty(); }

protected:
    bool eventFilter(QObject* p_Objeto, QEvent* p_Evento) override {
        if (p_Evento->type() != QEvent::Show) return false;
        auto* form = qobject_cast<F_DECLARACION560*>(p_Objeto);
        // Marked on the object itself: a new form may take the address of
        // one already gone.
        if (!form || form->property(kVisto).toBool()) return false;
        form->setProperty(kVisto, true);
        if (acciones_.empty()) {
            ADD_FAILURE() << "a return form no step expects";
            QPointer<F_DECLARACION560> f(form);
            QTimer::singleShot(0, this, [f] {
                if (f) f->cmd_Click(1);
            });
            return false;
        }
        Accion accion = std::move(acciones_.front());
        acciones_.erase(acciones_.begin());
        QPointer<F_DECLARACION560> f(form);
        QTimer::singleShot(0, this, [accion, f] {
            if (f) accion(*f);
        });
        return false;
    }

private:
    static constexpr const char* kVisto = "camino_visto";
    std::vector<Accion> acciones_;
};

// Acts on a window that is shown without being modal (it waits in an event
// loop of its own), once per window of that name.
class VentanaSinModal : public QObject {
public:
    VentanaSinModal(const QString& p_strNombre, std::function<void(QWidget&)> p_Accion)
        : nombre_(p_strNombre),
          accion_(std::move(p_Accion)) {
        connect(&reloj_, &QTimer::timeout, this, [this] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (w->objectName() != nombre_ || !w->isVisible() || w->property(kVista).toBool()) continue;
                w->setProperty(kVista, true);
                ++veces;
                QPointer<QWidget> v(w);
                QTimer::singleShot(0, this, [this, v] {
                    if (v) accion_(*v);
                });
            }
        });
        reloj_.start(10);
    }
    int veces = 0;

private:
    QString nombre_;
    std::function<void(QWidget&)> accion_;
    static constexpr const char* kVista = "camino_vista";
    QTimer reloj_;
};

// ---------------------------------------------------------------------------

class CaminoCompleto : public ArranqueAbierto {
protected:
    void SetUp() override {
        // The print module is another process: its printer writes into the
        // test's own folder.
        qputenv("RETDESK_PDF_DIR", folder_.pdfFolder().toLocal8Bit());
        ArranqueAbierto::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(QFileInfo(folder_.path("ModImp/printmod")).isExecutable());
    }
    void TearDown() override {
        cerrarHijas(platform::MessageAnswer::Yes);
        qunsetenv("RETDESK_PDF_DIR");
        ArranqueAbierto::TearDown();
    }

    QString textos() const { return cajas_.texts().join(QLatin1Char('\n')); }
    QString capturas() const { return QStringLiteral(RD_TEST_BINARY_DIR "/capturas"); }

    QStringList filas(const QString& p_strSQL) { return retdesk_tests::filasTrabajo(servicios_, p_strSQL); }
    QString sello(std::int32_t p_lngContador) {
        const QStringList r =
            filas(q("SELECT FECHA, HORA, DESTINO FROM DECLARACION560 WHERE CONTADOR = %1").arg(p_lngContador));
        return r.size() == 1 ? r[0] : q("<sin fila>");
    }
    void expectSellado(std::int32_t p_lngContador, const char* p_strDestino) {
        const QStringList campos = sello(p_lngContador).split('|');
        ASSERT_EQ(campos.size(), 3) << p_lngContador;
        EXPECT_EQ(campos[0], QDate::currentDate().toString(q("dd/MM/yyyy"))) << p_lngContador;
        EXPECT_TRUE(QRegularExpression(q("^\\d\\d:\\d\\d:\\d\\d$")).match(campos[1]).hasMatch())
            << campos[1].toStdString();
        EXPECT_EQ(campos[2], q(p_strDestino)) << p_lngContador;
    }

    // The options of a print run: place and date, one copy of each kind, the
    // "PDF" printer, after p_Antes has done its part; or cancelled.
    void opcionesImpresion(bool p_booAceptar = true, std::function<void(QWidget&)> p_Antes = {}) {
        guion_.paso(q("F_IMPRESORA"), [p_booAceptar, p_Antes](QWidget& v) {
            if (!p_booAceptar) {
                GuionVentanas::pulsar(v, q("Cmd"), 1);
                return;
            }
            if (p_Antes) p_Antes(v);
            const char* textos[] = {"Bilbao", "1", "1", "05/04/2005"};
            for (int i = 0; i < 4; ++i) {
                auto* caja = qobject_cast<QLineEdit*>(platform::ControlAdapter::find(&v, q("txt"), i));
                ASSERT_NE(caja, nullptr);
                caja->setText(q(textos[i]));
            }
            auto* impresoras = qobject_cast<QComboBox*>(platform::ControlAdapter::find(&v, q("cboImpresoras")));
            ASSERT_NE(impresoras, nullptr);
            impresoras->setCurrentIndex(impresoras->findText(platform::Printer::kPdfPrinterName));
            ASSERT_EQ(impresoras->currentText(), platform::Printer::kPdfPrinterName);
            GuionVentanas::pulsar(v, q("Cmd"), 0);
        });
    }

    // The options of an internet file: the proposed file name kept in
    // p_strFichero, the "PDF" printer for the sheet.
    static GuionVentanas::Accion opcionesInternet(QString& p_strFichero) {
        return [&p_strFichero](QWidget& v) {
            auto* nombre = qobject_cast<QLineEdit*>(platform::ControlAdapter::find(&v, q("txtFichero")));
            ASSERT_NE(nombre, nullptr);
            p_strFichero = nombre->text();
            auto* impresoras = qobject_cast<QComboBox*>(platform::ControlAdapter::find(&v, q("cboImpresoras")));
            ASSERT_NE(impresoras, nullptr);
            impresoras->setCurrentIndex(impresoras->findText(platform::Printer::kPdfPrinterName));
            GuionVentanas::pulsar(v, q("Cmd"), 0);
        };
    }

    // The returns list of the declarant the declarant list has selected.
    retdesk::F_DECLARACION_LISTA* listaDeclaraciones(retdesk::F_DECLARANTE_LISTA& p_Declarantes) {
        p_Declarantes.Cmd_Click(3);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const auto hijas = mdi_->areaHijas()->subWindowList();
        if (hijas.size() != 1) return nullptr;
        return qobject_cast<retdesk::F_DECLARACION_LISTA*>(hijas[0]->widget());
    }

    // A new return of the list's declarant: the period chosen by its text,
    // then the form typed by p_Teclear and accepted, which stores it and
    // closes. Gives the counter the list selects afterwards.
    std::int32_t nuevaDeclaracion(retdesk::F_DECLARACION_LISTA& p_Lista, const char* p_strPeriodo,
                                  const std::function<void(F_DECLARACION560&)>& p_Teclear) {
        guion_.paso(q("F_PERIODO"), [p_strPeriodo](QWidget& v) {
            auto& p = static_cast<retdesk::F_PERIODO&>(v);
            p.CboEjercicio->setCurrentIndex(p.CboEjercicio->findText(q("2005")));
            const int i = p.CboPeriodo->findText(q(p_strPeriodo));
            EXPECT_GE(i, 0) << p_strPeriodo;
            p.CboPeriodo->setCurrentIndex(i);
            p.Cmd_Click(0);
        });
        bool booGrabado = false;
        formularios_.siguiente([&](F_DECLARACION560& f) {
            QApplication::setActiveWindow(mdi_);
            QCoreApplication::processEvents();
            p_Teclear(f);
            QTest::mouseClick(f.cmd[0], Qt::LeftButton);
            booGrabado = !f.booActivo;
            if (!booGrabado) f.cmd_Click(1);
        });
        p_Lista.Cmd_Click(0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(booGrabado) << textos().toStdString();
        const int fila = p_Lista.Grid().lngFilaSeleccionada();
        if (!booGrabado || fila < 1) return 0;
        return p_Lista.grdDeclaraciones->textMatrix(fila, 0).toInt();
    }

    // The one box a print run on the "PDF" printer ends with: where its
    // documents are, and whether to open the folder (the default: no).
    void comprobarAvisoDocumentos() {
        ASSERT_EQ(cajas_.requests().size(), 1u)
            << textos().toStdString() << leer(folder_.path("KVOERR.TXT")).toStdString();
        const platform::MessageBoxRequest& caja = cajas_.requests().front();
        EXPECT_EQ(caja.kind, platform::MessageKind::Question);
        EXPECT_EQ(caja.title, q("Documentos PDF"));
        EXPECT_EQ(caja.text, q("Los documentos PDF se han guardado en la carpeta\u00a0") +
                                 QFileInfo(folder_.pdfFolder()).absoluteFilePath() +
                                 q("\r\n\r\n¿Desea abrir la carpeta?"));
        cajas_.clear();
    }

    // Opens the selected return of the list and prints it from its form:
    // first the options cancelled, which leaves it unstamped, then a run
    // to the "PDF" printer. The form is left with Cancel.
    void imprimirDesdeFormulario(retdesk::F_DECLARACION_LISTA& p_Lista, std::int32_t p_lngContador) {
        for (int f = 1; f <= p_Lista.Grid().lngFilas(); ++f)
            if (p_Lista.grdDeclaraciones->textMatrix(f, 0) == QString::number(p_lngContador))
                p_Lista.Grid().SeleccionarFilaGrid(p_Lista.grdDeclaraciones, f);
        formularios_.siguiente([&](F_DECLARACION560& f) {
            QApplication::setActiveWindow(mdi_);
            QCoreApplication::processEvents();
            EXPECT_FALSE(f.booAlta);
            opcionesImpresion(false);
            QTest::mouseClick(f.cmd[2], Qt::LeftButton);
            EXPECT_EQ(sello(p_lngContador), q("||"));
            EXPECT_TRUE(documentos(folder_.pdfFolder()).empty());
            opcionesImpresion();
            QTest::mouseClick(f.cmd[2], Qt::LeftButton);
            EXPECT_TRUE(f.booActivo);
            QTest::mouseClick(f.cmd[1], Qt::LeftButton);
        });
        p_Lista.Cmd_Click(1);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(formularios_.pendientes());
    }

    // The copies of one return just printed: the administration's with the
    // barcode that expands to the record the run kept, then the taxpayer's
    // without it, both on the form's picture with the values in their boxes.
    void comprobarCopias(const char* p_strModelo, const std::vector<std::pair<Zona, QString>>& p_colCasillas,
                         const QString& p_strNombreCaptura) {
        const std::vector<Documento> docs = documentos(folder_.pdfFolder());
        const QString administracion = q("Mod.%1_2005_%2_12345678Z_Ejemplar_para_la_Administración")
                                           .arg(q(p_strModelo), q(std::string(p_strModelo) == "560" ? "1T" : "03M"));
        const QString interesado = q("Mod.%1_2005_%2_12345678Z_Ejemplar_para_el_interesado")
                                       .arg(q(p_strModelo), q(std::string(p_strModelo) == "560" ? "1T" : "03M"));
        ASSERT_EQ(docs.size(), 2u);
        EXPECT_EQ(docs[0].trabajo, administracion);
        EXPECT_EQ(docs[1].trabajo, interesado);
        const QByteArray registro = leer(folder_.path("ModImp/KVOPDF.TXT"));
        ASSERT_FALSE(registro.isEmpty());
        EXPECT_TRUE(registro.startsWith("PDF01" + QByteArray(p_strModelo))) << registro.left(40).constData();
        EXPECT_TRUE(registro.contains("12345678Z")) << registro.constData();

        for (const Documento& d : docs) {
            SCOPED_TRACE(d.trabajo.toStdString());
            const bool booAdministracion = d.trabajo == administracion;
            EXPECT_EQ(paginas(d.ruta), 1);
            const QString texto = textoPdf(d.ruta);
            EXPECT_TRUE(texto.contains(booAdministracion ? q("Ejemplar para la Administración")
                                                         : q("Ejemplar para el interesado")))
                << texto.toStdString();
            for (const char* rotulo : {"IDENTIFICACIÓN / IDENTIFIKAZIOA", "LIQUIDACIÓN / LIKIDAZIOA",
                                       "TOTAL A INGRESAR / GUZTIRA SARTU BEHARREKOA"})
                EXPECT_TRUE(texto.contains(q(rotulo))) << rotulo;
            EXPECT_TRUE(texto.contains(q(std::string(p_strModelo) == "560" ? "trimestral" : "mensual")));
            // The paper names each row of boxes as the form window does
            // (the window's longer captions are shortened on paper).
            ASSERT_EQ(filasFormulario_.size(), 11);
            for (const QString& fila : filasFormulario_) {
                if (!fila.endsWith(q("..."))) {
                    EXPECT_TRUE(texto.contains(fila)) << fila.toStdString();
                }
            }
            const auto colPalabras = palabras(d.ruta);
            for (const auto& [zona, valor] : p_colCasillas)
                EXPECT_TRUE(enCaja(colPalabras, zona, valor)) << "'" << valor.toStdString() << "' not inside its box";

            const QImage imagen = pagina(d.ruta, 300, folder_.root(), q("pagina"));
            ASSERT_FALSE(imagen.isNull());
            // The form's picture: the frame of box 39 and the form's number.
            EXPECT_GT(oscuros(imagen, 300, {8690, 11710, 40, 260}), 5) << "the left edge of box 39";
            EXPECT_GT(oscuros(imagen, 300, {9900, 500, 1300, 700}), 500) << "the form's number";
            if (booAdministracion) {
                pagina(d.ruta, 110, capturas(), p_strNombreCaptura);
                RD_REQUIRE_PDF417_READER();
                const Pdf417Reading lectura = codigo(imagen, folder_.root());
                ASSERT_TRUE(lectura.valid) << "no PDF417 symbol in the barcode's room";
                EXPECT_EQ(lectura.sequenceIndex, -1) << "one symbol";
                EXPECT_EQ(explotar(lectura.bytes, folder_.root()), registro);
            } else {
#ifdef RD_HAVE_ZXING
                EXPECT_FALSE(codigo(imagen, folder_.root()).valid) << "the taxpayer's copy has no barcode";
#endif
            }
        }
    }

    // A declarant and a 1T return of it straight through the classes, as
    // the entry window and the form store them.
    void declaranteConDeclaracion(const char* p_strNif, const char* p_strNombre, const char* p_strPagado,
                                  const char* p_strRetenido) {
        const objmgr::clsgestorObjetos& gestor = *servicios_.goGestorObjetos;
        retdesk::clsDeclarante objDeclarante{servicios_};
        objmgr::InstanciaObjeto d;
        if (!retdesk::clsDeclarante(servicios_).booBAS_MEM(d, q(p_strNif))) {
            ASSERT_TRUE(objDeclarante.booNUEVO(d));
            const std::pair<const char*, QString> valores[] = {
                {"NIF", q(p_strNif)},       {"NOMBRE", q(p_strNombre)},  {"SIGLAS", q("CL")},
                {"CALLE", q("MAYOR")},      {"PORTAL", q("12")},         {"CP", q("48001")},
                {"MUNICIPIO", q("BILBAO")}, {"PROVINCIA", q("BIZKAIA")}, {"ACT_CLA", q("1")},
                {"ACT_EPI", q("5011")},     {"GRAN_EMPRESA", q("N")}};
            for (const auto& [propiedad, valor] : valores)
                ASSERT_TRUE(gestor.AsignarValor(q("DECLARANTE"), q(propiedad), valor, d)) << propiedad;
            ASSERT_TRUE(gestor.AsignarValor(q("DECLARANTE"), q("PRO_COD"), std::int32_t(48), d));
            objmgr::ConjuntoObjetos set;
            set.add(d, q("DECLARANTE"));
            ASSERT_TRUE(objDeclarante.booMEM_BAS(set, true, q("C"), false)) << textos().toStdString();
        }
        retdesk::clsDeclaracion objDeclaracion{servicios_};
        objmgr::InstanciaObjeto dec;
        ASSERT_TRUE(objDeclaracion.booNUEVA(dec));
        ASSERT_TRUE(gestor.AsignarValor(q("DEC560"), q("EJERCICIO"), std::int32_t(2005), dec));
        ASSERT_TRUE(gestor.AsignarValor(q("DEC560"), q("PERIODO"), q("1T"), dec));
        ASSERT_TRUE(gestor.AsignarValor(q("DEC560"), retdesk::strPartida(1), std::int32_t(1), dec));
        ASSERT_TRUE(
            gestor.AsignarValor(q("DEC560"), retdesk::strPartida(12), *platform::Currency::parse(q(p_strPagado)), dec));
        ASSERT_TRUE(gestor.AsignarValor(q("DEC560"), retdesk::strPartida(23),
                                        *platform::Currency::parse(q(p_strRetenido)), dec));
        objDeclaracion.CALCULAR(dec);
        objmgr::ConjuntoObjetos set;
        set.add(dec, q("DEC560"));
        set.add(d, q("DECLARANTE"));
        ASSERT_TRUE(objDeclaracion.booMEM_BAS(set, true, q("C"))) << textos().toStdString();
    }

    Formularios formularios_;
    QStringList filasFormulario_;  // the row captions of the form window
};

// Boxes of the copies' page the values are looked for in.
constexpr Zona kNif{150, 3040, 1150, 260};
constexpr Zona kCasilla01{4250, 6070, 1250, 260};
constexpr Zona kCasilla12{5850, 6070, 2500, 260};
constexpr Zona kCasilla23{8700, 6070, 2550, 260};
constexpr Zona kCasilla39{8700, 11720, 2550, 260};

TEST_F(CaminoCompleto, ADeclarantAndItsReturnsAreTypedPrintedAndStamped) {
    // The declarant list from the main menu, a new declarant typed in its
    // entry window.
    mdi_->MnuDec[1]->trigger();
    auto hijas = mdi_->areaHijas()->subWindowList();
    ASSERT_EQ(hijas.size(), 1);
    auto* declarantes = qobject_cast<retdesk::F_DECLARANTE_LISTA*>(hijas[0]->widget());
    ASSERT_NE(declarantes, nullptr);
    guion_.paso(q("F_DECLARANTE"), [](QWidget& v) {
        auto& e = static_cast<retdesk::F_DECLARANTE&>(v);
        QApplication::setActiveWindow(&e);
        QCoreApplication::processEvents();
        const std::pair<int, const char*> valores[] = {
            {0, "12345678z"}, {1, "Ibañez Muñoz Juan"}, {2, "cl"},     {3, "Mayor"}, {4, "12"},
            {9, "bizk"},      {10, "Bilbao"},           {11, "48001"}, {13, "1"},    {14, "5011"}};
        for (const auto& [caja, texto] : valores) escribirEn(e.txt[caja], e.cmd[1], q(texto));
        EXPECT_EQ(e.txt[0]->Text(), q("12345678Z"));
        EXPECT_EQ(e.txt[9]->Text(), q("BIZKAIA"));
        e.cmd_Click(0);
    });
    declarantes->Cmd_Click(0);
    ASSERT_TRUE(cajas_.requests().empty()) << textos().toStdString();
    EXPECT_EQ(filas(q("SELECT NIF, NOMBRE, CALLE, MUNICIPIO, PROVINCIA, CP FROM PERSONAS")),
              QStringList{q("12345678Z|IBAÑEZ MUÑOZ JUAN|MAYOR|BILBAO|BIZKAIA|48001")});

    // Its returns, a new 560 for the first quarter typed with the totals
    // following each box, the form window kept as a picture.
    retdesk::F_DECLARACION_LISTA* lista = listaDeclaraciones(*declarantes);
    ASSERT_NE(lista, nullptr);
    const std::int32_t lng560 = nuevaDeclaracion(*lista, "1er trimestre", [this](F_DECLARACION560& f) {
        EXPECT_EQ(f.txtCab[0]->Text(), q("12345678Z"));
        EXPECT_EQ(f.txtCab[2]->Text(), q("1er trimestre"));
        const auto escribir = [&](int n, const char* t) { escribirEn(f.txtPartida[n], f.cmd[1], q(t)); };
        escribir(1, "3");
        EXPECT_EQ(casilla(f, 34), q("3"));
        escribir(12, "1234,5");
        EXPECT_EQ(casilla(f, 35), q("1.234,50"));
        escribir(23, "100");
        EXPECT_EQ(casilla(f, 36), q("100,00"));
        escribir(2, "2");
        escribir(13, "200.5");
        EXPECT_EQ(casilla(f, 34), q("5"));
        EXPECT_EQ(casilla(f, 35), q("1.435,00"));
        escribir(38, "-15");
        EXPECT_EQ(casilla(f, 39), q("85,00"));
        retdesk_tests::capturar(*mdi_, q("camino_F_DECLARACION560"));
        for (int i = 1; i <= 11; ++i) filasFormulario_ << f.lblFila[i]->text();
    });
    ASSERT_GT(lng560, 0);
    EXPECT_EQ(filas(q("SELECT MODELO, PERIODO, PARTIDA01, PARTIDA12, PARTIDA23, PARTIDA38, PARTIDA39, FECHA, HORA, "
                      "DESTINO FROM DECLARACION560 WHERE CONTADOR = %1")
                        .arg(lng560)),
              QStringList{q("560|1T|3|1234.5|100|-15|85|||")});

    // Opened again and printed from its form.
    imprimirDesdeFormulario(*lista, lng560);
    comprobarAvisoDocumentos();
    expectSellado(lng560, "P");
    comprobarCopias("560",
                    {{kNif, q("12345678Z")},
                     {kCasilla01, q("3")},
                     {kCasilla12, q("1.234,50")},
                     {kCasilla23, q("100,00")},
                     {kCasilla39, q("85,00")}},
                    q("camino_560_administracion"));
    if (HasFatalFailure()) return;

    // A 561 for March: the monthly period of a company that is not large is
    // asked about and confirmed.
    for (const Documento& d : documentos(folder_.pdfFolder())) QFile::remove(d.ruta);
    cajas_.script(platform::MessageAnswer::Yes);
    QString aviso;
    const std::int32_t lng561 = nuevaDeclaracion(*lista, "Marzo", [&](F_DECLARACION560& f) {
        EXPECT_EQ(f.txtCab[2]->Text(), q("Marzo"));
        const auto escribir = [&](int n, const char* t) { escribirEn(f.txtPartida[n], f.cmd[1], q(t)); };
        // An amount in the second row without its recipients is refused,
        // the box named as the window names its row.
        escribir(13, "50");
        const std::size_t antes = cajas_.requests().size();
        QTest::mouseClick(f.cmd[0], Qt::LeftButton);
        EXPECT_TRUE(f.booActivo);
        if (cajas_.requests().size() > antes) aviso = cajas_.requests().back().text;
        escribir(13, "");
        escribir(1, "1");
        escribir(12, "800");
        escribir(23, "120");
        EXPECT_EQ(casilla(f, 39), q("120,00"));
    });
    ASSERT_GT(lng561, 0);
    EXPECT_TRUE(aviso.contains(q("retribuciones de consejeros"), Qt::CaseInsensitive)) << aviso.toStdString();
    ASSERT_EQ(cajas_.requests().size(), 2u) << textos().toStdString();
    // The period window's question is a Yes/No box without an icon.
    EXPECT_EQ(cajas_.requests()[0].kind, platform::MessageKind::Plain);
    EXPECT_EQ(cajas_.requests()[0].buttons, platform::MessageButtons::YesNo);
    EXPECT_EQ(cajas_.requests()[1].kind, platform::MessageKind::Warning);
    cajas_.clear();
    EXPECT_EQ(filas(q("SELECT MODELO, PERIODO, PARTIDA39 FROM DECLARACION560 WHERE CONTADOR = %1").arg(lng561)),
              QStringList{q("561|03M|120")});
    imprimirDesdeFormulario(*lista, lng561);
    comprobarAvisoDocumentos();
    expectSellado(lng561, "P");
    comprobarCopias("561", {{kNif, q("12345678Z")}, {kCasilla12, q("800,00")}, {kCasilla39, q("120,00")}},
                    q("camino_561_administracion"));
}

// The selection window of the printing entry: a declarant twice and 26
// returns are refused with the program's texts before anything runs; three
// returns of three declarants make the internet file.
TEST_F(CaminoCompleto, AnInternetFileOfThreeReturnsFromTheSelectionWindow) {
    // 26 declarants with valid tax ids: a company, then people.
    std::vector<QByteArray> nifs{"B95000006"};
    for (int i = 1; i < 26; ++i) {
        const int numero = 10000000 + 1234567 * i;
        nifs.push_back(QByteArray::number(numero) + "TRWAGMYFPDXBNJZSQVHLCKE"[numero % 23]);
    }
    const auto kNifs = [&](int i) { return nifs[i].constData(); };
    for (int i = 0; i < 26; ++i) {
        declaranteConDeclaracion(kNifs(i), qPrintable(QStringLiteral("DECLARANTE %1, S.L.").arg(i + 1)), "1000", "150");
        ASSERT_FALSE(HasFatalFailure());
    }
    // A second return of the first declarant for the same quarter.
    declaranteConDeclaracion(kNifs(0), "", "500", "75");
    ASSERT_FALSE(HasFatalFailure());
    cajas_.clear();

    const QString carpetaInternet = folder_.path("Internet");
    const auto archivos = [&] { return QDir(carpetaInternet).entryList(QDir::Files); };
    // A fresh main folder has no folder for internet files yet.
    ASSERT_FALSE(QFileInfo::exists(carpetaInternet));
    const QStringList antes = archivos();
    const auto sinSellos = [&] {
        return filas(q("SELECT COUNT(*) FROM DECLARACION560 WHERE FECHA IS NOT NULL AND FECHA <> ''")) ==
               QStringList{q("0")};
    };
    const QString texto11 = retdesk::strObtenerMensaje(servicios_, q("VAL"), 11, q("C"));
    const QString texto16 = retdesk::strObtenerMensaje(servicios_, q("VAL"), 16, q("C"));
    ASSERT_FALSE(texto11.isEmpty());
    ASSERT_FALSE(texto16.isEmpty());

    QString fichero;
    QStringList elegidos;
    bool booHecho = false;
    VentanaSinModal tramigune(q("F_TRAMIGUNE"), [](QWidget& v) { GuionVentanas::pulsar(v, q("cmd"), 1); });
    VentanaSinModal seleccion(q("F_SELECCION"), [&](QWidget& v) {
        auto& ventana = static_cast<filingmgr::F_SELECCION&>(v);
        filingmgr::clsGesPresentacion& ges = *ventana.objGesPresentacion;
        auto* lista = v.findChild<QTreeView*>(q("lstPresentacion"));
        ASSERT_NE(lista, nullptr);
        ASSERT_EQ(ges.colDeclaraciones.count(), 27);
        // Selects the rows of these tax ids (every row of each), as a
        // person picks them in the list.
        const auto elegir = [&](const QStringList& p_colNifs) {
            lista->selectionModel()->clearSelection();
            int fila = 0;
            for (const auto& d : ges.colDeclaraciones) {
                if (p_colNifs.contains(d.value.value(q("NIF"))))
                    lista->selectionModel()->select(lista->model()->index(fila, 0),
                                                    QItemSelectionModel::Select | QItemSelectionModel::Rows);
                ++fila;
            }
        };
        auto* internet = qobject_cast<QPushButton*>(platform::ControlAdapter::find(&v, q("cmd"), 2));
        ASSERT_NE(internet, nullptr);

        // The first declarant's two returns with another one.
        elegir({q(kNifs(0)), q(kNifs(1))});
        cajas_.clear();
        QTest::mouseClick(internet, Qt::LeftButton);
        ASSERT_EQ(cajas_.requests().size(), 1u) << textos().toStdString();
        EXPECT_EQ(cajas_.requests()[0].text, texto16);
        EXPECT_EQ(archivos(), antes);
        EXPECT_TRUE(sinSellos());

        // One return of each of the 26 declarants.
        lista->selectionModel()->clearSelection();
        QSet<QString> vistos;
        int fila = 0;
        for (const auto& d : ges.colDeclaraciones) {
            const QString nif = d.value.value(q("NIF"));
            if (!vistos.contains(nif))
                lista->selectionModel()->select(lista->model()->index(fila, 0),
                                                QItemSelectionModel::Select | QItemSelectionModel::Rows);
            vistos.insert(nif);
            ++fila;
        }
        ASSERT_EQ(lista->selectionModel()->selectedRows().size(), 26);
        cajas_.clear();
        QTest::mouseClick(internet, Qt::LeftButton);
        ASSERT_EQ(cajas_.requests().size(), 1u) << textos().toStdString();
        EXPECT_EQ(cajas_.requests()[0].text, texto11);
        EXPECT_EQ(archivos(), antes);
        EXPECT_TRUE(sinSellos());

        // Three returns of three other declarants.
        elegidos = {q(kNifs(1)), q(kNifs(2)), q(kNifs(3))};
        elegir(elegidos);
        cajas_.clear();
        guion_.paso(q("F_IMPRESORA"), opcionesInternet(fichero));
        QTest::mouseClick(internet, Qt::LeftButton);
        booHecho = true;
        GuionVentanas::pulsar(v, q("cmd"), 4);
    });
    mdi_->MnuImpresion->trigger();
    ASSERT_EQ(seleccion.veces, 1);
    ASSERT_TRUE(booHecho);
    EXPECT_EQ(tramigune.veces, 1);
    // The payment letters of the three returns are announced before the run.
    for (const auto& r : cajas_.requests()) EXPECT_NE(r.kind, platform::MessageKind::Critical) << r.text.toStdString();

    // Stamped filed by the internet, those three and no other.
    EXPECT_EQ(filas(q("SELECT NIF, DESTINO FROM DECLARACION560 WHERE FECHA IS NOT NULL AND FECHA <> '' ORDER BY NIF")),
              (QStringList{elegidos[0] + q("|I"), elegidos[1] + q("|I"), elegidos[2] + q("|I")}));

    // The archive: one entry, byte for byte the evidence copy.
    ASSERT_FALSE(fichero.isEmpty());
    ASSERT_TRUE(QFileInfo::exists(fichero)) << fichero.toStdString();
    EXPECT_EQ(QFileInfo(fichero).absolutePath(), QFileInfo(carpetaInternet).absoluteFilePath());
    const QStringList entradas =
        QString::fromUtf8(herramienta(q("unzip"), {q("-Z1"), fichero})).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(entradas.size(), 1) << entradas.join(' ').toStdString();
    const QByteArray documento = herramienta(q("unzip"), {q("-p"), fichero, entradas[0]});
    ASSERT_FALSE(documento.isEmpty());
    EXPECT_EQ(documento, leer(folder_.path("ModImp/KVONET.TXT")));
    for (const QString& nif : elegidos)
        EXPECT_TRUE(documento.contains("<NIF>" + nif.toLatin1() + "</NIF>")) << nif.toStdString();
    EXPECT_FALSE(documento.contains("<NIF>" + nifs[4] + "</NIF>"));

    // Its digest, over the body between the envelope's head and tail,
    // recomputes.
    const QByteArray finCabeza = "</RC>\r\n";
    const QByteArray cola = "\r\n</ENVIO>\r\n";
    const qsizetype i = documento.indexOf(finCabeza);
    ASSERT_GE(i, 0);
    ASSERT_TRUE(documento.endsWith(cola));
    const QByteArray cabeza = documento.left(i + finCabeza.size());
    const QByteArray cuerpo = documento.mid(cabeza.size(), documento.size() - cabeza.size() - cola.size());
    const auto hash = QRegularExpression(q("<HASH>([0-9A-F]{32})</HASH>")).match(QString::fromLatin1(cabeza));
    ASSERT_TRUE(hash.hasMatch()) << cabeza.constData();
    const QString rutaCuerpo = QDir(folder_.root()).filePath(q("cuerpo.txt"));
    QFile f(rutaCuerpo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(cuerpo);
    f.close();
    clsKvoMD5 md5;
    ASSERT_TRUE(md5.booCodificarFichero(rutaCuerpo));
    md5.DestruirFicheroTemporal();
    EXPECT_EQ(md5.strMD5(), hash.captured(1));

    // The internet sheet and listing printed on the "PDF" printer.
    EXPECT_FALSE(documentos(folder_.pdfFolder()).empty());
}

// The answers of the print options and the form's complementary mark, on
// the way to the paper: a deferral ticked in the options dialog, then a
// debt acknowledgement with the form's "Complementaria" ticked, each
// printed from the return form of a declarant paying by direct debit. The
// data file, the barcode (decoded and expanded) and the printed copies say
// what was ticked, and the account of the debit is on the copies.
TEST_F(CaminoCompleto, ADeferralADebtAndAComplementaryReturnReachTheBarcodeAndTheCopies) {
    declaranteConDeclaracion("12345678Z", "IBAÑEZ MUÑOZ JUAN", "1000", "150");
    ASSERT_FALSE(HasFatalFailure());
    declaranteConDeclaracion("12345678Z", "", "2000", "300");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(servicios_.goInterfazEscritura->Dtb()->execute(
        q("UPDATE DECLARANTES SET ENTIDAD = '2100', SUCURSAL = '0418', DC = '45', CUENTA = '0200051332' "
          "WHERE NIF = '12345678Z'")));
    const QStringList contadores = filas(q("SELECT CONTADOR FROM DECLARACION560 ORDER BY CONTADOR"));
    ASSERT_EQ(contadores.size(), 2);
    cajas_.clear();

    mdi_->MnuDec[1]->trigger();
    auto hijas = mdi_->areaHijas()->subWindowList();
    ASSERT_EQ(hijas.size(), 1);
    auto* declarantes = qobject_cast<retdesk::F_DECLARANTE_LISTA*>(hijas[0]->widget());
    ASSERT_NE(declarantes, nullptr);
    // Opened from the menu, the list has no row chosen until one is.
    GuionVentanas::pulsarFila(*declarantes->grdDeclarantes, q("12345678Z"));
    retdesk::F_DECLARACION_LISTA* lista = listaDeclaraciones(*declarantes);
    ASSERT_NE(lista, nullptr);

    filemgr::clsProcesadorFicheros formatosPdf;
    ASSERT_TRUE(formatosPdf.booFormatos_Cargar(folder_.path("ModImp/_PRN/F_PDF.TXT")));
    const auto campoDatos = [this](const QString& p_strLinea, const char* p_strCampo) {
        return servicios_.goProcesadorFicheros->strFTO_ExtraerCampo(p_strLinea, q(p_strCampo), QString(), 0);
    };

    struct Caso {
        const char* nombre;
        int contador;
        int opcion;             // Chk of the options dialog ticked
        bool complementaria;    // the form's mark ticked
        const char* operacion;  // the barcode's operation type
        const char* literal;    // word of the deferral or debt literal on the copies
        const char* otro;       // word that must not be there
    };
    const Caso casos[] = {
        {"deferral", contadores[0].toInt(), 0, false, "1", "aplazamiento", "deuda"},
        {"debt, complementary", contadores[1].toInt(), 1, true, "3", "deuda", "aplazamiento"},
    };
    // Where the copies print the deferral or debt literal and the
    // complementary-return literal.
    constexpr Zona kLiteralPago{4400, 12340, 7000, 420};
    constexpr Zona kLiteralComplementaria{5550, 2220, 6000, 420};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        for (const QFileInfo& f : QDir(folder_.pdfFolder()).entryInfoList({q("*.pdf")}, QDir::Files))
            QFile::remove(f.absoluteFilePath());
        for (int f = 1; f <= lista->Grid().lngFilas(); ++f)
            if (lista->grdDeclaraciones->textMatrix(f, 0) == QString::number(c.contador))
                lista->Grid().SeleccionarFilaGrid(lista->grdDeclaraciones, f);
        bool booOpcionesVistas = false;
        formularios_.siguiente([&](F_DECLARACION560& f) {
            QApplication::setActiveWindow(mdi_);
            QCoreApplication::processEvents();
            if (c.complementaria) {
                EXPECT_TRUE(f.chk[0]->isEnabled());
                QTest::mouseClick(f.chk[0], Qt::LeftButton, {}, QPoint(8, f.chk[0]->height() / 2));
                EXPECT_TRUE(f.chk[0]->isChecked());
            }
            // The answer ticked in the options dialog, as a person ticks it.
            opcionesImpresion(true, [&](QWidget& v) {
                booOpcionesVistas = true;
                auto* marca = qobject_cast<QCheckBox*>(platform::ControlAdapter::find(&v, q("Chk"), c.opcion));
                ASSERT_NE(marca, nullptr);
                EXPECT_TRUE(marca->isEnabled()) << "an amount is due";
                QTest::mouseClick(marca, Qt::LeftButton, {}, QPoint(8, marca->height() / 2));
                EXPECT_TRUE(marca->isChecked());
            });
            // The mark ticked is a change: the return is stored first.
            cajas_.script(platform::MessageAnswer::Yes);
            QTest::mouseClick(f.cmd[2], Qt::LeftButton);
            EXPECT_TRUE(f.booActivo);
            // The form is still in front of the returns list that opened it.
            auto* marco = qobject_cast<QMdiSubWindow*>(f.parentWidget());
            const auto orden = mdi_->areaHijas()->subWindowList(QMdiArea::StackingOrder);
            EXPECT_EQ(mdi_->areaHijas()->activeSubWindow(), marco);
            ASSERT_FALSE(orden.isEmpty());
            EXPECT_EQ(orden.last(), marco);
            QTest::mouseClick(f.cmd[1], Qt::LeftButton);
        });
        lista->Cmd_Click(1);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_FALSE(formularios_.pendientes());
        ASSERT_TRUE(booOpcionesVistas);
        for (const auto& r : cajas_.requests())
            EXPECT_EQ(r.kind, platform::MessageKind::Question) << r.text.toStdString();
        cajas_.clear();
        expectSellado(c.contador, "P");
        EXPECT_EQ(filas(q("SELECT COMPLEMENTARIA FROM DECLARACION560 WHERE CONTADOR = %1").arg(c.contador)),
                  QStringList{q(c.complementaria ? "S" : "N")});

        // The data file: the bank record, and the answers and the mark in
        // the return's last record.
        const QStringList datos = platform::decode(leer(folder_.path("KVODAT.TXT"))).split(q("\r\n"));
        QString r06;
        bool booR03 = false;
        for (const QString& l : datos) {
            if (l.startsWith(q("R06"))) r06 = l;
            if (l.startsWith(q("R03"))) booR03 = true;
        }
        EXPECT_TRUE(booR03);
        ASSERT_FALSE(r06.isEmpty());
        EXPECT_EQ(campoDatos(r06, "APLAZAM_DEC").trimmed(), q(c.opcion == 0 ? "S" : "N"));
        EXPECT_EQ(campoDatos(r06, "DEUDA_DEC").trimmed(), q(c.opcion == 1 ? "S" : "N"));
        EXPECT_EQ(campoDatos(r06, "APLAZAM").trimmed(), q(c.opcion == 0 ? "X" : ""));
        EXPECT_EQ(campoDatos(r06, "DEUDA").trimmed(), q(c.opcion == 1 ? "X" : ""));
        EXPECT_EQ(campoDatos(r06, "COMPLEM").trimmed(), q(c.complementaria ? "X" : ""));
        EXPECT_EQ(campoDatos(r06, "COMPLEM_DEC").trimmed(), q(c.complementaria ? "S" : "N"));

        // The copies.
        QString administracion, interesado;
        for (const QFileInfo& f : QDir(folder_.pdfFolder()).entryInfoList({q("*.pdf")}, QDir::Files)) {
            const QString texto = textoPdf(f.absoluteFilePath());
            if (texto.contains(q("Ejemplar para la Administración"))) administracion = f.absoluteFilePath();
            if (texto.contains(q("Ejemplar para el interesado"))) interesado = f.absoluteFilePath();
        }
        ASSERT_FALSE(administracion.isEmpty());
        ASSERT_FALSE(interesado.isEmpty());
        for (const QString& copia : {administracion, interesado}) {
            const auto colPalabras = palabras(copia);
            EXPECT_TRUE(enCaja(colPalabras, kLiteralPago, q(c.literal))) << copia.toStdString();
            EXPECT_FALSE(enCaja(colPalabras, kLiteralPago, q(c.otro))) << copia.toStdString();
            EXPECT_EQ(enCaja(colPalabras, kLiteralComplementaria, q("complementaria")), c.complementaria)
                << copia.toStdString();
            // The account of the direct debit, in the footer.
            EXPECT_TRUE(textoPdf(copia).contains(q("2100-0418-45-0200051332"))) << textoPdf(copia).toStdString();
        }
        pagina(administracion, 110, capturas(), q("camino_%1_administracion").arg(c.contador));

        // The barcode: decoded, expanded, the record the run kept, with
        // the operation type and the marks.
        const QByteArray registro = leer(folder_.path("ModImp/KVOPDF.TXT"));
        ASSERT_FALSE(registro.isEmpty());
        const QString linea = QString::fromLatin1(registro).section(q("\r\n"), 0, 0);
        const auto campoPdf = [&](const char* p_strCampo) {
            return formatosPdf.strFTO_ExtraerCampo(linea, q(p_strCampo), QString(), 0).trimmed();
        };
        EXPECT_EQ(campoPdf("TIPO_OPERACION"), q(c.operacion));
        EXPECT_EQ(campoPdf("APLAZAM"), q(c.opcion == 0 ? "X" : ""));
        EXPECT_EQ(campoPdf("DEUDA"), q(c.opcion == 1 ? "X" : ""));
        EXPECT_EQ(campoPdf("COMPLEM"), q(c.complementaria ? "X" : ""));
#ifdef RD_HAVE_ZXING
        const QImage imagen = pagina(administracion, 300, folder_.root(), q("pagina"));
        ASSERT_FALSE(imagen.isNull());
        const Pdf417Reading lectura = codigo(imagen, folder_.root());
        ASSERT_TRUE(lectura.valid) << "no PDF417 symbol in the barcode's room";
        EXPECT_EQ(explotar(lectura.bytes, folder_.root()), registro);
#endif
    }

    // The complementary return, now stored with its mark, filed by the
    // internet from its form: the payment notice names the direct debit
    // and its account, and the internet document carries the account, the
    // payment by direct debit and the complementary mark.
    for (int f = 1; f <= lista->Grid().lngFilas(); ++f)
        if (lista->grdDeclaraciones->textMatrix(f, 0) == contadores[1])
            lista->Grid().SeleccionarFilaGrid(lista->grdDeclaraciones, f);
    QString fichero, metodo, cuenta;
    VentanaSinModal tramigune(q("F_TRAMIGUNE"), [](QWidget& v) { GuionVentanas::pulsar(v, q("cmd"), 1); });
    formularios_.siguiente([&](F_DECLARACION560& f) {
        QApplication::setActiveWindow(mdi_);
        QCoreApplication::processEvents();
        EXPECT_TRUE(f.chk[0]->isChecked());
        guion_.paso(q("F_IMPRESORA"), opcionesInternet(fichero));
        guion_.paso(q("F_AVISOFORMAPAGO"), [&](QWidget& v) {
            metodo = qobject_cast<QLabel*>(platform::ControlAdapter::find(&v, q("Lbl"), 1))->text();
            cuenta = qobject_cast<QLabel*>(platform::ControlAdapter::find(&v, q("Lbl"), 2))->text();
            GuionVentanas::pulsar(v, q("Cmd"), 0);
        });
        QTest::mouseClick(f.cmd[3], Qt::LeftButton);
        EXPECT_TRUE(f.booActivo);
        QTest::mouseClick(f.cmd[1], Qt::LeftButton);
    });
    lista->Cmd_Click(1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(formularios_.pendientes());
    // The internet sheet was printed to the "PDF" printer.
    comprobarAvisoDocumentos();
    EXPECT_EQ(metodo, q("Domiciliación"));
    EXPECT_EQ(cuenta, q("2100-0418-45-0200051332"));
    EXPECT_EQ(tramigune.veces, 1);
    expectSellado(contadores[1].toInt(), "I");
    ASSERT_TRUE(QFileInfo::exists(fichero)) << fichero.toStdString();
    const QStringList entradas =
        QString::fromUtf8(herramienta(q("unzip"), {q("-Z1"), fichero})).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(entradas.size(), 1);
    const QByteArray documento = herramienta(q("unzip"), {q("-p"), fichero, entradas[0]});
    for (const char* elemento : {"<FORMAPAGO>2</FORMAPAGO>", "<ENTIDAD>2100</ENTIDAD>", "<SUCURSAL>0418</SUCURSAL>",
                                 "<DC>45</DC>", "<CUENTA>0200051332</CUENTA>", "<COMPLEMENTARIA>X</COMPLEMENTARIA>"})
        EXPECT_TRUE(documento.contains(elemento)) << elemento << "\n" << documento.constData();
}

}  // namespace
