/*
 * Keeps, checks and settles the journal of a switch. A switch is a save or open that writes new
 * files under scratch names beside a project, a filter set or the program's own files, then
 * renames them over their targets. The journal opens with a fixed head: the form, the program, the
 * process and the targets. Each later step goes through add, where stepProblem checks it against
 * the steps before it and note then records it in the before, made, whole and named tables.
 * SettleSwitchJournal rebuilds a journal from the folder's file with read, then plans to finish it
 * if it reached its completion or to roll it back if it did not, checking each file against what
 * was recorded. A problem in reading or planning sets the journal aside with a message and takes
 * no act; a failure while acting also sets it aside.
 */
#include "switchjournal.h"

#include "app/filterscopy.h"
#include "app/project.h"
#include "core/datamod.h"
#include "core/lottery.h"
#include "core/lotterypaths.h"
#include "core/lotterysettings.h"
#include "core/projectsettings.h"
#include "platform/paths.h"
#include "platform/scratchfiles.h"
#include "platform/textfile.h"

#include <sys/stat.h>

#include <algorithm>
#include <stdexcept>

namespace {

// This is the first record of every journal, kind "journal" with form "2"; read refuses any
// journal whose first record differs from it.
const RecordLine kJournalForm{"journal", {"2"}};
// At most this many of the files a journal set aside names are listed in its message.
constexpr size_t kMostNamedFiles = 10;

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// read and stepProblem share this text for a record of unknown kind, a record with the wrong
// number of fields, or a step that does not follow from the steps before it.
const std::string kNoSuchRecord = "holds a record no switch writes";

// How many fields each kind of record holds, and which of them are paths.
struct RecordShape {
    size_t fields;
    // These are indexes into fields that stepProblem requires to be canonical paths. For example,
    // "rows" has paths at 0 (the database) and 2 (the kept rows), while field 1 is a table name.
    std::vector<size_t> paths;
};
// Returns nullptr for a kind not in the table. The map is a function-local static that is never
// changed, so the pointer it returns stays valid.
const RecordShape* ShapeOf(const std::string& kind) {
    static const std::map<std::string, RecordShape> shapes{
        {"journal", {1, {}}},     {"program", {1, {0}}}, {"process", {1, {}}},  {"project", {1, {0}}},
        {"filter-set", {1, {0}}}, {"own", {1, {0}}},     {"before", {5, {0}}},  {"absent", {1, {0}}},
        {"file", {2, {0, 1}}},    {"made", {3, {0}}},    {"whole", {5, {0}}},   {"remove", {1, {0}}},
        {"folder", {2, {0, 1}}},  {"scratch", {1, {0}}}, {"rows", {3, {0, 2}}}, {"complete", {0, {}}},
    };
    const auto shape = shapes.find(kind);
    return shape == shapes.end() ? nullptr : &shape->second;
}

// Records of these kinds belong only in the head, right after the three opening records.
bool IsTarget(const std::string& kind) { return kind == "project" || kind == "filter-set" || kind == "own"; }

bool IsProcessId(const std::string& text) {
    // Accepts 1 to 10 decimal digits: "12345" passes, while "", "-1" and "12345678901" fail.
    return !text.empty() && text.size() < 11 && text.find_first_not_of("0123456789") == std::string::npos;
}

bool IsFilterTable(const std::string& table) { return table == "Filters" || table == "filters"; }

bool Contains(const std::vector<std::string>& paths, const std::string& path) {
    return std::find(paths.begin(), paths.end(), path) != paths.end();
}

// Whether a symbolic link is at the path itself (not only on its way).
bool IsLink(const std::string& path) {
    struct stat status {};
    // lstat does not follow a link at the final name, so only a link at the path itself reports
    // S_ISLNK. A failed lstat, for example on a missing path, gives false.
    return ::lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode);
}

std::string CannotChange(const std::string& path) {
    return "names " + Quoted(path) + ", which that save or open could not change";
}

// ---------------------------------------------------------------- settling

