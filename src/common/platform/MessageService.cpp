/*
 * Sends a message box request to one of three ends: the asking thread's capture, the installed
 * service, or a built-in recorder when no service is installed. The capture is per thread and is
 * looked at first, while the service pointer is one for the whole process. Captures and scoped
 * recorders each remember what they replaced and put it back when they end, so nested ones must
 * end in the reverse order of their creation.
 */
#include "common/platform/MessageService.h"

#include "common/platform/UserInterfaceThread.h"

namespace platform {
namespace {

// Built on first use and kept until the program ends, so its requests pile up until clear() is
// called on it.
MessageRecorder& defaultRecorder() {
    static MessageRecorder recorder;
    return recorder;
}

MessageService* g_service = nullptr;

// The answers a button set offers, in order.
std::vector<MessageAnswer> answersOf(MessageButtons buttons) {
    switch (buttons) {
    case MessageButtons::Ok: return {MessageAnswer::Ok};
    case MessageButtons::OkCancel: return {MessageAnswer::Ok, MessageAnswer::Cancel};
    case MessageButtons::YesNo: return {MessageAnswer::Yes, MessageAnswer::No};
    case MessageButtons::YesNoCancel: return {MessageAnswer::Yes, MessageAnswer::No, MessageAnswer::Cancel};
    case MessageButtons::RetryCancel: return {MessageAnswer::Retry, MessageAnswer::Cancel};
    case MessageButtons::AbortRetryIgnore: return {MessageAnswer::Abort, MessageAnswer::Retry, MessageAnswer::Ignore};
    }
    // Reached only by a value outside the enumeration; the list is never empty, so show() can
    // index its first entry.
    return {MessageAnswer::Ok};
}

}  // namespace

MessageService& messageService() { return g_service ? *g_service : defaultRecorder(); }

void installMessageService(MessageService* service) { g_service = service; }

namespace {

thread_local ThreadMessageCapture* t_capture = nullptr;

MessageAnswer nobodysAnswer(MessageButtons buttons) {
    switch (buttons) {
    case MessageButtons::Ok: return MessageAnswer::Ok;
    case MessageButtons::YesNo: return MessageAnswer::No;
    case MessageButtons::AbortRetryIgnore: return MessageAnswer::Abort;
    // OkCancel, YesNoCancel and RetryCancel land here, as each of them offers Cancel.
    default: return MessageAnswer::Cancel;
    }
}

}  // namespace

ThreadMessageCapture::ThreadMessageCapture() : previous_(t_capture) { t_capture = this; }

ThreadMessageCapture::~ThreadMessageCapture() { t_capture = previous_; }

MessageAnswer showMessage(MessageKind kind, const QString& title, const QString& text, MessageButtons buttons,
                          int defaultButton) {
    // Tested before the hop to the other thread, because t_capture belongs to the asking thread
    // and would not be seen there.
    if (t_capture) {
        ++t_capture->boxes_;
        return nobodysAnswer(buttons);
    }
    // A box belongs to the user-interface thread; another thread waits
    // there for its answer.
    const MessageBoxRequest request{kind, title, text, buttons, defaultButton};
    MessageAnswer answer = MessageAnswer::Ok;
    // The service is looked up when the box runs, not when it was asked for.
    runOnUserInterface([&] { answer = messageService().show(request); });
    return answer;
}

MessageAnswer MessageRecorder::show(const MessageBoxRequest& request) {
    requests_.push_back(request);
    if (!answers_.empty()) {
        const MessageAnswer a = answers_.front();
        answers_.pop_front();
        return a;
    }
    // A default outside the set falls back to the first button: for YesNoCancel, 2 answers No,
    // while 0 or 4 answers Yes.
    const auto offered = answersOf(request.buttons);
    const int i = request.defaultButton >= 1 && request.defaultButton <= static_cast<int>(offered.size())
                      ? request.defaultButton - 1
                      : 0;
    return offered[static_cast<std::size_t>(i)];
}

QStringList MessageRecorder::titles() const {
    QStringList out;
    for (const auto& r : requests_) out << r.title;
    return out;
}

QStringList MessageRecorder::texts() const {
    QStringList out;
    for (const auto& r : requests_) out << r.text;
    return out;
}

ScopedMessageRecorder::ScopedMessageRecorder() : previous_(&messageService()) { installMessageService(this); }

ScopedMessageRecorder::~ScopedMessageRecorder() {
    // The default recorder is what "nothing installed" means.
    installMessageService(previous_ == &defaultRecorder() ? nullptr : previous_);
}

}  // namespace platform
