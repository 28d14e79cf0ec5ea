/*
 * Compresses a source file into a temporary copy, has the shared PDF417 encoder split that copy
 * into blocks, and writes a bitmap file for each block. Setting a nonblank source path must come
 * first: it reserves the temporary name and sets m_booIniciado, without which booGenerar does
 * nothing. booGenerar then compresses, configures the encoder and encodes, each step running only
 * if the one before succeeded. The block paths and their count are shared state: encoding fills
 * them, strNF_Bloque reads them, and Borrar deletes the files they name.
 */
#include "extlibs/clsPDF.h"

#include "common/platform/RuntimeFailure.h"
#include "extlibs/RuntimeError.h"
#include "extlibs/clsCompresorPkware.h"
#include "extlibs/clsFicTemporal.h"
#include "common/platform/TextTrim.h"

#include <QFile>

#include <limits>

using platform::Pdf417Encoder;

namespace {

constexpr qint16 kErrDimension = 10;
constexpr qint16 kErrRowsColumns = 20;  // also: an encoding step answered a negative value
constexpr qint16 kErrCorrection = 30;   // also: more blocks than allowed
constexpr qint16 kErrNoCompressedCopy = 40;
constexpr qint16 kErrRuntime = 200;

// What the system has always asked of the encoder.
constexpr int kDimensionType = 0;
constexpr int kCorrectionPercent = 10;
constexpr int kAutomaticBlockCount = -1;
// Bitmap output: one pixel a module (low word) at 100 dpi (high word).
constexpr qint32 kBitmapOutput = 6553601;

// Checks the range before narrowing, because a wrapped count would slip past the block limit:
// 40000 would become -25536, which is below every positive maximum. The failure raised here ends
// the encoding with error 200.
qint16 toInt16(qint32 value) {
    if (value < std::numeric_limits<qint16>::min() || value > std::numeric_limits<qint16>::max())
        throw platform::RuntimeFailure(platform::kErrOverflow);
    return static_cast<qint16>(value);
}

}  // namespace

// Defined here, where clsCompresorPkware is a complete type, as the unique_ptr member requires for
// its deletion.
clsPDF::clsPDF() = default;

clsPDF::~clsPDF() {
    if (m_booGenerado) Borrar();
    m_objCompresor.reset();
}

qint16 clsPDF::intFormato() const { return m_intFormato; }
void clsPDF::setIntFormato(qint16 value) { m_intFormato = value; }
qint16 clsPDF::intNum_Maximo_Bloques() const { return m_intNum_Maximo_Bloques; }
qint16 clsPDF::intNum_Bloques() const { return m_intNum_Bloques; }
qint16 clsPDF::intError() const { return m_intError; }
qint16 clsPDF::intContador() const { return m_intContador; }
bool clsPDF::booGenerado() const { return m_booGenerado; }
bool clsPDF::booIniciado() const { return m_booIniciado; }
void clsPDF::setIntNum_Maximo_Bloques(qint16 value) { m_intNum_Maximo_Bloques = value; }
void clsPDF::setIntContador(qint16 value) { m_intContador = value; }

QVariant clsPDF::strNF_Bloque(qint16 p_intInd) const {
    // The count is tested as well as the list, since a reset list still holds one blank entry
    // while the count is 0.
    if (p_intInd < 1 || p_intInd > m_intNum_Bloques || p_intInd > m_colBloques.size()) return QVariant();
    return m_colBloques.at(p_intInd - 1);
}

QString clsPDF::strNF_Origen() const { return m_strNF_Origen; }

void clsPDF::setStrNF_Origen(const QString& value) {
    const QString title = QStringLiteral("NF_ORIGEN");
    m_strNF_Origen = platform::trimBlanks(value);
    if (m_strNF_Origen.isEmpty()) return;
    // Must precede the new temporary name: Borrar deletes the compressed copy through the old one.
    platform::guardedRun(title, [&] { Borrar(); });
    platform::guardedRun(title, [&] { strNF_Comprimido = clsFicTemporal().strCrear(); });
    m_booIniciado = true;
}

void clsPDF::Reiniciar() {
    m_intNum_Bloques = 0;
    m_colBloques = QStringList{QString()};
    m_intContador = 0;
    m_booGenerado = false;
}

void clsPDF::BorrarFichero(const QString& p_strFichero) {
    if (!p_strFichero.isEmpty()) QFile::remove(p_strFichero);
}

