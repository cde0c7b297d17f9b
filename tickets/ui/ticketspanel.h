#pragma once
// The tickets side of the main window: the one-line picker with the game box
// and the reduction box, "Clear" and "All" of the "Wheel" page, the tickets
// grid with its counters, paging and list buttons, the tickets list menu and
// the items of the main menu "&Tickets(&T)". The handlers ask the user, call
// the tickets core and show what it returns.
#include <QObject>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "core/numberlist.h"
#include "tickets/ticketsview.h"

class Dataset;
class DataGrid;
class OneLinePicker;
class OneLineWheelRow;
class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QWidget;
class ShellContext;
class TicketsBottomBar;
class TicketsReductionBox;
class TicketsTopBar;

class TicketsPanel : public QObject {
    Q_OBJECT
public:
    // `owner` is the window the panel's widgets, menus and messages belong to.
    TicketsPanel(ShellContext& shell, QWidget* owner);

    // The widgets the main window lays out.
    QWidget* pickerArea() const { return pickerArea_; }
    QWidget* ticketsArea() const { return ticketsArea_; }
    QWidget* wheelRow() const;
    // Adds the panel's items to the main menu "&Tickets(&T)".
    void fillTicketsMenu(QMenu* menu);
    // An item of the tickets list menu or of the panel's main-menu items, by object name.
    QAction* menuItem(const QString& objectName) const;

    // The tickets view reload: page 1 of the tickets file, the counters and the hint.
    void reloadTicketsView();
    // Where the tickets view stands: the page on show and the counters.
    const TicketsPaging& paging() const { return paging_; }
    // Puts the paging state back as the project state saved it (the labels
    // follow with showPageCounters).
    void setPaging(const TicketsPaging& paging) { paging_ = paging; }
    // The labels of the page and ticket counts and the grid's "Current Page: " hint.
    void showPageCounters(bool withHint = true);
    // The digit sums whose tickets the generation builds in place of the
    // rundown, asked for each time it runs: none (the rundown stays) unless
    // the "SUM" page is shown.
    void setSumGeneration(std::function<std::optional<IntList>()> sumsToGenerate);
    // The end of a tickets view reload done elsewhere: the paging state, the
    // counters and the hint (only when the page loaded, unless asked).
    void takeTicketsView(const TicketsView& view, bool hintWhenNotLoaded = true);
    // Enables the ticket reduction box and its label.
    void enableReduction();

    // One-line picker and game box.
    void RzButtonOL_0Click();
    void RzButtonOL_1Click();
    void RzButtonOL_2Click();
    void RzButtonOL_3Click();
    void RzButtonOL_4Click();
    void RzButtonOL_5Click();
    void RzButtonOL_6Click();
    void RzButtonOL_7Click();
    void RzButtonOL_8Click();
    void RzButtonOL_9Click();
    void ShowPickedNumbersInfo();
    void RzButton83Click();
    void RzButton44Click();
    void RzBitBtn18Click();
    void ballsRzComboBoxChange();
    void BitBtnBuildClick();
    // Paging and the page chooser.
    void BitBtnPriorClick();
    void BitBtnNextClick();
    void Goto1Click();
    // Ticket list files, the tickets list menu and the transformations.
    void SavetoTicketsFile1Click();
    void LoadTicketsFile1Click();
    void SaveToTxtFile1Click();
    void LoadFromTxtFile1Click();
    void CopySelected1Click();
    void ClearTickets1Click();
    void PopupMenu3Popup();
    void ArraySmallBig1Click();
    void DeleteTagX1Click();
    void DeleteTag1Click();
    void wrgRzComboBoxChange();
    void RemoveDuplicates1Click();
    // Past drawings as tickets.
    void LoadDrawingsAsTickets(int n);
    void Last10Drawings1Click();
    void Last20Drawings1Click();
    void Last30Drawings1Click();
    void Last50Drawings1Click();
    void Last100Drawings1Click();
    void Last200Drawings1Click();
    void Last500Drawings1Click();
    void AllDrawings1Click();

    QComboBox* ballsRzComboBox = nullptr;            // the game box
    OneLinePicker* Picker = nullptr;                 // kind box, digits, memo, "Rundown"
    OneLineWheelRow* WheelOneLine = nullptr;         // "Clear" and "All" on the "Wheel" page
    TicketsReductionBox* Reduction = nullptr;        // "WRG (ver. 1.0) :" and its box
    QLabel* LabelPage = nullptr;
    QLabel* LabelTotal = nullptr;
    DataGrid* DBGridEhTickets = nullptr;             // its hint names the page on show
    TicketsTopBar* TicketsTop = nullptr;             // "Menu"
    TicketsBottomBar* TicketsBottom = nullptr;       // paging and list buttons
    QMenu* PopupMenu3 = nullptr;                     // the tickets list menu
    std::vector<QAction*> PastDrawings;              // "Last 10 Drawings" .. "All Drawings"

signals:
    // A column of the tickets grid became current.
    void ticketsColumnEntered();

private:
    Dataset& ticketsQuery() const;
    void buildPickerArea();
    void buildTicketsArea();
    void buildListMenu();
    void showPageHint();

    ShellContext& shell_;
    QWidget* owner_;
    QWidget* pickerArea_ = nullptr;
    QWidget* ticketsArea_ = nullptr;
    QMenu* mainMenu_ = nullptr;
    std::function<std::optional<IntList>()> sumsToGenerate_;
    TicketsPaging paging_;
};
