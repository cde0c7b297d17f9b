#include "fileswitch.h"

#include "app/filterscopy.h"
#include "platform/paths.h"
#include "platform/process.h"
#include "platform/programfolder.h"
#include "platform/textfile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <optional>
#include <stdexcept>

namespace {

std::string CanonicalFolder(const std::string& folder) { return WithTrailingSlash(CanonicalPath(folder)); }

// The switch lock for a switch: its first hold in this process, since a
// journal found while this process holds it may be that of its own switch.
SwitchLock HoldSwitchLock(const std::string& programFolder) {
    SwitchLock lock = SwitchLock::hold(programFolder);
    if (!lock.first()) throw std::logic_error("a save or open starts while this copy holds the switch lock");
    return lock;
}

// The lock for settling a journal: none while another copy holds it, or
// while this process does (its own switch may be at work).
std::optional<SwitchLock> TryToHoldForSettling(const std::string& programFolder) {
    std::optional<SwitchLock> lock = SwitchLock::tryToHold(programFolder);
    if (lock && !lock->first()) lock.reset();
    return lock;
}

// "Cannot copy "<from>" to "<to>"." followed by why, as the read or the write
// that failed gave it: "(No space left on device)", "(a folder)".
FileError CopyFailure(const std::string& from, const std::string& to, const FileError& failed) {
    const std::string reason = failed.reason().empty() ? failed.what() : failed.reason();
    return FileError("Cannot copy \"" + from + "\" to \"" + to + "\". (" + reason + ")", reason);
}

// A path and its identity, as the fields of a record.
std::vector<std::string> WithIdentity(const std::string& path, const FileIdentity& identity, bool whole) {
    std::vector<std::string> fields{path};
    for (std::string& field : IdentityFields(identity, whole)) fields.push_back(std::move(field));
    return fields;
}

// The switch lock at start. Something other than a file at its name (a
// folder, a FIFO, a link), which nobody can hold, is set aside first, and the
// user told; where it cannot be, the user is told that too.
std::optional<SwitchLock> HoldSwitchLockAtStart(const std::string& programFolder, std::vector<std::string>& messages) {
    const std::string lock = programFolder + kSwitchLockName;
    const FolderEntry entry = CheckedEntry(lock);
    if (entry.kind == FolderEntry::Kind::Folder || entry.kind == FolderEntry::Kind::Other) {
        if (const std::optional<std::string> aside = SetAside(lock)) {
            messages.push_back("The switch lock \"" + lock + "\" was " + entry.what +
                               ", not a file, so no project or filter set could be saved or opened: it has been set "
                               "aside as \"" +
                               *aside + "\", and they can be again.");
        } else {
            messages.push_back("The switch lock \"" + lock + "\" is " + entry.what +
                               ", not a file, and it cannot be set aside: what saves and opens of projects and filter "
                               "sets that were cut short left behind has not been looked at, and none can be made "
                               "until it is removed.");
        }
    }
    return SwitchLock::tryToHold(programFolder);
}

// With the switch lock held at start: the switch cut short settled (or its
// journal set aside), then the scratch files of runs that ended removed. What
// stops it (a journal that can be neither settled nor set aside) is said, and
// the files of those runs stay: the journal may need them.
void CleanUpHeld(const std::string& programFolder, std::vector<std::string>& messages) {
    try {
        if (const std::optional<SetAsideRecord> journal = SettleSwitchJournal(programFolder)) {
            messages.push_back(journal->message);
        }
        for (const SetAsideRecord& setAside : RemoveStaleScratchFiles(programFolder)) {
            messages.push_back(setAside.message);
        }
    } catch (const std::exception& stopped) {
        messages.push_back(stopped.what());
    }
}

std::string Joined(const std::vector<std::string>& messages) {
    std::string text;
    for (const std::string& message : messages) text += (text.empty() ? "" : "\n\n") + message;
    return text;
}

}  // namespace

FileSetSwitch::FileSetSwitch(const std::string& programFolder, const SwitchTargets& targets)
    : folder_(CanonicalFolder(programFolder)),
      journalPath_(folder_ + kSwitchJournalName),
      lock_(HoldSwitchLock(folder_)),
      journal_(folder_, CurrentProcessId(), targets) {
    if (const std::optional<SetAsideRecord> setAside = SettleSwitchJournal(folder_)) {
        throw FileError(setAside->message + " Nothing was saved or opened this time: try again.");
    }
}

