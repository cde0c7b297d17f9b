/*
 * Tests the text file helpers: splitting and joining lines, whole-file reads that report what a
 * path is when it cannot be read, and writes that go through a scratch file before they take the
 * target's place. Each fixture test gets a fresh program folder, and paths are built by appending
 * names to its path. The tests check that a failed or uncommitted write leaves the old file and no
 * scratch file behind. They also check that permission bits survive a replacement and that a link
 * keeps pointing at a rewritten file. Error texts are compared word for word, including the
 * system's reason.
 */
#include "platform/textfile.h"

#include "support/testprogramfolder.h"
#include "support/unreadablepath.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

namespace {

// Each test gets its own program folder, so files written by one test are never seen by another.
class TextFileTest : public ::testing::Test {
protected:
    TestProgramFolder folder_;
    // Plain concatenation, so the folder path must already end with a separator, as the
    // "Data/kept.ini" paths further down assume.
    std::string file(const std::string& name) const { return folder_.path() + name; }
};

}  // namespace

TEST(SplitLines, AcceptsCrLfLfAndCrLineEnds) {
    // CR LF counts as one line end, while a lone LF or a lone CR each end a line of their own.
    EXPECT_EQ(SplitLines("a\r\nb\nc\rd"), (std::vector<std::string>{"a", "b", "c", "d"}));
    // A line end at the very end of the text adds no empty last line.
    EXPECT_EQ(SplitLines("a\r\n"), (std::vector<std::string>{"a"}));
    EXPECT_EQ(SplitLines("a\r\n\r\nb"), (std::vector<std::string>{"a", "", "b"}));
    // Empty text gives no lines at all, not one empty line.
    EXPECT_TRUE(SplitLines("").empty());
}

// The last line also gets CR LF, which SplitLines then drops, so the two round-trip for these
// lines.
TEST(JoinLinesCrLf, EndsEveryLineWithCrLf) { EXPECT_EQ(JoinLinesCrLf({"1 2", "", "3"}), "1 2\r\n\r\n3\r\n"); }

TEST_F(TextFileTest, ReplaceWritesWholeFileAndLeavesNoScratchBehind) {
    const std::string path = file("out.txt");
    ReplaceFileAtomically(path, "old");
    ReplaceFileAtomically(path, "new content");
    EXPECT_EQ(ReadWholeFile(path), "new content");
    int entries = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(folder_.path())) ++entries;
    // The count includes what the program folder already holds, so any scratch file left by either
    // replacement would make it six.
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
    // The counter runs across all parts, so the letters keep cycling from one part to the next and
    // most misplaced or repeated blocks change the result.
    unsigned next = 0;
    const auto part = [&](size_t size) {
        std::string bytes(size, '\0');
        for (char& c : bytes) c = static_cast<char>('a' + next++ % 26);
        expected += bytes;
        return bytes;
    };
    // With (size / 3 + 1), 5 gives an in-place part of 2 bytes and 3 << 20 one of 1048577 bytes.
    for (const size_t size : {5u, 70000u, 1u << 20, 3u << 20, 12345u, 999999u, 1u, (1u << 20) - 7}) {
        writer.write(part(size));
        const std::string inPlace = part(size / 3 + 1);
        // room(n) hands out space for n bytes; advance takes the end of what was written there as
        // its end.
        char* at = writer.room(inPlace.size());
        std::memcpy(at, inPlace.data(), inPlace.size());
        writer.advance(at + inPlace.size());
    }
    writer.writeThrough(part(300000));
    writer.write(part(17));
    writer.commit();
    // EXPECT_TRUE with == instead of EXPECT_EQ keeps a failure from printing several megabytes of
    // text.
    EXPECT_TRUE(ReadWholeFile(path) == expected);
}

TEST_F(TextFileTest, AReplacementThatCannotTakeThePlaceFailsAndCleansUp) {
    const std::string dir = file("occupied");
    std::filesystem::create_directories(dir + "/inside");
    // A directory holds the target name, so the replacement cannot take its place and throws
    // FileError.
    EXPECT_THROW(ReplaceFileAtomically(dir, "text"), FileError);
    EXPECT_TRUE(std::filesystem::is_directory(dir + "/inside"));
    for (const auto& e : std::filesystem::directory_iterator(folder_.path())) {
        EXPECT_EQ(e.path().filename().string().find(".new-"), std::string::npos) << e.path();
    }
}

