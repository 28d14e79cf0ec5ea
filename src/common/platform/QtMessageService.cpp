/*
 * Shows a message box with Qt and gives back the answer the user chose. A request becomes a local
 * QMessageBox, which runs until it is closed, and the button Qt reports is turned back into a
 * MessageAnswer. One list of button and answer pairs drives the buttons shown, the default one and
 * the answer, so the three stay in step. The service keeps nothing between calls.
 */
#include "common/platform/MessageService.h"
#include "common/platform/WindowFrame.h"

#include <QApplication>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

namespace platform {
namespace {

class QtMessageService : public MessageService {
public:
    MessageAnswer show(const MessageBoxRequest& r) override {
        QMessageBox box;
        switch (r.kind) {
        case MessageKind::Information: box.setIcon(QMessageBox::Information); break;
        case MessageKind::Warning: box.setIcon(QMessageBox::Warning); break;
        case MessageKind::Critical: box.setIcon(QMessageBox::Critical); break;
        case MessageKind::Question: box.setIcon(QMessageBox::Question); break;
        case MessageKind::Plain: box.setIcon(QMessageBox::NoIcon); break;
        }
        box.setWindowTitle(r.title);
        box.setText(boxTextLines(r.text));
        setDialogFrame(box, DialogFrame::Fixed);
        // The box takes the width its text and buttons need; a short text
        // under a long title would leave the title cut by the window
        // manager.
        if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
            // The spacer fills a new last row across every column, so its fixed width holds the
            // whole grid open. The layout adds its margins around that width, so they come off
            // first: a title needing 300 with margins of 11 on each side gives a spacer of 278.
            const QMargins margins = grid->contentsMargins();
            grid->addItem(new QSpacerItem(titleBarWidth(r.title) - margins.left() - margins.right(), 0,
                                          QSizePolicy::Fixed, QSizePolicy::Minimum),
                          grid->rowCount(), 0, 1, grid->columnCount());
        }
        // The order of the pairs counts: defaultButton is a position in this list, and its first
        // entry is the answer of last resort.
        std::vector<std::pair<QMessageBox::StandardButton, MessageAnswer>> set;
        switch (r.buttons) {
        case MessageButtons::Ok: set = {{QMessageBox::Ok, MessageAnswer::Ok}}; break;
        case MessageButtons::OkCancel:
            set = {{QMessageBox::Ok, MessageAnswer::Ok}, {QMessageBox::Cancel, MessageAnswer::Cancel}};
            break;
        case MessageButtons::YesNo:
            set = {{QMessageBox::Yes, MessageAnswer::Yes}, {QMessageBox::No, MessageAnswer::No}};
            break;
        case MessageButtons::YesNoCancel:
            set = {{QMessageBox::Yes, MessageAnswer::Yes},
                   {QMessageBox::No, MessageAnswer::No},
                   {QMessageBox::Cancel, MessageAnswer::Cancel}};
            break;
        case MessageButtons::RetryCancel:
            set = {{QMessageBox::Retry, MessageAnswer::Retry}, {QMessageBox::Cancel, MessageAnswer::Cancel}};
            break;
        case MessageButtons::AbortRetryIgnore:
            set = {{QMessageBox::Abort, MessageAnswer::Abort},
                   {QMessageBox::Retry, MessageAnswer::Retry},
                   {QMessageBox::Ignore, MessageAnswer::Ignore}};
            break;
        }
        QMessageBox::StandardButtons buttons;
        for (const auto& b : set) buttons |= b.first;
        box.setStandardButtons(buttons);
        // defaultButton counts from 1, and anything outside the set means the first button. With
        // YesNoCancel, 3 gives index 2 (Cancel), while 0 or 4 gives index 0 (Yes).
        const int d = r.defaultButton >= 1 && r.defaultButton <= static_cast<int>(set.size()) ? r.defaultButton - 1 : 0;
        box.setDefaultButton(set[static_cast<std::size_t>(d)].first);
        const int pressed = box.exec();
        for (const auto& b : set)
            if (b.first == pressed) return b.second;
        // Escape or the close box: the set's cancel-like answer.
        for (const auto& b : set)
            if (b.second == MessageAnswer::Cancel || b.second == MessageAnswer::No) return b.second;
        // Only the Ok and AbortRetryIgnore sets hold neither Cancel nor No; here they give Ok and
        // Abort.
        return set.front().second;
    }
};

}  // namespace

QString boxTextLines(const QString& text) {
    QString lines = text;
    // Pairs go before lone carriage returns: the other way round, "\r\n" would become two line
    // breaks.
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    lines.replace(u'\r', u'\n');
    return lines;
}

std::unique_ptr<MessageService> makeQtMessageService() { return std::make_unique<QtMessageService>(); }

}  // namespace platform
