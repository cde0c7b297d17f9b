/*
 * Implements the shared fuzz helpers declared in fuzzsupport.h: failure reports that name the
 * replayed input, the small-piece switch, reading a FuzzInput from its front, the per-process
 * scratch folder, and byte-exact file and text references. Function-local statics hold the input
 * name, the small-pieces flag and the scratch folder, so each is made on first use and shared by
 * every later call. A ReadingPieces object must outlive the reads it affects, since its destructor
 * resets the piece size.
 */
#include "fuzzsupport.h"

#include "tickets/ticketsreading.h"

#include "core/numberlist.h"
#include "platform/convert.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include <unistd.h>

namespace fuzz {

namespace {

// Stays empty until the replay driver sets it, and Fail prints it only when it is not empty.
std::string& CurrentInputName() {
    static std::string name;
    return name;
}

// /dev/shm when there is one: the rewrites sync what they write, which costs
// nothing in memory and a lot on a disk.
std::filesystem::path ScratchBase() {
    // The environment variable takes precedence; /dev/shm is used only when it is a writable
    // folder, and otherwise the system's temporary folder.
    if (const char* chosen = std::getenv("HALVICOR_FUZZ_SCRATCH")) return chosen;
    std::error_code error;
    if (std::filesystem::is_directory("/dev/shm", error) && ::access("/dev/shm", W_OK) == 0) return "/dev/shm";
    return std::filesystem::temp_directory_path();
}

}  // namespace

void Fail(const char* file, int line, const char* condition, const std::string& detail) {
    std::fprintf(stderr, "\n*** fuzz check failed at %s:%d: %s\n    %s\n", file, line, condition, detail.c_str());
    if (!CurrentInputName().empty()) std::fprintf(stderr, "    input: %s\n", CurrentInputName().c_str());
    // Flushed before abort, which need not flush stdio buffers, so the report is not lost.
    std::fflush(stderr);
    std::abort();
}

void SetCurrentInputName(const std::string& name) { CurrentInputName() = name; }

namespace {

bool& SmallPiecesAskedFor() {
    // The environment is read once, on the first call, and only the exact value "1" turns it on;
    // AskForSmallPieces can turn it on later, and nothing turns it off.
    static bool asked = [] {
        const char* value = std::getenv("HALVICOR_FUZZ_SMALL_PIECES");
        return value && std::string_view(value) == "1";
    }();
    return asked;
}

}  // namespace

void AskForSmallPieces() { SmallPiecesAskedFor() = true; }

ReadingPieces::ReadingPieces(const std::uint8_t* data, std::size_t size) {
    if (!SmallPiecesAskedFor()) return;
    // A hash of the input's bytes picks the size, so an input gets the same size on every run; 16
    // + hash % 49 lies in 16..64, e.g. a remainder of 48 gives 64.
    unsigned hash = 2166136261u;
    for (std::size_t i = 0; i < size; ++i) hash = (hash ^ data[i]) * 16777619u;
    SetTicketsPieceSizeForTesting(16 + hash % 49);
}

// Runs whether or not small pieces were asked for.
ReadingPieces::~ReadingPieces() { SetTicketsPieceSizeForTesting(0); }

std::string Printable(std::string_view bytes, std::size_t limit) {
    std::string out = "\"";
    for (std::size_t i = 0; i < bytes.size() && i < limit; ++i) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        // Quote and backslash get a backslash, printable ASCII stays, and any other byte becomes
        // \xNN, so the bytes 'a', 1 print as "a\x01".
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c >= 32 && c < 127) {
            out += static_cast<char>(c);
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02x", c);
            out += hex;
        }
    }
    out += '"';
    if (bytes.size() > limit) out += "... (" + std::to_string(bytes.size()) + " bytes)";
    return out;
}

std::uint8_t FuzzInput::byte() {
    // An exhausted input yields 0, so pick then returns low and flag returns false.
    if (bytes_.empty()) return 0;
    const auto b = static_cast<std::uint8_t>(bytes_.front());
    bytes_.remove_prefix(1);
    return b;
}

// Needs high >= low; one byte covers at most 256 values, e.g. pick(0, 4) on byte 7 gives 2, and
// pick(-2, 253) maps each byte to its own value.
int FuzzInput::pick(int low, int high) { return low + byte() % (high - low + 1); }

