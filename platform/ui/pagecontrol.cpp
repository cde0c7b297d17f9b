#include "platform/ui/pagecontrol.h"

#include <QStyleOptionTab>
#include <QTabBar>

namespace {

// A tab bar that draws a hidden tab nowhere, current or not.
class PageTabBar : public QTabBar {
public:
    using QTabBar::QTabBar;

protected:
    void initStyleOption(QStyleOptionTab* option, int tabIndex) const override {
        QTabBar::initStyleOption(option, tabIndex);
        if (!isTabVisible(tabIndex)) option->rect = QRect(-2 * width(), -2 * height(), 0, 0);  // off the bar
    }
};

}  // namespace

PageControl::PageControl(QWidget* parent) : QTabWidget(parent) { setTabBar(new PageTabBar(this)); }
