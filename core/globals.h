#pragma once
// The current lottery and the program-wide state that every subsystem reads.
// Set by the main window's loaders; plain data, no display.
#include <string>

#include "core/numberlist.h"

// Current lottery (set together by LoadLotterySettings).
inline std::string AppPath;        // program folder, trailing '/'
inline std::string LotteryName;
inline std::string LotteryPath;    // AppPath + LotteryName + '/'
inline std::string TicketsFile;    // AppPath + "Data/Tickets.Txt"
inline std::string DrawingsFile;   // AppPath + "Drawings/" + file name
inline int FromNumber = 0;
inline int MatchCount = 0;
inline int BonusCount = 0;
inline IntList LastDrawnNumbers;

// Selection and paging state.
inline TextList PickedNumbers;
inline TextList SelectedNumbers1, SelectedNumbers2, SelectedNumbers3, SelectedNumbers4;
inline int CurrentPage = 1;
inline int TotalPages = 0;
inline int TicketCount = 0;

// The filter assistant's answer to the editor that opened it.
inline std::string AssistantConditionText;
// True while the single statistics window exists.
inline bool StatisticFormShown = false;
