#pragma once
// Work that needs no window, run on a thread of its own while the
// user-interface thread goes on with its own: the main program's start-up
// loads its reference data that way while the start screen's first paint
// sets up the fonts.
//
// Windows, widgets and message boxes belong to the user-interface thread
// (the thread of QCoreApplication). The work reaches them only by handing
// a task over: postToUserInterface (the work goes on at once) or
// runOnUserInterface (the work waits until the task has run). Tasks run on
// the user-interface thread one at a time, in the order they were handed
// over, each to its end before the next starts, even when a task lets
// events run (a progress line that repaints, a message box): so a box asked
// for after two progress texts comes after both have been painted. Every
// message box asked for on another thread is shown this way
// (MessageService.h), and the asking thread waits for its answer.
//
// Nothing else is shared: whatever the work creates (a database
// connection, a loaded catalogue) is the caller's once
// runBesideUserInterface has returned, and must not be touched by the
// user-interface thread before.

#include <functional>
#include <future>
#include <optional>

namespace platform {

// Runs `work` on a new thread and, meanwhile, `beside` on the calling
// thread, which must be the user-interface thread. Tasks the work hands
// over wait until `beside` has returned; then the calling thread runs them
// and serves its events until the work has ended. Returns when both have
// ended. A failure raised by either ends it, unreported: guard their steps.
// Without an application object, or called on another thread, `beside`
// and then `work` run here, one after the other.
void runBesideUserInterface(const std::function<void()>& work, const std::function<void()>& beside);

// Work that needs no window and hands nothing over (no progress text and
// no box: one asked for would wait for a thread that is waiting for the
// work), started on a thread of its own while the caller goes on with its
// own steps. result() waits for its end without serving events, so that
// nothing the user does meanwhile can start another command half way
// through the caller's; the destructor waits too. The restore expands a
// backup's image beside its target so while the preview is prepared.
class BackgroundWork {
public:
    explicit BackgroundWork(std::function<bool()> work);
    ~BackgroundWork();
    BackgroundWork(const BackgroundWork&) = delete;
    BackgroundWork& operator=(const BackgroundWork&) = delete;

    // The work's answer, once it has ended; false also when it raised a
    // failure.
    bool result();

private:
    std::future<bool> future_;
    std::optional<bool> result_;
};

// Hands `task` to the user-interface thread and returns at once; on the
// user-interface thread itself (or without an application object), runs it
// at once. A failure it raises ends it, unreported.
void postToUserInterface(std::function<void()> task);

// The same, but waits until the task has run. On the user-interface
// thread a failure the task raises goes on to the caller.
void runOnUserInterface(const std::function<void()>& task);

}  // namespace platform
