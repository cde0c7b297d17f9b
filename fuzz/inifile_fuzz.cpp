// INI files: every value is read as a small reference reader of the format
// reads it; a write either refuses a section, key or value that the format
// cannot hold, leaving the file as it was, or stores it so that it reads back
// as written (without the blanks around it and one pair of enclosing quotes),
// integers and booleans as the same numbers, while every other key keeps its
// value and the file keeps CR LF lines.
#include "fuzz/support/fuzzsupport.h"
#include "platform/inifile.h"
#include "platform/textfile.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <stdexcept>

namespace {

// Checks IniFile against a small reference reader driven by fuzz input: the file may start missing
// or holding arbitrary bytes, then up to eight steps each write a batch of strings, an integer or
// a boolean, or erase a section. PairsOf lists every key in the current bytes and ReferenceValue
// says what each should read, and CheckReadsAgree compares both with IniFile before every step.
// After a write, Holdable predicts refusal exactly; a refused write must leave the file untouched,
// and a stored one must read back through ReadBack while keeping every untouched key's earlier
// value. Trimmed strips only blanks and tabs, never other whitespace.
std::string Trimmed(const std::string& s) {
    std::size_t b = 0, e = s.size();
    while (b < e && (s[b] == ' ' || s[b] == '\t')) ++b;
    while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t')) --e;
    return s.substr(b, e - b);
}

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// What a read gives for a value as written.
std::string ReadBack(const std::string& value) {
    std::string v = Trimmed(value);
    // One pair of matching quotes is dropped after trimming: `  "ab" ` reads as ab, while a lone
    // `"` or `"ab'` stays as it is.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        v = v.substr(1, v.size() - 2);
    return v;
}

bool HoldsLineBreak(const std::string& s) { return s.find_first_of("\r\n") != std::string::npos; }

// What the format cannot hold: a section name with a line break or "]"; a key
// that is blank, begins with "[" or ";" (it would read as a section or a
// comment), holds "=" or a line break; a value with a line break.
bool Holdable(const IniFile::Entry& e) {
    // Blankness and the leading "[" or ";" are judged on the trimmed key, but "=" and line breaks
    // anywhere in the raw key: " ;x" is refused because it trims to ";x".
    const std::string key = Trimmed(e.key);
    return !HoldsLineBreak(e.section) && e.section.find(']') == std::string::npos && !key.empty() &&
           key.front() != '[' && key.front() != ';' && e.key.find('=') == std::string::npos && !HoldsLineBreak(e.key) &&
           !HoldsLineBreak(e.value);
}

struct Pair {
    std::string section, key;
};

// The reference reader: the first section of that name (case ignored), in it
// the first line with "=" that is no comment and whose trimmed text before the
// "=" is the key (case ignored).
std::optional<std::string> ReferenceValue(const std::vector<std::string>& lines, const Pair& p) {
    bool inSection = false, seen = false;
    for (const std::string& line : lines) {
        const std::string t = Trimmed(line);
        if (t.size() >= 2 && t.front() == '[' && t.back() == ']') {
            // Only the first matching section counts: in "[A]", "y=1", "[a]", "x=2" a read of a/x
            // meets the second header after the first match and gives nothing.
            if (seen) return std::nullopt;
            inSection = Lower(t.substr(1, t.size() - 2)) == Lower(p.section);
            seen = inSection;
            continue;
        }
        if (!inSection || t.empty() || t.front() == ';') continue;
        // The "=" is sought in the untrimmed line; the text before it is trimmed for the compare,
        // and ReadBack trims the value after it.
        const std::size_t eq = line.find('=');
        if (eq != std::string::npos && Lower(Trimmed(line.substr(0, eq))) == Lower(Trimmed(p.key)))
            return ReadBack(line.substr(eq + 1));
    }
    return std::nullopt;
}

// Every key of every section of the file.
std::vector<Pair> PairsOf(const std::vector<std::string>& lines) {
    std::vector<Pair> pairs;
    std::optional<std::string> section;
    for (const std::string& line : lines) {
        const std::string t = Trimmed(line);
        if (t.size() >= 2 && t.front() == '[' && t.back() == ']') {
            section = t.substr(1, t.size() - 2);
        } else if (section && !t.empty() && t.front() != ';' && line.find('=') != std::string::npos) {
            pairs.push_back({*section, Trimmed(line.substr(0, line.find('=')))});
        }
    }
    return pairs;
}

// Passed as the default so that a missing key shows up as this marker and not as an empty string,
// which a present key can also read as.
const char* const kFallback = "\x01none";

void CheckReadsAgree(const IniFile& ini, const std::string& bytes, const std::string& when) {
    const auto lines = fuzz::ReferenceLines(bytes);
    for (const Pair& p : PairsOf(lines)) {
        const std::string got = ini.readString(p.section, p.key, kFallback);
        const auto expected = ReferenceValue(lines, p);
        FUZZ_CHECK(got == expected.value_or(kFallback),
                   when + ": [" + fuzz::Printable(p.section) + "] " + fuzz::Printable(p.key) + " reads " +
                       fuzz::Printable(got) + ", expected " + fuzz::Printable(expected.value_or(kFallback)) + " in " +
                       fuzz::Printable(bytes, 400));
        // Each pair comes from a section header in the file, so that section must always exist.
        FUZZ_CHECK(ini.valueExists(p.section, p.key) == expected.has_value() && ini.sectionExists(p.section),
                   when + ": exists");
    }
}

bool SameKey(const Pair& a, const IniFile::Entry& e) {
    return Lower(a.section) == Lower(e.section) && Lower(Trimmed(a.key)) == Lower(Trimmed(e.key));
}

IniFile::Entry EntryFrom(fuzz::FuzzInput& input) {
    IniFile::Entry e;
    e.section = input.part();
    e.key = input.part();
    e.value = input.part();
    return e;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzInput input(data, size);
    fuzz::ScratchFolder& scratch = fuzz::ScratchFolder::get().clear();
    const std::string path = scratch.path("t.ini");
    const bool startsMissing = input.flag();
    // When the flag is set no file is written, so IniFile is built on a path that may not exist
    // yet.
    if (!startsMissing) fuzz::WriteFileBytes(path, input.part());
    IniFile ini(path);

    for (int step = 0; step < 8 && !input.empty(); ++step) {
        const int kind = input.pick(0, 3);
        // The state before the step is captured so a refused write can be compared byte for byte
        // and untouched keys can be checked afterwards.
        const bool existed = fuzz::FileIsThere(path);
        const std::string before = existed ? fuzz::ReadFileBytes(path) : "";
        CheckReadsAgree(ini, before, "before step " + std::to_string(step));
        const auto pairsBefore = PairsOf(fuzz::ReferenceLines(before));
        std::vector<std::string> valuesBefore;
        for (const Pair& p : pairsBefore) valuesBefore.push_back(ini.readString(p.section, p.key, kFallback));

        std::vector<IniFile::Entry> entries;
        std::string failure;
        try {
            if (kind == 0) {
                // pick(1, 3) gives at least one entry, so entries.front() in the message below
                // always exists for writes.
                for (int n = input.pick(1, 3); n > 0; --n) entries.push_back(EntryFrom(input));
                ini.writeValues(entries);
            } else if (kind == 1) {
                entries.push_back(EntryFrom(input));
                // The value is replaced by a decimal int so std::stoi reads it back exactly and
                // readInteger can be compared with it.
                entries.back().value = std::to_string(static_cast<int>(std::hash<std::string>{}(entries.back().value)));
                ini.writeInteger(entries.back().section, entries.back().key, std::stoi(entries.back().value));
            } else if (kind == 2) {
                entries.push_back(EntryFrom(input));
                // An odd-length value becomes "1" (true), an even one "0" (false).
                entries.back().value = entries.back().value.size() % 2 ? "1" : "0";
                ini.writeBool(entries.back().section, entries.back().key, entries.back().value == "1");
            } else {
                const std::string section = input.part();
                ini.eraseSection(section);
                const std::string after = fuzz::FileIsThere(path) ? fuzz::ReadFileBytes(path) : "";
                for (std::size_t i = 0; i < pairsBefore.size(); ++i) {
                    // Keys of the erased section are skipped, matched ignoring case as the reader
                    // does; every other key must keep its earlier value.
                    if (Lower(pairsBefore[i].section) == Lower(section)) continue;
                    FUZZ_CHECK(
                        ini.readString(pairsBefore[i].section, pairsBefore[i].key, kFallback) == valuesBefore[i],
                        "erasing [" + fuzz::Printable(section) + "] changed " + fuzz::Printable(pairsBefore[i].key));
                }
                // An erase cannot be refused, so the refusal and read-back checks below are
                // skipped.
                continue;
            }
        } catch (const IniError& e) {
            failure = e.what();
        }

        const bool allHoldable = std::all_of(entries.begin(), entries.end(), Holdable);
        const std::string what = "step " + std::to_string(step) + " writing " + std::to_string(entries.size()) +
                                 " entries, first [" + fuzz::Printable(entries.front().section) + "] " +
                                 fuzz::Printable(entries.front().key) + "=" + fuzz::Printable(entries.front().value);
        // A write must be refused exactly when at least one of its entries is not holdable; stored
        // and refused both fail the check when the prediction differs.
        FUZZ_CHECK(failure.empty() == allHoldable, what + (failure.empty() ? ": stored" : ": refused: " + failure));
        if (!failure.empty()) {
            // A refused write must neither create nor delete the file, nor change its bytes.
            FUZZ_CHECK(fuzz::FileIsThere(path) == existed && (!existed || fuzz::ReadFileBytes(path) == before),
                       what + ": a refused write changed the file");
            continue;
        }
        const std::string after = fuzz::ReadFileBytes(path);
        // The stored file must equal its own lines rejoined with CR LF, so any lone LF or CR
        // breaks the check.
        FUZZ_CHECK(after == JoinLinesCrLf(SplitLines(after)),
                   what + ": lines are not CR LF: " + fuzz::Printable(after));
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const IniFile::Entry& e = entries[i];
            // A later entry with the same key, case and blanks ignored, replaces an earlier one:
            // for [s]k=1 then [S] K =2 only the second is checked, reading 2.
            const bool overwritten = std::any_of(entries.begin() + static_cast<long>(i) + 1, entries.end(),
                                                 [&](const IniFile::Entry& later) {
                                                     return SameKey({later.section, later.key}, e);
                                                 });
            if (overwritten) continue;
            const std::string got = ini.readString(e.section, e.key, kFallback);
            FUZZ_CHECK(got == ReadBack(e.value), what + ": entry " + std::to_string(i) + " reads back as " +
                                                     fuzz::Printable(got) + " in " + fuzz::Printable(after, 400));
            if (kind == 1) FUZZ_CHECK(ini.readInteger(e.section, e.key, 0) == std::stoi(e.value), what + ": integer");
            // The default is the opposite of the expected result, so a missing key cannot pass by
            // accident.
            if (kind == 2)
                FUZZ_CHECK(ini.readBool(e.section, e.key, e.value != "1") == (e.value == "1"), what + ": boolean");
        }
        for (std::size_t i = 0; i < pairsBefore.size(); ++i) {
            const Pair& p = pairsBefore[i];
            // Keys the write touched are skipped; all others must read as they did before the
            // step.
            if (std::any_of(entries.begin(), entries.end(), [&](const IniFile::Entry& e) { return SameKey(p, e); }))
                continue;
            const std::string got = ini.readString(p.section, p.key, kFallback);
            FUZZ_CHECK(got == valuesBefore[i], what + ": [" + fuzz::Printable(p.section) + "] " +
                                                   fuzz::Printable(p.key) + " changed from " +
                                                   fuzz::Printable(valuesBefore[i]) + " to " + fuzz::Printable(got) +
                                                   " in " + fuzz::Printable(after, 400));
        }
    }
    return 0;
}
