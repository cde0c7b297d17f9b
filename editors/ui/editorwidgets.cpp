/*
 * Implements the controls the condition editors share. CheckList turns QListWidget items into
 * check boxes and uses settingByCode_ to tell the user's ticks from its own: each method that
 * changes items or check states sets the flag around the change, so the itemChanged handler emits
 * userTicked only for clicks. The range-menu helpers work together: RebuildRangeMenu fills the
 * menu and routes each caption to a callback, ApplyRangeMenuEntry applies that caption to a line
 * edit, and ShowMenuWhenRightClicked pops the menu up. The other functions wrap list box contents,
 * the condition text editor, the condition list file dialogs and the tutorial link.
 */
#include "editors/ui/editorwidgets.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QUrl>
#include <stdexcept>

#include "core/projectsettings.h"
#include "editors/editorchoices.h"
#include "editors/ui/conditiontextwindow.h"
#include "filtering/conditionmemo.h"
#include "platform/convert.h"
#include "platform/inifile.h"
#include "platform/textfile.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/launcher.h"

namespace {

// One cell of a CheckList. Both setGridSize and the fixed size computed in setItemTexts use these
// values, so the cells and the widget's size stay in step.
constexpr int kItemWidth = 34;
constexpr int kItemHeight = 20;

}  // namespace

// ------------------------------------------------------------------ CheckList

CheckList::CheckList(QWidget* parent) : QListWidget(parent) {
    setFlow(QListView::LeftToRight);
    setUniformItemSizes(true);
    setGridSize(QSize(kItemWidth, kItemHeight));
    setSelectionMode(QAbstractItemView::NoSelection);
    // itemChanged fires for any change to an item, including those made by code; the flag filters
    // those out. The emitted value is the item's row index.
    connect(this, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        if (!settingByCode_) emit userTicked(row(item));
    });
}

