#include "extlibs/clsCompresorPkware.h"

#include "extlibs/clsCompresorPkwareLibrary.h"
#include "common/platform/RuntimeFailure.h"

#include <QCoreApplication>

namespace {

constexpr std::int32_t kDictionarySize = 4096;
constexpr std::int32_t kTipoAscii = 1;

// A fault of the run itself (not a refusal by the library) is shown in a
// plain box under the application's title.
QString strTituloFallo() { return QCoreApplication::applicationName(); }

// Both handles go to the close operation whatever happened in between,
// the destination first.
struct CierreHandles {
    dcl::Handle hDestino = 0;
    dcl::Handle hOrigen = 0;
    ~CierreHandles() {
        dcl::closeFile(hDestino);
        dcl::closeFile(hOrigen);
    }
};

}  // namespace

bool clsCompresorPkware::bPKWExtract(const QString& sSource, const QString& sDestiny) {
    return platform::guardedStep(strTituloFallo(), false, [&] {
        std::int32_t lngSalida = 0;
        return dcl::extractFileToFile(sSource, sDestiny, lngSalida) == 0;
    });
}

bool clsCompresorPkware::bPKWCompress(const QString& sSource, const QString& sDestiny) {
    return platform::guardedStep(strTituloFallo(), false, [&] {
        CierreHandles handles;
        handles.hDestino = dcl::createFile(sDestiny);
        handles.hOrigen = dcl::openFile(sSource);
        if (handles.hDestino == 0 || handles.hDestino == -1) return false;
        std::int32_t lngLeidos = 0;
        std::int32_t lngEscritos = 0;
        return dcl::compressHandleToHandle(handles.hOrigen, handles.hDestino, kDictionarySize, kTipoAscii, lngLeidos,
                                           lngEscritos) == 0;
    });
}
