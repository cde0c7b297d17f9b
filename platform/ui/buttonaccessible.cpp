/*
 * Installs a factory that gives digit buttons and a tool bar's overflow arrow a QAccessibleWidget
 * of the program's own. It names the button by its caption when no accessible name is set, and
 * reports a digit button's selection as its checked state. Both its press and toggle actions run a
 * click, so the program's handlers see the same signals a mouse gives.
 */
#include "buttonaccessible.h"

#include "accessiblefactory.h"
#include "controlnames.h"
#include "widgets.h"

#include <QAbstractButton>
#include <QAccessibleWidget>

namespace {

class ClickedButtonAccessible : public QAccessibleWidget {
public:
    explicit ClickedButtonAccessible(QAbstractButton* button) : QAccessibleWidget(button, QAccessible::Button) {}

    QString text(QAccessible::Text kind) const override {
        // An accessible name set on the widget wins; only an empty one falls back to the caption
        // as the button shows it.
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty()) return CaptionAsShown(button()->text());
        return QAccessibleWidget::text(kind);
    }

    // A digit button is a check box, as Qt makes every checkable button: the
    // desktop's accessibility bus carries no "checkable" state, only the role.
    QAccessible::Role role() const override { return digit() ? QAccessible::CheckBox : QAccessible::Button; }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.pressed = button()->isDown();
        // A digit counts as checkable even when the button itself is not, so that its selection
        // can be reported as checked.
        state.checkable = digit() || button()->isCheckable();
        state.checked = digit() ? digit()->isSelectedDigit() : button()->isChecked();
        return state;
    }

    QStringList actionNames() const override {
        if (!widget()->isEnabled()) return QAccessibleWidget::actionNames();
        // Press comes first and toggle follows only for checkable buttons; a disabled button
        // offers only Qt's own actions.
        QStringList names{pressAction()};
        if (state().checkable) names << toggleAction();
        return names + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& name) override {
        if (name == pressAction() || name == toggleAction()) {
            // A disabled button ignores both actions, but the name is still not passed on, so Qt's
            // own toggle never runs for these buttons.
            if (widget()->isEnabled()) button()->click();
            return;
        }
        QAccessibleWidget::doAction(name);
    }

private:
    QAbstractButton* button() const { return static_cast<QAbstractButton*>(widget()); }
    const DigitButton* digit() const { return qobject_cast<const DigitButton*>(button()); }
};

QAccessibleInterface* ButtonFactory(const QString& className, QObject* object) {
    // Matched by exact class name, so unlike InstallAccessible no subclass of these classes is
    // covered.
    if (className != QLatin1String("DigitButton") && className != QLatin1String("QToolBarExtension")) return nullptr;
    auto* button = qobject_cast<QAbstractButton*>(object);
    return button ? new ClickedButtonAccessible(button) : nullptr;
}

}  // namespace

void InstallButtonAccessibles() { InstallFactoryOnce<ButtonFactory>(); }
