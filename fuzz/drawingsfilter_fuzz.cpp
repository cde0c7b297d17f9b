// The drawings filters' settings files ("Delete History Drawings.ini",
// "Hot-Cold Filter.ini") and their hot and cold numbers. Any file reads as the
// INI reader reads its keys, the range defaulting to the last twenty drawings
// and each position to ticked for the drawn ones and unticked for the bonus
// ones; settings written over any file read back as written while its other
// sections keep their values. The numbers 1 to 80 are ranked by how often they
// stand at the chosen positions (most first, ties by number) and the first
// fromNumber of them kept; the hot numbers are the first fromNumber / 3 of
// those, the cold ones the last as many, last first, each with a leading "0"
// below 10; a drawing text that is no number list is refused with that list's
// message.
//   input: an options byte (bit 0: the kind; bits 1-3: matchCount; bits 4-5:
//   bonusCount), the drawing count byte, fromNumber byte, positions count and
//   bytes, the written range (two bytes) and ticks byte, the drawings as parts
//   up to an empty one, then the file's bytes.
#include "editors/drawingsfilter.h"
#include "editors/labelrange.h"
#include "fuzz/support/fuzzsupport.h"
#include "platform/convert.h"
#include "platform/inifile.h"

#include <algorithm>

namespace {

std::string TwoDigits(const std::vector<int>& numbers) {
    std::string text;
    for (const int n : numbers) text += (text.empty() ? "" : " ") + std::string(n < 10 ? "0" : "") + std::to_string(n);
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzInput input(data, size);
    const std::uint8_t options = input.byte();
    const int kind = options & 1 ? kHotColdKind : kDeleteHistoryKind;
    const int matchCount = (options >> 1) & 7;
    const int bonusCount = (options >> 4) & 3;
    const std::size_t drawingCount = input.byte() * 3;
    const int fromNumber = input.pick(-1, 80);
    IntList positions;
    for (int n = input.pick(0, 6); n > 0; --n) positions.push_back(input.pick(-1, 8));
    DrawingsFilterSettings written;
    written.fromIndex = input.pick(-1, 250);
    written.toIndex = input.pick(-1, 250);
    const std::uint8_t ticks = input.byte();
    for (int k = 0; k < matchCount + bonusCount; ++k) written.ticks.push_back(ticks >> k & 1);
    TextList drawings;
    for (std::string part = input.part(); !part.empty(); part = input.part()) drawings.push_back(part);
    const std::string bytes = input.rest();

    const DrawingsFilterFile file = DrawingsFilterFileOf(kind);
    FUZZ_CHECK(kind == kHotColdKind ? file.fileName == "Hot-Cold Filter.ini" && file.section == "HCF"
                                    : file.fileName == "Delete History Drawings.ini" && file.section == "DHD",
               "the file of kind " + std::to_string(kind));

    // Reading any file.
    fuzz::ScratchFolder& scratch = fuzz::ScratchFolder::get().clear();
    const std::string path = scratch.path(file.fileName);
    fuzz::WriteFileBytes(path, bytes);
    const IniFile ini(path);
    const RangeIndexes range = LastDrawingsIndexes(drawingCount);
    const DrawingsFilterSettings read =
        ReadDrawingsFilterSettings(path, file.section, drawingCount, matchCount, bonusCount);
    const std::string what = "the file " + fuzz::Printable(bytes);
    FUZZ_CHECK(read.fromIndex == ini.readInteger(file.section, "fromdate", range.from) &&
                   read.toIndex == ini.readInteger(file.section, "todate", range.to),
               what + ": the range reads otherwise");
    FUZZ_CHECK(read.ticks.size() == static_cast<std::size_t>(matchCount + bonusCount), what + ": the ticks' count");
    for (std::size_t k = 0; k < read.ticks.size(); ++k)
        FUZZ_CHECK(
            read.ticks[k] == ini.readBool(file.section, "pos" + std::to_string(k), static_cast<int>(k) < matchCount),
            what + ": the tick of pos" + std::to_string(k));

    // Writing over it: read back as written, the other sections as they were.
    const std::string other = kind == kHotColdKind ? "DHD" : "HCF";
    const std::vector<std::string> otherKeys = {"fromdate", "todate", "pos0", "pos1", "x"};
    std::vector<std::string> before;
    for (const auto& key : otherKeys) before.push_back(ini.readString(other, key, "\x01"));
    try {
        WriteDrawingsFilterSettings(path, file.section, written);
    } catch (const IniError& e) {
        FUZZ_CHECK(false, what + ": the write was refused: " + e.what());
    }
    const IniFile after(path);
    const DrawingsFilterSettings again =
        ReadDrawingsFilterSettings(path, file.section, drawingCount, matchCount, bonusCount);
    FUZZ_CHECK(again == written, what + ": the written settings read back otherwise");
    for (std::size_t i = 0; i < otherKeys.size(); ++i)
        FUZZ_CHECK(after.readString(other, otherKeys[i], "\x01") == before[i],
                   what + ": [" + other + "] " + otherKeys[i] + " changed");

    // The hot and cold numbers.
    std::vector<IntList> numbers;
    std::string refusal;
    for (const std::string& drawing : drawings) {
        const fuzz::NumberListReading reading = fuzz::ReadNumberListText(fuzz::ReferenceTrim(drawing));
        if (reading.refused) {
            refusal = reading.message;
            break;
        }
        numbers.push_back(reading.numbers);
    }
    try {
        const HotColdNumbers hotCold = RankHotCold(drawings, positions, fromNumber);
        FUZZ_CHECK(refusal.empty(), "drawings ranked, expected the refusal " + refusal);
        std::vector<std::pair<long long, int>> tally;  // (-count, number) of the numbers 1 to 80
        for (int n = 1; n <= 80; ++n) {
            long long count = 0;
            for (const IntList& drawing : numbers)
                for (const int p : positions)
                    if (p >= 1 && p <= static_cast<int>(drawing.size()) &&
                        drawing[static_cast<std::size_t>(p - 1)] == n)
                        ++count;
            tally.push_back({-count, n});
        }
        std::sort(tally.begin(), tally.end());
        tally.resize(static_cast<std::size_t>(std::clamp(fromNumber, 0, 80)));
        const std::size_t take = std::min(tally.size(), static_cast<std::size_t>(std::max(fromNumber, 0) / 3));
        std::vector<int> hot, cold;
        for (std::size_t i = 0; i < take; ++i) {
            hot.push_back(tally[i].second);
            cold.push_back(tally[tally.size() - 1 - i].second);
        }
        FUZZ_CHECK(hotCold.hot == TwoDigits(hot) && hotCold.cold == TwoDigits(cold),
                   "from " + std::to_string(fromNumber) + ": hot " + hotCold.hot + " expected " + TwoDigits(hot) +
                       ", cold " + hotCold.cold + " expected " + TwoDigits(cold) + " of " +
                       std::to_string(drawings.size()) + " drawings");
    } catch (const ConvertError& e) {
        FUZZ_CHECK(e.what() == refusal, std::string("the drawings were refused with ") + e.what());
    }
    return 0;
}
