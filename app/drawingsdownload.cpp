/*
 * Checks and applies a downloaded drawings history. The server comes from the ini setting, and the
 * lottery name becomes a percent-encoded file name in the download address. Every line of the body
 * is then tested as a date label, one blank and single blank-separated digits, and only a body
 * whose lines all pass replaces the lottery's checked drawings file, in one atomic write.
 * IsDrawingLine is also what the editor's refusal test uses, so downloads and edits accept the
 * same lines.
 */
#include "drawingsdownload.h"

#include "core/lottery.h"
#include "core/lotterypaths.h"
#include "platform/inifile.h"
#include "platform/textfile.h"

#include <algorithm>
#include <charconv>

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A whole number of 1 to `maxDigits` digits within [low, high].
bool NumberWithin(std::string_view text, size_t maxDigits, int low, int high) {
    // The digits-only test runs before from_chars, so the parse cannot meet a sign or other text,
    // and maxDigits (at most 4 here) keeps the value far inside int.
    if (text.empty() || text.size() > maxDigits || !std::all_of(text.begin(), text.end(), IsDigit)) return false;
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value >= low && value <= high;
}

bool IsDateLabel(std::string_view label) {
    const size_t first = label.find('/');
    // When there is no first slash, second stays npos rather than searching from npos + 1, which
    // would wrap round to 0.
    const size_t second = first == std::string_view::npos ? first : label.find('/', first + 1);
    if (second == std::string_view::npos) return false;
    // "3/7/2011" splits into "3" (1 to 12), "7" (1 to 31) and "2011" (1 to 9999); a third slash
    // leaves a non-digit in the year part and fails.
    return NumberWithin(label.substr(0, first), 2, 1, 12) &&
           NumberWithin(label.substr(first + 1, second - first - 1), 2, 1, 31) &&
           NumberWithin(label.substr(second + 1), 4, 1, 9999);
}

// Single digits separated by single blanks; their count, or -1 when malformed.
int DigitCount(std::string_view numbers) {
    // n digits with single blanks take 2n - 1 characters, so an even or empty length cannot be
    // well formed; "1 0 7" has 5 characters, giving 5 / 2 + 1 = 3.
    if (numbers.empty() || numbers.size() % 2 == 0) return -1;
    for (size_t i = 0; i < numbers.size(); ++i) {
        // Even positions must hold digits and odd positions blanks, so a double blank or a
        // trailing blank fails here.
        if (i % 2 == 0 ? !IsDigit(numbers[i]) : numbers[i] != ' ') return -1;
    }
    return static_cast<int>(numbers.size() / 2 + 1);
}

}  // namespace

std::string ReadDrawingsServer(const std::string& appPath) {
    // appPath is joined directly to the file name, so it must already end in a separator; the
    // default server is used when the key is absent.
    return IniFile(appPath + "Lottery_Set.ini").readString("DrawingsUpdate", "Server", kDefaultDrawingsServer);
}

std::string DownloadFileName(const std::string& lotteryName) {
    // Drops everything up to the last backslash or colon, so "C:\x\Delaware Midday Pick-4" becomes
    // "Delaware_Midday_Pick-4.Txt".
    const size_t cut = lotteryName.find_last_of("\\:");
    std::string name = cut == std::string::npos ? lotteryName : lotteryName.substr(cut + 1);
    std::replace(name.begin(), name.end(), ' ', '_');
    return name + ".Txt";
}

std::string PercentEncoded(std::string_view text) {
    static const char* const hex = "0123456789ABCDEF";
    std::string out;
    // Bytes are taken as unsigned so that c >> 4 stays in 0..15 for bytes of 128 and above; a
    // blank, for example, becomes "%20".
    for (const unsigned char c : text) {
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || IsDigit(static_cast<char>(c)) ||
                                c == '-' || c == '.' || c == '_' || c == '~';
        if (unreserved) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

std::string DrawingsDownloadUrl(const std::string& server, const std::string& lotteryName) {
    return server + "/download2/drawingsdownload/" + PercentEncoded(DownloadFileName(lotteryName));
}

bool IsDrawingLine(std::string_view line, int matchCount, int bonusCount) {
    const size_t blank = line.find(' ');
    // The first blank ends the label, so a second blank puts a blank at the start of the numbers
    // text, which DigitCount rejects.
    if (blank == std::string_view::npos || !IsDateLabel(line.substr(0, blank))) return false;
    const int count = DigitCount(line.substr(blank + 1));
    // A negative bonusCount counts as 0; with matchCount 4 and bonusCount 1, lines of 4 or 5
    // digits pass.
    return count >= matchCount && count <= matchCount + std::max(bonusCount, 0);
}

std::string DrawingLineRule(int matchCount, int bonusCount) {
    const int most = matchCount + std::max(bonusCount, 0);
    const std::string digits =
        most == matchCount ? std::to_string(matchCount) : std::to_string(matchCount) + " to " + std::to_string(most);
    std::string example = "3/7/2011";
    for (int i = 0; i < matchCount; ++i) example += std::string(" ") + "1072583946"[i % 10];
    return "A drawing is its date as month/day/year, one blank, then " + digits +
           " single digits separated by single blanks (\"" + example + "\").";
}

std::string DrawingsBodyProblem(std::string_view body, int matchCount, int bonusCount) {
    const auto lines = SplitLines(body);
    if (lines.empty()) return "The server sent no drawings.";
    for (size_t i = 0; i < lines.size(); ++i) {
        if (!IsDrawingLine(lines[i], matchCount, bonusCount)) {
            // Reports only the first bad line, numbered from 1.
            return "Line " + std::to_string(i + 1) + " of the server's answer is not a drawing.";
        }
    }
    return {};
}

DownloadApplied ApplyDownloadedDrawings(const Lottery& lottery, std::string_view body) {
    DownloadApplied applied;
    applied.problem = DrawingsBodyProblem(body, lottery.matchCount, lottery.bonusCount);
    // On any problem, the drawings file is left untouched.
    if (!applied.problem.empty()) return applied;
    ReplaceFileAtomically(CheckedDrawingsFile(lottery), body);
    applied.lines = SplitLines(body).size();
    return applied;
}
