#pragma once
// Where the prediction window keeps its files: the lottery folder with the
// next-drawing marks, and the settings in the program folder. A lottery whose
// folder would lie outside the program folder gets no folder and no file.
#include <string>

#include "core/lotterypaths.h"

struct Lottery;

// Makes the lottery folder when it is missing (FileError when it cannot be made
// or would lie outside the program folder).
void EnsureLotteryFolder(const Lottery& lottery);
// The lottery's Num_Dis_Next.nxt.
std::string NextDrawingMarksPath(const Lottery& lottery);
// The program folder's Current_Set.ini.
std::string PredictionSettingsPath(const Lottery& lottery);
// Makes an empty drawings file where the lottery has none, when its path is
// not refused (core/lotterypaths.h).
void CreateMissingDrawingsFile(const Lottery& lottery);
