// The prediction window's settings and the places of its files.
#include <gtest/gtest.h>

#include "core/lottery.h"
#include "platform/inifile.h"
#include "platform/textfile.h"
#include "prediction/predictionfiles.h"
#include "prediction/predictionsettings.h"
#include "support/testprogramfolder.h"

namespace {

TEST(PredictionSettings, DefaultsWhereTheFileOrAKeyIsMissing) {
    TestProgramFolder folder;
    // A settings file that does not exist reads as the default-constructed settings, so a first
    // start needs no file at all.
    EXPECT_EQ(ReadPredictionSettings(folder.path() + "none.ini"), PredictionSettings{});
    // Only three keys are given, so every field checked below without a key of its own must come
    // from the defaults; the value of Pre_1 ends with a blank.
    folder.writeFile("Set.ini", "[LotteryParam]\r\nPrecount=3\r\nsignRadioButton=1\r\nPre_1=x \r\n");
    const PredictionSettings s = ReadPredictionSettings(folder.path() + "Set.ini");
    EXPECT_EQ(s.precountIndex, 3);
    EXPECT_TRUE(s.sign);
    // digit stays true although signRadioButton=1, so the two radio keys are read independently
    // and the missing digitRadioButton falls back to its default.
    EXPECT_TRUE(s.digit);
    // Pre_1 fills the second memo line, and the trailing blank of "x " is dropped on reading.
    EXPECT_EQ(s.memoLines[1], "x");
    EXPECT_EQ(s.formulaIndex, 0);
    EXPECT_EQ(s.fontColor, 17919);
    EXPECT_EQ(s.titleFontName, "MS Sans Serif");
}

TEST(PredictionSettings, WrittenKeysReadBackAndOtherKeysStay) {
    TestProgramFolder folder;
    const std::string path = folder.path() + "Current_Set.ini";
    // The file already holds a foreign section and a foreign key in LotteryParam; both must
    // survive the write (checked after the read-back).
    folder.writeFile("Current_Set.ini", "[Other]\r\nKeep=1\r\n[LotteryParam]\r\nProgramName=Halvicor\r\n");
    PredictionSettings s;
    s.formulaIndex = 2;
    s.precountIndex = 5;
    s.memoLines = {"Position 1 Prediction Numbers: 1 2 3 ", "b", "", ""};
    s.digit = false;
    s.sign = true;
    s.signIndex = 9;
    s.titleFontSize = 12;
    s.titleFontName = "DejaVu Sans";
    s.fontColor = 255;
    s.gridColor = 0xFFFFFF;
    s.drawingsIndex1 = 4;
    s.drawingsIndex2 = 23;
    WritePredictionSettings(path, s);
    PredictionSettings back = ReadPredictionSettings(path);
    back.drawingsIndex1 = 4;  // written, never read
    back.drawingsIndex2 = 23;
    s.memoLines[0] = "Position 1 Prediction Numbers: 1 2 3";  // blanks around a value are not read back
    EXPECT_EQ(back, s);
    const IniFile ini(path);
    EXPECT_EQ(ini.readString("Other", "Keep", ""), "1");
    EXPECT_EQ(ini.readString("LotteryParam", "ProgramName", ""), "Halvicor");
    // The key is spelled DraingsIndex2 in the file, and that spelling is what the reader of the
    // raw ini must use.
    EXPECT_EQ(ini.readInteger("LotteryParam", "DraingsIndex2", 0), 23);
    // On disk the value keeps its trailing blank; only reading trims it.
    EXPECT_NE(ReadWholeFile(path).find("Pre=Position 1 Prediction Numbers: 1 2 3 \r\n"), std::string::npos);
    // After a write, no file named with ".new" after the settings path is left beside it.
    EXPECT_FALSE(FileExists(path + ".new"));

    // A missing file is made.
    DeleteFileIfExists(path);
    // Writing defaults to a missing path creates the file; its exact bytes show the defaults, such
    // as -1 for both drawings indexes and 1 for digitRadioButton.
    WritePredictionSettings(path, PredictionSettings{});
    EXPECT_EQ(ReadPredictionSettings(path), PredictionSettings{});
    // The keys come in the window's order, the two drawings indexes first.
    EXPECT_EQ(ReadWholeFile(path),
              "[LotteryParam]\r\nDraingsIndex1=-1\r\nDraingsIndex2=-1\r\nFormulaindex=0\r\nPrecount=0\r\n"
              "Pre=\r\nPre_1=\r\nPre_2=\r\nPre_3=\r\ndigitRadioButton=1\r\nsignRadioButton=0\r\n"
              "signComboBox=0\r\nDBGridEh-Title-Font-Size=9\r\nDBGridEh-Title-Font-Name=MS Sans Serif\r\n"
              "DBGridEh-Title-Font-Color=0\r\nDBGridEh-Font-Size=9\r\nDBGridEh-Font-Name=MS Sans Serif\r\n"
              "DBGridEh-Font-Color=17919\r\nDBGridEh-Color=14286847\r\n");
}

// For "NY Numbers" under program folder P this gives folder "PNY Numbers/" and drawings file
// "PDrawings/NY Numbers.dat", so the name flows unchecked into both paths.
Lottery LotteryNamed(const std::string& appPath, const std::string& name) {
    Lottery lottery;
    lottery.appPath = appPath;
    lottery.name = name;
    lottery.folder = appPath + name + "/";
    lottery.drawingsFile = appPath + "Drawings/" + name + ".dat";
    return lottery;
}

TEST(PredictionFiles, LotteryFolderStaysInsideTheProgramFolder) {
    TestProgramFolder folder;
    const Lottery good = LotteryNamed(folder.path(), "NY Numbers");
    EnsureLotteryFolder(good);
    EXPECT_TRUE(DirectoryExists(good.folder));
    EXPECT_EQ(NextDrawingMarksPath(good), good.folder + "Num_Dis_Next.nxt");

    // Each name is refused with FileError: the dotted ones climb out of the program folder, the
    // empty one makes the folder the program folder itself, and "Data" is refused as well.
    for (const char* name : {"..", "../outside", "a/../../outside", "Data", ""}) {
        const Lottery bad = LotteryNamed(folder.path(), name);
        EXPECT_THROW(EnsureLotteryFolder(bad), FileError) << name;
        EXPECT_THROW(NextDrawingMarksPath(bad), FileError) << name;
    }
    Lottery moved = good;
    // The name is still good but the folder points outside, so the check is made on the folder
    // path and not only on the name.
    moved.folder = "/tmp/NY Numbers/";
    EXPECT_THROW(CheckedLotteryFolder(moved), FileError);
}

TEST(PredictionFiles, MissingDrawingsFileIsMadeOnlyInsideTheProgramFolder) {
    TestProgramFolder folder;
    Lottery lottery = LotteryNamed(folder.path(), "NY Numbers");
    CreateMissingDrawingsFile(lottery);
    EXPECT_EQ(FileSize(lottery.drawingsFile), 0);
    // The ".." parts lead above the program folder; the call then creates nothing and does not
    // throw.
    lottery.drawingsFile = folder.path() + "Drawings/../../escaped.dat";
    CreateMissingDrawingsFile(lottery);
    EXPECT_FALSE(FileExists(lottery.drawingsFile));
}

}  // namespace
