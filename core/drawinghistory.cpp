/*
 * Parses each drawings-file line once into flat arrays: the label end, a trimmed flag, an error
 * index and the line's slice of one shared numbers array. Each line tries a fast reader of plain
 * blank-separated numbers first, then falls back to ParseNumberList. Conversion failures are kept
 * per line instead of thrown, except for the history-wide bound on numbers. The accessors read
 * these arrays, and the error methods append the line's place in the file.
 */
#include "drawinghistory.h"

#include "core/drawingsfile.h"
#include "core/numberlist.h"
#include "core/trim.h"
#include "platform/convert.h"
#include "platform/errorplace.h"
#include "platform/textfile.h"

namespace {
// Marks a line with no blank in labelEnds_.
constexpr uint32_t kNoBlank = UINT32_MAX;

// The common drawing text, numbers of at most nine digits separated by single
// blanks, appended straight to `out` as ParseNumberList would read it; false,
// with `out` as it was, for any other text.
bool AppendPlainNumbers(std::string_view text, std::vector<int>& out) {
    const size_t start = out.size();
    const auto refuse = [&] {
        // Undoes any numbers already appended for this text, so the full parser starts from the
        // same place.
        out.resize(start);
        return false;
    };
    size_t i = 0;
    while (i < text.size()) {
        int value = 0;
        size_t digits = 0;
        for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i, ++digits) {
            // Nine digits reach at most 999999999, which always fits in an int.
            if (digits == 9) return refuse();  // a tenth digit could overflow: the full parser decides
            value = value * 10 + (text[i] - '0');
        }
        // A leading blank, a double blank or a non-digit character reaches here with no digits. An
        // empty text never enters the loop and returns true with no numbers.
        if (digits == 0) return refuse();
        out.push_back(value);
        if (i == text.size()) break;
        // A trailing blank or any other separator is left to the full parser. "12 7 3" gives 12, 7
        // and 3, but "1,2" is refused.
        if (text[i] != ' ' || i + 1 == text.size()) return refuse();
        ++i;
    }
    return true;
}
}  // namespace

DrawingHistory::DrawingHistory(std::vector<std::string> lines, std::string source)
    : source_(std::move(source)), lines_(std::move(lines)) {
    labelEnds_.reserve(lines_.size());
    padded_.reserve(lines_.size());
    offsets_.reserve(lines_.size() + 1);
    errors_.reserve(lines_.size());
    numbers_.reserve(lines_.size() * 4);
    for (size_t i = 0; i < lines_.size(); ++i) {
        const size_t blank = lines_[i].find(' ');
        labelEnds_.push_back(blank == std::string::npos ? kNoBlank : static_cast<uint32_t>(blank));
        uint32_t error = 0;
        const std::string_view text = numbersText(i);
        const std::string_view trimmed = Trim(text);
        // A line is padded when trimming removed any characters.
        padded_.push_back(trimmed.size() != text.size());
        try {
            if (!AppendPlainNumbers(trimmed, numbers_)) {
                const IntList parsed = ParseNumberList(std::string(trimmed));
                numbers_.insert(numbers_.end(), parsed.begin(), parsed.end());
            }
        } catch (const ConvertError& e) {
            messages_.push_back(e.what());
            // After the push, the size is the message's 1-based index, so 0 can stay reserved for
            // good lines.
            error = static_cast<uint32_t>(messages_.size());
        }
        // The bound is checked after every line, so the constructor throws as soon as the total
        // passes it, and no history is built.
        if (numbers_.size() > kMaxDrawingNumbers) throw ConvertError::fromMessage(TooManyNumbersMessage(source_));
        errors_.push_back(error);
        // offsets_ starts with 0, and each line adds its end. A bad line adds the same offset
        // again, which gives it an empty span.
        offsets_.push_back(numbers_.size());
    }
}

DrawingHistory DrawingHistory::read(const std::string& path) { return DrawingHistory(ReadDrawingLines(path), path); }

std::string_view DrawingHistory::label(size_t i) const {
    if (labelEnds_[i] == kNoBlank) return {};
    return std::string_view(lines_[i]).substr(0, labelEnds_[i]);
}

std::string_view DrawingHistory::numbersText(size_t i) const {
    if (labelEnds_[i] == kNoBlank) return lines_[i];
    // The +1 skips the separating blank.
    return std::string_view(lines_[i]).substr(labelEnds_[i] + 1);
}

const std::string& DrawingHistory::error(size_t i) const {
    // A static empty string lets good lines return a reference like bad ones.
    static const std::string none;
    return errors_[i] == 0 ? none : messages_[errors_[i] - 1];
}

std::string DrawingHistory::placed(const std::string& message, size_t i) const {
    // The line number given is i + 1, so counting starts at 1.
    return source_.empty() ? message : AtLine(message, source_, i + 1, lines_[i]);
}

std::span<const int> DrawingHistory::numbersOrThrow(size_t i) const {
    if (!ok(i)) throw ConvertError::fromMessage(placed(error(i), i));
    return numbers(i);
}

std::span<const int> DrawingHistory::numbersStrict(size_t i) const {
    if (padded(i)) {
        try {
            // For a padded line, the untrimmed text is reparsed to raise ParseNumberList's own
            // error. If that parse succeeds, the trimmed reading is used as for any other line.
            ParseNumberList(std::string(numbersText(i)));  // throws the untrimmed text's error
        } catch (const ConvertError& e) {
            throw ConvertError::fromMessage(placed(e.what(), i));
        }
    }
    return numbersOrThrow(i);
}

size_t DrawingHistory::firstBad(size_t from, size_t to) const {
    for (size_t i = from; i < to; ++i)
        if (!ok(i)) return i;
    return to;
}

std::string TooManyNumbersMessage(const std::string& source) {
    const std::string message = "The drawings file holds more than " + std::to_string(kMaxDrawingNumbers) +
                                " numbers, more than a history can hold";
    return source.empty() ? message : AtFile(message, source);
}

std::string MissingPositionMessage(const DrawingHistory& history, size_t i, int position) {
    return history.placed("Position " + std::to_string(position) + " is ticked, but the drawing " +
                              std::string(history.label(i)) + " (\"" + std::string(history.numbersText(i)) +
                              "\") has no number at that position.",
                          i);
}