void clsPDF::Borrar() {
    if (m_booIniciado) BorrarFichero(strNF_Comprimido);
    if (booBorrarBMPsCreados) {
        // Runs before Reiniciar, which zeroes the count that bounds this loop.
        for (int i = 0; i < m_intNum_Bloques && i < m_colBloques.size(); ++i) {
            BorrarFichero(m_colBloques[i]);
            m_colBloques[i].clear();
        }
    }
    // The source path, m_booIniciado and the temporary name survive, so booGenerar can run again
    // without setting the source anew.
    Reiniciar();
}

bool clsPDF::booGenerar() {
    bool ok = platform::guardedRun(QStringLiteral("Generar PDF"), [&] {
        Reiniciar();
        if (!m_booIniciado) return;
        m_objCompresor = std::make_unique<clsCompresorPkware>();
        if (m_objCompresor->bPKWCompress(m_strNF_Origen, strNF_Comprimido)) {
            if (booConfigurarPDF() && booCodificarBloques()) m_booGenerado = true;
            // The compressed copy goes whether or not the encoding succeeded; only the bitmaps
            // outlive this call.
            BorrarFichero(strNF_Comprimido);
        }
        m_objCompresor.reset();
        m_intContador = 0;
    });
    if (!ok) {
        m_intError = kErrRuntime;
        return false;
    }
    return m_booGenerado;
}

bool clsPDF::booConfigurarPDF() {
    // A failure of the encoder itself fails the configuration and leaves
    // intError as it was.
    bool configured = false;
    const bool ran = platform::guardedRunSilent([&] {
        Pdf417Encoder& encoder = platform::pdf417Encoder();
        if (encoder.setDimensionType(kDimensionType) == 0) {
            m_intError = kErrDimension;
        } else if (encoder.setRowsColumns(m_intFormato, 0) == 0) {
            m_intError = kErrRowsColumns;
        } else if (encoder.setErrorCorrectionPercent(kCorrectionPercent) == 0) {
            m_intError = kErrCorrection;
        } else {
            configured = true;
        }
    });
    if (!ran) configured = false;
    return configured;
}

// Encodes the compressed copy twice: once to learn the block count, then again to draw the
// bitmaps. The limit is therefore tested before any bitmap file exists: with a maximum of 1, a
// file needing 2 blocks ends with error 30 and no pictures.
bool clsPDF::booCodificarBloques() {
    if (!m_booIniciado) return false;
    bool coded = false;
    Pdf417Encoder& encoder = platform::pdf417Encoder();
    m_udtEntrada = {};
    m_udtSalida = {};
    m_lngTrabajo = 0;
    const bool ran = platform::guardedRunSilent([&] {
        encoder.enableMacro();
        encoder.setMacroBlockCount(kAutomaticBlockCount);
        if (strNF_Comprimido.isEmpty()) {
            m_intError = kErrNoCompressedCopy;
        } else {
            // Counting pass.
            int last = encoder.bindFile(m_udtEntrada, Pdf417Encoder::kBindInput, strNF_Comprimido);
            last = encoder.encode(m_udtEntrada, 0);
            const qint16 blocks = toInt16(encoder.queryBlockCount());
            encoder.abort(m_udtEntrada);
            if (blocks > m_intNum_Maximo_Bloques) {
                m_intError = kErrCorrection;
            } else {
                // Output pass: one bitmap file a block.
                last = encoder.bindFile(m_udtEntrada, Pdf417Encoder::kBindInput, strNF_Comprimido);
                if (encoder.outputAsDibFile(kBitmapOutput, 0) == 1) {
                    for (qint16 i = 1; i <= blocks; ++i) {
                        // Counted before encoding, so Borrar also reaches the file of a block that
                        // fails halfway.
                        m_intNum_Bloques = i;
                        while (m_colBloques.size() < i) m_colBloques << QString();
                        m_colBloques[i - 1].clear();
                        last = encoder.encode(m_udtEntrada, 0);
                        // Zero stops the loop without an error number, while a negative answer
                        // becomes error 20 below. The entry is still blank here, and BorrarFichero
                        // skips blanks.
                        if (last <= 0) break;
                        m_colBloques[i - 1] = clsFicTemporal().strCrear();
                        // Only the picture of the last block decides.
                        if (encoder.bindFile(m_udtSalida, Pdf417Encoder::kBindOutput, m_colBloques[i - 1]) == 1 &&
                            encoder.makeImage(m_udtSalida, m_lngTrabajo) == 0 && i == blocks)
                            coded = true;
                    }
                }
                if (last < 0) m_intError = kErrRowsColumns;
            }
        }
    });
    if (!ran) m_intError = kErrRuntime;
    // Both records are released on success and failure alike, under a separate guard so that
    // trouble here changes neither intError nor the result.
    platform::guardedRunSilent([&] {
        encoder.abort(m_udtSalida);
        encoder.abort(m_udtEntrada);
    });
    return coded;
}
