/*
 * Two dialogs over the lottery table: one adds a lottery, the other makes one current. The
 * creation window starts from the choice the selection window passes to startFromChoice(), checks
 * the typed name against its table, and appends a row from its five boxes. The selection window
 * reuses one list dataset for two queries: a group's states are loaded, copied into the state box,
 * and then replaced by that state's lotteries, so the calls must keep this order. On first show it
 * restores the last group, state and row from Lottery_Set.ini. OK stores the new choice and lets
 * the shell switch lotteries, with a callback that brings the chosen lottery's own filters.
 */
#include "lotteryselectionwindow.h"

#include "app/filterscopy.h"
#include "app/lotterylist.h"
#include "app/ui/shellcommands.h"
#include "core/datamod.h"
#include "core/lottery.h"
#include "core/lotterypaths.h"
#include "core/ui/shellcontext.h"
#include "platform/switchlock.h"
#include "platform/textfile.h"
#include "platform/ui/datasetmodel.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/guard.h"
#include "platform/ui/tcolor.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace {

// Converts each text in turn, keeping the order; an empty vector gives an empty list.
QStringList Items(const std::vector<std::string>& texts) {
    QStringList items;
    for (const auto& t : texts) items << QString::fromStdString(t);
    return items;
}

// An empty string comes back when the box has no current item, for example a group without states.
std::string TextOf(const QComboBox* box) { return box->currentText().toStdString(); }

// The group box: bold maroon text in a larger font.
QComboBox* GroupBox(QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->setObjectName("ComboGroups");
    QFont font = box->font();
    font.setBold(true);
    // A 25 percent larger point size: a 12-point font becomes 15-point.
    font.setPointSizeF(font.pointSizeF() * 1.25);
    box->setFont(font);
    QPalette palette = box->palette();
    palette.setColor(QPalette::ButtonText, TColorToQColor(128));  // maroon
    palette.setColor(QPalette::Text, TColorToQColor(128));
    box->setPalette(palette);
    return box;
}

// Draws each cell's text centred. Only the Match column of the lottery grid uses it.
class CentredDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    // Calling the base first keeps the model's text and colours; the alignment alone is replaced.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        option->displayAlignment = Qt::AlignCenter;
    }
};

}  // namespace

// ------------------------------------------------------------------ creation window

NewLotteryWindow::NewLotteryWindow(QWidget* owner, DataModule& data)
    : ShellDialog(owner, "Create a New Lottery"), lotteryTable_(data.mainConnection, "select * from lottery") {
    setObjectName("NewLotteryForm");
    QWidget* page = singlePage("Create a New Lottery");
    auto* grid = new QGridLayout(page);

    // Left empty here; startFromChoice() fills the groups before the window is shown.
    groupBox_ = GroupBox(page);
    stateLabel_ = new QLabel("State:", page);
    stateLabel_->setObjectName("Label1");
    stateBox_ = new QComboBox(page);
    stateBox_->setObjectName("ComboBoxState");
    stateBox_->setMaxVisibleItems(30);
    fromBox_ = new QComboBox(page);
    fromBox_->setObjectName("RzComboBox2");
    // From has the single value 9, which every new row takes.
    fromBox_->addItem("9");
    matchBox_ = new QComboBox(page);
    matchBox_->setObjectName("RzComboBox3");
    matchBox_->addItems({"3", "4"});
    // Match begins at 3, the first of its two values.
    matchBox_->setCurrentIndex(0);
    nameEdit_ = new QLineEdit(page);
    nameEdit_->setObjectName("Edit1");
    int row = 0;
    // Each call puts a label and its control on the next grid row and makes the label the
    // control's buddy, so the rows follow the call order below.
    auto addRow = [&](QLabel* label, QWidget* control) {
        label->setBuddy(control);
        grid->addWidget(label, row, 0);
        grid->addWidget(control, row++, 1);
    };
    addRow(new QLabel("Group:", page), groupBox_);
    addRow(stateLabel_, stateBox_);
    addRow(new QLabel("From:", page), fromBox_);
    addRow(new QLabel("Match:", page), matchBox_);
    addRow(new QLabel("Name:", page), nameEdit_);
    nameEdit_->setMinimumWidth(220);

    okButton_ = NamedButton("Ok(&S)", "RzBitBtn2", this);
    closeButton_ = NamedButton("Close(&C)", "RzBitBtn3", this);
    buttonRow({}, {okButton_, closeButton_});

    // Only a user's pick emits activated, so startFromChoice() setting the index does not reload
    // the states.
    connect(groupBox_, &QComboBox::activated, this, [this] { Guarded([this] { listStatesOfGroup(); }); });
    connect(okButton_, &QPushButton::clicked, this, [this] { Guarded([this] { onOkClicked(); }); });
    connect(closeButton_, &QPushButton::clicked, this, [this] { Guarded([this] { onCloseClicked(); }); });
    SetTabOrderChain({groupBox_, stateBox_, fromBox_, matchBox_, nameEdit_, okButton_, closeButton_});
    finishLayout();
    // Focus goes to the state box, not to the group box that opens the tab chain.
    stateBox_->setFocus();
}