std::string FuzzInput::part() {
    const auto end = bytes_.find(kPartSeparator);
    std::string out(bytes_.substr(0, end));
    // With no separator, end is npos and the whole rest is consumed; otherwise the separator goes
    // too, so "ab\x1e" yields "ab" and then an empty input.
    bytes_.remove_prefix(end == std::string_view::npos ? bytes_.size() : end + 1);
    return out;
}

std::string FuzzInput::rest() {
    std::string out(bytes_);
    bytes_ = {};
    return out;
}

ScratchFolder& ScratchFolder::get() {
    static ScratchFolder folder;
    return folder;
}

ScratchFolder::ScratchFolder() {
    std::string pattern = (ScratchBase() / "halvicor-fuzz-XXXXXX").string();
    // mkdtemp fills in the XXXXXX in place, hence the mutable string; the trailing '/' lets
    // path(name) simply append.
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make the fuzz scratch folder");
    path_ = pattern + "/";
}

ScratchFolder::~ScratchFolder() {
    // Errors are swallowed so the destructor cannot throw at exit.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

ScratchFolder& ScratchFolder::clear() {
    // Only the entries go, so path_ stays valid; a failure here throws.
    for (const auto& entry : std::filesystem::directory_iterator(path_)) std::filesystem::remove_all(entry.path());
    return *this;
}

std::string ScratchFolder::madeFolder(const std::string& name) const {
    std::filesystem::create_directories(path(name));
    // canonical resolves links and dot segments, so the result may differ from path(name).
    return std::filesystem::canonical(path(name)).string() + "/";
}

std::vector<std::string> ScratchFolder::files() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path_)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

void WriteFileBytes(const std::string& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A failed open also leaves the stream failed, so it throws as well.
    if (!out) throw std::runtime_error("cannot write " + path);
}

std::string ReadFileBytes(const std::string& path) {
    // A file that cannot be opened reads as an empty string.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::map<std::string, std::string> EntriesBelow(const std::vector<std::string>& folders) {
    std::map<std::string, std::string> entries;
    for (const std::string& folder : folders) {
        for (const auto& e : std::filesystem::recursive_directory_iterator(folder)) {
            const std::string path = e.path().string();
            // Links are tested first because is_regular_file follows them; the iterator does not
            // descend into linked folders.
            if (e.is_symlink()) entries[path] = "a link";
            else if (e.is_regular_file()) entries[path] = ReadFileBytes(path);
            else entries[path] = e.is_directory() ? "a folder" : "something else";
        }
    }
    return entries;
}

bool FileIsThere(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

std::vector<std::string> ReferenceLines(std::string_view text) {
    std::vector<std::string> lines;
    std::string line;
    bool open = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // "a\r\nb\rc\n" gives a, b, c; "a\n\n" gives a and one empty line, since open is false
        // after each end.
        if (c == '\r' || c == '\n') {
            lines.push_back(line);
            line.clear();
            open = false;
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            line += c;
            open = true;
        }
    }
    if (open) lines.push_back(line);
    return lines;
}

std::string CrLfText(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) text += line + "\r\n";
    return text;
}

std::string ReferenceTrim(std::string_view text, bool startOnly) {
    while (!text.empty() && static_cast<unsigned char>(text.front()) <= ' ') text.remove_prefix(1);
    while (!startOnly && !text.empty() && static_cast<unsigned char>(text.back()) <= ' ') text.remove_suffix(1);
    return std::string(text);
}

std::string IniValueText(std::string text, bool keepLineBreaks) {
    // Breaks become "_" before the trimming, so one at an end is kept.
    if (!keepLineBreaks)
        std::replace_if(
            text.begin(), text.end(), [](char c) { return c == '\r' || c == '\n'; }, '_');
    const std::string ends = " \t\"'";
    while (!text.empty() && ends.find(text.front()) != std::string::npos) text.erase(0, 1);
    while (!text.empty() && ends.find(text.back()) != std::string::npos) text.pop_back();
    return text;
}

NumberListReading ReadNumberListText(const std::string& text) {
    try {
        return {false, "", ParseNumberList(text)};
    } catch (const ConvertError& e) {
        return {true, e.what(), {}};
    }
}

}  // namespace fuzz
