#pragma once
// INI files as Windows reads and writes them: case-insensitive sections and
// keys, CR LF lines, every other line of the file kept in its place.
#include <string>
#include <vector>

class IniFile {
public:
    explicit IniFile(std::string path = {}) : path_(std::move(path)) {}

    void setPath(const std::string& path) { path_ = path; }
    const std::string& path() const { return path_; }

    // A missing file, section or key gives `fallback`. Values come back
    // without surrounding blanks and without one pair of enclosing quotes.
    std::string ReadString(const std::string& section, const std::string& key, const std::string& fallback) const;
    int ReadInteger(const std::string& section, const std::string& key, int fallback) const;
    bool ReadBool(const std::string& section, const std::string& key, bool fallback) const;
    bool SectionExists(const std::string& section) const;
    bool ValueExists(const std::string& section, const std::string& key) const;
    std::vector<std::string> ReadSectionKeys(const std::string& section) const;

    // Each write updates the file on disk at once (the file is replaced whole).
    // A file that exists but cannot be read is an error (FileError) and is not
    // rewritten. A key that is blank, starts with "[" or ";" (after its
    // blanks) or holds "=", a key or value holding a line break, or a section
    // name holding "]" or a line break, cannot be held by the format:
    // std::invalid_argument, and nothing is written. Keys are looked up
    // without the blanks around them.
    void WriteString(const std::string& section, const std::string& key, const std::string& value);
    void WriteInteger(const std::string& section, const std::string& key, int value);
    void WriteBool(const std::string& section, const std::string& key, bool value);
    void EraseSection(const std::string& section);

    // Several keys in one rewrite of the file, in the order given.
    struct Entry {
        std::string section;
        std::string key;
        std::string value;
    };
    void WriteValues(const std::vector<Entry>& entries);

private:
    std::string path_;
};
