#pragma once
// What every fuzz target shares: its checks, the reading of a fuzz input as a
// few parts and small numbers, and a scratch folder for the files it writes.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// The entry point of every target (libFuzzer's, and the corpus replay's).
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace fuzz {

// Reports a failed check with the input being replayed, then aborts: libFuzzer
// keeps the input as a crash, the replay test fails.
[[noreturn]] void Fail(const char* file, int line, const char* condition, const std::string& detail);

// The name of the input the replay driver runs (for the failure report).
void SetCurrentInputName(const std::string& name);

// Small reading pieces, for the targets that read the tickets file: once
// asked for (the replay's --small-pieces, or HALVICOR_FUZZ_SMALL_PIECES=1 in
// the environment of a libFuzzer run), every input of such a target is read
// in pieces of 16 to 64 bytes (the size chosen by the input's bytes, so that
// an input means the same either way), so that every boundary of a piece is
// crossed; otherwise in the usual pieces.
void AskForSmallPieces();
class ReadingPieces {
public:
    ReadingPieces(const std::uint8_t* data, std::size_t size);
    ~ReadingPieces();
    ReadingPieces(const ReadingPieces&) = delete;
    ReadingPieces& operator=(const ReadingPieces&) = delete;
};

// Bytes as a C string literal ("a\x01b"), short enough for a report.
std::string Printable(std::string_view bytes, std::size_t limit = 200);

// A fuzz input read from the front: single bytes as small numbers and flags,
// and parts separated by kPartSeparator. An exhausted input reads as zeros and
// empty parts, so every input is valid.
class FuzzInput {
public:
    static constexpr char kPartSeparator = '\x1e';

    FuzzInput(const std::uint8_t* data, std::size_t size) : bytes_(reinterpret_cast<const char*>(data), size) {}

    bool empty() const { return bytes_.empty(); }
    std::uint8_t byte();
    // A number from one byte in [low, high].
    int pick(int low, int high);
    bool flag() { return byte() & 1; }
    // The bytes up to the next separator (which is consumed), or the rest.
    std::string part();
    // Everything not read yet.
    std::string rest();

private:
    std::string_view bytes_;
};

// A folder of this process for the files a target writes; removed at exit.
// Inputs run one after another, so every run starts by clearing it.
class ScratchFolder {
public:
    static ScratchFolder& get();
    // The folder emptied, for a new input.
    ScratchFolder& clear();
    std::string path(const std::string& name) const { return path_ + name; }
    // A folder in it, made with the folders on its way: its canonical path, with a trailing '/'.
    std::string madeFolder(const std::string& name) const;
    // The names of the files in it, sorted.
    std::vector<std::string> files() const;

private:
    ScratchFolder();
    ~ScratchFolder();
    std::string path_;
};

// A program folder and a folder of the user's in the scratch folder, for the
// targets that plant the program's own records there, with the paths a
// record they build may pick from.
struct ProgramAndUserFolders {
    std::string program;  // canonical, with a trailing '/'
    std::string user;
    std::vector<std::string> paths;
};

// Byte-exact file helpers that go around the program's own file layer, so that
// a target's set-up and checks do not depend on the code under test.
void WriteFileBytes(const std::string& path, std::string_view bytes);
std::string ReadFileBytes(const std::string& path);
bool FileIsThere(const std::string& path);
// Every entry below the folders, by path: a file's bytes, or "a link", "a
// folder" or "something else" (to see what a target changed).
std::map<std::string, std::string> EntriesBelow(const std::vector<std::string>& folders);

// The lines of a text: CR LF, LF and CR each end one; a final line end adds no
// empty line.
std::vector<std::string> ReferenceLines(std::string_view text);
// The lines, each followed by CR LF, as the program writes text files.
std::string CrLfText(const std::vector<std::string>& lines);
// The text less the characters of code 32 or less at its start, and at its
// end too unless `startOnly`.
std::string ReferenceTrim(std::string_view text, bool startOnly = false);

// The text as an INI value that reads back as written: without blanks, tabs
// and quotes at its ends (which a read takes away), and with its line breaks
// as "_" unless `keepLineBreaks` (a write refuses those).
std::string IniValueText(std::string text, bool keepLineBreaks);

// A number-list text as the program's parser reads it: its numbers, or the
// message of its refusal.
struct NumberListReading {
    bool refused = false;
    std::string message;
    std::vector<int> numbers;
};
NumberListReading ReadNumberListText(const std::string& text);

}  // namespace fuzz

#define FUZZ_CHECK(condition, detail)                                             \
    do {                                                                          \
        if (!(condition)) ::fuzz::Fail(__FILE__, __LINE__, #condition, (detail)); \
    } while (0)
