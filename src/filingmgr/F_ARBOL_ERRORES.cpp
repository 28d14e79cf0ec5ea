/*
 * Shows groups of errors as a tree and prints the same tree as a paged text listing. The first
 * show runs Form_Load, which loads the messages and the printers, builds the nodes from colErrores
 * and then records the layout that resizeEvent works from, so colErrores and objGestorMensajes
 * have to be set before the dialog is shown. NuevoNodo also records each node in m_colNodos, and
 * printing reads that list: colLineasListado indents and wraps the texts, and cmdImprimir_Click
 * sends the lines out with a heading on each page. Steps are guarded separately, so one that fails
 * does not stop the next.
 */
#include "filingmgr/F_ARBOL_ERRORES.h"

#include "common/BFG_IMP.h"
#include "common/BFG_STR.h"
#include "common/platform/TextCase.h"
#include "common/platform/TextTrim.h"
#include "common/platform/ControlAdapter.h"
#include "common/platform/Printer.h"
#include "common/platform/WindowFrame.h"
#include "filingmgr/DisenoVentanas.h"
#include "filingmgr/F_AVANCE.h"
#include "filingmgr/FalloPresentacion.h"
#include "filingmgr/EstiloVentanas.h"
#include "filingmgr/clsGesMSG.h"
#include "common/platform/BusyCursor.h"
#include "common/platform/WindowPlacement.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QFrame>
#include <QGuiApplication>
#include <QHash>
#include <QHeaderView>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTreeWidget>

#include <algorithm>

namespace filingmgr {
namespace {

using platform::ControlAdapter;

// The three pictures of the nodes, drawn rather than shipped.
QIcon Dibujo(int p_intImagen) {
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QFont letra(QStringLiteral("DejaVu Sans"));
    // A size in pixels keeps the letter in proportion to the 16 pixel picture at any screen
    // resolution; a size in points would grow with it.
    letra.setPixelSize(11);
    letra.setBold(true);
    p.setFont(letra);
    switch (p_intImagen) {
    case 1:  // an error line: a red disc with a cross
        p.setBrush(QColor(0xC0, 0x10, 0x10));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
        p.setPen(QPen(Qt::white, 2));
        p.drawLine(QPointF(5, 5), QPointF(11, 11));
        p.drawLine(QPointF(11, 5), QPointF(5, 11));
        break;
    case 2:  // a group: a folder
        p.setPen(QPen(QColor(0x80, 0x60, 0x00), 1));
        p.setBrush(QColor(0xF0, 0xC8, 0x40));
        p.drawRect(QRectF(1.5, 4.5, 13, 9));
        p.drawRect(QRectF(1.5, 2.5, 6, 2));
        break;
    default:  // an informative group: a blue disc with an "i"
        p.setBrush(QColor(0x10, 0x50, 0xC0));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
        p.setPen(Qt::white);
        p.drawText(QRectF(0, 0, 16, 16), Qt::AlignCenter, QStringLiteral("i"));
        break;
    }
    return QIcon(pixmap);
}

// The text of an error line: "field: description 'value'", each part only
// when it is there.
QString strTextoError(const ElementoError& p_Elemento) {
    // The description is element 0 although it is shown after the field, element 1. Field "NIF",
    // description "no existe" and value "12" give "NIF: no existe '12'". Trimming after each step
    // removes the leading blank when an earlier part is missing, so a value alone gives "'12'".
    // With all three empty the text is empty and CargarArbol adds no node for it.
    const QString descripcion = p_Elemento.value(0);
    const QString campo = p_Elemento.value(1);
    const QString valor = p_Elemento.value(2);
    QString texto;
    if (!campo.isEmpty()) texto = campo + QLatin1Char(':');
    if (!descripcion.isEmpty()) texto = platform::trimBlanks((texto + QLatin1Char(' ') + descripcion));
    if (!valor.isEmpty()) texto = platform::trimBlanks((texto + QStringLiteral(" '") + valor + QLatin1Char('\'')));
    return platform::trimBlanks(texto);
}

int twips(int p_intPixeles) { return ControlAdapter::twipsFromPixels(p_intPixeles); }
int pixeles(int p_lngTwips) { return ControlAdapter::pixelsFromTwips(p_lngTwips); }

}  // namespace

F_ARBOL_ERRORES::F_ARBOL_ERRORES(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("F_ARBOL_ERRORES"));
    AplicarFuenteDiseno(this);
    platform::setDialogFrame(*this, platform::DialogFrame::SizableMaximisable);
    setWindowTitle(QStringLiteral("Listado de Errores _"));
    setSizeGripEnabled(true);
    resize(pixeles(8640), pixeles(6585));

