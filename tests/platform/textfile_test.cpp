#include "platform/programfolder.h"
#include "platform/textfile.h"

#include "support/testprogramfolder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

namespace {

class TextFileTest : public ::testing::Test {
protected:
    TestProgramFolder folder;
    std::string file(const std::string& name) const { return folder.path() + name; }
};

}  // namespace

TEST(SplitLines, AcceptsCrLfLfAndCrLineEnds) {
    EXPECT_EQ(SplitLines("a\r\nb\nc\rd"), (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_EQ(SplitLines("a\r\n"), (std::vector<std::string>{"a"}));
    EXPECT_EQ(SplitLines("a\r\n\r\nb"), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_TRUE(SplitLines("").empty());
}

TEST(JoinLinesCrLf, EndsEveryLineWithCrLf) {
    EXPECT_EQ(JoinLinesCrLf({"1 2", "", "3"}), "1 2\r\n\r\n3\r\n");
}

TEST_F(TextFileTest, ReplaceWritesWholeFileAndLeavesNoScratchBehind) {
    const std::string path = file("out.txt");
    ReplaceFileAtomically(path, "old");
    ReplaceFileAtomically(path, "new content");
    EXPECT_EQ(ReadWholeFile(path), "new content");
    int entries = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(folder.path())) ++entries;
    EXPECT_EQ(entries, 5);  // Data, Drawings, the two INI files, out.txt
}

TEST_F(TextFileTest, AWriterThatIsNotCommittedLeavesTheOldFile) {
    const std::string path = file("keep.txt");
    ReplaceFileAtomically(path, "precious");
    {
        AtomicFileWriter writer(path);
        writer.write("half of it");
        // no commit: an error on the way out
    }
    EXPECT_EQ(ReadWholeFile(path), "precious");
    EXPECT_FALSE(std::filesystem::exists(path + ".new"));
}

TEST_F(TextFileTest, AWriterWritesEveryByteInOrderWhateverItsPartsAre) {
    // Small parts, parts formatted in place, parts across its whole blocks,
    // parts larger than its buffer and one written straight through.
    const std::string path = file("parts.txt");
    std::string expected;
    AtomicFileWriter writer(path);
    unsigned next = 0;
    const auto part = [&](size_t size) {
        std::string bytes(size, '\0');
        for (char& c : bytes) c = static_cast<char>('a' + next++ % 26);
        expected += bytes;
        return bytes;
    };
    for (const size_t size : {5u, 70000u, 1u << 20, 3u << 20, 12345u, 999999u, 1u, (1u << 20) - 7}) {
        writer.write(part(size));
        const std::string inPlace = part(size / 3 + 1);
        char* at = writer.room(inPlace.size());
        std::memcpy(at, inPlace.data(), inPlace.size());
        writer.advance(at + inPlace.size());
    }
    writer.writeThrough(part(300000));
    writer.write(part(17));
    writer.commit();
    EXPECT_TRUE(ReadWholeFile(path) == expected);
}

TEST_F(TextFileTest, AReplacementThatCannotTakeThePlaceFailsAndCleansUp) {
    const std::string dir = file("occupied");
    std::filesystem::create_directories(dir + "/inside");
    EXPECT_THROW(ReplaceFileAtomically(dir, "text"), FileError);
    EXPECT_TRUE(std::filesystem::is_directory(dir + "/inside"));
    for (const auto& e : std::filesystem::directory_iterator(folder.path())) {
        EXPECT_EQ(e.path().filename().string().find(".new-"), std::string::npos) << e.path();
    }
}

TEST_F(TextFileTest, AReplacedFileKeepsItsPermissionBits) {
    for (const mode_t mode : {0600, 0640, 0664, 0755, 0444}) {
        const std::string path = file("mode.txt");
        ReplaceFileAtomically(path, "old");
        ASSERT_EQ(::chmod(path.c_str(), mode), 0);
        ReplaceFileAtomically(path, "new");
        struct stat st {};
        ASSERT_EQ(::stat(path.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, mode) << std::oct << mode;
        EXPECT_EQ(ReadWholeFile(path), "new");
        std::filesystem::remove(path);
    }
}

namespace {

// The id of a process that has ended: a child that exits at once, reaped.
pid_t endedProcess() {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

}  // namespace

// A rewrite killed half way leaves "<file>.new-<pid>-<n>" beside the file.
TEST_F(TextFileTest, StaleScratchFilesAreRemovedAtStartThoseOfRunningProcessesSpared) {
    const std::string dead = std::to_string(endedProcess());
    const std::string alive = std::to_string(::getppid());
    const std::string own = std::to_string(::getpid());
    const std::pair<std::string, bool> files[] = {  // path, removed
        {"Data/Tickets.Txt.new-" + dead + "-0", true},
        {"Data/Filters_Data.mdb.new-" + dead + "-3-journal", true},  // SQLite's journal of a scratch database
        {"Drawings/New_York_Pick-3.dat.new-" + dead + "-12", true},
        {"Ohio Pick-3/Current_Set.ini.new-" + dead + "-1", true},  // a lottery folder
        {"Current_Set.ini.new-" + dead + "-0", true},
        {"Data/Tickets.Txt.new-" + alive + "-0", false},
        {"Data/Tickets.Txt.new-" + own + "-3", false},
        {"Data/Tickets.Txt", false},
        {"Data/notes.new-abc-0", false},
        {"Data/notes.new-" + dead, false},
        {"Data/notes.new-" + dead + "-", false},
        {"Data/.new-" + dead + "-0", false},
        {"Data/notes.new-" + dead + "-0.bak", false},
        {"Ohio Pick-3/project/Tickets.Txt.new-" + dead + "-0", false},  // deeper than a lottery folder
    };
    for (const auto& [path, removed] : files) folder.writeFile(path, "x");
    std::filesystem::create_directories(file("Data/folder.new-" + dead + "-0"));

    RemoveStaleScratchFiles(folder.path());

    for (const auto& [path, removed] : files) EXPECT_EQ(std::filesystem::exists(file(path)), !removed) << path;
    EXPECT_TRUE(std::filesystem::is_directory(file("Data/folder.new-" + dead + "-0")));
}

// A save into a folder the start does not look through (a folder of the
// user's, a project folder) names its scratch file in the process's list
// before it makes it.
TEST_F(TextFileTest, ScratchFilesWhereTheStartDoesNotLookAreListedWhileTheyMayBeThere) {
    const std::string elsewhere = file("home/me/");
    std::filesystem::create_directories(elsewhere);
    const std::string list = file(ScratchListName(::getpid()));
    ListScratchFilesIn(folder.path());
    {
        AtomicFileWriter writer(elsewhere + "saved.Tck");
        writer.write("1k2ktwp");
        const std::string listed = ReadWholeFile(list);
        ASSERT_FALSE(listed.empty());
        EXPECT_EQ(listed.back(), '\0');
        const std::string scratch = listed.substr(0, listed.size() - 1);
        EXPECT_TRUE(IsScratchNameBeside(scratch, elsewhere + "saved.Tck")) << scratch;
        EXPECT_TRUE(FileExists(scratch));
        writer.commit();
    }
    EXPECT_FALSE(PathExists(list));  // gone with the last file it named
    {
        AtomicFileWriter seen(file("Data/Tickets.Txt"));
        AtomicFileWriter alsoSeen(file("Current_Set.ini"));
        EXPECT_FALSE(PathExists(list));
    }

    // A process killed while it writes there: the next start removes the file and the list.
    const pid_t child = ::fork();
    if (child == 0) {
        AtomicFileWriter writer(elsewhere + "big.Tck");
        writer.write(std::string(5000, 'x'));
        ::_exit(0);  // as a kill would, without unwinding
    }
    ::waitpid(child, nullptr, 0);
    ListScratchFilesIn("");
    const std::string childList = file(ScratchListName(child));
    ASSERT_TRUE(FileExists(childList));
    const std::string left = elsewhere + "big.Tck.new-" + std::to_string(child) + "-";
    auto leftBehind = [&] {
        int count = 0;
        for (const auto& e : std::filesystem::directory_iterator(elsewhere))
            count += e.path().string().starts_with(left) ? 1 : 0;
        return count;
    };
    EXPECT_EQ(leftBehind(), 1);
    RemoveStaleScratchFiles(folder.path());
    EXPECT_EQ(leftBehind(), 0);
    EXPECT_FALSE(PathExists(childList));
    EXPECT_TRUE(FileExists(elsewhere + "saved.Tck"));
}

TEST_F(TextFileTest, AListRemovesOnlyWholeEntriesNamingItsOwnProcesssScratchFiles) {
    const std::string dead = std::to_string(endedProcess());
    const std::string other = std::to_string(::getppid());
    const std::string elsewhere = file("home/me/");
    const std::pair<std::string, bool> files[] = {  // path, removed
        {elsewhere + "a.Tck.new-" + dead + "-0", true},
        {elsewhere + "a.Tck", false},                            // no scratch file
        {elsewhere + "b.Tck.new-" + other + "-0", false},        // another process's
        {elsewhere + "c.Tck.new-" + dead + "-1", false},         // named in the cut last entry only
    };
    std::string list;
    for (const auto& [path, removed] : files) {
        std::filesystem::create_directories(elsewhere);
        std::FILE* f = std::fopen(path.c_str(), "wb");
        std::fclose(f);
        list += path + '\0';
    }
    list.pop_back();
    folder.writeFile(ScratchListName(std::stoi(dead)), list);
    folder.writeFile(ScratchListName(::getppid()), files[2].first + '\0');  // a running process's list

    RemoveStaleScratchFiles(folder.path());

    for (const auto& [path, removed] : files) EXPECT_EQ(FileExists(path), !removed) << path;
    EXPECT_FALSE(PathExists(file(ScratchListName(std::stoi(dead)))));
    EXPECT_TRUE(FileExists(file(ScratchListName(::getppid()))));
}

TEST_F(TextFileTest, ReadingAMissingFileIsAFileReadErrorNamingTheFile) {
    try {
        ReadWholeFile(file("missing.txt"));
        FAIL();
    } catch (const FileError& e) {
        EXPECT_EQ(std::string(e.what()), "File read error! (" + file("missing.txt") + ")");
    }
}

TEST_F(TextFileTest, WritingIntoAMissingFolderSaysWhichFileAndWhy) {
    const std::string target = file("no such folder/out.txt");
    try {
        ReplaceFileAtomically(target, "x");
        FAIL();
    } catch (const FileError& e) {
        EXPECT_EQ(std::string(e.what()), "Cannot write the file \"" + target + "\": No such file or directory");
    }
}

TEST(FileNamePart, TakesTheTextAfterTheLastSlash) {
    EXPECT_EQ(FileNamePart("/a.b/c.txt"), "c.txt");
    EXPECT_EQ(FileNamePart("name"), "name");
}

// Files are read piece by piece: a line, or the CR LF that ends it, may lie
// across the border of two pieces.
TEST_F(TextFileTest, LinesReadPieceByPieceAreTheLinesOfTheWholeText) {
    const size_t piece = 1u << 16;
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"CR LF across a border", std::string(piece - 1, 'a') + "\r\nb"},
        {"CR at a border, then a line", std::string(piece - 1, 'a') + "\rb\r\n"},
        {"CR at a border, then an empty line", std::string(piece - 1, 'a') + "\r\r\nb"},
        {"a line longer than a piece", "x\n" + std::string(3 * piece + 7, 'c') + "\r\ny"},
        {"an empty line at a border", std::string(piece - 2, 'a') + "\r\n\r\nb"},
        {"only line ends", "\r\n\n\r"},
        {"empty", ""},
    };
    const std::string path = file("pieces.txt");
    for (const auto& c : cases) {
        ReplaceFileAtomically(path, c.text);
        EXPECT_EQ(ReadLines(path), SplitLines(c.text)) << c.name;
    }
    EXPECT_EQ(SplitLines("a\r\r\nb"), (std::vector<std::string>{"a", "", "b"}));
}

// A user may keep a file elsewhere and leave a link in its place: writing it
// replaces the file at the end of the link, and the link stays.
TEST_F(TextFileTest, ARewriteOfALinkedFileReplacesTheFileItLeadsTo) {
    const std::string elsewhere = file("Data/kept.ini");
    ReplaceFileAtomically(elsewhere, "old");
    std::filesystem::create_symlink("Data/kept.ini", file("relative.ini"));  // relative to the link's folder
    std::filesystem::create_symlink(elsewhere, file("absolute.ini"));
    std::filesystem::create_symlink(file("absolute.ini"), file("chained.ini"));
    const struct {
        const char* link;
        void (*write)(const std::string& path, const std::string& text);
    } cases[] = {
        {"relative.ini", [](const std::string& p, const std::string& t) { ReplaceFileAtomically(p, t); }},
        {"absolute.ini", [](const std::string& p, const std::string& t) { WriteLinesAtomically(p, {t}); }},
        {"chained.ini", [](const std::string& p, const std::string& t) {
             const std::string from = p + ".source";
             ReplaceFileAtomically(from, t);
             EXPECT_TRUE(CopyFileReplacing(from, p));
             std::filesystem::remove(from);
         }},
    };
    for (const auto& c : cases) {
        c.write(file(c.link), std::string("through ") + c.link);
        EXPECT_TRUE(std::filesystem::is_symlink(file(c.link))) << c.link;
        EXPECT_NE(ReadWholeFile(elsewhere).find(c.link), std::string::npos) << c.link;
    }
    EXPECT_EQ(FollowLinks(file("chained.ini")), elsewhere);
    EXPECT_EQ(FollowLinks(file("relative.ini")), folder.path() + "Data/kept.ini");
    EXPECT_EQ(FollowLinks(file("none.ini")), file("none.ini"));
}
