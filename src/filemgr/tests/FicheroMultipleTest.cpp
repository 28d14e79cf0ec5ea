// The multi-file container: files appended, listed and extracted byte for
// byte; the brace record of its index; and containers that try to write
// outside their target folder, or claim more than they hold, refused with
// nothing written.
#include "filemgr/tests/FormatosPrueba.h"

#include "filemgr/B_FICHEROS_ESPECIALES.h"
#include "filemgr/clsFicheroMultiple.h"
#include "common/platform/MessageService.h"
#include "common/platform/TextCodec.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <random>

using namespace filemgr;
using namespace filemgr::prueba;
using namespace filemgr::B_FICHEROS_ESPECIALES;

namespace {

// Bytes of every value, line ends and braces among them.
QByteArray bytesAlAzar(qint64 p_lngTamano, unsigned p_semilla) {
    // The fixed seed gives the same bytes on every run, so a failure can be repeated; callers pass
    // different seeds to keep the contents of their files apart.
    std::mt19937 azar(p_semilla);
    QByteArray b(p_lngTamano, '\0');
    for (char& c : b) c = static_cast<char>(azar() & 0xFF);
    return b;
}

void escribirBytes(const QString& p_strRuta, const QByteArray& p_bytes) {
    // The ASSERT macros leave this helper and not the test that called it: the failure is recorded
    // but the test goes on. An earlier file of the same name is emptied first.
    QFile f(p_strRuta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(p_bytes), p_bytes.size());
}

QByteArray leerBytes(const QString& p_strRuta) {
    QFile f(p_strRuta);
    // The marker tells a file that cannot be opened from one that is empty, which matters because
    // empty contents are among the cases.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// One index entry as the container writes it, for containers made by hand.
QByteArray entrada(const QString& p_strRegistro, const QByteArray& p_contenido) {
    const QByteArray registro = platform::encode(p_strRegistro);
    // The length covers the encoded record and its line end, in bytes. For {5},{bueno.txt},{} that
    // is 18 + 2, so the entry begins "000000020 " and its content follows right after the line
    // end.
    return QByteArray::number(registro.size() + 2).rightJustified(9, '0') + ' ' + registro + "\r\n" + p_contenido;
}
QByteArray entrada(const QString& p_strNombre, const QByteArray& p_contenido, const QString& p_strDescripcion) {
    // The record gets the true size of the content but the name just as given, so a container can
    // be made with names that appending a real file would not produce.
    return entrada(u'{' + QString::number(p_contenido.size()) + QStringLiteral("},{") + p_strNombre +
                       QStringLiteral("},{") + p_strDescripcion + u'}',
                   p_contenido);
}

class FicheroMultiple : public ::testing::Test {
protected:
    // Sources, extracted files and containers have a folder apiece, so that what a call writes can
    // be told by where it turns up.
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        for (const char* d : {"origen", "destino", "contenedor"})
            ASSERT_TRUE(QDir(dir_.path()).mkpath(QString::fromLatin1(d)));
    }
    QString ruta(const QString& p_strRelativa) const { return dir_.filePath(p_strRelativa); }
    QStringList contenido(const QString& p_strCarpeta) const {
        // System is needed for links whose target does not exist: without it they are left out of
        // the listing, and the link test counts on seeing one.
        return QDir(ruta(p_strCarpeta))
            .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden, QDir::Name);
    }
    // Everything anywhere under the test's folder, as relative paths.
    QStringList todo() const {
        QStringList out;
        std::function<void(const QString&)> recorrer = [&](const QString& p_strRel) {
            for (const QFileInfo& i :
                 QDir(ruta(p_strRel))
                     .entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden,
                                    QDir::Name)) {
                const QString rel = p_strRel.isEmpty() ? i.fileName() : p_strRel + u'/' + i.fileName();
                out << rel;
                // Links are listed but not followed, so the walk stays under the test's folder and
                // a link cannot make it go round for ever.
                if (i.isDir() && !i.isSymLink()) recorrer(rel);
            }
        };
        recorrer(QString());
        return out;
    }

    QTemporaryDir dir_;
};

}  // namespace

