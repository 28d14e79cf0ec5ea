/*
 * Checks how message boxes are routed to the service in force: recorders that keep requests and
 * answer at once, a per-thread capture that takes boxes before the service sees them, and the Qt
 * service that opens real QMessageBox dialogs. The free show functions go through
 * messageService(), so the tests that swap the installed service put the earlier one back before
 * they end. Tests with real boxes queue a zero-delay timer and then make the blocking call; the
 * timer fires inside the dialog's own event loop, reads the box and closes it.
 */
#include "common/platform/MessageService.h"
#include "common/platform/WindowFrame.h"
#include "common/testing/RevisionVentanas.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>

#include <iterator>
#include <thread>

using namespace platform;

namespace {

TEST(MessageRecorder, KeepsEveryRequestInOrder) {
    MessageRecorder rec;
    rec.show(
        {MessageKind::Warning, QStringLiteral("Título"), QStringLiteral("Texto & <más>"), MessageButtons::YesNo, 2});
    rec.show({MessageKind::Critical, QStringLiteral("Error"), QStringLiteral("Fallo"), MessageButtons::Ok, 1});
    // Fatal on purpose: the lines below index entries 0 and 1, which must exist.
    ASSERT_EQ(rec.requests().size(), 2u);
    const MessageBoxRequest& first = rec.requests()[0];
    EXPECT_EQ(first.kind, MessageKind::Warning);
    EXPECT_EQ(first.title, QStringLiteral("Título"));
    EXPECT_EQ(first.text, QStringLiteral("Texto & <más>"));
    EXPECT_EQ(first.buttons, MessageButtons::YesNo);
    EXPECT_EQ(first.defaultButton, 2);
    EXPECT_EQ(rec.requests()[1].kind, MessageKind::Critical);
    EXPECT_EQ(rec.titles(), (QStringList{QStringLiteral("Título"), QStringLiteral("Error")}));
    EXPECT_EQ(rec.texts(), (QStringList{QStringLiteral("Texto & <más>"), QStringLiteral("Fallo")}));
    rec.clear();
    EXPECT_TRUE(rec.requests().empty());
}

TEST(MessageRecorder, WithoutAScriptAnswersTheDefaultButton) {
    using A = MessageAnswer;
    using B = MessageButtons;
    struct Case {
        B buttons;
        // Counted from 1, not 0: in YesNoCancel, 3 is Cancel.
        int defaultButton;
        A answer;
    };
    // Buttons count in the order in which the set's name lists them, so AbortRetryIgnore with 2
    // answers Retry. Out-of-range values, below or above, fall back to button 1: YesNo with 3
    // answers Yes.
    const Case cases[] = {
        {B::Ok, 1, A::Ok},
        {B::OkCancel, 1, A::Ok},
        {B::OkCancel, 2, A::Cancel},
        {B::YesNo, 1, A::Yes},
        {B::YesNo, 2, A::No},
        {B::YesNoCancel, 1, A::Yes},
        {B::YesNoCancel, 2, A::No},
        {B::YesNoCancel, 3, A::Cancel},
        {B::RetryCancel, 1, A::Retry},
        {B::RetryCancel, 2, A::Cancel},
        {B::AbortRetryIgnore, 1, A::Abort},
        {B::AbortRetryIgnore, 2, A::Retry},
        {B::AbortRetryIgnore, 3, A::Ignore},
        // A default outside the set is its first button.
        {B::YesNo, 0, A::Yes},
        {B::YesNo, 3, A::Yes},
        {B::Ok, 2, A::Ok},
        {B::AbortRetryIgnore, -1, A::Abort},
    };
    // One recorder serves the whole table, so an answer must depend on the request alone and not
    // on the ones before it. The count at the end shows that requests with an out-of-range default
    // are kept too.
    MessageRecorder rec;
    for (const Case& c : cases) {
        EXPECT_EQ(rec.show({MessageKind::Question, QString(), QString(), c.buttons, c.defaultButton}), c.answer)
            << static_cast<int>(c.buttons) << " default " << c.defaultButton;
    }
    EXPECT_EQ(rec.requests().size(), std::size(cases));
}

TEST(MessageRecorder, ScriptedAnswersComeFirstInOrder) {
    MessageRecorder rec;
    // Scripted answers form a queue, first in, first out. The request below has default 1, which
    // is Yes, so No and Cancel can only come from the script.
    rec.script(MessageAnswer::No);
    rec.script(MessageAnswer::Cancel);
    const MessageBoxRequest yesNoCancel{MessageKind::Question, QStringLiteral("t"), QStringLiteral("x"),
                                        MessageButtons::YesNoCancel, 1};
    EXPECT_EQ(rec.show(yesNoCancel), MessageAnswer::No);
    EXPECT_EQ(rec.show(yesNoCancel), MessageAnswer::Cancel);
    EXPECT_EQ(rec.show(yesNoCancel), MessageAnswer::Yes);  // script used up: the default
    EXPECT_EQ(rec.requests().size(), 3u);
    // clear() forgets what is left of the script too.
    rec.script(MessageAnswer::No);
    // If clear() dropped only the requests, the No queued just above would be the next answer
    // instead of Yes.
    rec.clear();
    EXPECT_EQ(rec.show(yesNoCancel), MessageAnswer::Yes);
}

TEST(MessageService, ShortcutsGoThroughTheServiceInForce) {
    ScopedMessageRecorder rec;
    rec.script(MessageAnswer::Retry);
    // Default 2 of RetryCancel is Cancel, so getting Retry back proves that the call reached this
    // recorder's script.
    EXPECT_EQ(showMessage(MessageKind::Warning, QStringLiteral("Aviso"), QStringLiteral("¿Otra vez?"),
                          MessageButtons::RetryCancel, 2),
              MessageAnswer::Retry);
    // The script is used up by now, so these three get default answers, which are ignored; what
    // counts is the kind and buttons each shortcut fills in.
    showInformation(QStringLiteral("Info"), QStringLiteral("Hecho"));
    showCritical(QStringLiteral("Grave"), QStringLiteral("Roto"));
    showPlain(QString(), QStringLiteral("Sin icono"));
    ASSERT_EQ(rec.requests().size(), 4u);
    EXPECT_EQ(rec.requests()[0].buttons, MessageButtons::RetryCancel);
    EXPECT_EQ(rec.requests()[0].defaultButton, 2);
    EXPECT_EQ(rec.requests()[1].kind, MessageKind::Information);
    EXPECT_EQ(rec.requests()[1].buttons, MessageButtons::Ok);
    EXPECT_EQ(rec.requests()[2].kind, MessageKind::Critical);
    EXPECT_EQ(rec.requests()[3].kind, MessageKind::Plain);
    EXPECT_EQ(rec.requests()[3].buttons, MessageButtons::Ok);
    // A null QString compares equal to an empty one, so the last title matches whichever of the
    // two was stored.
    EXPECT_EQ(rec.titles(),
              (QStringList{QStringLiteral("Aviso"), QStringLiteral("Info"), QStringLiteral("Grave"), QString()}));
}

TEST(MessageService, ScopedRecorderRestoresThePreviousService) {
    MessageService* const outer = &messageService();  // the test main's recorder
    {
        // Scoped recorders nest like a stack: construction installs one, destruction brings back
        // the one before. Ending them out of order would break that chain.
        ScopedMessageRecorder first;
        EXPECT_EQ(&messageService(), &first);
        {
            ScopedMessageRecorder second;
            EXPECT_EQ(&messageService(), &second);
            showInformation(QStringLiteral("inner"), QString());
        }
        EXPECT_EQ(&messageService(), &first);
        showInformation(QStringLiteral("middle"), QString());
        // Holds "middle" alone: "inner" went to the second recorder and was not passed on to this
        // one.
        EXPECT_EQ(first.titles(), QStringList{QStringLiteral("middle")});
    }
    EXPECT_EQ(&messageService(), outer);
}

TEST(MessageService, WithNothingInstalledADefaultRecorderAnswers) {
    MessageService* const outer = &messageService();
    // Installing null does not leave messageService() without an object to return; it then hands
    // out a built-in recorder.
    installMessageService(nullptr);
    MessageService* const fallback = &messageService();
    EXPECT_NE(fallback, outer);
    // Never a real dialog: the default button comes back at once.
    EXPECT_EQ(showMessage(MessageKind::Question, QStringLiteral("q"), QStringLiteral("?"), MessageButtons::YesNo, 2),
              MessageAnswer::No);
    {
        ScopedMessageRecorder scoped;
        EXPECT_EQ(&messageService(), &scoped);
    }
    // The scoped recorder was installed over the null setting, and its end leads back to the same
    // fallback object, not to a new one.
    EXPECT_EQ(&messageService(), fallback);
    // Later tests rely on the outer service. The checks above are EXPECTs, which do not end the
    // test, so this line is reached even after one fails.
    installMessageService(outer);
    EXPECT_EQ(&messageService(), outer);
}

// A thread under a capture shows nothing: each box is counted and answered
// as nobody would answer it, a nested capture counts its own, and another
// thread's boxes still reach the service in force.
TEST(ThreadMessageCapture, CountsAndAnswersThisThreadsBoxesOnly) {
    // Sits beneath the capture: a box that gets past the capture lands here, where it can be seen.
    ScopedMessageRecorder recorder;
    struct Caso {
        MessageButtons buttons;
        int defaultButton;
        MessageAnswer nobodys;
    };
    // The answer ignores the default button: OkCancel with default 1 gives Cancel, where a
    // recorder would say Ok. Cancel is given where the set has it, otherwise No for YesNo, Abort
    // for AbortRetryIgnore, and Ok when it is the only button.
    const Caso casos[] = {
        {MessageButtons::Ok, 1, MessageAnswer::Ok},
        {MessageButtons::OkCancel, 1, MessageAnswer::Cancel},
        {MessageButtons::YesNo, 1, MessageAnswer::No},
        {MessageButtons::YesNoCancel, 1, MessageAnswer::Cancel},
        {MessageButtons::RetryCancel, 1, MessageAnswer::Cancel},
        {MessageButtons::AbortRetryIgnore, 2, MessageAnswer::Abort},
    };
    {
        ThreadMessageCapture capture;
        for (const Caso& c : casos)
            EXPECT_EQ(showMessage(MessageKind::Question, QStringLiteral("t"), QStringLiteral("x"), c.buttons,
                                  c.defaultButton),
                      c.nobodys)
                << static_cast<int>(c.buttons);
        {
            ThreadMessageCapture inner;
            showInformation(QStringLiteral("inner"), QString());
            EXPECT_EQ(inner.boxes(), 1);
        }
        // Six rows, six boxes: the one shown under the nested capture is not added here, even
        // after that capture has ended.
        EXPECT_EQ(capture.boxes(), static_cast<int>(std::size(casos)));
        std::thread other([] { showInformation(QStringLiteral("other thread"), QString()); });
        // The other thread's box is shown on this one, which serves it here.
        while (recorder.requests().empty()) QCoreApplication::processEvents();
        // Joined only after the loop. The other thread's box needs this thread to process events,
        // so joining first could leave the two waiting for each other.
        other.join();
        // The box was served on this thread while the capture was alive, yet the count stays at
        // six: a box belongs to the thread that asked for it, not to the one that shows it.
        EXPECT_EQ(capture.boxes(), static_cast<int>(std::size(casos)));
    }
    // None of the seven captured boxes, six from the table and one nested, reached the recorder.
    EXPECT_EQ(recorder.titles(), QStringList{QStringLiteral("other thread")});
    // With the capture gone, this thread's boxes reach the recorder again.
    showInformation(QStringLiteral("after"), QString());
    EXPECT_EQ(recorder.titles().last(), QStringLiteral("after"));
}

// The real box breaks a line at a carriage return alone, as at CR LF and
// LF, so that a two-line finding ("Campo: ...", "Error: ...") reads as two.
TEST(QtMessageService, ACarriageReturnAloneBreaksTheLine) {
    // CR LF counts as one break, not two, so the four letters come out on four lines with no empty
    // line between b and c.
    EXPECT_EQ(boxTextLines(QStringLiteral("a\rb\r\nc\nd")), QStringLiteral("a\nb\nc\nd"));
    // The test owns the service and installs a raw pointer to it, so the previous service must be
    // back in force before this pointer goes out of scope.
    const std::unique_ptr<MessageService> qt = makeQtMessageService();
    MessageService* previous = &messageService();
    installMessageService(qt.get());
    QString shown;
    // Must be queued before the blocking call, which returns only once the box is closed. That
    // also keeps the captured reference to shown valid when the lambda runs.
    QTimer::singleShot(0, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            shown = box->text();
            box->accept();
        }
    });
    showInformation(QStringLiteral("Veltranialdea"), QStringLiteral("Campo: Perceptores\rError: falta el importe"));
    installMessageService(previous);
    EXPECT_EQ(shown, QStringLiteral("Campo: Perceptores\nError: falta el importe"));
}

