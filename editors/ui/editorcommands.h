#pragma once
// The commands of the filter conditions that the main window's filter panel,
// menus and generation pages run: the condition editor of a filter row, the
// filter assistant for a look at past drawings, and clearing a page's
// conditions. Each runs inside the error guard: an exception is shown in the
// error box and the command ends there.
#include <QString>
#include <string>

#include "editors/editorcontext.h"

class QWidget;
class ShellContext;
class DataModule;

// What the editors work with, from the shell context: its data module, lottery
// and assistant's answer, and its history read again when the drawings file changed.
EditorContext EditorContextOf(ShellContext& shell);

// What the dispatch chooses the editor by: the row's Condition_Type and Condition_Tag texts.
struct FilterRowKind {
    std::string conditionType;
    std::string conditionTag;
};

// The editor dispatch: opens, modally over `owner`, the editor that fits the
// current row of the filters query (context.data.filterRows) and prepares it from the
// row: the base editor for a plain row (nothing for the thousands digit on a
// three-number lottery), the item editors for the kinds 22 to 37 with the
// row's memo, the drawings filters editor for 38 and 39. The editor writes the
// row when its "Ok(&O)" is pressed. A row of another kind opens nothing.
void OpenConditionEditor(QWidget* owner, const FilterRowKind& row, const EditorContext& context);
// The Condition cell's "..." button (onConditionEditButtonClicked): the dispatch
// for the query's current row; nothing when the query is closed or holds no row.
void OpenConditionEditorForCurrentRow(QWidget* owner, const EditorContext& context);

// A double click on the base filter grid: the assistant for the current row's
// kind, with the positions 1 to matchCount + bonusCount listed and the drawn
// ones ticked. Nothing it proposes is stored.
void OpenAssistantForFilterRow(QWidget* owner, const EditorContext& context);
// The assistant buttons beside the position rows 1 to 4 of the "Position"
// page: the digit of that position as the game box names it (`pick4Game`:
// "Pick 4 Games" is chosen), without positions.
void OpenAssistantForPosition(QWidget* owner, int position, bool pick4Game, const EditorContext& context);
// "Assistant" of the "SUM" page: "Number Sum" at the drawn positions, all ticked.
void OpenNumberSumAssistant(QWidget* owner, const EditorContext& context);

// "Clear All Filter Conditions": asks "Really clear filters value ?"; on Yes
// empties the conditions of the page on show (the advanced page's memos too)
// and leaves the filters query on that page's rows. True when it cleared.
bool ClearFiltersValue(QWidget* owner, DataModule& data, bool advancedPageOnShow);
