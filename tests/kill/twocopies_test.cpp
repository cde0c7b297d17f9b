// Two copies of the program at work on one program folder: while copy A
// holds its Save Project, copy B's start, B's own Save Project and every
// command of B's that rewrites a file such a save reads or replaces (the
// tickets file, randomlines.txt, the filter conditions) change none of A's
// files and say that another copy is at work; A's save then ends whole, as
// it would have alone. Whose files are whose is told by the locks the copies
// hold, so B needs no process id of A's.
#include "childruns.h"
#include "rewritekinds.h"

#include "app/fileswitch.h"
#include "app/filterscopy.h"
#include "core/drawinghistory.h"
#include "core/lottery.h"
#include "editors/defaultconditions.h"
#include "editors/defaultconditionsbuilder.h"
#include "editors/filtercommands.h"
#include "editors/filterrows.h"
#include "filtering/filteringrun.h"
#include "platform/database.h"
#include "platform/process.h"
#include "platform/textfile.h"
#include "tickets/bonusnumbers.h"
#include "tickets/pastdrawings.h"
#include "tickets/randomlines.h"
#include "tickets/rundown.h"
#include "tickets/sumpage.h"
#include "tickets/ticketlistfiles.h"
#include "tickets/tickettransforms.h"

#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <functional>
#include <sys/wait.h>

namespace {

// The names of the files that differ between two states of the folder (a
// failure shows them, not their bytes).
std::vector<std::string> Differing(const Files& a, const Files& b) {
    std::vector<std::string> names;
    for (const auto& [name, bytes] : a)
        if (!b.count(name) || b.at(name) != bytes) names.push_back(name);
    for (const auto& [name, bytes] : b)
        if (!a.count(name)) names.push_back(name);
    return names;
}

// Starts copy A's save and stops it half way, while it holds its switch (its
// journal is there); none when the save ended before it could be stopped.
std::optional<pid_t> SaveStoppedHalfWay(const RewriteKind& save, const std::string& folder) {
    const std::string journal = folder + kSwitchJournalName;
    const pid_t copyA = SpawnRewrite(save.name, folder);
    for (;;) {
        int status = 0;
        if (PathExists(journal)) {
            ::kill(copyA, SIGSTOP);
            // Stopped once the wait says so; it may have ended first.
            if (::waitpid(copyA, &status, WUNTRACED) == copyA && WIFSTOPPED(status)) {
                if (PathExists(journal)) return copyA;  // stopped inside its switch
                ::kill(copyA, SIGCONT);
                continue;
            }
            return std::nullopt;
        }
        if (::waitpid(copyA, &status, WNOHANG) == copyA) return std::nullopt;
    }
}

class TwoCopies : public ::testing::Test {
protected:
    // Lays out the folder for A's save, and `more` on top of it; lets A save
    // once alone, then starts A's save again on the same folder and stops it
    // half way.
    void stopASaveHalfWay(const std::function<void(const std::string&)>& more = {}) {
        ASSERT_NE(save_, nullptr);
        save_->layOut(folder_.path());
        if (more) more(folder_.path());
        const Files old = FilesIn(folder_.path());
        ASSERT_EQ(WaitFor(SpawnRewrite(save_->name, folder_.path())), 0);
        saved_ = FilesIn(folder_.path());  // a whole save of A's

        constexpr int kMostTries = 50;
        for (int attempt = 0; attempt < kMostTries && !copyA_; ++attempt) {
            Restore(folder_.path(), old);
            copyA_ = SaveStoppedHalfWay(*save_, folder_.path());
        }
        ASSERT_TRUE(copyA_) << "no save of A's could be stopped half way";
    }

    // B's start: another copy is at work, so B cleans nothing up, but its run
    // in the folder starts.
    void startB() { EXPECT_EQ(CleanUpAtStart(folder_.path()), kAnotherCopyAtWork); }

