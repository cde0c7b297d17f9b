#pragma once
// The one place that joins the program folder with a lottery name (the
// lottery folder and its files) or with a drawings file name (the drawings
// file in "Drawings/"). A name comes from Lottery_Set.ini or the lottery
// table, so it is checked as text before it becomes a path: a name that could
// lead out of the program folder or onto one of its own folders is refused,
// and a refused path is never read, written or deleted. A folder or file
// reached through a symbolic link is followed, never refused.
#include <string>

#include "platform/textfile.h"

struct Lottery;

// A path the rules above refuse; its message says why.
class PathRefused : public FileError {
public:
    using FileError::FileError;
};

// Empty when the name can serve as a lottery folder and file name; otherwise
// the reason it cannot.
std::string LotteryNameProblem(const std::string& name);
// Empty when the name can serve as a file of the folder "Drawings"; otherwise
// the reason it cannot.
std::string DrawingsFileNameProblem(const std::string& fileName);

// `appPath` + name + '/' (`appPath` with its trailing '/'); PathRefused for a
// refused name or an empty program folder.
std::string LotteryFolderPath(const std::string& appPath, const std::string& name);
// `appPath` + "Drawings/" + file name; PathRefused as above.
std::string DrawingsFilePath(const std::string& appPath, const std::string& fileName);

// Empty when the lottery's folder is the one its name gives in its program
// folder; otherwise the reason it is not.
std::string LotteryFolderProblem(const Lottery& lottery);
// The lottery's folder, checked as above; PathRefused otherwise.
std::string CheckedLotteryFolder(const Lottery& lottery);
// A file of the lottery's folder (a plain file name, no folder part);
// PathRefused when the folder or the file name is refused.
std::string LotteryFolderFile(const Lottery& lottery, const std::string& fileName);
// Empty when the lottery's drawings file is a file of its program folder's
// "Drawings/" with an accepted name; otherwise the reason it is not.
std::string DrawingsFileProblem(const Lottery& lottery);
// The lottery's drawings file, checked as above; PathRefused otherwise.
std::string CheckedDrawingsFile(const Lottery& lottery);
