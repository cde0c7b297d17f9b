#pragma once
// The current lottery as a value: what display-free code needs to know about
// the lottery the user plays. Windows keep the program's view of it; a worker
// thread gets its own copy.
#include <string>
#include <vector>

struct Lottery {
    std::string appPath;       // program folder, trailing '/'
    std::string name;          // LotteryName
    std::string folder;        // LotteryPath: appPath + name + '/'
    std::string drawingsFile;  // appPath + "Drawings/" + file name
    std::string ticketsFile;   // appPath + "Data/Tickets.Txt"
    int fromNumber = 9;        // highest number (9 for digit games)
    int matchCount = 4;        // numbers per drawing
    int bonusCount = 1;
    std::vector<int> lastDrawnNumbers;  // the drawing chosen in the drawn-index list
};
