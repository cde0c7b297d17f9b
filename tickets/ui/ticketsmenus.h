#pragma once
// Building blocks of the tickets menus (the tickets list menu of the grid and
// the "&Tickets(&T)" items of the main menu); the tickets panel declares their
// items, each with its command, in one table per menu.
#include <QMenu>
#include <utility>
#include <vector>

struct TicketsMenuState;

// Adds an item that carries its object name.
QAction* AddMenuItem(QMenu* menu, const char* objectName, const char* caption);

// Adds "Load Drawings..." with one item per past-drawings count, "Last 10
// Drawings" to "All Drawings"; each item's data() is its count.
std::vector<QAction*> AddPastDrawingsMenu(QMenu* menu);

// An item of the tickets list menu that needs a ticket on show, with the
// state that enables it.
using TicketsMenuEnable = std::pair<QAction*, bool TicketsMenuState::*>;

// Enables the tickets list menu's items that need a ticket on show.
void ApplyTicketsMenuEnabled(const std::vector<TicketsMenuEnable>& items, const TicketsMenuState& state);
