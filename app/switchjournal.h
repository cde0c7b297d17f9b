#pragma once
// The journal of a switch of a set of files (app/fileswitch.h): its records,
// what a switch's targets let it name, and the settling of a journal that a
// switch cut short left in the program folder.
//
// The journal is in the form of the program's records (platform/ownfiles.h),
// every path canonical. Its head names what the switch may change:
//   journal 2                    the form, first: a journal of any other form is set aside unread
//   program <folder>             the program folder it was written in
//   process <id>                 the process that made the switch (not who owns it: the lock says that)
//   project <file>               a target: a project file, its folder and the folder's files
//   filter-set <file>            a target: a filter set file, its folder and its database
//   own <file>                   a target: one of the program's own files (IsOwnSwitchFile)
// Then its steps, each added whole before it is taken:
//   before <file> <dev> <inode> <size> <time>   a file a step replaces, removes or changes in place, as it is
//   absent <file>                               ... or nothing at its place, before the step
//   file <new file> <target>     the new file (a scratch name beside the target) takes the target's place
//   made <path> <dev> <inode>    a new file, the kept rows or a folder, just made (exclusively), nothing written yet
//   whole <path> <dev> <inode> <size> <time>    a new file or the kept rows, written whole and durable
//   remove <target>              the target goes away
//   folder <folder> <made as>    a folder made under a scratch name, then renamed into place
//   scratch <path>               the database of kept rows (a scratch name), removed at the end either way
//   rows <database> <table> <kept>   the table's rows before, kept in <kept>'s Filters table
//   complete                     the commit point
// A record a later step relies on is made durable before that step: a last
// record cut short (a kill, a power cut) was never acted on.
//
// Settling a journal: from its completion on, every new file takes its
// target's place and every removal is made; before it, the kept rows go back
// and the new files and the folders made go. It acts only on what is still
// exactly what its switch recorded: a new file its own identity once whole
// (device, inode, size, time), or, cut short while it was written, the
// device and inode it was made with (an empty file with the recorded name and
// token, when the kill came before even that); a target the identity it had
// before the switch; a database whose rows were changed in place its device
// and inode (its size and time change with the rows), with the kept rows
// their identity once whole; a folder the device and inode it was made with.
// Anything else sets the whole journal aside, and nothing is touched.
#include "platform/ownfiles.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

inline const std::string kSwitchJournalName = "Switch_Journal.txt";

// What a switch may change, named at the head of its journal.
struct SwitchTargets {
    std::string project = {};                // a ".pr2" file, its folder and the folder's files; "" for none
    std::string filterSet = {};              // a ".FLT" file, its folder and the folder's database; "" for none
    std::vector<std::string> ownFiles = {};  // files of the program's own (see IsOwnSwitchFile)
};

// Whether the canonical `path` is one of the program's own files that a
// switch may replace or change, in the canonical program folder: those that
// the saves and opens of projects and filter sets switch (ARCHITECTURE.md):
//   Data/Filters_Data.mdb        the filters work copy
//   Data/Ombrel_data.mdb         the main database (its filter rows)
//   Data/Tickets.Txt             the tickets file
//   randomlines.txt              the random lines
//   <lottery>/Current_Set.ini    a lottery folder's project state
// A switch names none of them that is a symbolic link, and a journal that
// names one so is set aside.
bool IsOwnSwitchFile(const std::string& programFolder, const std::string& path);

using SwitchRecord = RecordLine;
using SwitchRecords = std::vector<SwitchRecord>;

// A journal's records as its switch adds them or as they are read back: each
// checked against the head and the steps before it.
class SwitchJournal {
public:
    // A new journal's head. std::invalid_argument for a target no switch
    // names; FileError for a file of the program's own that is a symbolic link.
    SwitchJournal(const std::string& programFolder, int processId, const SwitchTargets& targets);
    // A journal read back; `problem` is then "" or why it is not one a switch
    // of this version in this program folder wrote.
    static SwitchJournal read(const std::vector<RecordLine>& records, const std::string& programFolder,
                              std::string& problem);

    // "" when the step is added; otherwise why it is no step its switch takes
    // (nothing added).
    std::string add(const SwitchRecord& step);

    const SwitchRecords& records() const { return records_; }
    size_t headSize() const { return headSize_; }
    bool isComplete() const { return !records_.empty() && records_.back().kind == "complete"; }
    // The identity a step recorded of `path` (before it, made, written whole).
    std::optional<FileIdentity> before(const std::string& path) const;
    std::optional<FileIdentity> made(const std::string& path) const;
    std::optional<FileIdentity> whole(const std::string& path) const;

private:
    SwitchJournal() = default;
    std::string addTarget(const SwitchRecord& target);
    std::string stepProblem(const SwitchRecord& step) const;
    void note(const SwitchRecord& step);
    bool allowsFile(const std::string& path) const;
    bool allowsDestination(const std::string& path) const;

    std::string programFolder_;
    SwitchRecords records_;
    size_t headSize_ = 0;
    std::vector<std::string> files_;                             // the targets' files
    std::vector<std::string> ownFiles_;                          // of them, the program's own (never followed)
    std::vector<std::string> folders_;                           // the targets' folders, with a trailing '/'
    std::map<std::string, std::optional<FileIdentity>> before_;  // none: nothing was there
    std::map<std::string, FileIdentity> made_, whole_;
    std::set<std::string> named_;  // the new files, kept rows and folders it makes
};

// In the process that makes the switch: the new files in their targets'
// places (from its completion on), or everything it did undone (before it).
void FinishSwitch(const SwitchJournal& journal);
void RollBackSwitch(const SwitchJournal& journal);

// With the switch lock held: the journal in the program folder finished or
// rolled back, and removed; or, when it cannot be, set aside whole (the result
// then says where and why, with the message for the user). None when there
// was none or it was settled.
std::optional<SetAsideRecord> SettleSwitchJournal(const std::string& programFolder);
