/*
 * Reads and writes a lottery's project state as an INI file inside the lottery folder. Most keys
 * sit in the LotteryParam section, with the generation page and the random-count choice each in a
 * section of its own. Reading gives nothing when there is no file and falls back to a default for
 * each key it cannot find. Writing puts every key into a batch and commits that batch last. The
 * selected numbers are stored one key per position.
 */
#include "projectsettings.h"

#include "platform/inifile.h"
#include "platform/textfile.h"

#include <utility>

namespace {

const char* const kSection = "LotteryParam";
const char* const kPageSection = "GenActivePageIndex";
const char* const kPageKey = "PageIndex";
const char* const kRandomSection = "randomComboBox";
const char* const kRandomKey = "ranComboBox";

// Keys count from 1 while positions count from 0: position 0 gives "SelectedNumbers_1" and
// position 4 gives "SelectedNumbers_5".
std::string SelectedNumbersKey(size_t position) { return "SelectedNumbers_" + std::to_string(position + 1); }

// The link keys with their members, in the file's order.
std::array<std::pair<const char*, std::string ProjectLinks::*>, 10> LinkKeys() {
    // Pairing each key with a member pointer lets reading fill every link in one loop through
    // s.links.*member.
    return {{{"ProgramName", &ProjectLinks::ProgramName},
             {"Websiteurl", &ProjectLinks::Websiteurl},
             {"Websitehelpurl", &ProjectLinks::Websitehelpurl},
             {"WatchVideoTutorialurl", &ProjectLinks::WatchVideoTutorialurl},
             {"Mailtourl", &ProjectLinks::Mailtourl},
             {"Facebook", &ProjectLinks::Facebook},
             {"Twritter", &ProjectLinks::Twritter},
             {"Blog", &ProjectLinks::Blog},
             {"Websitemylotto", &ProjectLinks::Websitemylotto},
             {"Websiteshare", &ProjectLinks::Websiteshare}}};
}

}  // namespace

// This is plain concatenation, so the folder must already end with its separator: "/lotto/" gives
// "/lotto/Current_Set.ini", while "/lotto" gives "/lottoCurrent_Set.ini".
std::string ProjectSettingsPath(const std::string& lotteryFolder) { return lotteryFolder + "Current_Set.ini"; }

std::optional<ProjectSettings> ReadProjectSettings(const std::string& path) {
    // Returning nullopt for an empty path or a missing file lets callers tell "no settings" apart
    // from "settings at their defaults".
    if (path.empty() || !FileExists(path)) return std::nullopt;
    IniFile ini(path);
    // The batch object is held across every read below.
    const IniFile::Batch readOnce(ini);
    ProjectSettings s;
    // The defaults for missing keys are -1 for the drawings index, "AND" for the right-count
    // value, 0 for the counters and pages, and "" for the numbers and links.
    s.drawingsIndex = ini.ReadInteger(kSection, "DraingsIndex", -1);
    for (size_t p = 0; p < s.selectedNumbers.size(); ++p) {
        s.selectedNumbers[p] = ini.ReadString(kSection, SelectedNumbersKey(p), "");
    }
    for (const auto& [key, member] : LinkKeys()) s.links.*member = ini.ReadString(kSection, key, "");
    s.rightCountValue = ini.ReadString(kSection, "RightCountValue", "AND");
    s.totalPages = ini.ReadInteger(kSection, "i_TotalPage", 0);
    s.currentPage = ini.ReadInteger(kSection, "g_iCurrentPage", 0);
    s.ticketCount = ini.ReadInteger(kSection, "iz_Count", 0);
    s.generationPage = ini.ReadInteger(kPageSection, kPageKey, 0);
    s.randomCountIndex = ini.ReadInteger(kRandomSection, kRandomKey, 0);
    return s;
}

void WriteProjectSettings(const std::string& path, const ProjectSettings& s) {
    IniFile ini(path);
    IniFile::Batch batch(ini);
    for (size_t p = 0; p < s.selectedNumbers.size(); ++p) {
        ini.WriteString(kSection, SelectedNumbersKey(p), s.selectedNumbers[p]);
    }
    // Width, Height and Run are written here, but ReadProjectSettings does not read them.
    ini.WriteInteger(kSection, "DraingsIndex", s.drawingsIndex);
    ini.WriteString(kSection, "RightCountValue", s.rightCountValue);
    ini.WriteInteger(kSection, "i_TotalPage", s.totalPages);
    ini.WriteInteger(kSection, "g_iCurrentPage", s.currentPage);
    ini.WriteInteger(kSection, "iz_Count", s.ticketCount);
    ini.WriteInteger(kSection, "Width", s.width);
    ini.WriteInteger(kSection, "Height", s.height);
    ini.WriteInteger(kPageSection, kPageKey, s.generationPage);
    ini.WriteInteger(kRandomSection, kRandomKey, s.randomCountIndex);
    ini.WriteInteger(kSection, "Run", s.run);
    // The commit comes after the last write, so every key goes through the same batch.
    batch.commit();
}

std::string SelectedNumbersText(const std::vector<std::string>& numbers) {
    std::string text;
    // Every number is followed by a space, the last one included: {"3","17"} gives "3 17 ", and an
    // empty vector gives "".
    for (const auto& n : numbers) text += n + " ";
    return text;
}
