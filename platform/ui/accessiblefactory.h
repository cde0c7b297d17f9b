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

// Makes every widget of class Widget (subclasses that are not described
// otherwise included) use Interface, constructed on the widget (once per
// program for each pair).
template <class Interface, class Widget>
void InstallAccessible() {
    static const bool installed = [] {
        QAccessible::installFactory(&accessible_detail::InterfaceOf<Interface, Widget>);
        return true;
    }();
    (void)installed;
}
