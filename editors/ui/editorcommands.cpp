/*
 * Opens, as modal windows, the windows that the filter panel, menus and generation pages ask for.
 * Each public command runs inside Guarded. It reads what it needs from the EditorContext: the
 * filters dataset's current row and the lottery's counts. It then opens either a condition editor
 * chosen by ConditionEditorForRow or the filter assistant through RunAssistant with a filled
 * AssistantOpening. EditorContextOf builds that context. ClearFiltersValue is the one command here
 * that changes data itself, and only after the user confirms.
 */
#include "editors/ui/editorcommands.h"

#include <QLineEdit>

#include "core/datamod.h"
#include "core/ui/shellcontext.h"
#include "editors/filtercommands.h"
#include "editors/filterrows.h"
#include "editors/ui/baseconditionwindow.h"
#include "editors/ui/countconditionswindow.h"
#include "editors/ui/drawingsfilterswindow.h"
#include "editors/ui/editorwidgets.h"
#include "editors/ui/filterassistantwindow.h"
#include "editors/ui/lockednumberconditionswindow.h"
#include "platform/convert.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/guard.h"

namespace {

// The base editor is prepared from the Condition_Name and Condition texts of whatever row the
// filters dataset stands on when this is called, so the dataset must already be on the row being
// edited.
void OpenBaseEditor(QWidget* owner, int kind, const EditorContext& context) {
    const Dataset& row = context.data.filterRows;
    BaseConditionWindow form(owner, context);
    form.configure(kind, row.asString("Condition_Name"), row.asString("Condition"));
    form.exec();
}

// Shared by the two item editors, which differ only in their window class. Each is configured by
// kind first; loadConditionMemo runs only for a non-empty memo, so a row without one skips it.
template <class Editor>
void OpenItemEditor(QWidget* owner, int kind, const EditorContext& context) {
    Editor form(owner, context);
    form.configure(kind);
    const std::string memo = context.data.filterRows.asString("Condition_Memo");
    if (!memo.empty()) form.loadConditionMemo(memo);
    form.exec();
}

// Unlike the item editors, this editor is handed the memo even when it is empty.
void OpenDrawingsFilterEditor(QWidget* owner, int kind, const EditorContext& context) {
    DrawingsFiltersWindow form(owner, context);
    form.configure(kind, context.data.filterRows.asString("Condition_Memo"));
    form.exec();
}

// Position texts 1 to count, with the first `ticked` of them ticked. For example, count 7 and
// ticked 6 give "1" to "6" ticked and "7" unticked. A count of 0 or less gives an empty list.
std::vector<std::pair<QString, bool>> PositionItems(int count, int ticked) {
    std::vector<std::pair<QString, bool>> items;
    for (int p = 1; p <= count; ++p) items.emplace_back(QString::number(p), p <= ticked);
    return items;
}

}  // namespace

EditorContext EditorContextOf(ShellContext& shell) {
    // Following the drawings file comes before the context is built, so the history it carries is
    // the one read after any change of that file.
    shell.followDrawingsFile();
    return {shell.dataModule(), shell.lottery(), shell.history(), shell.assistantAnswer()};
}

void OpenConditionEditor(QWidget* owner, const FilterRowKind& row, const EditorContext& context) {
    Guarded([&] {
        // The tag is converted by StrToInt only in the branches that open an editor, so a row that
        // maps to None is never converted. A tag that is no number in the other branches ends in
        // the guard's error box.
        switch (ConditionEditorForRow(row.conditionType, row.conditionTag, context.lottery.matchCount)) {
            case ConditionEditor::None: return;
            case ConditionEditor::Base: return OpenBaseEditor(owner, StrToInt(row.conditionTag), context);
            case ConditionEditor::NumberItems:
                return OpenItemEditor<CountConditionsWindow>(owner, StrToInt(row.conditionTag), context);
            case ConditionEditor::GroupItems:
                return OpenItemEditor<LockedNumberConditionsWindow>(owner, StrToInt(row.conditionTag), context);
            case ConditionEditor::DrawingsFilter:
                return OpenDrawingsFilterEditor(owner, StrToInt(row.conditionTag), context);
        }
    });
}

void OpenConditionEditorForCurrentRow(QWidget* owner, const EditorContext& context) {
    const Dataset& filters = context.data.filterRows;
    // A closed query or one with no rows opens nothing and raises nothing.
    if (!filters.active() || filters.isEmpty()) return;
    // Only the type and tag texts are taken here; each editor reads the rest of the row itself
    // when it opens.
    const FilterRowKind row{filters.asString("Condition_Type"), filters.asString("Condition_Tag")};
    OpenConditionEditor(owner, row, context);
}

void OpenAssistantForFilterRow(QWidget* owner, const EditorContext& context) {
    Guarded([&] {
        const Dataset& row = context.data.filterRows;
        const Lottery& lottery = context.lottery;
        AssistantOpening opening;
        opening.filterTag = StrToInt(row.asString("Condition_Tag"));
        opening.captionSuffix = " - " + QString::fromStdString(row.asString("Condition_Caption"));
        // Main and bonus positions are listed, with only the main ones ticked. For example,
        // matchCount 5 and bonusCount 1 give "1" to "6" with "1" to "5" ticked.
        opening.positions = PositionItems(lottery.matchCount + lottery.bonusCount, lottery.matchCount);
        RunAssistant(owner, opening, context);
    });
}

void OpenAssistantForPosition(QWidget* owner, int position, bool pick4Game, const EditorContext& context) {
    Guarded([&] {
        // No positions are set on this opening, so the assistant hides its position list.
        const PositionAssistant digit = PositionAssistantFor(position, pick4Game);
        AssistantOpening opening;
        opening.filterTag = digit.filterTag;
        opening.captionSuffix = QString::fromStdString(digit.captionSuffix);
        RunAssistant(owner, opening, context);
    });
}

void OpenNumberSumAssistant(QWidget* owner, const EditorContext& context) {
    Guarded([&] {
        const int matchCount = context.lottery.matchCount;
        constexpr int kNumberSumKind = 6;
        AssistantOpening opening;
        opening.filterTag = kNumberSumKind;
        opening.captionSuffix = " - Number Sum";
        // Only the drawn positions are listed, all ticked; bonus positions are left out.
        opening.positions = PositionItems(matchCount, matchCount);
        RunAssistant(owner, opening, context);
    });
}

bool ClearFiltersValue(QWidget* owner, DataModule& data, bool advancedPageOnShow) {
    // Stays false when the user answers No or when the guard catches an exception, so the caller
    // can tell whether anything was cleared.
    bool cleared = false;
    Guarded([&] {
        if (!Dialogs::Ask(owner, "Really clear filters value ?", "Clear ?", Dialogs::Icon::Information)) return;
        // The page on show decides which conditions are emptied.
        ClearPageConditions(data.filterRows, advancedPageOnShow ? FilterPage::Advanced : FilterPage::Base);
        cleared = true;
    });
    return cleared;
}
