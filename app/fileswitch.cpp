#include "fileswitch.h"

#include "app/filterscopy.h"
#include "platform/process.h"
#include "platform/programfolder.h"
#include "platform/textfile.h"

#include <cstdlib>

namespace {

using Records = std::vector<FileSetSwitch::Record>;

// The journal is text, one record a line: its kind, then its paths, each
// after a tab. A path keeps every byte: '%', tab, CR and LF are written as
// "%25", "%09", "%0D" and "%0A".
//   process <id>                      the process making the switch
//   file <new file> <target>          the new file takes the target's place
//   remove <target>                   the target goes away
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

std::string unescaped(const std::string& field, const std::string& journal) {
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
        else throw FileError("The journal \"" + journal + "\" is damaged.");
        i += 2;
    }
    return out;
}

std::string journalText(const Records& records) {
    std::string text;
    for (const auto& r : records) {
        text += r.kind;
        for (const auto& path : r.paths) text += "\t" + escaped(path);
        text += "\r\n";
    }
    return text;
}

size_t pathsOf(const std::string& kind) {
    if (kind == "file") return 2;
    if (kind == "process" || kind == "remove" || kind == "scratch") return 1;
    if (kind == "rows") return 3;
    if (kind == "complete") return 0;
    return std::string::npos;
}

Records readJournal(const std::string& journal) {
    Records records;
    for (const std::string& line : ReadLines(journal)) {
        std::vector<std::string> fields;
        size_t start = 0;
        for (size_t tab = line.find('\t'); tab != std::string::npos; tab = line.find('\t', start)) {
            fields.push_back(line.substr(start, tab - start));
            start = tab + 1;
        }
        fields.push_back(line.substr(start));
        FileSetSwitch::Record r{fields.front(), {}};
        if (pathsOf(r.kind) != fields.size() - 1) throw FileError("The journal \"" + journal + "\" is damaged.");
        for (size_t i = 1; i < fields.size(); ++i) r.paths.push_back(unescaped(fields[i], journal));
        records.push_back(std::move(r));
    }
    return records;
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

// Before the commit point: the kept rows back, the new files gone.
void rollBack(const Records& records, const std::string& journal) {
    for (auto r = records.rbegin(); r != records.rend(); ++r) {
        if (r->kind == "rows") CopyFilterRows(r->paths[2], "Filters", r->paths[0], r->paths[1]);
    }
    for (const auto& r : records)
        if (r.kind == "file") DeleteFileIfExists(r.paths[0]);
    removeScratch(records);
    DeleteFileIfExists(journal);
}

std::string journalOf(const std::string& programFolder) { return programFolder + kSwitchJournalName; }

}  // namespace

FileSetSwitch::FileSetSwitch(const std::string& programFolder) : journal_(journalOf(programFolder)) {
    FinishInterruptedSwitch(programFolder);
    if (FileExists(journal_)) {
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
void FileSetSwitch::write(const std::string& target, std::string_view bytes) {
    const std::string destination = FollowLinks(target);
    const std::string staged = ScratchNameBeside(destination);
    record({"file", {staged, destination}});
    ReplaceFileAtomically(staged, bytes);
}

void FileSetSwitch::copy(const std::string& from, const std::string& target) {
    const std::string destination = FollowLinks(target);
    const std::string staged = ScratchNameBeside(destination);
    record({"file", {staged, destination}});
    if (!CopyFileReplacing(from, staged)) throw FileError("Cannot copy \"" + from + "\" to \"" + target + "\".");
}

void FileSetSwitch::remove(const std::string& target) { record({"remove", {target}}); }

void FileSetSwitch::keepFilterRows(const std::string& database, const std::string& table, const std::string& shape) {
    const std::string kept = ScratchNameBeside(database);
    record({"scratch", {kept}});
    if (!CopyFileReplacing(shape, kept)) throw FileError("Cannot copy \"" + shape + "\" to \"" + kept + "\".");
    CopyFilterRows(database, table, kept, "Filters");
    record({"rows", {database, table, kept}});
}

void FileSetSwitch::complete() {
    record({"complete", {}});
    done_ = true;
    finish(records_, journal_);
}

void FinishInterruptedSwitch(const std::string& programFolder) {
    const std::string journal = journalOf(programFolder);
    if (!FileExists(journal)) return;
    const Records records = readJournal(journal);
    if (ofAnotherRunningProcess(records)) return;
    if (isComplete(records)) finish(records, journal);
    else rollBack(records, journal);
}

void CleanUpAtStart(const std::string& programFolder) {
    FinishInterruptedSwitch(programFolder);
    RemoveStaleScratchFiles(programFolder);
}
