// The downloaded history body. The well-formedness check agrees with a plain
// reading of the drawings format (the same first bad line); a bad body leaves
// the old drawings file (or its absence) as it was; a good one replaces the
// file byte for byte, and every line of it then reads as a drawing: its
// weekday, its numbers, the editor's list line. The request's file name and
// address keep the lottery name recoverable. No scratch file is left.
//   input: a match byte, a bonus byte, a flags byte (bit 0: an old file),
//   parts: the old file, the lottery name, then the body.
#include "app/drawingsdownload.h"
#include "app/drawingsedit.h"
#include "core/drawingsfile.h"
#include "core/lottery.h"
#include "core/weekday.h"
#include "fuzz/support/fuzzsupport.h"
#include "platform/convert.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <filesystem>

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// 1 to `digits` decimal digits of a value in [low, high].
bool NumberIn(const std::string& text, size_t digits, int low, int high) {
    if (text.empty() || text.size() > digits || !std::all_of(text.begin(), text.end(), IsDigit)) return false;
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value >= low && value <= high;
}

// month/day/year, one blank, then between `fewest` and `most` single digits,
// each after one blank but the first.
bool ReferenceIsDrawingLine(const std::string& line, int fewest, int most) {
    const size_t blank = line.find(' ');
    if (blank == std::string::npos) return false;
    const std::string label = line.substr(0, blank);
    const size_t a = label.find('/');
    const size_t b = a == std::string::npos ? a : label.find('/', a + 1);
    if (b == std::string::npos || !NumberIn(label.substr(0, a), 2, 1, 12) ||
        !NumberIn(label.substr(a + 1, b - a - 1), 2, 1, 31) || !NumberIn(label.substr(b + 1), 4, 1, 9999)) {
        return false;
    }
    int digits = 0;
    size_t at = blank + 1;
    for (;;) {
        if (at >= line.size() || !IsDigit(line[at])) return false;
        ++digits;
        ++at;
        if (at == line.size()) break;
        if (line[at] != ' ') return false;
        ++at;
    }
    return digits >= fewest && digits <= most;
}

std::string ReferenceProblem(const std::string& body, int match, int bonus) {
    const auto lines = fuzz::ReferenceLines(body);
    if (lines.empty()) return "The server sent no drawings.";
    for (size_t i = 0; i < lines.size(); ++i) {
        if (!ReferenceIsDrawingLine(lines[i], match, match + std::max(bonus, 0))) {
            return "Line " + std::to_string(i + 1) + " of the server's answer is not a drawing.";
        }
    }
    return {};
}

void CheckAcceptedLines(const std::string& body) {
    for (const std::string& line : fuzz::ReferenceLines(body)) {
        try {
            const IntList numbers = DrawingNumbers(line);
            std::string digits;
            for (const int n : numbers) digits += std::to_string(n) + " ";
            FUZZ_CHECK(digits == line.substr(line.find(' ') + 1) + " ", "the numbers of " + fuzz::Printable(line));
            GetDayOfWeekName(DrawingLabel(line), false);
        } catch (const ConvertError& e) {
            FUZZ_CHECK(false, "an accepted line " + fuzz::Printable(line) + " does not read: " + e.what());
        }
    }
    const EditorListing listing = ListDrawings(fuzz::ReferenceLines(body));
    FUZZ_CHECK(listing.complete(), "the editor stops at an accepted line: " + listing.error);
}

std::string PercentDecoded(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            const char c = text[i];
            FUZZ_CHECK(std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.' || c == '_' || c == '~',
                       "an unencoded byte in " + fuzz::Printable(text));
            out += c;
            continue;
        }
        FUZZ_CHECK(i + 2 < text.size(), "a cut %XX in " + fuzz::Printable(text));
        int byte = 0;
        const auto read = std::from_chars(text.data() + i + 1, text.data() + i + 3, byte, 16);
        FUZZ_CHECK(read.ptr == text.data() + i + 3, "a bad %XX in " + fuzz::Printable(text));
        out += static_cast<char>(byte);
        i += 2;
    }
    return out;
}

void CheckAddress(const std::string& name) {
    const size_t cut = name.find_last_of("\\:");
    std::string expected = cut == std::string::npos ? name : name.substr(cut + 1);
    std::replace(expected.begin(), expected.end(), ' ', '_');
    expected += ".Txt";
    const std::string fileName = DownloadFileName(name);
    FUZZ_CHECK(fileName == expected, "file name " + fuzz::Printable(fileName) + " of " + fuzz::Printable(name));
    const std::string url = DrawingsDownloadUrl(kDefaultDrawingsServer, name);
    const std::string start = kDefaultDrawingsServer + "/download2/drawingsdownload/";
    FUZZ_CHECK(url.starts_with(start) && PercentDecoded(url.substr(start.size())) == fileName,
               "address " + fuzz::Printable(url) + " of " + fuzz::Printable(name));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzInput input(data, size);
    const int match = input.pick(1, 5);
    const int bonus = input.pick(-1, 3);
    const bool oldFile = input.flag();
    const std::string old = input.part();
    const std::string name = input.part();
    const std::string body = input.rest();

    CheckAddress(name);

    const std::string problem = DrawingsBodyProblem(body, match, bonus);
    const std::string expected = ReferenceProblem(body, match, bonus);
    FUZZ_CHECK(problem == expected, "body " + fuzz::Printable(body) + " for " + std::to_string(match) + "+" +
                                        std::to_string(bonus) + ": \"" + problem + "\", expected \"" + expected + "\"");

    fuzz::ScratchFolder& scratch = fuzz::ScratchFolder::get().clear();
    Lottery lottery;
    lottery.appPath = scratch.path("");
    // The drawings file lies in the program folder's "Drawings" folder, as every lottery's does.
    const std::string drawingsFolder = scratch.path("Drawings/");
    std::filesystem::create_directory(drawingsFolder);
    lottery.drawingsFile = drawingsFolder + "Drawings.dat";
    lottery.matchCount = match;
    lottery.bonusCount = bonus;
    if (oldFile) fuzz::WriteFileBytes(lottery.drawingsFile, old);

    const DownloadApplied applied = ApplyDownloadedDrawings(lottery, body);
    FUZZ_CHECK(applied.problem == problem, "applied with \"" + applied.problem + "\", checked \"" + problem + "\"");
    if (!problem.empty()) {
        FUZZ_CHECK(
            oldFile ? fuzz::ReadFileBytes(lottery.drawingsFile) == old : !fuzz::FileIsThere(lottery.drawingsFile),
            "a refused body changed the drawings file: " + problem);
    } else {
        FUZZ_CHECK(fuzz::ReadFileBytes(lottery.drawingsFile) == body, "the drawings file is not the body");
        FUZZ_CHECK(applied.lines == fuzz::ReferenceLines(body).size(), "line count " + std::to_string(applied.lines));
        CheckAcceptedLines(body);
    }
    const std::vector<std::string> expectedFiles =
        oldFile || problem.empty() ? std::vector<std::string>{"Drawings.dat"} : std::vector<std::string>{};
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(drawingsFolder))
        left.push_back(entry.path().filename());
    FUZZ_CHECK(left == expectedFiles && scratch.files() == std::vector<std::string>{"Drawings"},
               "a scratch file was left");
    return 0;
}