// One act of settling a switch.
struct Act {
    // Take chooses which of path and target to use by kind; the field comments below list their
    // meanings in the same order as the kinds.
    enum class Kind { PutInPlace, RemoveTarget, RemoveScratch, PutRowsBack, RemoveFolders } kind;
    std::string path;    // the new file, the target, the scratch file, the kept rows, the folder as made
    std::string target;  // the new file's target, the rows' database, the folder in place
    // This is the rows record's table name, used only by PutRowsBack.
    std::string table = {};
    // Set only by rollback, to the identity recorded for the folder made; RemoveFolders removes
    // the folder in place only when it still matches.
    std::optional<FileIdentity> folderMade = {};
};

// What settling a switch does, in order; or, checked against what is there
// now, what differs from what its journal recorded (and nothing is done).
struct Plan {
    std::vector<Act> acts;
    // Stays empty when every check passes. Once it is set, the planning loops stop, and
    // SettleSwitchJournal never takes a plan that has a problem.
    std::string problem;
};

std::string DifferenceBetween(const FileIdentity& now, const FileIdentity& recorded) {
    // When sameFile holds but the full comparison failed, it is the same file altered; otherwise
    // it is another file.
    return now.sameFile(recorded) ? "it has changed since: its size or time of change differ"
                                  : "another file is there now";
}

// "" when the entry at `path` is the new file (or the kept rows) the switch
// made there, or nothing; otherwise what tells it apart.
std::string ScratchDifference(const SwitchJournal& journal, const std::string& path) {
    const FolderEntry entry = CheckedEntry(path);
    if (entry.kind == FolderEntry::Kind::Missing) return {};
    if (entry.kind == FolderEntry::Kind::Unreachable) return "it cannot be reached without a link on the way";
    if (entry.kind != FolderEntry::Kind::File) return "it is " + entry.what;
    // A "whole" record needs an exact match. Without one, a "made" record needs only sameFile,
    // because the file was still being written after that record.
    if (const auto whole = journal.whole(path))
        return entry.identity == *whole ? "" : DifferenceBetween(entry.identity, *whole);
    if (const auto made = journal.made(path)) return entry.identity.sameFile(*made) ? "" : "another file is there now";
    // Cut short between making it and recording it: nothing was written yet.
    const std::string difference = UnrecordedFileDifference(entry);
    return difference.empty() ? "" : difference + ", but the journal never said it was made";
}

// "" when the entry at `path` is the one recorded (none: nothing there);
// otherwise what tells it apart.
std::string EntryDifference(const std::string& path, const std::optional<FileIdentity>& recorded) {
    const FolderEntry entry = CheckedEntry(path);
    // This is checked before the recorded identity, so a link on the way is refused even where
    // nothing was recorded.
    if (entry.kind == FolderEntry::Kind::Unreachable) return "it cannot be reached without a link on the way";
    // With no identity (an "absent" step), only a missing entry matches.
    if (!recorded) return entry.kind == FolderEntry::Kind::Missing ? "" : "something is there that was not";
    if (entry.kind == FolderEntry::Kind::Missing) return "it is gone";
    return entry.identity == *recorded ? "" : DifferenceBetween(entry.identity, *recorded);
}

std::string NotMade(const std::string& path, const std::string& difference) {
    return "names " + Quoted(path) + ", which is not the file its save or open made there (" + difference + ")";
}

std::string NotFound(const std::string& path, const std::string& difference) {
    return "names " + Quoted(path) + ", which is not the file its save or open found there (" + difference + ")";
}

