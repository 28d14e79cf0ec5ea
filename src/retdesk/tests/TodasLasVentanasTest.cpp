// Every window the program shows, reached as a user reaches it after a real
// start-up in each language: each one drawn at its default size to
// "todas/<window>_<language>.png" in the test's binary folder, every
// caption checked to fit its control, and no two captions that the keyboard
// reaches at once sharing an access key. The main window is looked at with
// each child window it holds, since its menu bar and its current child
// answer the same keys.
#include "retdesk/testing/CapturaVentanas.h"
#include "retdesk/testing/DeclaracionesFixture.h"
#include "retdesk/testing/VigiaVentanas.h"

#include "retdesk/F_DECLARACION_LISTA.h"
#include "retdesk/F_DECLARANTE_LISTA.h"

#include "common/platform/ControlAdapter.h"
#include "common/platform/Paths.h"
#include "common/platform/ProfileIni.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QHeaderView>
#include <QListWidget>
#include <QTest>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>
#include <QTableView>
#include <gtest/gtest.h>

#include <deque>
#include <functional>

namespace {

using retdesk_tests::q;
using retdesk_tests::Vigia;
using testsupport::GuionVentanas;

class TodasLasVentanas : public retdesk_tests::Declaraciones, public ::testing::WithParamInterface<const char*> {
protected:
    void antesDeArrancar() override {
        idioma_ = QString::fromLatin1(GetParam());
        escribirINI("Opciones", "Idioma", idioma_);
        guion_.paso(q("F_ESCUDO"), [this](QWidget& v) {
            revisar(v, q("F_ESCUDO"));
            GuionVentanas::pulsar(v, q("cmd"));
        });
    }
    void SetUp() override {
        Declaraciones::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_EQ(mdi_->strIdioma(), idioma_);
    }

    // The window as it shows now: its picture, its captions, its keys.
    void revisar(QWidget& p_Ventana, const QString& p_strNombre) {
        testsupport::revisarVentana(p_Ventana, QStringLiteral("todas"), p_strNombre + QLatin1Char('_') + idioma_,
                                    excepciones_);
        vistas_ << p_strNombre;
    }
    // A window left the way a user leaves it without doing anything.
    static void dejar(QWidget& v) {
        if (auto* d = qobject_cast<QDialog*>(&v))
            d->reject();
        else
            v.close();
    }
    template <typename Ventana>
    Ventana* hija() {
        QMdiSubWindow* actual = mdi_->areaHijas()->currentSubWindow();
        return actual ? qobject_cast<Ventana*>(actual->widget()) : nullptr;
    }

