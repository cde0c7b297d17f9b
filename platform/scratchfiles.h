#pragma once
// The scratch files of a run (the new files of the atomic writer, of a switch
// of a set of files, the rows a switch keeps): each is named, by its
// canonical path, before it is made, in its process's list in the folder of
// its run (platform/process.h), "Scratch_List-<process id>", and its identity
// (device and inode) is added the moment it is made, before a byte is
// written. The list is there only while one of its files may be. The start of
// a later copy removes what the list of a run that ended names, but only the
// files that are still the ones that run made, then the list; it removes no
// file for its name alone.
//
// A list is in the form of the program's records (platform/ownfiles.h):
//   scratch-list 2              the form, first
//   program <folder>            the program folder of the run, canonical
//   named <file>                a scratch file about to be made (canonical)
//   made <file> <dev> <inode>   that file, made by the run (exclusively)
#include "ownfiles.h"

#include <optional>
#include <string>
#include <string_view>

// The name of a process's list of scratch files, and the process id such a
// name holds (none for any other name).
std::string ScratchListName(int pid);
std::optional<int> ScratchListProcess(std::string_view name);

// Names the scratch file about to be made at `path` in this process's list
// while the note lives; made() adds its identity once it is made. It names
// nothing while no run is started; a list that cannot be written does not
// stop the write it would have served. A list this process did not make (one
// left by an earlier run with the same id, while another copy kept the start
// from removing it) is left as it is for a later start, and names nothing of
// this run's.
class ScratchFileNote {
public:
    explicit ScratchFileNote(const std::string& path);
    ~ScratchFileNote();
    ScratchFileNote(ScratchFileNote&& other) noexcept;
    ScratchFileNote(const ScratchFileNote&) = delete;
    ScratchFileNote& operator=(const ScratchFileNote&) = delete;
    ScratchFileNote& operator=(ScratchFileNote&&) = delete;

    void made(const FileIdentity& identity);

private:
    std::optional<std::string> list_;  // the list it was written into
    std::string scratch_;              // canonical
};

// Lists and journals larger than this are no records of the program's.
constexpr size_t kLargestOwnRecord = 1u << 20;

// The list of a run that ended (whose run lock the caller claimed): removes
// the scratch files it names that are still the files that run made (the
// identity it recorded; or, for a file whose identity the kill kept it from
// recording, an empty file with the name and token it recorded), then the
// list. A list of another form, written in another folder, damaged, naming
// anything but scratch files of process `pid`, or naming a file that is not
// the one that run made, is set aside whole and nothing is removed: the
// result then says where it went and why. A cut last record (a kill inside its
// write) is none.
std::optional<SetAsideRecord> RemoveListedScratchFiles(const std::string& list, int pid);
