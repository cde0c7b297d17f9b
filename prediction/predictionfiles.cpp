#include "predictionfiles.h"

#include <filesystem>

#include "core/lottery.h"
#include "core/lotterysettings.h"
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

std::string CheckedLotteryFolder(const Lottery& lottery) {
    const fs::path folder = Normal(lottery.folder);
    const bool named = LotteryNameProblem(folder.filename().string()).empty() && folder.filename() == lottery.name;
    if (!named || folder.parent_path() != Normal(lottery.appPath)) {
        throw FileError("The lottery folder \"" + lottery.folder + "\" is not a folder of the program folder.");
    }
    return lottery.folder;
}

void EnsureLotteryFolder(const Lottery& lottery) {
    const std::string folder = CheckedLotteryFolder(lottery);
    if (!DirectoryExists(folder) && !MakeDirectory(folder)) {
        throw FileError("Cannot create the folder \"" + folder + "\".");
    }
}

std::string NextDrawingMarksPath(const Lottery& lottery) { return CheckedLotteryFolder(lottery) + "Num_Dis_Next.nxt"; }

std::string PredictionSettingsPath(const Lottery& lottery) { return lottery.appPath + "Current_Set.ini"; }

void CreateMissingDrawingsFile(const Lottery& lottery) {
    if (FileExists(lottery.drawingsFile) || !LiesInside(lottery.drawingsFile, lottery.appPath)) return;
    WriteLinesAtomically(lottery.drawingsFile, {});
}
