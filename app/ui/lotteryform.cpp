/*
 * Two dialogs over the lottery table: one adds a lottery, the other makes one current. The
 * creation window checks the typed name against its table and appends a row built from its five
 * boxes. The selection window reuses one list dataset for two queries: OpenStateList loads a
 * group's states into it, fillStates copies them into the state box, and OpenLotteryList then
 * reloads it with that state's lotteries, so these calls must run in this order. On first show the
 * window restores the last group, state and row from Lottery_Set.ini. OK writes the new choice
 * there and hands the switch to the shell, with a callback that brings the chosen lottery's own
 * filters.
 */
#include "lotteryform.h"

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

// Keeps the order of the given texts; an empty vector gives an empty list.
QStringList Items(const std::vector<std::string>& texts) {
    QStringList items;
    for (const auto& t : texts) items << QString::fromStdString(t);
    return items;
}

// Gives an empty string when the box has no current item, as after a fill that found no states.
std::string TextOf(const QComboBox* box) { return box->currentText().toStdString(); }

// The group box: bold maroon text in a larger font.
QComboBox* GroupBox(QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->setObjectName("ComboGroups");
    QFont font = box->font();
    font.setBold(true);
    // Scales the point size by a quarter: an 8-point font becomes 10-point.
    font.setPointSizeF(font.pointSizeF() * 1.25);
    box->setFont(font);
    QPalette palette = box->palette();
    palette.setColor(QPalette::ButtonText, TColorToQColor(128));  // maroon
    palette.setColor(QPalette::Text, TColorToQColor(128));
    box->setPalette(palette);
    return box;
}

// Centres the text of each cell it draws; it is set below on the Match column only.
class CentredDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    // The base fills the option from the model first. Only the alignment is then overwritten, so
    // text, font and colours stay as the model gave them.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        option->displayAlignment = Qt::AlignCenter;
    }
};

}  // namespace

// ------------------------------------------------------------------ creation window

TNewLotteryForm::TNewLotteryForm(QWidget* owner, TDataMod& data)
    : ShellDialog(owner, "Create a New Lottery"), lotteryTable_(data.mainConnection, "select * from lottery") {
    setObjectName("NewLotteryForm");
    QWidget* page = singlePage("Create a New Lottery");
    auto* grid = new QGridLayout(page);

    // Created empty: its groups, states and state caption are put in by the window that opens this
    // one.
    ComboGroups = GroupBox(page);
    Label1 = new QLabel("State:", page);
    Label1->setObjectName("Label1");
    ComboBoxState = new QComboBox(page);
    ComboBoxState->setObjectName("ComboBoxState");
    ComboBoxState->setMaxVisibleItems(30);
    fromBox = new QComboBox(page);
    fromBox->setObjectName("RzComboBox2");
    // From offers a single value, so every new row takes it.
    fromBox->addItem("9");
    matchBox = new QComboBox(page);
    matchBox->setObjectName("RzComboBox3");
    matchBox->addItems({"3", "4"});
    // Match starts on its first value, 3.
    matchBox->setCurrentIndex(0);
    Edit1 = new QLineEdit(page);
    Edit1->setObjectName("Edit1");
    int row = 0;
    // Places each label beside its control on the next grid row and makes it the control's buddy,
    // so the rows follow the call order below.
    auto addRow = [&](QLabel* label, QWidget* control) {
        label->setBuddy(control);
        grid->addWidget(label, row, 0);
        grid->addWidget(control, row++, 1);
    };
    addRow(new QLabel("Group:", page), ComboGroups);
    addRow(Label1, ComboBoxState);
    addRow(new QLabel("From:", page), fromBox);
    addRow(new QLabel("Match:", page), matchBox);
    addRow(new QLabel("Name:", page), Edit1);
    Edit1->setMinimumWidth(220);

    okButton = NamedButton("Ok(&S)", "RzBitBtn2", this);
    closeButton = NamedButton("Close(&C)", "RzBitBtn3", this);
    buttonRow({}, {okButton, closeButton});

    // activated fires only on a user choice, not on setCurrentIndex, so seeding the boxes from
    // outside does not reload the states.
    connect(ComboGroups, &QComboBox::activated, this, [this] { Guarded([this] { ComboGroupsChange(); }); });
    connect(okButton, &QPushButton::clicked, this, [this] { Guarded([this] { onOkClicked(); }); });
    connect(closeButton, &QPushButton::clicked, this, [this] { Guarded([this] { onCloseClicked(); }); });
    SetTabOrderChain({ComboGroups, ComboBoxState, fromBox, matchBox, Edit1, okButton, closeButton});
    finishLayout();
    // Focus starts on the state box rather than on the first box of the tab chain.
    ComboBoxState->setFocus();
}

