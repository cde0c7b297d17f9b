/*
 * Reads and writes the prediction window's settings as keys of the LotteryParam section of an ini
 * file. A missing key reads as the default already held in PredictionSettings, and a missing memo
 * key reads as empty text. Writing edits a copy beside the file and renames it onto the file. Any
 * failure deletes the copy and rethrows, leaving the file itself unchanged.
 */
#include "predictionsettings.h"

#include <cstdio>

#include "platform/inifile.h"
#include "platform/textfile.h"

namespace {
constexpr const char* kSection = "LotteryParam";
// memoLines is indexed into these keys one to one, so it must not have more than four entries.
constexpr const char* kMemoKeys[] = {"Pre", "Pre_1", "Pre_2", "Pre_3"};
}  // namespace

// The two drawing indexes that WritePredictionSettings stores are not read back here and keep
// their defaults.
PredictionSettings ReadPredictionSettings(const std::string& iniPath) {
    const IniFile ini(iniPath);
    PredictionSettings s;
    s.formulaIndex = ini.ReadInteger(kSection, "Formulaindex", s.formulaIndex);
    s.precountIndex = ini.ReadInteger(kSection, "Precount", s.precountIndex);
    for (size_t i = 0; i < s.memoLines.size(); ++i) s.memoLines[i] = ini.ReadString(kSection, kMemoKeys[i], "");
    s.digit = ini.ReadBool(kSection, "digitRadioButton", s.digit);
    s.sign = ini.ReadBool(kSection, "signRadioButton", s.sign);
    s.signIndex = ini.ReadInteger(kSection, "signComboBox", s.signIndex);
    s.titleFontSize = ini.ReadInteger(kSection, "DBGridEh-Title-Font-Size", s.titleFontSize);
    s.titleFontName = ini.ReadString(kSection, "DBGridEh-Title-Font-Name", s.titleFontName);
    s.titleFontColor = ini.ReadInteger(kSection, "DBGridEh-Title-Font-Color", s.titleFontColor);
    s.fontName = ini.ReadString(kSection, "DBGridEh-Font-Name", s.fontName);
    s.fontSize = ini.ReadInteger(kSection, "DBGridEh-Font-Size", s.fontSize);
    s.fontColor = ini.ReadInteger(kSection, "DBGridEh-Font-Color", s.fontColor);
    s.gridColor = ini.ReadInteger(kSection, "DBGridEh-Color", s.gridColor);
    return s;
}

void WritePredictionSettings(const std::string& iniPath, const PredictionSettings& s) {
    // The keys go into a copy beside the file, which then replaces it at once.
    const std::string draft = iniPath + ".new";
    // Copying the existing file keeps its keys outside this section. Without a file, a draft left
    // by an earlier failed write is removed so that none of its keys get through.
    if (FileExists(iniPath)) {
        if (!CopyFileReplacing(iniPath, draft)) throw FileError("File write error!");
    } else {
        DeleteFileIfExists(draft);
    }
    try {
        IniFile ini(draft);
        ini.WriteInteger(kSection, "DraingsIndex1", s.drawingsIndex1);
        ini.WriteInteger(kSection, "DraingsIndex2", s.drawingsIndex2);
        ini.WriteInteger(kSection, "Formulaindex", s.formulaIndex);
        ini.WriteInteger(kSection, "Precount", s.precountIndex);
        for (size_t i = 0; i < s.memoLines.size(); ++i) ini.WriteString(kSection, kMemoKeys[i], s.memoLines[i]);
        ini.WriteBool(kSection, "digitRadioButton", s.digit);
        ini.WriteBool(kSection, "signRadioButton", s.sign);
        ini.WriteInteger(kSection, "signComboBox", s.signIndex);
        ini.WriteInteger(kSection, "DBGridEh-Title-Font-Size", s.titleFontSize);
        ini.WriteString(kSection, "DBGridEh-Title-Font-Name", s.titleFontName);
        ini.WriteInteger(kSection, "DBGridEh-Title-Font-Color", s.titleFontColor);
        ini.WriteInteger(kSection, "DBGridEh-Font-Size", s.fontSize);
        ini.WriteString(kSection, "DBGridEh-Font-Name", s.fontName);
        ini.WriteInteger(kSection, "DBGridEh-Font-Color", s.fontColor);
        ini.WriteInteger(kSection, "DBGridEh-Color", s.gridColor);
        // The rename is the last step, so the file is only ever replaced by a complete draft.
        if (std::rename(draft.c_str(), iniPath.c_str()) != 0) throw FileError("File write error!");
    } catch (...) {
        DeleteFileIfExists(draft);
        throw;
    }
}
