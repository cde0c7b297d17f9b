#pragma once
// A page control some of whose pages have no tab on show: such a page shows
// only when a command makes it the current page (setCurrentIndex), and while
// it is current no tab is drawn as the current one. (Qt's own tab bar draws
// the current tab even when hidden, as a stray piece of its caption at the
// bar's corner.) The keys and the wheel that turn the pages (the arrows on
// the tabs, Ctrl+Tab and Ctrl+Shift+Tab) pass such a page by, as they pass a
// disabled one. Assistive technology sees such a tab as hidden
// (platform/ui/pagetabsaccessible.h).
#include <QTabWidget>

class PageControl : public QTabWidget {
    Q_OBJECT
public:
    explicit PageControl(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// The page that a step of `step` pages (-1 back, 1 on) from `from` turns to,
// passing the pages without a tab on show or disabled; `wrap` goes round past
// either end. -1 when there is none.
int NextShownTab(const QTabBar& tabs, int from, int step, bool wrap);
