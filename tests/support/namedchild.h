#pragma once
// A control of a window, found by its object name: how a test reaches a
// control the window keeps to itself. A missing control fails the test run
// at once, with its name.
#include <QObject>
#include <QString>
#include <QtGlobal>
#include <vector>

template <class Control>
Control* NamedChild(const QObject& window, const QString& objectName) {
    auto* control = window.findChild<Control*>(objectName);
    if (!control) qFatal("%s has no control named %s", qPrintable(window.objectName()), qPrintable(objectName));
    return control;
}

// The controls named by `pattern` with %1 from `first` to `last`, in that order.
template <class Control>
std::vector<Control*> NumberedChildren(const QObject& window, const QString& pattern, int first, int last) {
    std::vector<Control*> controls;
    for (int number = first; number <= last; ++number)
        controls.push_back(NamedChild<Control>(window, pattern.arg(number)));
    return controls;
}
