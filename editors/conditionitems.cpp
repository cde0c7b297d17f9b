/*
 * Turns an advanced editor's controls into a condition item text and back, and decides which empty
 * box refuses an item. Each ItemKind reads its own fields for the head. ConditionItem joins head,
 * positions and condition, and ReadEditorItem splits an item by its bracket groups.
 */
#include "editors/conditionitems.h"

#include "filtering/conditionmemo.h"

namespace {

// Only the must-contain kind (27) has no condition box, so its condition is left empty when built
// and unread when loaded.
bool ConditionBoxShown(ItemKind kind) { return kind != ItemKind::MustContain; }

// Only these kinds refuse an empty number box, and only on Add.
bool NumberRefusedOnAdd(ItemKind kind) {
    return kind == ItemKind::Locked || kind == ItemKind::Divided || kind == ItemKind::Multiple;
}

std::string ItemHeadOf(ItemKind kind, const ItemFields& fields) {
    switch (kind) {
        case ItemKind::SubKind: return fields.subKind;
        case ItemKind::Range: return RangeItemHead(fields.low, fields.high);
        case ItemKind::NumberGroup:
        case ItemKind::MustContain: return TrimText(fields.numbers);
        case ItemKind::Locked: return LockedItemHead(fields.locked, fields.numbers);
        case ItemKind::Divided:
        case ItemKind::Multiple: return fields.numbers;
    }
    return {};
}

}  // namespace

std::optional<ItemKind> ItemKindOf(int kind) {
    if (kind >= 22 && kind <= 24) return ItemKind::SubKind;
    if (kind >= 29 && kind <= 36) return ItemKind::Divided;
    switch (kind) {
        case 25: return ItemKind::Range;
        case 26: return ItemKind::NumberGroup;
        case 27: return ItemKind::MustContain;
        case 28: return ItemKind::Locked;
        case 37: return ItemKind::Multiple;
        default: return std::nullopt;
    }
}

std::string BuildEditorItem(ItemKind kind, const ItemFields& fields) {
    const std::string condition = ConditionBoxShown(kind) ? fields.condition : std::string();
    return ConditionItem(ItemHeadOf(kind, fields), fields.positions, condition);
}

std::optional<std::string> ReplaceRefusal(ItemKind kind, const ItemFields& fields) {
    if (ConditionBoxShown(kind) && fields.condition.empty()) return kConditionEmptyMessage;
    return std::nullopt;
}

std::optional<std::string> AddRefusal(ItemKind kind, const ItemFields& fields) {
    // The condition check comes first, so with both boxes empty the condition message is the one
    // returned.
    if (auto refusal = ReplaceRefusal(kind, fields)) return refusal;
    if (NumberRefusedOnAdd(kind) && fields.numbers.empty()) return kNumberEmptyMessage;
    return std::nullopt;
}

RefusedBox RefusedBoxOf(const std::string& refusal) {
    // Any message other than the number message focuses the condition box.
    return refusal == kNumberEmptyMessage ? RefusedBox::Numbers : RefusedBox::Condition;
}

LoadedItem ReadEditorItem(ItemKind kind, const std::string& item) {
    LoadedItem loaded;
    loaded.head = ItemHead(item);
    // The locked-number item carries its numbers in the first group.
    const int positionsGroup = kind == ItemKind::Locked ? 2 : 1;
    if (kind == ItemKind::Locked) loaded.numbers = TrimText(ItemBracketText(item, 1));
    if (kind == ItemKind::Range) {
        // The head splits at its first dash: "3-10" gives "3" and "10". With no dash, both bounds
        // stay empty.
        const size_t dash = loaded.head.find('-');
        if (dash != std::string::npos) {
            loaded.low = loaded.head.substr(0, dash);
            loaded.high = loaded.head.substr(dash + 1);
        }
    }
    loaded.positionsText = ItemBracketText(item, positionsGroup);
    // For kind 28 the groups run numbers, positions, condition; for the others they run positions,
    // then condition.
    if (kind != ItemKind::MustContain) loaded.condition = ItemBracketText(item, positionsGroup + 1);
    return loaded;
}
