// A lottery folder's Current_Set.ini, the project state. Any file reads as
// the INI reader reads its keys (a missing key or an integer that does not
// parse giving the default; Width, Height and Run never read); a missing file
// reads as nothing. The positions' texts become the numbers of the position
// lists as the reference reading of number lists gives them, the first text
// that is no number list or holds more numbers than a position may leaving
// its own position and every later one empty.
// A state written over any file reads back as written, with Width, Height and
// Run in the file, the link texts and every other section as they were; a text
// with a line break is refused and the file stays byte for byte. A saved
// drawn index is applied only above 0 and inside the list.
//   input: an options byte (bit 0: keep line breaks), the four position texts
//   and the logical condition as parts, nine bytes of integers, the item
//   count byte, then the file's bytes.
#include "core/projectsettings.h"
#include "fuzz/support/fuzzsupport.h"
#include "platform/inifile.h"
#include "tickets/selectednumbers.h"

#include <algorithm>

namespace {

const char* const kSection = "LotteryParam";

ProjectSettings ReferenceRead(const IniFile& ini) {
    ProjectSettings s;
    for (std::size_t p = 0; p < 4; ++p)
        s.selectedNumbers[p] = ini.readString(kSection, "SelectedNumbers_" + std::to_string(p + 1), "");
    ProjectLinks& l = s.links;
    for (auto [key, text] : {std::pair{"ProgramName", &l.programName},
                             {"Websiteurl", &l.websiteUrl},
                             {"Websitehelpurl", &l.onlineHelpUrl},
                             {"WatchVideoTutorialurl", &l.videoTutorialUrl},
                             {"Mailtourl", &l.mailToUrl},
                             {"Facebook", &l.facebook},
                             {"Twritter", &l.twitter},
                             {"Blog", &l.blog},
                             {"Websitemylotto", &l.playOnlineUrl},
                             {"Websiteshare", &l.shareUrl}})
        *text = ini.readString(kSection, key, "");
    s.drawingsIndex = ini.readInteger(kSection, "DraingsIndex", -1);
    s.rightCountValue = ini.readString(kSection, "RightCountValue", "AND");
    s.totalPages = ini.readInt64(kSection, "i_TotalPage", 0);
    s.currentPage = ini.readInteger(kSection, "g_iCurrentPage", 0);
    s.ticketCount = ini.readInt64(kSection, "iz_Count", 0);
    s.generationPage = ini.readInteger("GenActivePageIndex", "PageIndex", 0);
    s.randomCountIndex = ini.readInteger("randomComboBox", "ranComboBox", 0);
    return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzInput input(data, size);
    const bool keepLineBreaks = input.flag();
    ProjectSettings written;
    for (std::string& text : written.selectedNumbers) text = fuzz::IniValueText(input.part(), keepLineBreaks);
    written.rightCountValue = fuzz::IniValueText(input.part(), keepLineBreaks);
    for (int* value : {&written.drawingsIndex, &written.currentPage, &written.width, &written.height,
                       &written.generationPage, &written.randomCountIndex, &written.run})
        *value = input.pick(-128, 127) * 1000003;
    // The counts, past 2^31 too.
    for (long long* count : {&written.totalPages, &written.ticketCount})
        *count = input.pick(-128, 127) * 100000000007LL;
    const int itemCount = input.pick(-1, 200);
    const std::string bytes = input.rest();

    fuzz::ScratchFolder& scratch = fuzz::ScratchFolder::get().clear();
    const std::string folder = scratch.path("");
    const std::string path = folder + "Current_Set.ini";
    FUZZ_CHECK(!ReadProjectSettings(path) && !ReadProjectSettings(""), "a missing state file was read");
    fuzz::WriteFileBytes(path, bytes);
    const std::string what = "the file " + fuzz::Printable(bytes);

    const auto read = ReadProjectSettings(path);
    FUZZ_CHECK(read && *read == ReferenceRead(IniFile(path)), what + " reads otherwise");

    // The position lists of the state.
    const PositionNumbers positions = ParsePositionTexts(read->selectedNumbers);
    bool refused = false;
    for (std::size_t p = 0; p < 4; ++p) {
        const fuzz::NumberListReading reading = fuzz::ReadNumberListText(fuzz::ReferenceTrim(read->selectedNumbers[p]));
        refused = refused || reading.refused || reading.numbers.size() > kMaxPositionNumbers;
        FUZZ_CHECK(positions[p] == (refused ? IntList{} : reading.numbers),
                   what + ": position " + std::to_string(p + 1));
    }

    // The drawn index to choose.
    const auto chosen = DrawingsIndexToChoose(read->drawingsIndex, itemCount);
    FUZZ_CHECK(
        chosen == (read->drawingsIndex > 0 && read->drawingsIndex < itemCount ? std::optional<int>(read->drawingsIndex)
                                                                              : std::nullopt),
        "the drawn index " + std::to_string(read->drawingsIndex) + " of " + std::to_string(itemCount));

    // Writing over it.
    const std::vector<std::pair<std::string, std::string>> others = {
        {"Other", "x"}, {"Form", "Left"}, {"lotteryparamx", "Run"}};
    std::vector<std::string> before;
    for (const auto& [section, key] : others) before.push_back(IniFile(path).readString(section, key, "\x01"));
    std::string allTexts = written.rightCountValue;
    for (const std::string& text : written.selectedNumbers) allTexts += text;
    const bool breaks = allTexts.find_first_of("\r\n") != std::string::npos;
    try {
        WriteProjectSettings(path, written);
        FUZZ_CHECK(!breaks, "a text with a line break was written");
    } catch (const IniError&) {
        FUZZ_CHECK(breaks, what + ": the state was refused");
        FUZZ_CHECK(fuzz::ReadFileBytes(path) == bytes, "a refused write changed the file");
        return 0;
    }
    const IniFile after(path);
    ProjectSettings expected = written;
    expected.links = read->links;
    expected.width = expected.height = expected.run = 0;
    const auto again = ReadProjectSettings(path);
    FUZZ_CHECK(again && *again == expected, what + ": the written state reads back otherwise");
    FUZZ_CHECK(after.readInteger(kSection, "Width", 1) == written.width &&
                   after.readInteger(kSection, "Height", 1) == written.height &&
                   after.readInteger(kSection, "Run", 1) == written.run,
               what + ": Width, Height or Run");
    for (std::size_t i = 0; i < others.size(); ++i)
        FUZZ_CHECK(after.readString(others[i].first, others[i].second, "\x01") == before[i],
                   what + ": [" + others[i].first + "] " + others[i].second + " changed");
    FUZZ_CHECK(scratch.files() == std::vector<std::string>{"Current_Set.ini"}, "a scratch file was left");
    return 0;
}
