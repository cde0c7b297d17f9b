// Kill tests: every rewrite of a user's file runs in a child process that is
// killed (SIGKILL) at a random moment of its run, a number of times per group
// of rewrites (HALVICOR_KILLS=<n> sets it for every group, for longer runs by
// hand). Afterwards each rewritten file holds either its old bytes or the
// complete new ones, each rewritten table its old or its new rows (and where
// the files and tables of a rewrite form one set, after the next start all of
// them hold their old contents or all their new ones), every
// other file of the folder is as it was, all that may be left besides is the
// killed rewrite's own scratch files (its new files beside their targets, the
// journal of a database it was writing, the journal of a switch of a set of
// files and the rows it kept, its list of scratch files, its run lock and the
// switch lock it held), and the next start (a copy of the program of its own:
// the start-up clean-up, which finishes or rolls back a switch, and SQLite's
// roll-back of a killed transaction when the database is opened) leaves none
// of them, wherever they lie: the projects, filter sets and saved copies lie
// in folders deeper than the start-up clean-up looks through.
#include "childruns.h"
#include "rewritekinds.h"
#include "support/childpiecesize.h"

#include "app/fileswitch.h"
#include "platform/database.h"
#include "platform/process.h"
#include "platform/textfile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <map>
#include <random>
#include <thread>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;
using Rows = std::vector<std::vector<FieldValue>>;

constexpr int kKillsPerGroup = 100;
// The rewrites of a whole set take longer each: a handful of kills in a suite run.
constexpr int kSetKills = 6;

// The kinds of rewrite, each group killed `kills` times in all (spread over its
// variants), its kills run as `parts` tests side by side when they take long.
struct KillGroup {
    const char* name;
    std::vector<std::string> kinds;
    int kills = kKillsPerGroup;
    std::size_t pieceSize = 0;  // the children read the tickets file in pieces of this size (0: the usual)
    int parts = 1;              // the kills run as this many tests side by side
};

int KillsOf(const KillGroup& group) {
    const char* wanted = std::getenv("HALVICOR_KILLS");
    if (!wanted) return group.kills;
    const int kills = std::atoi(wanted);
    return kills > 0 ? kills : group.kills;
}
const KillGroup kGroups[] = {
    {"TicketsFileRewrites",
     {"sort", "delete-tagged", "delete-untagged", "reduce", "duplicates", "rundown", "sum", "past-drawings"}},
    // The same reading crossing the boundary of a piece every few tickets.
    {"TicketsFileRewritesInSmallPieces",
     {"sort", "delete-tagged", "delete-untagged", "reduce", "duplicates", "text-export", "bonus-random"},
     kKillsPerGroup,
     16},
    {"TicketsCopyLoad", {"tck-load"}},
    {"TicketsCopySave", {"tck-save"}},
    {"TextImport", {"text-import"}},
    {"TextExport", {"text-export"}},
    {"BonusNumbers", {"bonus-random", "bonus-combinations"}},
    {"IniWrites", {"ini-write", "ini-erase"}},
    {"NumbersFileSave", {"num-save"}},
    {"RandomLines", {"random-lines"}},
    {"SettingsWrites", {"project-state", "lottery-settings"}},
    {"DrawingsEditor",
     {"drawings-add", "drawings-insert", "drawings-modify", "drawings-delete", "drawings-split", "drawings-import",
      "drawings-export"}},
    {"DrawingsDownload", {"download-apply"}},
    {"FilterCopies", {"filters-work-copy", "filters-lottery-folder", "filters-from-file"}, kKillsPerGroup, 0, 2},
    {"FilterSetSave", {"filter-set-save"}, kSetKills},
    {"ProjectSave", {"project-save"}, kKillsPerGroup, 0, 4},
    {"ProjectOpen", {"project-open"}, kSetKills},
};

// Test names and failures name the group, not its bytes.
// One test of a group: its part of the group's kills.
struct KillRun {
    const KillGroup* group;
    int part;
    std::string name() const {
        return group->parts == 1 ? group->name : group->name + std::string("Part") + std::to_string(part + 1);
    }
    // Its kills of the `kills` of the whole group.
    int killsOf(int kills) const { return kills / group->parts + (part < kills % group->parts ? 1 : 0); }
};

std::vector<KillRun> KillRuns() {
    std::vector<KillRun> runs;
    for (const KillGroup& group : kGroups)
        for (int part = 0; part < group.parts; ++part) runs.push_back({&group, part});
    return runs;
}

void PrintTo(const KillRun& run, std::ostream* out) { *out << run.name(); }

// The rows of a rewritten table. Opening the database rolls back a killed
// transaction, as the next start does.
Rows RowsOf(const std::string& folder, const DatabaseTarget& database) {
    Connection db;
    db.setDatabasePath(folder + database.path);
    db.open();
    return db.query("select * from \"" + database.table + "\" order by rowid");
}

std::vector<Rows> TablesOf(const std::string& folder, const RewriteKind& kind) {
    std::vector<Rows> tables;
    for (const auto& database : kind.databases) tables.push_back(RowsOf(folder, database));
    return tables;
}

