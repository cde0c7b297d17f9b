#pragma once
// Scratch files made where the start-up clean-up does not look (it looks
// through the program folder and the folders directly under it): a file
// saved into a folder of the user's, a project or filter-set folder. Each is
// named, before it is made, in its process's list in the program folder,
// "Scratch_List-<process id>", which is there only while one of them may be;
// the next start removes what the list of a process that no longer runs
// names (a process killed half way through a save), then the list.
#include <optional>
#include <string>

// The name of a process's list of scratch files.
std::string ScratchListName(int pid);

// From now on this process lists its scratch files in `programFolder` ("" stops it).
void ListScratchFilesIn(const std::string& programFolder);

// Names the scratch file about to be made at `path` in this process's list
// while the note lives. It names nothing where the start-up clean-up looks
// anyway, or before ListScratchFilesIn; a list that cannot be written does not
// stop the write it would have served.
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

// At start: removes the scratch files that the lists of processes no longer
// running name (only files whose names say they are that process's scratch
// files), then those lists. Returns how many files were removed.
int RemoveListedScratchFiles(const std::string& programFolder);
