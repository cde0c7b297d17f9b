#pragma once
// The main window's part of a lottery folder's Current_Set.ini: the project
// state (the numbers chosen per position, the current drawing, the logical
// condition, the page counters, the generation page, the random-lines count)
// and the link texts that come with the template. Projects (".pr2") keep the
// same file. Other sections of the file belong to other windows and are kept
// as they are.
#include <array>
#include <optional>
#include <string>
#include <vector>

// The link texts of section LotteryParam: read, never written back.
struct ProjectLinks {
    std::string programName, websiteUrl, onlineHelpUrl, videoTutorialUrl, mailToUrl, facebook, twitter, blog,
        playOnlineUrl, shareUrl;
    bool operator==(const ProjectLinks&) const = default;
};

struct ProjectSettings {
    int drawingsIndex = -1;                      // DraingsIndex: the drawn-index list's item
    std::array<std::string, 4> selectedNumbers;  // SelectedNumbers_1 .. _4, number-list texts
    std::string rightCountValue = "AND";         // RightCountValue: the logical condition
    long long totalPages = 0;                    // i_TotalPage
    int currentPage = 0;                         // g_iCurrentPage
    long long ticketCount = 0;                   // iz_Count
    int width = 0;                               // Width, written only
    int height = 0;                              // Height, written only
    int generationPage = 0;                      // [GenActivePageIndex] PageIndex
    int randomCountIndex = 0;                    // [randomComboBox] ranComboBox
    int run = 0;                                 // Run, written only
    ProjectLinks links;                          // read only
    bool operator==(const ProjectSettings&) const = default;
};

struct Lottery;

// The project-state file of the lottery's folder ("<folder>Current_Set.ini");
// PathRefused when the folder is refused (core/lotterypaths.h).
std::string ProjectSettingsPath(const Lottery& lottery);

// Reads the file; std::nullopt when it does not exist. Missing keys and
// integers that do not parse take the defaults above; Width, Height and Run
// are not read. Anything else at the path that cannot be read as a file (a
// folder, a loop of links, a FIFO, a file the user may not read) throws the
// IniError that names it and its problem.
std::optional<ProjectSettings> ReadProjectSettings(const std::string& path);

// Writes every key but the link texts, in one replacement of the file; the
// file's other sections and keys stay as they are.
void WriteProjectSettings(const std::string& path, const ProjectSettings& settings);

// The settings to write, with every key that is read (all but Width, Height
// and Run) taken from `saved`: the state of a window that never loaded it.
ProjectSettings WithLoadedKeysOf(const ProjectSettings& toWrite, const ProjectSettings& saved);

// The drawn-index item that a saved DraingsIndex chooses, among `itemCount`
// items: only an index above 0 is applied (0, the oldest drawing, is not), and
// only one the list holds; otherwise the list keeps the item it has.
std::optional<int> DrawingsIndexToChoose(int savedIndex, int itemCount);

// A position's text as the file keeps it: every entry followed by one blank
// ("0 4 7 "), "" for an empty list.
std::string SelectedNumbersText(const std::vector<std::string>& numbers);