bool IsDatabase(const RewriteKind& kind, const std::string& name) {
    for (const auto& database : kind.databases)
        if (database.path == name) return true;
    return false;
}

bool IsDatabaseJournal(const RewriteKind& kind, const std::string& name) {
    for (const auto& database : kind.databases)
        if (name == database.path + "-journal") return true;
    return false;
}

// What a kill may leave: the killed rewrite's new files beside their targets
// ("<target>.new-<pid>-<n>"), the journal of a database it was writing, the
// rows it kept beside a database, the journal of its switch, its list of
// scratch files where the start does not look, its run lock and the switch
// lock it held.
bool IsScratchOfKilled(const RewriteKind& kind, const std::string& name, pid_t killed) {
    const std::string scratch = ".new-" + std::to_string(killed) + "-";
    if (name == ScratchListName(killed) || name == RunLockName(killed) || name == kSwitchLockName) return true;
    for (const std::string& file : kind.files())
        if (name.rfind(file + scratch, 0) == 0) return true;
    for (const auto& database : kind.databases)
        if (name.rfind(database.path + scratch, 0) == 0) return true;
    if (name == kSwitchJournalName || name.rfind(kSwitchJournalName + scratch, 0) == 0) return true;
    return IsDatabaseJournal(kind, name);
}

// A rollback journal that SQLite rolls back on the next open starts with its magic number.
bool IsValidJournal(const std::string& bytes) {
    static const std::string magic("\xd9\xd5\x05\xf9\x20\xa1\x63\xd7", 8);
    return bytes.compare(0, magic.size(), magic) == 0;
}

// Whether the target files hold their old or their new bytes, counted for the summary.
enum class Outcome { Old, New, Mixed };

class RewriteKill : public ::testing::TestWithParam<KillRun> {};

