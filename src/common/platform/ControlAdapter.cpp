/*
 * Gives program code one vocabulary of properties (text, caption, enabled, position in twips,
 * colour numbers, list index) for Qt widgets and actions of many classes. For a property such as
 * Text or Caption, the accessors first look for one of that name declared by the control's own
 * class and otherwise map the request to the matching Qt class. A getter answers nullopt and a
 * setter false when the control has no such property or the value is refused. Two things outlive a
 * call: the array index, kept on the control as a property, and the table of focused controls that
 * setEnabled() fills when it disables a container and empties when it enables it again.
 */
#include "common/platform/ControlAdapter.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMetaProperty>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTextEdit>
#include <QToolButton>

#include <cmath>

namespace platform {
namespace {

// The form a control lies on: its window, or the child window of a main
// window it stands in.
QWidget* formOf(QWidget* w) {
    while (w && !w->isWindow() && !qobject_cast<QMdiSubWindow*>(w->parentWidget())) w = w->parentWidget();
    // Inside an MDI area this is the widget within the child window, not the QMdiSubWindow around
    // it. Null comes back for a null argument.
    return w;
}

// The control that had the keyboard when a container holding it was
// disabled: Qt gives the focus away and never back, and a child window
// without a focused control takes no access key until it is clicked.
QHash<const QWidget*, QPointer<QWidget>>& focusOfDisabled() {
    // The values are QPointers, so a control deleted while its container was disabled reads as
    // null in restoreFocus() instead of dangling.
    static QHash<const QWidget*, QPointer<QWidget>> focos;
    return focos;
}

// Runs after the container has been enabled again; before that, the isEnabled() test below would
// turn the control down.
void restoreFocus(QWidget* w) {
    // take() removes the record as it reads it, so one disabling gives the focus back at most
    // once, even when the checks below decide against it.
    const QPointer<QWidget> foco = focusOfDisabled().take(w);
    if (!foco || !foco->isEnabled() || !foco->isVisible()) return;
    // A window remembers its focus widget even while another window is active, which
    // QApplication::focusWidget() would not tell.
    QWidget* actual = w->window()->focusWidget();
    QWidget* form = formOf(w);
    // Focus the user (or the code) has put elsewhere on the form stays.
    if (actual && form && form->isAncestorOf(actual) && actual->isEnabled()) return;
    foco->setFocus(Qt::OtherFocusReason);
}

// Dynamic property that holds a control's index within a set of controls of the same name. A
// control without it belongs to no such set.
constexpr const char* kIndexProperty = "indice";
// setMaxLength() writes this for "no limit" and maxLength() turns it back into 0.
constexpr int kQtNoLimit = 32767;  // QLineEdit's own default maximum length

// Null for a QAction, which is a QObject but no widget, and for a null argument. The accessors
// below rely on both for their "no such property" answer.
QWidget* widgetOf(QObject* control) { return qobject_cast<QWidget*>(control); }
const QWidget* widgetOf(const QObject* control) { return qobject_cast<const QWidget*>(control); }

// Names Qt gives its own internal children; those are never controls.
bool isControlName(const QString& name) {
    // An unnamed object fails too, so controls() never lists it and find() cannot reach it.
    return !name.isEmpty() && !name.startsWith(QLatin1String("qt_")) && !name.startsWith(QLatin1String("_q_"));
}

// A form: a window, a dialog or main window, or a form inside an MDI area.
bool isForm(const QWidget* w) {
    // The class tests after the first catch a dialog or main window embedded as a plain child, for
    // which isWindow() is false.
    return w->isWindow() || ControlAdapter::isMdiChild(w) || qobject_cast<const QDialog*>(w) ||
           qobject_cast<const QMainWindow*>(w) || qobject_cast<const QMdiSubWindow*>(w);
}

// The widget whose geometry is the control's outer geometry.
const QWidget* outerOf(const QWidget* w) {
    // A form in an MDI area sits at a fixed place inside its QMdiSubWindow, so moving or sizing
    // the form itself would not move what the user sees. Other widgets are their own outer widget.
    if (!qobject_cast<const QMdiSubWindow*>(w))
        if (auto* sub = qobject_cast<const QMdiSubWindow*>(w->parentWidget())) return sub;
    return w;
}
// Casting const away is sound here, because the caller passed in a non-const widget.
QWidget* outerOf(QWidget* w) { return const_cast<QWidget*>(outerOf(static_cast<const QWidget*>(w))); }

// Chooses between the Base/Text palette roles, which Qt paints entry fields and lists with, and
// the Window or Button ones.
bool isTextInput(const QWidget* w) {
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QTextEdit*>(w) ||
           qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QListWidget*>(w) || qobject_cast<const QAbstractSpinBox*>(w);
}

// Reading and writing a colour both go through this role, so a colour set by setBackColor() is the
// one backColor() finds. foreRole() tests the same classes in the same order and must be changed
// with it.
QPalette::ColorRole backRole(const QWidget* w) {
    if (isTextInput(w)) return QPalette::Base;
    if (qobject_cast<const QPushButton*>(w) || qobject_cast<const QToolButton*>(w)) return QPalette::Button;
    return QPalette::Window;
}

QPalette::ColorRole foreRole(const QWidget* w) {
    if (isTextInput(w)) return QPalette::Text;
    if (qobject_cast<const QPushButton*>(w) || qobject_cast<const QToolButton*>(w)) return QPalette::ButtonText;
    return QPalette::WindowText;
}

// Walks the tree depth first and lists a container before the controls inside it. find() returns
// the first match in this order.
void collect(const QObject* parent, QList<QObject*>& out) {
    for (QObject* child : parent->children()) {
        if (auto* w = qobject_cast<QWidget*>(child)) {
            // Dialogs and other windows parented to the form are not its
            // controls; menus are popups too, but their entries are.
            if (w->isWindow() && !qobject_cast<QMenu*>(w)) continue;
            // The recursion below does not depend on the name: an unnamed panel or viewport is
            // left out of the list, but the named controls inside it are still found.
            if (isControlName(w->objectName())) out << w;
            collect(w, out);
        } else if (auto* a = qobject_cast<QAction*>(child)) {
            if (isControlName(a->objectName())) out << a;
        }
    }
}

// The alignment numbers are 0 left, 1 right and 2 centred. numberForAlignment() is the inverse.
Qt::Alignment horizontalFor(int value) {
    switch (value) {
    case 1: return Qt::AlignRight;
    case 2: return Qt::AlignHCenter;
    default: return Qt::AlignLeft;
    }
}

// Anything neither right nor centred, justified text included, counts as 0.
int numberForAlignment(Qt::Alignment a) {
    if (a & Qt::AlignRight) return 1;
    if (a & Qt::AlignHCenter) return 2;
    return 0;
}

// Unticks an option button even when it is the checked one of an exclusive
// set, which Qt refuses and the original allowed.
void uncheck(QAbstractButton* b) {
    // Two separate mechanisms can hold the button down: an exclusive QButtonGroup, and
    // autoExclusive among buttons of the same parent. Both have to be off at the moment of
    // setChecked(false), or the call has no effect on the checked button.
    QButtonGroup* group = b->group();
    const bool groupExclusive = group && group->exclusive();
    const bool autoExclusive = b->autoExclusive();
    if (groupExclusive) group->setExclusive(false);
    b->setAutoExclusive(false);
    b->setChecked(false);
    // Both settings go back to what they were, so the next click again unticks the neighbours.
    // Until then the whole set may stand unticked.
    b->setAutoExclusive(autoExclusive);
    if (groupExclusive) group->setExclusive(true);
}

// Reads True/Verdadero and False/Falso in any letter case, or a whole number where nonzero is
// true: " verdadero " and "-1" give true, "0" gives false. Other text, such as "2.5", gives
// nullopt, which lets the caller refuse it rather than take it as false.
std::optional<bool> truthFromText(const QString& text) {
    const QString t = text.trimmed();
    if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0 ||
        t.compare(QLatin1String("Verdadero"), Qt::CaseInsensitive) == 0)
        return true;
    if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0 ||
        t.compare(QLatin1String("Falso"), Qt::CaseInsensitive) == 0)
        return false;
    bool ok = false;
    const int n = t.toInt(&ok);
    if (ok) return n != 0;
    return std::nullopt;
}

}  // namespace