TEST_F(FicheroMultiple, ThreeFilesAreAppendedListedAndExtractedByteForByte) {
    struct Fichero {
        QString nombre;
        QByteArray bytes;
        QString descripcion;
    };
    // Chosen for the edges: an empty content, a name holding the "{" and "," that the index itself
    // uses, and a description with outer blanks and an opening brace.
    const Fichero ficheros[] = {
        {QStringLiteral("movimientos.dat"), bytesAlAzar(12345, 1), QStringLiteral("Movimientos de enero")},
        {QStringLiteral("vacío.txt"), QByteArray(), QStringLiteral("Sin contenido")},
        {QStringLiteral("copia {1, final.bin"), bytesAlAzar(10000, 2), QStringLiteral("  Copia, con {llaves  ")},
    };
    for (const Fichero& f : ficheros) escribirBytes(ruta(QStringLiteral("origen/") + f.nombre), f.bytes);

    const QString contenedor = ruta(QStringLiteral("contenedor/TODO.MUL"));
    // Creating over an existing file has to discard what it held; the size of 0 checked below
    // shows it.
    escribirBytes(contenedor, "lo que hubiera antes");
    platform::ScopedMessageRecorder boxes;
    clsFicheroMultiple m;
    ASSERT_TRUE(m.booCrear(contenedor));
    EXPECT_EQ(m.strNombre(), contenedor);
    EXPECT_EQ(m.lngItemNumero(), 0);
    EXPECT_EQ(QFileInfo(contenedor).size(), 0);

    // The blanks around the path are trimmed, and the file name goes into the record without its
    // folder.
    ASSERT_TRUE(m.booAgregarFichero(QStringLiteral("  ") + ruta(QStringLiteral("origen/movimientos.dat")) + u' ',
                                    ficheros[0].descripcion));
    // The first entry's index line, byte for byte, and where its content
    // starts.
    const QByteArray registro = "{12345},{movimientos.dat},{Movimientos de enero}";
    // The record has 48 bytes, so the length written is 50 with its line end.
    const QByteArray linea = QByteArray::number(registro.size() + 2).rightJustified(9, '0') + ' ' + registro + "\r\n";
    EXPECT_EQ(linea.left(10), QByteArray("000000050 "));
    EXPECT_EQ(leerBytes(contenedor), linea + ficheros[0].bytes);
    // Positions count from 1: ten bytes of length and blank, fifty of record and line end, and the
    // content starts at byte 61.
    EXPECT_EQ(m.lngItemPosicion(1), 10 + 50 + 1);

    for (int i = 1; i <= 2; ++i)
        ASSERT_TRUE(m.booAgregarFichero(ruta(QStringLiteral("origen/") + ficheros[i].nombre), ficheros[i].descripcion))
            << cajas(boxes).join(u'\n').toStdString();
    EXPECT_TRUE(boxes.requests().empty()) << cajas(boxes).join(u'\n').toStdString();

    // Listed by the same object and by one that opens the file afresh.
    clsFicheroMultiple otro;
    // This object has just the bytes of the file to go by, so its agreement with m shows that the
    // appends wrote a readable index.
    ASSERT_TRUE(otro.booAbrir(contenedor));
    qint64 posicion = 1;
    for (const clsFicheroMultiple* c : {&m, &otro}) {
        ASSERT_EQ(c->lngItemNumero(), 3);
        posicion = 1;
        for (int i = 1; i <= 3; ++i) {
            const Fichero& f = ficheros[i - 1];
            EXPECT_EQ(c->strItemNombre(i), f.nombre);
            EXPECT_EQ(c->lngItemTamaño(i), f.bytes.size());
            EXPECT_EQ(c->strItemDescripcion(i), platform::trimBlanks(f.descripcion));  // "," and "{" kept
            // The size is taken from the encoded record and not from the characters of the text,
            // because the container counts bytes; 10 and 2 are the header and the line end.
            const qint64 indice =
                10 +
                platform::encode(u'{' + QString::number(f.bytes.size()) + QStringLiteral("},{") + f.nombre +
                                 QStringLiteral("},{") + platform::trimBlanks(f.descripcion) + u'}')
                    .size() +
                2;
            EXPECT_EQ(c->lngItemPosicion(i), posicion + indice);
            // Moves to the first byte of the next entry: after the first file, 1 + 60 + 12345 =
            // 12406.
            posicion += indice + f.bytes.size();
        }
        // Items run from 1 to lngItemNumero; outside that range the getters answer with an empty
        // text or 0 and show no box.
        for (int i : {0, -1, 4}) {
            EXPECT_EQ(c->strItemNombre(i), QString());
            EXPECT_EQ(c->strItemDescripcion(i), QString());
            EXPECT_EQ(c->lngItemTamaño(i), 0);
            EXPECT_EQ(c->lngItemPosicion(i), 0);
        }
    }
    // posicion is now one past the last byte, counting from 1, so the size is one less.
    EXPECT_EQ(QFileInfo(contenedor).size(), posicion - 1);

    // Every item into another folder.
    QString destino = QStringLiteral("  ") + ruta(QStringLiteral("destino")) + QStringLiteral("  ");
    // Item 0 stands for the whole container, and then the new name is not used: three files turn
    // up in destino and none is ignorado.bin.
    ASSERT_TRUE(otro.booExtraerFichero(0, destino, QStringLiteral("ignorado.bin")));
    EXPECT_EQ(destino, ruta(QStringLiteral("destino")));  // trimmed in place
    for (const Fichero& f : ficheros) EXPECT_EQ(leerBytes(ruta(QStringLiteral("destino/") + f.nombre)), f.bytes);
    EXPECT_EQ(contenido(QStringLiteral("destino")).size(), 3);

    // One item under a new name, over a file that was there.
    escribirBytes(ruta(QStringLiteral("destino/nuevo.dat")), "viejo");
    ASSERT_TRUE(otro.booExtraerFichero(3, destino, QStringLiteral("nuevo.dat")));
    EXPECT_EQ(leerBytes(ruta(QStringLiteral("destino/nuevo.dat"))), ficheros[2].bytes);

    // Every item with no folder: beside the container, under the stored
    // names.
    QString vacia = QStringLiteral("   ");
    // A blank folder means the container's own folder. The container must stay there beside the
    // extracted files, as the list below checks.
    ASSERT_TRUE(otro.booExtraerFichero(0, vacia, QStringLiteral("ignorado.bin")));
    EXPECT_EQ(vacia, QString());
    EXPECT_EQ(contenido(QStringLiteral("contenedor")),
              QStringList({"TODO.MUL", "copia {1, final.bin", "movimientos.dat", "vacío.txt"}));
    for (const Fichero& f : ficheros) EXPECT_EQ(leerBytes(ruta(QStringLiteral("contenedor/") + f.nombre)), f.bytes);
    EXPECT_TRUE(boxes.requests().empty()) << cajas(boxes).join(u'\n').toStdString();

    otro.Cerrar();
    EXPECT_EQ(otro.strNombre(), QString());
    EXPECT_EQ(otro.lngItemNumero(), 0);
}

