#include "extlibs/clsCompresorPkware.h"

#include "extlibs/clsCompresorPkwareLibrary.h"
#include "common/platform/MessageService.h"

#include <QCoreApplication>

#include <exception>

namespace {

constexpr std::int32_t kDictionarySize = 4096;
constexpr std::int32_t kTipoAscii = 1;

// A fault of the run itself (not a refusal by the library) is shown as it
// comes, in a plain box under the application's title.
void mostrarFallo(const char* descripcion) {
    platform::showMessage(platform::MessageKind::Information, QCoreApplication::applicationName(),
                          QString::fromLocal8Bit(descripcion));
}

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
    try {
        std::int32_t lngSalida = 0;
        return dcl::extractFileToFile(sSource, sDestiny, lngSalida) == 0;
    } catch (const std::exception& e) {
        mostrarFallo(e.what());
    } catch (...) {
        mostrarFallo("Error inesperado");
    }
    return false;
}

bool clsCompresorPkware::bPKWCompress(const QString& sSource, const QString& sDestiny) {
    try {
        CierreHandles handles;
        handles.hDestino = dcl::createFile(sDestiny);
        handles.hOrigen = dcl::openFile(sSource);
        if (handles.hDestino == 0 || handles.hDestino == -1) return false;
        std::int32_t lngLeidos = 0;
        std::int32_t lngEscritos = 0;
        return dcl::compressHandleToHandle(handles.hOrigen, handles.hDestino, kDictionarySize, kTipoAscii,
                                           lngLeidos, lngEscritos) == 0;
    } catch (const std::exception& e) {
        mostrarFallo(e.what());
    } catch (...) {
        mostrarFallo("Error inesperado");
    }
    return false;
}