int ControlAdapter::pixelsFromTwips(std::int64_t twips) {
    return static_cast<int>(std::llround(static_cast<double>(twips) / kTwipsPerPixel));
}

std::int32_t ControlAdapter::twipsFromPixels(int pixels) { return pixels * kTwipsPerPixel; }

// Column width in twips: the wider of the estimated text and the title, plus room for two letters
// M. If the sample averages 7 pixels a character and M takes 9, ten characters need 70 pixels;
// with a title of 80 pixels the column gets 80 + 18 = 98 pixels, which are then converted.
std::int32_t ControlAdapter::columnTwipsForText(const QFont& font, int characters, const QString& title) {
    const QFontMetrics metrics(font);
    const QString sample = QStringLiteral("ABCDEFGHIJKLMNÑOPQRSTUVWXYZ0123456789");
    // The average is kept as a fraction, since an error of half a pixel per character would add up
    // over a long column.
    const double perCharacter = static_cast<double>(metrics.horizontalAdvance(sample)) / sample.size();
    // A negative character count is taken as 0, which leaves the title to decide the width.
    // Rounding up keeps the last character from being cut.
    const int text = static_cast<int>(std::ceil(std::max(characters, 0) * perCharacter));
    const int margins = 2 * metrics.horizontalAdvance(QLatin1Char('M'));
    return twipsFromPixels(std::max(text, metrics.horizontalAdvance(title)) + margins);
}

// --- Names, arrays and lookup

QString ControlAdapter::name(const QObject* control) { return control ? control->objectName() : QString(); }

// nullopt means "not indexed" and differs from index 0. A null control, a missing property and a
// value that is no number all give it.
std::optional<int> ControlAdapter::index(const QObject* control) {
    if (!control) return std::nullopt;
    const QVariant v = control->property(kIndexProperty);
    // property() answers an invalid QVariant for a name the object does not have.
    if (!v.isValid()) return std::nullopt;
    bool ok = false;
    const int i = v.toInt(&ok);
    return ok ? std::optional<int>(i) : std::nullopt;
}

