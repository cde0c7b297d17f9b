#pragma once
// The commands that open the number-selection windows, for the main window's
// menus and the condition editors. Each runs inside the error guard: an
// exception is shown in the error box and the command ends there.
#include <QString>
#include <functional>
#include <optional>

#include "core/lottery.h"

class QWidget;

// "Numbers Hits" (tickets list menu) and "Numbers Frequency" ("&Tickets(&T)"):
// counts the digits of the tickets file (an error while counting leaves the
// counts as they stand) and shows them in the modal "Numbers Hits" window.
void OpenNumbersHits(QWidget* owner, const Lottery& lottery);

// "Add Bonus Number" (tickets list menu) and "Add Bouns Number" ("&Tickets(&T)"):
// the modal "Add Bouns Numbers" dialog with the lottery's stored settings;
// after OK the tickets file is rewritten with the bonus numbers and
// `reloadTicketsView` (the tickets panel's reload) shows page 1 of it, the
// new counts in the labels, the grid's hint and the paging state. A rewrite
// that fails leaves the tickets file, the table and the labels as they were.
void OpenAddBonusNumbers(QWidget* owner, const Lottery& lottery, const std::function<void()>& reloadTicketsView);

// "Select Number" of the condition editors: the modal number select panel
// with the editor's number box text as its preset; OK hands the chosen
// numbers to `writeNumbers` (the editor sets its number box), Close hands
// nothing. `disabledNumber`: a number whose button the panel disables (the
// second editor's locked number).
void OpenNumberSelectPanel(QWidget* owner, const Lottery& lottery, const QString& preset,
                           const std::function<void(const QString&)>& writeNumbers,
                           std::optional<int> disabledNumber = std::nullopt);