TEST_F(FicheroMultiple, ContentsAroundTheBlockSizesComeBackUnchanged) {
    // Empty, one byte, and lengths just under, at and just over 5000 and 10000, where a copy done
    // in blocks could drop or repeat a tail; 25000 takes several.
    const qint64 tamanos[] = {0, 1, 4999, 5000, 5001, 9999, 10000, 10001, 25000};
    clsFicheroMultiple m;
    ASSERT_TRUE(m.booCrear(ruta(QStringLiteral("contenedor/BLOQUES.MUL"))));
    unsigned semilla = 10;
    for (const qint64 t : tamanos) {
        const QString nombre = QStringLiteral("f%1.bin").arg(t);
        // The seed changes with each file, so a content extracted under the wrong name would not
        // match.
        escribirBytes(ruta(QStringLiteral("origen/") + nombre), bytesAlAzar(t, ++semilla));
        ASSERT_TRUE(m.booAgregarFichero(ruta(QStringLiteral("origen/") + nombre), QString()));
    }
    ASSERT_EQ(m.lngItemNumero(), int(std::size(tamanos)));
    QString destino = ruta(QStringLiteral("destino"));
    for (int i = 1; i <= m.lngItemNumero(); ++i) {
        ASSERT_TRUE(m.booExtraerFichero(i, destino));
        const QString nombre = m.strItemNombre(i);
        EXPECT_EQ(leerBytes(ruta(QStringLiteral("destino/") + nombre)),
                  leerBytes(ruta(QStringLiteral("origen/") + nombre)))
            << nombre.toStdString();
    }
}