// Use indices from 0 up: find() takes a negative index as a request for the control without one.
void ControlAdapter::setIndex(QObject* control, int index) {
    if (control) control->setProperty(kIndexProperty, index);
}

void ControlAdapter::clearIndex(QObject* control) {
    // Writing an invalid QVariant removes a dynamic property, so index() then answers nullopt
    // rather than 0.
    if (control) control->setProperty(kIndexProperty, QVariant());
}

// The list is built anew on each call and its pointers stay owned by their Qt parents, so it
// should not be kept across changes to the form.
QList<QObject*> ControlAdapter::controls(const QWidget* window) {
    QList<QObject*> out;
    if (window) collect(window, out);
    return out;
}

// Names are compared without regard to case. Each call walks the whole form, so a caller that
// needs a control repeatedly does better to keep the pointer.
QObject* ControlAdapter::find(const QWidget* window, const QString& name, int index) {
    if (!window || name.isEmpty()) return nullptr;
    for (QObject* c : controls(window)) {
        if (c->objectName().compare(name, Qt::CaseInsensitive) != 0) continue;
        const std::optional<int> i = ControlAdapter::index(c);
        // A negative index matches only a control that has no index, and an index from 0 up only
        // the control carrying exactly that one. With a set numbered 0 to 2, asking with -1 finds
        // none of its members.
        if (index < 0 ? !i.has_value() : (i.has_value() && *i == index)) return c;
    }
    return nullptr;
}

QString ControlAdapter::typeName(const QObject* control) {
    if (!control) return QString();
    const QString own = QString::fromLatin1(control->metaObject()->className());
    // A class whose name does not begin with Q is answered by that name, even when it derives from
    // one of the Qt classes tested below.
    if (!own.startsWith(QLatin1Char('Q'))) return own;
    if (qobject_cast<const QAction*>(control)) return QStringLiteral("Menu");
    const QWidget* w = widgetOf(control);
    if (!w) return own;
    if (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QTextEdit*>(w) ||
        qobject_cast<const QPlainTextEdit*>(w))
        return QStringLiteral("TextBox");
    if (qobject_cast<const QLabel*>(w)) return QStringLiteral("Label");
    if (qobject_cast<const QComboBox*>(w)) return QStringLiteral("ComboBox");
    // QCheckBox and QRadioButton derive from QAbstractButton, so both have to be tested before it;
    // otherwise they would be reported as CommandButton.
    if (qobject_cast<const QCheckBox*>(w)) return QStringLiteral("CheckBox");
    if (qobject_cast<const QRadioButton*>(w)) return QStringLiteral("OptionButton");
    if (qobject_cast<const QAbstractButton*>(w)) return QStringLiteral("CommandButton");
    if (qobject_cast<const QListWidget*>(w)) return QStringLiteral("ListBox");
    if (qobject_cast<const QGroupBox*>(w)) return QStringLiteral("Frame");
    if (isForm(w)) return QStringLiteral("Form");
    // A Qt class with no counterpart above keeps its Qt name, QSpinBox for one.
    return own;
}

// True for the QMdiSubWindow and for the widget directly inside it, but not for controls deeper
// down.
bool ControlAdapter::isMdiChild(const QWidget* form) {
    if (!form) return false;
    return qobject_cast<const QMdiSubWindow*>(form) || qobject_cast<const QMdiSubWindow*>(form->parentWidget());
}

// --- Declared members

bool ControlAdapter::declares(const QObject* control, const char* member) {
    // Looks at properties declared in the class or its bases, not at dynamic ones such as the
    // index. The lookup is case-sensitive: "Text" does not match QLineEdit's own "text", which is
    // why plain Qt widgets go on to the class tests in the accessors.
    return control && control->metaObject()->indexOfProperty(member) >= 0;
}

// nullopt means the property is not declared. A declared property that is empty still comes back
// as a value, and the accessors then look no further.
std::optional<QVariant> ControlAdapter::member(const QObject* control, const char* member) {
    if (!declares(control, member)) return std::nullopt;
    return control->property(member);
}

bool ControlAdapter::setMember(QObject* control, const char* member, const QVariant& value) {
    if (!declares(control, member)) return false;
    const QMetaProperty p = control->metaObject()->property(control->metaObject()->indexOfProperty(member));
    // False for a read-only property and for a value that cannot be converted to the property's
    // type.
    return p.isWritable() && p.write(control, value);
}

// --- Standard members

std::optional<QString> ControlAdapter::text(const QObject* control) {
    if (auto v = member(control, "Text")) return v->toString();
    if (auto* e = qobject_cast<const QLineEdit*>(control)) return e->text();
    if (auto* t = qobject_cast<const QTextEdit*>(control)) return t->toPlainText();
    if (auto* p = qobject_cast<const QPlainTextEdit*>(control)) return p->toPlainText();
    if (auto* c = qobject_cast<const QComboBox*>(control)) return c->currentText();
    // A list with no current entry answers an empty text, not nullopt: it has the property, but
    // nothing is chosen.
    if (auto* l = qobject_cast<const QListWidget*>(control))
        return l->currentItem() ? l->currentItem()->text() : QString();
    return std::nullopt;
}