FileSetSwitch::~FileSetSwitch() {
    if (!done_ && journalFile_ >= 0) {
        try {
            RollBackSwitch(journal_);
            removeJournal();
        } catch (...) {
            // The journal stays: the next start rolls the switch back.
        }
    }
    if (journalFile_ >= 0) ::close(journalFile_);
}

// The journal is written whole with its first records under a scratch name,
// then put in place: a journal is never found without its head.
void FileSetSwitch::startJournal(const std::string& text) {
    const std::string staged = ScratchNameBeside(journalPath_);
    ScratchFileNote note(staged);
    const int fd = ::open(staged.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) throw SystemFileError(CannotWriteMessage(journalPath_));
    try {
        struct stat st {};
        if (::fstat(fd, &st) != 0) throw SystemFileError(CannotWriteMessage(journalPath_));
        note.made(IdentityOfStatus(st));
        WriteAll(fd, text.data(), text.size(), journalPath_);
        if (::fdatasync(fd) != 0 && errno != EINVAL) throw SystemFileError(CannotWriteMessage(journalPath_));
        // Never over another: a journal there now is none of this switch's.
        if (!RenameWithoutReplacing(staged, journalPath_)) {
            if (PathExists(journalPath_)) throw AnotherCopyAtWork();
            throw SystemFileError(CannotWriteMessage(journalPath_));
        }
    } catch (...) {
        ::close(fd);
        ::unlink(staged.c_str());
        throw;
    }
    journalFile_ = fd;
}

void FileSetSwitch::record(const SwitchRecords& steps, bool durable) {
    std::string text;
    if (journalFile_ < 0) {
        for (size_t i = 0; i < journal_.headSize(); ++i) text += RecordLineText(journal_.records()[i]);
    }
    for (const SwitchRecord& step : steps) {
        const std::string problem = journal_.add(step);
        if (!problem.empty()) throw std::invalid_argument("a step \"" + step.kind + "\" of a switch: it " + problem);
        text += RecordLineText(step);
    }
    if (journalFile_ < 0) {
        startJournal(text);
        return;
    }
    WriteAll(journalFile_, text.data(), text.size(), journalPath_);
    if (durable && ::fdatasync(journalFile_) != 0 && errno != EINVAL) {
        throw SystemFileError(CannotWriteMessage(journalPath_));
    }
}

void FileSetSwitch::removeJournal() {
    ::close(journalFile_);
    journalFile_ = -1;
    RemoveCheckedFile(journalPath_);
}

SwitchRecord FileSetSwitch::beforeRecord(const std::string& path) const {
    const FolderEntry entry = CheckedEntry(path);
    if (entry.kind == FolderEntry::Kind::Missing) return {"absent", {path}};
    if (entry.kind == FolderEntry::Kind::Unreachable) {
        throw FileErrorWithReason(CannotWriteMessage(path), "it cannot be reached without a link on the way");
    }
    return {"before", WithIdentity(path, entry.identity, true)};
}

// A link stays a link: the file it leads to is the one replaced.
// The new file beside its target (the destination of its links), named in
// the journal and the scratch list before it is made: a new file written in
// place, with no scratch file of its own.
std::string FileSetSwitch::newFileFor(const std::string& target) {
    const std::string destination = CanonicalPath(FollowLinks(CanonicalPath(target)));
    const std::string staged = ScratchNameBeside(destination);
    record({beforeRecord(destination), {"file", {staged, destination}}});
    notes_.emplace_back(staged);
    return staged;
}

MadeHook FileSetSwitch::madeHook(const std::string& path) {
    const size_t note = notes_.size() - 1;
    return [this, path, note](const FileIdentity& identity) {
        notes_[note].made(identity);
        record({{"made", WithIdentity(path, identity, false)}}, false);
    };
}

void FileSetSwitch::recordWhole(const std::string& path) {
    const FolderEntry entry = CheckedEntry(path);
    if (entry.kind != FolderEntry::Kind::File) throw FileError(CannotWriteMessage(path));
    record({{"whole", WithIdentity(path, entry.identity, true)}}, false);
}

