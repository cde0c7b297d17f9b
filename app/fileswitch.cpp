#include "fileswitch.h"

#include "app/filterscopy.h"
#include "app/project.h"
#include "platform/paths.h"
#include "platform/process.h"
#include "platform/programfolder.h"
#include "platform/textfile.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace {

using Records = std::vector<FileSetSwitch::Record>;

const std::string kRecordEnd = "\r\n";

// The journal could not be read, or does not hold what a switch writes.
struct Unreadable {};

// The journal is text, one record a line, each ended by CR LF: its kind, then
// its paths, each after a tab. A path keeps every byte: '%', tab, CR and LF
// are written as "%25", "%09", "%0D" and "%0A". Its head names the process and
// the targets; every path is canonical.
//   process <id>                      the process that made the switch (not who owns it: the lock says that)
//   project <file>                    a target: a project file, its folder and the folder's files
//   filter-set <file>                 a target: a filter set file, its folder and its database
//   own <file>                        a target: a file of the program's own
//   file <new file> <target>          the new file takes the target's place
//   remove <target>                   the target goes away
//   folder <folder>                   made by the switch: a roll back removes it when empty
//   scratch <path>                    removed at the end either way (with its database journal)
//   rows <database> <table> <kept>    the table's rows before, kept in <kept>'s Filters table
//   complete                          the commit point
// Each record is added whole and made durable before its step is taken: a
// last record cut short (a kill, a power cut) was never acted on.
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

std::string recordText(const FileSetSwitch::Record& r) {
    std::string text = r.kind;
    for (const auto& path : r.paths) text += "\t" + escaped(path);
    return text + kRecordEnd;
}

size_t pathsOf(const std::string& kind) {
    if (kind == "file") return 2;
    if (kind == "process" || kind == "project" || kind == "filter-set" || kind == "own" || kind == "remove" ||
        kind == "folder" || kind == "scratch") {
        return 1;
    }
    if (kind == "rows") return 3;
    if (kind == "complete") return 0;
    return std::string::npos;
}

bool isTarget(const std::string& kind) { return kind == "project" || kind == "filter-set" || kind == "own"; }

bool isProcessId(const std::string& text) {
    return !text.empty() && text.size() < 11 && text.find_first_not_of("0123456789") == std::string::npos;
}

bool isFilterTable(const std::string& table) { return table == "Filters" || table == "filters"; }

bool contains(const std::vector<std::string>& paths, const std::string& path) {
    return std::find(paths.begin(), paths.end(), path) != paths.end();
}

// The files and folders a switch's targets let it change, canonical.
struct Allowed {
    std::vector<std::string> files;
    std::vector<std::string> folders;  // with a trailing '/'

    bool isFile(const std::string& path) const { return contains(files, path); }
    // A file itself, or where a link at it leads.
    bool isDestination(const std::string& path) const {
        return std::any_of(files.begin(), files.end(), [&](const std::string& file) {
            return file == path || CanonicalPath(FollowLinks(file)) == path;
        });
    }
    bool isScratchBesideAFile(const std::string& path) const {
        return std::any_of(files.begin(), files.end(),
                           [&](const std::string& file) { return IsScratchNameBeside(path, file); });
    }
};

// Adds a target's files and folder; false for a target a switch does not name.
bool allow(const FileSetSwitch::Record& target, const std::string& programFolder, Allowed& allowed) {
    const std::string& path = target.paths[0];
    if (!IsCanonicalPath(path)) return false;
    if (target.kind == "project") {
        if (!IsProjectFilePath(path)) return false;
        const std::string folder = ProjectFolder(path);
        allowed.files.push_back(path);
        for (const std::string& name : ProjectFolderFileNames()) allowed.files.push_back(folder + name);
        allowed.folders.push_back(folder);
        return true;
    }
    if (target.kind == "filter-set") {
        if (!IsFilterSetFilePath(path)) return false;
        const std::string folder = FilterSetPathsForSave(path).setFolder;
        allowed.files.push_back(path);
        allowed.files.push_back(folder + kFiltersDatabaseName);
        allowed.folders.push_back(folder);
        return true;
    }
    if (!IsWhereTheStartLooks(programFolder, path)) return false;
    allowed.files.push_back(path);
    return true;
}

// What the targets at the head of the records allow; std::invalid_argument
// for a target a switch does not name.
Allowed allowedBy(const Records& records, size_t headSize, const std::string& programFolder) {
    Allowed allowed;
    for (size_t i = 1; i < headSize; ++i) {
        if (!allow(records[i], programFolder, allowed)) {
            throw std::invalid_argument("\"" + records[i].paths[0] + "\" is no target of a switch");
        }
    }
    return allowed;
}