TEST_F(FicheroMultiple, OpeningSmallAndEmptyFiles) {
    const QString corto = ruta(QStringLiteral("contenedor/CORTO.MUL"));
    clsFicheroMultiple m;
    platform::ScopedMessageRecorder boxes;
    // 5 and 11 bytes, too few for an entry. The refusal is silent, and the object has to be left
    // with nothing open.
    for (const QByteArray& bytes : {QByteArray("12345"), QByteArray("000000001 x")}) {
        escribirBytes(corto, bytes);
        EXPECT_FALSE(m.booAbrir(corto));
        EXPECT_EQ(m.strNombre(), QString());
    }
    EXPECT_TRUE(boxes.requests().empty());  // 1 to 12 bytes: no message

    // No bytes at all is a sound container with no entries, the state in which booCrear leaves a
    // new one.
    escribirBytes(corto, QByteArray());
    EXPECT_TRUE(m.booAbrir(corto));
    EXPECT_EQ(m.lngItemNumero(), 0);

    // The empty container opened just before is no longer open after this failure, so its name
    // does not linger.
    EXPECT_FALSE(m.booAbrir(ruta(QStringLiteral("contenedor/NADA.MUL"))));
    EXPECT_EQ(m.strNombre(), QString());
    ASSERT_EQ(boxes.requests().size(), 1u);
    EXPECT_EQ(boxes.requests()[0].title, QStringLiteral("Cargar"));
}

TEST_F(FicheroMultiple, DescriptionsComeBackUpToAClosingBrace) {
    escribirBytes(ruta(QStringLiteral("origen/a.txt")), "a");
    clsFicheroMultiple m;
    ASSERT_TRUE(m.booCrear(ruta(QStringLiteral("contenedor/D.MUL"))));
    // An item ends at its first closing brace, so "antes} después" is cut to "antes", while
    // commas, opening braces and line ends come through. Outer blanks are trimmed.
    const std::pair<const char*, const char*> casos[] = {
        {"uno, dos", "uno, dos"},
        {"con {llave", "con {llave"},
        {"antes} después", "antes"},
        {"  con blancos  ", "con blancos"},
        {"", ""},
        {"línea\r\notra", "línea\r\notra"},
    };
    int i = 0;
    for (const auto& [descripcion, leida] : casos) {
        ASSERT_TRUE(m.booAgregarFichero(ruta(QStringLiteral("origen/a.txt")), QString::fromUtf8(descripcion)));
        EXPECT_EQ(m.strItemDescripcion(++i), QString::fromUtf8(leida)) << descripcion;
        // Entries may share a name: the same source goes in six times, and the name must stay
        // intact even when the description held a brace.
        EXPECT_EQ(m.strItemNombre(i), QStringLiteral("a.txt"));
    }
}

