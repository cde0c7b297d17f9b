/*
 * Edits a drawings filter over a chosen stretch of drawing history, either as a list of drawings
 * to delete from tickets or as hot and cold numbers, each with a condition. Configure sets the
 * kind and loads the stored memo; FormShow, run on first show, fills the From and To boxes with
 * drawing labels, restores the kind's saved range and position ticks and lists the drawings in
 * range. In hot/cold mode, changes to the range, the positions or the list rerank the numbers.
 * BitBtnOkClick saves the range settings, writes the memo to the current filter row and closes.
 */
#include "editors/ui/adv3form.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

#include "core/datamod.h"
#include "core/lotterypaths.h"
#include "editors/conditionitems.h"
#include "editors/conditionkinds.h"
#include "editors/drawingsfilter.h"
#include "editors/ui/editorwidgets.h"
#include "editors/filtercommands.h"
#include "editors/labelrange.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/guard.h"
#include "statistics/ui/statisticcommands.h"

namespace {

QLineEdit* BoldEdit(const char* name, QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    QFont bold = edit->font();
    bold.setBold(true);
    edit->setFont(bold);
    return edit;
}

QLabel* NamedLabel(const QString& text, const char* name, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

// Nothing selected gives no label; otherwise the view points into the caller's text, which must
// outlive its use.
std::optional<std::string_view> ChosenLabel(const QComboBox* box, std::string& text) {
    if (box->currentIndex() < 0) return std::nullopt;
    text = box->currentText().toStdString();
    return text;
}

}  // namespace

Tadv3Form::Tadv3Form(QWidget* owner, const EditorContext& context)
    : ConditionListForm(owner, context, "Label3", "Filtering Contain Position:", "History drawings:") {
    // FormShow reads kind_, so Configure has to run before the form first shows.
    onFirstShow([this] { FormShow(); });
    setObjectName("adv3Form");
    setWindowTitle("Drawings Filter");
    Label1 = NamedLabel("From:", "Label1", TabSheet1);
    fromComboBox = new QComboBox(TabSheet1);
    fromComboBox->setObjectName("fromComboBox");
    Label4 = NamedLabel("To:", "Label4", TabSheet1);
    toComboBox = new QComboBox(TabSheet1);
    toComboBox->setObjectName("toComboBox");
    for (QComboBox* box : {fromComboBox, toComboBox}) {
        box->setMaxVisibleItems(20);
        box->setMinimumWidth(110);
    }
    Label1->setBuddy(fromComboBox);
    Label4->setBuddy(toComboBox);
    Label5 = NamedLabel("Delete History Drawings From Tickets.", "Label5", TabSheet1);
    Label6 = NamedLabel("Hot Numbers:", "Label6", TabSheet1);
    RzEdit1 = BoldEdit("RzEdit1", TabSheet1);
    tjLabel = NamedLabel("Condition:", "tjLabel", TabSheet1);
    fconditionEdit = BoldEdit("fconditionEdit", TabSheet1);
    Label7 = NamedLabel("Cold Numbers:", "Label7", TabSheet1);
    RzEdit2 = BoldEdit("RzEdit2", TabSheet1);
    tjLabel2 = NamedLabel("Condition:", "tjLabel2", TabSheet1);
    fconditionEdit2 = BoldEdit("fconditionEdit2", TabSheet1);
    Label6->setBuddy(RzEdit1);
    tjLabel->setBuddy(fconditionEdit);
    Label7->setBuddy(RzEdit2);
    tjLabel2->setBuddy(fconditionEdit2);
    StatisticBitBtn = NamedButton("Statistic", "StatisticBitBtn", TabSheet1);
    // Hot and cold controls start hidden; Configure shows them for every kind except the
    // delete-history one.
    for (QWidget* hidden : std::initializer_list<QWidget*>{Label6, RzEdit1, tjLabel, fconditionEdit, Label7, RzEdit2,
                                                           tjLabel2, fconditionEdit2, StatisticBitBtn}) {
        hidden->hide();
    }
    // toComboBox gets the same handler in FormShow, once its labels are in.
    connect(fromComboBox, &QComboBox::activated, this, [this] { Guarded([this] { fromComboBoxChange(); }); });
    // textChanged also fires when RefreshHotColdNumbers writes the edit, so the cold hint follows
    // each ranking.
    connect(RzEdit2, &QLineEdit::textChanged, this, [this] { Guarded([this] { RzEdit2Change(); }); });
    OnClick(StatisticBitBtn, this, &Tadv3Form::StatisticBitBtnClick);
    RzEdit1->installEventFilter(this);

    auto* page = new QVBoxLayout;
    page->addLayout(positionsRow());
    auto* range = new QHBoxLayout;
    range->addWidget(Label1);
    range->addWidget(fromComboBox);
    range->addWidget(Label4);
    range->addWidget(toComboBox);
    range->addStretch();
    page->addLayout(range);
    auto* body = new QHBoxLayout;
    body->addLayout(listColumn(), 1);
    auto* side = new QGridLayout;
    side->addWidget(delBitBtn, 0, 0);
    side->addWidget(delallBitBtn, 1, 0);
    side->addWidget(editBitBtn, 2, 0);
    side->addWidget(Label5, 3, 0, 1, 2);
    side->addWidget(Label6, 4, 0);
    side->addWidget(RzEdit1, 4, 1);
    side->addWidget(tjLabel, 5, 0);
    side->addWidget(fconditionEdit, 5, 1);
    side->addWidget(Label7, 6, 0);
    side->addWidget(RzEdit2, 6, 1);
    side->addWidget(tjLabel2, 7, 0);
    side->addWidget(fconditionEdit2, 7, 1);
    side->addWidget(StatisticBitBtn, 8, 1);
    side->setRowStretch(9, 1);
    body->addLayout(side);
    page->addLayout(body);
    layOut(page, nullptr);
    SetTabOrderChain({fromComboBox, toComboBox, seposCheckList, selallBitBtn, clearBitBtn, conListBox, delBitBtn,
                      delallBitBtn, editBitBtn, RzEdit1, fconditionEdit, RzEdit2, fconditionEdit2, StatisticBitBtn,
                      saveBitBtn, loadBitBtn, BitBtnOk, BitBtnCnacel, RzBitBtn2});
    fromComboBox->setFocus();
}

void Tadv3Form::Configure(int kind, const std::string& memo) {
    kind_ = kind;
    setWindowTitle(QString::fromStdString(ConditionKindName(kind)));
    // The delete list comes back from the memo only when one is stored; the hot and cold controls
    // stay hidden.
    if (kind == kDeleteHistoryKind) {
        if (!memo.empty()) SetListItems(conListBox, ReadDrawingsMemo(memo).items);
        return;
    }
    for (QWidget* shown : std::initializer_list<QWidget*>{Label6, tjLabel, Label7, tjLabel2, RzEdit1, RzEdit2,
                                                          StatisticBitBtn, fconditionEdit, fconditionEdit2}) {
        shown->show();
    }
    Label5->hide();
    const HotColdTexts stored = ReadHotColdMemo(memo);
    RzEdit1->setText(QString::fromStdString(stored.hotNumbers));
    fconditionEdit->setText(QString::fromStdString(stored.hotCondition));
    RzEdit2->setText(QString::fromStdString(stored.coldNumbers));
    fconditionEdit2->setText(QString::fromStdString(stored.coldCondition));
}

// The visibility Configure set for RzEdit1 doubles as the mode flag; isVisibleTo answers even
// before the form is on screen.
bool Tadv3Form::hotCold() const { return RzEdit1->isVisibleTo(this); }

// Each kind has its own settings file and section inside the lottery's folder.
std::string Tadv3Form::settingsPath() const {
    return LotteryFolderFile(context_.lottery, DrawingsFilterFileOf(kind_).fileName);
}

void Tadv3Form::FormShow() {
    const Lottery& lottery = context_.lottery;
    const DrawingHistory& history = context_.drawings();
    fillPositions({});
    QStringList labels;
    labels.reserve(static_cast<qsizetype>(history.size()));
    for (size_t i = 0; i < history.size(); ++i) labels << QString::fromStdString(std::string(history.label(i)));
    fromComboBox->addItems(labels);
    toComboBox->addItems(labels);
    connect(toComboBox, &QComboBox::activated, this, [this] { Guarded([this] { fromComboBoxChange(); }); });
    // Read after the boxes are filled, so that the stored indexes can be checked against their
    // counts below.
    const DrawingsFilterSettings settings = ReadDrawingsFilterSettings(
        settingsPath(), DrawingsFilterFileOf(kind_).section, history.size(), lottery.matchCount, lottery.bonusCount);
    // An index outside a box leaves it without a selection.
    fromComboBox->setCurrentIndex(settings.fromIndex < fromComboBox->count() ? std::max(-1, settings.fromIndex) : -1);
    // For example, a stored toIndex of 120 with 100 labels gives -1, as does any negative index
    // through std::max.
    toComboBox->setCurrentIndex(settings.toIndex < toComboBox->count() ? std::max(-1, settings.toIndex) : -1);
    seposCheckList->setTicks(settings.ticks);
    if (kind_ == kHotColdKind) {
        // The hot and cold boxes keep what the stored memo gave them until the user changes something.
        listRange();
        // Only this mode reacts to user ticks; the delete list does not depend on positions.
        connect(seposCheckList, &CheckList::userTicked, this, [this] { Guarded([this] { seposCheckListChange(); }); });
    } else {
        // The delete-history kind lists the range at once; hotCold is false there, so no ranking
        // runs.
        fromComboBoxChange();
    }
    refreshTotal();
}

void Tadv3Form::listRange() {
    const DrawingHistory& history = context_.drawings();
    std::string from, to;
    // An unselected box passes no label, leaving that end to LabelRange.
    const DrawingRange range = LabelRange(history, ChosenLabel(fromComboBox, from), ChosenLabel(toComboBox, to));
    std::vector<std::string> items;
    // range.last is one past the final drawing, so a first equal to last lists nothing.
    for (size_t i = range.first; i < range.last; ++i) items.emplace_back(history.numbersText(i));
    SetListItems(conListBox, items);
}

void Tadv3Form::fromComboBoxChange() {
    listRange();
    refreshTotal();
    // Ranking runs after the list is rebuilt because it reads conListBox.
    if (hotCold()) RefreshHotColdNumbers();
}

void Tadv3Form::seposCheckListChange() {
    if (hotCold()) RefreshHotColdNumbers();
}

void Tadv3Form::RefreshHotColdNumbers() {
    // Ranks over the drawings now in the list, the ticked positions and the numbers up to
    // fromNumber.
    const HotColdNumbers numbers =
        RankHotCold(ListItems(conListBox), seposCheckList->tickedNumbers(), context_.lottery.fromNumber);
    RzEdit1->setText(QString::fromStdString(numbers.hot));
    RzEdit2->setText(QString::fromStdString(numbers.cold));
}

// Like list changes, position changes rerank only in hot/cold mode.
void Tadv3Form::listChanged() {
    if (hotCold()) RefreshHotColdNumbers();
}

void Tadv3Form::positionsChanged() {
    if (hotCold()) RefreshHotColdNumbers();
}

bool Tadv3Form::eventFilter(QObject* watched, QEvent* event) {
    if (watched == RzEdit1 && event->type() == QEvent::MouseButtonPress) Guarded([this] { RzEdit1Click(); });
    return ConditionListForm::eventFilter(watched, event);
}

void Tadv3Form::RzEdit1Click() { SetHint(RzEdit1, RzEdit1->text()); }

void Tadv3Form::RzEdit2Change() { SetHint(RzEdit2, RzEdit2->text()); }

void Tadv3Form::StatisticBitBtnClick() {
    OpenStatisticsForCondition(this, windowTitle().toStdString(), context_.lottery, context_.history, context_.data);
}

void Tadv3Form::BitBtnOkClick() {
    // Positions are taken once and stored both in the memo and in the settings file.
    const IntList positions = seposCheckList->tickedNumbers();
    std::string memo;
    if (kind_ == kHotColdKind) {
        const HotColdTexts texts{RzEdit1->text().toStdString(), fconditionEdit->text().toStdString(),
                                 RzEdit2->text().toStdString(), fconditionEdit2->text().toStdString()};
        // An empty box would store an item the run tests against nothing.
        const std::pair<const std::string&, QLineEdit*> required[] = {
            {texts.hotNumbers, RzEdit1}, {texts.hotCondition, fconditionEdit},
            {texts.coldNumbers, RzEdit2}, {texts.coldCondition, fconditionEdit2}};
        // The first empty box, in the order hot numbers, hot condition, cold numbers, cold
        // condition, gets the message and the focus, and nothing is saved.
        for (const auto& [text, box] : required) {
            if (!text.empty()) continue;
            const bool numbers = box == RzEdit1 || box == RzEdit2;
            Dialogs::ShowMessage(this, QString::fromStdString(numbers ? kNumberEmptyMessage : kConditionEmptyMessage));
            box->setFocus();
            return;
        }
        memo = HotColdMemo(texts, positions);
    } else {
        // The delete kind stores the listed drawings and positions with no emptiness check.
        memo = DrawingsConditionMemo(ListItems(conListBox), positions);
    }
    const DrawingsFilterFile file = DrawingsFilterFileOf(kind_);
    // The range indexes are saved as they stand, -1 for an unselected box, for FormShow to
    // restore.
    WriteDrawingsFilterSettings(settingsPath(), file.section,
                                {fromComboBox->currentIndex(), toComboBox->currentIndex(), seposCheckList->ticks()});
    // The memo goes into the current row of QueFilters next to the fixed condition text.
    WriteCurrentRow(context_.data.QueFilters, {{"Condition_Memo", memo}, {"Condition", kAdvancedConditionText}});
    close();
}
