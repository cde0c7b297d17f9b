/*
 * Gives a page control's tab bar an accessible tree of one interface per tab, followed by the
 * bar's direct tool-button children. Each tab is known only by its bar and its index, so it
 * describes whatever tab now sits at that index and has no QObject of its own. The bar's interface
 * makes each tab interface on first request, registers it with QAccessible and deletes those
 * registrations when the bar's interface is destroyed. A tab's state starts from the bar's and
 * adds focus, hidden and disabled flags from the tab itself.
 */
#include "pagetabsaccessible.h"

#include "accessiblefactory.h"
#include "controlnames.h"
#include "pagecontrol.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>
#include <QTabBar>
#include <QToolButton>

namespace {

// One tab of a page control's tab bar.
class PageTabAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    PageTabAccessible(QTabBar* tabs, int index) : tabs_(tabs), index_(index) {}

    // A tab goes invalid when its bar is gone or when tabs are removed so that its index is past
    // the end.
    bool isValid() const override { return tabs_ && index_ < tabs_->count(); }
    // With no object of its own, the bar recognises its tabs by role and parent, not by object.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return tabs_ ? tabs_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(tabs_.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::PageTab; }
    void setText(QAccessible::Text, const QString&) override {}

    QString text(QAccessible::Text kind) const override {
        if (!isValid()) return {};
        switch (kind) {
            case QAccessible::Name: return CaptionAsShown(tabs_->tabText(index_));
            case QAccessible::Description: return tabs_->tabToolTip(index_);
            default: return {};
        }
    }

    QAccessible::State state() const override {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        // Starting from the bar's state means a hidden or disabled bar makes every tab hidden or
        // disabled too.
        state = parent()->state();
        // Marks the current tab, whether or not the bar has the focus.
        state.focused = index_ == tabs_->currentIndex();
        state.invisible = state.invisible || !tabs_->isTabVisible(index_);
        state.disabled = state.disabled || !tabs_->isTabEnabled(index_);
        return state;
    }

    QRect rect() const override {
        if (!isValid() || !tabs_->isTabVisible(index_)) return {};
        const QRect tab = tabs_->tabRect(index_);
        // The tab's rectangle is in bar coordinates; only its corner is mapped to the screen.
        return QRect(tabs_->mapToGlobal(tab.topLeft()), tab.size());
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override {
        if (isValid() && name == pressAction()) tabs_->setCurrentIndex(index_);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    int index() const { return index_; }

private:
    QPointer<QTabBar> tabs_;
    int index_;
};

// The tab bar: its tabs, then its scroll buttons.
class PageTabsAccessible : public QAccessibleWidget {
public:
    explicit PageTabsAccessible(QTabBar* tabs) : QAccessibleWidget(tabs, QAccessible::PageTabList) {}
    ~PageTabsAccessible() override {
        // A registered interface outlives this one unless deleted here.
        for (const QAccessible::Id id : std::as_const(tabIds_)) QAccessible::deleteAccessibleInterface(id);
    }

    // Tabs take indices 0 to count - 1 and the buttons follow: with 5 tabs and 2 buttons there are
    // 7 children, and child 5 is the first button.
    int childCount() const override { return tabs()->count() + static_cast<int>(scrollButtons().size()); }
    QAccessibleInterface* child(int index) const override {
        if (index < 0) return nullptr;
        if (index < tabs()->count()) return tab(index);
        const QList<QToolButton*> buttons = scrollButtons();
        const qsizetype button = index - tabs()->count();
        return button < buttons.size() ? QAccessible::queryAccessibleInterface(buttons[button]) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child) return -1;
        // A page-tab child whose parent is this interface is one of its own tabs, which is what
        // makes the cast hold.
        if (child->role() == QAccessible::PageTab && child->parent() == this) {
            return static_cast<const PageTabAccessible*>(child)->index();
        }
        // A tab has no object, so its cast is null and is not found among the buttons.
        const qsizetype button = scrollButtons().indexOf(qobject_cast<QToolButton*>(child->object()));
        return button < 0 ? -1 : tabs()->count() + static_cast<int>(button);
    }
    QAccessibleInterface* focusChild() const override {
        // With no current tab (index -1) nothing has the focus.
        return tabs()->currentIndex() >= 0 ? tab(tabs()->currentIndex()) : nullptr;
    }
    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name) return CaptionAsShown(tabs()->tabText(tabs()->currentIndex()));
        return QAccessibleWidget::text(kind);
    }

private:
    QTabBar* tabs() const { return static_cast<QTabBar*>(widget()); }
    QList<QToolButton*> scrollButtons() const {
        // Only direct tool-button children are taken, in the order Qt returns them.
        return tabs()->findChildren<QToolButton*>(QString(), Qt::FindDirectChildrenOnly);
    }
    // A tab's interface, made once and kept while the bar lives.
    QAccessibleInterface* tab(int index) const {
        // Interfaces are keyed by index and never removed; one past the tab count simply reports
        // itself invalid.
        if (const auto known = tabIds_.constFind(index); known != tabIds_.constEnd()) {
            return QAccessible::accessibleInterface(*known);
        }
        auto* made = new PageTabAccessible(tabs(), index);
        tabIds_.insert(index, QAccessible::registerAccessibleInterface(made));
        return made;
    }

    // Mutable because interfaces are made on demand from const lookups.
    mutable QHash<int, QAccessible::Id> tabIds_;
};

// The tab bar of a page control; other tab bars are left to Qt.
QAccessibleInterface* PageTabsFactory(const QString& className, QObject* object) {
    if (className != QLatin1String("QTabBar")) return nullptr;
    auto* tabs = qobject_cast<QTabBar*>(object);
    // Only bars whose parent widget is a PageControl get this description.
    return tabs && qobject_cast<PageControl*>(tabs->parentWidget()) ? new PageTabsAccessible(tabs) : nullptr;
}

}  // namespace

void InstallPageTabsAccessible() { InstallFactoryOnce<PageTabsFactory>(); }
