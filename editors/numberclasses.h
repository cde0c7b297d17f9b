#pragma once
// The number lists an editor builds for the user: the numbers of ticked
// remainder or multiple classes, and the locked-number choices.
#include <string>
#include <vector>

using TextList = std::vector<std::string>;

// A number as the editors list it: below 10 with a leading "0" ("03"), else plain decimal.
std::string TwoDigitText(int number);

// The numbers 0 to fromNumber of the ticked classes, ascending, each once,
// joined by single blanks ("" when nothing is ticked).
// - kinds 29 to 36 (divisor N = kind - 26): a ticked item "r" takes every
//   number whose remainder by N is r;
// - kind 37 ("Multiple Filter"): the numbers are shared out in the order 7, 5,
//   3, 2, 1, each to the first class that takes it: the multiples of 7 (0
//   among them), then of 5, of 3, the even ones, and the rest above 0 to "1";
//   a ticked item takes its class.
// Items that name no class of the kind are passed over.
std::string ClassNumbersText(int kind, const TextList& tickedItems, int fromNumber);

// The locked-number choices: every number 1 to fromNumber as TwoDigitText.
TextList LockedNumberItems(int fromNumber);
