/*
 * Fills the drive, folder and file lists from the file system. The three widgets hold no reference
 * to each other: a chosen folder leaves the folder list through its Change signal, and the file
 * list shows whatever folder its own setPath is given. Paths are made absolute and cleaned before
 * the drive and folder lists compare or store them, so equal folders compare as equal strings.
 */
#include "backupmgr/ListaCarpetas.h"

#include "backupmgr/FalloCopia.h"

#include "common/platform/Paths.h"
#include "common/platform/RuntimeFailure.h"
#include "common/platform/TextTrim.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace backupmgr {
namespace {

constexpr int kRuta = Qt::UserRole;

QString limpia(const QString& p_strRuta) { return QDir::cleanPath(QFileInfo(p_strRuta).absoluteFilePath()); }

// The slash is added before the prefix test so that "/home/u2" is not taken as inside "/home/u".
bool dentroDe(const QString& p_strRuta, const QString& p_strCarpeta) {
    return p_strRuta == p_strCarpeta || p_strRuta.startsWith(p_strCarpeta + QLatin1Char('/'));
}

}  // namespace

ListaUnidades::ListaUnidades(QWidget* parent) : QComboBox(parent) {
    for (const QFileInfo& raiz : QDir::drives()) addItem(raiz.absoluteFilePath());
    addItem(QDir::homePath());
}

// Gives back exactly the strings the constructor put in the list, the home folder or the root,
// because setDrive looks the result up by its whole text.
QString ListaUnidades::strUnidadDe(const QString& p_strRuta) {
    const QString ruta = limpia(p_strRuta);
    const QString casa = QDir::homePath();
    if (dentroDe(ruta, casa)) return casa;
    return QDir::rootPath();
}

void ListaUnidades::setDrive(const QString& p_strRuta) {
    const int i = findText(strUnidadDe(p_strRuta));
    if (i >= 0) setCurrentIndex(i);
}

ListaCarpetas::ListaCarpetas(QWidget* parent) : QListWidget(parent) {
    connect(this, &QListWidget::itemClicked, this, [this](QListWidgetItem* e) { Click(e); });
}

QString ListaCarpetas::strCarpetaExistente(const QString& p_strRuta) {
    QString ruta = QDir::cleanPath(platform::toSlashes(p_strRuta));
    // Goes up one level per round: for "/datos/copias/2005" with only "/datos" present it tries
    // the three paths in turn and answers "/datos". A relative path that runs out of slashes ends
    // with the empty text.
    while (!ruta.isEmpty()) {
        const QString encontrada = platform::findExisting(ruta);
        if (!encontrada.isEmpty() && QFileInfo(encontrada).isDir()) return limpia(encontrada);
        const qsizetype barra = ruta.lastIndexOf(QLatin1Char('/'));
        if (barra < 0) break;
        ruta = barra == 0 ? QStringLiteral("/") : ruta.left(barra);
        // The parent of "/" is "/" again, so an unreadable root has to end the loop here.
        if (ruta == QLatin1String("/") && !QFileInfo(ruta).isDir()) break;
    }
    return QString();
}

void ListaCarpetas::setPath(const QString& p_strRuta) {
    const QString encontrada = platform::findExisting(platform::toSlashes(p_strRuta));
    // Checked before clear(), so that a failure leaves both the rows and m_strRuta untouched.
    if (encontrada.isEmpty() || !QFileInfo(encontrada).isDir())
        throw FalloCopia(QStringLiteral("No se ha encontrado la ruta de acceso: ") + p_strRuta);
    const QString ruta = limpia(encontrada);
    clear();
    // The way down from the top of the drive, then the sub-folders.
    const QString unidad = ListaUnidades::strUnidadDe(ruta);
    QStringList niveles;
    // Climbs from the folder to its drive, prepending each level. With home "/home/u",
    // "/home/u/docs" gives "/home/u" and "/home/u/docs"; "/usr/lib" gives "/", "/usr" and
    // "/usr/lib".
    for (QDir d(ruta);;) {
        niveles.prepend(d.absolutePath());
        if (d.isRoot() || d.absolutePath() == unidad || !d.cdUp()) break;
    }
    int profundidad = 0;
    for (const QString& nivel : niveles) {
        // The top row shows its full path, the others just their name behind two blanks per level;
        // the real path travels in kRuta, since the row's text cannot be used as one.
        const QString nombre = profundidad == 0 ? nivel : QFileInfo(nivel).fileName();
        auto* e = new QListWidgetItem(QString(profundidad * 2, QLatin1Char(' ')) + nombre, this);
        e->setData(kRuta, nivel);
        ++profundidad;
    }
    setCurrentRow(static_cast<int>(niveles.size()) - 1);
    QDir dir(ruta);
    dir.setFilter(QDir::Dirs | QDir::NoDotAndDotDot);
    dir.setSorting(QDir::Name | QDir::IgnoreCase);
    for (const QString& hija : dir.entryList()) {
        auto* e = new QListWidgetItem(QString(profundidad * 2, QLatin1Char(' ')) + hija, this);
        e->setData(kRuta, platform::joinPath(ruta, hija));
    }
    // Opening the same folder again refreshes the rows without a signal. m_strRuta is set before
    // the signal, so a slot that calls Path() reads the new folder.
    const bool cambia = ruta != m_strRuta;
    m_strRuta = ruta;
    if (cambia) emit Change(m_strRuta);
}

// The list is rebuilt once the click has been handled: its items must
// outlive the signal that names one of them.
void ListaCarpetas::Click(QListWidgetItem* p_Elemento) {
    if (!p_Elemento) return;
    // The path is copied because setPath deletes the clicked item when it clears the list.
    const QString ruta = p_Elemento->data(kRuta).toString();
    QMetaObject::invokeMethod(
        this, [this, ruta] { platform::guardedRunSilent([&] { setPath(ruta); }); }, Qt::QueuedConnection);
}

ListaArchivos::ListaArchivos(QWidget* parent) : QListWidget(parent) {}

void ListaArchivos::setPath(const QString& p_strRuta) {
    m_strRuta = p_strRuta;
    Refresh();
}

void ListaArchivos::setPattern(const QString& p_strPatron) {
    m_strPatron = p_strPatron;
    Refresh();
}

// An empty folder path or a pattern without parts leaves the list empty.
void ListaArchivos::Refresh() {
    clear();
    if (m_strRuta.isEmpty()) return;
    QList<QRegularExpression> patrones;
    for (QString patron : m_strPatron.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        patron = platform::trimBlanks(patron);
        // As a wildcard "*.*" asks for a dot, which would hide a file named "LEEME"; "*" takes
        // every name.
        if (patron == QLatin1String("*.*")) patron = QStringLiteral("*");
        patrones << QRegularExpression(QRegularExpression::wildcardToRegularExpression(patron),
                                       QRegularExpression::CaseInsensitiveOption);
    }
    QDir dir(m_strRuta);
    dir.setFilter(QDir::Files);
    dir.setSorting(QDir::Name | QDir::IgnoreCase);
    for (const QString& nombre : dir.entryList()) {
        for (const QRegularExpression& patron : patrones) {
            if (patron.match(nombre).hasMatch()) {
                addItem(nombre);
                // One match is enough: a file that fits two patterns is listed once.
                break;
            }
        }
    }
}

QString ListaArchivos::FileName() const {
    const QListWidgetItem* e = currentItem();
    // An item can be current without being selected, and then it does not count as chosen.
    return e && e->isSelected() ? e->text() : QString();
}

}  // namespace backupmgr
