/*
 * Checks how lottery names and drawings-file names become paths under the program folder, and that
 * those paths are checked twice. They are checked when settings make a Lottery, and again wherever
 * a Lottery's paths are used. LotteryFolderPath and DrawingsFilePath throw PathRefused for names
 * that would leave their folder or that are reserved or malformed. For the same names,
 * LotteryFromSettings leaves the matching field empty instead of throwing. Named builds Lottery
 * values with arbitrary fields, which shows that the later checks examine the fields themselves
 * rather than relying on how they were made.
 */
#include "core/lotterypaths.h"

#include "core/lottery.h"
#include "core/lotterysettings.h"
#include "core/projectsettings.h"

#include "support/testprogramfolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Fills the fields exactly as given, with none of the checks LotteryFromSettings makes. This lets
// tests hand in paths that no settings would produce.
Lottery Named(const std::string& name, const std::string& folder, const std::string& drawingsFile) {
    Lottery lottery;
    lottery.appPath = "/prog/";
    lottery.name = name;
    lottery.folder = folder;
    lottery.drawingsFile = drawingsFile;
    return lottery;
}

// "Data" and "Drawings" are refused while "data" is accepted, so reserved names are matched with
// case. An empty appPath refuses even a good name.
TEST(LotteryPaths, NamesBecomePathsOnlyWhenTheyStayInTheProgramFolder) {
    const struct {
        std::string appPath, name;
        std::string folder;  // "" when refused
    } cases[] = {
        {"/prog/", "Ohio Midday Pick-3", "/prog/Ohio Midday Pick-3/"},
        {"/prog/", "data", "/prog/data/"},
        {"/prog/", "..", ""},
        {"/prog/", "../..", ""},
        {"/prog/", "../escaped", ""},
        {"/prog/", "a/../../escaped", ""},
        {"/prog/", "/etc", ""},
        {"/prog/", "a\\b", ""},
        {"/prog/", "Data", ""},
        {"/prog/", "Drawings", ""},
        {"/prog/", ".", ""},
        {"/prog/", "", ""},
        {"/prog/", "line\nbreak", ""},
        {"", "Ohio Midday Pick-3", ""},
    };
    for (const auto& c : cases) {
        if (c.folder.empty()) {
            // Refused names throw here, but in LotteryFromSettings below the same names only leave
            // folder empty, which matches c.folder being "".
            EXPECT_THROW(LotteryFolderPath(c.appPath, c.name), PathRefused) << c.name;
        } else {
            EXPECT_EQ(LotteryFolderPath(c.appPath, c.name), c.folder);
        }
        // The lottery the settings make carries the folder only when the name is accepted.
        EXPECT_EQ(LotteryFromSettings(c.appPath, {c.name, 9, 3, 0, "a.dat"}).folder, c.folder) << c.name;
    }
}

// A drawings file must be a bare file name. A separator of either kind, "..", ".", an empty name
// or a control character such as tab refuses it. "Data" is accepted here, although it is refused
// as a lottery name.
TEST(LotteryPaths, DrawingsFileNamesStayInTheDrawingsFolder) {
    const struct {
        std::string file;
        std::string path;  // "" when refused
    } cases[] = {
        {"Ohio_Midday_Pick-3.dat", "/prog/Drawings/Ohio_Midday_Pick-3.dat"},
        {"Data", "/prog/Drawings/Data"},
        {"../../escaped.dat", ""},
        {"../escaped.dat", ""},
        {"/etc/passwd", ""},
        {"sub/a.dat", ""},
        {"a\\b.dat", ""},
        {".", ""},
        {"", ""},
        {"tab\t.dat", ""},
    };
    for (const auto& c : cases) {
        if (c.path.empty()) {
            EXPECT_THROW(DrawingsFilePath("/prog/", c.file), PathRefused) << c.file;
        } else {
            EXPECT_EQ(DrawingsFilePath("/prog/", c.file), c.path);
        }
        // The lottery name is a good one, so only the file name decides the outcome. A refused
        // file name leaves drawingsFile empty.
        const Lottery lottery = LotteryFromSettings("/prog/", {"Ohio Midday Pick-3", 9, 3, 0, c.file});
        EXPECT_EQ(lottery.drawingsFile, c.path) << c.file;
    }
}

// A lottery value may come from anywhere: its paths are checked again where they are used.
TEST(LotteryPaths, AFilesPathIsCheckedAgainWhereItIsUsed) {
    const Lottery good = Named("NY", "/prog/NY/", "/prog/Drawings/NY.dat");
    // ProjectSettingsPath gives Current_Set.ini inside the lottery folder, the same path that
    // LotteryFolderFile builds for that name.
    EXPECT_EQ(LotteryFolderFile(good, "Current_Set.ini"), "/prog/NY/Current_Set.ini");
    EXPECT_EQ(ProjectSettingsPath(good), "/prog/NY/Current_Set.ini");
    EXPECT_EQ(CheckedDrawingsFile(good), "/prog/Drawings/NY.dat");
    EXPECT_THROW(LotteryFolderFile(good, "../Current_Set.ini"), PathRefused);
    EXPECT_THROW(LotteryFolderFile(good, ""), PathRefused);

    // Every one of these folders is refused by all three calls. An empty folder counts as refused
    // because settings leave folder empty when they refuse a name.
    const Lottery folders[] = {
        Named("..", "/prog/../", ""),        // a refused name joined as text
        Named("NY", "/tmp/NY/", ""),         // another folder than the name's
        Named("NY", "/prog/NY/../../", ""),  // the name's folder, then out
        Named("NY", "", ""),                 // refused when the settings were read
    };
    for (const Lottery& bad : folders) {
        EXPECT_FALSE(LotteryFolderProblem(bad).empty()) << bad.folder;
        EXPECT_THROW(CheckedLotteryFolder(bad), PathRefused) << bad.folder;
        EXPECT_THROW(ProjectSettingsPath(bad), PathRefused) << bad.folder;
    }
    // The file must lie directly in the Drawings folder of the same program folder. Climbing out
    // with "..", the program folder itself, a Drawings folder elsewhere, the folder with no file
    // name, and an empty path are all refused.
    for (const std::string file :
         {"/prog/Drawings/../../escaped.dat", "/prog/escaped.dat", "/other/Drawings/a.dat", "/prog/Drawings/", ""}) {
        const Lottery bad = Named("NY", "/prog/NY/", file);
        EXPECT_FALSE(DrawingsFileProblem(bad).empty()) << file;
        EXPECT_THROW(CheckedDrawingsFile(bad), PathRefused) << file;
    }
}

// Names are checked as text: a lottery folder that is a link elsewhere is followed.
TEST(LotteryPaths, ALinkedLotteryFolderIsFollowed) {
    TestProgramFolder folder;
    const std::string elsewhere = folder.path() + "elsewhere/";
    std::filesystem::create_directories(elsewhere);
    std::filesystem::create_directory_symlink(elsewhere, folder.path() + "Linked");
    const Lottery linked = LotteryFromSettings(folder.path(), {"Linked", 9, 3, 0, "a.dat"});
    WriteProjectSettings(ProjectSettingsPath(linked), ProjectSettings{});
    EXPECT_TRUE(FileExists(elsewhere + "Current_Set.ini"));
}

}  // namespace
