#pragma once
// The controls of the tickets side's windows that tests read and press, each
// found by the object name the window gives it.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <vector>

#include "platform/ui/datasetmodel.h"
#include "platform/ui/widgets.h"
#include "tickets/ui/ticketspanel.h"

#include "support/namedchild.h"

// "Ok(&O)" and "Cancel(&C)" ("Closel(&C)") of the random and input dialog,
// the page chooser and the number select panel.
inline QPushButton* OkButton(const QObject& form) { return Named<QPushButton>(form, "BitBtnOk"); }
inline QPushButton* CancelButton(const QObject& form) { return Named<QPushButton>(form, "BitBtnCnacel"); }

// ------------------------------------------------------------ the random and input dialog

inline QLabel* PromptLabel(const QObject& form) { return Named<QLabel>(form, "Label1"); }
inline QLabel* ExampleLabel(const QObject& form) { return Named<QLabel>(form, "Label2"); }
inline QLineEdit* AnswerEdit(const QObject& form) { return Named<QLineEdit>(form, "Edit1"); }

// ------------------------------------------------------------ "Numbers Hits" and "Add Bouns Numbers"

inline QPlainTextEdit* HitsMemo(const QObject& form) { return Named<QPlainTextEdit>(form, "Memo"); }
// "Close(&C)" of both windows.
inline QPushButton* CloseButton(const QObject& form) { return Named<QPushButton>(form, "RzBitBtn3"); }
inline QPushButton* BonusOkButton(const QObject& form) { return Named<QPushButton>(form, "RzBitBtn1"); }
inline QComboBox* BonusCountBox(const QObject& form) { return Named<QComboBox>(form, "RzComboBox1"); }
inline QLineEdit* BonusNumbersEdit(const QObject& form) { return Named<QLineEdit>(form, "RzEdit1"); }
inline QCheckBox* BonusRandomCheckBox(const QObject& form) { return Named<QCheckBox>(form, "RzCheckBox1"); }

// ------------------------------------------------------------ the number select panel

// The button of number n (Tag n + 1).
inline DigitButton* NumberButton(const QObject& panel, int number) {
    return Named<DigitButton>(panel, QString("RzButton%1").arg(number + 1));
}
// The buttons of the numbers 0 to 79, in Tag order.
inline std::vector<DigitButton*> NumberButtons(const QObject& panel) {
    return NumberedChildren<DigitButton>(panel, "RzButton%1", 1, 80);
}
inline QLineEdit* ChosenNumbersEdit(const QObject& panel) { return Named<QLineEdit>(panel, "RzEditSel"); }
inline QPushButton* PanelRandomButton(const QObject& panel) { return Named<QPushButton>(panel, "RzButton81"); }
inline QPushButton* PanelInputButton(const QObject& panel) { return Named<QPushButton>(panel, "RzButton82"); }

// ------------------------------------------------------------ the page chooser "Goto Specify Page"

inline QComboBox* PageBox(const QObject& chooser) { return Named<QComboBox>(chooser, "ComboPage"); }

// ------------------------------------------------------------ the "SUM" page

// The box of the digit sum 0 .. 36.
inline QCheckBox* SumTickBox(const QObject& page, int sum) {
    return Named<QCheckBox>(page, QString("sumChecked%1").arg(sum));
}
// The boxes of the sums 0 to 36.
inline std::vector<QCheckBox*> SumTickBoxes(const QObject& page) {
    return NumberedChildren<QCheckBox>(page, "sumChecked%1", 0, 36);
}
inline QPushButton* CheckAllSumsButton(const QObject& page) { return Named<QPushButton>(page, "sumchekedRzBitBtn"); }
inline QPushButton* ClearAllSumsButton(const QObject& page) { return Named<QPushButton>(page, "sumclearRzBitBtn"); }
inline QMenu* PreviousSumsMenu(const QObject& page) { return Named<QMenu>(page, "PopupMenu5"); }
inline QPlainTextEdit* CombinationsMemo(const QObject& page) { return Named<QPlainTextEdit>(page, "sumRzMemo"); }

// ------------------------------------------------------------ the position panel

// Rows, labels and pick boxes by row index 0 .. 3 (positions 1 to 4).
inline QLabel* PositionLabel(const QObject& panel, int row) {
    return Named<QLabel>(panel, QString("Label%1").arg(row + 1));
}
inline QWidget* PositionRow(const QObject& panel, int row) { return PositionLabel(panel, row)->parentWidget(); }
inline QComboBox* PickBox(const QObject& panel, int row) {
    return Named<QComboBox>(panel, QString("RzComboBox%1").arg(row + 1));
}
inline QPushButton* PositionInputButton(const QObject& panel, int row) {
    const char* names[] = {"RzButton82", "RzButton42", "RzButton45", "RzButton48"};
    return Named<QPushButton>(panel, names[row]);
}
inline QPushButton* PositionClearButton(const QObject& panel, int row) {
    const char* names[] = {"RzButton83", "RzButton43", "RzButton46", "RzButton49"};
    return Named<QPushButton>(panel, names[row]);
}
inline QPushButton* PositionAllButton(const QObject& panel, int row) {
    const char* names[] = {"charRzBitBtn", "RzBitBtn2", "RzBitBtn3", "RzBitBtn4"};
    return Named<QPushButton>(panel, names[row]);
}
// The digit button of Tag index + 1: index 10 x row + digit.
inline DigitButton* PositionDigitButton(const QObject& panel, int index) {
    return Named<DigitButton>(panel, QString("RzButton%1").arg(index + 1));
}
inline QPushButton* ClearAllPositionsButton(const QObject& panel) { return Named<QPushButton>(panel, "RzButton41"); }
inline QPushButton* SelectAllPositionsButton(const QObject& panel) { return Named<QPushButton>(panel, "RzButton51"); }
inline QMenu* PicksMenu(const QObject& panel) { return Named<QMenu>(panel, "PopupMenu4"); }
inline QMenu* NumbersMenu(const QObject& panel) { return Named<QMenu>(panel, "PopupMenu1"); }
inline QPushButton* NumbersMenuButton(const QObject& panel) { return Named<QPushButton>(panel, "MenuButtonOne"); }
inline QPlainTextEdit* PositionMemo(const QObject& panel) { return Named<QPlainTextEdit>(panel, "MemInfo"); }