// From the completion on: every new file in its target's place, every removal made, the kept rows gone.
Plan Finishing(const SwitchJournal& journal, bool checked) {
    Plan plan;
    for (const SwitchRecord& r : journal.records()) {
        if (!plan.problem.empty()) break;
        // The completion record has no fields, so for it the path is empty.
        const std::string& path = r.fields.empty() ? std::string() : r.fields[0];
        if (r.kind == "file") {
            const std::string& target = r.fields[1];
            // A missing scratch file means the rename was already done. The target must then match
            // the new file's whole identity, and no act is added.
            if (checked && CheckedEntry(path).kind == FolderEntry::Kind::Missing) {
                // Put in its place already: the target is the new file.
                const std::string difference = EntryDifference(target, journal.whole(path));
                if (!difference.empty()) plan.problem = NotMade(target, difference);
                continue;
            }
            // Otherwise the scratch file must still be the one made, and the target must still be
            // what the switch found there, absence included.
            if (checked) {
                std::string difference = ScratchDifference(journal, path);
                if (!difference.empty()) plan.problem = NotMade(path, difference);
                else if (!(difference = EntryDifference(target, journal.before(target))).empty())
                    plan.problem = NotFound(target, difference);
            }
            // The act is added even when a problem was just set. The loop breaks on the next
            // record, and a plan with a problem is not taken.
            plan.acts.push_back({Act::Kind::PutInPlace, path, target});
        } else if (r.kind == "remove") {
            // A target that is already gone needs no act.
            if (checked && CheckedEntry(path).kind == FolderEntry::Kind::Missing) continue;  // removed already
            const std::string difference = checked ? EntryDifference(path, journal.before(path)) : "";
            if (!difference.empty()) plan.problem = NotFound(path, difference);
            plan.acts.push_back({Act::Kind::RemoveTarget, "", path});
        } else if (r.kind == "scratch") {
            const std::string difference = checked ? ScratchDifference(journal, path) : "";
            if (!difference.empty()) plan.problem = NotMade(path, difference);
            plan.acts.push_back({Act::Kind::RemoveScratch, path, ""});
        } else if (r.kind == "folder") {
            // The folder made stays; it cannot still have its scratch name.
            plan.acts.push_back({Act::Kind::RemoveFolders, r.fields[1], "", "", std::nullopt});
        }
    }
    return plan;
}

// "" when the folder a switch made under a scratch name is still that one, or gone.
std::string MadeFolderDifference(const SwitchJournal& journal, const std::string& asMade) {
    const FolderEntry entry = CheckedEntry(asMade);
    if (entry.kind == FolderEntry::Kind::Missing) return {};
    if (entry.kind != FolderEntry::Kind::Folder)
        return entry.kind == FolderEntry::Kind::File ? "it is a file" : "it is " + entry.what;
    const auto made = journal.made(asMade);
    // With no "made" record (cut short before recording it), any folder at the scratch name counts
    // as the one made.
    return !made || entry.identity.sameFile(*made) ? "" : "another folder is there now";
}

// Before the completion: the kept rows back, the new files and the kept rows gone, the folders made too.
Plan RollingBack(const SwitchJournal& journal, bool checked) {
    Plan plan;
    const SwitchRecords& records = journal.records();
    for (auto r = records.rbegin(); r != records.rend() && plan.problem.empty(); ++r) {
        if (r->kind != "rows") continue;
        const std::string &database = r->fields[0], &kept = r->fields[2];
        if (checked) {
            const FolderEntry keptEntry = CheckedEntry(kept);
            const FolderEntry databaseEntry = CheckedEntry(database);
            const std::string keptDifference = ScratchDifference(journal, kept);
            const auto before = journal.before(database);
            // The kept rows must be present and be the file made. The database needs only sameFile
            // against its before-identity, because its rows were changed, so its size and time may
            // differ.
            if (keptEntry.kind == FolderEntry::Kind::Missing)
                plan.problem = "its kept filter rows " + Quoted(kept) + " are gone";
            else if (!keptDifference.empty()) plan.problem = NotMade(kept, keptDifference);
            else if (databaseEntry.kind != FolderEntry::Kind::File || !before ||
                     !databaseEntry.identity.sameFile(*before))
                plan.problem =
                    NotFound(database, databaseEntry.kind == FolderEntry::Kind::Missing ? "it is gone"
                                                                                        : "another file is there now");
        }
        // fields[1] is the database's table, which Take fills from the kept file's "Filters"
        // table.
        plan.acts.push_back({Act::Kind::PutRowsBack, kept, database, r->fields[1]});
    }
    for (const SwitchRecord& r : records) {
        if (!plan.problem.empty()) break;
        // A "file" record's field 0 is the new file's scratch name, so removing it undoes the
        // switch while the target stays untouched.
        if (r.kind != "file" && r.kind != "scratch") continue;
        const std::string difference = checked ? ScratchDifference(journal, r.fields[0]) : "";
        if (!difference.empty()) plan.problem = NotMade(r.fields[0], difference);
        plan.acts.push_back({Act::Kind::RemoveScratch, r.fields[0], ""});
    }
    for (auto r = records.rbegin(); r != records.rend() && plan.problem.empty(); ++r) {
        if (r->kind != "folder") continue;
        const std::string difference = checked ? MadeFolderDifference(journal, r->fields[1]) : "";
        if (!difference.empty()) plan.problem = NotMade(r->fields[1], difference);
        // The folder's identity goes with the act so the folder in place, fields[0], is removed
        // only if it is the same folder that was made.
        plan.acts.push_back({Act::Kind::RemoveFolders, r->fields[1], r->fields[0], "", journal.made(r->fields[1])});
    }
    return plan;
}