bool ControlAdapter::setText(QObject* control, const QString& value) {
    // A declared property has the last word. If the write fails, the failure is returned and the
    // Qt branches below are not tried. The other setters that check declares() do the same.
    if (declares(control, "Text")) return setMember(control, "Text", value);
    if (auto* e = qobject_cast<QLineEdit*>(control)) {
        e->setText(value);
        return true;
    }
    if (auto* t = qobject_cast<QTextEdit*>(control)) {
        t->setPlainText(value);
        return true;
    }
    if (auto* p = qobject_cast<QPlainTextEdit*>(control)) {
        p->setPlainText(value);
        return true;
    }
    if (auto* c = qobject_cast<QComboBox*>(control)) {
        // Text typed into an editable combo need not be one of its entries, so it is accepted
        // without a search.
        if (c->isEditable()) {
            c->setEditText(value);
            return true;
        }
        // A list-only combo shows one of its entries or none.
        if (value.isEmpty()) {
            c->setCurrentIndex(-1);
            return true;
        }
        // An entry that matches in case as well wins over an earlier one that does not. With the
        // entries "abc" and "ABC", the value "ABC" picks the second, while "Abc" falls through to
        // the next search and picks the first.
        int i = c->findText(value, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (i < 0) i = c->findText(value, Qt::MatchFixedString);
        // Text that is not in the list is refused and the current entry stays.
        if (i < 0) return false;
        c->setCurrentIndex(i);
        return true;
    }
    return false;
}

std::optional<QString> ControlAdapter::caption(const QObject* control) {
    if (auto v = member(control, "Caption")) return v->toString();
    if (auto* a = qobject_cast<const QAction*>(control)) return a->text();
    // Menus come before the isForm() test because a popup menu is a window of its own and would
    // otherwise answer with its window title. setCaption() keeps the same order.
    if (auto* m = qobject_cast<const QMenu*>(control)) return m->title();
    if (auto* l = qobject_cast<const QLabel*>(control)) return l->text();
    if (auto* b = qobject_cast<const QAbstractButton*>(control)) return b->text();
    if (auto* g = qobject_cast<const QGroupBox*>(control)) return g->title();
    if (const QWidget* w = widgetOf(control); w && isForm(w)) return w->windowTitle();
    return std::nullopt;
}

bool ControlAdapter::setCaption(QObject* control, const QString& value) {
    if (declares(control, "Caption")) return setMember(control, "Caption", value);
    if (auto* a = qobject_cast<QAction*>(control)) {
        a->setText(value);
        return true;
    }
    if (auto* m = qobject_cast<QMenu*>(control)) {
        m->setTitle(value);
        return true;
    }
    if (auto* l = qobject_cast<QLabel*>(control)) {
        l->setText(value);
        return true;
    }
    if (auto* b = qobject_cast<QAbstractButton*>(control)) {
        b->setText(value);
        return true;
    }
    if (auto* g = qobject_cast<QGroupBox*>(control)) {
        g->setTitle(value);
        return true;
    }
    if (QWidget* w = widgetOf(control); w && isForm(w)) {
        w->setWindowTitle(value);
        return true;
    }
    return false;
}

std::optional<bool> ControlAdapter::enabled(const QObject* control) {
    if (auto v = member(control, "Enabled")) return v->toBool();
    if (auto* a = qobject_cast<const QAction*>(control)) return a->isEnabled();
    // Reports the control's own setting. A box inside a disabled frame is greyed and isEnabled()
    // is false for it, yet this answers true unless the box itself was disabled.
    if (const QWidget* w = widgetOf(control)) return !w->testAttribute(Qt::WA_ForceDisabled);
    return std::nullopt;
}

// Disabling and enabling through here work as a pair: the first notes the focused control, the
// second hands the focus back. A direct QWidget::setEnabled() call does neither.
bool ControlAdapter::setEnabled(QObject* control, bool value) {
    if (declares(control, "Enabled")) return setMember(control, "Enabled", value);
    if (auto* a = qobject_cast<QAction*>(control)) {
        a->setEnabled(value);
        return true;
    }
    if (QWidget* w = widgetOf(control)) {
        if (!value) {
            // The window's own focus: the program may be between two of
            // its windows (a modal one just closed), with no focus at all.
            QWidget* foco = w->window()->focusWidget();
            // Has to be noted before the setEnabled() call below, which makes Qt take the focus
            // away. If the container is disabled a second time, the focus is no longer inside it
            // and the first record remains.
            if (foco && (foco == w || w->isAncestorOf(foco))) focusOfDisabled()[w] = foco;
        }
        w->setEnabled(value);
        if (value) restoreFocus(w);
        return true;
    }
    return false;
}

std::optional<bool> ControlAdapter::visible(const QObject* control) {
    if (auto v = member(control, "Visible")) return v->toBool();
    if (auto* a = qobject_cast<const QAction*>(control)) return a->isVisible();
    if (const QWidget* w = widgetOf(control)) {
        // For a window the question is whether it is on the screen now; for a child control,
        // whether it has been hidden by a call.
        if (w->isWindow()) return w->isVisible();
        // A child of a window not shown yet is "hidden" to Qt without anyone
        // having hidden it; only an explicit hide makes it invisible.
        return !(w->isHidden() && w->testAttribute(Qt::WA_WState_ExplicitShowHide));
    }
    return std::nullopt;
}

bool ControlAdapter::setVisible(QObject* control, bool value) {
    if (declares(control, "Visible")) return setMember(control, "Visible", value);
    if (auto* a = qobject_cast<QAction*>(control)) {
        a->setVisible(value);
        return true;
    }
    if (QWidget* w = widgetOf(control)) {
        // This also marks the widget as explicitly shown or hidden, so visible() answers correctly
        // for a control hidden before its window is first shown.
        w->setVisible(value);
        return true;
    }
    return false;
}

std::optional<std::int32_t> ControlAdapter::maxLength(const QObject* control) {
    if (auto v = member(control, "MaxLength")) return v->toInt();
    // 0 stands for "no limit", so Qt's default maximum is reported as 0 and a smaller limit as it
    // is.
    if (auto* e = qobject_cast<const QLineEdit*>(control)) return e->maxLength() >= kQtNoLimit ? 0 : e->maxLength();
    return std::nullopt;
}

bool ControlAdapter::setMaxLength(QObject* control, std::int32_t value) {
    if (declares(control, "MaxLength")) return setMember(control, "MaxLength", value);
    if (value < 0) return false;
    if (auto* e = qobject_cast<QLineEdit*>(control)) {
        // 0 and values beyond Qt's default both become that default: 40000 is stored as 32767 and
        // reads back as 0.
        e->setMaxLength(value == 0 || value > kQtNoLimit ? kQtNoLimit : value);
        return true;
    }
    return false;
}

std::optional<QString> ControlAdapter::toolTipText(const QObject* control) {
    if (auto v = member(control, "ToolTipText")) return v->toString();
    // Qt makes up a tooltip from the action's text when none was set, so this can be non-empty
    // without an earlier setToolTipText().
    if (auto* a = qobject_cast<const QAction*>(control)) return a->toolTip();
    if (const QWidget* w = widgetOf(control)) return w->toolTip();
    return std::nullopt;
}

bool ControlAdapter::setToolTipText(QObject* control, const QString& value) {
    if (declares(control, "ToolTipText")) return setMember(control, "ToolTipText", value);
    if (auto* a = qobject_cast<QAction*>(control)) {
        a->setToolTip(value);
        return true;
    }
    if (QWidget* w = widgetOf(control)) {
        w->setToolTip(value);
        return true;
    }
    return false;
}

std::optional<bool> ControlAdapter::tabStop(const QObject* control) {
    if (auto v = member(control, "TabStop")) return v->toBool();
    const QWidget* w = widgetOf(control);
    // A widget that never takes the focus, such as a plain label, has no tab stop to report, and
    // setTabStop() refuses it instead of making it focusable.
    if (!w || w->focusPolicy() == Qt::NoFocus) return std::nullopt;
    return (w->focusPolicy() & Qt::TabFocus) != 0;
}

bool ControlAdapter::setTabStop(QObject* control, bool value) {
    if (declares(control, "TabStop")) return setMember(control, "TabStop", value);
    QWidget* w = widgetOf(control);
    if (!w || w->focusPolicy() == Qt::NoFocus) return false;
    if (value) {
        // A policy that already includes tabbing is left alone, so a control that also takes the
        // focus from the mouse wheel keeps doing so.
        if (!(w->focusPolicy() & Qt::TabFocus)) w->setFocusPolicy(Qt::StrongFocus);
    } else {
        // Out of the tab order, but a click still gives it the focus.
        w->setFocusPolicy(Qt::ClickFocus);
    }
    return true;
}

std::optional<int> ControlAdapter::alignment(const QObject* control) {
    if (auto v = member(control, "Alignment")) return v->toInt();
    if (auto* e = qobject_cast<const QLineEdit*>(control)) return numberForAlignment(e->alignment());
    if (auto* l = qobject_cast<const QLabel*>(control)) return numberForAlignment(l->alignment());
    return std::nullopt;
}

bool ControlAdapter::setAlignment(QObject* control, int value) {
    if (declares(control, "Alignment")) return setMember(control, "Alignment", value);
    // Checked here because horizontalFor() would silently turn any other number into left.
    if (value < 0 || value > 2) return false;
    if (auto* e = qobject_cast<QLineEdit*>(control)) {
        // Replaces the horizontal flags alone. Without the mask the old and new flags would be
        // combined, and without keeping the rest the vertical alignment would be lost.
        e->setAlignment((e->alignment() & ~Qt::AlignHorizontal_Mask) | horizontalFor(value));
        return true;
    }
    if (auto* l = qobject_cast<QLabel*>(control)) {
        l->setAlignment((l->alignment() & ~Qt::AlignHorizontal_Mask) | horizontalFor(value));
        return true;
    }
    return false;
}

// Entries count from 0, and -1 means that none is chosen, in combos and lists alike.
std::optional<int> ControlAdapter::listIndex(const QObject* control) {
    if (auto v = member(control, "ListIndex")) return v->toInt();
    if (auto* c = qobject_cast<const QComboBox*>(control)) return c->currentIndex();
    if (auto* l = qobject_cast<const QListWidget*>(control)) return l->currentRow();
    return std::nullopt;
}

bool ControlAdapter::setListIndex(QObject* control, int value) {
    if (declares(control, "ListIndex")) return setMember(control, "ListIndex", value);
    if (auto* c = qobject_cast<QComboBox*>(control)) {
        // With three entries -1 to 2 are accepted, with none only -1. A value outside the range
        // leaves the selection as it is.
        if (value < -1 || value >= c->count()) return false;
        c->setCurrentIndex(value);
        return true;
    }
    if (auto* l = qobject_cast<QListWidget*>(control)) {
        if (value < -1 || value >= l->count()) return false;
        l->setCurrentRow(value);
        return true;
    }
    return false;
}

std::optional<int> ControlAdapter::listCount(const QObject* control) {
    if (auto v = member(control, "ListCount")) return v->toInt();
    if (auto* c = qobject_cast<const QComboBox*>(control)) return c->count();
    if (auto* l = qobject_cast<const QListWidget*>(control)) return l->count();
    return std::nullopt;
}

// The number attached to an entry is kept under Qt::UserRole, the role setItemData() writes. An
// existing entry that was never given a number reads as 0; an entry that does not exist gives
// nullopt.
std::optional<std::int32_t> ControlAdapter::itemData(const QObject* control, int entry) {
    if (auto* c = qobject_cast<const QComboBox*>(control)) {
        if (entry < 0 || entry >= c->count()) return std::nullopt;
        return c->itemData(entry, Qt::UserRole).toInt();
    }
    if (auto* l = qobject_cast<const QListWidget*>(control)) {
        if (entry < 0 || entry >= l->count()) return std::nullopt;
        return l->item(entry)->data(Qt::UserRole).toInt();
    }
    return std::nullopt;
}

bool ControlAdapter::setItemData(QObject* control, int entry, std::int32_t value) {
    if (auto* c = qobject_cast<QComboBox*>(control)) {
        if (entry < 0 || entry >= c->count()) return false;
        c->setItemData(entry, value, Qt::UserRole);
        return true;
    }
    if (auto* l = qobject_cast<QListWidget*>(control)) {
        if (entry < 0 || entry >= l->count()) return false;
        l->item(entry)->setData(Qt::UserRole, value);
        return true;
    }
    return false;
}

// A check box answers a number (0 unticked, 1 ticked, 2 half ticked), an option button a bool.
// defaultValue() tells the two apart by the type of this result.
std::optional<QVariant> ControlAdapter::value(const QObject* control) {
    if (auto v = member(control, "Value")) return *v;
    if (auto* c = qobject_cast<const QCheckBox*>(control)) {
        switch (c->checkState()) {
        case Qt::Unchecked: return QVariant(0);
        case Qt::Checked: return QVariant(1);
        case Qt::PartiallyChecked: return QVariant(2);
        }
    }
    if (auto* r = qobject_cast<const QRadioButton*>(control)) return QVariant(r->isChecked());
    return std::nullopt;
}

bool ControlAdapter::setValue(QObject* control, const QVariant& value) {
    if (declares(control, "Value")) return setMember(control, "Value", value);
    if (auto* c = qobject_cast<QCheckBox*>(control)) {
        bool ok = false;
        // A bool converts as well, true to 1 and false to 0. A value that is no number, or lies
        // outside 0 to 2, leaves the box unchanged.
        const int n = value.toInt(&ok);
        if (!ok || n < 0 || n > 2) return false;
        // Tristate stays on afterwards, so from then on the user's clicks pass through the
        // half-ticked state as well.
        if (n == 2) c->setTristate(true);
        c->setCheckState(n == 0 ? Qt::Unchecked : n == 1 ? Qt::Checked : Qt::PartiallyChecked);
        return true;
    }
    if (auto* r = qobject_cast<QRadioButton*>(control)) {
        // Ticking is left to Qt, which unticks the other buttons of an exclusive set; unticking
        // has to go round that rule through uncheck().
        if (value.toBool())
            r->setChecked(true);
        else
            uncheck(r);
        return true;
    }
    return false;
}

std::optional<std::int32_t> ControlAdapter::backColor(const QObject* control) {
    if (auto v = member(control, "BackColor")) return v->toInt();
    const QWidget* w = widgetOf(control);
    if (!w) return std::nullopt;
    // Read from the Active group whatever state the control is in, so the answer does not change
    // when the window loses the focus or the control is disabled.
    return numberFromColor(w->palette().color(QPalette::Active, backRole(w)));
}

bool ControlAdapter::setBackColor(QObject* control, std::int32_t color) {
    if (declares(control, "BackColor")) return setMember(control, "BackColor", color);
    QWidget* w = widgetOf(control);
    if (!w) return false;
    QPalette p = w->palette();
    p.setColor(backRole(w), colorFromNumber(color));  // every group: a disabled box keeps it
    w->setPalette(p);
    // A plain widget such as a label does not fill its own background, so without this the new
    // colour would be stored but not seen.
    if (backRole(w) == QPalette::Window) w->setAutoFillBackground(true);
    return true;
}

std::optional<std::int32_t> ControlAdapter::foreColor(const QObject* control) {
    if (auto v = member(control, "ForeColor")) return v->toInt();
    const QWidget* w = widgetOf(control);
    if (!w) return std::nullopt;
    // The Active group again: a disabled control reports the colour it was given, not the grey it
    // is drawn with.
    return numberFromColor(w->palette().color(QPalette::Active, foreRole(w)));
}

bool ControlAdapter::setForeColor(QObject* control, std::int32_t color) {
    if (declares(control, "ForeColor")) return setMember(control, "ForeColor", color);
    QWidget* w = widgetOf(control);
    if (!w) return false;
    QPalette p = w->palette();
    // A disabled control keeps the greyed text of the platform.
    p.setColor(QPalette::Active, foreRole(w), colorFromNumber(color));
    p.setColor(QPalette::Inactive, foreRole(w), colorFromNumber(color));
    w->setPalette(p);
    return true;
}

std::optional<std::int32_t> ControlAdapter::left(const QObject* control) {
    const QWidget* w = widgetOf(control);
    if (!w) return std::nullopt;
    const QWidget* o = outerOf(w);
    // A window is measured with its frame, in screen coordinates; a control relative to its
    // parent, and a form in an MDI area by the position of its child window.
    return twipsFromPixels(o->isWindow() ? o->frameGeometry().x() : o->x());
}

std::optional<std::int32_t> ControlAdapter::top(const QObject* control) {
    const QWidget* w = widgetOf(control);
    if (!w) return std::nullopt;
    const QWidget* o = outerOf(w);
    return twipsFromPixels(o->isWindow() ? o->frameGeometry().y() : o->y());
}

std::optional<std::int32_t> ControlAdapter::width(const QObject* control) {
    const QWidget* w = widgetOf(control);
    if (!w) return std::nullopt;
    const QWidget* o = outerOf(w);
    return twipsFromPixels(o->isWindow() ? o->frameGeometry().width() : o->width());
}

std::optional<std::int32_t> ControlAdapter::height(const QObject* control) {
    const QWidget* w = widgetOf(control);
    if (!w) return std::nullopt;
    const QWidget* o = outerOf(w);
    return twipsFromPixels(o->isWindow() ? o->frameGeometry().height() : o->height());
}

bool ControlAdapter::setLeft(QObject* control, std::int32_t twips) {
    QWidget* w = widgetOf(control);
    if (!w) return false;
    QWidget* o = outerOf(w);
    // For a window, move() and pos() both refer to the corner of the frame, as left() does. Taking
    // the other coordinate from geometry() instead would shift the window by its title bar.
    o->move(pixelsFromTwips(twips), o->pos().y());
    return true;
}

bool ControlAdapter::setTop(QObject* control, std::int32_t twips) {
    QWidget* w = widgetOf(control);
    if (!w) return false;
    QWidget* o = outerOf(w);
    o->move(o->pos().x(), pixelsFromTwips(twips));
    return true;
}

bool ControlAdapter::setWidth(QObject* control, std::int32_t twips) {
    QWidget* w = widgetOf(control);
    // A negative size is refused, whereas setLeft() and setTop() accept negative positions.
    if (!w || twips < 0) return false;
    QWidget* o = outerOf(w);
    // width() reports a window with its frame, but resize() sets the inside, so the frame is taken
    // off first. If the frame is 216 pixels wide around an inside of 200, a request for 300 pixels
    // resizes the inside to 284.
    const int frame = o->isWindow() ? o->frameGeometry().width() - o->width() : 0;
    o->resize(std::max(0, pixelsFromTwips(twips) - frame), o->height());
    return true;
}

bool ControlAdapter::setHeight(QObject* control, std::int32_t twips) {
    QWidget* w = widgetOf(control);
    if (!w || twips < 0) return false;
    QWidget* o = outerOf(w);
    // For a window this difference includes the title bar as well as the borders.
    const int frame = o->isWindow() ? o->frameGeometry().height() - o->height() : 0;
    o->resize(o->width(), std::max(0, pixelsFromTwips(twips) - frame));
    return true;
}

bool ControlAdapter::setFocus(QObject* control) {
    QWidget* w = widgetOf(control);
    // isVisible() and isEnabled() take the parents into account, so a control in a disabled frame
    // or an unshown window is refused even where enabled() and visible() answer true for it.
    if (!w || !w->isVisible() || !w->isEnabled() || w->focusPolicy() == Qt::NoFocus) return false;
    w->setFocus(Qt::OtherFocusReason);
    return true;
}

// The control's main property as text: "0", "1" or "2" for a check box, "True" or "False" for an
// option button, the caption for a label, the number for spin boxes and sliders. The rest answer
// through text(), which is nullopt for a push button.
std::optional<QString> ControlAdapter::defaultValue(const QObject* control) {
    if (qobject_cast<const QCheckBox*>(control) || qobject_cast<const QRadioButton*>(control)) {
        const std::optional<QVariant> v = value(control);
        if (!v) return std::nullopt;
        if (v->typeId() == QMetaType::Bool) return v->toBool() ? QStringLiteral("True") : QStringLiteral("False");
        return v->toString();
    }
    if (qobject_cast<const QLabel*>(control)) return caption(control);
    if (auto* s = qobject_cast<const QSpinBox*>(control)) return QString::number(s->value());
    if (auto* s = qobject_cast<const QAbstractSlider*>(control)) return QString::number(s->value());
    return text(control);
}

// Takes the forms defaultValue() produces and returns false when the text does not fit the
// control, which then keeps its value.
bool ControlAdapter::setDefaultValue(QObject* control, const QString& value) {
    if (qobject_cast<QCheckBox*>(control)) {
        bool ok = false;
        const int n = value.trimmed().toInt(&ok);
        return ok && setValue(control, n);
    }
    if (qobject_cast<QRadioButton*>(control)) {
        // Option buttons accept more spellings than they report; truthFromText() lists them.
        const std::optional<bool> b = truthFromText(value);
        return b && setValue(control, *b);
    }
    if (qobject_cast<QLabel*>(control)) return setCaption(control, value);
    if (auto* s = qobject_cast<QSpinBox*>(control)) {
        bool ok = false;
        const int n = value.trimmed().toInt(&ok);
        // Qt moves a number outside the spin box's range to the nearest limit, and the call still
        // returns true. The slider below behaves the same way.
        if (ok) s->setValue(n);
        return ok;
    }
    if (auto* s = qobject_cast<QAbstractSlider*>(control)) {
        bool ok = false;
        const int n = value.trimmed().toInt(&ok);
        if (ok) s->setValue(n);
        return ok;
    }
    return setText(control, value);
}

// --- Colour numbers

QColor ControlAdapter::colorFromNumber(std::int32_t color) {
    // Unsigned, so that the top bit can be tested and the bytes shifted without the sign getting
    // in the way. With that bit set the low byte is a system colour index: -2147483643 is
    // 0x80000005, so case 5 applies.
    const auto bits = static_cast<std::uint32_t>(color);
    if (bits & 0x80000000u) {
        // Looked up at the time of the call, so a control coloured this way keeps the resolved
        // colour and does not follow a later palette change by itself.
        const QPalette p = QGuiApplication::palette();
        switch (bits & 0xFFu) {
        case 5: return p.color(QPalette::Base);        // window
        case 8: return p.color(QPalette::Text);        // window text
        case 4: return p.color(QPalette::Window);      // menu
        case 7: return p.color(QPalette::WindowText);  // menu text
        case 13: return p.color(QPalette::Highlight);
        case 14: return p.color(QPalette::HighlightedText);
        case 15: return p.color(QPalette::Button);                    // button face
        case 16: return p.color(QPalette::Dark);                      // button shadow
        case 17: return p.color(QPalette::Disabled, QPalette::Text);  // grey text
        case 18: return p.color(QPalette::ButtonText);
        case 20: return p.color(QPalette::Light);  // 3D highlight
        case 23: return p.color(QPalette::ToolTipText);
        case 24: return p.color(QPalette::ToolTipBase);
        // An index without an entry above gets the window background rather than an error.
        default: return p.color(QPalette::Window);
        }
    }
    // Red is in the lowest byte, the reverse of the usual RRGGBB notation: 0x00C08040 is red 64,
    // green 128 and blue 192.
    return QColor(static_cast<int>(bits & 0xFFu), static_cast<int>((bits >> 8) & 0xFFu),
                  static_cast<int>((bits >> 16) & 0xFFu));
}

// Packs the colour as colorFromNumber() unpacks it: red 64, green 128 and blue 192 give 64 + 32768
// + 12582912 = 12615744. Transparency is dropped. A system colour set through setBackColor()
// therefore reads back as its plain colour number, without the top bit.
std::int32_t ControlAdapter::numberFromColor(const QColor& color) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(color.red()) |
                                     (static_cast<std::uint32_t>(color.green()) << 8) |
                                     (static_cast<std::uint32_t>(color.blue()) << 16));
}

