#include "scratchfiles.h"

#include "paths.h"
#include "process.h"
#include "textfile.h"

#include <fcntl.h>
#include <unistd.h>

#include <map>
#include <mutex>
#include <vector>

namespace {

const std::string kListPrefix = "Scratch_List-";
const RecordLine kListForm{"scratch-list", {"2"}};

// The lists this process made and how many of its notes live in each (a list
// goes when its last note does), with the list open for appending. Notes come
// from every thread.
struct ListUse {
    int liveNotes = 0;
    int fd = -1;
};
struct Lists {
    std::mutex lock;
    std::map<std::string, ListUse> uses;
} lists;

// Adds the text with one write: a kill leaves at most its last record cut short.
bool Append(int fd, const std::string& text) {
    return ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
}

// ---------------------------------------------------------------- reading a list back

// What a list says of one scratch file.
struct Listed {
    std::string path;
    std::optional<FileIdentity> made;
};

// Why a list is set aside; "" while it is fit.
struct ListCheck {
    std::string problem;
    std::vector<Listed> files = {};
};

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// The scratch files the records name, when they are as a run of process `pid`
// in `folder` writes them.
ListCheck ListedFiles(const std::vector<RecordLine>& records, const std::string& folder, int pid) {
    if (records.empty() || records.front() != kListForm) return {"is of a form this version does not write"};
    if (records.size() < 2 || records[1].kind != "program" || records[1].fields.size() != 1) {
        return {"cannot be read"};
    }
    if (records[1].fields[0] != folder) {
        return {"was written in another program folder, " + Quoted(records[1].fields[0])};
    }
    ListCheck check;
    std::map<std::string, size_t> named;  // the index of each file in check.files
    for (size_t i = 2; i < records.size(); ++i) {
        const RecordLine& r = records[i];
        if (r.kind == "named" && r.fields.size() == 1) {
            const std::string& path = r.fields[0];
            if (!IsCanonicalPath(path) || ScratchFileProcess(FileNamePart(path)) != pid) {
                return {"names " + Quoted(path) + ", which is no scratch file of that run"};
            }
            if (named.emplace(path, check.files.size()).second) check.files.push_back({path, std::nullopt});
            continue;
        }
        const auto identity = r.kind == "made" ? IdentityFromFields(r.fields, 1, 2) : std::nullopt;
        const auto file = identity ? named.find(r.fields[0]) : named.end();
        if (file == named.end() || check.files[file->second].made) return {"holds a record no run writes"};
        check.files[file->second].made = identity;
    }
    return check;
}

// "" when the entry at the path is the scratch file the list says its run
// made there (or nothing, which there is nothing to remove of); otherwise what
// tells it apart.
std::string DifferenceFrom(const Listed& file) {
    const FolderEntry entry = CheckedEntry(file.path);
    if (entry.kind == FolderEntry::Kind::Missing) return {};
    if (entry.kind == FolderEntry::Kind::Unreachable) return "it cannot be reached without a link on the way";
    if (entry.kind != FolderEntry::Kind::File) return "it is " + entry.what;
    if (file.made) return entry.identity.sameFile(*file.made) ? "" : "another file is there now";
    // Killed between making it and recording it: nothing was written yet.
    const std::string difference = UnrecordedFileDifference(entry);
    return difference.empty() ? "" : difference + ", but no record says that run made it";
}

std::optional<SetAsideRecord> SetListAside(const std::string& list, const std::string& problem) {
    const std::optional<std::string> aside = SetAside(list);
    if (!aside) return std::nullopt;  // left for a later start
    return SetAsideRecord{list, *aside,
                          "The list of scratch files of a run of the program that ended, " + Quoted(list) + ", " +
                              problem + ", so it has been set aside as " + Quoted(*aside) +
                              ": none of the files it names was removed. Your files are as they were."};
}

}  // namespace

std::string ScratchListName(int pid) { return kListPrefix + std::to_string(pid); }

std::optional<int> ScratchListProcess(std::string_view name) { return ProcessIdNamed(name, kListPrefix); }

ScratchFileNote::ScratchFileNote(const std::string& path) {
    const std::string folder = RunFolder();
    if (folder.empty()) return;
    const std::string scratch = CanonicalPath(path);
    const std::string list = folder + ScratchListName(CurrentProcessId());
    std::lock_guard<std::mutex> guard(lists.lock);
    std::string text = RecordLineText({"named", {scratch}});
    auto use = lists.uses.find(list);
    if (use == lists.uses.end()) {
        // Made anew: a list there now is an earlier run's, left for a later start.
        const int fd = ::open(list.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd < 0) return;
        text = RecordLineText(kListForm) + RecordLineText({"program", {folder}}) + text;
        if (!Append(fd, text)) {
            ::close(fd);
            ::unlink(list.c_str());
            return;
        }
        use = lists.uses.emplace(list, ListUse{0, fd}).first;
    } else if (!Append(use->second.fd, text)) {
        return;
    }
    ++use->second.liveNotes;
    list_ = list;
    scratch_ = scratch;
}

ScratchFileNote::ScratchFileNote(ScratchFileNote&& other) noexcept
    : list_(std::move(other.list_)), scratch_(std::move(other.scratch_)) {
    other.list_.reset();
}

void ScratchFileNote::made(const FileIdentity& identity) {
    if (!list_) return;
    std::vector<std::string> fields{scratch_};
    for (std::string& field : IdentityFields(identity, false)) fields.push_back(std::move(field));
    std::lock_guard<std::mutex> guard(lists.lock);
    const auto use = lists.uses.find(*list_);
    if (use != lists.uses.end()) Append(use->second.fd, RecordLineText({"made", fields}));
}

ScratchFileNote::~ScratchFileNote() {
    if (!list_) return;
    std::lock_guard<std::mutex> guard(lists.lock);
    const auto use = lists.uses.find(*list_);
    if (use == lists.uses.end() || --use->second.liveNotes > 0) return;
    ::close(use->second.fd);
    DeleteFileIfExists(*list_);
    lists.uses.erase(use);
}

std::optional<SetAsideRecord> RemoveListedScratchFiles(const std::string& list, int pid) {
    const OwnRecord record = ReadOwnRecord(list, kLargestOwnRecord);
    if (record.state == OwnRecord::State::Missing) return std::nullopt;
    if (record.state == OwnRecord::State::Unfit) return SetListAside(list, "cannot be read (" + record.why + ")");
    // Killed after making the list, before its first record: it names nothing.
    if (record.bytes.empty()) {
        RemoveCheckedFile(list);
        return std::nullopt;
    }
    const auto records = ParseRecordLines(record.bytes);
    if (!records) return SetListAside(list, "cannot be read");
    const ListCheck check = ListedFiles(*records, ParentFolder(list), pid);
    if (!check.problem.empty()) return SetListAside(list, check.problem);
    for (const Listed& file : check.files) {
        const std::string difference = DifferenceFrom(file);
        if (!difference.empty()) {
            return SetListAside(list, "names " + Quoted(file.path) + ", which is not the file that run made there (" +
                                          difference + ")");
        }
    }
    for (const Listed& file : check.files) RemoveCheckedFile(file.path);
    RemoveCheckedFile(list);
    return std::nullopt;
}
