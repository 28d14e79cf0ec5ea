#pragma once
// The one place that knows how a Qt widget answers the members a form
// control of the original toolkit had (Text, Caption, Enabled, Visible,
// MaxLength, ListIndex, ItemData, Value, colours, geometry, ...), so that the
// system's code can reach any control of a window by name, as its data
// names it, and act on it without knowing its Qt class.
//
// Names and control arrays: a control's name is its QObject::objectName();
// an element of a control array carries its index in the dynamic property
// "indice" (absent for a control outside an array). Names compare without
// regard to case, as the original's did.
//
// Answering a member: a control that declares a Qt property under the
// member's own name ("Text", "Enabled", "Caption", ...) answers through it,
// so that a control of our own (the formatted text box) keeps its own rules;
// any other control answers through its Qt equivalent. A control that has
// no such member answers nullopt (reads) or false (writes), as the original
// raised an error that its callers trapped.
//
// Geometry is in twips, 15 to a pixel. A window's width and height are its
// outer size (frame and title included; for a form inside an MDI area, the
// size of its sub-window).
//
// Colours are the toolkit's colour numbers: 0x00BBGGRR, or 0x800000nn for
// the system colour nn (5 window, 8 window text, 15 button face, ...).

#include <QColor>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QWidget>

#include <cstdint>
#include <optional>

class QFont;

namespace platform {

class ControlAdapter {
public:
    ControlAdapter() = delete;

    static constexpr int kTwipsPerPixel = 15;
    static int pixelsFromTwips(std::int64_t twips);  // nearest pixel
    static std::int32_t twipsFromPixels(int pixels);
    // The width in twips of a list column that shows values of `characters`
    // capitals and digits (names and codes), or its title when that is
    // wider, in the font, with room for the cell's margins.
    static std::int32_t columnTwipsForText(const QFont& font, int characters, const QString& title);

    // --- Names, arrays and lookup
    static QString name(const QObject* control);
    // The control's index in its control array; nullopt outside an array.
    static std::optional<int> index(const QObject* control);
    static void setIndex(QObject* control, int index);
    static void clearIndex(QObject* control);
    // Every control of the window, depth first in creation order, whatever
    // container holds it: the named widgets and actions (menu entries) below
    // it. Widgets of Qt's own making ("qt_" and "_q_" names) and unnamed
    // helpers are not controls; other windows (dialogs) are not entered.
    static QList<QObject*> controls(const QWidget* window);
    // The control of that name outside any array (index < 0) or the element
    // of that index of the array of that name; nullptr when there is none.
    static QObject* find(const QWidget* window, const QString& name, int index = -1);
    // The toolkit's class name for the control, as the data and the screen
    // operations name it: "TextBox", "Label", "ComboBox", "CheckBox",
    // "OptionButton", "CommandButton", "Frame", "ListBox", "Menu", "Form";
    // a class of our own gives its own class name ("ctlTextBox").
    static QString typeName(const QObject* control);
    // True for a form shown as a child of the multi-document main window.
    static bool isMdiChild(const QWidget* form);

    // --- Members by the name the control itself declares (a Qt property of
    // that exact name). Dynamic properties set by someone else do not count.
    static bool declares(const QObject* control, const char* member);
    static std::optional<QVariant> member(const QObject* control, const char* member);
    static bool setMember(QObject* control, const char* member, const QVariant& value);

    // --- The standard members
    static std::optional<QString> text(const QObject* control);
    static bool setText(QObject* control, const QString& value);
    static std::optional<QString> caption(const QObject* control);
    static bool setCaption(QObject* control, const QString& value);
    // The control's own enabled state (a control inside a disabled frame
    // keeps its own); for a widget whose parent is disabled Qt paints it
    // disabled all the same.
    static std::optional<bool> enabled(const QObject* control);
    static bool setEnabled(QObject* control, bool value);
    static std::optional<bool> visible(const QObject* control);
    static bool setVisible(QObject* control, bool value);
    // 0 means no limit, as in the original.
    static std::optional<std::int32_t> maxLength(const QObject* control);
    static bool setMaxLength(QObject* control, std::int32_t value);
    static std::optional<QString> toolTipText(const QObject* control);
    static bool setToolTipText(QObject* control, const QString& value);
    // Whether Tab stops at the control; controls that never take the focus
    // (labels, frames) have no tab stop.
    static std::optional<bool> tabStop(const QObject* control);
    static bool setTabStop(QObject* control, bool value);
    // 0 left, 1 right, 2 centre.
    static std::optional<int> alignment(const QObject* control);
    static bool setAlignment(QObject* control, int value);
    // Combo and list boxes: the selected entry (-1 none), the count of
    // entries and the number each entry carries.
    static std::optional<int> listIndex(const QObject* control);
    static bool setListIndex(QObject* control, int value);
    static std::optional<int> listCount(const QObject* control);
    static std::optional<std::int32_t> itemData(const QObject* control, int entry);
    static bool setItemData(QObject* control, int entry, std::int32_t value);
    // Check boxes: 0 unticked, 1 ticked, 2 greyed. Option buttons: a truth
    // value.
    static std::optional<QVariant> value(const QObject* control);
    static bool setValue(QObject* control, const QVariant& value);
    static std::optional<std::int32_t> backColor(const QObject* control);
    static bool setBackColor(QObject* control, std::int32_t color);
    static std::optional<std::int32_t> foreColor(const QObject* control);
    static bool setForeColor(QObject* control, std::int32_t color);
    static std::optional<std::int32_t> left(const QObject* control);
    static std::optional<std::int32_t> top(const QObject* control);
    static std::optional<std::int32_t> width(const QObject* control);
    static std::optional<std::int32_t> height(const QObject* control);
    static bool setLeft(QObject* control, std::int32_t twips);
    static bool setTop(QObject* control, std::int32_t twips);
    static bool setWidth(QObject* control, std::int32_t twips);
    static bool setHeight(QObject* control, std::int32_t twips);
    // Moves the focus to the control; false when it is hidden, disabled or
    // cannot take the focus.
    static bool setFocus(QObject* control);

    // The member a control answers when none is named: Text for text and
    // combo boxes, Value for check boxes ("0", "1", "2") and option buttons
    // ("True", "False"), Caption for labels, the number of spin boxes and
    // sliders, the selected entry's text for list boxes.
    static std::optional<QString> defaultValue(const QObject* control);
    static bool setDefaultValue(QObject* control, const QString& value);

    // --- Colour numbers
    static QColor colorFromNumber(std::int32_t color);
    static std::int32_t numberFromColor(const QColor& color);
};

// Places a widget as a window design gives it: left, top, width and height
// in twips, each to the nearest pixel.
void placeInTwips(QWidget* widget, int left, int top, int width, int height);

// For the length of a command of a form: the control of the form that had
// the focus when the command began has it again when the command ends,
// whatever windows the command opened and closed and however it disabled
// and enabled the form meanwhile (when the control is still there to take
// it).
class FocusKeeper {
public:
    explicit FocusKeeper(QWidget* form);
    ~FocusKeeper();
    FocusKeeper(const FocusKeeper&) = delete;
    FocusKeeper& operator=(const FocusKeeper&) = delete;

private:
    QPointer<QWidget> form_;
    QPointer<QWidget> control_;
};

}  // namespace platform