// Must be called before exec(). The state list is taken as given rather than queried, and a state
// index of -1 leaves no state chosen.
void NewLotteryWindow::startFromChoice(int group, const QStringList& states, int state, const QString& stateCaption) {
    groupBox_->addItems(Items(kLotteryGroups));
    groupBox_->setCurrentIndex(group);
    stateBox_->addItems(states);
    stateBox_->setCurrentIndex(state);
    stateLabel_->setText(stateCaption);
}

void NewLotteryWindow::listStatesOfGroup() {
    const std::string group = TextOf(groupBox_);
    // The caption comes from the group before the states are reloaded.
    stateLabel_->setText(QString::fromStdString(CreationStateLabel(group)));
    OpenStateList(lotteryTable_, group);
    stateBox_->clear();
    stateBox_->addItems(Items(StatesOf(lotteryTable_)));
    // With no states the index is -1, so the new row would get an empty state.
    stateBox_->setCurrentIndex(stateBox_->count() ? 0 : -1);
}

void NewLotteryWindow::onOkClicked() {
    const std::string typed = nameEdit_->text().toStdString();
    // A non-empty refusal is shown, focus goes back to the name, and nothing is appended. The
    // window stays open for another try.
    if (const std::string refusal = NewLotteryNameRefusal(lotteryTable_, typed); !refusal.empty()) {
        Dialogs::ShowMessage(this, QString::fromStdString(refusal));
        nameEdit_->setFocus();
        return;
    }
    // Fields go in the order group, state, name, from, match, each taken from the text its box
    // shows.
    AppendLottery(lotteryTable_, {TextOf(groupBox_), TextOf(stateBox_), typed, TextOf(fromBox_), TextOf(matchBox_)});
    // Reached only after the append; the selection window reloads its list once exec() returns.
    close();
}

void NewLotteryWindow::onCloseClicked() { close(); }

// ------------------------------------------------------------------ selection window

