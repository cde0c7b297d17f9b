/*
 * Maps ProjectSettings onto ini keys through one list built by Keys, whose entries point into the
 * object it is given. ReadSettings and WriteSettings fill or save the object through those
 * pointers. Each entry's Use keeps the link texts from being written and Width, Height and Run
 * from being read. WithLoadedKeysOf pairs the entries of two lists by index, so Keys must give the
 * same order and member types for any object.
 */
#include "projectsettings.h"

#include "core/lotterypaths.h"
#include "platform/inifile.h"
#include "platform/textfile.h"

#include <utility>
#include <variant>
#include <vector>

namespace {

// The section of most keys; the generation page and the random count each have a section of their
// own.
const char* const kSection = "LotteryParam";

// Every key in the order it is written; the link texts come after the
// position texts in the file and are read, never written.
std::vector<IniSetting> Keys(ProjectSettings& s) {
    using Use = IniSetting::Use;
    std::vector<IniSetting> keys;
    for (size_t p = 0; p < s.selectedNumbers.size(); ++p) {
        // Key numbers count from 1: selectedNumbers[0] is SelectedNumbers_1.
        keys.push_back({kSection, "SelectedNumbers_" + std::to_string(p + 1), &s.selectedNumbers[p]});
    }
    ProjectLinks& l = s.links;
    // Each pair holds a key and a pointer into `l`, which refers to s.links, so reads land in `s`.
    for (auto [key, text] : {std::pair{"ProgramName", &l.programName},
                             {"Websiteurl", &l.websiteUrl},
                             {"Websitehelpurl", &l.onlineHelpUrl},
                             {"WatchVideoTutorialurl", &l.videoTutorialUrl},
                             {"Mailtourl", &l.mailToUrl},
                             {"Facebook", &l.facebook},
                             // "Twritter" is the key the files have always had: kept on purpose.
                             {"Twritter", &l.twitter},
                             {"Blog", &l.blog},
                             {"Websitemylotto", &l.playOnlineUrl},
                             {"Websiteshare", &l.shareUrl}}) {
        // ReadOnly: read into the links, never written, so the file's link texts survive every
        // write.
        keys.push_back({kSection, key, text, Use::ReadOnly});
    }
    // "DraingsIndex" is the key the files have always had: kept on purpose.
    keys.insert(keys.end(), {{kSection, "DraingsIndex", &s.drawingsIndex},
                             {kSection, "RightCountValue", &s.rightCountValue},
                             {kSection, "i_TotalPage", &s.totalPages},
                             {kSection, "g_iCurrentPage", &s.currentPage},
                             {kSection, "iz_Count", &s.ticketCount},
                             {kSection, "Width", &s.width, Use::WriteOnly},
                             {kSection, "Height", &s.height, Use::WriteOnly},
                             {"GenActivePageIndex", "PageIndex", &s.generationPage},
                             {"randomComboBox", "ranComboBox", &s.randomCountIndex},
                             {kSection, "Run", &s.run, Use::WriteOnly}});
    // The entries point into `s`: they are only valid while that object lives where it is.
    return keys;
}

}  // namespace

std::string ProjectSettingsPath(const Lottery& lottery) { return LotteryFolderFile(lottery, "Current_Set.ini"); }

std::optional<ProjectSettings> ReadProjectSettings(const std::string& path) {
    // Only a missing file gives nullopt; any other access state goes on to ReadSettings.
    if (path.empty() || FileAccessOf(path) == FileAccess::Missing) return std::nullopt;
    ProjectSettings s;
    // `s` is default-constructed, so keys absent from the file keep the member defaults.
    ReadSettings(path, Keys(s));
    return s;
}

void WriteProjectSettings(const std::string& path, const ProjectSettings& settings) {
    // A copy, because Keys needs a non-const object to point into.
    ProjectSettings s = settings;
    WriteSettings(path, Keys(s));
}

ProjectSettings WithLoadedKeysOf(const ProjectSettings& toWrite, const ProjectSettings& saved) {
    // Starts from `saved`, then overwrites only the WriteOnly members from `toWrite`: Width 800 in
    // toWrite and DraingsIndex 3 in saved give Width 800 and DraingsIndex 3.
    ProjectSettings s = saved;
    ProjectSettings written = toWrite;
    const std::vector<IniSetting> keys = Keys(s);
    const std::vector<IniSetting> writtenKeys = Keys(written);
    for (size_t i = 0; i < keys.size(); ++i) {
        if (keys[i].use != IniSetting::Use::WriteOnly) continue;
        // std::get takes the same pointer type from the paired entry; this relies on both lists
        // sharing order and types.
        std::visit([&](auto* member) { *member = *std::get<decltype(member)>(writtenKeys[i].value); }, keys[i].value);
    }
    return s;
}

std::optional<int> DrawingsIndexToChoose(int savedIndex, int itemCount) {
    // With itemCount 5: savedIndex 4 gives 4, while 0, 5 or -1 give nullopt.
    if (savedIndex <= 0 || savedIndex >= itemCount) return std::nullopt;
    return savedIndex;
}

std::string SelectedNumbersText(const std::vector<std::string>& numbers) {
    std::string text;
    // {"0","4","7"} gives "0 4 7 ": a blank after each entry, the last one included.
    for (const auto& n : numbers) text += n + " ";
    return text;
}
