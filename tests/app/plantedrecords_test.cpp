// What the start reads in the program folder, a switch journal or a scratch
// list, acts only on what its own interrupted save wrote. A record that is
// planted, stale, copied from another folder, of an earlier form, or that
// names files which are not the ones its save made or found (inside the
// program folder or outside it, through links) touches nothing: every file is
// as it was, byte for byte, the record is set aside whole, and the start says
// so once, naming it. No file is removed for its name alone. And what is in
// the way of the start's clean-up (a switch lock or a run lock that is no
// file) is set aside with a message of its own.
#include "app/fileswitch.h"
#include "platform/database.h"
#include "platform/paths.h"
#include "platform/process.h"
#include "platform/scratchfiles.h"
#include "platform/textfile.h"

#include "support/plantedjournal.h"
#include "support/testprogramfolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The start of a copy of the program, whose run then ends as at its exit.
std::string StartAndEnd(const std::string& programFolder) {
    const std::string message = CleanUpAtStart(programFolder);
    StartRunIn("");
    return message;
}

void WriteFile(const std::string& path, const std::string& bytes) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

std::string BytesOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every entry below the folders, by path: a file's bytes, where a link leads,
// or what else is there.
using Snapshot = std::map<std::string, std::string>;
Snapshot SnapshotOf(const std::vector<std::string>& folders) {
    Snapshot entries;
    for (const std::string& folder : folders) {
        for (const auto& e : fs::recursive_directory_iterator(folder)) {
            const std::string path = e.path().string();
            if (e.is_symlink()) entries[path] = "link to " + fs::read_symlink(e.path()).string();
            else if (e.is_regular_file()) entries[path] = BytesOf(path);
            else if (e.is_directory()) entries[path] = "a folder";
            else entries[path] = "something else";
        }
    }
    return entries;
}

// An identity that is no file's.
const FileIdentity kNoFilesIdentity{1, 2, 3, 4};

// A scratch name of an ended process 77777, with a token.
const std::string kToken = "-77777-0123456789abcdef";

// A filters database of the user's, and another with other rows.
std::string ShippedFiltersDatabase() { return BytesOf(std::string(HALVICOR_SHIPPED_DIR) + "/Data/Filters_Data.mdb"); }

class PlantedRecords : public ::testing::Test {
protected:
    // A folder of the user's, outside the program folder.
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "halvicor-user-XXXXXX").string();
        ASSERT_TRUE(::mkdtemp(pattern.data()));
        user_ = CanonicalPath(pattern) + "/";
    }
    void TearDown() override {
        StartRunIn("");
        std::error_code ignored;
        fs::remove_all(user_, ignored);
    }
    // The canonical program folder.
    std::string root() const { return WithTrailingSlash(CanonicalPath(folder_.path())); }
    std::string journal() const { return root() + kSwitchJournalName; }
    std::string list() const { return root() + ScratchListName(77777); }
    // Plants the records as the journal, or as process 77777's list; their text.
    std::string plantJournal(const std::vector<RecordLine>& records) const { return plant(journal(), records); }
    std::string plantList(const std::vector<RecordLine>& records) const { return plant(list(), records); }
    // A journal of this version in this folder: its head, then the steps.
    std::string plantJournal(const std::vector<RecordLine>& targets, const std::vector<RecordLine>& steps) const {
        return plantJournal(Then(JournalHead(root(), 77777, targets), steps));
    }

    TestProgramFolder folder_;
    std::string user_;

private:
    static std::string plant(const std::string& path, const std::vector<RecordLine>& records) {
        const std::string text = RecordsText(records);
        WriteFile(path, text);
        return text;
    }
};

// A copy of the program killed while it wrote a file outside the program
// folder: it leaves its scratch file, its list and its run lock. Its process id.
pid_t KilledWhileWriting(const std::string& programFolder, const std::string& file) {
    const pid_t child = ::fork();
    if (child == 0) {
        StartRunIn(programFolder);
        AtomicFileWriter writer(file);
        writer.write(std::string(5000, 'x'));
        ::_exit(0);  // as a kill would, without unwinding
    }
    ::waitpid(child, nullptr, 0);
    return child;
}

