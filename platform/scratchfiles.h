#pragma once
// Scratch files made where the start-up clean-up does not look (see
// IsWhereTheStartLooks): a file saved into a folder of the user's, a project
// or filter-set folder. Each is named, by its canonical path, before it is
// made, in its process's list in the folder of its run (platform/process.h),
// "Scratch_List-<process id>", which is there only while one of them may be;
// the start of a later copy removes what the list of a run that ended names
// (a process killed half way through a save), then the list.
#include "ownfiles.h"

#include <optional>
#include <string>
#include <string_view>

// The name of a process's list of scratch files, and the process id such a
// name holds (none for any other name).
std::string ScratchListName(int pid);
std::optional<int> ScratchListProcess(std::string_view name);

// Names the scratch file about to be made at `path` in this process's list
// while the note lives. It names nothing where the start-up clean-up looks
// anyway, or while no run is started; a list that cannot be written does not
// stop the write it would have served. A list that this process did not make
// (one left by an earlier run with the same id, while another copy kept the
// start from removing it) stays for a later start.
class ScratchFileNote {
public:
    explicit ScratchFileNote(const std::string& path);
    ~ScratchFileNote();
    ScratchFileNote(ScratchFileNote&& other) noexcept;
    ScratchFileNote(const ScratchFileNote&) = delete;
    ScratchFileNote& operator=(const ScratchFileNote&) = delete;
    ScratchFileNote& operator=(ScratchFileNote&&) = delete;

private:
    std::optional<std::string> list_;  // the list it was written into
};

// Lists and journals larger than this are no records of the program's.
constexpr size_t kLargestOwnRecord = 1u << 20;

// The list of a run that ended (whose run lock the caller claimed): removes
// the scratch files it names, then the list. Only a list whose every whole
// entry is a canonical path of a scratch file of process `pid` is acted on
// (a cut last entry, which a kill can leave, is none); any other list, and
// anything at the list's path that is not such a file no larger than
// kLargestOwnRecord, is set aside whole and nothing is removed: the result
// then says where it went.
std::optional<SetAsideRecord> RemoveListedScratchFiles(const std::string& list, int pid);