// Renames the new file over its target, both in the target's folder; nothing
// when the new file is not there (renamed already).
void PutInPlace(const std::string& newFile, const std::string& target) {
    // Both names are reduced to file names in the target's folder, which holds because stepProblem
    // requires the scratch name to be beside the target. A folder that cannot be opened also leads
    // to a silent return.
    const std::optional<CheckedFolder> folder = CheckedFolder::open(ParentFolder(target));
    if (!folder || !folder->isFile(FileNamePart(newFile))) return;
    if (!folder->renameFileOver(FileNamePart(newFile), FileNamePart(target))) {
        throw FileError("Cannot replace the file \"" + target + "\".");
    }
}

// A folder made under a scratch name goes when empty; once renamed into
// place, it goes when empty and still the folder made.
void RemoveFolders(const Act& act) {
    RemoveCheckedEmptyFolder(act.path);
    // Finishing passes no identity or folder in place, so it stops after the scratch name.
    if (!act.folderMade || act.target.empty()) return;
    const FolderEntry entry = CheckedEntry(act.target);
    if (entry.kind == FolderEntry::Kind::Folder && entry.identity.sameFile(*act.folderMade)) {
        RemoveCheckedEmptyFolder(act.target);
    }
}

void Take(const Act& act) {
    switch (act.kind) {
        case Act::Kind::PutInPlace: PutInPlace(act.path, act.target); break;
        case Act::Kind::RemoveTarget: RemoveCheckedEntry(act.target); break;
        case Act::Kind::RemoveScratch: RemoveCheckedFile(act.path); break;
        // The kept file's table is always read as "Filters"; act.table names the destination
        // table.
        case Act::Kind::PutRowsBack: CopyFilterRows(act.path, "Filters", act.target, act.table); break;
        case Act::Kind::RemoveFolders: RemoveFolders(act); break;
    }
}

void TakeAll(const Plan& plan) {
    // Acts run in plan order; an exception stops the rest, and the acts before it stay done.
    for (const Act& act : plan.acts) Take(act);
}

// ---------------------------------------------------------------- a journal set aside

// The files the steps of a journal name as their targets (a new file's target,
// a removal, a database whose rows it changed), as far as they can be read
// from any text: the files that may be partly from before the switch and
// partly from after it.
std::vector<std::string> FilesOfSteps(const std::string& text) {
    // Works on raw text, so it also serves journals that do not parse. Each line is split on tabs.
    // For kinds "file", "remove" and "rows", one field is run through ParseRecordLines under the
    // dummy kind "x" to read it as a record field, with the raw field used if that fails. Only
    // absolute paths are kept, without duplicates, in first-seen order.
    std::vector<std::string> files;
    for (const std::string& line : SplitLines(text)) {
        std::vector<std::string> fields;
        size_t start = 0;
        for (size_t tab = line.find('\t'); tab != std::string::npos; tab = line.find('\t', start)) {
            fields.push_back(line.substr(start, tab - start));
            start = tab + 1;
        }
        fields.push_back(line.substr(start));
        // "file" takes field 2 (the target), "remove" and "rows" take field 1, and any other kind
        // gives 0, which is skipped. For example, "file<TAB>S<TAB>T" yields T.
        const size_t at = fields[0] == "file" ? 2 : fields[0] == "remove" || fields[0] == "rows" ? 1 : 0;
        // fields[0] always exists, because the split pushes at least one field.
        if (at == 0 || at >= fields.size()) continue;
        const auto read = ParseRecordLines("x\t" + fields[at] + "\r\n");
        const std::string path = read && read->size() == 1 ? read->front().fields.at(0) : fields[at];
        if (path.starts_with('/') && !Contains(files, path)) files.push_back(path);
    }
    return files;
}