    // Runs something of B's, which must say that another copy is at work and
    // change none of the files as they are now.
    void expectRefused(const std::string& what, const std::function<void()>& run) {
        SCOPED_TRACE(what);
        const Files before = FilesIn(folder_.path());
        try {
            run();
            ADD_FAILURE() << what << " ran while A was saving";
        } catch (const FileError& e) {
            EXPECT_EQ(std::string(e.what()), kAnotherCopyAtWork);
        }
        EXPECT_EQ(Differing(FilesIn(folder_.path()), before), std::vector<std::string>{});
    }

    // A goes on: its save ends whole, its files as they were when it saved alone.
    void expectASavesWhole() {
        StartRunIn("");  // B's run ends
        ::kill(*copyA_, SIGCONT);
        const int status = WaitFor(*copyA_);
        copyA_.reset();
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        EXPECT_EQ(Differing(FilesIn(folder_.path()), saved_), std::vector<std::string>{});
    }

    void TearDown() override {
        StartRunIn("");
        if (copyA_) {
            ::kill(*copyA_, SIGKILL);
            WaitFor(*copyA_);
        }
    }

    const RewriteKind* save_ = FindRewriteKind("project-save");
    ChildFolder folder_;
    Files saved_;
    std::optional<pid_t> copyA_;
};

TEST_F(TwoCopies, WhileOneSavesTheOtherChangesNoneOfItsFilesAndSaysSo) {
    stopASaveHalfWay();
    const Files halfWay = FilesIn(folder_.path());

    // Copy B (this process): its start, then its Save Project.
    startB();
    StartRunIn("");  // B's run ends
    EXPECT_EQ(Differing(FilesIn(folder_.path()), halfWay), std::vector<std::string>{});
    expectRefused("B's save", [&] { save_->rewrite(folder_.path()); });

    expectASavesWhole();
}

// ---------------------------------------------------------------- B's commands

// The tickets file, where the program keeps it and A's save reads it.
const std::string kTickets = "Data/Tickets.Txt";

// The files B's commands read besides those of the save's folder, and a row
// on show in the tickets table (the tag deletions need one).
void LayOutCommandInputs(const std::string& folder) {
    ReplaceFileAtomically(folder + "Data/10000.Txt", "1 2 3 4\r\n5 6 7 8\r\n9 9 9 9\r\n");
    ReplaceFileAtomically(folder + "Drawings.Txt", "1/2/2000 1 2 3\r\n1/3/2000 4 5 6\r\n1/4/2000 7 8 9\r\n");
    ReplaceFileAtomically(folder + "chosen.Tck", "1k2k3ktwp");
    ReplaceFileAtomically(folder + "import.Txt", "123\r\n456\r\n");
    Connection db;
    db.setDatabasePath(folder + "Data/Ombrel_data.mdb");
    db.execute("insert into Tickets values ('1', '1 2 3', 'x')");
}

Lottery LotteryIn(const std::string& folder) {
    Lottery lottery;
    lottery.appPath = folder;
    lottery.name = "L";
    lottery.folder = folder + "L/";
    lottery.drawingsFile = folder + "Drawings.Txt";
    lottery.ticketsFile = folder + kTickets;
    lottery.matchCount = 3;
    return lottery;
}

// Copy B's data module, on the folder's databases.
struct CopyB {
    explicit CopyB(const std::string& folder) {
        mainDb.setDatabasePath(folder + "Data/Ombrel_data.mdb");
        mainDb.open();
        filters.open();
        filters.first();
    }
    Connection mainDb;
    Connection filtersDb;
    Dataset tickets{mainDb, "select * from Tickets", EditableTable{"Tickets"}};
    Dataset filters{mainDb, "select * from filters", EditableTable{"filters"}};
    TicketsPageIndex index;
};

using Command = std::function<void(const std::string& folder, CopyB& b)>;

// Every command of B's that rewrites the tickets file, randomlines.txt or the
// filter conditions, as the windows run it.
const std::vector<std::pair<std::string, Command>>& CommandsOfB() {
    static const std::vector<std::pair<std::string, Command>> commands{
        {"Array: Low->High",
         [](const std::string& f, CopyB& b) { SortTicketsCommand(b.tickets, f + kTickets, 1, b.index); }},
        {"Delete 'x' Tag Tickets",
         [](const std::string& f, CopyB& b) { DeleteTagTicketsCommand(b.tickets, f + kTickets, true); }},
        {"Delete  ' ' Tag Tickets",
         [](const std::string& f, CopyB& b) { DeleteTagTicketsCommand(b.tickets, f + kTickets, false); }},
        {"the reduction",
         [](const std::string& f, CopyB& b) { ReductionCommand(b.tickets, f + kTickets, "30%", 1, b.index); }},
        {"Remove Duplicates", [](const std::string& f, CopyB& b) { RemoveDuplicatesCommand(b.tickets, f + kTickets); }},
        {"Load Tickets File",
         [](const std::string& f, CopyB& b) { LoadTicketsFileCommand(b.tickets, f + "chosen.Tck", f + kTickets); }},
        {"Load From Txt File",
         [](const std::string& f, CopyB& b) { LoadTicketsFromTextCommand(b.tickets, f + "import.Txt", f + kTickets); }},
        {"Clear All Tickets", [](const std::string& f, CopyB& b) { ClearAllTicketsCommand(b.tickets, f + kTickets); }},
        {"the rundown",
         [](const std::string& f, CopyB&) {
             BuildRundownTickets(3, {"1", "2", "3"}, f + kTickets, 0);
         }},
        {"the SUM generation",
         [](const std::string& f, CopyB&) {
             SumTicketsToTicketsFile(f, 1, {10, 26}, f + kTickets);
         }},
        {"Load Drawings...",
         [](const std::string& f, CopyB& b) { LoadDrawingsAsTickets(b.tickets, f + "Drawings.Txt", f + kTickets, 2); }},
        {"Add Bonus Number",
         [](const std::string& f, CopyB&) {
             AddBonusNumbers(f + kTickets, {1, 2, 3, 10, 11, 12}, 2, true);
         }},
        {"the filtering run",
         [](const std::string& f, CopyB&) {
             const std::atomic<bool> aborted{false};
             RunFiltering({{}, {}, LotteryIn(f)}, aborted);
         }},
        {"the random lines", [](const std::string& f, CopyB&) { WriteRandomLines(f, MakeRandomLines(5, 3)); }},
        {"the filters' work copy",
         [](const std::string& f, CopyB& b) { FillFiltersWorkCopy(b.mainDb, b.filtersDb, f); }},
        {"the lottery's filters kept in its folder",
         [](const std::string& f, CopyB& b) { SaveFiltersToLotteryFolder(b.mainDb, b.filtersDb, LotteryIn(f)); }},
        {"Load All Filters...",
         [](const std::string& f, CopyB& b) {
             ReplaceFiltersFromFile(b.mainDb, b.filtersDb, f + "L/" + kFiltersDatabaseName);
         }},
        {"a condition editor's OK",
         [](const std::string&, CopyB& b) {
             WriteCurrentRow(b.filters, {{"Checked", "1"}});
         }},
        {"Select All Filters", [](const std::string&, CopyB& b) { SetCheckedOnRows(b.filters, "1", false, 3); }},
        {"Clear All Filter Conditions",
         [](const std::string&, CopyB& b) { ClearPageConditions(b.filters, FilterPage::Base); }},
        {"Generate Default Condition",
         [](const std::string&, CopyB& b) {
             const DrawingHistory history({"1/2/2000 1 2 3", "1/3/2000 4 5 6", "1/4/2000 7 8 9"});
             FillDefaultConditions(b.filters, history, ChooseDefaultDrawings(history, 2, 3), 3, [] {});
         }},
    };
    return commands;
}

TEST_F(TwoCopies, WhileOneSavesEveryRewriteOfItsFilesByTheOtherChangesNothingAndSaysSo) {
    stopASaveHalfWay(LayOutCommandInputs);
    startB();
    {
        CopyB b(folder_.path());
        for (const auto& [name, command] : CommandsOfB()) expectRefused(name, [&] { command(folder_.path(), b); });
    }
    expectASavesWhole();
}

}  // namespace
