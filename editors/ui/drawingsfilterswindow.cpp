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

std::optional<std::string_view> ChosenLabel(const QComboBox* box, std::string& text) {
    if (box->currentIndex() < 0) return std::nullopt;
    text = box->currentText().toStdString();
    return text;
}

}  // namespace

DrawingsFiltersWindow::DrawingsFiltersWindow(QWidget* owner, const EditorContext& context)
    : ConditionListWindow(owner, context, "Label3", "Filtering Contain Position:", "History drawings:") {
    onFirstShow([this] { onShowing(); });
    setObjectName("adv3Form");
    setWindowTitle("Drawings Filter");
    fromLabel = NamedLabel("From:", "Label1", editorPage);
    fromComboBox = new QComboBox(editorPage);
    fromComboBox->setObjectName("fromComboBox");
    toLabel = NamedLabel("To:", "Label4", editorPage);
    toComboBox = new QComboBox(editorPage);
    toComboBox->setObjectName("toComboBox");
    for (QComboBox* box : {fromComboBox, toComboBox}) {
        box->setMaxVisibleItems(20);
        box->setMinimumWidth(110);
    }
    fromLabel->setBuddy(fromComboBox);
    toLabel->setBuddy(toComboBox);
    deleteNoteLabel = NamedLabel("Delete History Drawings From Tickets.", "Label5", editorPage);
    hotNumbersLabel = NamedLabel("Hot Numbers:", "Label6", editorPage);
    hotNumbersEdit = BoldEdit("RzEdit1", editorPage);
    hotConditionLabel = NamedLabel("Condition:", "tjLabel", editorPage);
    hotConditionEdit = BoldEdit("fconditionEdit", editorPage);
    coldNumbersLabel = NamedLabel("Cold Numbers:", "Label7", editorPage);
    coldNumbersEdit = BoldEdit("RzEdit2", editorPage);
    coldConditionLabel = NamedLabel("Condition:", "tjLabel2", editorPage);
    coldConditionEdit = BoldEdit("fconditionEdit2", editorPage);
    hotNumbersLabel->setBuddy(hotNumbersEdit);
    hotConditionLabel->setBuddy(hotConditionEdit);
    coldNumbersLabel->setBuddy(coldNumbersEdit);
    coldConditionLabel->setBuddy(coldConditionEdit);
    statisticButton = NamedButton("Statistic", "StatisticBitBtn", editorPage);
    for (QWidget* hidden : std::initializer_list<QWidget*>{hotNumbersLabel, hotNumbersEdit, hotConditionLabel,
                                                           hotConditionEdit, coldNumbersLabel, coldNumbersEdit,
                                                           coldConditionLabel, coldConditionEdit, statisticButton}) {
        hidden->hide();
    }
    connect(fromComboBox, &QComboBox::activated, this, [this] { Guarded([this] { listChosenRange(); }); });
    connect(coldNumbersEdit, &QLineEdit::textChanged, this,
            [this] { Guarded([this] { onColdNumbersEditChanged(); }); });
    OnClick(statisticButton, this, &DrawingsFiltersWindow::onStatisticClicked);
    hotNumbersEdit->installEventFilter(this);

    auto* page = new QVBoxLayout;
    page->addLayout(positionsRow());
    auto* range = new QHBoxLayout;
    range->addWidget(fromLabel);
    range->addWidget(fromComboBox);
    range->addWidget(toLabel);
    range->addWidget(toComboBox);
    range->addStretch();
    page->addLayout(range);
    auto* body = new QHBoxLayout;
    body->addLayout(listColumn(), 1);
    auto* side = new QGridLayout;
    side->addWidget(deleteItemButton, 0, 0);
    side->addWidget(deleteAllItemsButton, 1, 0);
    side->addWidget(editItemsButton, 2, 0);
    side->addWidget(deleteNoteLabel, 3, 0, 1, 2);
    side->addWidget(hotNumbersLabel, 4, 0);
    side->addWidget(hotNumbersEdit, 4, 1);
    side->addWidget(hotConditionLabel, 5, 0);
    side->addWidget(hotConditionEdit, 5, 1);
    side->addWidget(coldNumbersLabel, 6, 0);
    side->addWidget(coldNumbersEdit, 6, 1);
    side->addWidget(coldConditionLabel, 7, 0);
    side->addWidget(coldConditionEdit, 7, 1);
    side->addWidget(statisticButton, 8, 1);
    side->setRowStretch(9, 1);
    body->addLayout(side);
    page->addLayout(body);
    layOut(page, nullptr);
    SetTabOrderChain({fromComboBox, toComboBox, positionsList, selectAllPositionsButton, clearPositionsButton, itemList,
                      deleteItemButton, deleteAllItemsButton, editItemsButton, hotNumbersEdit, hotConditionEdit,
                      coldNumbersEdit, coldConditionEdit, statisticButton, saveListButton, loadListButton, okButton,
                      closeButton, videoTutorialButton});
    fromComboBox->setFocus();
}

void DrawingsFiltersWindow::configure(int kind, const std::string& memo) {
    kind_ = kind;
    setWindowTitle(QString::fromStdString(ConditionKindName(kind)));
    if (kind == kDeleteHistoryKind) {
        if (!memo.empty()) SetListItems(itemList, ReadDrawingsMemo(memo).items);
        return;
    }
    for (QWidget* shown : std::initializer_list<QWidget*>{hotNumbersLabel, hotConditionLabel, coldNumbersLabel,
                                                          coldConditionLabel, hotNumbersEdit, coldNumbersEdit,
                                                          statisticButton, hotConditionEdit, coldConditionEdit}) {
        shown->show();
    }
    deleteNoteLabel->hide();
    const HotColdTexts stored = ReadHotColdMemo(memo);
    hotNumbersEdit->setText(QString::fromStdString(stored.hotNumbers));
    hotConditionEdit->setText(QString::fromStdString(stored.hotCondition));
    coldNumbersEdit->setText(QString::fromStdString(stored.coldNumbers));
    coldConditionEdit->setText(QString::fromStdString(stored.coldCondition));
}

