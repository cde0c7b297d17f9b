/*
 * Builds the drawings filters editor: From and To boxes over the drawing history, and hot and cold
 * boxes that start hidden. configure(kind, memo) must come first: it stores the kind, which picks
 * the settings file, and for hot-cold it shows those boxes, which is what hotCold() tests. On
 * first show, onShowing fills From and To, restores the stored range and positions, and lists the
 * drawings. For hot-cold, later changes to the range, the ticks or the list rank the hot and cold
 * numbers again. onOkClicked checks the hot-cold boxes, stores the settings and writes the memo
 * into the current filter row.
 */
#include "editors/ui/drawingsfilterswindow.h"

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
#include "editors/filtercommands.h"
#include "editors/labelrange.h"
#include "editors/ui/editorwidgets.h"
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

// Returns a view into the caller's `text`, which must outlive it, or nullopt when the box has no
// selection.
std::optional<std::string_view> ChosenLabel(const QComboBox* box, std::string& text) {
    if (box->currentIndex() < 0) return std::nullopt;
    text = box->currentText().toStdString();
    return text;
}

}  // namespace

DrawingsFiltersWindow::DrawingsFiltersWindow(QWidget* owner, const EditorContext& context)
    : ConditionListWindow(owner, context, "Label3", "Filtering Contain Position:", "History drawings:") {
    // Filling the boxes waits for the first show, after configure has set the kind that picks the
    // settings file.
    onFirstShow([this] { onShowing(); });
    setObjectName("adv3Form");
    setWindowTitle("Drawings Filter");
    fromLabel_ = NamedLabel("From:", "Label1", editorPage_);
    fromComboBox_ = new QComboBox(editorPage_);
    fromComboBox_->setObjectName("fromComboBox");
    toLabel_ = NamedLabel("To:", "Label4", editorPage_);
    toComboBox_ = new QComboBox(editorPage_);
    toComboBox_->setObjectName("toComboBox");
    for (QComboBox* box : {fromComboBox_, toComboBox_}) {
        box->setMaxVisibleItems(20);
        box->setMinimumWidth(110);
    }
    fromLabel_->setBuddy(fromComboBox_);
    toLabel_->setBuddy(toComboBox_);
    deleteNoteLabel_ = NamedLabel("Delete History Drawings From Tickets.", "Label5", editorPage_);
    hotNumbersLabel_ = NamedLabel("Hot Numbers:", "Label6", editorPage_);
    hotNumbersEdit_ = BoldEdit("RzEdit1", editorPage_);
    hotConditionLabel_ = NamedLabel("Condition:", "tjLabel", editorPage_);
    hotConditionEdit_ = BoldEdit("fconditionEdit", editorPage_);
    coldNumbersLabel_ = NamedLabel("Cold Numbers:", "Label7", editorPage_);
    coldNumbersEdit_ = BoldEdit("RzEdit2", editorPage_);
    coldConditionLabel_ = NamedLabel("Condition:", "tjLabel2", editorPage_);
    coldConditionEdit_ = BoldEdit("fconditionEdit2", editorPage_);
    hotNumbersLabel_->setBuddy(hotNumbersEdit_);
    hotConditionLabel_->setBuddy(hotConditionEdit_);
    coldNumbersLabel_->setBuddy(coldNumbersEdit_);
    coldConditionLabel_->setBuddy(coldConditionEdit_);
    statisticButton_ = NamedButton("Statistic", "StatisticBitBtn", editorPage_);
    // Hidden until configure picks the hot-cold kind; kind 38 never shows them.
    for (QWidget* hidden : std::initializer_list<QWidget*>{hotNumbersLabel_, hotNumbersEdit_, hotConditionLabel_,
                                                           hotConditionEdit_, coldNumbersLabel_, coldNumbersEdit_,
                                                           coldConditionLabel_, coldConditionEdit_, statisticButton_}) {
        hidden->hide();
    }
    connect(fromComboBox_, &QComboBox::activated, this, [this] { Guarded([this] { listChosenRange(); }); });
    connect(coldNumbersEdit_, &QLineEdit::textChanged, this,
            [this] { Guarded([this] { onColdNumbersEditChanged(); }); });
    OnClick(statisticButton_, this, &DrawingsFiltersWindow::onStatisticClicked);
    // A line edit has no click signal, so eventFilter watches the hot numbers box for mouse
    // presses.
    hotNumbersEdit_->installEventFilter(this);

    auto* page = new QVBoxLayout;
    page->addLayout(positionsRow());
    auto* range = new QHBoxLayout;
    range->addWidget(fromLabel_);
    range->addWidget(fromComboBox_);
    range->addWidget(toLabel_);
    range->addWidget(toComboBox_);
    range->addStretch();
    page->addLayout(range);
    auto* body = new QHBoxLayout;
    body->addLayout(listColumn(), 1);
    auto* side = new QGridLayout;
    side->addWidget(deleteItemButton_, 0, 0);
    side->addWidget(deleteAllItemsButton_, 1, 0);
    side->addWidget(editItemsButton_, 2, 0);
    side->addWidget(deleteNoteLabel_, 3, 0, 1, 2);
    side->addWidget(hotNumbersLabel_, 4, 0);
    side->addWidget(hotNumbersEdit_, 4, 1);
    side->addWidget(hotConditionLabel_, 5, 0);
    side->addWidget(hotConditionEdit_, 5, 1);
    side->addWidget(coldNumbersLabel_, 6, 0);
    side->addWidget(coldNumbersEdit_, 6, 1);
    side->addWidget(coldConditionLabel_, 7, 0);
    side->addWidget(coldConditionEdit_, 7, 1);
    side->addWidget(statisticButton_, 8, 1);
    side->setRowStretch(9, 1);
    body->addLayout(side);
    page->addLayout(body);
    // No logic row: this editor does not override logicLine, which returns none.
    layOut(page, nullptr);
    SetTabOrderChain({fromComboBox_, toComboBox_, positionsList_, selectAllPositionsButton_, clearPositionsButton_,
                      itemList_, deleteItemButton_, deleteAllItemsButton_, editItemsButton_, hotNumbersEdit_,
                      hotConditionEdit_, coldNumbersEdit_, coldConditionEdit_, statisticButton_, saveListButton_,
                      loadListButton_, okButton_, closeButton_, videoTutorialButton_});
    fromComboBox_->setFocus();
}