    // The position in this list is the picture number used by NuevoNodo and by the groups.
    // Position 0 is an empty icon that only keeps the numbers aligned, so a new picture has to go
    // at the end.
    Imagenes << QIcon() << Dibujo(1) << Dibujo(2) << Dibujo(3);

    auto* marco = new QFrame(this);
    marco->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Fra = marco;
    NombrarControl(Fra, QStringLiteral("Fra"));
    platform::placeInTwips(Fra, 60, 30, 8535, 5955);

    // The tree, the printer list and the print button are children of Fra, so their positions
    // count from its corner; cmdSalir is a child of the dialog and counts from the window. The
    // measures taken in Form_Load and the moves in resizeEvent depend on this.
    Arbol = new QTreeWidget(Fra);
    NombrarControl(Arbol, QStringLiteral("Arbol"));
    Arbol->setHeaderHidden(true);
    Arbol->setColumnCount(1);
    Arbol->setIconSize(QSize(16, 16));
    // Lets the tree measure one row and use that height for the rest, which holds as long as node
    // texts stay on a single line.
    Arbol->setUniformRowHeights(true);
    // A line wider than the tree is read by scrolling, never cut with
    // "...": its column is as wide as its longest line.
    Arbol->header()->setStretchLastSection(false);
    Arbol->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    platform::placeInTwips(Arbol, 150, 240, 8205, 5235);

    cboImpresoras = new QComboBox(Fra);
    NombrarControl(cboImpresoras, QStringLiteral("cboImpresoras"));
    cboImpresoras->setEditable(false);
    platform::placeInTwips(cboImpresoras, 150, 5550, 7695, 315);

    cmdImprimir = new QPushButton(Fra);
    NombrarControl(cmdImprimir, QStringLiteral("cmdImprimir"));
    // Inside a QDialog a push button is auto-default unless told otherwise, and Enter could then
    // start a print from elsewhere in the window.
    cmdImprimir->setAutoDefault(false);
    cmdImprimir->setIcon(IconoImpresora());
    platform::placeInTwips(cmdImprimir, 7920, 5520, 435, 345);
    connect(cmdImprimir, &QPushButton::clicked, this, &F_ARBOL_ERRORES::cmdImprimir_Click);

    cmdSalir = new QPushButton(QStringLiteral("&Salir_"), this);
    NombrarControl(cmdSalir, QStringLiteral("cmd"), 4);
    cmdSalir->setProperty(clsGesMSG::kPropiedadTag, QStringLiteral("M_SALIR"));
    cmdSalir->setAutoDefault(false);
    platform::placeInTwips(cmdSalir, 7470, 6060, 1125, 465);
    connect(cmdSalir, &QPushButton::clicked, this, &QDialog::accept);
}

F_ARBOL_ERRORES::~F_ARBOL_ERRORES() {
    colErrores = nullptr;
    objGestorMensajes = nullptr;
}

QString F_ARBOL_ERRORES::strMensaje(const QString& p_strCodigo) const {
    return objGestorMensajes ? objGestorMensajes->strMensaje(p_strCodigo) : QString();
}

bool F_ARBOL_ERRORES::booCastellano() const {
    // Spanish is also the choice when there is no message manager, so the printed headings always
    // have a language.
    return !objGestorMensajes ||
           platform::upperCase(platform::trimBlanks(objGestorMensajes->strIdioma)) == QLatin1String("C");
}

void F_ARBOL_ERRORES::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (m_booCargado) return;
    Form_Load();
}