TEST_F(FicheroMultiple, AppendingRefusesWhatCouldNotBeReadBackAndLeavesTheContainerAsItWas) {
    const QString contenedor = ruta(QStringLiteral("contenedor/A.MUL"));
    clsFicheroMultiple m;
    platform::ScopedMessageRecorder boxes;
    escribirBytes(ruta(QStringLiteral("origen/bien.txt")), "contenido");
    EXPECT_FALSE(m.booAgregarFichero(ruta(QStringLiteral("origen/bien.txt")), QString()));  // nothing open
    EXPECT_EQ(cajas(boxes), QStringList({"Agregar Archivo: '" + ruta(QStringLiteral("origen/bien.txt")) +
                                         "'.|No hay ningún contenedor abierto."}));

    ASSERT_TRUE(m.booCrear(contenedor));
    ASSERT_TRUE(m.booAgregarFichero(ruta(QStringLiteral("origen/bien.txt")), QStringLiteral("primero")));
    // Taken once, after the one good append; each refusal below is compared with it byte for byte.
    const QByteArray antes = leerBytes(contenedor);

    // A closing brace in a name would end that item early when the index is read back.
    escribirBytes(ruta(QStringLiteral("origen/a}b.txt")), "x");
    // These characters have no place in the encoding used for the index, so the name could not be
    // read back as it was.
    escribirBytes(ruta(QStringLiteral("origen/日本.txt")), "x");
    struct Caso {
        QString fichero;
        QString mensaje;
    };
    // A folder is refused with the same message as a file that does not exist.
    const Caso casos[] = {
        {ruta(QStringLiteral("origen/no-existe.txt")),
         "No se encuentra el fichero '" + ruta(QStringLiteral("origen/no-existe.txt")) + "'."},
        {ruta(QStringLiteral("origen")), "No se encuentra el fichero '" + ruta(QStringLiteral("origen")) + "'."},
        {ruta(QStringLiteral("origen/a}b.txt")),
         QStringLiteral("El nombre 'a}b.txt' no se puede guardar en el contenedor.")},
        {ruta(QStringLiteral("origen/日本.txt")),
         QStringLiteral("El nombre '日本.txt' no se puede guardar en el contenedor.")},
    };
    for (const Caso& c : casos) {
        boxes.clear();
        EXPECT_FALSE(m.booAgregarFichero(c.fichero, QString()));
        EXPECT_EQ(cajas(boxes), QStringList({"Agregar Archivo: '" + c.fichero + "'.|" + c.mensaje}));
        EXPECT_EQ(leerBytes(contenedor), antes);
        EXPECT_EQ(m.lngItemNumero(), 1);
    }
}

// A file that holds fewer bytes than its size says (the kernel's
// attribute files report a whole page): the copy ends short, and the
// container goes back to what it was rather than keep an entry cut short,
// which no later opening could read past.
TEST_F(FicheroMultiple, AnAppendThatEndsShortIsTakenBack) {
    QString corto;
    for (const char* candidato : {"/sys/kernel/mm/transparent_hugepage/enabled", "/sys/kernel/profiling",
                                  "/sys/power/state", "/sys/kernel/uevent_seqnum"}) {
        const QFileInfo info(QString::fromLatin1(candidato));
        if (info.isFile() && info.size() > leerBytes(info.filePath()).size()) {
            corto = info.filePath();
            break;
        }
    }
    // On a system without such a file there is nothing to copy short, so the test is skipped
    // rather than passed.
    if (corto.isEmpty()) GTEST_SKIP() << "no file here reports more bytes than it holds";

    const QString contenedor = ruta(QStringLiteral("contenedor/A.MUL"));
    escribirBytes(ruta(QStringLiteral("origen/bien.txt")), "contenido");
    clsFicheroMultiple m;
    ASSERT_TRUE(m.booCrear(contenedor));
    ASSERT_TRUE(m.booAgregarFichero(ruta(QStringLiteral("origen/bien.txt")), QStringLiteral("primero")));
    const QByteArray antes = leerBytes(contenedor);
    platform::ScopedMessageRecorder boxes;
    EXPECT_FALSE(m.booAgregarFichero(corto, QString()));
    ASSERT_EQ(boxes.requests().size(), 1u);
    EXPECT_EQ(boxes.requests()[0].title, "Agregar Archivo: '" + corto + "'.");
    EXPECT_TRUE(boxes.requests()[0].text.startsWith(QStringLiteral("No se pudo leer completo")));
    EXPECT_EQ(leerBytes(contenedor), antes);
    clsFicheroMultiple otro;
    // A fresh opening reads the index from disk, which would fail if part of the second entry had
    // stayed behind.
    EXPECT_TRUE(otro.booAbrir(contenedor));
    EXPECT_EQ(otro.lngItemNumero(), 1);
}

