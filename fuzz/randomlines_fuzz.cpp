// Random lines: a count of lines of the lottery's numbers per drawing, each a
// digit then blank and digit, none for a count or game below 1. Lines written
// to the program folder's "randomlines.txt" are its whole content as CR LF
// lines and read back as the reference splitting of that content gives them
// (the same lines when none holds a line break); a folder without the file
// reads nothing and leaves the lines as they were; a write into a folder that
// does not exist fails with FileError and makes nothing.
//   input: the count byte, the game byte, a flag (the generated lines or the
//   parts of the rest as lines).
#include "fuzz/support/fuzzsupport.h"
#include "platform/textfile.h"
#include "tickets/randomlines.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzInput input(data, size);
    const int count = input.pick(-2, 253);
    const int game = input.pick(-1, 6);
    const bool generatedLines = input.flag();

    const std::vector<std::string> made = MakeRandomLines(count, game);
    const std::string what = std::to_string(count) + " lines of " + std::to_string(game);
    FUZZ_CHECK(made.size() == static_cast<std::size_t>(std::max(count, 0)),
               what + ": made " + std::to_string(made.size()));
    for (const std::string& line : made) {
        bool shaped = line.size() == static_cast<std::size_t>(std::max(2 * game - 1, 0));
        for (std::size_t i = 0; shaped && i < line.size(); ++i)
            shaped = i % 2 ? line[i] == ' ' : line[i] >= '0' && line[i] <= '9';
        FUZZ_CHECK(shaped, what + ": the line " + fuzz::Printable(line));
    }

    std::vector<std::string> lines = made;
    if (!generatedLines) {
        lines.clear();
        while (!input.empty()) lines.push_back(input.part());
    }
    fuzz::ScratchFolder& scratch = fuzz::ScratchFolder::get().clear();
    const std::string app = scratch.path("");
    std::vector<std::string> read{"kept"};
    FUZZ_CHECK(!ReadRandomLines(app, read) && read == std::vector<std::string>{"kept"}, "a missing file was read");

    WriteRandomLines(app, lines);
    const std::string content = fuzz::CrLfText(lines);
    FUZZ_CHECK(fuzz::ReadFileBytes(app + kRandomLinesFile) == content, what + ": the file holds other bytes");
    FUZZ_CHECK(ReadRandomLines(app, read), "the written file was not read");
    FUZZ_CHECK(read == fuzz::ReferenceLines(content), "the lines read back otherwise from " + fuzz::Printable(content));
    if (generatedLines) FUZZ_CHECK(read == lines, "generated lines read back otherwise");

    try {
        WriteRandomLines(scratch.path("missing/"), lines);
        FUZZ_CHECK(false, "a write into a missing folder succeeded");
    } catch (const FileError&) {
    }
    FUZZ_CHECK(scratch.files() == std::vector<std::string>{kRandomLinesFile},
               "a file was left beside the random lines");
    return 0;
}