// Whether every path of the record is canonical now (a table's name is no path).
bool allCanonical(const FileSetSwitch::Record& r) {
    for (size_t i = 0; i < r.paths.size(); ++i) {
        if (!(r.kind == "rows" && i == 1) && !IsCanonicalPath(r.paths[i])) return false;
    }
    return true;
}

// Whether a step is one its targets allow.
bool fits(const Allowed& allowed, const FileSetSwitch::Record& r) {
    if (!allCanonical(r)) return false;
    const auto& [kind, paths] = r;
    if (kind == "file") return allowed.isDestination(paths[1]) && IsScratchNameBeside(paths[0], paths[1]);
    if (kind == "remove") return allowed.isFile(paths[0]);
    if (kind == "folder") return contains(allowed.folders, paths[0]);
    if (kind == "scratch") return allowed.isScratchBesideAFile(paths[0]);
    if (kind == "rows")
        return allowed.isFile(paths[0]) && isFilterTable(paths[1]) && IsScratchNameBeside(paths[2], paths[0]);
    return kind == "complete";
}

// Whether a step of a journal of the previous version (which names no
// targets) is one that is acted on: one that names scratch files.
bool fitsWithoutTargets(const FileSetSwitch::Record& r) {
    if (!allCanonical(r)) return false;
    const auto& [kind, paths] = r;
    if (kind == "file") return IsScratchNameBeside(paths[0], paths[1]);
    if (kind == "scratch") return ScratchFileProcess(FileNamePart(paths[0])).has_value();
    if (kind == "rows") return isFilterTable(paths[1]) && IsScratchNameBeside(paths[2], paths[0]);
    return kind == "complete";
}

