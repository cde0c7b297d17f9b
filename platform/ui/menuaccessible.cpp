/*
 * Gives each QAction that sits in a menu or menu bar an accessible interface of its own in place
 * of Qt's. The factory hands one out when an action has such a holder. On every call the interface
 * finds the menu or bar the action is shown in and takes its parent, window, geometry, focus and
 * visibility from that widget. The action is held weakly, so once it is gone the item reports
 * itself invalid and empty. An item with a submenu has that menu as its only child and one action
 * that shows or hides it, other items have one action that triggers them, and separators have
 * none.
 */
#include "menuaccessible.h"

#include "accessiblefactory.h"
#include "controlnames.h"

#include <QAccessible>
#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QStyle>

namespace {

// The key a caption's mnemonic gives ("Alt+F" for "&Filters(&F)"), if it has one.
QString MnemonicKey(const QString& caption) {
    // The bound i + 1 < size leaves out a trailing '&', which has no letter after it.
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&') continue;
        if (caption[i + 1] != '&') {
            return QKeySequence(Qt::ALT).toString(QKeySequence::NativeText) + caption[i + 1].toUpper();
        }
        // Stepping past the second mark keeps it from starting a mnemonic: in "A&&&B" the pair at
        // 1 and 2 is skipped and the mark at 3 gives Alt+B.
        ++i;  // "&&" is a plain "&"
    }
    return {};
}

class MenuItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    explicit MenuItemAccessible(QAction* action) : action_(action) {}

    // An item stays valid only while its action exists and some menu or bar still holds it.
    bool isValid() const override { return action_ && owner(); }
    QObject* object() const override { return action_; }
    QWindow* window() const override {
        const QWidget* shownIn = owner();
        return shownIn ? shownIn->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(owner()); }
    // The menu the item opens.
    int childCount() const override { return action_ && action_->menu() ? 1 : 0; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 && childCount() == 1 ? QAccessible::queryAccessibleInterface(action_->menu()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child && childCount() == 1 && child->object() == action_->menu() ? 0 : -1;
    }
    // Only the submenu's rectangle is tested, so a point on the item itself gives no child.
    QAccessibleInterface* childAt(int x, int y) const override {
        QAccessibleInterface* menu = child(0);
        return menu && menu->rect().contains(x, y) ? menu : nullptr;
    }
    QAccessibleInterface* focusChild() const override { return nullptr; }

    QString text(QAccessible::Text kind) const override {
        if (!action_) return {};
        switch (kind) {
            case QAccessible::Name: return CaptionAsShown(action_->text());
            case QAccessible::Accelerator:
                // An explicit shortcut wins and is given as its portable text; with none, the
                // caption's mnemonic is used, so "&Open" without a shortcut gives Alt+O.
                return action_->shortcut().isEmpty() ? MnemonicKey(action_->text()) : action_->shortcut().toString();
            default: return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}

    // The action's geometry is in the holder's own coordinates and is shifted by the holder's
    // screen origin. With no holder the rectangle is empty.
    QRect rect() const override {
        if (const auto* bar = qobject_cast<const QMenuBar*>(owner())) {
            return bar->actionGeometry(action_).translated(bar->mapToGlobal(QPoint(0, 0)));
        }
        if (const auto* menu = qobject_cast<const QMenu*>(owner())) {
            return menu->actionGeometry(action_).translated(menu->mapToGlobal(QPoint(0, 0)));
        }
        return {};
    }
    QAccessible::Role role() const override {
        return action_ && action_->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem;
    }
    QAccessible::State state() const override {
        QAccessible::State state;
        const QWidget* shownIn = owner();
        if (!action_ || !shownIn) {
            state.invalid = true;
            return state;
        }
        // Hidden when the holder is not shown or the action itself is hidden.
        state.invisible = !shownIn->testAttribute(Qt::WA_WState_Visible) || !action_->isVisible();
        if (const auto* menu = qobject_cast<const QMenu*>(shownIn)) state.focused = menu->activeAction() == action_;
        if (const auto* bar = qobject_cast<const QMenuBar*>(shownIn)) state.focused = bar->activeAction() == action_;
        state.hotTracked = shownIn->style()->styleHint(QStyle::SH_Menu_MouseTracking);
        // Separators are always reported as disabled.
        state.disabled = action_->isSeparator() || !action_->isEnabled();
        state.checkable = action_->isCheckable();
        state.checked = action_->isChecked();
        state.hasPopup = action_->menu() != nullptr;
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }
    QStringList actionNames() const override {
        if (!action_ || action_->isSeparator()) return {};
        return {action_->menu() ? showMenuAction() : pressAction()};
    }
    // A disabled item ignores every action. An open submenu is hidden; otherwise the item is made
    // the active one of its bar or menu.
    void doAction(const QString& name) override {
        if (!action_ || !action_->isEnabled()) return;
        if (name == pressAction()) {
            action_->trigger();
        } else if (name == showMenuAction()) {
            if (action_->menu() && action_->menu()->isVisible()) {
                action_->menu()->hide();
            } else if (auto* bar = qobject_cast<QMenuBar*>(owner())) {
                bar->setActiveAction(action_);
            } else if (auto* menu = qobject_cast<QMenu*>(owner())) {
                menu->setActiveAction(action_);
            }
        }
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    // The menu bar or menu the item is in: the one on show, else the first.
    QWidget* owner() const {
        if (!action_) return nullptr;
        QWidget* first = nullptr;
        // When an action is shared by several menus, the visible one decides; otherwise the first
        // menu or bar in the action's holder list does. Holders that are not widgets cast to null
        // and are skipped.
        for (QObject* holder : action_->associatedObjects()) {
            auto* widget = qobject_cast<QWidget*>(holder);
            if (!qobject_cast<QMenu*>(widget) && !qobject_cast<QMenuBar*>(widget)) continue;
            if (widget->isVisible()) return widget;
            if (!first) first = widget;
        }
        return first;
    }

    // Becomes null when the action is deleted, which is why every method checks it first.
    QPointer<QAction> action_;
};

// An item of a menu bar or menu; other actions are left to Qt.
QAccessibleInterface* MenuItemFactory(const QString& className, QObject* object) {
    // Only objects reported with the class name QAction are considered.
    if (className != QLatin1String("QAction")) return nullptr;
    auto* action = qobject_cast<QAction*>(object);
    if (!action) return nullptr;
    // The action must already be held by a menu or menu bar when the interface is asked for.
    for (QObject* holder : action->associatedObjects()) {
        if (qobject_cast<QMenu*>(holder) || qobject_cast<QMenuBar*>(holder)) return new MenuItemAccessible(action);
    }
    return nullptr;
}

}  // namespace

void InstallMenuItemAccessible() { InstallFactoryOnce<MenuItemFactory>(); }
