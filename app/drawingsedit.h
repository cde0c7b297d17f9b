#pragma once
// The drawings editor's work, without a display: the list texts, the line the
// add dialog makes, and each command's change of the drawings file. Every
// change reads the file, changes its lines and writes it whole (a new file
// beside it, renamed over it), so the file is never left half-written.
#include <stdexcept>
#include <string>
#include <vector>

// The editor's list text of a drawings line: weekday, blank, label, " - ",
// numbers text ("Monday 3/7/2011 - 1 0 7"). Throws ConvertError when the label
// is no date.
std::string EditorListLine(const std::string& line);

// The list of a file's lines, up to the first line whose label is no date.
// `source` is the file the lines come from: the error names it, with the line
// number and the line.
struct EditorListing {
    std::vector<std::string> items;     // one per listed line
    std::vector<std::string> weekdays;  // the weekday of each listed line
    std::string error;                  // the conversion error that stopped it ("" when every line is listed)
    bool complete() const { return error.empty(); }
};
EditorListing ListDrawings(const std::vector<std::string>& lines, const std::string& source = {});

// "Total Drawings: " + count + "."
std::string TotalDrawingsText(size_t count);

// The add dialog's label: month/day/year in plain decimal ("3/5/2012").
std::string DrawingDateLabel(int year, int month, int day);
// The line the add dialog makes: the label, one blank and the numbers text
// without the blanks and control characters at its ends.
std::string NewDrawingLine(int year, int month, int day, const std::string& numbersText);

// Why Add, Insert or Modify refuse a line before anything is written ("" when
// they take it): they take only the lines the drawings download takes.
std::string DrawingLineRefusal(const std::string& line, int matchCount, int bonusCount);

// The file's lines; a missing or unreadable file has none.
std::vector<std::string> ReadDrawingsOrNone(const std::string& path);

// Each command reads the file (a missing file has no lines, an unreadable one
// throws FileError), changes its lines and writes it whole (FileError when the
// write fails; the file is then as it was). A line index outside the lines
// (no line selected) changes nothing and writes nothing.
struct DrawingsEdit {
    std::vector<std::string> lines;  // the file's lines after the command
    bool written = false;
};
// Replaces a line by the text without the blanks and control characters at its ends.
DrawingsEdit ModifyDrawing(const std::string& path, int index, const std::string& text);
DrawingsEdit DeleteDrawing(const std::string& path, int index);
DrawingsEdit AddDrawing(const std::string& path, const std::string& line);
// Puts the line before line `index`.
DrawingsEdit InsertDrawing(const std::string& path, int index, const std::string& line);

// A split of the drawings down to one weekday.
struct SplitDrawings {
    std::vector<std::string> kept;   // the lines of that weekday, in file order
    std::vector<std::string> items;  // their list texts
};
// The lines whose weekday is exactly `day`. Throws ConvertError at a line
// whose label is no date (nothing is written then), naming the line and, when
// given, the file `source`.
SplitDrawings DrawingsOfWeekday(const std::vector<std::string>& lines, const std::string& day,
                                const std::string& source = {});
// Writes the lines as the drawings file, whole (also when there is none).
void WriteDrawings(const std::string& path, const std::vector<std::string>& lines);
// A command the editor refuses, with the reason; the file is kept as it was.
class DrawingsEditRefused : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
// The split command: reads the file as the other commands do (a missing file
// has no lines; one that cannot be read throws FileError and is kept, not
// replaced by an empty file), keeps the lines of `day` and writes them whole.
// A split that would keep no drawing is refused (DrawingsEditRefused: "No
// drawing falls on <day>; the drawings file is kept.") and writes nothing.
SplitDrawings SplitDrawingsFile(const std::string& path, const std::string& day);

// Export: the name written is the chosen one less a final ".txt", ".Txt" or
// ".TXT", + ".Txt".
inline const char* const kDrawingsTextFilter = "Text file(*.Txt)|*.Txt";
std::string DrawingsExportName(const std::string& chosenPath);
// Writes the drawings file back from its own lines, so that every line ends
// in CR LF, before it is copied out. Throws FileError when it cannot be read.
void RewriteDrawingsFile(const std::string& drawingsFile);