void DrawingsFiltersWindow::configure(int kind, const std::string& memo) {
    kind_ = kind;
    setWindowTitle(QString::fromStdString(ConditionKindName(kind)));
    if (kind == kDeleteHistoryKind) {
        // Kind 38 returns here with the hot-cold controls still hidden; an empty memo leaves the
        // list empty.
        if (!memo.empty()) SetListItems(itemList_, ReadDrawingsMemo(memo).items);
        return;
    }
    // Any kind other than 38 is handled as hot-cold: its controls appear and the deletion note is
    // hidden.
    for (QWidget* shown : std::initializer_list<QWidget*>{hotNumbersLabel_, hotConditionLabel_, coldNumbersLabel_,
                                                          coldConditionLabel_, hotNumbersEdit_, coldNumbersEdit_,
                                                          statisticButton_, hotConditionEdit_, coldConditionEdit_}) {
        shown->show();
    }
    deleteNoteLabel_->hide();
    const HotColdTexts stored = ReadHotColdMemo(memo);
    hotNumbersEdit_->setText(QString::fromStdString(stored.hotNumbers));
    hotConditionEdit_->setText(QString::fromStdString(stored.hotCondition));
    coldNumbersEdit_->setText(QString::fromStdString(stored.coldNumbers));
    coldConditionEdit_->setText(QString::fromStdString(stored.coldCondition));
}

// Uses isVisibleTo(this) rather than isVisible, so the answer is right even before the window is
// shown, once configure has shown the box.
bool DrawingsFiltersWindow::hotCold() const { return hotNumbersEdit_->isVisibleTo(this); }

std::string DrawingsFiltersWindow::settingsPath() const {
    return LotteryFolderFile(context_.lottery, DrawingsFilterFileOf(kind_).fileName);
}

void DrawingsFiltersWindow::onShowing() {
    const Lottery& lottery = context_.lottery;
    const DrawingHistory& history = context_.drawings();
    // Builds the positions row with nothing ticked; the stored ticks are applied below.
    fillPositions({});
    QStringList labels;
    labels.reserve(static_cast<qsizetype>(history.size()));
    // Item i of each box is the label of drawing i, so a box index is a history index.
    for (size_t i = 0; i < history.size(); ++i) labels << QString::fromStdString(std::string(history.label(i)));
    fromComboBox_->addItems(labels);
    toComboBox_->addItems(labels);
    connect(toComboBox_, &QComboBox::activated, this, [this] { Guarded([this] { listChosenRange(); }); });
    const DrawingsFilterSettings settings = ReadDrawingsFilterSettings(
        settingsPath(), DrawingsFilterFileOf(kind_).section, history.size(), lottery.matchCount, lottery.bonusCount);
    // An index outside a box leaves it without a selection.
    fromComboBox_->setCurrentIndex(settings.fromIndex < fromComboBox_->count() ? std::max(-1, settings.fromIndex) : -1);
    // As for From: with 100 drawings, a stored 120 gives -1, -5 gives max(-1, -5) = -1, and 3
    // selects the fourth drawing.
    toComboBox_->setCurrentIndex(settings.toIndex < toComboBox_->count() ? std::max(-1, settings.toIndex) : -1);
    positionsList_->setTicks(settings.ticks);
    // The hot-cold path lists with listRange, which skips the ranking that listChosenRange does.
    if (kind_ == kHotColdKind) {
        // The hot and cold boxes keep what the stored memo gave them until the user changes something.
        listRange();
        // Only hot-cold re-ranks on a single tick; for kind 38, ticking leaves the list as it is.
        connect(positionsList_, &CheckList::userTicked, this, [this] { Guarded([this] { rankTickedPositions(); }); });
    } else {
        listChosenRange();
    }
    refreshTotal();
}

