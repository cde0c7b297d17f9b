// ".Num" files: a file of any bytes loads as the number lists of its first
// four lines, each trimmed, the first line that is no number list leaving its
// own position and every later one empty (so does a list of more numbers than
// a position holds); what was loaded is saved as four CR
// LF lines of entries each followed by a blank, and loads again unchanged.
#include "core/numberlist.h"
#include "fuzz/support/fuzzsupport.h"
#include "platform/convert.h"
#include "tickets/numbersfile.h"
#include "tickets/selectednumbers.h"

namespace {

std::string Describe(const PositionNumbers& numbers) {
    std::string s;
    for (const auto& list : numbers) s += "[" + JoinNumbers(list) + "] ";
    return s;
}

PositionNumbers ReferenceLoad(const std::string& bytes) {
    const auto lines = fuzz::ReferenceLines(bytes);
    PositionNumbers numbers;
    for (std::size_t p = 0; p < 4; ++p) {
        try {
            numbers[p] = ParseTrimmedNumberList(p < lines.size() ? lines[p] : "");
        } catch (const ConvertError&) {
            break;
        }
        // A list longer than a position may hold counts as no number list.
        if (numbers[p].size() > kMaxPositionNumbers) {
            numbers[p].clear();
            break;
        }
    }
    return numbers;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzInput input(data, size);
    const std::string bytes = input.rest();
    fuzz::ScratchFolder& scratch = fuzz::ScratchFolder::get().clear();
    const std::string path = scratch.path("chosen.Num");
    fuzz::WriteFileBytes(path, bytes);

    const PositionNumbers loaded = LoadNumbersFile(path);
    const PositionNumbers expected = ReferenceLoad(bytes);
    FUZZ_CHECK(loaded == expected,
               fuzz::Printable(bytes) + " loads as " + Describe(loaded) + ", expected " + Describe(expected));

    PositionLists lists;
    std::string expectedBytes;
    for (std::size_t p = 0; p < 4; ++p) {
        lists[p] = NumbersAsTexts(loaded[p]);
        for (const int n : loaded[p]) expectedBytes += std::to_string(n) + " ";
        expectedBytes += "\r\n";
    }
    const std::string saved = SaveNumbersFile(scratch.path("saved"), lists);
    FUZZ_CHECK(saved == scratch.path("saved.Num"), "saved as " + saved);
    const std::string written = fuzz::ReadFileBytes(saved);
    FUZZ_CHECK(written == expectedBytes,
               "saved " + fuzz::Printable(written) + ", expected " + fuzz::Printable(expectedBytes));
    const PositionNumbers again = LoadNumbersFile(saved);
    FUZZ_CHECK(again == loaded, Describe(loaded) + " saved and loaded again as " + Describe(again));
    FUZZ_CHECK(scratch.files() == (std::vector<std::string>{"chosen.Num", "saved.Num"}), "a scratch file was left");
    return 0;
}
