#include "ticketsmenus.h"

#include "tickets/pastdrawings.h"
#include "tickets/ticketlistfiles.h"

namespace {

QAction* addItem(QMenu* menu, const char* objectName, const char* caption) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(objectName);
    return action;
}

QString pastDrawingsName(const PastDrawingsItem& item) {
    return item.count == kAllDrawings ? QString("AllDrawings1") : QString("Last%1Drawings1").arg(item.count);
}

}  // namespace

TicketsListMenu::TicketsListMenu(QWidget* parent) : QMenu(parent) {
    setObjectName("PopupMenu3");
    SaveToTxtFile1 = addItem(this, "SaveToTxtFile1", "Save To Txt File");
    LoadFromTxtFile1 = addItem(this, "LoadFromTxtFile1", "Load From Txt File");
    addSeparator();
    Goto1 = addItem(this, "Goto1", "Goto Specify Page");
    addSeparator();
    SavetoTicketsFile1 = addItem(this, "SavetoTicketsFile1", "Save Tickets File");
    LoadTicketsFile1 = addItem(this, "LoadTicketsFile1", "Load Tickets File");
    addSeparator();
    LoadDrawings1 = addMenu("Load Drawings...");
    LoadDrawings1->setObjectName("LoadDrawings1");
    for (const PastDrawingsItem& item : PastDrawingsItems()) {
        QAction* action = LoadDrawings1->addAction(QString::fromStdString(item.caption));
        action->setObjectName(pastDrawingsName(item));
        action->setData(item.count);
        PastDrawings.push_back(action);
    }
    FormateExport1 = addItem(this, "FormateExport1", "Formate Export...");
    addSeparator();
    ArraySmallBig1 = addItem(this, "ArraySmallBig1", "Array: Low->High");
    RemoveDuplicates1 = addItem(this, "RemoveDuplicates1", "Remove Duplicates");
    CopySelected1 = addItem(this, "CopySelected1", "Copy Selected...");
    addSeparator();
    AddBonusNumber1 = addItem(this, "AddBonusNumber1", "Add Bonus Number");
    StatNumbersCont1 = addItem(this, "StatNumbersCont1", "Numbers Hits");
    addSeparator();
    DeleteTagX1 = addItem(this, "DeleteTagX1", "Delete 'x' Tag Tickets");
    DeleteTag1 = addItem(this, "DeleteTag1", "Delete  ' ' Tag Tickets");
    ClearTickets1 = addItem(this, "ClearTickets1", "Clear All Tickets...");
    addSeparator();
    PrintTickets2 = addItem(this, "PrintTickets2", "Print Tickets");
    ShowLastFilteringReport2 = addItem(this, "ShowLastFilteringReport2", "Filters Report");
}

void TicketsListMenu::ApplyEnabled(const TicketsMenuState& state) {
    const std::pair<QAction*, bool> items[] = {
        {Goto1, state.gotoPage},           {SavetoTicketsFile1, state.saveTicketsFile},
        {SaveToTxtFile1, state.saveToTxtFile}, {ArraySmallBig1, state.sortNumbers},
        {CopySelected1, state.copySelected}, {AddBonusNumber1, state.addBonusNumber},
        {StatNumbersCont1, state.numbersHits}, {DeleteTagX1, state.deleteXTag},
        {DeleteTag1, state.deleteBlankTag},  {ClearTickets1, state.clearAllTickets}};
    for (const auto& [action, enabled] : items) action->setEnabled(enabled);
}

TicketsMainMenu::TicketsMainMenu(QWidget* parent) : QMenu("&Tickets(&T)", parent) {
    setObjectName("Tickets1");
    TicketsGenerate1 = addItem(this, "TicketsGenerate1", "Tickets Generate ");
    TicketsGenerate1->setShortcut(QKeySequence(Qt::Key_F9));
    addSeparator();
    SavetoTicketsFile2 = addItem(this, "SavetoTicketsFile2", "Save Tickets File");
    LoadTicketsFile2 = addItem(this, "LoadTicketsFile2", "Load Tickets File");
    SaveToTxtFile2 = addItem(this, "SaveToTxtFile2", "Save To Txt File");
    LoadFromTxtFile2 = addItem(this, "LoadFromTxtFile2", "Load From Txt File");
    addSeparator();
    ArraySmallBig2 = addItem(this, "ArraySmallBig2", "Array: Low->High");
    DeleteTagX2 = addItem(this, "DeleteTagX2", "Delete 'x' Tag Tickets");
    DeleteTag2 = addItem(this, "DeleteTag2", "Delete  ' ' Tag Tickets");
    ClearTickets2 = addItem(this, "ClearTickets2", "Clear All Tickets...");
}
