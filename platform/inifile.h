#pragma once
// INI files as Windows reads and writes them: case-insensitive sections and
// keys, CR LF lines, every other line of the file kept in its place.
#include <deque>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "textfile.h"

// A settings file that exists but cannot be read, or a key or value that the
// file's syntax cannot hold. The message says which.
class IniError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One IniFile reads its file once and keeps the lines while the file stays
// as it was (the same file, size and times of change), so that a command that
// reads many keys reads the file once.
class IniFile {
public:
    explicit IniFile(std::string path = {}) : path_(std::move(path)) {}

    const std::string& path() const { return path_; }

    // A missing file, section or key gives `fallback`. Values come back
    // without surrounding blanks and without one pair of enclosing quotes.
    // A file that exists but cannot be read throws IniError.
    std::string readString(const std::string& section, const std::string& key, const std::string& fallback) const;
    int readInteger(const std::string& section, const std::string& key, int fallback) const;
    // A 64-bit integer (a count that may pass 2^31); one that does not parse gives `fallback`.
    long long readInt64(const std::string& section, const std::string& key, long long fallback) const;
    bool readBool(const std::string& section, const std::string& key, bool fallback) const;
    bool sectionExists(const std::string& section) const;
    bool valueExists(const std::string& section, const std::string& key) const;

    // Each write replaces the file whole at once, or, inside a Batch, once when
    // the batch is committed. A file that exists but cannot be read is never
    // rewritten: the write throws IniError. So does a section or value holding a
    // line break, or a key that begins with "[" or ";" or holds "=" or a line
    // break; the file then stays as it was.
    void writeString(const std::string& section, const std::string& key, const std::string& value);
    void writeInteger(const std::string& section, const std::string& key, long long value);
    void writeBool(const std::string& section, const std::string& key, bool value);
    void eraseSection(const std::string& section);

    // Several keys in one rewrite of the file, in the order given (a Batch of
    // their writes); a key or value the format cannot hold writes nothing.
    struct Entry {
        std::string section;
        std::string key;
        std::string value;
    };
    void writeValues(const std::vector<Entry>& entries);

    // The writes of one command: the file is read once when the batch starts,
    // reads and writes of this IniFile then see the batch's lines, and commit()
    // writes the file once. Without commit() (an exception on the way) the
    // writes are dropped and the file stays as it was. One batch at a time.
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
    // The file's lines: read when first asked for, then again only once the
    // file has changed; inside a batch, the batch's lines.
    const std::vector<std::string_view>& lines() const;
    std::vector<std::string_view>& linesToChange();
    // A line made by a write, kept for as long as the lines are.
    std::string_view keep(std::string line);
    // The lines were changed: written to the file, or kept for the batch's commit.
    void changed();

    std::string path_;
    // The lines point into the file's bytes as read, or into the lines the
    // writes made since: one block for the file, not one per line.
    struct Storage {
        std::string text;
        std::deque<std::string> added;
    };
    mutable std::unique_ptr<Storage> storage_;
    mutable std::vector<std::string_view> lines_;
    mutable std::optional<FileVersion> readVersion_;  // of the file the lines came from
    mutable bool read_ = false;
    bool inBatch_ = false;
    bool batchChanged_ = false;
};

// One key of a settings record: its section, its name and the member of the
// record that holds its value. A record's keys form one table, in the order
// they are written.
struct IniSetting {
    enum class Use { ReadWrite, ReadOnly, WriteOnly };
    std::string section;
    std::string key;
    std::variant<int*, long long*, bool*, std::string*> value;
    Use use = Use::ReadWrite;
};

// Reads every key of the table that is not write-only into its member, in one
// read of the file; a missing file, section or key leaves the member's value
// (its default).
void ReadSettings(const std::string& path, const std::vector<IniSetting>& settings);
// Writes every key of the table that is not read-only, in the table's order:
// into the file in one replacement of it, or through an INI file the caller
// holds (inside its batch, if any).
void WriteSettings(const std::string& path, const std::vector<IniSetting>& settings);
void WriteSettings(IniFile& ini, const std::vector<IniSetting>& settings);