// The random lines of the position panel, laid out on the "Wheel" page of its window.
inline QComboBox* RandomCountBox(const QWidget& panel) { return Named<QComboBox>(*panel.window(), "randomRzComboBox"); }
inline QPushButton* GenerateRandomLinesButton(const QWidget& panel) {
    return Named<QPushButton>(*panel.window(), "RzButton85");
}
inline QListWidget* RandomLinesList(const QWidget& panel) {
    return Named<QListWidget>(*panel.window(), "randomRzListBox");
}

// ------------------------------------------------------------ the tickets panel of the main window

// The one-line picker with the game box and the reduction box.
inline QComboBox* GameBox(const TicketsPanel& panel) {
    return Named<QComboBox>(*panel.pickerArea(), "ballsRzComboBox");
}
inline DigitButton* PickerDigitButton(const TicketsPanel& panel, int digit) {
    return Named<DigitButton>(*panel.pickerArea(), QString("RzButtonOL_%1").arg(digit));
}
inline std::vector<DigitButton*> PickerDigitButtons(const TicketsPanel& panel) {
    return NumberedChildren<DigitButton>(*panel.pickerArea(), "RzButtonOL_%1", 0, 9);
}
inline QPushButton* PickerClearButton(const TicketsPanel& panel) {
    return Named<QPushButton>(*panel.pickerArea(), "RzButton61");
}
inline QPushButton* RundownButton(const TicketsPanel& panel) {
    return Named<QPushButton>(*panel.pickerArea(), "BitBtnBuild");
}
inline QPlainTextEdit* PickedMemo(const TicketsPanel& panel) {
    return Named<QPlainTextEdit>(*panel.pickerArea(), "MemInfoBOX");
}
inline QComboBox* RundownKindBox(const TicketsPanel& panel) {
    return Named<QComboBox>(*panel.pickerArea(), "RzComboBox6");
}
inline QComboBox* ReductionBox(const TicketsPanel& panel) {
    return Named<QComboBox>(*panel.pickerArea(), "wrgRzComboBox");
}
inline QLabel* WrgLabel(const TicketsPanel& panel) { return Named<QLabel>(*panel.pickerArea(), "wrgLabel"); }

// "Clear" and "All" of the "Wheel" page.
inline QPushButton* WheelClearButton(const TicketsPanel& panel) {
    return Named<QPushButton>(*panel.wheelRow(), "RzButton44");
}
inline QPushButton* WheelAllButton(const TicketsPanel& panel) {
    return Named<QPushButton>(*panel.wheelRow(), "RzBitBtn18");
}

// The counters, the tickets grid, its "Menu" and list menu, and the buttons below it.
inline QLabel* PagesLabel(const TicketsPanel& panel) { return Named<QLabel>(*panel.ticketsArea(), "LabelPage"); }
inline QLabel* TicketsLabel(const TicketsPanel& panel) { return Named<QLabel>(*panel.ticketsArea(), "LabelTotal"); }
inline DataGrid* TicketsGrid(const TicketsPanel& panel) {
    return Named<DataGrid>(*panel.ticketsArea(), "DBGridEhTickets");
}
inline QPushButton* ListMenuButton(const TicketsPanel& panel) {
    return Named<QPushButton>(*panel.ticketsArea(), "MenuButtonThree");
}
inline QMenu* ListMenu(const TicketsPanel& panel) { return Named<QMenu>(*panel.ticketsArea()->window(), "PopupMenu3"); }
inline QPushButton* TicketsBarButton(const TicketsPanel& panel, const char* objectName) {
    return Named<QPushButton>(*panel.ticketsArea(), objectName);
}
inline QPushButton* PriorPageButton(const TicketsPanel& panel) { return TicketsBarButton(panel, "BitBtnPrior"); }
inline QPushButton* NextPageButton(const TicketsPanel& panel) { return TicketsBarButton(panel, "BitBtnNext"); }
inline QPushButton* SaveTextButton(const TicketsPanel& panel) { return TicketsBarButton(panel, "BitBtnSaveTxt"); }
inline QPushButton* LoadTextButton(const TicketsPanel& panel) { return TicketsBarButton(panel, "BitBtnLoadTxt"); }
inline QPushButton* DeleteXTagButton(const TicketsPanel& panel) { return TicketsBarButton(panel, "RzBitBtn14"); }
inline QPushButton* ClearTicketsButton(const TicketsPanel& panel) {
    return TicketsBarButton(panel, "BitBtnClearTickets");
}
// The items of "Load Drawings...", "Last 10 Drawings" to "All Drawings".
inline std::vector<QAction*> PastDrawingsItems(const TicketsPanel& panel) {
    const QList<QAction*> items = Named<QMenu>(*ListMenu(panel), "LoadDrawings1")->actions();
    return {items.begin(), items.end()};
}
