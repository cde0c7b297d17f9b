#pragma once
// The commands that open the number-selection windows, for the main window's
// menus and the condition editors. Each runs inside the error guard: an
// exception is shown in the error box and the command ends there.
#include <QString>
#include <functional>
#include <optional>

#include "core/lottery.h"
#include "tickets/ticketsview.h"

class QWidget;
class TDataMod;

// "Numbers Hits" (tickets list menu) and "Numbers Frequency" ("&Tickets(&T)"):
// counts the digits of the tickets file (an error while counting leaves the
// counts as they stand) and shows them in the modal "Numbers Hits" window.
void OpenNumbersHits(QWidget* owner, const Lottery& lottery);

// "Add Bonus Number" (tickets list menu) and "Add Bouns Number" ("&Tickets(&T)"):
// the modal "Add Bouns Numbers" dialog with the lottery's stored settings;
// after OK the tickets file is rewritten with the bonus numbers and the
// tickets view reloaded (page 1), and `showTicketsView` gets the new counts
// for the labels, the grid's hint and the paging state. A rewrite that fails
// leaves the tickets file, the table and the labels as they were.
void OpenAddBonusNumbers(QWidget* owner, const Lottery& lottery, TDataMod& data,
                         const std::function<void(const TicketsView&)>& showTicketsView);

// "Select Number" of the condition editors: the modal number select panel
// with the editor's number box text as its preset; OK hands the chosen
// numbers to `writeNumbers` (the editor sets its number box), Close hands
// nothing. `disabledNumber`: a number whose button the panel disables (the
// second editor's locked number).
void OpenNumberSelectPanel(QWidget* owner, const Lottery& lottery, const QString& preset,
                           const std::function<void(const QString&)>& writeNumbers,
                           std::optional<int> disabledNumber = std::nullopt);