// Containers whose index is sound but whose names lead outside the target
// folder: the container opens, extraction is refused before anything is
// written, anywhere.
TEST_F(FicheroMultiple, NamesThatLeadOutsideTheTargetFolderAreRefused) {
    const QString fuera = ruta(QStringLiteral("fuera.txt"));
    // Parent folders with either slash, a full path, a subfolder, a drive prefix, the two dot
    // names and an empty name. A backslash or a drive letter counts even where the platform gives
    // it no meaning.
    const QString nombres[] = {
        QStringLiteral("../fuera.txt"),
        QStringLiteral("..\\fuera.txt"),
        fuera,
        QStringLiteral("sub/dentro.txt"),
        QStringLiteral("C:fuera.txt"),
        QStringLiteral(".."),
        QStringLiteral("."),
        QString(),
        QStringLiteral("../../../../../../../../tmp/fuera.txt"),
    };
    const QString contenedor = ruta(QStringLiteral("contenedor/MALO.MUL"));
    for (const QString& nombre : nombres) {
        SCOPED_TRACE(nombre.toStdString());
        // A sound entry first: a refusal anywhere writes nothing at all.
        escribirBytes(contenedor, entrada(QStringLiteral("bueno.txt"), "bueno", QString()) +
                                      entrada(nombre, "malo", QStringLiteral("intruso")));
        // Taken after the container is written and before extraction, so a later difference can
        // come just from the extractions.
        const QStringList antes = todo();
        clsFicheroMultiple m;
        ASSERT_TRUE(m.booAbrir(contenedor));
        ASSERT_EQ(m.lngItemNumero(), 2);
        EXPECT_EQ(m.strItemNombre(2), nombre);
        platform::ScopedMessageRecorder boxes;
        QString destino = ruta(QStringLiteral("destino"));
        EXPECT_FALSE(m.booExtraerFichero(0, destino));
        EXPECT_FALSE(m.booExtraerFichero(2, destino));
        QString vacia;
        // An empty folder would extract beside the container, and the same check on names applies
        // there.
        EXPECT_FALSE(m.booExtraerFichero(0, vacia));
        ASSERT_EQ(boxes.requests().size(), 3u);
        EXPECT_EQ(boxes.requests()[0].title, QStringLiteral("Procesador de ficheros"));
        EXPECT_EQ(boxes.requests()[0].text,
                  "'" + platform::trimBlanks(nombre) +
                      "' no es un nombre de fichero: solo se extrae dentro de la carpeta de destino.");
        EXPECT_EQ(todo(), antes);
        EXPECT_FALSE(QFile::exists(QStringLiteral("/tmp/fuera.txt")));
    }
    // A new name given by the caller is held to the same rule.
    escribirBytes(contenedor, entrada(QStringLiteral("bueno.txt"), "bueno", QString()));
    const QStringList antes = todo();
    clsFicheroMultiple m;
    ASSERT_TRUE(m.booAbrir(contenedor));
    platform::ScopedMessageRecorder boxes;
    QString destino = ruta(QStringLiteral("destino"));
    // The stored name is sound here; what is judged is the name the file would be written under.
    EXPECT_FALSE(m.booExtraerFichero(1, destino, QStringLiteral("../fuera.txt")));
    EXPECT_EQ(todo(), antes);
}