std::string JournalMessage(const SetAsideRecord& record, const std::string& problem,
                           const std::vector<std::string>& files) {
    std::string message = "The journal of a save or open that was cut short, " + Quoted(record.path) + ", " + problem +
                          ", so it has been set aside as " + Quoted(record.aside) +
                          " and nothing it names was changed.";
    if (files.empty()) {
        return message +
               " If a save or open of a project or filter set was cut short, save or open it again. Your other "
               "files are as they were.";
    }
    message += " That save or open could not be finished or undone, so these files may be some old and some new: ";
    // With 13 files, the first 10 are named, followed by " and 3 more".
    for (size_t i = 0; i < files.size() && i < kMostNamedFiles; ++i) message += (i ? ", " : "") + Quoted(files[i]);
    if (files.size() > kMostNamedFiles) message += " and " + std::to_string(files.size() - kMostNamedFiles) + " more";
    return message + ". Save or open it again; your other files are as they were.";
}

// Renames a journal that cannot be used out of the way of later switches.
SetAsideRecord SetJournalAside(const std::string& journal, const std::string& problem, const std::string& text) {
    // SetAside gives the new name, or nullopt when the rename fails, in which case a FileError
    // carries the problem.
    const std::optional<std::string> aside = SetAside(journal);
    if (!aside) {
        throw FileError("The journal \"" + journal + "\" " + problem + ", and it cannot be renamed to be set aside.");
    }
    SetAsideRecord record{journal, *aside, ""};
    // An unreadable journal passes empty text, so no files are listed and the shorter advice is
    // used.
    record.message = JournalMessage(record, problem, FilesOfSteps(text));
    return record;
}

}  // namespace

// The path must lie under the program folder. It matches one of four fixed files exactly, or it is
// a lottery folder's project state one level down. For example, with folder "/p/" and a path
// beginning "/p/L/", the lottery name is "L" and its folder is "/p/L/".
bool IsOwnSwitchFile(const std::string& programFolder, const std::string& path) {
    const std::string folder = WithTrailingSlash(programFolder);
    if (folder.empty() || !path.starts_with(folder)) return false;
    for (const std::string& own :
         {FiltersWorkCopyPath(folder), MainDatabasePath(folder), TicketsFilePath(folder), folder + kRandomLinesName}) {
        if (path == own) return true;
    }
    // A lottery folder's project state.
    const std::string name = path.substr(folder.size());
    const size_t slash = name.find('/');
    // A path directly in the program folder that is none of the four fixed files is not the
    // program's own.
    if (slash == std::string::npos) return false;
    Lottery lottery;
    lottery.appPath = folder;
    lottery.name = name.substr(0, slash);
    lottery.folder = folder + lottery.name + "/";
    try {
        return ProjectSettingsPath(lottery) == path;
    } catch (const PathRefused&) {
        // A refused path counts as not the program's own rather than letting the exception escape.
        return false;
    }
}

