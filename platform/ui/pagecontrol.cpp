/*
 * Pairs a tab widget with a tab bar that moves hidden tabs out of view and sends every
 * page-turning key or wheel step through NextShownTab. The arrows and the wheel on the bar do not
 * wrap and stop at either end. Ctrl+Tab on the control wraps only on a fresh press, so a held key
 * stops at the last page. The constructor also installs the accessible description of the tabs.
 */
#include "platform/ui/pagecontrol.h"

#include "platform/ui/pagetabsaccessible.h"

#include <QApplication>
#include <QKeyEvent>
#include <QStyleOptionTab>
#include <QTabBar>
#include <QWheelEvent>

namespace {

// A tab bar that draws a hidden tab nowhere, current or not, and whose keys
// and wheel pass it by.
class PageTabBar : public QTabBar {
public:
    using QTabBar::QTabBar;

protected:
    void initStyleOption(QStyleOptionTab* option, int tabIndex) const override {
        QTabBar::initStyleOption(option, tabIndex);
        // A bar 400 by 30 puts a hidden tab at (-800, -60) with no size, so a hidden current tab
        // leaves no mark.
        if (!isTabVisible(tabIndex)) option->rect = QRect(-2 * width(), -2 * height(), 0, 0);  // off the bar
    }

    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() != Qt::Key_Left && event->key() != Qt::Key_Right) {
            QTabBar::keyPressEvent(event);
            return;
        }
        // In a right-to-left layout the Right key is the one that goes back.
        const bool back = event->key() == (isRightToLeft() ? Qt::Key_Right : Qt::Key_Left);
        turnTo(NextShownTab(*this, currentIndex(), back ? -1 : 1, false));
    }

    void wheelEvent(QWheelEvent* event) override {
        const QPoint turned = event->angleDelta();
        // The axis turned further wins; a positive delta (up or left) goes back.
        const int delta = qAbs(turned.y()) >= qAbs(turned.x()) ? turned.y() : turned.x();
        if (delta == 0) {
            QTabBar::wheelEvent(event);
            return;
        }
        turnTo(NextShownTab(*this, currentIndex(), delta > 0 ? -1 : 1, false));
        event->accept();
    }

private:
    void turnTo(int index) {
        if (index >= 0) setCurrentIndex(index);
    }
};

bool IsControlTab(const QKeyEvent& key) {
    return (key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab) && key.modifiers().testFlag(Qt::ControlModifier);
}

}  // namespace

PageControl::PageControl(QWidget* parent) : QTabWidget(parent) {
    InstallPageTabsAccessible();
    setTabBar(new PageTabBar(this));
}

void PageControl::keyPressEvent(QKeyEvent* event) {
    // With fewer than two pages the key is left to QTabWidget.
    if (!IsControlTab(*event) || count() < 2) {
        QTabWidget::keyPressEvent(event);
        return;
    }
    const bool back = event->key() == Qt::Key_Backtab || event->modifiers().testFlag(Qt::ShiftModifier);
    const int next = NextShownTab(*tabBar(), currentIndex(), back ? -1 : 1, !event->isAutoRepeat());
    if (next >= 0) setCurrentIndex(next);
    // When the turn leaves nothing focused, the bar takes the focus so that the keys keep working.
    if (!QApplication::focusWidget()) tabBar()->setFocus();
}

int NextShownTab(const QTabBar& tabs, int from, int step, bool wrap) {
    const int count = tabs.count();
    int index = from;
    // There are at most count steps, so a bar with no shown, enabled tab ends with -1. When
    // wrapping, adding count keeps a -1 step nonnegative: with 4 tabs, a step back from 0 gives 3.
    // Without wrapping, a step on from 3 gives 4 and ends at once.
    for (int passed = 0; passed < count; ++passed) {
        index += step;
        if (wrap) index = (index + count) % count;
        if (index < 0 || index >= count) return -1;
        if (tabs.isTabVisible(index) && tabs.isTabEnabled(index)) return index;
    }
    return -1;
}