// Containers whose index claims more than the file holds, or is no index:
// refused when opened, with the entries read before the fault listed and
// nothing open, so nothing can be extracted.
TEST_F(FicheroMultiple, IndexesBeyondTheFileOrMalformedAreRefused) {
    const QByteArray bueno = entrada(QStringLiteral("bueno.txt"), "bueno", QString());
    const QString incompleta =
        QStringLiteral("Cargar|La entrada %1 del contenedor está incompleta: el fichero acaba antes.");
    const QString noValida = QStringLiteral("Cargar|La entrada %1 del contenedor no tiene un índice válido.");
    struct Caso {
        const char* nombre;
        QByteArray bytes;
        int leidas;
        QString caja;
    };
    // Two faults are told apart. An entry is incomplete when its header, index or content runs
    // past the end: the cut copy of bueno has 33 of its 35 bytes. It is not valid when what is
    // there cannot be read as an index: a length of 1 has no room for the line end, and a size of
    // 19 digits is refused as a number, not as a content that is too long.
    const Caso casos[] = {
        {"a size beyond the file", entrada(QStringLiteral("{999},{a.txt},{}"), "diez bytes"), 0, incompleta.arg(1)},
        {"a size beyond the file, second entry", bueno + entrada(QStringLiteral("{2000000000},{a.txt},{}"), "x"), 1,
         incompleta.arg(2)},
        {"an entry cut short", bueno + bueno.left(bueno.size() - 2), 1, incompleta.arg(2)},
        {"an index line cut short", bueno + QByteArray("000000090 {5},{a.txt},{}\r\n"), 1, incompleta.arg(2)},
        {"a header cut short", bueno + QByteArray("00000"), 1, incompleta.arg(2)},
        {"a length that is no number", QByteArray("00000002X {1},{a.txt},{}\r\nx"), 0, noValida.arg(1)},
        {"a length without its blank", QByteArray("000000020x{1},{a.txt},{}\r\nx"), 0, noValida.arg(1)},
        {"a length below two", QByteArray("000000001 {1},{a.txt},{}\r\nx"), 0, noValida.arg(1)},
        {"no line end", QByteArray("000000017 {1},{a.txt},{}..x"), 0, noValida.arg(1)},
        {"a size that is no number", entrada(QStringLiteral("{-1},{a.txt},{}"), "x"), 0, noValida.arg(1)},
        {"a size of 19 digits", entrada(QStringLiteral("{1000000000000000000},{a.txt},{}"), "x"), 0, noValida.arg(1)},
        {"two items only", entrada(QStringLiteral("{1},{a.txt}"), "x"), 0, noValida.arg(1)},
        {"no record at all", QByteArray("000000012 sin llaves\r\n"), 0, noValida.arg(1)},
    };
    const QString contenedor = ruta(QStringLiteral("contenedor/MALO.MUL"));
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        escribirBytes(contenedor, c.bytes);
        const QStringList antes = todo();
        clsFicheroMultiple m;
        platform::ScopedMessageRecorder boxes;
        EXPECT_FALSE(m.booAbrir(contenedor));
        EXPECT_EQ(cajas(boxes), QStringList({c.caja}));
        EXPECT_EQ(m.strNombre(), QString());
        EXPECT_EQ(m.lngItemNumero(), c.leidas);
        boxes.clear();
        QString destino = ruta(QStringLiteral("destino"));
        EXPECT_FALSE(m.booExtraerFichero(0, destino));
        EXPECT_EQ(cajas(boxes), QStringList({"Procesador de ficheros|No hay ningún contenedor abierto."}));
        EXPECT_EQ(todo(), antes);
    }
}

TEST_F(FicheroMultiple, AContainerCutAfterItWasOpenedIsNotReadPastItsEnd) {
    const QString contenedor = ruta(QStringLiteral("contenedor/C.MUL"));
    // Both entries are sound when the container is opened. b.txt has 3000 bytes and comes last, so
    // taking 1000 off the end spoils it and leaves a.txt whole.
    escribirBytes(contenedor, entrada(QStringLiteral("a.txt"), "aaaa", QString()) +
                                  entrada(QStringLiteral("b.txt"), bytesAlAzar(3000, 5), QString()));
    clsFicheroMultiple m;
    ASSERT_TRUE(m.booAbrir(contenedor));
    QFile f(contenedor);
    // Cut through another handle after m has read its index, so extraction has to compare the
    // sizes listed with the file as it is now.
    ASSERT_TRUE(f.resize(QFileInfo(contenedor).size() - 1000));
    const QStringList antes = todo();
    platform::ScopedMessageRecorder boxes;
    QString destino = ruta(QStringLiteral("destino"));
    EXPECT_FALSE(m.booExtraerFichero(0, destino));
    EXPECT_EQ(cajas(boxes),
              QStringList({"Procesador de ficheros|El contenido de 'b.txt' queda fuera del contenedor."}));
    // a.txt could have been extracted but was not: the contents are checked before the first file
    // is written.
    EXPECT_EQ(todo(), antes);
    // The item that is still whole can be had on its own.
    EXPECT_TRUE(m.booExtraerFichero(1, destino));
    EXPECT_EQ(leerBytes(ruta(QStringLiteral("destino/a.txt"))), QByteArray("aaaa"));
    boxes.clear();
    EXPECT_FALSE(m.booExtraerFichero(3, destino));
    EXPECT_EQ(cajas(boxes),
              QStringList({"Procesador de ficheros|No existe ningún elemento en esa posición de la colección."}));
}

