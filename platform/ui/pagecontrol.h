#pragma once
// A page control some of whose pages have no tab on show: such a page shows
// only when a command makes it the current page (setCurrentIndex), and while
// it is current no tab is drawn as the current one. (Qt's own tab bar draws
// the current tab even when hidden, as a stray piece of its caption at the
// bar's corner.)
#include <QTabWidget>

class PageControl : public QTabWidget {
    Q_OBJECT
public:
    explicit PageControl(QWidget* parent = nullptr);
};
