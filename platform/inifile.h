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
    void WriteString(const std::string& section, const std::string& key, const std::string& value);
    void WriteInteger(const std::string& section, const std::string& key, int value);
    void WriteBool(const std::string& section, const std::string& key, bool value);
    void EraseSection(const std::string& section);

private:
    std::string path_;
};

// Several writes to one INI file that reach the disk once: the file is read
// when the batch is made, the writes change it in memory, save() replaces it.
class IniBatch {
public:
    explicit IniBatch(std::string path);

    void WriteString(const std::string& section, const std::string& key, const std::string& value);
    void WriteInteger(const std::string& section, const std::string& key, int value);
    // Replaces the file with the edited lines (nothing is written before).
    void save();

private:
    std::string path_;
    std::vector<std::string> lines_;
};