    QString idioma_;
    QStringList vistas_;
    // Lists whose columns, at the widths their windows give them, hold more
    // than the list shows at once, so that the user scrolls to the last:
    // the declarant list (its first two columns take all but the room of
    // the others) and the pick list (its description column is as wide as
    // its longest description).
    const QStringList listasQueDesplazan_{q("grdDeclarantes"), q("grdLista")};
    QStringList excepciones_ = listasQueDesplazan_;
};

TEST_P(TodasLasVentanas, EachIsDrawnWholeAndNoTwoCaptionsShareAnAccessKey) {
    revisar(*mdi_, q("MDI"));

    guion_.paso(q("F_ATTCON"), [this](QWidget& v) {
        revisar(v, q("F_ATTCON"));
        dejar(v);
    });
    mdi_->mnuAyCons->trigger();

    // The declarant list, empty and then with declarants, and the windows
    // it opens.
    mdi_->MnuDec[1]->trigger();
    auto* lista = hija<retdesk::F_DECLARANTE_LISTA>();
    ASSERT_NE(lista, nullptr);
    revisar(*mdi_, q("F_DECLARANTE_LISTA_vacia"));
    guion_.paso(q("F_DECLARANTE"), [this](QWidget& v) {
        revisar(v, q("F_DECLARANTE"));
        for (int i : {0, 1, 4, 3}) {
            guion_.paso(q("F_LISTA"), [this, i](QWidget& l) {
                revisar(l, QStringLiteral("F_LISTA_%1").arg(i));
                dejar(l);
            });
            GuionVentanas::pulsar(v, q("cmdL"), i);
        }
        guion_.paso(
            q("F_DECLARANTE"), [](QWidget& w) { dejar(w); }, true);
    });
    lista->Cmd_Click(0);
    declarante("12345678Z", "NUÑEZ ALVARADO DE LA FUENTE ANA MERCEDES");
    declarante("B12345674", "CONSTRUCCIONES Y REFORMAS URIBE KOSTA SL");
    declaracion("12345678Z", 2005, "2T", 3, "1234.5");
    lista->CargarLista(q("12345678Z"));
    revisar(*mdi_, q("F_DECLARANTE_LISTA"));
    guion_.paso(q("F_NIF"), [this](QWidget& v) {
        revisar(v, q("F_NIF"));
        dejar(v);
    });
    lista->Cmd_Click(5);

    // The returns of a declarant, the period window and the return form.
    lista->Cmd_Click(3);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    auto* declaraciones = hija<retdesk::F_DECLARACION_LISTA>();
    ASSERT_NE(declaraciones, nullptr);
    revisar(*mdi_, q("F_DECLARACION_LISTA"));
    Vigia vigia;
    guion_.paso(q("F_PERIODO"), [this](QWidget& v) {
        revisar(v, q("F_PERIODO"));
        // A quarter, as a declarant that is no large company files.
        auto* periodos = v.findChild<QComboBox*>(q("CboPeriodo"));
        ASSERT_NE(periodos, nullptr);
        for (int i = 0; i < periodos->count(); ++i)
            if (periodos->itemText(i).contains(q("trimestre")) || periodos->itemText(i).contains(q("hiruhileko")))
                periodos->setCurrentIndex(i);
        GuionVentanas::pulsar(v, q("Cmd"), 0);
    });
    vigia.paso(q("F_DECLARACION560"), [this](QWidget& v) {
        revisar(*mdi_, q("F_DECLARACION560"));
        dejar(v);
    });
    declaraciones->Cmd_Click(0);
    declaraciones->Cmd_Click(4);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (QMdiSubWindow* m : mdi_->areaHijas()->subWindowList()) m->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // Backup and restore: a backup made, its file chosen to restore, and
    // the preview of what it holds left without restoring.
    guion_.paso(q("F_GUARDAR"), [this](QWidget& v) {
        revisar(v, q("F_GUARDAR"));
        GuionVentanas::pulsar(v, q("cmd"), 0);
    });
    mdi_->mnuHacerCS->trigger();
    guion_.paso(q("F_ELEGIR"), [this](QWidget& v) {
        revisar(v, q("F_ELEGIR"));
        auto* archivos = v.findChild<QListWidget*>(q("Archivo"));
        ASSERT_NE(archivos, nullptr);
        const QList<QListWidgetItem*> copias = archivos->findItems(q("*.KVO"), Qt::MatchWildcard);
        ASSERT_EQ(copias.size(), 1);
        archivos->scrollToItem(copias.first());
        QTest::mouseClick(archivos->viewport(), Qt::LeftButton, {}, archivos->visualItemRect(copias.first()).center());
        guion_.paso(q("F_INFORME_CS"), [this](QWidget& p) {
            revisar(p, q("F_INFORME_CS"));
            // The names the backup holds are shown whole.
            auto* resumen = p.findChild<QTableView*>(q("LtCS"));
            ASSERT_NE(resumen, nullptr);
            EXPECT_GE(resumen->columnWidth(1),
                      resumen->fontMetrics().horizontalAdvance(q("NUÑEZ ALVARADO DE LA FUENTE ANA MERCEDES")) + 6);
            GuionVentanas::pulsar(p, q("Cmd"), 1);
        });
        GuionVentanas::pulsar(v, q("cmd"), 0);
    });
    mdi_->mnuRecuperarCS->trigger();
    // What the backup and the restore said: that it was made, the warning
    // before a restore.
    cajas_.clear();

    // An import whose program is not installed asks for its database.
    guion_.paso(q("F_BUSCAR_BD"), [this](QWidget& v) {
        revisar(v, q("F_BUSCAR_BD"));
        GuionVentanas::pulsar(v, q("Cmd"), 2);
    });
    mdi_->mnuImportarKPA->trigger();

    // An import from an installed sibling program offers its persons.
    QTemporaryDir programas;
    ASSERT_TRUE(programas.isValid());
    const QString carpeta590 = programas.filePath(q("590"));
    ASSERT_TRUE(QDir().mkpath(carpeta590));
    ASSERT_TRUE(platform::writeProfileString(platform::joinPath(folder_.windowsFolder(), "KVO.INI"),
                                             q("PROGRAMAS DE AYUDA"), q("QJ04"), carpeta590 + q("/programa.exe")));
    ASSERT_TRUE(platform::writeProfileString(QDir(carpeta590).filePath(q("TD590_2004.INI")), q("Instalacion"),
                                             q("TipoInstalacion"), q("LOCAL")));
    ASSERT_TRUE(
        QFile::copy(QStringLiteral(RD_FIXTURE_DIR "/TD590W04.MDB"), QDir(carpeta590).filePath(q("TD590W04.MDB"))));
    QFile::setPermissions(QDir(carpeta590).filePath(q("TD590W04.MDB")), QFile::ReadOwner | QFile::WriteOwner);
    guion_.paso(q("F_ELEGIR_DECLARANTES"), [this](QWidget& v) {
        revisar(v, q("F_ELEGIR_DECLARANTES"));
        dejar(v);
    });
    mdi_->mnuImportar590->trigger();
    cajas_.clear();

    // The writs from the menu, each with the first dialog it opens.
    const struct {
        QAction* retdesk::Mdi::*entrada;
        const char* ventana;
        const char* dialogo;
    } escritos[] = {{&retdesk::Mdi::mnuContestacion, "F_REQUER", "F_CAB_REQ"},
                    {&retdesk::Mdi::mnuEscribir, "F_RECTIF", "F_CAB_REC"},
                    {&retdesk::Mdi::mnuRecurso, "F_RECURSO", "F_PERSONAS"}};
    for (const auto& e : escritos) {
        guion_.paso(q(e.ventana), [this, e](QWidget& v) {
            revisar(v, q(e.ventana));
            guion_.paso(q(e.dialogo), [this, e](QWidget& d) {
                revisar(d, q(e.ventana) + QLatin1Char('_') + q(e.dialogo));
                dejar(d);
            });
            GuionVentanas::pulsar(v, q("cmd"), 0);
            // The stored writs of that kind.
            guion_.paso(
                q(e.ventana),
                [this, e](QWidget& w) {
                    guion_.paso(q("F_LISTA"), [this, e](QWidget& l) {
                        revisar(l, q(e.ventana) + QStringLiteral("_F_LISTA"));
                        dejar(l);
                    });
                    GuionVentanas::pulsar(w, q("cmd"), q(e.ventana) == q("F_RECURSO") ? 7 : 6);
                    guion_.paso(
                        q(e.ventana), [](QWidget& x) { dejar(x); }, true);
                },
                true);
        });
        (mdi_->*e.entrada)->trigger();
    }

    // Printing and filing: the selection window with its order dialog.
    vigia.paso(q("F_SELECCION"), [this](QWidget& v) {
        // The list holds more columns than the window at its design size
        // shows: the user scrolls, or widens the window, which widens it.
        excepciones_ = listasQueDesplazan_ + QStringList{q("lstPresentacion")};
        revisar(v, q("F_SELECCION"));
        // The longest name a declarant may have fits its column.
        auto* filas = v.findChild<QTreeView*>(q("lstPresentacion"));
        ASSERT_NE(filas, nullptr);
        ASSERT_GE(filas->model()->rowCount(), 1);
        // Forty letters, the most a name holds.
        const QString nombre = q("NUÑEZ ALVARADO DE LA FUENTE ANA MERCEDES");
        ASSERT_EQ(nombre.size(), 40);
        EXPECT_EQ(filas->model()->index(0, 1).data().toString(), nombre);
        EXPECT_GE(filas->header()->sectionSize(1), filas->fontMetrics().horizontalAdvance(nombre) + 6);
        guion_.paso(q("F_ORDEN"), [this](QWidget& o) {
            revisar(o, q("F_ORDEN"));
            dejar(o);
        });
        GuionVentanas::pulsar(v, q("cmd"), 0);
        GuionVentanas::pulsar(v, q("cmdSelAll"));
        guion_.paso(q("F_IMPRESORA"), [this](QWidget& o) {
            revisar(o, q("F_IMPRESORA"));
            dejar(o);
        });
        GuionVentanas::pulsar(v, q("cmd"), 1);
        guion_.paso(q("F_CAMBIARFP"), [this](QWidget& o) {
            revisar(o, q("F_CAMBIARFP"));
            GuionVentanas::pulsar(o, q("cmd"), 1);
        });
        GuionVentanas::pulsar(v, q("cmd"), 3);
        excepciones_ = listasQueDesplazan_;
        dejar(v);
    });
    mdi_->MnuImpresion->trigger();

    EXPECT_TRUE(cajas_.requests().empty()) << cajas_.texts().join(QLatin1Char('\n')).toStdString();
    std::cout << "windows looked at: " << vistas_.join(QStringLiteral(", ")).toStdString() << std::endl;
}

INSTANTIATE_TEST_SUITE_P(Idiomas, TodasLasVentanas, ::testing::Values("C", "E"));

}  // namespace
