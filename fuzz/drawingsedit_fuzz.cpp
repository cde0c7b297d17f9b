// The drawings editor's operations over any drawings file: modify, delete,
// add, insert, the split by weekday, the rewrite before an export, and the
// listing. Each gives the lines a plain reading of the file and of the command
// gives, writes exactly those lines with CR LF, or changes nothing when it
// has nothing to change, fails, or cannot read the file; no scratch file is
// left.
//   input: an operation byte, an index byte, a flags byte (bit 0: no file;
//   bit 1: the file cannot be read), parts: the command's text, then the file.
#include "app/drawingsedit.h"
#include "core/drawingsfile.h"
#include "core/weekday.h"
#include "fuzz/support/fuzzsupport.h"
#include "platform/convert.h"
#include "platform/errorplace.h"
#include "platform/textfile.h"

namespace {

// The operation byte is reduced modulo kOperations, so each of the six values can be reached.
// kNames is indexed by the operation when the failure context is built, so its order must follow
// the enumerators.
enum Operation { kModify, kDelete, kAdd, kInsert, kSplit, kRewrite, kOperations };
const char* const kNames[] = {"modify", "delete", "add", "insert", "split", "rewrite"};

using Lines = std::vector<std::string>;

// Prints the full line count but at most the first eight lines, each cut to 40 characters. For
// example, ten lines give "10 lines {" followed by eight entries.
std::string Describe(const Lines& lines) {
    std::string s = std::to_string(lines.size()) + " lines {";
    for (size_t i = 0; i < lines.size() && i < 8; ++i) s += fuzz::Printable(lines[i], 40) + " ";
    return s + "}";
}

// The weekday of a line, or nothing when its label is no date.
bool WeekdayOf(const std::string& line, std::string& weekday, std::string& error) {
    // Any ConvertError from reading the label or naming its weekday counts as "no date". Its text
    // is kept so that CheckListing can compare it with the listing's own error.
    try {
        weekday = GetDayOfWeekName(DrawingLabel(line), false);
        return true;
    } catch (const ConvertError& e) {
        error = e.what();
        return false;
    }
}

// Reads the lines the plain way and stops at the first line whose label gives no weekday. Every
// line before it must be listed as "weekday label - numbers", with the same weekday. Its list line
// must also equal what EditorListLine gives for that line alone.
void CheckListing(const Lines& lines) {
    const EditorListing listing = ListDrawings(lines);
    std::string error;
    size_t listed = 0;
    // When the loop ends, listed is the index of the first unreadable line, or lines.size() if
    // every line reads.
    for (; listed < lines.size(); ++listed) {
        std::string weekday;
        if (!WeekdayOf(lines[listed], weekday, error)) break;
        // The size test comes first, so the items vector is only indexed at a position it holds.
        FUZZ_CHECK(listed < listing.items.size() && listing.weekdays[listed] == weekday &&
                       listing.items[listed] ==
                           weekday + " " + DrawingLabel(lines[listed]) + " - " + DrawingNumbersText(lines[listed]),
                   "list line " + std::to_string(listed) + " of " + Describe(lines));
        FUZZ_CHECK(EditorListLine(lines[listed]) == listing.items[listed], "the list line of one line");
    }
    // The error names the line where the listing stopped (an exception's text ends at a NUL byte).
    if (listed < lines.size()) error = AtLine(error, "", listed + 1, lines[listed]).c_str();
    // The listing must stop at exactly the same line. When every line reads, the expected error
    // stays empty.
    FUZZ_CHECK(listing.items.size() == listed && listing.weekdays.size() == listed && listing.error == error,
               "the listing of " + Describe(lines) + " stops after " + std::to_string(listing.items.size()) +
                   " lines (\"" + listing.error + "\"), expected " + std::to_string(listed) + " (\"" + error + "\")");
}

// The outcome a plain reading predicts for one edit. lines is what the editor should return, and
// also what it should write when written is set.
struct Expected {
    bool fails = false;  // ConvertError or FileError: nothing written
    bool written = false;
    Lines lines;
};

// Predicts one edit from the lines read before it. An unreadable file fails every edit. Modify,
// delete and insert with an index outside the file return the lines unchanged and unwritten. For
// example, inserting "x" at 1 into {a, b} gives {a, x, b}, while inserting at 2 changes nothing.
// Only modify trims the text; add and insert keep it as given.
Expected ExpectedEdit(Operation op, const Lines& lines, int index, const std::string& text, bool readable) {
    if (!readable) return {true, false, {}};
    // The index comes from -1 to 40, so -1 is never held, and an empty or missing file holds no
    // index at all.
    const bool held = index >= 0 && static_cast<size_t>(index) < lines.size();
    Lines after = lines;
    switch (op) {
        case kModify:
            if (!held) return {false, false, lines};
            after[static_cast<size_t>(index)] = fuzz::ReferenceTrim(text);
            return {false, true, after};
        case kDelete:
            if (!held) return {false, false, lines};
            after.erase(after.begin() + index);
            return {false, true, after};
        // Adding needs no held index, so it writes even to a missing or empty file.
        case kAdd: after.push_back(text); return {false, true, after};
        case kInsert:
            if (!held) return {false, false, lines};
            after.insert(after.begin() + index, text);
            return {false, true, after};
        // Only kSplit reaches this branch, because the rewrite is handled and returned before
        // ExpectedEdit is called. A line is kept when its weekday name equals the command text
        // exactly.
        default: {
            Lines kept;
            for (const auto& line : lines) {
                std::string weekday, error;
                // One undated line fails the whole split, even when other lines match.
                if (!WeekdayOf(line, weekday, error)) return {true, false, {}};
                if (weekday == text) kept.push_back(line);
            }
            // A split that would keep no drawing is refused and writes nothing.
            if (kept.empty()) return {true, false, {}};
            return {false, true, kept};
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzInput input(data, size);
    const auto op = static_cast<Operation>(input.byte() % kOperations);
    const int index = input.pick(-1, 40);
    const std::uint8_t flags = input.byte();
    const bool noFile = flags & 1;
    // Bit 1 only matters when the file exists. With bit 0 set, there is no file to make
    // unreadable.
    const bool unreadable = (flags & 2) && !noFile;
    const std::string text = input.part();
    const std::string bytes = input.rest();

    fuzz::ScratchFolder& scratch = fuzz::ScratchFolder::get().clear();
    const std::string path = scratch.path("Drawings.dat");
    if (!noFile) fuzz::WriteFileBytes(path, bytes);
    // A missing file is expected to read as no lines, like an empty one.
    const Lines lines = noFile ? Lines{} : fuzz::ReferenceLines(bytes);
    CheckListing(lines);
    const std::string context = std::string(kNames[op]) + " at " + std::to_string(index) + " with " +
                                fuzz::Printable(text) + " on " + (noFile ? "no file" : fuzz::Printable(bytes));

    // Makes reads of this path fail when unreadable is set. An empty path turns that off, which
    // happens again before the file is checked afterwards.
    SetUnreadableFileForTesting(unreadable ? path : "");
    FUZZ_CHECK(ReadDrawingsOrNone(path) == (unreadable ? Lines{} : lines), "the lines read of " + context);

    // The rewrite fails with FileError exactly when there is no file or it cannot be read.
    // Otherwise the file becomes its own lines, each ending in CR LF.
    if (op == kRewrite) {
        bool failed = false;
        try {
            RewriteDrawingsFile(path);
        } catch (const FileError&) {
            failed = true;
        }
        SetUnreadableFileForTesting("");
        FUZZ_CHECK(failed == (noFile || unreadable), "the rewrite failed or not: " + context);
        if (noFile) FUZZ_CHECK(scratch.files().empty(), "a rewrite without a file made one");
        else
            FUZZ_CHECK(fuzz::ReadFileBytes(path) == (failed ? bytes : fuzz::CrLfText(lines)),
                       "the rewritten file: " + context);
        // With no file, this check is skipped; the earlier check already requires the scratch
        // folder to be empty.
        FUZZ_CHECK(noFile || scratch.files() == std::vector<std::string>{"Drawings.dat"}, "a scratch file was left");
        return 0;
    }

    // The prediction uses the lines read before the edit, since a successful edit overwrites the
    // file.
    const Expected expected = ExpectedEdit(op, lines, index, text, !unreadable);
    bool failed = false;
    DrawingsEdit edit;
    try {
        switch (op) {
            case kModify: edit = ModifyDrawing(path, index, text); break;
            case kDelete: edit = DeleteDrawing(path, index); break;
            case kAdd: edit = AddDrawing(path, text); break;
            case kInsert: edit = InsertDrawing(path, index, text); break;
            // The split's kept lines must themselves list cleanly, and its items must match a
            // fresh listing of them. Treating the split as a written edit then runs it through the
            // same checks as the other operations.
            default: {
                const SplitDrawings split = SplitDrawingsFile(path, text);
                CheckListing(split.kept);
                FUZZ_CHECK(split.items == ListDrawings(split.kept).items, "the split's list lines");
                edit = {split.kept, true};
            }
        }
    } catch (const ConvertError&) {
        failed = true;
    } catch (const FileError&) {
        failed = true;
    } catch (const DrawingsEditRefused&) {
        failed = true;
    }
    SetUnreadableFileForTesting("");
    FUZZ_CHECK(failed == expected.fails, std::string(failed ? "failed: " : "did not fail: ") + context);
    // The file should hold new bytes only when the edit succeeded and was meant to write.
    const bool changed = !failed && expected.written;
    if (!failed) {
        // On success, the written flag and the lines must match. This includes a no-op, where the
        // lines returned are the file's own lines.
        FUZZ_CHECK(edit.written == expected.written && edit.lines == expected.lines,
                   "gave " + Describe(edit.lines) + (edit.written ? " written" : " unwritten") + ", expected " +
                       Describe(expected.lines) + ": " + context);
    }
    if (changed) {
        FUZZ_CHECK(fuzz::ReadFileBytes(path) == fuzz::CrLfText(expected.lines), "the file written: " + context);
    } else if (noFile) {
        FUZZ_CHECK(!fuzz::FileIsThere(path), "a file was made: " + context);
    } else {
        // Failed and unwritten edits leave an existing file byte for byte.
        FUZZ_CHECK(fuzz::ReadFileBytes(path) == bytes, "the file changed: " + context);
    }
    // Afterwards the scratch folder may hold Drawings.dat only, and holds it only if it existed
    // before or was written.
    const bool fileThere = !noFile || changed;
    FUZZ_CHECK(scratch.files() == (fileThere ? std::vector<std::string>{"Drawings.dat"} : std::vector<std::string>{}),
               "a scratch file was left: " + context);
    return 0;
}
