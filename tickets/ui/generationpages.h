#pragma once
// The generation pages of the main window ("Position", "Wheel", "SUM") and how
// the tickets side's panels meet on them: the position panel's commands that
// press the one-line picker's "Clear", the "SUM" page's "Clear All" and the
// generation command; the game box that the position panel and the "SUM" page
// read; the generation that builds the "SUM" page's tickets while that page
// is shown; and the page change.
#include "core/drawinghistory.h"

class PositionPanel;
class QTabWidget;
class QWidget;
class ShellContext;
class SumPage;
class TicketsPanel;

// The page index of "SUM".
constexpr int kSumGenerationPage = 2;
// The game box's items: "Pick 3 Games" and "Pick 4 Games".
constexpr int kPick3Game = 0;
constexpr int kPick4Game = 1;

// Connects the panels; `ticketTypeBox` is the box that the page change shows
// on "Position" only. Call once, after the pages hold their panels.
void ConnectGenerationPages(TicketsPanel& tickets, PositionPanel& position, SumPage& sum, QTabWidget& pages,
                            QWidget* ticketTypeBox);

// The page change: the generate button's caption, and the ticket-type box
// shown on "Position" only.
void ShowGenerationPage(TicketsPanel& tickets, const QTabWidget& pages, QWidget* ticketTypeBox);

// The history of the lottery's drawings file as the file is now: read again
// when it changed since it was read, empty when the file is missing.
SharedHistory DrawingsFileHistory(ShellContext& shell);
