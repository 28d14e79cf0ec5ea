#pragma once
// Every message box of the system goes through this service. The programs
// install the Qt implementation at start; tests and unattended runs install a
// Recorder, which keeps every box and answers from a script, so nothing ever
// blocks on a dialog. With no service installed a Recorder with default
// answers is used, never a real dialog.

#include <QString>
#include <QStringList>

#include <deque>
#include <memory>
#include <vector>

namespace platform {

// Plain is a box without an icon.
enum class MessageKind { Information, Warning, Critical, Question, Plain };

// Button sets and answers, as the original's message boxes offer them.
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel, AbortRetryIgnore };
enum class MessageAnswer { Ok, Cancel, Yes, No, Retry, Abort, Ignore };

struct MessageBoxRequest {
    MessageKind kind = MessageKind::Information;
    QString title;
    QString text;
    MessageButtons buttons = MessageButtons::Ok;
    int defaultButton = 1;  // 1-based among the buttons of the set
};

class MessageService {
public:
    virtual ~MessageService() = default;
    virtual MessageAnswer show(const MessageBoxRequest& request) = 0;
};

// The service in force (a default Recorder when none was installed).
MessageService& messageService();
// Installs a service; the caller keeps it alive while installed. nullptr
// goes back to the default Recorder.
void installMessageService(MessageService* service);

// Shortcuts through the service in force.
MessageAnswer showMessage(MessageKind kind, const QString& title, const QString& text,
                          MessageButtons buttons = MessageButtons::Ok, int defaultButton = 1);
inline void showInformation(const QString& title, const QString& text) {
    showMessage(MessageKind::Information, title, text);
}
inline void showPlain(const QString& title, const QString& text) { showMessage(MessageKind::Plain, title, text); }
inline void showCritical(const QString& title, const QString& text) { showMessage(MessageKind::Critical, title, text); }

// Keeps every request; answers from a queue of scripted answers, and when the
// queue is empty with the default button of the set.
class MessageRecorder : public MessageService {
public:
    MessageAnswer show(const MessageBoxRequest& request) override;
    void script(MessageAnswer answer) { answers_.push_back(answer); }
    const std::vector<MessageBoxRequest>& requests() const { return requests_; }
    QStringList titles() const;
    QStringList texts() const;
    void clear() {
        requests_.clear();
        answers_.clear();
    }

private:
    std::vector<MessageBoxRequest> requests_;
    std::deque<MessageAnswer> answers_;
};

// Installs a recorder for a scope and restores the previous service after.
class ScopedMessageRecorder : public MessageRecorder {
public:
    ScopedMessageRecorder();
    ~ScopedMessageRecorder() override;
    ScopedMessageRecorder(const ScopedMessageRecorder&) = delete;
    ScopedMessageRecorder& operator=(const ScopedMessageRecorder&) = delete;

private:
    MessageService* previous_;
};

// While it lives, the boxes this thread asks for are not shown: each is
// counted and answered as nobody in front of the screen would (Cancel or No
// where the box offers one, Abort beside Retry and Ignore, else Ok). For
// work done ahead of its turn on a thread of its own: work that asked
// anything is done again in its turn, where its boxes are shown.
class ThreadMessageCapture {
public:
    ThreadMessageCapture();
    ~ThreadMessageCapture();
    ThreadMessageCapture(const ThreadMessageCapture&) = delete;
    ThreadMessageCapture& operator=(const ThreadMessageCapture&) = delete;

    int boxes() const { return boxes_; }

private:
    friend MessageAnswer showMessage(MessageKind, const QString&, const QString&, MessageButtons, int);
    ThreadMessageCapture* previous_;
    int boxes_ = 0;
};

// Real dialogs (QMessageBox); lives in the gui half of common.
std::unique_ptr<MessageService> makeQtMessageService();
// A box's text as the real dialog shows it: a carriage return alone breaks
// the line as CR LF and LF do (boxes have always been worded that way).
QString boxTextLines(const QString& text);

}  // namespace platform
