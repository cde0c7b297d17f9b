#pragma once
// A window's control as a test reaches it: by the object name it carries.
#include <QList>
#include <QObject>
#include <QtGlobal>

// The one child of `window` of type Widget named `objectName`; stops the test
// program when there is none or more than one, so a renamed or doubled control
// shows at once.
template <class Widget>
Widget* Named(const QObject& window, const char* objectName) {
    const QList<Widget*> found = window.findChildren<Widget*>(QString::fromLatin1(objectName));
    if (found.size() != 1) {
        qFatal("%s has %d children named %s", qPrintable(window.objectName()), int(found.size()), objectName);
    }
    return found.first();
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