// Targets are made canonical before they are checked. It throws invalid_argument when there are no
// targets or a target is refused. headSize_ marks where the steps begin.
SwitchJournal::SwitchJournal(const std::string& programFolder, int processId, const SwitchTargets& targets)
    : programFolder_(programFolder),
      records_{kJournalForm, {"program", {programFolder}}, {"process", {std::to_string(processId)}}} {
    SwitchRecords head;
    if (!targets.project.empty()) head.push_back({"project", {CanonicalPath(targets.project)}});
    if (!targets.filterSet.empty()) head.push_back({"filter-set", {CanonicalPath(targets.filterSet)}});
    for (const std::string& file : targets.ownFiles) head.push_back({"own", {CanonicalPath(file)}});
    if (head.empty()) throw std::invalid_argument("a switch names no target");
    for (const SwitchRecord& target : head) {
        const std::string problem = addTarget(target);
        if (problem.empty()) continue;
        // The link is tested only after addTarget has failed, to give the user a plain message in
        // place of the internal one.
        if (target.kind == "own" && IsLink(target.fields[0])) {
            throw FileError("The file " + Quoted(target.fields[0]) +
                            " is a symbolic link: the program replaces its own files only where they are, never "
                            "where a link leads, so nothing was saved or opened.");
        }
        throw std::invalid_argument("a switch's journal " + problem);
    }
    headSize_ = records_.size();
}

SwitchJournal SwitchJournal::read(const std::vector<RecordLine>& records, const std::string& programFolder,
                                  std::string& problem) {
    // Always returns a journal, with the result reported through problem. The checks run in this
    // order: the form, the shape of every record, the program and process records, the program
    // folder, the targets, and then each step through add, stopping at the first problem.
    SwitchJournal journal;
    journal.programFolder_ = programFolder;
    problem.clear();
    if (records.empty() || records.front() != kJournalForm) {
        problem = "is of a form this version does not write";
        return journal;
    }
    for (const SwitchRecord& r : records) {
        const RecordShape* shape = ShapeOf(r.kind);
        if (!shape || shape->fields != r.fields.size()) problem = kNoSuchRecord;
    }
    if (problem.empty() && (records.size() < 3 || records[1].kind != "program" || records[2].kind != "process" ||
                            !IsProcessId(records[2].fields[0]))) {
        problem = "cannot be read";
    }
    if (!problem.empty()) return journal;
    // The folder is compared as an exact string.
    if (records[1].fields[0] != programFolder) {
        problem = "was written in another program folder, " + Quoted(records[1].fields[0]);
        return journal;
    }
    journal.records_.assign(records.begin(), records.begin() + 3);
    size_t next = 3;
    for (; next < records.size() && IsTarget(records[next].kind) && problem.empty(); ++next) {
        problem = journal.addTarget(records[next]);
    }
    // next still being 3 means no target record followed the opening three.
    if (problem.empty() && next == 3) problem = "names no file its save or open may change";
    journal.headSize_ = journal.records_.size();
    // Each step is checked against the state built from the ones before it, so the records must be
    // in the order they were written.
    for (; next < records.size() && problem.empty(); ++next) problem = journal.add(records[next]);
    return journal;
}

// Records the target only on success and expands what it allows. A project allows its file, the
// files its folder holds, and that folder. A filter set allows its file, its filters database and
// its folder. An own file allows only itself and is also listed in ownFiles_.
std::string SwitchJournal::addTarget(const SwitchRecord& target) {
    const std::string& path = target.fields.at(0);
    if (!IsCanonicalPath(path)) return "names " + Quoted(path) + ", which is no canonical path";
    if (target.kind == "project") {
        if (!IsProjectFilePath(path)) return "names " + Quoted(path) + " as a project, which it is not";
        const std::string folder = ProjectFolder(path);
        files_.push_back(path);
        for (const std::string& name : ProjectFolderFileNames()) files_.push_back(folder + name);
        folders_.push_back(folder);
    } else if (target.kind == "filter-set") {
        if (!IsFilterSetFilePath(path)) return "names " + Quoted(path) + " as a filter set, which it is not";
        const std::string folder = FilterSetPathsForSave(path).setFolder;
        files_.push_back(path);
        files_.push_back(folder + kFiltersDatabaseName);
        folders_.push_back(folder);
    } else if (IsOwnSwitchFile(programFolder_, path)) {
        // A link there would have the switch replace the file it leads to, wherever that is.
        if (IsLink(path)) return "names " + Quoted(path) + " as a file of the program's own, which is a link";
        files_.push_back(path);
        ownFiles_.push_back(path);
    } else {
        return "names " + Quoted(path) + " as a file of the program's own, which it is not";
    }
    records_.push_back(target);
    return {};
}