TEST_P(RewriteKill, LeavesTheOldOrTheCompleteNewFileAndNoOtherChange) {
    const KillGroup& group = *GetParam().group;
    const ChildPieceSize pieces(group.pieceSize);
    const unsigned seed = std::random_device{}();
    std::mt19937 random(seed);
    SCOPED_TRACE("random seed " + std::to_string(seed));
    const int groupKills = GetParam().killsOf(KillsOf(group));
    int killedRunning = 0, unusedJournals = 0, killsMade = 0;
    std::map<Outcome, int> outcomes;

    for (std::size_t k = 0; k < group.kinds.size(); ++k) {
        const RewriteKind* kind = FindRewriteKind(group.kinds[k]);
        ASSERT_NE(kind, nullptr) << group.kinds[k];
        const std::vector<std::string> rewrittenFiles = kind->files();
        ChildFolder folder;
        kind->layOut(folder.path());
        const Files old = FilesIn(folder.path());
        const std::vector<Rows> oldTables = TablesOf(folder.path(), *kind);
        for (const std::string& file : kind->files())
            ASSERT_TRUE(old.count(file)) << kind->name << " lays out no " << file;

        // One whole run: the new content, and how long a run takes.
        const auto start = Clock::now();
        const int status = WaitFor(SpawnRewrite(kind->name, folder.path()));
        const auto duration = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << kind->name << " failed on its own";
        const Files completed = FilesIn(folder.path());
        const std::vector<Rows> newTables = TablesOf(folder.path(), *kind);
        for (const std::string& file : kind->files())
            ASSERT_NE(completed.at(file), old.at(file)) << kind->name << " does not change " << file;
        for (std::size_t t = 0; t < newTables.size(); ++t)
            ASSERT_NE(newTables[t], oldTables[t]) << kind->name << " does not change " << kind->databases[t].path;
        if (kind->stillWorks) {
            ASSERT_EQ(kind->stillWorks(folder.path()), "") << kind->name << " after a whole run";
        }

        const int kills = groupKills / static_cast<int>(group.kinds.size()) +
                          (static_cast<int>(k) < groupKills % static_cast<int>(group.kinds.size()) ? 1 : 0);
        // A run under load takes longer than the one measured: kills reach past its end.
        std::uniform_int_distribution<long long> moment(0, duration.count() * 3 / 2);
        // A group whose last kind has had all its kills land after the run
        // ended (a loaded machine made the measured run slow) kills that kind
        // again, early in its run, until one lands inside it.
        std::uniform_int_distribution<long long> earlyMoment(0, duration.count() / 2);
        constexpr int kMostExtraKills = 20;
        const bool lastKind = k + 1 == group.kinds.size();
        for (int i = 0; i < kills || (lastKind && killedRunning == 0 && i < kills + kMostExtraKills); ++i) {
            Restore(folder.path(), old);
            const auto delay = std::chrono::microseconds(i < kills ? moment(random) : earlyMoment(random));
            const std::string context = kind->name + " killed after " + std::to_string(delay.count()) + " us of " +
                                        std::to_string(duration.count());
            const pid_t pid = SpawnRewrite(kind->name, folder.path());
            ++killsMade;
            std::this_thread::sleep_for(delay);
            ::kill(pid, SIGKILL);
            const int killedStatus = WaitFor(pid);
            if (WIFSIGNALED(killedStatus)) ++killedRunning;
            else ASSERT_TRUE(WIFEXITED(killedStatus) && WEXITSTATUS(killedStatus) == 0) << context << ": it failed";

            for (const std::string& file : kind->files()) {
                const std::string now = ReadBytes(folder.path() + file);
                EXPECT_TRUE(now == old.at(file) || now == completed.at(file))
                    << context << ": " << file << " holds " << now.size() << " bytes, neither the "
                    << old.at(file).size() << " old nor the " << completed.at(file).size() << " new";
            }
            const Files left = FilesIn(folder.path());
            for (const auto& [name, bytes] : old) {
                const bool rewritten =
                    std::find(rewrittenFiles.begin(), rewrittenFiles.end(), name) != rewrittenFiles.end();
                if (rewritten || IsDatabase(*kind, name)) continue;
                EXPECT_TRUE(left.count(name) && left.at(name) == bytes) << context << ": " << name << " changed";
            }
            for (const auto& [name, bytes] : left) {
                if (!old.count(name)) {
                    EXPECT_TRUE(IsScratchOfKilled(*kind, name, pid)) << context << ": left " << name;
                }
            }

            // The next start, a copy of the program of its own: its clean-up,
            // then (here) each database opened.
            const int startStatus = WaitFor(SpawnRewrite("start", folder.path()));
            EXPECT_TRUE(WIFEXITED(startStatus) && WEXITSTATUS(startStatus) == 0)
                << context << ": the next start failed";
            // Which of the files and tables hold their old and which their new contents.
            std::string oldOnes, newOnes;
            bool allOld = true, allNew = true;
            for (const std::string& file : kind->files()) {
                const std::string now = ReadBytes(folder.path() + file);
                const bool isOld = now == old.at(file), isNew = now == completed.at(file);
                if (isOld) oldOnes += " " + file;
                if (isNew) newOnes += " " + file;
                allOld = allOld && isOld;
                allNew = allNew && isNew;
            }
            const std::vector<Rows> tables = TablesOf(folder.path(), *kind);
            for (std::size_t t = 0; t < tables.size(); ++t) {
                const bool isOld = tables[t] == oldTables[t], isNew = tables[t] == newTables[t];
                EXPECT_TRUE(isOld || isNew) << context << ": " << kind->databases[t].path << " holds "
                                            << tables[t].size() << " rows, neither the old nor the new ones";
                if (isOld) oldOnes += " " + kind->databases[t].path;
                if (isNew) newOnes += " " + kind->databases[t].path;
                allOld = allOld && isOld;
                allNew = allNew && isNew;
            }
            if (kind->oneSet) {
                EXPECT_TRUE(allOld || allNew)
                    << context << ": a mix of the old set and the new; old:" << oldOnes << "; new:" << newOnes;
            }
            bool journalLeft = false;
            for (const auto& [name, bytes] : FilesIn(folder.path())) {
                if (old.count(name)) continue;
                if (IsDatabaseJournal(*kind, name)) {
                    // Killed before SQLite made its journal valid: the database
                    // was not written yet, SQLite ignores the journal, and its
                    // next write to the database replaces it.
                    EXPECT_FALSE(IsValidJournal(bytes)) << context << ": the open did not roll back " << name;
                    journalLeft = true;
                    continue;
                }
                ADD_FAILURE() << context << ": the next start left " << name;
            }
            if (journalLeft) {
                ++unusedJournals;
                kind->rewrite(folder.path());
                for (const auto& [name, bytes] : FilesIn(folder.path())) {
                    EXPECT_TRUE(old.count(name) > 0) << context << ": the next write to the database left " << name;
                }
                EXPECT_EQ(TablesOf(folder.path(), *kind), newTables) << context << ": the next write";
            }
            ++outcomes[allOld ? Outcome::Old : allNew ? Outcome::New : Outcome::Mixed];
            if (kind->stillWorks) {
                EXPECT_EQ(kind->stillWorks(folder.path()), "") << context;
            }
        }
    }
    std::cout << GetParam().name() << ": " << killsMade << " kills, " << killedRunning << " cut a running rewrite; "
              << outcomes[Outcome::Old] << " left the old files, " << outcomes[Outcome::New] << " the new ones, "
              << outcomes[Outcome::Mixed] << " some of each";
    if (unusedJournals > 0) std::cout << "; " << unusedJournals << " left a journal SQLite did not use";
    std::cout << "\n";
    EXPECT_GT(killedRunning, 0) << "no kill landed inside a rewrite";
}

INSTANTIATE_TEST_SUITE_P(EveryRewrite, RewriteKill, ::testing::ValuesIn(KillRuns()),
                         [](const ::testing::TestParamInfo<KillRun>& info) { return info.param.name(); });

}  // namespace
