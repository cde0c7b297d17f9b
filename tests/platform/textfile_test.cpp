#include "platform/textfile.h"

#include "support/testprogramfolder.h"

#include <gtest/gtest.h>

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

TEST_F(TextFileTest, AReplacementThatCannotTakeThePlaceFailsAndCleansUp) {
    const std::string dir = file("occupied");
    std::filesystem::create_directories(dir + "/inside");
    EXPECT_THROW(ReplaceFileAtomically(dir, "text"), FileError);
    EXPECT_TRUE(std::filesystem::is_directory(dir + "/inside"));
    for (const auto& e : std::filesystem::directory_iterator(folder.path())) {
        EXPECT_EQ(e.path().filename().string().find(".new-"), std::string::npos) << e.path();
    }
}

TEST_F(TextFileTest, MappedFileSeesTheBytesAndAnEmptyFileIsEmpty) {
    ReplaceFileAtomically(file("m.txt"), "1k2k3ktwp");
    EXPECT_EQ(MappedFile(file("m.txt")).bytes(), "1k2k3ktwp");
    ReplaceFileAtomically(file("empty.txt"), "");
    EXPECT_TRUE(MappedFile(file("empty.txt")).bytes().empty());
    EXPECT_THROW(MappedFile(file("missing.txt")), FileError);
}

TEST_F(TextFileTest, ReadingAMissingFileIsAFileReadError) {
    try {
        ReadWholeFile(file("missing.txt"));
        FAIL();
    } catch (const FileError& e) {
        EXPECT_STREQ(e.what(), "File read error!");
    }
}

TEST(FileNamePart, TakesTheTextAfterTheLastSlash) {
    EXPECT_EQ(FileNamePart("/a.b/c.txt"), "c.txt");
    EXPECT_EQ(FileNamePart("name"), "name");
}
