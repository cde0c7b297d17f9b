#include "fileswitch.h"

#include "app/filterscopy.h"
#include "platform/process.h"
#include "platform/programfolder.h"
#include "platform/textfile.h"

#include <cstdlib>
#include <optional>

namespace {

using Records = std::vector<FileSetSwitch::Record>;

// A journal holds a handful of records: anything much larger is no journal of ours.
constexpr long long kLargestJournal = 1 << 20;
const std::string kRecordEnd = "\r\n";

// The journal could not be read, or does not hold what a switch writes.
struct Unreadable {};

// The journal is text, one record a line, each ended by CR LF: its kind, then
// its paths, each after a tab. A path keeps every byte: '%', tab, CR and LF
// are written as "%25", "%09", "%0D" and "%0A".
//   process <id>                      the process making the switch
//   file <new file> <target>          the new file takes the target's place
//   remove <target>                   the target goes away
//   folder <folder>                   made by the switch: a roll back removes it when empty
//   scratch <path>                    removed at the end either way (with its database journal)
//   rows <database> <table> <kept>    the table's rows before, kept in <kept>'s Filters table
//   complete                          the commit point
std::string escaped(const std::string& path) {
    std::string out;
    for (const char c : path) {
        switch (c) {
            case '%': out += "%25"; break;
            case '\t': out += "%09"; break;
            case '\r': out += "%0D"; break;
            case '\n': out += "%0A"; break;
            default: out += c;
        }
    }
    return out;
}

std::string unescaped(const std::string& field) {
    std::string out;
    for (size_t i = 0; i < field.size(); ++i) {
        if (field[i] != '%') {
            out += field[i];
            continue;
        }
        const std::string code = field.substr(i + 1, 2);
        if (code == "25") out += '%';
        else if (code == "09") out += '\t';
        else if (code == "0D") out += '\r';
        else if (code == "0A") out += '\n';
        else throw Unreadable{};
        i += 2;
    }
    return out;
}

std::string journalText(const Records& records) {
    std::string text;
    for (const auto& r : records) {
        text += r.kind;
        for (const auto& path : r.paths) text += "\t" + escaped(path);
        text += kRecordEnd;
    }
    return text;
}

size_t pathsOf(const std::string& kind) {
    if (kind == "file") return 2;
    if (kind == "process" || kind == "remove" || kind == "folder" || kind == "scratch") return 1;
    if (kind == "rows") return 3;
    if (kind == "complete") return 0;
    return std::string::npos;
}

bool isProcessId(const std::string& text) {
    return !text.empty() && text.size() < 11 && text.find_first_not_of("0123456789") == std::string::npos;
}

// Whether the records are those a switch writes: its process first, the
// completion last if at all, and every new or kept file named as a scratch
// file beside the file it stands for (a cut or damaged name is not).
bool asWritten(const Records& records) {
    if (records.empty() || records.front().kind != "process" || !isProcessId(records.front().paths[0])) return false;
    for (size_t i = 1; i < records.size(); ++i) {
        const auto& [kind, paths] = records[i];
        if (kind == "process" || (kind == "complete" && i + 1 != records.size())) return false;
        if (kind == "file" && !IsScratchNameBeside(paths[0], paths[1])) return false;
        if (kind == "scratch" && !ScratchFileProcess(FileNamePart(paths[0]))) return false;
        if (kind == "rows" && !IsScratchNameBeside(paths[2], paths[0])) return false;
    }
    return true;
}

Records parsedJournal(const std::string& text) {
    // Every record is written whole, with its line end.
    if (!text.ends_with(kRecordEnd)) throw Unreadable{};
    Records records;
    for (const std::string& line : SplitLines(text)) {
        std::vector<std::string> fields;
        size_t start = 0;
        for (size_t tab = line.find('\t'); tab != std::string::npos; tab = line.find('\t', start)) {
            fields.push_back(line.substr(start, tab - start));
            start = tab + 1;
        }
        fields.push_back(line.substr(start));
        FileSetSwitch::Record r{fields.front(), {}};
        if (pathsOf(r.kind) != fields.size() - 1) throw Unreadable{};
        for (size_t i = 1; i < fields.size(); ++i) r.paths.push_back(unescaped(fields[i]));
        records.push_back(std::move(r));
    }
    if (!asWritten(records)) throw Unreadable{};
    return records;
}

// The journal's records; none when it cannot be read.
std::optional<Records> readJournal(const std::string& journal) {
    try {
        if (FileSize(journal) > kLargestJournal) return std::nullopt;
        return parsedJournal(ReadWholeFile(journal));
    } catch (const Unreadable&) {
        return std::nullopt;
    } catch (const FileError&) {
        return std::nullopt;
    }
}

// A free name beside the journal that says what it is: "Switch_Journal.damaged.txt", then "...damaged-2.txt", ...
std::string setAsideName(const std::string& journal, int attempt) {
    const std::string stem = journal.substr(0, journal.size() - 4);  // less ".txt"
    return stem + ".damaged" + (attempt > 1 ? "-" + std::to_string(attempt) : "") + ".txt";
}

// Renames a journal that cannot be read out of the way of later switches;
// the result is the message for the user.
std::string setAside(const std::string& journal) {
    constexpr int kMostAttempts = 1000;
    for (int attempt = 1; attempt <= kMostAttempts; ++attempt) {
        const std::string aside = setAsideName(journal, attempt);
        if (PathExists(aside)) continue;
        if (!RenameWithoutReplacing(journal, aside)) break;
        return "The journal of a save or open that was cut short, \"" + journal +
               "\", cannot be read, so it has been set aside as \"" + aside +
               "\". That save or open of a project or filter set could not be finished or undone: its files may be "
               "partly old and partly new, so save or open it again. Your other files are as they were.";
    }
    throw FileError("The journal \"" + journal + "\" cannot be read, and it cannot be renamed to be set aside.");
}

// A switch that its process is still making is left to it.
bool ofAnotherRunningProcess(const Records& records) {
    if (records.empty() || records.front().kind != "process") return false;
    const int pid = std::atoi(records.front().paths[0].c_str());
    return pid != CurrentProcessId() && ProcessRuns(pid);
}

bool isComplete(const Records& records) { return !records.empty() && records.back().kind == "complete"; }

void removeScratch(const Records& records) {
    for (const auto& r : records) {
        if (r.kind != "scratch") continue;
        DeleteFileIfExists(r.paths[0]);
        DeleteFileIfExists(r.paths[0] + "-journal");
    }
}

// From the commit point on: every new file in its target's place.
void finish(const Records& records, const std::string& journal) {
    for (const auto& r : records) {
        if (r.kind == "file" && FileExists(r.paths[0]) && !RenameReplacing(r.paths[0], r.paths[1])) {
            throw FileError("Cannot replace the file \"" + r.paths[1] + "\".");
        }
        if (r.kind == "remove") DeleteFileIfExists(r.paths[0]);
    }
    removeScratch(records);
    DeleteFileIfExists(journal);
}

// Before the commit point: the kept rows back, the new files gone, the folders made for them too.
void rollBack(const Records& records, const std::string& journal) {
    for (auto r = records.rbegin(); r != records.rend(); ++r) {
        if (r->kind == "rows") CopyFilterRows(r->paths[2], "Filters", r->paths[0], r->paths[1]);
    }
    for (const auto& r : records)
        if (r.kind == "file") DeleteFileIfExists(r.paths[0]);
    removeScratch(records);
    for (auto r = records.rbegin(); r != records.rend(); ++r)
        if (r->kind == "folder") RemoveEmptyDirectory(r->paths[0]);
    DeleteFileIfExists(journal);
}

std::string journalOf(const std::string& programFolder) { return programFolder + kSwitchJournalName; }

// "Cannot copy "<from>" to "<to>"." followed by why, as the read or the write
// that failed gave it: "(No space left on device)", "(a folder)".
FileError copyFailure(const std::string& from, const std::string& to, const FileError& failed) {
    const std::string reason = failed.reason().empty() ? failed.what() : failed.reason();
    return FileError("Cannot copy \"" + from + "\" to \"" + to + "\". (" + reason + ")", reason);
}

}  // namespace

