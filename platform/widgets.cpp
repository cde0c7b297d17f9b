/*
 * Gives a control one hint for tool tip and status tip, keeps a family tag as the object's "Tag"
 * property, and lets a digit button show its selected flag.
 */
#include "widgets.h"

#include "tcolor.h"

#include <QVariant>

void SetHint(QWidget* widget, const QString& hint) {
    widget->setToolTip(hint);
    widget->setStatusTip(hint);
}

void SetTag(QObject* object, int tag) { object->setProperty("Tag", tag); }

// An object never tagged reads as 0, since an invalid property converts to 0.
int TagOf(const QObject* object) { return object->property("Tag").toInt(); }

DigitButton::DigitButton(const QString& caption, int tag, QWidget* parent) : QPushButton(caption, parent) {
    SetTag(this, tag);
    setFocusPolicy(Qt::NoFocus);
}

void DigitButton::setSelectedDigit(bool selected, int selectedTColor) {
    selected_ = selected;
    // An empty style sheet undoes the selected colour and bold font, so the button goes back to
    // its style's own look.
    setStyleSheet(selected ? QString("color: %1; font-weight: bold;").arg(TColorToQColor(selectedTColor).name())
                           : QString());
}
