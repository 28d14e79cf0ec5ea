// Work beside the user-interface thread: the work runs on a thread of its
// own while the caller's own part runs; what the work hands over (texts,
// boxes) runs on the user-interface thread, after the caller's part, one
// at a time and in the order handed over, even when a task lets events run
// meanwhile; a box the work asks for is answered there. Background work
// that hands nothing over answers on its own thread, and is waited for.
#include "common/platform/MessageService.h"
#include "common/platform/UserInterfaceThread.h"

#include <QCoreApplication>
#include <QThread>
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using platform::MessageAnswer;
using platform::MessageBoxRequest;
using platform::MessageButtons;

// Answers from the thread it is asked on, so a test sees where each box
// was shown.
class BuzonHilos : public platform::MessageService {
public:
    MessageAnswer show(const MessageBoxRequest& request) override {
        hilos.push_back(QThread::currentThread());
        titulos.push_back(request.title.toStdString());
        return MessageAnswer::Retry;
    }
    std::vector<QThread*> hilos;
    std::vector<std::string> titulos;
};

TEST(HiloInterfaz, TheWorkRunsElsewhereAndWhatItHandsOverRunsHereInOrderAfterTheCallersPart) {
    QThread* const interfaz = QThread::currentThread();
    ASSERT_EQ(interfaz, QCoreApplication::instance()->thread());
    std::vector<std::string> orden;
    QThread* hiloTrabajo = nullptr;
    std::atomic<bool> trabajoEmpezado{false};
    platform::runBesideUserInterface(
        [&] {
            hiloTrabajo = QThread::currentThread();
            trabajoEmpezado = true;
            for (int i = 1; i <= 3; ++i)
                platform::postToUserInterface([&orden, i, interfaz] {
                    EXPECT_EQ(QThread::currentThread(), interfaz);
                    orden.push_back("texto " + std::to_string(i));
                    // A task that lets events run meets the call for the
                    // next one; that one still waits for this one's end.
                    QCoreApplication::processEvents();
                    orden.push_back("fin " + std::to_string(i));
                });
            bool booVisto = false;
            platform::runOnUserInterface([&] { booVisto = orden.size() == 7; });
            EXPECT_TRUE(booVisto) << "a task waited for runs after those handed over before it";
        },
        [&] {
            // The caller's part: the work goes on meanwhile, but nothing it
            // hands over runs before this has ended.
            while (!trabajoEmpezado) QThread::yieldCurrentThread();
            QCoreApplication::processEvents();
            orden.push_back("propio");
        });
    EXPECT_NE(hiloTrabajo, nullptr);
    EXPECT_NE(hiloTrabajo, interfaz);
    EXPECT_EQ(orden, (std::vector<std::string>{"propio", "texto 1", "fin 1", "texto 2", "fin 2", "texto 3", "fin 3"}));
}

TEST(HiloInterfaz, ABoxAskedForByTheWorkIsShownHereAndItsAnswerGoesBack) {
    BuzonHilos buzon;
    platform::installMessageService(&buzon);
    MessageAnswer respuesta = MessageAnswer::Ok;
    platform::runBesideUserInterface(
        [&] {
            respuesta = platform::showMessage(platform::MessageKind::Question, QStringLiteral("Abrir"),
                                              QStringLiteral("¿Otra vez?"), MessageButtons::RetryCancel);
            platform::showInformation(QStringLiteral("Main"), QStringLiteral("fallo"));
        },
        [] {});
    platform::installMessageService(nullptr);
    EXPECT_EQ(respuesta, MessageAnswer::Retry);
    EXPECT_EQ(buzon.titulos, (std::vector<std::string>{"Abrir", "Main"}));
    EXPECT_EQ(buzon.hilos, (std::vector<QThread*>{QThread::currentThread(), QThread::currentThread()}));
}

// On the user-interface thread itself a task runs at once.
TEST(HiloInterfaz, HandedOverOnTheUserInterfaceThreadATaskRunsAtOnce) {
    int veces = 0;
    platform::postToUserInterface([&] { ++veces; });
    EXPECT_EQ(veces, 1);
    platform::runOnUserInterface([&] { ++veces; });
    EXPECT_EQ(veces, 2);
}

// The work runs on a thread of its own and its answer is the caller's; a
// failure it raises is a false answer, and the caller is not stopped by
// it; a work nobody asked for an answer is still waited for.
TEST(HiloInterfaz, BackgroundWorkAnswersFromItsOwnThreadAndIsWaitedFor) {
    QThread* hilo = nullptr;
    {
        platform::BackgroundWork trabajo([&] {
            hilo = QThread::currentThread();
            return true;
        });
        EXPECT_TRUE(trabajo.result());
        EXPECT_TRUE(trabajo.result()) << "the answer stays";
    }
    ASSERT_NE(hilo, nullptr);
    EXPECT_NE(hilo, QThread::currentThread());

    platform::BackgroundWork fallida([]() -> bool { throw std::runtime_error("disco lleno"); });
    EXPECT_FALSE(fallida.result());

    std::atomic<int> hechos{0};
    {
        platform::BackgroundWork sinRespuesta([&] {
            QThread::msleep(20);
            ++hechos;
            return true;
        });
    }
    EXPECT_EQ(hechos.load(), 1);
}

}  // namespace
