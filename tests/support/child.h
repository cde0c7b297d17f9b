#pragma once
// A window's control found by its object name, for tests that drive a window
// through its controls as the user does. A missing control stops the test run:
// the test could only go on with a null pointer.
#include <QObject>
#include <QString>
#include <QtGlobal>

template <class T>
T* Child(const QObject& window, const char* objectName) {
    T* child = window.findChild<T*>(QString::fromLatin1(objectName));
    if (!child) qFatal("%s has no control named %s", window.metaObject()->className(), objectName);
    return child;
}
