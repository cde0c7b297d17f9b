#pragma once
// A window's control as a test reaches it: by the object name it carries.
// A missing or doubled control stops the test program at once, with its name,
// so a renamed control shows where it is used.
#include <QList>
#include <QObject>
#include <QString>
#include <QtGlobal>
#include <vector>

// The one child of `window` of type Widget named `objectName`.
template <class Widget>
Widget* Named(const QObject& window, const QString& objectName) {
    const QList<Widget*> found = window.findChildren<Widget*>(objectName);
    if (found.size() != 1) {
        qFatal("%s has %d children named %s", qPrintable(window.objectName()), int(found.size()),
               qPrintable(objectName));
    }
    return found.first();
}

// The controls named by `pattern` with %1 from `first` to `last`, in that order.
template <class Widget>
std::vector<Widget*> NumberedChildren(const QObject& window, const QString& pattern, int first, int last) {
    std::vector<Widget*> controls;
    for (int number = first; number <= last; ++number) controls.push_back(Named<Widget>(window, pattern.arg(number)));
    return controls;
}

// The one direct child of `part` of type Widget, for a part whose own
// controls carry no name (the view and the scroll bar of a paged chart).
template <class Widget>
Widget* OnlyChild(const QObject& part) {
    const QList<Widget*> found = part.findChildren<Widget*>(QString(), Qt::FindDirectChildrenOnly);
    if (found.size() != 1) {
        qFatal("%s has %d direct children of the type asked", qPrintable(part.objectName()), int(found.size()));
    }
    return found.first();
}
