/*
 * Turns ticked class items into a number list: each number from 0 to fromNumber gets one class,
 * either a remainder or its first divisor among 7, 5, 3, 2, and is kept when a ticked item names
 * that class exactly.
 */
#include "editors/numberclasses.h"

#include "core/numberlist.h"
#include "editors/conditionkinds.h"
#include "platform/convert.h"

namespace {

// The class of `number` among "7", "5", "3", "2", "1" ("" for none: 0 is a multiple of 7).
std::string MultipleClassOf(int number) {
    for (const int divisor : {7, 5, 3, 2}) {
        if (number % divisor == 0) return std::to_string(divisor);
    }
    return number > 0 ? "1" : "";
}

// A nonzero DivisorOfKind gives the remainder as text, so 8 with divisor 3 is "2"; zero means the
// multiple classes, where 10 is "5".
std::string ClassOf(int kind, int number) {
    if (const int divisor = DivisorOfKind(kind)) return std::to_string(number % divisor);
    return MultipleClassOf(number);
}

}  // namespace

std::string TwoDigitText(int number) { return (number >= 0 && number < 10 ? "0" : "") + IntToStr(number); }

std::string ClassNumbersText(int kind, const TextList& tickedItems, int fromNumber) {
    IntList numbers;
    for (int number = 0; number <= fromNumber; ++number) {
        const std::string numberClass = ClassOf(kind, number);
        for (const std::string& item : tickedItems) {
            if (item == numberClass) {
                numbers.push_back(number);
                break;
            }
        }
    }
    return JoinNumbers(numbers);
}

TextList LockedNumberItems(int fromNumber) {
    TextList items;
    for (int number = 1; number <= fromNumber; ++number) items.push_back(TwoDigitText(number));
    return items;
}