// Only an exact path match counts.
bool SwitchJournal::allowsFile(const std::string& path) const { return Contains(files_, path); }

// A file itself, or where a link at it leads; never where a link put since
// at a file of the program's own leads.
bool SwitchJournal::allowsDestination(const std::string& path) const {
    return std::any_of(files_.begin(), files_.end(), [&](const std::string& file) {
        // FollowLinks is evaluated now, when the step is checked, not when the switch began.
        return file == path || (!Contains(ownFiles_, file) && CanonicalPath(FollowLinks(file)) == path);
    });
}

std::string SwitchJournal::stepProblem(const SwitchRecord& r) const {
    const RecordShape* shape = ShapeOf(r.kind);
    if (!shape || shape->fields != r.fields.size() || IsTarget(r.kind) || r.kind == "journal" || r.kind == "program" ||
        r.kind == "process") {
        return kNoSuchRecord;
    }
    // Once the completion is recorded, no further record is accepted.
    if (isComplete()) return "holds a record after its completion";
    for (const size_t at : shape->paths) {
        if (!IsCanonicalPath(r.fields[at])) return "names " + Quoted(r.fields[at]) + ", which is no canonical path";
    }
    const std::string path = r.fields.empty() ? std::string() : r.fields[0];
    const bool named = named_.count(path) > 0;
    if (r.kind == "before" || r.kind == "absent") {
        if (!allowsDestination(path)) return CannotChange(path);
        // before and absent steps may appear once per path, and a before step must carry an
        // identity readable from fields 1 to 4.
        const bool fits = !before_.count(path) && (r.kind == "absent" || IdentityFromFields(r.fields, 1, 4));
        return fits ? "" : kNoSuchRecord;
    }
    if (r.kind == "file") {
        if (!allowsDestination(r.fields[1]) || !IsScratchNameBeside(path, r.fields[1])) return CannotChange(path);
        // The target must have a before or absent step, and the scratch name must not have been
        // named before.
        return before_.count(r.fields[1]) && !named ? "" : kNoSuchRecord;
    }
    if (r.kind == "made") {
        // A made step needs a named scratch path and an identity in fields 1 to 2, and may appear
        // only once per path.
        return named && !made_.count(path) && IdentityFromFields(r.fields, 1, 2) ? "" : kNoSuchRecord;
    }
    if (r.kind == "whole") {
        const auto identity = IdentityFromFields(r.fields, 1, 4);
        // A whole step needs a file path (no trailing slash) that was made earlier, may appear
        // only once, and must be the same file as the one made.
        const bool fits = named && !path.ends_with('/') && made_.count(path) && !whole_.count(path) && identity &&
                          identity->sameFile(made_.at(path));
        return fits ? "" : kNoSuchRecord;
    }
    if (r.kind == "remove") {
        if (!allowsFile(path)) return CannotChange(path);
        // A removal needs an exact allowed file with its before state recorded.
        return before_.count(path) ? "" : kNoSuchRecord;
    }
    if (r.kind == "folder") {
        const std::string& asMade = r.fields[1];
        // fields[0] must be a target folder, and fields[1] its scratch-named sibling, ending in
        // '/'.
        if (!Contains(folders_, path) || !asMade.ends_with('/') ||
            !IsScratchNameBeside(WithoutTrailingSlash(asMade), WithoutTrailingSlash(path))) {
            return CannotChange(asMade);
        }
        return named_.count(asMade) ? kNoSuchRecord : "";
    }
    if (r.kind == "scratch") {
        // A scratch file may sit beside any allowed file.
        const bool besideAFile = std::any_of(files_.begin(), files_.end(),
                                             [&](const std::string& file) { return IsScratchNameBeside(path, file); });
        if (!besideAFile) return CannotChange(path);
        return named ? kNoSuchRecord : "";
    }
    if (r.kind == "rows") {
        const std::string& kept = r.fields[2];
        if (!allowsFile(path) || !IsFilterTable(r.fields[1]) || !IsScratchNameBeside(kept, path)) {
            return CannotChange(path);
        }
        const auto before = before_.find(path);
        // The database must have existed before the switch (absent does not count), and the kept
        // rows must have been written whole.
        return before != before_.end() && before->second && whole_.count(kept) ? "" : kNoSuchRecord;
    }
    // The completion: every new file written whole.
    const bool allWhole = std::all_of(records_.begin(), records_.end(), [&](const SwitchRecord& step) {
        return step.kind != "file" || whole_.count(step.fields[0]);
    });
    return allWhole ? "" : kNoSuchRecord;
}