bool DrawingsFiltersWindow::hotCold() const { return hotNumbersEdit->isVisibleTo(this); }

std::string DrawingsFiltersWindow::settingsPath() const {
    return LotteryFolderFile(context_.lottery, DrawingsFilterFileOf(kind_).fileName);
}

void DrawingsFiltersWindow::onShowing() {
    const Lottery& lottery = context_.lottery;
    const DrawingHistory& history = context_.drawings();
    fillPositions({});
    QStringList labels;
    labels.reserve(static_cast<qsizetype>(history.size()));
    for (size_t i = 0; i < history.size(); ++i) labels << QString::fromStdString(std::string(history.label(i)));
    fromComboBox->addItems(labels);
    toComboBox->addItems(labels);
    connect(toComboBox, &QComboBox::activated, this, [this] { Guarded([this] { listChosenRange(); }); });
    const DrawingsFilterSettings settings = ReadDrawingsFilterSettings(
        settingsPath(), DrawingsFilterFileOf(kind_).section, history.size(), lottery.matchCount, lottery.bonusCount);
    // An index outside a box leaves it without a selection.
    fromComboBox->setCurrentIndex(settings.fromIndex < fromComboBox->count() ? std::max(-1, settings.fromIndex) : -1);
    toComboBox->setCurrentIndex(settings.toIndex < toComboBox->count() ? std::max(-1, settings.toIndex) : -1);
    positionsList->setTicks(settings.ticks);
    if (kind_ == kHotColdKind) {
        // The hot and cold boxes keep what the stored memo gave them until the user changes something.
        listRange();
        connect(positionsList, &CheckList::userTicked, this, [this] { Guarded([this] { rankTickedPositions(); }); });
    } else {
        listChosenRange();
    }
    refreshTotal();
}

void DrawingsFiltersWindow::listRange() {
    const DrawingHistory& history = context_.drawings();
    std::string from, to;
    const DrawingRange range = LabelRange(history, ChosenLabel(fromComboBox, from), ChosenLabel(toComboBox, to));
    std::vector<std::string> items;
    for (size_t i = range.first; i < range.last; ++i) items.emplace_back(history.numbersText(i));
    SetListItems(itemList, items);
}

void DrawingsFiltersWindow::listChosenRange() {
    listRange();
    refreshTotal();
    if (hotCold()) refreshHotColdNumbers();
}

void DrawingsFiltersWindow::rankTickedPositions() {
    if (hotCold()) refreshHotColdNumbers();
}

void DrawingsFiltersWindow::refreshHotColdNumbers() {
    const HotColdNumbers numbers =
        RankHotCold(ListItems(itemList), positionsList->tickedNumbers(), context_.lottery.fromNumber);
    hotNumbersEdit->setText(QString::fromStdString(numbers.hot));
    coldNumbersEdit->setText(QString::fromStdString(numbers.cold));
}

void DrawingsFiltersWindow::listChanged() {
    if (hotCold()) refreshHotColdNumbers();
}

void DrawingsFiltersWindow::positionsChanged() {
    if (hotCold()) refreshHotColdNumbers();
}

bool DrawingsFiltersWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == hotNumbersEdit && event->type() == QEvent::MouseButtonPress)
        Guarded([this] { onHotNumbersEditClicked(); });
    return ConditionListWindow::eventFilter(watched, event);
}

void DrawingsFiltersWindow::onHotNumbersEditClicked() { SetHint(hotNumbersEdit, hotNumbersEdit->text()); }

void DrawingsFiltersWindow::onColdNumbersEditChanged() { SetHint(coldNumbersEdit, coldNumbersEdit->text()); }

void DrawingsFiltersWindow::onStatisticClicked() {
    OpenStatisticsForCondition(this, windowTitle().toStdString(), context_.lottery, context_.history, context_.data);
}

void DrawingsFiltersWindow::onOkClicked() {
    const IntList positions = positionsList->tickedNumbers();
    std::string memo;
    if (kind_ == kHotColdKind) {
        const HotColdTexts texts{hotNumbersEdit->text().toStdString(), hotConditionEdit->text().toStdString(),
                                 coldNumbersEdit->text().toStdString(), coldConditionEdit->text().toStdString()};
        // An empty box would store an item the run tests against nothing.
        const std::pair<const std::string&, QLineEdit*> required[] = {{texts.hotNumbers, hotNumbersEdit},
                                                                      {texts.hotCondition, hotConditionEdit},
                                                                      {texts.coldNumbers, coldNumbersEdit},
                                                                      {texts.coldCondition, coldConditionEdit}};
        for (const auto& [text, box] : required) {
            if (!text.empty()) continue;
            const bool numbers = box == hotNumbersEdit || box == coldNumbersEdit;
            Dialogs::ShowMessage(this, QString::fromStdString(numbers ? kNumberEmptyMessage : kConditionEmptyMessage));
            box->setFocus();
            return;
        }
        memo = HotColdMemo(texts, positions);
    } else {
        memo = DrawingsConditionMemo(ListItems(itemList), positions);
    }
    const DrawingsFilterFile file = DrawingsFilterFileOf(kind_);
    WriteDrawingsFilterSettings(settingsPath(), file.section,
                                {fromComboBox->currentIndex(), toComboBox->currentIndex(), positionsList->ticks()});
    WriteCurrentRow(context_.data.filterRows, {{"Condition_Memo", memo}, {"Condition", kAdvancedConditionText}});
    close();
}
