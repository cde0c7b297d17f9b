#pragma once
// A part of a window a test reaches by its class: the one panel, command set
// or window of that class the window holds.
#include <QList>
#include <QObject>
#include <QtGlobal>

// The one child of `window` of class Part; stops the test program when there
// is none or more than one.
template <class Part>
Part& PartOf(const QObject& window) {
    const QList<Part*> found = window.findChildren<Part*>();
    if (found.size() != 1) {
        qFatal("%s has %d children of class %s", qPrintable(window.objectName()), int(found.size()),
               Part::staticMetaObject.className());
    }
    return *found.first();
}