void SwitchJournal::note(const SwitchRecord& r) {
    // Dereferencing identities here depends on stepProblem having checked them, so note must only
    // follow a passing check.
    if (r.kind == "before") before_[r.fields[0]] = IdentityFromFields(r.fields, 1, 4);
    if (r.kind == "absent") before_[r.fields[0]] = std::nullopt;
    if (r.kind == "file" || r.kind == "scratch") named_.insert(r.fields[0]);
    if (r.kind == "folder") named_.insert(r.fields[1]);
    if (r.kind == "made") made_[r.fields[0]] = *IdentityFromFields(r.fields, 1, 2);
    if (r.kind == "whole") whole_[r.fields[0]] = *IdentityFromFields(r.fields, 1, 4);
}

std::string SwitchJournal::add(const SwitchRecord& step) {
    std::string problem = stepProblem(step);
    if (!problem.empty()) return problem;
    note(step);
    records_.push_back(step);
    return {};
}

std::optional<FileIdentity> SwitchJournal::before(const std::string& path) const {
    const auto found = before_.find(path);
    // Gives nullopt both when there is no record and for an absent step, and callers read either
    // as "nothing should be there".
    return found == before_.end() ? std::nullopt : found->second;
}

std::optional<FileIdentity> SwitchJournal::made(const std::string& path) const {
    const auto found = made_.find(path);
    return found == made_.end() ? std::nullopt : std::optional<FileIdentity>(found->second);
}

std::optional<FileIdentity> SwitchJournal::whole(const std::string& path) const {
    const auto found = whole_.find(path);
    return found == whole_.end() ? std::nullopt : std::optional<FileIdentity>(found->second);
}

// Runs unchecked, taking every act of the plan.
void FinishSwitch(const SwitchJournal& journal) { TakeAll(Finishing(journal, false)); }

void RollBackSwitch(const SwitchJournal& journal) { TakeAll(RollingBack(journal, false)); }

// Returns nullopt when there is no journal or it was settled; otherwise returns the set-aside
// record with its message.
std::optional<SetAsideRecord> SettleSwitchJournal(const std::string& programFolder) {
    const std::string journal = programFolder + kSwitchJournalName;
    const OwnRecord text = ReadOwnRecord(journal, kLargestOwnRecord);
    if (text.state == OwnRecord::State::Missing) return std::nullopt;
    // Empty text is passed, so the message lists no files.
    if (text.state == OwnRecord::State::Unfit) return SetJournalAside(journal, "cannot be read (" + text.why + ")", "");
    const auto records = ParseRecordLines(text.bytes);
    if (!records) return SetJournalAside(journal, "cannot be read", text.bytes);
    std::string problem;
    const SwitchJournal read = SwitchJournal::read(*records, programFolder, problem);
    if (!problem.empty()) return SetJournalAside(journal, problem, text.bytes);
    const Plan plan = read.isComplete() ? Finishing(read, true) : RollingBack(read, true);
    if (!plan.problem.empty()) return SetJournalAside(journal, plan.problem, text.bytes);
    try {
        TakeAll(plan);
    } catch (const std::exception& e) {
        // Some acts may already have run when this point is reached.
        const std::string undone = read.isComplete() ? "could not be finished (" : "could not be undone (";
        return SetJournalAside(journal, undone + e.what() + ")", text.bytes);
    }
    // The journal is removed only after every act has succeeded.
    RemoveCheckedFile(journal);
    return std::nullopt;
}
