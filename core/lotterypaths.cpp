/*
 * Checks names as text before they are joined to the program folder, and rechecks the folder and
 * drawings file a Lottery holds against its program folder. TextProblem carries the rules every
 * name shares. The functions ending in Problem return a reason, or an empty string when there is
 * none. The path-making and Checked functions throw PathRefused with that reason instead of
 * returning a path.
 */
#include "lotterypaths.h"

#include "core/lottery.h"

namespace {

const std::string kDrawingsFolder = "Drawings/";

// The text rules every name that becomes part of a path shares.
std::string TextProblem(const std::string& what, const std::string& name) {
    if (name.empty()) return "The " + what + " is empty.";
    // Refusing both slashes keeps a name to one path part. ".." is refused anywhere in the name,
    // so "a..b" fails as well as "..".
    if (name.find('/') != std::string::npos || name.find('\\') != std::string::npos ||
        name.find("..") != std::string::npos) {
        return "The " + what + " \"" + name + "\" may not hold \"/\", \"\\\" or \"..\".";
    }
    for (unsigned char c : name) {
        // The name is read as unsigned bytes, so codes 128 and up, the bytes of non-ASCII
        // characters, pass.
        if (c < 32 || c == 127) return "The " + what + " may not hold control characters.";
    }
    if (name == ".") return "The " + what + " \".\" is the name of a folder of the program.";
    return {};
}

std::string JoinedOrRefused(const std::string& appPath, const std::string& problem, const std::string& rest) {
    // The name's own reason is reported ahead of an empty program folder.
    if (!problem.empty()) throw PathRefused(problem);
    if (appPath.empty()) throw PathRefused("The program folder is not known.");
    return appPath + rest;
}

}  // namespace

std::string LotteryNameProblem(const std::string& name) {
    if (std::string problem = TextProblem("lottery name", name); !problem.empty()) return problem;
    // The comparison is exact, so "data" or "DRAWINGS" is not refused here.
    if (name == "Data" || name == "Drawings") {
        return "The lottery name \"" + name + "\" is the name of a folder of the program.";
    }
    return {};
}

std::string DrawingsFileNameProblem(const std::string& fileName) { return TextProblem("drawings file name", fileName); }

std::string LotteryFolderPath(const std::string& appPath, const std::string& name) {
    return JoinedOrRefused(appPath, LotteryNameProblem(name), name + "/");
}

std::string DrawingsFilePath(const std::string& appPath, const std::string& fileName) {
    return JoinedOrRefused(appPath, DrawingsFileNameProblem(fileName), kDrawingsFolder + fileName);
}

std::string LotteryFolderProblem(const Lottery& lottery) {
    if (std::string problem = LotteryNameProblem(lottery.name); !problem.empty()) return problem;
    if (lottery.appPath.empty()) return "The program folder is not known.";
    // The folder must equal, character for character, the path LotteryFolderPath would build. So
    // an empty folder with a valid name and program folder is refused.
    if (lottery.folder != lottery.appPath + lottery.name + "/") {
        return "The lottery folder \"" + lottery.folder + "\" is not a folder of the program folder.";
    }
    return {};
}

std::string CheckedLotteryFolder(const Lottery& lottery) {
    if (std::string problem = LotteryFolderProblem(lottery); !problem.empty()) throw PathRefused(problem);
    return lottery.folder;
}

std::string LotteryFolderFile(const Lottery& lottery, const std::string& fileName) {
    const std::string folder = CheckedLotteryFolder(lottery);
    if (std::string problem = TextProblem("file name", fileName); !problem.empty()) throw PathRefused(problem);
    return folder + fileName;
}

std::string DrawingsFileProblem(const Lottery& lottery) {
    const std::string& path = lottery.drawingsFile;
    const std::string prefix = lottery.appPath + kDrawingsFolder;
    // A path no longer than the prefix, such as "Drawings/" alone, is refused. The rest must then
    // pass the name rules, so "Drawings/a/b.dat" fails on its "/".
    if (lottery.appPath.empty() || path.size() <= prefix.size() || path.compare(0, prefix.size(), prefix) != 0) {
        return "The drawings file \"" + path + "\" is not a file of the program's folder \"Drawings\".";
    }
    return DrawingsFileNameProblem(path.substr(prefix.size()));
}

std::string CheckedDrawingsFile(const Lottery& lottery) {
    if (std::string problem = DrawingsFileProblem(lottery); !problem.empty()) throw PathRefused(problem);
    return lottery.drawingsFile;
}