// The scratch files beside `file` (its name followed by ".new-").
int ScratchFilesBeside(const std::string& file) {
    int count = 0;
    for (const auto& e : fs::directory_iterator(fs::path(file).parent_path()))
        count += e.path().string().starts_with(file + ".new-") ? 1 : 0;
    return count;
}

enum class Put { Folder, Fifo, Link };

void PutInTheWay(const std::string& path, Put put) {
    fs::remove_all(path);
    switch (put) {
        case Put::Folder: fs::create_directory(path); break;
        case Put::Fifo: ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0); break;
        case Put::Link: fs::create_symlink("/dev/null", path); break;
    }
}

}  // namespace

TEST_F(PlantedRecords, TouchNothingAndAreSetAsideWholeWithOneMessageEach) {
    const std::string out = user_;
    const std::string in = root();
    const std::string drawings = in + "Drawings/New_York_Evening_Pick-3.dat";
    const std::vector<std::string> projectFiles{"Mine.pr2", "Mine/Tickets.Txt", "Mine/randomlines.txt",
                                                "Mine/Filters_Data.mdb"};
    // A link at Data/Tickets.Txt to a file outside, and a journal of a switch
    // that replaces it there, and that found it as it is now, or another file.
    const auto replacingThroughALink = [&](bool asFound) {
        const std::string outside = out + "outside.txt";
        const std::string staged = outside + ".new" + kToken;
        WriteFile(outside, "the user's outside file");
        WriteFile(staged, "planted bytes");
        fs::remove(in + "Data/Tickets.Txt");
        fs::create_symlink(outside, in + "Data/Tickets.Txt");
        const RecordLine before =
            asFound ? BeforeRecord(outside) : IdentityRecord("before", outside, kNoFilesIdentity, true);
        return plantJournal(
            {{"own", {in + "Data/Tickets.Txt"}}},
            {before, {"file", {staged, outside}}, MadeRecord(staged), WholeRecord(staged), {"complete", {}}});
    };
    const struct {
        const char* name;
        std::string record;                  // the journal or list to be set aside; "" for none
        std::function<std::string()> plant;  // plants the case; the record's bytes
        std::string why = {};                // what the message says is wrong, when the case names it
    } cases[] = {
        // 1. A journal of an earlier form: no targets, or none this version writes.
        {"an earlier journal renames a file over a user's file outside the program folder", journal(),
         [&] {
             WriteFile(out + "a.txt", "the user's a");
             WriteFile(out + "a.txt.new-77777-1", "another file of the user's");
             return plantJournal(
                 {{"process", {"1"}}, {"file", {out + "a.txt.new-77777-1", out + "a.txt"}}, {"complete", {}}});
         }},
        {"an earlier journal renames a file over a user's file in the program folder", journal(),
         [&] {
             WriteFile(in + "Data/notes.txt", "the user's notes");
             WriteFile(in + "Data/notes.txt.new-77777-1", "other notes of the user's");
             return plantJournal({{"process", {"1"}},
                                  {"file", {in + "Data/notes.txt.new-77777-1", in + "Data/notes.txt"}},
                                  {"complete", {}}});
         }},
        {"an earlier journal's scratch record removes a file outside", journal(),
         [&] {
             WriteFile(out + "x.new-77777-2", "the user's x");
             return plantJournal({{"process", {"1"}}, {"scratch", {out + "x.new-77777-2"}}});
         }},
        // 2. A project or filter set named.
        {"an earlier journal removes a user's project", journal(),
         [&] {
             std::vector<RecordLine> records{{"process", {"999999"}}, {"project", {out + "Mine.pr2"}}};
             for (const std::string& name : projectFiles) {
                 WriteFile(out + name, "the user's " + name);
                 records.push_back({"remove", {out + name}});
             }
             records.push_back({"complete", {}});
             return plantJournal(records);
         }},
        {"an earlier journal removes the files of a project that is not there", journal(),
         [&] {
             WriteFile(out + "Ghost/Tickets.Txt", "the user's tickets");
             return plantJournal({{"process", {"999999"}},
                                  {"project", {out + "Ghost.pr2"}},
                                  {"remove", {out + "Ghost/Tickets.Txt"}},
                                  {"complete", {}}});
         }},
        {"an earlier journal removes a user's filter set", journal(),
         [&] {
             WriteFile(out + "Week.FLT", "");
             WriteFile(out + "Week/Filters_Data.mdb", ShippedFiltersDatabase());
             return plantJournal({{"process", {"999999"}},
                                  {"filter-set", {out + "Week.FLT"}},
                                  {"remove", {out + "Week.FLT"}},
                                  {"remove", {out + "Week/Filters_Data.mdb"}},
                                  {"complete", {}}});
         }},
        {"an earlier journal puts kept rows into a user's project", journal(),
         [&] {
             const std::string kept = out + "Mine/Filters_Data.mdb.new-77777-3";
             WriteFile(out + "Mine.pr2", "the user's project");
             WriteFile(out + "Mine/Filters_Data.mdb", ShippedFiltersDatabase());
             WriteFile(kept, ShippedFiltersDatabase());
             {
                 Connection db;  // kept rows: none at all
                 db.setDatabasePath(kept);
                 db.open();
                 db.execute("delete from Filters");
             }
             return plantJournal({{"process", {"999999"}},
                                  {"project", {out + "Mine.pr2"}},
                                  {"scratch", {kept}},
                                  {"rows", {out + "Mine/Filters_Data.mdb", "Filters", kept}}});
         }},
        {"a journal whose identities of a user's project do not match", journal(),
         [&] {
             std::vector<RecordLine> steps;
             for (const std::string& name : {projectFiles[0], projectFiles[1]}) {
                 WriteFile(out + name, "the user's " + name);
                 steps.push_back(IdentityRecord("before", out + name, kNoFilesIdentity, true));
                 steps.push_back({"remove", {out + name}});
             }
             steps.push_back({"complete", {}});
             return plantJournal({{"project", {out + "Mine.pr2"}}}, steps);
         }},
        {"a journal whose project was not there before, but is now", journal(),
         [&] {
             WriteFile(out + "Mine.pr2", "the user's project");
             return plantJournal({{"project", {out + "Mine.pr2"}}},
                                 {{"absent", {out + "Mine.pr2"}}, {"remove", {out + "Mine.pr2"}}, {"complete", {}}});
         }},
        // 3. Files of the program folder that are none of the program's own.
        {"an earlier journal removes a drawings file", journal(),
         [&] {
             WriteFile(drawings, "1/1/2000 1 2 3\r\n");
             return plantJournal(
                 {{"process", {"999999"}}, {"own", {drawings}}, {"remove", {drawings}}, {"complete", {}}});
         }},
        {"an earlier journal removes a user's file in a folder of the program folder", journal(),
         [&] {
             const std::string report = in + "MyExports/report.txt";
             WriteFile(report, "the user's report");
             return plantJournal({{"process", {"999999"}}, {"own", {report}}, {"remove", {report}}, {"complete", {}}});
         }},
        {"a journal that takes a drawings file for the program's own", journal(),
         [&] {
             WriteFile(drawings, "1/1/2000 1 2 3\r\n");
             return plantJournal({{"own", {drawings}}},
                                 {BeforeRecord(drawings), {"remove", {drawings}}, {"complete", {}}});
         }},
        {"an earlier journal overwrites a file outside through a link at Data/Tickets.Txt", journal(),
         [&] {
             WriteFile(out + "outside.txt", "the user's outside file");
             WriteFile(out + "outside.txt.new-77777-4", "planted bytes");
             fs::remove(in + "Data/Tickets.Txt");
             fs::create_symlink(out + "outside.txt", in + "Data/Tickets.Txt");
             return plantJournal({{"process", {"999999"}},
                                  {"own", {in + "Data/Tickets.Txt"}},
                                  {"file", {out + "outside.txt.new-77777-4", out + "outside.txt"}},
                                  {"complete", {}}});
         }},
        {"a journal whose file outside, through a link at Data/Tickets.Txt, is not the one it found", journal(),
         [&] { return replacingThroughALink(false); }},
        {"a journal that replaces a file outside through a link at Data/Tickets.Txt", journal(),
         [&] { return replacingThroughALink(true); }, "which is a link"},
        {"a journal whose new file is not the one its save made", journal(),
         [&] {
             const std::string target = in + "randomlines.txt";
             const std::string staged = target + ".new" + kToken;
             WriteFile(target, "the random lines");
             WriteFile(staged, "a file of the same name, made by someone else");
             return plantJournal({{"own", {target}}}, {BeforeRecord(target),
                                                       {"file", {staged, target}},
                                                       IdentityRecord("made", staged, kNoFilesIdentity, false)});
         }},
        {"a journal of another program folder", journal(),
         [&] {
             const std::string target = in + "randomlines.txt";
             const std::string staged = target + ".new" + kToken;
             WriteFile(target, "the random lines");
             WriteFile(staged, "");
             return plantJournal(Then(JournalHead(out, 77777, {{"own", {target}}}),
                                      {BeforeRecord(target), {"file", {staged, target}}}));
         }},
        // 4. Files that only look like scratch files, and lists that name them.
        {"a user's files whose names look like scratch names, and no record", "",
         [&] {
             WriteFile(in + "Exports/backup.new-2024-12", "the user's backup");
             WriteFile(in + "Data/notes.new-2025-1", "the user's notes");
             WriteFile(in + "Data/Tickets.Txt.new" + kToken, "a file with a scratch name that no record names");
             return std::string();
         }},
        {"a list of the earlier form naming a file outside", list(),
         [&] {
             WriteFile(out + "saved.Tck.new-77777-0", "the user's file");
             const std::string text = out + "saved.Tck.new-77777-0" + '\0';
             WriteFile(list(), text);
             return text;
         }},
        {"a list naming a file outside that is not the one its run made", list(),
         [&] {
             const std::string scratch = out + "saved.Tck.new" + kToken;
             WriteFile(scratch, "the user's file");
             return plantList(
                 Then(ListHead(in), {{"named", {scratch}}, IdentityRecord("made", scratch, kNoFilesIdentity, false)}));
         }},
        {"a list naming a file that holds bytes it never said it made", list(),
         [&] {
             const std::string scratch = in + "Data/Tickets.Txt.new" + kToken;
             WriteFile(scratch, "bytes");
             return plantList(Then(ListHead(in), {{"named", {scratch}}}));
         }},
        {"a list naming an empty file that has another name", list(),
         [&] {
             const std::string scratch = in + "Data/Tickets.Txt.new" + kToken;
             fs::remove(scratch);
             WriteFile(in + "Data/another name.txt", "");
             fs::create_hard_link(in + "Data/another name.txt", scratch);
             return plantList(Then(ListHead(in), {{"named", {scratch}}}));
         },
         "other names"},
        {"a list copied from another program folder", list(),
         [&] {
             const std::string scratch = out + "saved.Tck.new" + kToken;
             WriteFile(scratch, "");
             return plantList(Then(ListHead(out), {{"named", {scratch}}, MadeRecord(scratch)}));
         }},
        {"a list naming a user's file of no scratch name", list(),
         [&] {
             WriteFile(in + "Exports/backup.new-2024-12", "the user's backup");
             return plantList(Then(ListHead(in), {{"named", {in + "Exports/backup.new-2024-12"}}}));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string bytes = c.plant();
        Snapshot before = SnapshotOf({folder_.path(), out});
        const std::string message = StartAndEnd(folder_.path());
        Snapshot after = SnapshotOf({folder_.path(), out});
        if (c.record.empty()) {
            EXPECT_EQ(message, "");
            EXPECT_EQ(after, before);
        } else {
            // One message, naming the record and where it went.
            const std::string asidePath =
                c.record == journal() ? root() + "Switch_Journal.damaged.txt" : c.record + ".damaged";
            EXPECT_NE(message.find("\"" + c.record + "\""), std::string::npos) << message;
            EXPECT_NE(message.find("set aside as \"" + asidePath + "\""), std::string::npos) << message;
            EXPECT_NE(message.find(c.why), std::string::npos) << message;
            EXPECT_EQ(message.find("\n\n"), std::string::npos) << "more than one message: " << message;
            EXPECT_FALSE(PathExists(c.record));
            EXPECT_EQ(BytesOf(asidePath), bytes);
            // Every file as it was.
            before.erase(c.record);
            after.erase(asidePath);
            EXPECT_EQ(after, before);
            if (c.record == list()) {
                EXPECT_EQ(message.find("save or open"), std::string::npos) << "a list is no save: " << message;
            }
        }
        // Told once.
        EXPECT_EQ(StartAndEnd(folder_.path()), "");
        for (const std::string& path : {root() + "Switch_Journal.damaged.txt", list() + ".damaged"}) fs::remove(path);
        for (const auto& e : fs::directory_iterator(out)) fs::remove_all(e.path());
        if (fs::is_symlink(in + "Data/Tickets.Txt")) {
            fs::remove(in + "Data/Tickets.Txt");
            WriteFile(in + "Data/Tickets.Txt", "");
        }
    }
}

TEST_F(PlantedRecords, ALockThatIsNoFileIsSetAsideAndSaidOnceAndTheCleanUpGoesOn) {
    const std::string saved = user_ + "big.Tck";
    const struct {
        const char* name;
        bool switchLock;  // the switch lock, or the killed copy's run lock
        Put put;
    } cases[] = {
        {"a switch lock that is a folder", true, Put::Folder}, {"a switch lock that is a FIFO", true, Put::Fifo},
        {"a switch lock that is a link", true, Put::Link},     {"a run lock that is a folder", false, Put::Folder},
        {"a run lock that is a FIFO", false, Put::Fifo},       {"a run lock that is a link", false, Put::Link},
    };
    const std::string what[] = {"a folder", "a FIFO", "a link"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const pid_t killed = KilledWhileWriting(folder_.path(), saved);
        ASSERT_EQ(ScratchFilesBeside(saved), 1);
        const std::string lock = root() + (c.switchLock ? kSwitchLockName : RunLockName(killed));
        PutInTheWay(lock, c.put);
        const std::string message = StartAndEnd(folder_.path());
        const std::string said = "\"" + lock + "\" " + (c.switchLock ? "" : "of a copy of the program that ended ") +
                                 "was " + what[static_cast<int>(c.put)] + ", not a file";
        EXPECT_NE(message.find(said), std::string::npos) << message;
        EXPECT_NE(message.find("set aside as \"" + lock + ".damaged\""), std::string::npos) << message;
        EXPECT_EQ(message.find("\n\n"), std::string::npos) << "more than one message: " << message;
        // The clean-up went on: the killed copy's scratch file, list and run lock are gone.
        EXPECT_EQ(ScratchFilesBeside(saved), 0);
        EXPECT_FALSE(PathExists(root() + ScratchListName(killed)));
        EXPECT_FALSE(PathExists(root() + RunLockName(killed)));
        EXPECT_TRUE(fs::exists(fs::symlink_status(lock + ".damaged")));
        EXPECT_EQ(StartAndEnd(folder_.path()), "");  // told once
        fs::remove_all(lock + ".damaged");
    }
}
