#include "inifile.h"

#include "convert.h"
#include "textfile.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <stdexcept>

namespace {

std::string trimmed(const std::string& s) {
    size_t b = 0, e = s.size();
    while (b < e && (s[b] == ' ' || s[b] == '\t')) ++b;
    while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t')) --e;
    return s.substr(b, e - b);
}

bool sameName(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

std::optional<std::string> sectionName(const std::string& line) {
    const std::string t = trimmed(line);
    if (t.size() >= 2 && t.front() == '[' && t.back() == ']') return t.substr(1, t.size() - 2);
    return std::nullopt;
}

std::optional<std::string> keyOf(const std::string& line) {
    const std::string t = trimmed(line);
    if (t.empty() || t[0] == ';') return std::nullopt;
    const auto eq = line.find('=');
    if (eq == std::string::npos) return std::nullopt;
    return trimmed(line.substr(0, eq));
}

std::vector<std::string> loadLines(const std::string& path) {
    if (path.empty() || !FileExists(path)) return {};
    try {
        return ReadLines(path);
    } catch (const FileError&) {
        return {};
    }
}

// Index range [begin, end) of the section's body lines, begin = line after the header.
struct SectionSpan {
    size_t header;
    size_t begin;
    size_t end;
};

std::optional<SectionSpan> findSection(const std::vector<std::string>& lines, const std::string& section) {
    for (size_t i = 0; i < lines.size(); ++i) {
        const auto name = sectionName(lines[i]);
        if (!name || !sameName(*name, section)) continue;
        size_t j = i + 1;
        while (j < lines.size() && !sectionName(lines[j])) ++j;
        return SectionSpan{i, i + 1, j};
    }
    return std::nullopt;
}

// Keys are compared without the blanks around them, as keyOf reads them.
std::optional<size_t> findKey(const std::vector<std::string>& lines, const SectionSpan& span, const std::string& key) {
    const std::string bare = trimmed(key);
    for (size_t i = span.begin; i < span.end; ++i) {
        const auto k = keyOf(lines[i]);
        if (k && sameName(*k, bare)) return i;
    }
    return std::nullopt;
}

std::string unquoted(std::string value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

// The lines of a file about to be rewritten: a missing file is empty, but one
// that exists and cannot be read is an error, so that it is never replaced by
// what an empty read would make of it.
std::vector<std::string> loadLinesForWriting(const std::string& path) {
    if (path.empty() || !FileExists(path)) return {};
    return ReadLines(path);
}

bool holdsLineBreak(const std::string& s) { return s.find_first_of("\r\n") != std::string::npos; }

void checkHoldable(const IniFile::Entry& e) {
    if (holdsLineBreak(e.section) || e.section.find(']') != std::string::npos) {
        throw std::invalid_argument("The INI section name \"" + e.section + "\" cannot be stored.");
    }
    // A key read back as a section header or a comment line would be lost.
    const std::string key = trimmed(e.key);
    if (key.empty() || key.front() == '[' || key.front() == ';' || e.key.find('=') != std::string::npos ||
        holdsLineBreak(e.key)) {
        throw std::invalid_argument("The INI key \"" + e.key + "\" cannot be stored.");
    }
    if (holdsLineBreak(e.value)) {
        throw std::invalid_argument("The value of the INI key \"" + e.key + "\" holds a line break and cannot be stored.");
    }
}

void setValue(std::vector<std::string>& lines, const IniFile::Entry& e) {
    const std::string entry = e.key + "=" + e.value;
    if (const auto span = findSection(lines, e.section)) {
        if (const auto at = findKey(lines, *span, e.key)) {
            lines[*at] = entry;
        } else {
            // After the section's last non-blank line.
            size_t insertAt = span->end;
            while (insertAt > span->begin && trimmed(lines[insertAt - 1]).empty()) --insertAt;
            lines.insert(lines.begin() + static_cast<long>(insertAt), entry);
        }
    } else {
        lines.push_back("[" + e.section + "]");
        lines.push_back(entry);
    }
}

}  // namespace

std::string IniFile::ReadString(const std::string& section, const std::string& key, const std::string& fallback) const {
    const auto lines = loadLines(path_);
    const auto span = findSection(lines, section);
    if (!span) return fallback;
    const auto at = findKey(lines, *span, key);
    if (!at) return fallback;
    const std::string& line = lines[*at];
    return unquoted(trimmed(line.substr(line.find('=') + 1)));
}

int IniFile::ReadInteger(const std::string& section, const std::string& key, int fallback) const {
    const std::string text = ReadString(section, key, "");
    return text.empty() ? fallback : StrToIntDef(text, fallback);
}

bool IniFile::ReadBool(const std::string& section, const std::string& key, bool fallback) const {
    return ReadInteger(section, key, fallback ? 1 : 0) != 0;
}

bool IniFile::SectionExists(const std::string& section) const {
    return findSection(loadLines(path_), section).has_value();
}

bool IniFile::ValueExists(const std::string& section, const std::string& key) const {
    const auto lines = loadLines(path_);
    const auto span = findSection(lines, section);
    return span && findKey(lines, *span, key).has_value();
}

std::vector<std::string> IniFile::ReadSectionKeys(const std::string& section) const {
    const auto lines = loadLines(path_);
    std::vector<std::string> keys;
    if (const auto span = findSection(lines, section)) {
        for (size_t i = span->begin; i < span->end; ++i) {
            if (const auto k = keyOf(lines[i])) keys.push_back(*k);
        }
    }
    return keys;
}

void IniFile::WriteString(const std::string& section, const std::string& key, const std::string& value) {
    WriteValues({{section, key, value}});
}

void IniFile::WriteValues(const std::vector<Entry>& entries) {
    for (const Entry& e : entries) checkHoldable(e);
    auto lines = loadLinesForWriting(path_);
    for (const Entry& e : entries) setValue(lines, e);
    WriteLinesAtomically(path_, lines);
}

void IniFile::WriteInteger(const std::string& section, const std::string& key, int value) {
    WriteString(section, key, IntToStr(value));
}

void IniFile::WriteBool(const std::string& section, const std::string& key, bool value) {
    WriteString(section, key, value ? "1" : "0");
}

void IniFile::EraseSection(const std::string& section) {
    auto lines = loadLines(path_);
    const auto span = findSection(lines, section);
    if (!span) return;
    lines.erase(lines.begin() + static_cast<long>(span->header), lines.begin() + static_cast<long>(span->end));
    WriteLinesAtomically(path_, lines);
}
