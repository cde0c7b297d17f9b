#pragma once
// The commands that open and close the statistics window, for the main
// window's menus and tool bar and for the locked-numbers-and-divisions editor.
// The window is open at most once (OpenedStatisticsWindow() finds it).
#include <string>

#include "core/drawinghistory.h"
#include "core/lottery.h"

class QWidget;
class ShellContext;
class DataModule;

// Every statistics command of the main window. With no window, makes it
// (owned by `owner`, the main window), which shows it and refreshes page 0;
// with one, brings it to the front. The window shows the lottery the shell
// context holds and its history as the drawings file is now. Then makes `page` (0 to 15) the active
// page, which refreshes it unless it already was; -1 (the tool button
// "Statistics") keeps the page. Pages: "Base" (Ctrl+A) 0, "Drawings
// Distributing" 1, "Drawings" 2, "Hot-Cold" 3, "Odd-Even" 4, "Low-High" 5,
// "Successive" 6, "Sum" 7, "Distance" 8, "Range" 9, "AC" 10, "Divided" 11,
// "Multiple" 12, "Locked Number" 13, "Prior Drawing" 14, "Hits && Skip" 15.
void OpenStatistics(QWidget* owner, ShellContext& shell, int page);

// The main window's "Chart/Graph": with no window, makes it as above, focused
// on the third column of the "Base" grid; then runs its "Chart" command. An
// open window charts its page on show and is not brought to the front.
void OpenStatisticsChart(QWidget* owner, ShellContext& shell);

// The "Statistic" button of the locked-numbers-and-divisions editor and of the
// drawings filters editor, by the condition's caption: "Locked Numbers" opens
// page 13, "Divided by 3" to "Divided by 10" page 11 with that divisor
// (refreshed with it even when page 11 was already active), "Multiple Filter"
// page 12, "Hot-Cold Filter" page 3; any other caption does nothing. `editor` is the editor's window: while it is modal
// the statistics window belongs to it (so that it can be used), and stays open after it closes, then belonging to the
// editor's own owner.
void OpenStatisticsForCondition(QWidget* editor, const std::string& conditionCaption, const Lottery& lottery,
                                SharedHistory history, DataModule& dataMod);

// Closes the statistics window when it exists: the shell context's
// lotteryChanging, which the commands that change the lottery or its drawings
// announce first, runs it.
void CloseStatistics();