void F_ARBOL_ERRORES::Form_Load() {
    const QString titulo = QStringLiteral("Form Load");
    platform::guardedRun(titulo, [&] { platform::centerOnScreen(*this); });
    // Without a message manager the failure is reported and loading goes on: strMensaje then
    // answers with empty texts and the tree is still filled.
    platform::guardedRun(titulo, [&] {
        if (!objGestorMensajes) throw FalloPresentacion(QStringLiteral("Se requiere un objeto"));
        objGestorMensajes->CargarMensajes(this, QStringLiteral("M_LISTA_ERRORES"));
    });
    platform::guardedRunSilent([&] { CargarComboImpresoras(); });
    CargarArbol();
    // These measures are the fixed base for every later resize and are kept in twips. They must be
    // complete before m_booCargado is set, because from then on resizeEvent subtracts from them.
    platform::guardedRun(titulo, [&] {
        m_Medidas.anchoVentana = twips(width());
        m_Medidas.altoVentana = twips(height());
        m_Medidas.anchoArbol = twips(Arbol->width());
        m_Medidas.altoArbol = twips(Arbol->height());
        m_Medidas.izqSalir = twips(cmdSalir->x());
        m_Medidas.arribaSalir = twips(cmdSalir->y());
        m_Medidas.anchoMarco = twips(Fra->width());
        m_Medidas.altoMarco = twips(Fra->height());
        m_Medidas.arribaImpresoras = twips(cboImpresoras->y());
        m_Medidas.anchoImpresoras = twips(cboImpresoras->width());
        m_Medidas.izqImprimir = twips(cmdImprimir->x());
        m_Medidas.arribaImprimir = twips(cmdImprimir->y());
    });
    m_booCargado = true;
}

void F_ARBOL_ERRORES::CargarComboImpresoras() {
    cboImpresoras->clear();
    const QString actual = platform::upperCase(platform::trimBlanks(platform::Printer::instance().deviceName()));
    // The first item added to an empty combo box becomes the current one, so the first printer
    // stays selected when no name matches the active printer. Names are compared trimmed and in
    // upper case, and if several match, the last one wins.
    for (const QString& nombre : platform::Printer::deviceNames()) {
        cboImpresoras->addItem(nombre);
        if (platform::upperCase(platform::trimBlanks(nombre)) == actual)
            cboImpresoras->setCurrentIndex(cboImpresoras->count() - 1);
    }
    cmdImprimir->setEnabled(cboImpresoras->count() > 0);
}

void F_ARBOL_ERRORES::SeleccionarImpresora() {
    if (cboImpresoras->currentIndex() < 0) return;
    const QString elegida = platform::upperCase(platform::trimBlanks(cboImpresoras->currentText()));
    QString encontrada;
    // The names are read again rather than taken from the list on screen, so a printer that has
    // gone since loading is not selected and the active one stays in use. As in
    // CargarComboImpresoras, the last match wins.
    for (const QString& nombre : platform::Printer::deviceNames())
        if (platform::upperCase(platform::trimBlanks(nombre)) == elegida) encontrada = nombre;
    if (!encontrada.isEmpty()) platform::Printer::instance().select(encontrada);
}

QTreeWidgetItem* F_ARBOL_ERRORES::NuevoNodo(QTreeWidgetItem* p_Padre, const QString& p_strTexto, int p_intImagen) {
    // Building the item with its parent, or with the tree for a top-level node, appends it after
    // its siblings and gives the tree ownership of it. m_colNodos therefore holds plain pointers
    // that are valid only until the tree is cleared.
    auto* nodo = p_Padre ? new QTreeWidgetItem(p_Padre) : new QTreeWidgetItem(Arbol);
    nodo->setText(0, p_strTexto);
    if (p_intImagen > 0 && p_intImagen < Imagenes.count()) nodo->setIcon(0, Imagenes.at(p_intImagen));
    m_colNodos << nodo;
    return nodo;
}