void DrawingsFiltersWindow::listRange() {
    const DrawingHistory& history = context_.drawings();
    std::string from, to;
    // A box without a selection passes nullopt, leaving the choice of that end to LabelRange; the
    // loop below takes first but stops before last.
    const DrawingRange range = LabelRange(history, ChosenLabel(fromComboBox_, from), ChosenLabel(toComboBox_, to));
    std::vector<std::string> items;
    // Each listed item is one drawing's numbers as text, in history order.
    for (size_t i = range.first; i < range.last; ++i) items.emplace_back(history.numbersText(i));
    SetListItems(itemList_, items);
}

void DrawingsFiltersWindow::listChosenRange() {
    // Runs when From or To is picked, and on kind 38's first show; it ranks only when the hot-cold
    // boxes are shown.
    listRange();
    refreshTotal();
    if (hotCold()) refreshHotColdNumbers();
}

void DrawingsFiltersWindow::rankTickedPositions() {
    if (hotCold()) refreshHotColdNumbers();
}

void DrawingsFiltersWindow::refreshHotColdNumbers() {
    // Ranks from the listed items rather than the whole history, so items removed with "Delete
    // <=", "Del All" or "Edit" change the result; the ticked positions and the lottery's
    // fromNumber go with them.
    const HotColdNumbers numbers =
        RankHotCold(ListItems(itemList_), positionsList_->tickedNumbers(), context_.lottery.fromNumber);
    hotNumbersEdit_->setText(QString::fromStdString(numbers.hot));
    coldNumbersEdit_->setText(QString::fromStdString(numbers.cold));
}

void DrawingsFiltersWindow::listChanged() {
    if (hotCold()) refreshHotColdNumbers();
}

void DrawingsFiltersWindow::positionsChanged() {
    if (hotCold()) refreshHotColdNumbers();
}

bool DrawingsFiltersWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == hotNumbersEdit_ && event->type() == QEvent::MouseButtonPress)
        Guarded([this] { onHotNumbersEditClicked(); });
    // The event then goes on to the base filter instead of being stopped here.
    return ConditionListWindow::eventFilter(watched, event);
}

// The hint holds the whole text, which can be wider than the box; the hot box updates on a click,
// the cold box on each change.
void DrawingsFiltersWindow::onHotNumbersEditClicked() { SetHint(hotNumbersEdit_, hotNumbersEdit_->text()); }

void DrawingsFiltersWindow::onColdNumbersEditChanged() { SetHint(coldNumbersEdit_, coldNumbersEdit_->text()); }

void DrawingsFiltersWindow::onStatisticClicked() {
    OpenStatisticsForCondition(this, windowTitle().toStdString(), context_.lottery, context_.history, context_.data);
}

void DrawingsFiltersWindow::onOkClicked() {
    const IntList positions = positionsList_->tickedNumbers();
    std::string memo;
    if (kind_ == kHotColdKind) {
        const HotColdTexts texts{hotNumbersEdit_->text().toStdString(), hotConditionEdit_->text().toStdString(),
                                 coldNumbersEdit_->text().toStdString(), coldConditionEdit_->text().toStdString()};
        // An empty box would store an item the run tests against nothing.
        const std::pair<const std::string&, QLineEdit*> required[] = {{texts.hotNumbers, hotNumbersEdit_},
                                                                      {texts.hotCondition, hotConditionEdit_},
                                                                      {texts.coldNumbers, coldNumbersEdit_},
                                                                      {texts.coldCondition, coldConditionEdit_}};
        // The boxes are checked in the order hot numbers, hot condition, cold numbers, cold
        // condition; each pair ties a text to the box that gets the focus.
        for (const auto& [text, box] : required) {
            if (!text.empty()) continue;
            const bool numbers = box == hotNumbersEdit_ || box == coldNumbersEdit_;
            // The first empty box stops the save: a numbers or condition message is shown, that
            // box gets the focus, and nothing is written or closed.
            Dialogs::ShowMessage(this, QString::fromStdString(numbers ? kNumberEmptyMessage : kConditionEmptyMessage));
            box->setFocus();
            return;
        }
        memo = HotColdMemo(texts, positions);
    } else {
        // Kind 38 stores the drawings as listed now, after any "Delete <=", "Del All" or "Edit".
        memo = DrawingsConditionMemo(ListItems(itemList_), positions);
    }
    const DrawingsFilterFile file = DrawingsFilterFileOf(kind_);
    // An index of -1 is stored for a box without a selection, and onShowing turns it back into no
    // selection.
    WriteDrawingsFilterSettings(settingsPath(), file.section,
                                {fromComboBox_->currentIndex(), toComboBox_->currentIndex(), positionsList_->ticks()});
    // The row gets the memo and the fixed advanced condition text; the window closes only after
    // both writes.
    WriteCurrentRow(context_.data.filterRows, {{"Condition_Memo", memo}, {"Condition", kAdvancedConditionText}});
    close();
}