TEST_F(TextFileTest, AReplacedFileKeepsItsPermissionBits) {
    // 0444 is in the list, so the second replacement must also succeed over a file that cannot be
    // written.
    for (const mode_t mode : {0600, 0640, 0664, 0755, 0444}) {
        const std::string path = file("mode.txt");
        ReplaceFileAtomically(path, "old");
        ASSERT_EQ(::chmod(path.c_str(), mode), 0);
        ReplaceFileAtomically(path, "new");
        struct stat st {};
        ASSERT_EQ(::stat(path.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, mode) << std::oct << mode;
        EXPECT_EQ(ReadWholeFile(path), "new");
        // Removing the file makes each mode start from a file the first replacement creates anew.
        std::filesystem::remove(path);
    }
}

TEST_F(TextFileTest, ReadingAMissingFileIsAFileReadErrorNamingTheFile) {
    try {
        ReadWholeFile(file("missing.txt"));
        // Reached only if the read does not throw.
        FAIL();
    } catch (const FileError& e) {
        EXPECT_EQ(std::string(e.what()), "File read error! (" + file("missing.txt") + ")");
    }
}

// What cannot be read as a file is named with what it is; a FIFO is never waited on.
TEST_F(TextFileTest, ReadingWhatIsNoFileSaysWhatItIs) {
    const std::string path = file("planted.txt");
    for (const Unreadable kind : kUnreadableKinds) {
        SCOPED_TRACE(Describe(kind));
        // Declared inside the loop, so each kind is planted at the same path for one iteration
        // only.
        const UnreadableAt unreadable(path, kind);
        EXPECT_EQ(FileAccessOf(path), FileAccess::Unreadable);
        EXPECT_EQ(NotAFileProblem(path), ProblemOf(kind));
        try {
            ReadWholeFile(path);
            ADD_FAILURE() << "read";
        } catch (const FileError& e) {
            EXPECT_EQ(std::string(e.what()), FileReadError(path, kind));
            // A plain file that cannot be read gives the system's reason; every other kind gives
            // its own problem text.
            EXPECT_EQ(e.reason(), kind == Unreadable::File ? "Permission denied" : ProblemOf(kind));
        }
        EXPECT_THROW(ReadLines(path), FileError);
    }
    ReplaceFileAtomically(file("plain.txt"), "x");
    EXPECT_EQ(NotAFileProblem(file("plain.txt")), "");
    EXPECT_EQ(NotAFileProblem(file("missing.txt")), "");
}

// A write that runs out of room says which file and why, in the system's words.
TEST_F(TextFileTest, ACopyThatRunsOutOfRoomSaysWhy) {
    // 256 KiB are copied under a 64 KiB limit, so the write fails with the system's "File too
    // large".
    ReplaceFileAtomically(file("big.txt"), std::string(256 * 1024, 'x'));
    const FileSizeLimit limit(64 * 1024);
    try {
        CopyFileOver(file("big.txt"), file("copy.txt"));
        ADD_FAILURE() << "copied";
    } catch (const FileError& e) {
        EXPECT_EQ(std::string(e.what()), "Cannot write the file \"" + file("copy.txt") + "\": File too large");
        EXPECT_EQ(e.reason(), "File too large");
    }
    // A failed copy leaves no partial target behind.
    EXPECT_FALSE(PathExists(file("copy.txt")));
}

TEST_F(TextFileTest, WritingIntoAMissingFolderSaysWhichFileAndWhy) {
    // The folder does not exist, so the scratch file cannot be made and the reason is the system's
    // "No such file or directory".
    const std::string target = file("no such folder/out.txt");
    try {
        ReplaceFileAtomically(target, "x");
        FAIL();
    } catch (const FileError& e) {
        EXPECT_EQ(std::string(e.what()), "Cannot write the file \"" + target + "\": No such file or directory");
    }
}

TEST(FileNamePart, TakesTheTextAfterTheLastSlash) {
    // A dot in a folder name plays no part; only the last slash counts.
    EXPECT_EQ(FileNamePart("/a.b/c.txt"), "c.txt");
    EXPECT_EQ(FileNamePart("name"), "name");
}

// Files are read piece by piece: a line, or the CR LF that ends it, may lie
// across the border of two pieces.
TEST_F(TextFileTest, LinesReadPieceByPieceAreTheLinesOfTheWholeText) {
    // 64 KiB pieces; a text of piece - 1 'a's puts its CR as the last byte of the first piece and
    // the LF as the first byte of the second.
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
        // Reading in pieces must give exactly what SplitLines gives for the whole text at once.
        EXPECT_EQ(ReadLines(path), SplitLines(c.text)) << c.name;
    }
    // CR followed by CR LF ends two lines, leaving an empty one between, which is the split the
    // "CR at a border" cases must keep.
    EXPECT_EQ(SplitLines("a\r\r\nb"), (std::vector<std::string>{"a", "", "b"}));
}

// A user may keep a file elsewhere and leave a link in its place: writing it
// replaces the file at the end of the link, and the link stays.
TEST_F(TextFileTest, ARewriteOfALinkedFileReplacesTheFileItLeadsTo) {
    const std::string elsewhere = file("Data/kept.ini");
    ReplaceFileAtomically(elsewhere, "old");
    // The relative target is resolved against the folder holding the link, not against the current
    // directory.
    std::filesystem::create_symlink("Data/kept.ini", file("relative.ini"));  // relative to the link's folder
    std::filesystem::create_symlink(elsewhere, file("absolute.ini"));
    // A link to a link, so following must go through more than one step.
    std::filesystem::create_symlink(file("absolute.ini"), file("chained.ini"));
    const struct {
        const char* link;
        void (*write)(const std::string& path, const std::string& text);
    } cases[] = {
        {"relative.ini", [](const std::string& p, const std::string& t) { ReplaceFileAtomically(p, t); }},
        {"absolute.ini", [](const std::string& p, const std::string& t) { WriteLinesAtomically(p, {t}); }},
        {"chained.ini",
         [](const std::string& p, const std::string& t) {
             const std::string from = p + ".source";
             ReplaceFileAtomically(from, t);
             // CopyFileReplacing returns true when the copy has taken the place of the target.
             EXPECT_TRUE(CopyFileReplacing(from, p));
             std::filesystem::remove(from);
         }},
    };
    for (const auto& c : cases) {
        c.write(file(c.link), std::string("through ") + c.link);
        EXPECT_TRUE(std::filesystem::is_symlink(file(c.link))) << c.link;
        EXPECT_NE(ReadWholeFile(elsewhere).find(c.link), std::string::npos) << c.link;
    }
    // Every link in the chain is followed down to the file.
    EXPECT_EQ(FollowLinks(file("chained.ini")), elsewhere);
    EXPECT_EQ(FollowLinks(file("relative.ini")), folder_.path() + "Data/kept.ini");
    // A path that does not exist is returned unchanged.
    EXPECT_EQ(FollowLinks(file("none.ini")), file("none.ini"));
}