void TNewLotteryForm::ComboGroupsChange() {
    const std::string group = TextOf(ComboGroups);
    Label1->setText(QString::fromStdString(CreationStateLabel(group)));
    OpenStateList(lotteryTable_, group);
    ComboBoxState->clear();
    ComboBoxState->addItems(Items(StatesOf(lotteryTable_)));
    // An empty list leaves index -1, so TextOf gives an empty state for the new row.
    ComboBoxState->setCurrentIndex(ComboBoxState->count() ? 0 : -1);
}

void TNewLotteryForm::onOkClicked() {
    const std::string typed = Edit1->text().toStdString();
    // An empty refusal means the name is accepted. Otherwise the message shows, focus returns to
    // the name, and the window stays open with nothing written.
    if (const std::string refusal = NewLotteryNameRefusal(lotteryTable_, typed); !refusal.empty()) {
        Dialogs::ShowMessage(this, QString::fromStdString(refusal));
        Edit1->setFocus();
        return;
    }
    // The row takes group, state, name, from and match in that order, each as the text shown in
    // its box.
    AppendLottery(lotteryTable_,
                  {TextOf(ComboGroups), TextOf(ComboBoxState), typed, TextOf(fromBox), TextOf(matchBox)});
    // Closes only after a successful append; the opener reloads its list when exec() returns.
    close();
}

void TNewLotteryForm::onCloseClicked() { close(); }

// ------------------------------------------------------------------ selection window

TLotteryForm::TLotteryForm(QWidget* owner, const std::string& appPath, ShellContext& shell)
    : ShellDialog(owner, "Select Lottery"),
      appPath_(appPath),
      shell_(shell),
      data_(shell.dataModule()),
      lotteryList_(std::make_shared<Dataset>(data_.mainConnection, "select * from lottery")) {
    // Loading waits for the first show, so the lists are read only when the window appears.
    onFirstShow([this] { onShowing(); });
    setObjectName("LotteryForm");
    QWidget* page = singlePage("Select Lottery");
    auto* v = new QVBoxLayout(page);
    auto* boxes = new QGridLayout;
    auto* groupLabel = new QLabel("Group:", page);
    ComboGroups = GroupBox(page);
    // The groups come from kLotteryGroups with the first one chosen; the states are filled on
    // first show.
    ComboGroups->addItems(Items(kLotteryGroups));
    ComboGroups->setCurrentIndex(0);
    groupLabel->setBuddy(ComboGroups);
    Label1 = new QLabel("State:", page);
    Label1->setObjectName("Label1");
    ComboBoxState = new QComboBox(page);
    ComboBoxState->setObjectName("ComboBoxState");
    ComboBoxState->setMaxVisibleItems(20);
    Label1->setBuddy(ComboBoxState);
    boxes->addWidget(groupLabel, 0, 0);
    boxes->addWidget(ComboGroups, 0, 1);
    boxes->addWidget(Label1, 1, 0);
    boxes->addWidget(ComboBoxState, 1, 1);
    v->addLayout(boxes);

    // Shows two columns of the list dataset: the name, 260 wide, and Match, 50 wide.
    lotteriesGrid = new DataGrid(lotteryList_, {{"Lottery_Name", "Lottery_Name", 260}, {"Match", "Match", 50}}, page);
    lotteriesGrid->setObjectName("DBGridEhFBase");
    lotteriesGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lotteriesGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    // Column 1 is Match, the only centred column.
    lotteriesGrid->setItemDelegateForColumn(1, new CentredDelegate(lotteriesGrid));
    // The focused row is drawn on green.
    lotteriesGrid->setStyleSheet(
        QString("QTableView { selection-background-color: %1; }").arg(TColorToQColor(32768).name()));
    lotteriesGrid->setMinimumSize(350, 300);
    v->addWidget(lotteriesGrid);

    newButton = NamedButton("New(&N)", "RzBitBtn1", this);
    okButton = NamedButton("Ok(&S)", "RzBitBtn2", this);
    closeButton = NamedButton("Close(&C)", "RzBitBtn3", this);
    buttonRow({newButton}, {okButton, closeButton});

    connect(ComboGroups, &QComboBox::activated, this, [this] { Guarded([this] { ComboGroupsChange(); }); });
    connect(ComboBoxState, &QComboBox::activated, this, [this] { Guarded([this] { ComboBoxStateChange(); }); });
    connect(newButton, &QPushButton::clicked, this, [this] { Guarded([this] { onNewClicked(); }); });
    connect(okButton, &QPushButton::clicked, this, [this] { Guarded([this] { onOkClicked(); }); });
    connect(closeButton, &QPushButton::clicked, this, [this] { Guarded([this] { onCloseClicked(); }); });
    SetTabOrderChain({ComboGroups, ComboBoxState, lotteriesGrid, newButton, okButton, closeButton});
    finishLayout();
}

// appPath_ is joined without a separator, so it must already end with one.
std::string TLotteryForm::iniPath() const { return appPath_ + "Lottery_Set.ini"; }