void F_ARBOL_ERRORES::CargarArbol() {
    const QString titulo = QStringLiteral("Form Load");
    // Both are emptied together, because clear() deletes the items that m_colNodos points to.
    Arbol->clear();
    m_colNodos.clear();
    const int intGrupos = colErrores ? colErrores->count() : 0;
    F_AVANCE avance;
    platform::guardedRun(titulo, [&] {
        // With no groups the maximum is still 1, so it never falls below the minimum set next.
        avance.lngMaximo = std::max(1, intGrupos);
        avance.lngMinimo = 1;
        avance.lngIncremento = 1;
        avance.strTitulo(strMensaje(QStringLiteral("M_CARGA_ERRORES")));
        avance.strCancelar(strMensaje(QStringLiteral("M_CANCELAR")));
        avance.show();
    });
    const QString strEspere = intGrupos > 0 ? strMensaje(QStringLiteral("M_ESPERE")) : QString();
    QHash<QString, QTreeWidgetItem*> nodos;  // by folded key
    int intContador = 0;
    if (colErrores) {
        for (const auto& entrada : *colErrores) {
            ++intContador;
            avance.Avanzar(strEspere);
            // The first kMaximoGrupos groups are loaded and the rest are left out; leaving by
            // break still reaches the closing of the progress window below.
            if (intContador > kMaximoGrupos) break;
            // Lets pending events such as repaints run during a long load. A resize delivered here
            // while Form_Load is still running is ignored by resizeEvent, since m_booCargado is
            // not yet set.
            QCoreApplication::processEvents();
            const clsGrupoErrores& grupo = *entrada.value;
            QTreeWidgetItem* nodo = nullptr;
            platform::guardedRun(titulo, [&] {
                QTreeWidgetItem* padre = nullptr;
                if (!grupo.strClavePadre.isEmpty()) {
                    // Only groups already loaded are in nodos, so a parent has to come before its
                    // children in colErrores. Keys are folded both here and on insertion, so the
                    // two must keep using the same fold.
                    padre = nodos.value(ColeccionGrupos::fold(grupo.strClavePadre));
                    // A group whose parent is not shown cannot hang anywhere:
                    // it and its error lines are left out, with the box.
                    if (!padre)
                        throw FalloPresentacion(QStringLiteral("No se encuentra el grupo padre '%1' del grupo '%2'.")
                                                    .arg(grupo.strClavePadre, grupo.strClave));
                }
                // A nested group starts with the folder and a top-level one with no picture; the
                // group's own picture, when it has one, replaces either. The node must already be
                // in the tree when setExpanded is called, as that call has no effect on a detached
                // item. If a key is repeated, the later group takes it over and receives the
                // children that follow.
                nodo = NuevoNodo(padre, grupo.strDescripcion, padre ? 2 : 0);
                if (!grupo.strClave.isEmpty()) nodos.insert(ColeccionGrupos::fold(grupo.strClave), nodo);
                nodo->setExpanded(grupo.booDesplegado);
                if (grupo.intImagen() > 0) nodo->setIcon(0, Imagenes.at(grupo.intImagen()));
            });
            // A group left out never entered nodos, so its own subgroups find no parent and are
            // left out in turn, each with its message.
            if (!nodo) continue;
            for (const ElementoError& elemento : grupo.colErrores) {
                platform::guardedRun(titulo, [&] {
                    const QString texto = strTextoError(elemento);
                    if (!texto.isEmpty()) NuevoNodo(nodo, texto, 1);
                });
                QCoreApplication::processEvents();
            }
        }
    }
    avance.Descargar(true);
}

int F_ARBOL_ERRORES::strNivelNodo(const QTreeWidgetItem* p_Nodo) {
    int nivel = 0;
    // Counts the ancestors, so a top-level node is at level 0, and so is a null pointer.
    for (const QTreeWidgetItem* n = p_Nodo ? p_Nodo->parent() : nullptr; n; n = n->parent()) ++nivel;
    return nivel;
}

std::int32_t F_ARBOL_ERRORES::lngCalcularPosicionCorte(const QString& p_strLinea, std::int32_t p_lngAnchura) {
    std::int32_t posicion = p_lngAnchura;
    platform::guardedRun(QStringLiteral("Calcular Posición corte"), [&] {
        // The result is the number of characters to keep, including the blank itself, so the rest
        // starts on a word. For "uno dos tres" and a width of 9 the last blank within "uno dos t"
        // is at 7, which gives 8. With no blank in reach the cut falls at the full width.
        const int ultimo = p_strLinea.left(std::max(0, p_lngAnchura)).lastIndexOf(QLatin1Char(' '));
        if (ultimo >= 0) posicion = ultimo + 1;
    });
    return posicion;
}

void F_ARBOL_ERRORES::SepararEnTrozos(const QString& p_strResto, std::int32_t p_lngAnchura, QStringList& p_colTrozos) {
    platform::guardedRun(QStringLiteral("Separar en Trozos"), [&] {
        // Every piece takes at least one character, so the cutting always
        // ends, however narrow the room left beside a deep indentation.
        const std::int32_t anchura = std::max<std::int32_t>(1, p_lngAnchura);
        QString resto = p_strResto;
        // Ending on a rest of blanks avoids an empty last piece. The size test is strict, so a
        // rest exactly as long as the width is still cut at its last blank: "aaa bbbb" with a
        // width of 8 gives "aaa " and "bbbb".
        while (!platform::trimBlanks(resto).isEmpty()) {
            if (resto.size() < anchura) {
                p_colTrozos << resto;
                return;
            }
            const std::int32_t corte = std::max<std::int32_t>(1, lngCalcularPosicionCorte(resto, anchura));
            p_colTrozos << resto.left(corte);
            resto = resto.mid(corte);
        }
    });
}

