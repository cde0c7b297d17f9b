#include "predictionfiles.h"

#include <filesystem>

#include "core/lottery.h"
#include "core/lotterypaths.h"
#include "platform/textfile.h"

namespace fs = std::filesystem;

namespace {
fs::path Normal(const std::string& path) {
    fs::path p = fs::path(path).lexically_normal();
    if (!p.has_filename() && p.has_parent_path()) p = p.parent_path();  // drop a trailing '/'
    return p;
}
}  // namespace

bool LiesInside(const std::string& path, const std::string& folder) {
    if (path.empty() || folder.empty()) return false;
    const fs::path relative = Normal(path).lexically_relative(Normal(folder));
    if (relative.empty() || relative == ".") return false;
    return *relative.begin() != "..";
}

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
    const std::string path = CheckedDrawingsFile(lottery);
    if (!FileExists(path)) WriteLinesAtomically(path, {});
}
