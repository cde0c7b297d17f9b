#pragma once
// INI files as Windows reads and writes them: case-insensitive sections and
// keys, CR LF lines, every other line of the file kept in its place.
#include <optional>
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

    // Each write replaces the file whole at once, or, inside a Batch, once when
    // the batch is committed.
    void WriteString(const std::string& section, const std::string& key, const std::string& value);
    void WriteInteger(const std::string& section, const std::string& key, int value);
    void WriteBool(const std::string& section, const std::string& key, bool value);
    void EraseSection(const std::string& section);

    // The writes of one command: the file is read once when the batch starts,
    // reads and writes of this IniFile then see the batch's lines, and commit()
    // writes the file once. Without commit() the writes are dropped and the
    // file stays as it was. One batch at a time.
    class Batch {
    public:
        explicit Batch(IniFile& ini);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
        void commit();

    private:
        IniFile& ini_;
    };

private:
    std::vector<std::string> lines() const;
    void store(std::vector<std::string> lines);

    std::string path_;
    std::optional<std::vector<std::string>> batchLines_;
    bool batchChanged_ = false;
};
