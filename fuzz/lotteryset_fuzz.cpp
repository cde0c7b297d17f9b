// Lottery_Set.ini: the current lottery (section PlayLottery) and the
// selection window's last choice (section SelectForm). Any file reads as the
// INI reader reads those keys, a missing key or a number out of its bounds
// giving the default; the lottery those settings name has its folder,
// drawings file and tickets file in the program folder, and its name is
// refused exactly when it could not serve as the name of a folder directly
// inside the program folder. A choice written over any file reads back as
// written (a number out of bounds as the default) and leaves the other
// sections as they were; a value with a line break is refused and the file stays byte for byte.
//   input: an options byte (bit 0: keep line breaks in the written texts;
//   bit 1: write the lottery alone), the written name and file parts, five
//   bytes for from, match, bonus, group, state and two for the record number,
//   then the file's bytes.
#include "app/lotterylist.h"
#include "core/lottery.h"
#include "core/lotterypaths.h"
#include "core/lotterysettings.h"
#include "fuzz/support/fuzzsupport.h"
#include "platform/inifile.h"

#include <algorithm>
#include <filesystem>

namespace {

const char* const kPlay = "PlayLottery";
const char* const kSelect = "SelectForm";

// The reasons a name cannot be a folder of the lottery.
bool ReferenceNameRefused(const std::string& name) {
    if (name.empty() || name == "." || name == "Data" || name == "Drawings") return true;
    if (name.find_first_of("/\\") != std::string::npos || name.find("..") != std::string::npos) return true;
    return std::any_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) < 32 || c == 127; });
}

// A drawings file name follows the same text rule, but may be "Data" or "Drawings".
bool ReferenceFileNameRefused(const std::string& name) {
    return name != "Data" && name != "Drawings" && ReferenceNameRefused(name);
}

std::string Describe(const LotterySettings& s) {
    return fuzz::Printable(s.name) + " " + std::to_string(s.from) + " " + std::to_string(s.match) + " " +
           std::to_string(s.bonus) + " " + fuzz::Printable(s.file);
}

// The numbers a lottery may have: the highest 1 to 99, 1 to 20 per drawing,
// 0 to 20 bonus numbers; others read as the default.
LotterySettings ReferenceBounded(LotterySettings s) {
    const LotterySettings defaults;
    if (s.from < 1 || s.from > 99) s.from = defaults.from;
    if (s.match < 1 || s.match > 20) s.match = defaults.match;
    if (s.bonus < 0 || s.bonus > 20) s.bonus = defaults.bonus;
    return s;
}