// The real box of each kind: a plain one shows no icon, the others
// theirs.
TEST(QtMessageService, APlainBoxHasNoIcon) {
    const std::unique_ptr<MessageService> qt = makeQtMessageService();
    MessageService* previous = &messageService();
    installMessageService(qt.get());
    const std::pair<MessageKind, QMessageBox::Icon> casos[] = {
        {MessageKind::Plain, QMessageBox::NoIcon},
        {MessageKind::Information, QMessageBox::Information},
        {MessageKind::Warning, QMessageBox::Warning},
    };
    for (const auto& [kind, icon] : casos) {
        // Starts as an icon that no row expects, so a box that was never read cannot pass as a
        // match.
        QMessageBox::Icon shown = QMessageBox::Question;
        // A single-shot timer fires once, so each row needs its own to close its box.
        QTimer::singleShot(0, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                shown = box->icon();
                box->accept();
            }
        });
        showMessage(kind, QString(), QStringLiteral("Texto"));
        EXPECT_EQ(shown, icon) << int(kind);
    }
    installMessageService(previous);
}

// A box whose text is shorter than its title is still as wide as its
// title bar needs, of every kind and button set, and has the title bar of
// a fixed dialog.
TEST(QtMessageService, EveryBoxFitsItsTitle) {
    const std::unique_ptr<MessageService> qt = makeQtMessageService();
    MessageService* previous = &messageService();
    installMessageService(qt.get());
    // Each text is much shorter than its title, so a box sized by its text and buttons alone could
    // come out too narrow.
    const struct {
        MessageKind kind;
        MessageButtons buttons;
        const char* title;
        const char* text;
    } casos[] = {
        {MessageKind::Information, MessageButtons::Ok, "Escrito de Rectificación de Autoliquidación", "Grabado."},
        {MessageKind::Question, MessageButtons::YesNo, "Escrito de contestación a requerimiento o notificación",
         "¿Imprimir?"},
        {MessageKind::Plain, MessageButtons::Ok, "Seleccionar el fichero de copia de seguridad para restaurar", "Ok"},
        {MessageKind::Warning, MessageButtons::OkCancel, "Hautatu berreskuratu beharreko segurtasun kopia", "Bai?"},
    };
    for (const auto& caso : casos) {
        const QString titulo = QString::fromUtf8(caso.title);
        int ancho = 0;
        // Starts with a fault of its own, so that a box that never came up fails with that reason.
        // The check replaces it with the real list, which is empty when the frame is as it should
        // be.
        QStringList faltas{QStringLiteral("no box shown")};
        QTimer::singleShot(0, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                // Lets pending layout and window events run before the frame is measured.
                QCoreApplication::processEvents();
                // frameGeometry() includes the window frame, which the box's own width() leaves
                // out.
                ancho = box->frameGeometry().width();
                faltas = testsupport::faltasDeMarco(*box);
                // Closes the box whatever buttons it has; the answer is not looked at.
                box->reject();
            }
        });
        showMessage(caso.kind, titulo, QString::fromUtf8(caso.text), caso.buttons);
        EXPECT_GE(ancho, titleBarWidth(titulo)) << caso.title;
        EXPECT_TRUE(faltas.isEmpty()) << caso.title << ": " << faltas.join(QStringLiteral("; ")).toStdString();
    }
    installMessageService(previous);
}

}  // namespace