// Reads the states from the list dataset, so OpenStateList must have loaded it just before.
void TLotteryForm::fillStates() {
    ComboBoxState->clear();
    ComboBoxState->addItems(Items(StatesOf(lotteryList())));
    ComboBoxState->setCurrentIndex(ComboBoxState->count() ? 0 : -1);
}

// Without a stored choice, the first group, its first state and their lotteries stay listed. With
// one, each step reloads what depends on it: the group, its states, the state, its lotteries, and
// then the row.
void TLotteryForm::onShowing() {
    OpenStateList(lotteryList(), TextOf(ComboGroups));
    fillStates();
    OpenLotteryList(lotteryList(), TextOf(ComboGroups), TextOf(ComboBoxState));
    if (!FileExists(iniPath())) return;
    // A stored choice that no longer fits the lists leaves the first entries chosen.
    const SelectFormState last = ReadSelectFormState(iniPath());
    // A stored index is used only when it fits the current box; otherwise the box keeps its
    // current item.
    if (last.group >= 0 && last.group < ComboGroups->count()) ComboGroups->setCurrentIndex(last.group);
    ComboGroupsChange();
    if (last.state >= 0 && last.state < ComboBoxState->count()) ComboBoxState->setCurrentIndex(last.state);
    ComboBoxStateChange();
    // The stored row is 1-based: a stored 3 moves to row index 2, and 0 or less leaves the cursor
    // where it is.
    if (lotteryList().active() && last.recNo >= 1) lotteryList().moveTo(last.recNo - 1);
}

void TLotteryForm::ComboGroupsChange() {
    const std::string group = TextOf(ComboGroups);
    Label1->setText(QString::fromStdString(SelectionStateLabel(group)));
    OpenStateList(lotteryList(), group);
    fillStates();
    if (ComboBoxState->count() == 0) return;  // no lottery in this group: the grid stays empty
    OpenLotteryList(lotteryList(), group, TextOf(ComboBoxState));
}

// Reloads the lotteries for the current group and state; it is called by the state box and after a
// lottery is added.
void TLotteryForm::ComboBoxStateChange() { OpenLotteryList(lotteryList(), TextOf(ComboGroups), TextOf(ComboBoxState)); }

void TLotteryForm::onNewClicked() {
    // The new window is modal and lives on this stack frame. Its public widgets get copies of this
    // window's groups, state items, indices and caption.
    TNewLotteryForm form(this, data_);
    form.ComboGroups->addItems(Items(kLotteryGroups));
    form.ComboGroups->setCurrentIndex(ComboGroups->currentIndex());
    for (int i = 0; i < ComboBoxState->count(); ++i) form.ComboBoxState->addItem(ComboBoxState->itemText(i));
    form.ComboBoxState->setCurrentIndex(ComboBoxState->currentIndex());
    form.Label1->setText(Label1->text());
    form.exec();
    // The row index is noted before the reload and moved back to after it. A -1, meaning no row,
    // is not restored.
    const int recNo = lotteryList().recNo();
    ComboBoxStateChange();
    if (recNo >= 0) lotteryList().moveTo(recNo);
}

void TLotteryForm::onOkClicked() {
    Dataset& list = lotteryList();
    // With no lottery to choose, the window just closes: nothing is written and LotteryChosen is
    // left unset.
    if (!list.active() || list.isEmpty() || list.fieldIndex("Lottery_Name") < 0) {
        close();
        return;
    }
    // The choice, the lottery's filters and a new lottery folder's conditions go together.
    const SwitchLock lock = SwitchLock::HoldForCommand();
    WriteLotteryChoice(iniPath(), SettingsOfRow(list),
                       {ComboGroups->currentIndex(), ComboBoxState->currentIndex(), list.recNo() + 1});
    // The callback handed to the shell returns bringOwnFilters' result for the lottery it is
    // given.
    shell_.chooseLottery([this](const Lottery& chosen) { return bringOwnFilters(chosen); });
    // Set only on this path; Close and an empty list leave it as it was.
    LotteryChosen = true;
    close();
}

// Those of the folder of the lottery made current: where they were kept when
// it was left.
bool TLotteryForm::bringOwnFilters(const Lottery& chosen) {
    // A folder problem of any kind means no filters are brought, and the current filter rows are
    // left untouched.
    if (!LotteryFolderProblem(chosen).empty()) return false;
    const std::string filters = LotteryFolderFile(chosen, kFiltersDatabaseName);
    // Only a missing file stops here; any other access result goes on to the copy.
    if (FileAccessOf(filters) == FileAccess::Missing) return false;
    // The shell's filter rows are replaced by those of the file, and true reports that this
    // happened.
    ReplaceFilterRows(shell_, filters);
    return true;
}

void TLotteryForm::onCloseClicked() { close(); }

// Closes the list dataset when the window closes.
void TLotteryForm::onClosing() { lotteryList().close(); }