// Acts on the widget itself, which must not be null, and does not look for an MDI child window
// around it. For a window setGeometry() leaves the frame out of the size, unlike setWidth() and
// setHeight(). Position and size are each rounded to pixels separately.
void placeInTwips(QWidget* widget, int left, int top, int width, int height) {
    widget->setGeometry(ControlAdapter::pixelsFromTwips(left), ControlAdapter::pixelsFromTwips(top),
                        ControlAdapter::pixelsFromTwips(width), ControlAdapter::pixelsFromTwips(height));
}

// Remembers which control of the form has the keyboard and gives it back when the object goes out
// of scope, so it must be created before the work that may move the focus.
FocusKeeper::FocusKeeper(QWidget* form) : form_(form) {
    QWidget* control = QApplication::focusWidget();
    // A focus that is elsewhere, or on the form itself, is not recorded, and the destructor then
    // leaves the focus alone.
    if (form && control && form->isAncestorOf(control)) control_ = control;
}

FocusKeeper::~FocusKeeper() {
    // The work in between may have hidden or disabled the form or the control, in which case the
    // focus stays where it is.
    if (!form_ || !control_ || !form_->isVisible() || !control_->isVisible() || !control_->isEnabled()) return;
    // Unlike restoreFocus(), this takes the focus back even if another control of the form has
    // received it in the meantime.
    control_->setFocus(Qt::OtherFocusReason);
}

}  // namespace platform
