#pragma once
// The drawing history parsed once: every line of the drawings file with its
// label (the text before the first blank) and its numbers, all numbers in one
// compact array. Built when the drawings file is read or changes and shared
// read-only (std::shared_ptr<const DrawingHistory>); readers take numbers from
// here instead of parsing drawing texts again.
//
// The numbers are those of the numbers text trimmed of every character of code
// 32 or less at both ends (the calculators' reading). Readers that parse the
// text as it stands (the current drawing) use numbersStrict(), which refuses a
// padded text as ParseNumberList would.
//
// A line whose numbers text does not parse as a number list stays in the
// history as a bad line: it keeps its text and the conversion error's message,
// has no numbers, and numbersOrThrow() raises that error again, with the place
// of the line appended when the history was read from a file (the file, the
// line number and the line).
//
// A history holds at most kMaxDrawingNumbers numbers in all: a file whose
// lines would give more is refused whole with a ConvertError that names the
// bound and the file (TooManyNumbersMessage).
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// A run of consecutive drawings of a history: the indices first .. last - 1.
struct DrawingRange {
    size_t first = 0;
    size_t last = 0;
    size_t size() const { return last > first ? last - first : 0; }
    bool operator==(const DrawingRange&) const = default;
};

// About sixty times the numbers of the longest real history.
constexpr size_t kMaxDrawingNumbers = 4'000'000;

class DrawingHistory {
public:
    DrawingHistory() = default;
    // Parses the lines (oldest first), each as a drawings-file line. `source`
    // is the file the lines come from ("" when none), named by the errors.
    explicit DrawingHistory(std::vector<std::string> lines, std::string source = {});
    // Every line of the drawings file; an empty history when the file is
    // missing. What cannot be read as a file throws as ReadDrawingLines does.
    static DrawingHistory read(const std::string& path);

    // The file the lines were read from ("" when none).
    const std::string& source() const { return source_; }
    // The message followed by the place of line i: the file, the line number and
    // the line (the message alone for lines read from no file).
    std::string placed(const std::string& message, size_t i) const;

    size_t size() const { return lines_.size(); }
    DrawingRange all() const { return {0, lines_.size()}; }
    bool empty() const { return lines_.empty(); }

    // The whole line as stored in the file.
    const std::string& line(size_t i) const { return lines_[i]; }
    const std::vector<std::string>& lines() const { return lines_; }
    // The text before the first blank ("" when the line has none).
    std::string_view label(size_t i) const;
    // The text after the first blank (the whole line when it has none).
    std::string_view numbersText(size_t i) const;

    // False when the numbers text did not parse.
    bool ok(size_t i) const { return errors_[i] == 0; }
    // The conversion error's message of a bad line ("" for a good one).
    const std::string& error(size_t i) const;
    // The numbers of a good line (empty for a bad one).
    std::span<const int> numbers(size_t i) const {
        return {numbers_.data() + offsets_[i], numbers_.data() + offsets_[i + 1]};
    }
    // The numbers of the line; a bad line raises its ConvertError again, placed.
    std::span<const int> numbersOrThrow(size_t i) const;
    // True when the numbers text has characters of code 32 or less at either end.
    bool padded(size_t i) const { return padded_[i] != 0; }
    // The numbers as ParseNumberList reads the untrimmed numbers text: a bad or
    // padded line raises the ConvertError that parse gives, placed.
    std::span<const int> numbersStrict(size_t i) const;
    // Index of the first bad line in [from, to), or `to` when all parse.
    size_t firstBad(size_t from, size_t to) const;

private:
    std::string source_;
    std::vector<std::string> lines_;
    std::vector<uint32_t> labelEnds_;  // position of the first blank, or npos-as-UINT32_MAX
    std::vector<int> numbers_;
    std::vector<size_t> offsets_{0};  // size() + 1 entries into numbers_
    std::vector<uint8_t> padded_;
    std::vector<uint32_t> errors_;  // 0 = good, else 1-based index into messages_
    std::vector<std::string> messages_;
};

using SharedHistory = std::shared_ptr<const DrawingHistory>;

// The message of a history refused for holding more than kMaxDrawingNumbers
// numbers: "The drawings file holds more than 4000000 numbers, more than a
// history can hold (<file>)" (without the place when the lines come from no file).
std::string TooManyNumbersMessage(const std::string& source);

// The message for a ticked position past the numbers of line i: "Position 4 is
// ticked, but the drawing 3/7/2011 ("1 0 7") has no number at that position.",
// placed as the history places its errors.
std::string MissingPositionMessage(const DrawingHistory& history, size_t i, int position);