bool Same(const LotterySettings& a, const LotterySettings& b) {
    return a.name == b.name && a.from == b.from && a.match == b.match && a.bonus == b.bonus && a.file == b.file;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzInput input(data, size);
    const std::uint8_t options = input.byte();
    const bool keepLineBreaks = options & 1;
    const bool lotteryAlone = options & 2;
    LotterySettings written;
    written.name = fuzz::IniValueText(input.part(), keepLineBreaks);
    written.file = fuzz::IniValueText(input.part(), keepLineBreaks);
    written.from = input.pick(-1, 100);
    written.match = input.pick(-1, 21);
    written.bonus = input.pick(-1, 21);
    SelectFormState state{input.pick(-1, 3), input.pick(-1, 80), input.byte()};
    state.recNo = state.recNo << 8 | input.byte();
    const std::string bytes = input.rest();

    fuzz::ScratchFolder& scratch = fuzz::ScratchFolder::get().clear();
    const std::string app = scratch.path("");
    const std::string path = app + "Lottery_Set.ini";
    fuzz::WriteFileBytes(path, bytes);
    const std::string what = "the file " + fuzz::Printable(bytes);

    // Reading.
    const LotterySettings defaults;
    const LotterySettings read = ReadLotterySettings(path);
    {
        const IniFile ini(path);
        LotterySettings expected;
        expected.name = ini.readString(kPlay, "LotteryName", defaults.name);
        expected.from = ini.readInteger(kPlay, "From", defaults.from);
        expected.match = ini.readInteger(kPlay, "Match", defaults.match);
        expected.bonus = ini.readInteger(kPlay, "Bouns", defaults.bonus);
        expected.file = ini.readString(kPlay, "LotteryFile", defaults.file);
        expected = ReferenceBounded(expected);
        FUZZ_CHECK(Same(read, expected), what + " reads as " + Describe(read) + ", expected " + Describe(expected));
        const SelectFormState choice{ini.readInteger(kSelect, "Group", 0), ini.readInteger(kSelect, "State", 0),
                                     ini.readInteger(kSelect, "RecNo", 0)};
        FUZZ_CHECK(ReadSelectFormState(path) == choice, what + ": the selection reads otherwise");
    }
    FUZZ_CHECK(Same(ReadLotterySettings(scratch.path("missing.ini")), defaults), "a missing file gave no defaults");

    // The lottery the settings name.
    const Lottery lottery = LotteryFromSettings(app, read);
    // A refused name or file name leaves its path empty: no path out of the program folder is ever made.
    const std::string folder = ReferenceNameRefused(read.name) ? "" : app + read.name + "/";
    const std::string drawingsFile = ReferenceFileNameRefused(read.file) ? "" : app + "Drawings/" + read.file;
    FUZZ_CHECK(DrawingsFileNameProblem(read.file).empty() != ReferenceFileNameRefused(read.file),
               "the drawings file name " + fuzz::Printable(read.file));
    FUZZ_CHECK(lottery.appPath == app && lottery.name == read.name && lottery.folder == folder &&
                   lottery.drawingsFile == drawingsFile && lottery.ticketsFile == app + "Data/Tickets.Txt" &&
                   lottery.fromNumber == read.from && lottery.matchCount == read.match &&
                   lottery.bonusCount == read.bonus,
               what + ": the lottery of " + Describe(read));
    for (const std::string& name : {read.name, written.name, written.file}) {
        const std::string problem = LotteryNameProblem(name);
        FUZZ_CHECK(problem.empty() != ReferenceNameRefused(name),
                   "the name " + fuzz::Printable(name) + ": " + (problem.empty() ? "accepted" : problem));
        if (!problem.empty()) continue;
        namespace fs = std::filesystem;
        const fs::path folder = fs::path(app + name).lexically_normal();
        FUZZ_CHECK(folder.parent_path() == fs::path(app).lexically_normal().parent_path() && folder.filename() == name,
                   "the accepted name " + fuzz::Printable(name) + " leaves the program folder: " + folder.string());
    }

    // Writing over it.
    const std::vector<std::pair<std::string, std::string>> others = {
        {"Other", "x"}, {"LotteryParam", "LotteryName"}, {"playlotteryx", "From"}};
    std::vector<std::string> before;
    for (const auto& [section, key] : others) before.push_back(IniFile(path).readString(section, key, "\x01"));
    const SelectFormState choiceBefore = ReadSelectFormState(path);
    const bool breaks = (written.name + written.file).find_first_of("\r\n") != std::string::npos;
    try {
        if (lotteryAlone) WriteLotterySettings(path, written);
        else WriteLotteryChoice(path, written, state);
        FUZZ_CHECK(!breaks, "a value with a line break was written");
    } catch (const IniError&) {
        FUZZ_CHECK(breaks, "the settings " + Describe(written) + " were refused");
        FUZZ_CHECK(fuzz::ReadFileBytes(path) == bytes, "a refused write changed the file");
        return 0;
    }
    const LotterySettings again = ReadLotterySettings(path);
    FUZZ_CHECK(Same(again, ReferenceBounded(written)),
               what + ": " + Describe(written) + " read back as " + Describe(again));
    FUZZ_CHECK(ReadSelectFormState(path) == (lotteryAlone ? choiceBefore : state),
               what + ": the selection read back otherwise");
    for (std::size_t i = 0; i < others.size(); ++i)
        FUZZ_CHECK(IniFile(path).readString(others[i].first, others[i].second, "\x01") == before[i],
                   what + ": [" + others[i].first + "] " + others[i].second + " changed");
    FUZZ_CHECK(scratch.files() == std::vector<std::string>{"Lottery_Set.ini"}, "a scratch file was left");
    return 0;
}