TEST_F(FicheroMultiple, ATargetThatIsALinkIsNotWrittenThrough) {
    const QString fuera = ruta(QStringLiteral("fuera.txt"));
    escribirBytes(fuera, "intacto");
    ASSERT_TRUE(QFile::link(fuera, ruta(QStringLiteral("destino/a.txt"))));
    // This link points to nothing. An existence check follows the link and would take b.txt as
    // free, and writing would then create no-existe.txt outside destino.
    ASSERT_TRUE(QFile::link(ruta(QStringLiteral("no-existe.txt")), ruta(QStringLiteral("destino/b.txt"))));
    const QString contenedor = ruta(QStringLiteral("contenedor/L.MUL"));
    // A.TXT is refused too, since it differs from the link a.txt just in case; on a file system
    // that ignores case both are the same file.
    for (const char* nombre : {"a.txt", "b.txt", "A.TXT"}) {
        SCOPED_TRACE(nombre);
        escribirBytes(contenedor, entrada(QString::fromLatin1(nombre), "sobrescrito", QString()));
        clsFicheroMultiple m;
        ASSERT_TRUE(m.booAbrir(contenedor));
        platform::ScopedMessageRecorder boxes;
        QString destino = ruta(QStringLiteral("destino"));
        EXPECT_FALSE(m.booExtraerFichero(1, destino));
        ASSERT_EQ(boxes.requests().size(), 1u);
        EXPECT_TRUE(boxes.requests()[0].text.endsWith(QStringLiteral("' es un enlace: no se escribe a través de él.")));
        EXPECT_EQ(leerBytes(fuera), QByteArray("intacto"));
        EXPECT_FALSE(QFile::exists(ruta(QStringLiteral("no-existe.txt"))));
        EXPECT_EQ(contenido(QStringLiteral("destino")), QStringList({"a.txt", "b.txt"}));
    }
}

TEST_F(FicheroMultiple, TheBraceRecordComposedAndSplit) {
    EXPECT_EQ(strComponerRegistroEspecial(coleccion({})), QString());
    // Items are trimmed when composed, while a comma or an opening brace inside one is kept, as
    // neither ends an item.
    EXPECT_EQ(strComponerRegistroEspecial(coleccion({"12345", " nombre.txt ", "", "a, {b"})),
              QStringLiteral("{12345},{nombre.txt},{},{a, {b}"));

    // Outside an item, text is passed over; inside, everything up to the first closing brace
    // belongs to it. After an item closes, a comma is needed before the next may open: {a}{b}
    // gives a alone. Items are trimmed, so { 2 } gives 2.
    const std::pair<const char*, QStringList> casos[] = {
        {"{1},{b},{c}", {"1", "b", "c"}},
        {"", {}},
        {"basura{1} más basura,{ 2 }", {"1", "2"}},
        {"{a{b,c}", {"a{b,c"}},
        {"{a}{b}", {"a"}},
        {"{a} , {b}", {"a", "b"}},
        {"{a},{b", {"a"}},  // an item still open at the end is dropped
        {"{a}},{b}", {"a", "b"}},
        {"{},{}", {"", ""}},
        {"}{a}", {"a"}},
    };
    for (const auto& [registro, items] : casos) {
        // The entry from before must be gone, even for an empty record, which also answers true.
        ColeccionTextos col = coleccion({"previo"});
        EXPECT_TRUE(booDescomponerRegistroEspecial(QString::fromUtf8(registro), col));
        EXPECT_EQ(textos(col), items) << registro;
    }
}
