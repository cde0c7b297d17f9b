/*
 * Does the drawings editor's work without a display: it builds list texts with weekdays, makes and
 * checks new lines, and applies Add, Insert, Modify, Delete and Split to the file. Each change
 * reads all lines through ReadForChange, edits the vector and writes every line back through
 * WriteDrawings, returning the new lines with written set. An index outside the lines returns them
 * as read, with written false and no write. Weekdays come through WeekdayAt, which adds the file
 * and line number to a conversion error.
 */
#include "drawingsedit.h"

#include "app/drawingsdownload.h"
#include "core/drawingsfile.h"
#include "core/numberlist.h"
#include "core/trim.h"
#include "core/weekday.h"
#include "platform/convert.h"
#include "platform/errorplace.h"
#include "platform/textfile.h"

namespace {

// The index stays signed so that -1 (no selection) is refused here, before the cast to size_t
// could wrap it into a huge value.
bool Holds(const std::vector<std::string>& lines, int index) {
    return index >= 0 && static_cast<size_t>(index) < lines.size();
}

std::vector<std::string> ReadForChange(const std::string& path) {
    // A missing file yields no lines, so Add on a missing file writes a one-line file; a failure
    // from ReadLines passes to the caller.
    return FileExists(path) ? ReadLines(path) : std::vector<std::string>();
}

DrawingsEdit Written(const std::string& path, std::vector<std::string> lines) {
    // The file is written before the result is built, so a failed write throws and no DrawingsEdit
    // claims written.
    WriteDrawings(path, lines);
    return {std::move(lines), true};
}

std::string WeekdayOf(const std::string& line) { return GetDayOfWeekName(DrawingLabel(line), false); }

// The weekday of lines[i]; a label that is no date raises its ConvertError
// with the place of the line (and the file, when there is one).
std::string WeekdayAt(const std::vector<std::string>& lines, size_t i, const std::string& source) {
    try {
        return WeekdayOf(lines[i]);
    } catch (const ConvertError& e) {
        // Rethrown as a ConvertError whose message gives the one-based line number, so callers
        // catch it the same way as before.
        throw ConvertError::fromMessage(AtLine(e.what(), source, i + 1, lines[i]));
    }
}

std::string ListLine(const std::string& weekday, const std::string& line) {
    return weekday + " " + DrawingLabel(line) + " - " + DrawingNumbersText(line);
}

}  // namespace

std::string EditorListLine(const std::string& line) { return ListLine(WeekdayOf(line), line); }

EditorListing ListDrawings(const std::vector<std::string>& lines, const std::string& source) {
    EditorListing listing;
    listing.items.reserve(lines.size());
    listing.weekdays.reserve(lines.size());
    // The try sits outside the loop, so listing stops at the first bad line, with items and
    // weekdays kept at equal length up to it.
    try {
        for (size_t i = 0; i < lines.size(); ++i) {
            std::string weekday = WeekdayAt(lines, i, source);
            listing.items.push_back(ListLine(weekday, lines[i]));
            // The weekday is moved only after ListLine has used it.
            listing.weekdays.push_back(std::move(weekday));
        }
    } catch (const ConvertError& e) {
        listing.error = e.what();
    }
    return listing;
}

std::string TotalDrawingsText(size_t count) { return "Total Drawings: " + std::to_string(count) + "."; }

std::string DrawingDateLabel(int year, int month, int day) {
    return std::to_string(month) + "/" + std::to_string(day) + "/" + std::to_string(year);
}

std::string NewDrawingLine(int year, int month, int day, const std::string& numbersText) {
    // Only the numbers text is trimmed: (2012, 3, 5, "  1 2 3 ") gives "3/5/2012 1 2 3".
    return DrawingDateLabel(year, month, day) + " " + std::string(Trim(numbersText));
}

std::string DrawingLineRefusal(const std::string& line, int matchCount, int bonusCount) {
    if (IsDrawingLine(line, matchCount, bonusCount)) return {};
    return "\"" + line + "\" is not a drawing. " + DrawingLineRule(matchCount, bonusCount);
}

std::vector<std::string> ReadDrawingsOrNone(const std::string& path) {
    try {
        return ReadForChange(path);
    } catch (const FileError&) {
        return {};
    }
}

DrawingsEdit ModifyDrawing(const std::string& path, int index, const std::string& text) {
    auto lines = ReadForChange(path);
    if (!Holds(lines, index)) return {std::move(lines), false};
    lines[static_cast<size_t>(index)] = std::string(Trim(text));
    return Written(path, std::move(lines));
}

DrawingsEdit DeleteDrawing(const std::string& path, int index) {
    auto lines = ReadForChange(path);
    if (!Holds(lines, index)) return {std::move(lines), false};
    lines.erase(lines.begin() + index);
    return Written(path, std::move(lines));
}

DrawingsEdit AddDrawing(const std::string& path, const std::string& line) {
    auto lines = ReadForChange(path);
    // Add has no index to check, so it writes every time.
    lines.push_back(line);
    return Written(path, std::move(lines));
}

DrawingsEdit InsertDrawing(const std::string& path, int index, const std::string& line) {
    auto lines = ReadForChange(path);
    if (!Holds(lines, index)) return {std::move(lines), false};
    // An index equal to the line count is refused by Holds, so Insert can only place a line before
    // an existing one, never at the end.
    lines.insert(lines.begin() + index, line);
    return Written(path, std::move(lines));
}

SplitDrawings DrawingsOfWeekday(const std::vector<std::string>& lines, const std::string& day,
                                const std::string& source) {
    SplitDrawings split;
    for (size_t i = 0; i < lines.size(); ++i) {
        // The comparison is exact; a throw here leaves the file unwritten, since this function
        // writes nothing.
        const std::string weekday = WeekdayAt(lines, i, source);
        if (weekday != day) continue;
        split.kept.push_back(lines[i]);
        split.items.push_back(ListLine(weekday, lines[i]));
    }
    return split;
}

void WriteDrawings(const std::string& path, const std::vector<std::string>& lines) {
    WriteLinesAtomically(path, lines);
}

SplitDrawings SplitDrawingsFile(const std::string& path, const std::string& day) {
    SplitDrawings split = DrawingsOfWeekday(ReadForChange(path), day, path);
    // The empty check comes before the write, so a day with no drawings never replaces the file
    // with an empty one.
    if (split.kept.empty()) throw DrawingsEditRefused("No drawing falls on " + day + "; the drawings file is kept.");
    WriteDrawings(path, split.kept);
    return split;
}

std::string DrawingsExportName(const std::string& chosenPath) {
    std::string name = chosenPath;
    if (name.size() >= 4) {
        const std::string last = name.substr(name.size() - 4);
        // Other letter cases are not stripped: "out.txt" gives "out.Txt", while "out.tXt" gives
        // "out.tXt.Txt".
        if (last == ".txt" || last == ".Txt" || last == ".TXT") name.resize(name.size() - 4);
    }
    return name + ".Txt";
}

void RewriteDrawingsFile(const std::string& drawingsFile) { WriteDrawings(drawingsFile, ReadLines(drawingsFile)); }
