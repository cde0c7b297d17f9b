#pragma once
// Gives every widget of one class an accessible interface of the program's
// own, in place of Qt's: assistive technology then asks that interface what
// the widget is called, what it holds and what it does.
#include <QAccessible>

namespace accessible_detail {

template <class Interface, class Widget>
QAccessibleInterface* InterfaceOf(const QString& className, QObject* object) {
    if (className != QLatin1String(Widget::staticMetaObject.className())) return nullptr;
    auto* widget = qobject_cast<Widget*>(object);
    return widget ? new Interface(widget) : nullptr;
}

}  // namespace accessible_detail

// Asks Factory first for the interface of every object (once per program for each factory).
template <QAccessible::InterfaceFactory Factory>
void InstallFactoryOnce() {
    static const bool installed = [] {
        QAccessible::installFactory(Factory);
        return true;
    }();
    (void)installed;
}

// Makes every widget of class Widget (subclasses that are not described
// otherwise included) use Interface, constructed on the widget (once per
// program for each pair).
template <class Interface, class Widget>
void InstallAccessible() {
    InstallFactoryOnce<&accessible_detail::InterfaceOf<Interface, Widget>>();
}