void FileSetSwitch::write(const std::string& target, std::string_view bytes) {
    const std::string staged = newFileFor(target);
    WriteNewFile(staged, bytes, madeHook(staged));
    recordWhole(staged);
}

void FileSetSwitch::copy(const std::string& from, const std::string& target) {
    const std::string staged = newFileFor(target);
    try {
        CopyToNewFile(from, staged, madeHook(staged));
    } catch (const FileError& e) {
        throw CopyFailure(from, target, e);
    }
    recordWhole(staged);
}

void FileSetSwitch::remove(const std::string& target) {
    const std::string path = CanonicalPath(target);
    record({beforeRecord(path), {"remove", {path}}});
}

// Made under a scratch name, recorded made, then renamed into place: a folder
// at its name is never taken for one the switch made.
bool FileSetSwitch::makeFolder(const std::string& folder) {
    if (DirectoryExists(folder)) return true;
    const std::string final = WithTrailingSlash(CanonicalPath(folder));
    const std::string asMade = ScratchNameBeside(WithoutTrailingSlash(final)) + "/";
    record({{"folder", {final, asMade}}});
    if (::mkdir(asMade.c_str(), 0755) != 0) return false;
    const FolderEntry made = CheckedEntry(asMade);
    if (made.kind == FolderEntry::Kind::Folder) record({{"made", WithIdentity(asMade, made.identity, false)}}, false);
    if (RenameWithoutReplacing(WithoutTrailingSlash(asMade), WithoutTrailingSlash(final))) return true;
    RemoveCheckedEmptyFolder(asMade);
    return DirectoryExists(folder);  // made meanwhile by another
}

void FileSetSwitch::keepFilterRows(const std::string& database, const std::string& table, const std::string& shape) {
    const std::string changed = CanonicalPath(database);
    const std::string kept = ScratchNameBeside(changed);
    record({beforeRecord(changed), {"scratch", {kept}}});
    notes_.emplace_back(kept);
    try {
        CopyToNewFile(shape, kept, madeHook(kept));
    } catch (const FileError& e) {
        throw CopyFailure(shape, kept, e);
    }
    CopyFilterRows(changed, table, kept, "Filters", true);
    recordWhole(kept);
    record({{"rows", {changed, table, kept}}});
}

void FileSetSwitch::complete() {
    record({{"complete", {}}});
    done_ = true;
    FinishSwitch(journal_);
    removeJournal();
    notes_.clear();
}

std::string FinishInterruptedSwitch(const std::string& programFolder) {
    const std::string folder = CanonicalFolder(programFolder);
    std::optional<SwitchLock> lock;
    try {
        lock = TryToHoldForSettling(folder);
    } catch (const FileError&) {
        return {};  // no lock can be made there: the switch that follows says so
    }
    if (!lock) return {};
    const std::optional<SetAsideRecord> setAside = SettleSwitchJournal(folder);
    return setAside ? setAside->message : std::string();
}

std::string CleanUpAtStart(const std::string& programFolder) {
    const std::string folder = CanonicalFolder(programFolder);
    std::vector<std::string> messages;
    // A start of this process's run that failed before (a start made again,
    // as tests do) is forgotten: it refuses no hold of this one.
    if (!RunStartFailure().empty()) StartRunIn("");
    std::optional<SwitchLock> lock;
    try {
        lock = HoldSwitchLockAtStart(folder, messages);
        if (lock) CleanUpHeld(folder, messages);
        else messages.push_back(kAnotherCopyAtWork);
    } catch (const FileError&) {
        // A folder where no lock can be made: nothing of it can be removed either.
    }
    // Whatever the clean-up met. Where this start holds the switch lock, no
    // other copy's start claims meanwhile the leftover run lock of an ended
    // run that had this id: a start claims ended runs only under that lock.
    // Otherwise another copy's start may hold that lock file for a moment,
    // while it removes the ended run's files: the run then cannot start
    // here, and the result says so.
    if (const std::string failure = StartRunIn(folder); !failure.empty()) {
        messages.push_back(NoRunRegisteredMessage(failure));
    }
    return Joined(messages);
}