void F_ARBOL_ERRORES::AgregarLineaCortada(const QString& p_strLinea, int p_intSangria, QStringList& p_colLineas) const {
    if (p_strLinea.size() <= kAnchuraListado) {
        p_colLineas << p_strLinea;
        return;
    }
    // Continuation lines stand under the text after the first colon, or
    // under the node's own indentation when there is none or it is far right.
    const int dosPuntos = p_strLinea.indexOf(QLatin1Char(':'));
    // Skips the colon and the blank after it. In "    NIF: texto" the colon is at 7, so k is 9,
    // the column where "texto" begins.
    int k = dosPuntos + 1 + 1;
    if (dosPuntos < 0 || k >= 105) k = p_intSangria;
    // The blanks of the indentation are no place to cut: a nested line
    // without blanks of its own is cut after the list width.
    std::int32_t corte = lngCalcularPosicionCorte(p_strLinea, kAnchuraListado);
    // With an indentation of 4 and no other blank, the last blank is at 3 and the cut would be 4,
    // printing a line of blanks alone; the full width is used instead.
    if (corte <= p_intSangria) corte = kAnchuraListado;
    p_colLineas << p_strLinea.left(corte);
    QStringList trozos;
    SepararEnTrozos(p_strLinea.mid(corte), kAnchuraListado - k, trozos);
    // The pieces keep the blank they were cut at, so they are trimmed before the k blanks of
    // indentation go in front.
    for (const QString& trozo : trozos) p_colLineas << QString(k, QLatin1Char(' ')) + platform::trimBlanks(trozo);
}

QStringList F_ARBOL_ERRORES::colLineasListado() const {
    QStringList lineas;
    int intNivelAnterior = 0;
    int intNodos = 0;
    // Nodes come in the order they were created, not the order the tree shows. With groups A, B
    // and then A1 under A, the listing has A1 after B, at its own indentation.
    for (const QTreeWidgetItem* nodo : m_colNodos) {
        ++intNodos;
        if (intNodos > kMaximoNodos) {
            lineas << kLineaTruncado;
            break;
        }
        platform::guardedRunSilent([&] {
            const int nivel = strNivelNodo(nodo);
            // A blank line marks each return to a shallower level, for example from the error
            // lines of one group to the next top-level group. It counts towards the lines of the
            // page.
            if (nivel < intNivelAnterior) lineas << QStringLiteral(" ");
            intNivelAnterior = nivel;
            const QString linea = QString(2 * nivel, QLatin1Char(' ')) + nodo->text(0);
            AgregarLineaCortada(linea, 2 * nivel, lineas);
        });
    }
    return lineas;
}

void F_ARBOL_ERRORES::ImprimirCabeceras(int p_intPagina, int p_intPaginas, const QString& p_strFecha,
                                        const QString& p_strHora, const QString& p_strTitulo,
                                        const QString& p_strModelo) {
    platform::guardedRun(QStringLiteral("Imprimir Cabeceras"), [&] {
        using BFG_STR::strJustificar;
        const bool cas = booCastellano();
        auto etiqueta = [&](const char* castellano, const char* euskera) {
            return strJustificar(QString::fromUtf8(cas ? castellano : euskera), BFG_STR::kTipoTexto,
                                 BFG_STR::kAlineacionDerecha, 6);
        };
        const QString raya(125, QLatin1Char('_'));
        const QString blancos(125, QLatin1Char(' '));
        // The 90 blanks line up the labels with the title line below, whose 5 blanks, 70
        // characters of title and 15 blanks also make 90. A change to one of these widths needs
        // the matching change in the other.
        const QString margen(90, QLatin1Char(' '));
        const std::int32_t tama = lngTamaLetraListado;
        BFG_IMP::ImprimirCadena(false, raya, tama);
        BFG_IMP::ImprimirCadena(false, blancos, tama);
        BFG_IMP::ImprimirCadena(false, margen + etiqueta("Fecha", "Data") + QLatin1Char(' ') + p_strFecha, tama);
        BFG_IMP::ImprimirCadena(false,
                                QString(5, QLatin1Char(' ')) +
                                    strJustificar(p_strTitulo, BFG_STR::kTipoTexto, BFG_STR::kAlineacionIzquierda, 70) +
                                    QString(15, QLatin1Char(' ')) + etiqueta("Hora", "Ordua") + QLatin1Char(' ') +
                                    p_strHora,
                                tama);
        BFG_IMP::ImprimirCadena(false,
                                margen + etiqueta("Página", "Orria") + QLatin1Char(' ') + QString::number(p_intPagina) +
                                    QLatin1Char('/') + QString::number(p_intPaginas),
                                tama);
        BFG_IMP::ImprimirCadena(
            false, margen + etiqueta("Modelo", "Eredua") + QLatin1Char(' ') + platform::trimBlanks(p_strModelo), tama);
        BFG_IMP::ImprimirCadena(false, raya, tama);
        BFG_IMP::ImprimirCadena(false, blancos, tama);
    });
}