FileSetSwitch::FileSetSwitch(const std::string& programFolder) : journal_(journalOf(programFolder)) {
    const std::string setAside = FinishInterruptedSwitch(programFolder);
    if (!setAside.empty()) throw FileError(setAside + " Nothing was saved or opened this time: try again.");
    if (PathExists(journal_)) {
        throw FileError("Another copy of the program is saving or opening a project or a filter set: "
                        "try again when it has finished.");
    }
}

FileSetSwitch::~FileSetSwitch() {
    if (done_ || records_.empty()) return;
    try {
        rollBack(records_, journal_);
    } catch (...) {
        // The journal stays: the next start rolls the switch back.
    }
}

void FileSetSwitch::record(Record r) {
    if (records_.empty()) records_.push_back({"process", {std::to_string(CurrentProcessId())}});
    records_.push_back(std::move(r));
    ReplaceFileAtomically(journal_, journalText(records_));
}

// A link stays a link: the file it leads to is the one replaced.
// The new file beside its target (the destination of its links), named in
// the journal and where needed in the scratch list before it is made: a new
// file written in place, with no scratch file of its own.
std::string FileSetSwitch::newFileFor(const std::string& target) {
    const std::string destination = FollowLinks(target);
    const std::string staged = ScratchNameBeside(destination);
    record({"file", {staged, destination}});
    notes_.emplace_back(staged);
    return staged;
}

void FileSetSwitch::write(const std::string& target, std::string_view bytes) { WriteNewFile(newFileFor(target), bytes); }

void FileSetSwitch::copy(const std::string& from, const std::string& target) {
    const std::string staged = newFileFor(target);
    try {
        CopyToNewFile(from, staged);
    } catch (const FileError& e) {
        throw copyFailure(from, target, e);
    }
}

void FileSetSwitch::remove(const std::string& target) { record({"remove", {target}}); }

bool FileSetSwitch::makeFolder(const std::string& folder) {
    if (DirectoryExists(folder)) return true;
    record({"folder", {folder}});
    return MakeDirectory(folder);
}

void FileSetSwitch::keepFilterRows(const std::string& database, const std::string& table, const std::string& shape) {
    const std::string kept = ScratchNameBeside(database);
    record({"scratch", {kept}});
    notes_.emplace_back(kept);
    try {
        CopyToNewFile(shape, kept);
    } catch (const FileError& e) {
        throw copyFailure(shape, kept, e);
    }
    CopyFilterRows(database, table, kept, "Filters");
    record({"rows", {database, table, kept}});
}

void FileSetSwitch::complete() {
    record({"complete", {}});
    done_ = true;
    finish(records_, journal_);
    notes_.clear();
}

std::string FinishInterruptedSwitch(const std::string& programFolder) {
    const std::string journal = journalOf(programFolder);
    if (!PathExists(journal)) return {};
    const std::optional<Records> records = readJournal(journal);
    if (!records) return setAside(journal);
    if (ofAnotherRunningProcess(*records)) return {};
    if (isComplete(*records)) finish(*records, journal);
    else rollBack(*records, journal);
    return {};
}

std::string CleanUpAtStart(const std::string& programFolder) {
    ListScratchFilesIn(programFolder);
    std::string setAside = FinishInterruptedSwitch(programFolder);
    RemoveStaleScratchFiles(programFolder);
    return setAside;
}
