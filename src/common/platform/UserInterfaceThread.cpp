#include "common/platform/UserInterfaceThread.h"

#include "common/platform/RuntimeFailure.h"

#include <QCoreApplication>
#include <QThread>

#include <atomic>
#include <deque>
#include <future>
#include <mutex>
#include <thread>

namespace platform {
namespace {

std::mutex g_mutex;
std::deque<std::function<void()>> g_tasks;  // handed over, not yet run
// User-interface thread only: a task is running, or `beside` is, so the
// tasks wait for the outermost run of runTasks.
bool g_busy = false;

bool onUserInterfaceThread() {
    const QCoreApplication* app = QCoreApplication::instance();
    return !app || app->thread() == QThread::currentThread();
}

// Runs the tasks handed over, in order. A task that lets events run may
// meet the call posted for the next task: that call finds the thread busy
// and leaves the task to this loop, so no task starts before the one
// before it has ended.
void runTasks() {
    if (g_busy) return;
    g_busy = true;
    for (;;) {
        std::function<void()> task;
        {
            const std::lock_guard<std::mutex> lock(g_mutex);
            if (g_tasks.empty()) break;
            task = std::move(g_tasks.front());
            g_tasks.pop_front();
        }
        guardedRunSilent(task);
    }
    g_busy = false;
}

}  // namespace

BackgroundWork::BackgroundWork(std::function<bool()> work)
    : future_(std::async(std::launch::async, [work = std::move(work)] {
          bool answer = false;
          guardedRunSilent([&] { answer = work(); });
          return answer;
      })) {}

BackgroundWork::~BackgroundWork() { result(); }

bool BackgroundWork::result() {
    if (!result_) result_ = future_.get();
    return *result_;
}

void postToUserInterface(std::function<void()> task) {
    if (onUserInterfaceThread()) {
        guardedRunSilent(task);
        return;
    }
    {
        const std::lock_guard<std::mutex> lock(g_mutex);
        g_tasks.push_back(std::move(task));
    }
    QMetaObject::invokeMethod(QCoreApplication::instance(), &runTasks, Qt::QueuedConnection);
}

void runOnUserInterface(const std::function<void()>& task) {
    if (onUserInterfaceThread()) {
        task();
        return;
    }
    std::promise<void> hecho;
    postToUserInterface([&] {
        guardedRunSilent(task);
        hecho.set_value();
    });
    hecho.get_future().wait();
}

void runBesideUserInterface(const std::function<void()>& work, const std::function<void()>& beside) {
    if (!QCoreApplication::instance() || !onUserInterfaceThread()) {
        guardedRunSilent(beside);
        guardedRunSilent(work);
        return;
    }
    std::atomic<bool> ended{false};
    const bool wasBusy = g_busy;
    g_busy = true;
    std::thread worker([&] {
        guardedRunSilent(work);
        ended = true;
        // Wakes the wait below, after every task the work handed over.
        postToUserInterface([] {});
    });
    guardedRunSilent(beside);
    g_busy = false;
    // The wait lets events run, and with them the tasks: a progress line
    // repaints, a box is answered.
    while (!ended) {
        runTasks();
        if (!ended) QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    worker.join();
    runTasks();
    g_busy = wasBusy;
}

}  // namespace platform
