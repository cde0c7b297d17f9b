#pragma once
// The condition items of the advanced editors of the kinds 22 to 37: one item
// built from the editor's controls ("Add =>", "Replace >="), the refusal of an
// item with an empty box, and an item read back into the controls (a double
// click on the list). The item text itself is filtering/conditionmemo.h's.
#include <optional>
#include <string>

#include "core/numberlist.h"

// What an item is made of, by kind.
enum class ItemKind {
    SubKind,      // 22 to 24: a sub-kind name
    Range,        // 25: low and high number
    NumberGroup,  // 26: a number list
    MustContain,  // 27: a number list, no condition
    Locked,       // 28: a locked number with its numbers
    Divided,      // 29 to 36: a number list built from remainders
    Multiple,     // 37: a number list built from multiple classes
};

// The messages that refuse an item with an empty box.
inline const std::string kConditionEmptyMessage = "[Condition] can't empty!";
inline const std::string kNumberEmptyMessage = "[Number] can't empty!";

// The item kind of an advanced kind 22 to 37; std::nullopt for any other.
std::optional<ItemKind> ItemKindOf(int kind);

// The controls an item is built from; each kind reads its own.
struct ItemFields {
    std::string subKind;  // the sub-kind box's text
    std::string low;      // the range boxes' texts
    std::string high;
    std::string locked;     // the locked-number box's text
    std::string numbers;    // the number box's text
    IntList positions;      // the ticked positions, in list order
    std::string condition;  // the condition box's text, as typed
    bool operator==(const ItemFields&) const = default;
};

// The item text: sub-kind name, low-high, the trimmed numbers (26, 27), the
// locked number with its numbers (28) or the numbers unchanged (29 to 37),
// then the positions part and the condition part (always "[]" for 27).
std::string BuildEditorItem(ItemKind kind, const ItemFields& fields);

// The message that refuses "Add =>" ("[Condition] can't empty!" for an empty
// condition box where one is shown, then "[Number] can't empty!" for an
// empty number box of the kinds 28 to 37), or std::nullopt.
std::optional<std::string> AddRefusal(ItemKind kind, const ItemFields& fields);
// The same for "Replace >=", which checks only the condition box.
std::optional<std::string> ReplaceRefusal(ItemKind kind, const ItemFields& fields);
// Which box a refusal puts the focus into.
enum class RefusedBox { Condition, Numbers };
RefusedBox RefusedBoxOf(const std::string& refusal);

// An item read back into the controls. Texts the kind does not use are empty;
// `positionsText` is still to be parsed (it may be no number list).
struct LoadedItem {
    std::string head;       // the sub-kind name (22 to 24), the numbers (26, 27, 29 to 37) or the locked number (28)
    std::string low, high;  // the range's bounds (25)
    std::string numbers;    // the locked number's numbers, trimmed (28)
    std::string positionsText;             // the positions group, untrimmed
    std::optional<std::string> condition;  // the condition group; none for 27 (the box stays as it is)
    bool operator==(const LoadedItem&) const = default;
};
// The head is the text before the first "[" ("" when there is none); the
// groups are the bracket texts in order, each ending at its first "]".
LoadedItem ReadEditorItem(ItemKind kind, const std::string& item);