// The whole records of the text (a last record cut short is none).
Records parsedJournal(const std::string& text) {
    Records records;
    const size_t wholeEnd = text.rfind(kRecordEnd);
    if (wholeEnd == std::string::npos) return records;
    for (const std::string& line : SplitLines(std::string_view(text).substr(0, wholeEnd))) {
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
    return records;
}

// The records to act on, when every one is as a switch writes them: its
// process first, then its targets, the completion last if at all, and every
// step one its targets allow. A journal with no targets keeps only the steps
// that name scratch files, and all of those must be whole.
Records checkedJournal(const std::string& text, const std::string& programFolder) {
    Records records = parsedJournal(text);
    if (records.empty() || records.front().kind != "process" || !isProcessId(records.front().paths[0])) {
        throw Unreadable{};
    }
    size_t steps = 1;
    Allowed allowed;
    while (steps < records.size() && isTarget(records[steps].kind)) {
        if (!allow(records[steps++], programFolder, allowed)) throw Unreadable{};
    }
    const bool namesTargets = steps > 1;
    Records acted(records.begin(), records.begin() + static_cast<long>(steps));
    for (size_t i = steps; i < records.size(); ++i) {
        const FileSetSwitch::Record& r = records[i];
        if (r.kind == "complete" && i + 1 != records.size()) throw Unreadable{};
        if (!namesTargets && (r.kind == "remove" || r.kind == "folder")) continue;
        if (!(namesTargets ? fits(allowed, r) : fitsWithoutTargets(r))) throw Unreadable{};
        acted.push_back(r);
    }
    return acted;
}

bool isComplete(const Records& records) { return !records.empty() && records.back().kind == "complete"; }

// Whether the rows a roll back puts back are there to be put back.
bool keptRowsThere(const Records& records) {
    return std::all_of(records.begin(), records.end(),
                       [](const FileSetSwitch::Record& r) { return r.kind != "rows" || IsCheckedFile(r.paths[2]); });
}

void removeScratch(const Records& records) {
    for (const auto& r : records) {
        if (r.kind != "scratch") continue;
        RemoveCheckedFile(r.paths[0]);
        RemoveCheckedFile(r.paths[0] + "-journal");
    }
}

// Renames the new file over its target, both in the target's folder; nothing
// when the new file is not there (renamed already).
void putInPlace(const std::string& newFile, const std::string& target) {
    const std::optional<CheckedFolder> folder = CheckedFolder::Open(ParentFolder(target));
    if (!folder || !folder->isFile(FileNamePart(newFile))) return;
    if (!folder->renameFileOver(FileNamePart(newFile), FileNamePart(target))) {
        throw FileError("Cannot replace the file \"" + target + "\".");
    }
}

// From the commit point on: every new file in its target's place.
void finish(const Records& records) {
    for (const auto& r : records) {
        if (r.kind == "file") putInPlace(r.paths[0], r.paths[1]);
        if (r.kind == "remove") RemoveCheckedEntry(r.paths[0]);
    }
    removeScratch(records);
}

// Before the commit point: the kept rows back, the new files gone, the folders made for them too.
void rollBack(const Records& records) {
    for (auto r = records.rbegin(); r != records.rend(); ++r) {
        if (r->kind == "rows") CopyFilterRows(r->paths[2], "Filters", r->paths[0], r->paths[1]);
    }
    for (const auto& r : records)
        if (r.kind == "file") RemoveCheckedFile(r.paths[0]);
    removeScratch(records);
    for (auto r = records.rbegin(); r != records.rend(); ++r)
        if (r->kind == "folder") RemoveCheckedEmptyFolder(r->paths[0]);
}

// Finishes or rolls back the switch; false when it cannot be done.
bool settled(const Records& records) {
    try {
        if (isComplete(records)) {
            finish(records);
        } else {
            if (!keptRowsThere(records)) return false;
            rollBack(records);
        }
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Renames a journal that cannot be used out of the way of later switches;
// the result is the message for the user.
std::string setAside(const std::string& journal) {
    if (const std::optional<std::string> aside = SetAside(journal)) return SetAsideMessage({journal, *aside});
    throw FileError("The journal \"" + journal + "\" cannot be read, and it cannot be renamed to be set aside.");
}

// With the switch lock held: the journal's switch finished or rolled back, and
// the journal gone or set aside (the result is then the message).
std::string settleJournal(const std::string& programFolder) {
    const std::string journal = programFolder + kSwitchJournalName;
    const OwnRecord text = ReadOwnRecord(journal, kLargestOwnRecord);
    if (text.state == OwnRecord::State::Missing) return {};
    if (text.state == OwnRecord::State::Unfit) return setAside(journal);
    Records records;
    try {
        records = checkedJournal(text.bytes, programFolder);
    } catch (const Unreadable&) {
        return setAside(journal);
    }
    if (!settled(records)) return setAside(journal);
    RemoveCheckedFile(journal);
    return {};
}

std::string canonicalFolder(const std::string& folder) { return WithTrailingSlash(CanonicalPath(folder)); }

// The switch lock for a switch: its first hold in this process, since a
// journal found while this process holds it may be that of its own switch.
SwitchLock holdSwitchLock(const std::string& programFolder) {
    SwitchLock lock = SwitchLock::Hold(programFolder);
    if (!lock.first()) throw std::logic_error("a save or open starts while this copy holds the switch lock");
    return lock;
}

// The lock for settling a journal: none while another copy holds it, or
// while this process does (its own switch may be at work).
std::optional<SwitchLock> tryToHoldForSettling(const std::string& programFolder) {
    std::optional<SwitchLock> lock = SwitchLock::TryToHold(programFolder);
    if (lock && !lock->first()) lock.reset();
    return lock;
}

// "Cannot copy "<from>" to "<to>"." followed by why, as the read or the write
// that failed gave it: "(No space left on device)", "(a folder)".
FileError copyFailure(const std::string& from, const std::string& to, const FileError& failed) {
    const std::string reason = failed.reason().empty() ? failed.what() : failed.reason();
    return FileError("Cannot copy \"" + from + "\" to \"" + to + "\". (" + reason + ")", reason);
}

}  // namespace

std::string SetAsideMessage(const SetAsideRecord& setAside) {
    return "The journal of a save or open that was cut short, \"" + setAside.path +
           "\", cannot be read, so it has been set aside as \"" + setAside.aside +
           "\". That save or open of a project or filter set could not be finished or undone: its files may be "
           "partly old and partly new, so save or open it again. Your other files are as they were.";
}

FileSetSwitch::FileSetSwitch(const std::string& programFolder, const SwitchTargets& targets)
    : folder_(canonicalFolder(programFolder)), journal_(folder_ + kSwitchJournalName), lock_(holdSwitchLock(folder_)) {
    const std::string setAside = settleJournal(folder_);
    if (!setAside.empty()) throw FileError(setAside + " Nothing was saved or opened this time: try again.");
    records_.push_back({"process", {std::to_string(CurrentProcessId())}});
    if (!targets.project.empty()) records_.push_back({"project", {CanonicalPath(targets.project)}});
    if (!targets.filterSet.empty()) records_.push_back({"filter-set", {CanonicalPath(targets.filterSet)}});
    for (const std::string& file : targets.ownFiles) records_.push_back({"own", {CanonicalPath(file)}});
    headSize_ = records_.size();
    allowedBy(records_, headSize_, folder_);
}

FileSetSwitch::~FileSetSwitch() {
    if (!done_ && journalFile_ >= 0) {
        try {
            rollBack(records_);
            removeJournal();
        } catch (...) {
            // The journal stays: the next start rolls the switch back.
        }
    }
    if (journalFile_ >= 0) ::close(journalFile_);
}

void FileSetSwitch::writeToJournal(const std::string& text) {
    if (journalFile_ < 0) {
        // Made anew: a journal there now is none of this switch's.
        journalFile_ = ::open(journal_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (journalFile_ < 0 && errno == EEXIST) throw AnotherCopyAtWork();
        if (journalFile_ < 0) throw SystemFileError(CannotWriteMessage(journal_));
    }
    WriteAll(journalFile_, text.data(), text.size(), journal_);
    if (::fdatasync(journalFile_) != 0 && errno != EINVAL) throw SystemFileError(CannotWriteMessage(journal_));
}

void FileSetSwitch::removeJournal() {
    ::close(journalFile_);
    journalFile_ = -1;
    RemoveCheckedFile(journal_);
}

// The first step makes the journal, with its head.
void FileSetSwitch::record(Record r) {
    if (!fits(allowedBy(records_, headSize_, folder_), r)) {
        throw std::invalid_argument("a step \"" + r.kind + "\" of a switch changes none of its targets' files");
    }
    std::string text;
    if (journalFile_ < 0) {
        for (size_t i = 0; i < headSize_; ++i) text += recordText(records_[i]);
    }
    writeToJournal(text + recordText(r));
    records_.push_back(std::move(r));
}

// A link stays a link: the file it leads to is the one replaced.
// The new file beside its target (the destination of its links), named in
// the journal and where needed in the scratch list before it is made: a new
// file written in place, with no scratch file of its own.
std::string FileSetSwitch::newFileFor(const std::string& target) {
    const std::string destination = CanonicalPath(FollowLinks(CanonicalPath(target)));
    const std::string staged = ScratchNameBeside(destination);
    record({"file", {staged, destination}});
    notes_.emplace_back(staged);
    return staged;
}

void FileSetSwitch::write(const std::string& target, std::string_view bytes) {
    WriteNewFile(newFileFor(target), bytes);
}

void FileSetSwitch::copy(const std::string& from, const std::string& target) {
    const std::string staged = newFileFor(target);
    try {
        CopyToNewFile(from, staged);
    } catch (const FileError& e) {
        throw copyFailure(from, target, e);
    }
}

void FileSetSwitch::remove(const std::string& target) { record({"remove", {CanonicalPath(target)}}); }

bool FileSetSwitch::makeFolder(const std::string& folder) {
    if (DirectoryExists(folder)) return true;
    record({"folder", {WithTrailingSlash(CanonicalPath(folder))}});
    return MakeDirectory(folder);
}

void FileSetSwitch::keepFilterRows(const std::string& database, const std::string& table, const std::string& shape) {
    const std::string kept = ScratchNameBeside(CanonicalPath(database));
    record({"scratch", {kept}});
    notes_.emplace_back(kept);
    try {
        CopyToNewFile(shape, kept);
    } catch (const FileError& e) {
        throw copyFailure(shape, kept, e);
    }
    CopyFilterRows(database, table, kept, "Filters");
    record({"rows", {CanonicalPath(database), table, kept}});
}

void FileSetSwitch::complete() {
    record({"complete", {}});
    done_ = true;
    finish(records_);
    removeJournal();
    notes_.clear();
}

std::string FinishInterruptedSwitch(const std::string& programFolder) {
    const std::string folder = canonicalFolder(programFolder);
    std::optional<SwitchLock> lock;
    try {
        lock = tryToHoldForSettling(folder);
    } catch (const FileError&) {
        return {};  // no lock can be made there: the switch that follows says so
    }
    return lock ? settleJournal(folder) : std::string();
}

std::string CleanUpAtStart(const std::string& programFolder) {
    const std::string folder = canonicalFolder(programFolder);
    std::optional<SwitchLock> lock;
    try {
        lock = SwitchLock::TryToHold(folder);
    } catch (const FileError&) {
        // A folder where no lock can be made: nothing of it can be removed either.
        StartRunIn(folder);
        return {};
    }
    if (!lock) {
        StartRunIn(folder);
        return kAnotherCopyAtWork;
    }
    std::string messages = settleJournal(folder);
    for (const SetAsideRecord& list : RemoveStaleScratchFiles(folder)) {
        messages += (messages.empty() ? "" : "\n\n") + SetAsideMessage(list);
    }
    StartRunIn(folder);
    return messages;
}
