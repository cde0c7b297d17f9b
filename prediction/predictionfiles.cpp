/*
 * Builds the prediction window's file paths from the lottery, and makes its folder and an empty
 * drawings file when they are missing, leaving a refused path alone.
 */
#include "predictionfiles.h"

#include "core/lottery.h"
#include "core/lotterypaths.h"
#include "platform/textfile.h"

void EnsureLotteryFolder(const Lottery& lottery) {
    const std::string folder = CheckedLotteryFolder(lottery);
    if (!DirectoryExists(folder) && !MakeDirectory(folder)) {
        throw FileError("Cannot create the folder \"" + folder + "\".");
    }
}

std::string NextDrawingMarksPath(const Lottery& lottery) { return LotteryFolderFile(lottery, "Num_Dis_Next.nxt"); }

std::string PredictionSettingsPath(const Lottery& lottery) { return lottery.appPath + "Current_Set.ini"; }

void CreateMissingDrawingsFile(const Lottery& lottery) {
    // A refused drawings file is never made.
    if (!DrawingsFileProblem(lottery).empty()) return;
    // The path is checked again through CheckedDrawingsFile; an existing file is left as it is,
    // and a missing one is written with no lines.
    const std::string path = CheckedDrawingsFile(lottery);
    if (!FileExists(path)) WriteLinesAtomically(path, {});
}