LotterySelectionWindow::LotterySelectionWindow(QWidget* owner, const std::string& appPath, ShellContext& shell)
    : ShellDialog(owner, "Select Lottery"),
      appPath_(appPath),
      shell_(shell),
      data_(shell.dataModule()),
      lotteryList_(std::make_shared<Dataset>(data_.mainConnection, "select * from lottery")) {
    // Lists are read on the first show rather than while the window is built.
    onFirstShow([this] { onShowing(); });
    setObjectName("LotteryForm");
    QWidget* page = singlePage("Select Lottery");
    auto* v = new QVBoxLayout(page);
    auto* boxes = new QGridLayout;
    auto* groupLabel = new QLabel("Group:", page);
    groupBox_ = GroupBox(page);
    // The groups come from kLotteryGroups, with the first chosen until a stored choice replaces
    // it.
    groupBox_->addItems(Items(kLotteryGroups));
    groupBox_->setCurrentIndex(0);
    groupLabel->setBuddy(groupBox_);
    stateLabel_ = new QLabel("State:", page);
    stateLabel_->setObjectName("Label1");
    stateBox_ = new QComboBox(page);
    stateBox_->setObjectName("ComboBoxState");
    stateBox_->setMaxVisibleItems(20);
    stateLabel_->setBuddy(stateBox_);
    boxes->addWidget(groupLabel, 0, 0);
    boxes->addWidget(groupBox_, 0, 1);
    boxes->addWidget(stateLabel_, 1, 0);
    boxes->addWidget(stateBox_, 1, 1);
    v->addLayout(boxes);

    // Reads two columns of the list dataset: the lottery name, 260 wide, and Match, 50 wide.
    lotteriesGrid_ = new DataGrid(lotteryList_, {{"Lottery_Name", "Lottery_Name", 260}, {"Match", "Match", 50}}, page);
    lotteriesGrid_->setObjectName("DBGridEhFBase");
    lotteriesGrid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lotteriesGrid_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Column 1 is Match, centred by the delegate; the name keeps the default alignment.
    lotteriesGrid_->setItemDelegateForColumn(1, new CentredDelegate(lotteriesGrid_));
    // The focused row is drawn on green.
    lotteriesGrid_->setStyleSheet(
        QString("QTableView { selection-background-color: %1; }").arg(TColorToQColor(32768).name()));
    lotteriesGrid_->setMinimumSize(350, 300);
    v->addWidget(lotteriesGrid_);

    newButton_ = NamedButton("New(&N)", "RzBitBtn1", this);
    okButton_ = NamedButton("Ok(&S)", "RzBitBtn2", this);
    closeButton_ = NamedButton("Close(&C)", "RzBitBtn3", this);
    buttonRow({newButton_}, {okButton_, closeButton_});

    connect(groupBox_, &QComboBox::activated, this, [this] { Guarded([this] { listStatesOfGroup(); }); });
    connect(stateBox_, &QComboBox::activated, this, [this] { Guarded([this] { listLotteriesOfState(); }); });
    connect(newButton_, &QPushButton::clicked, this, [this] { Guarded([this] { onNewClicked(); }); });
    connect(okButton_, &QPushButton::clicked, this, [this] { Guarded([this] { onOkClicked(); }); });
    connect(closeButton_, &QPushButton::clicked, this, [this] { Guarded([this] { onCloseClicked(); }); });
    SetTabOrderChain({groupBox_, stateBox_, lotteriesGrid_, newButton_, okButton_, closeButton_});
    finishLayout();
}

// The folder path must already end with a separator, since the name is appended directly.
std::string LotterySelectionWindow::iniPath() const { return appPath_ + "Lottery_Set.ini"; }

// Copies the states now held by the list dataset, so a state list must have been opened on it
// first.
void LotterySelectionWindow::fillStates() {
    stateBox_->clear();
    stateBox_->addItems(Items(StatesOf(lotteryList())));
    stateBox_->setCurrentIndex(stateBox_->count() ? 0 : -1);
}

// With no stored choice, the first group, its first state and that state's lotteries stay listed.
// With one, the restore runs group, states, state, lotteries, row, each step reloading what the
// next reads.
void LotterySelectionWindow::onShowing() {
    OpenStateList(lotteryList(), TextOf(groupBox_));
    fillStates();
    OpenLotteryList(lotteryList(), TextOf(groupBox_), TextOf(stateBox_));
    if (!FileExists(iniPath())) return;
    // A stored choice that no longer fits the lists leaves the first entries chosen.
    const SelectFormState last = ReadSelectFormState(iniPath());
    // Out-of-range stored indices are ignored, keeping the box's current item.
    if (last.group >= 0 && last.group < groupBox_->count()) groupBox_->setCurrentIndex(last.group);
    listStatesOfGroup();
    if (last.state >= 0 && last.state < stateBox_->count()) stateBox_->setCurrentIndex(last.state);
    listLotteriesOfState();
    // The stored row counts from 1: a stored 4 moves to row index 3, and a value below 1 does not
    // move the cursor.
    if (lotteryList().active() && last.recNo >= 1) lotteryList().moveTo(last.recNo - 1);
}

