#pragma once
// Widget tests run real widgets on Qt's offscreen platform (the test main
// and CTest both select it): windows are created, laid out, painted and
// receive events, but nothing appears on a screen and nothing waits for a
// person.

#include <QString>
#include <QWidget>

namespace testsupport {

// Shows the widget and waits until the platform has exposed it, so that its
// geometry and painting are final. False when it never became exposed.
bool showAndWait(QWidget* widget);

// Types the text into the widget character by character, each as the
// keyboard delivers it (a key press and a release carrying the character,
// whatever it is), so that the widget's own key handling sees every one.
void teclear(QWidget* widget, const QString& texto);

}  // namespace testsupport