void F_ARBOL_ERRORES::cmdImprimir_Click() {
    platform::BusyCursor reloj;
    if (cboImpresoras->count() == 0) return;
    platform::Printer& impresora = platform::Printer::instance();
    platform::guardedRunSilent([&] { SeleccionarImpresora(); });
    platform::guardedRunSilent([&] { impresora.setOrientation(1); });
    QStringList lineas;
    platform::guardedRunSilent([&] { lineas = colLineasListado(); });
    // Rounds up, so a partly filled last page counts: were kLineasPagina 50, 51 lines would give
    // (51 + 49) / 50 = 2. The lines have to be built before printing starts because each heading
    // shows this total.
    const int intPaginas = (lineas.count() + kLineasPagina - 1) / kLineasPagina;
    // Taken once, so all pages carry the same date and time even if printing is slow.
    const QDateTime ahora = QDateTime::currentDateTime();
    const QString fecha = ahora.toString(QStringLiteral("dd/MM/yyyy"));
    const QString hora = ahora.toString(QStringLiteral("HH:mm:ss"));
    const QString titulo = windowTitle();
    for (int i = 0; i < lineas.count(); ++i) {
        // The page break comes before the heading and is skipped for the first line. Lines of the
        // heading are not counted in kLineasPagina, so making it longer takes room from the
        // listing. With no lines there is neither heading nor page break.
        if (i % kLineasPagina == 0) {
            if (i > 0) platform::guardedRunSilent([&] { impresora.newPage(); });
            ImprimirCabeceras(i / kLineasPagina + 1, intPaginas, fecha, hora, titulo, m_strModelo);
        }
        platform::guardedRunSilent([&] { BFG_IMP::ImprimirCadena(false, lineas.at(i), lngTamaLetraListado); });
    }
    // Reached even when lines failed to print, since each one is guarded by itself, so the
    // document is still ended.
    platform::guardedRunSilent([&] { impresora.endDoc(); });
}

void F_ARBOL_ERRORES::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    if (!m_booCargado) return;
    platform::guardedRunSilent([&] {
        // Differences are taken from the measures of Form_Load, not from the previous size, so
        // rounding does not add up over many resizes. They are negative when the window has grown:
        // 1000 twips wider gives dx = -1000, and subtracting it widens the tree by 1000.
        const int dx = m_Medidas.anchoVentana - twips(width());
        const int dy = m_Medidas.altoVentana - twips(height());
        // A size that would reach zero, or a position that would turn negative, is not applied,
        // and the control keeps the last one that fitted.
        auto tamano = [](QWidget* w, int ancho, int alto) {
            if (ancho > 0 && alto > 0) w->resize(pixeles(ancho), pixeles(alto));
        };
        auto lugar = [](QWidget* w, int izq, int arriba) {
            if (izq >= 0 && arriba >= 0) w->move(pixeles(izq), pixeles(arriba));
        };
        tamano(Arbol, m_Medidas.anchoArbol - dx, m_Medidas.altoArbol - dy);
        tamano(Fra, m_Medidas.anchoMarco - dx, m_Medidas.altoMarco - dy);
        lugar(cmdSalir, m_Medidas.izqSalir - dx, m_Medidas.arribaSalir - dy);
        lugar(cmdImprimir, m_Medidas.izqImprimir - dx, m_Medidas.arribaImprimir - dy);
        if (m_Medidas.anchoImpresoras - dx > 0)
            cboImpresoras->resize(pixeles(m_Medidas.anchoImpresoras - dx), cboImpresoras->height());
        lugar(cboImpresoras, twips(cboImpresoras->x()), m_Medidas.arribaImpresoras - dy);
    });
}

}  // namespace filingmgr