void LotterySelectionWindow::listStatesOfGroup() {
    const std::string group = TextOf(groupBox_);
    stateLabel_->setText(QString::fromStdString(SelectionStateLabel(group)));
    OpenStateList(lotteryList(), group);
    fillStates();
    // Returning here leaves the dataset holding the empty state list.
    if (stateBox_->count() == 0) return;  // no lottery in this group: the grid stays empty
    OpenLotteryList(lotteryList(), group, TextOf(stateBox_));
}

void LotterySelectionWindow::listLotteriesOfState() {
    // Called by the state box, by the restore on first show, and after a lottery is added.
    OpenLotteryList(lotteryList(), TextOf(groupBox_), TextOf(stateBox_));
}

void LotterySelectionWindow::onNewClicked() {
    // A modal window on this stack frame; it is destroyed when this method returns.
    NewLotteryWindow form(this, data_);
    QStringList states;
    for (int i = 0; i < stateBox_->count(); ++i) states << stateBox_->itemText(i);
    // Passes the current group index, a copy of the state items, the state index and the caption,
    // so the new window starts from this window's choice.
    form.startFromChoice(groupBox_->currentIndex(), states, stateBox_->currentIndex(), stateLabel_->text());
    form.exec();
    // The row index is taken before the reload and set again after it; -1, meaning no row, is not
    // restored.
    const int recNo = lotteryList().recNo();
    listLotteriesOfState();
    if (recNo >= 0) lotteryList().moveTo(recNo);
}

void LotterySelectionWindow::onOkClicked() {
    Dataset& list = lotteryList();
    // An inactive or empty list, or one without a Lottery_Name field, closes the window with
    // nothing written and lotteryChosen_ unset.
    if (!list.active() || list.isEmpty() || list.fieldIndex("Lottery_Name") < 0) {
        close();
        return;
    }
    // The choice, the lottery's filters and a new lottery folder's conditions go together.
    const SwitchLock lock = SwitchLock::holdForCommand();
    // The row is stored 1-based, as onShowing expects on the next opening.
    WriteLotteryChoice(iniPath(), SettingsOfRow(list),
                       {groupBox_->currentIndex(), stateBox_->currentIndex(), list.recNo() + 1});
    // The callback given to the shell returns bringOwnFilters' result for the lottery it receives.
    shell_.chooseLottery([this](const Lottery& chosen) { return bringOwnFilters(chosen); });
    // Set on this path only; Close and an empty list leave it unchanged.
    lotteryChosen_ = true;
    close();
}

// Those of the folder of the lottery made current: where they were kept when
// it was left.
bool LotterySelectionWindow::bringOwnFilters(const Lottery& chosen) {
    // Any folder problem means no filters are copied, and the current filter rows stay as they
    // are.
    if (!LotteryFolderProblem(chosen).empty()) return false;
    const std::string filters = LotteryFolderFile(chosen, kFiltersDatabaseName);
    // Only a missing file stops the copy; any other access result continues to it.
    if (FileAccessOf(filters) == FileAccess::Missing) return false;
    // The shell's filter rows are replaced from the file, and true reports that they were.
    ReplaceFilterRows(shell_, filters);
    return true;
}

void LotterySelectionWindow::onCloseClicked() { close(); }

// Closes the list dataset whenever the window closes.
void LotterySelectionWindow::onClosing() { lotteryList().close(); }