void CheckList::setItemTexts(const QStringList& texts, int columns) {
    // The flag covers the clearing and every setCheckState on the new items, so building the list
    // emits no userTicked.
    settingByCode_ = true;
    clear();
    for (const QString& text : texts) {
        auto* item = new QListWidgetItem(text, this);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    settingByCode_ = false;
    // Worked example: 10 texts in 4 columns give perRow 4 and rows (10 + 3) / 4 = 3. Six texts
    // with columns 0 give one row of 6. No texts with columns 0 give perRow 1 and rows 1, so the
    // widget keeps one empty cell.
    const int perRow = columns > 0 ? columns : std::max(1, static_cast<int>(texts.size()));
    const int rows = texts.isEmpty() ? 1 : (static_cast<int>(texts.size()) + perRow - 1) / perRow;
    setWrapping(columns > 0);
    // Adds both frame borders plus 4 pixels of slack to the cell area.
    const int frame = 2 * frameWidth() + 4;
    setFixedSize(perRow * kItemWidth + frame, rows * kItemHeight + frame);
}

QStringList CheckList::itemTexts() const {
    QStringList texts;
    for (int r = 0; r < count(); ++r) texts << item(r)->text();
    return texts;
}

// A row outside the list has no item and reads as unticked.
bool CheckList::isTicked(int r) const { return item(r) && item(r)->checkState() == Qt::Checked; }

void CheckList::setTicked(int r, bool ticked) {
    // A row outside the list is ignored without error.
    if (!item(r)) return;
    settingByCode_ = true;
    item(r)->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
    settingByCode_ = false;
}

void CheckList::setTicks(const std::vector<bool>& ticks) {
    // A ticks vector shorter than the list leaves the remaining items unticked; extra entries are
    // ignored.
    for (int r = 0; r < count(); ++r)
        setTicked(r, static_cast<size_t>(r) < ticks.size() && ticks[static_cast<size_t>(r)]);
}

void CheckList::setAllTicked(bool ticked) {
    for (int r = 0; r < count(); ++r) setTicked(r, ticked);
}

std::vector<bool> CheckList::ticks() const {
    std::vector<bool> ticks;
    for (int r = 0; r < count(); ++r) ticks.push_back(isTicked(r));
    return ticks;
}

std::vector<std::pair<QString, bool>> CheckList::itemsWithTicks() const {
    std::vector<std::pair<QString, bool>> items;
    for (int r = 0; r < count(); ++r) items.emplace_back(item(r)->text(), isTicked(r));
    return items;
}

QStringList CheckList::tickedTexts() const {
    QStringList texts;
    for (int r = 0; r < count(); ++r) {
        if (isTicked(r)) texts << item(r)->text();
    }
    return texts;
}

IntList CheckList::tickedNumbers() const {
    IntList numbers;
    // Each ticked text goes through StrToInt; the first one that is no number stops the whole
    // call.
    for (const QString& text : tickedTexts()) numbers.push_back(StrToInt(text.toStdString()));
    return numbers;
}

void CheckList::tickListedPositions(const IntList& positions) {
    setAllTicked(false);
    for (const int p : positions) {
        // The message gives the 0-based index. For example, position 9 in an 8-item list reports
        // "(8)".
        if (p < 1 || p > count()) throw std::out_of_range("List index out of bounds (" + std::to_string(p - 1) + ")");
        setTicked(p - 1, true);
    }
}

// ------------------------------------------------------------------ range menu

void RebuildRangeMenu(QMenu* menu, int matchCount, const std::function<void(const QString&)>& choose) {
    // QMenu::clear deletes the actions the menu owns, so rebuilding replaces the old entries and
    // their connections instead of piling them up.
    menu->clear();
    // The slot captures `choose` and the caption by value, so it stays valid after this call
    // returns. Using `menu` as the connection context ties each slot's lifetime to the menu.
    const auto add = [menu, &choose](const QString& caption) {
        QObject::connect(menu->addAction(caption), &QAction::triggered, menu, [choose, caption] { choose(caption); });
    };
    add("Copy");
    add("Past");
    menu->addSeparator();
    // Each group from ConditionRangeGroups for this match count is followed by its own separator.
    for (const auto& group : ConditionRangeGroups(matchCount)) {
        for (const std::string& range : group) add(QString::fromStdString(range));
        menu->addSeparator();
    }
}

void ApplyRangeMenuEntry(QLineEdit* box, const QString& caption) {
    // Entries are told apart by their caption text, which matches the fixed "Copy" and "Past"
    // captions added by RebuildRangeMenu.
    if (caption == "Copy") {
        box->selectAll();
        QApplication::clipboard()->setText(box->text());
    } else if (caption == "Past") {
        box->selectAll();
        box->setText(QApplication::clipboard()->text());
    } else {
        box->setText(caption);
    }
}

void ShowMenuWhenRightClicked(QLineEdit* box, QMenu* menu) {
    // A custom policy replaces the line edit's built-in context menu with the given one.
    box->setContextMenuPolicy(Qt::CustomContextMenu);
    // The click position is in the box's own coordinates; popup needs screen coordinates.
    QObject::connect(box, &QWidget::customContextMenuRequested, box,
                     [box, menu](const QPoint& at) { menu->popup(box->mapToGlobal(at)); });
}

// ------------------------------------------------------------------ item list

std::vector<std::string> ListItems(const QListWidget* list) {
    std::vector<std::string> items;
    for (int r = 0; r < list->count(); ++r) items.push_back(list->item(r)->text().toStdString());
    return items;
}

void SetListItems(QListWidget* list, const std::vector<std::string>& items) {
    list->clear();
    for (const std::string& item : items) list->addItem(QString::fromStdString(item));
}

bool DeleteSelectedItem(QListWidget* list) {
    const int row = list->currentRow();
    // Qt can have a current row that is not selected, so both conditions are required before
    // anything is removed.
    if (row < 0 || !list->item(row)->isSelected()) return false;
    // takeItem only detaches the item; deleting it frees the memory.
    delete list->takeItem(row);
    // Deleting row 2 of 5 selects the former row 3, now at row 2. Deleting row 4 of 5 leaves 4
    // items, and row 4 is no longer < 4, so nothing stays selected.
    if (row < list->count()) {
        list->setCurrentRow(row);
    } else {
        list->setCurrentRow(-1);
        list->clearSelection();
    }
    return true;
}

bool EditListAsText(QWidget* owner, QListWidget* list) {
    ConditionTextWindow editor(owner);
    editor.setLines(ListItems(list));
    editor.exec();
    // Closing the editor any other way than Ok leaves the list untouched.
    if (!editor.okPressed()) return false;
    SetListItems(list, editor.lines());
    return true;
}

// ------------------------------------------------------------------ condition list files

std::optional<std::string> ChooseConditionListToSave(QWidget* owner) {
    const QString chosen = Dialogs::SaveFileName(owner, "Save", QString::fromStdString(kConditionListFilter));
    // An empty name means the dialog was cancelled.
    if (chosen.isEmpty()) return std::nullopt;
    // The chosen name goes through ConditionListFileName, which gives it the list extension where
    // needed.
    return ConditionListFileName(chosen.toStdString());
}

std::optional<std::string> ChooseConditionListToLoad(QWidget* owner) {
    const QString chosen = Dialogs::OpenFileName(owner, "Open", QString::fromStdString(kConditionListFilter));
    if (chosen.isEmpty()) return std::nullopt;
    // A file to load is returned exactly as chosen.
    return chosen.toStdString();
}

// ------------------------------------------------------------------ video tutorial

void OpenVideoTutorial(QWidget* owner, const Lottery& lottery) {
    // The settings file depends on the lottery. A missing key yields the empty default, and
    // Launcher::OpenLink with Links::Web decides whether the text is opened.
    const std::string settings = ProjectSettingsPath(lottery);
    const QString link =
        QString::fromStdString(IniFile(settings).readString("LotteryParam", "WatchVideoTutorialurl", ""));
    Launcher::OpenLink(owner, link, Launcher::Links::Web);
}
