/*
 * Builds the tickets menu items: plain items named by object name, the "Load Drawings..." submenu
 * with one item per past-drawings count, and the enabling of items through pointers to bool
 * members of a menu state.
 */
#include "ticketsmenus.h"

#include "tickets/pastdrawings.h"
#include "tickets/ticketlistfiles.h"

namespace {

QString PastDrawingsName(const PastDrawingsItem& item) {
    // The object name comes from the count: kAllDrawings gives "AllDrawings1", and a count of 10
    // gives "Last10Drawings1".
    return item.count == kAllDrawings ? QString("AllDrawings1") : QString("Last%1Drawings1").arg(item.count);
}

}  // namespace

QAction* AddMenuItem(QMenu* menu, const char* objectName, const char* caption) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(objectName);
    return action;
}

std::vector<QAction*> AddPastDrawingsMenu(QMenu* menu) {
    QMenu* submenu = menu->addMenu("Load Drawings...");
    submenu->setObjectName("LoadDrawings1");
    // The submenu and its action in the parent menu both carry the name, so either can be found by
    // it.
    submenu->menuAction()->setObjectName("LoadDrawings1");
    std::vector<QAction*> items;
    for (const PastDrawingsItem& item : PastDrawingsItems()) {
        QAction* action = submenu->addAction(QString::fromStdString(item.caption));
        action->setObjectName(PastDrawingsName(item));
        action->setData(item.count);
        items.push_back(action);
    }
    return items;
}

void ApplyTicketsMenuEnabled(const std::vector<TicketsMenuEnable>& items, const TicketsMenuState& state) {
    // Each pair's member pointer picks the flag of `state` that enables its action.
    for (const auto& [action, enabled] : items) action->setEnabled(state.*enabled);
}
