/*
 * Reads and writes an INI file as a list of line views. lines() loads the bytes once and loads
 * them again only when FileVersionOf reports another version than at the last read. Each write
 * edits the views, then changed() rewrites the whole file. The views point into one Storage block:
 * the file's text plus a deque of lines the writes made, so the block must outlive them. A Batch
 * freezes the lines, so many reads and writes cost one read and, on commit(), one rewrite.
 */
#include "inifile.h"

#include "convert.h"
#include "textfile.h"

#include <algorithm>
#include <optional>

namespace {

// Strips spaces and tabs only, from both ends; an all-blank line gives an empty view.
std::string_view Trimmed(std::string_view s) {
    size_t b = 0, e = s.size();
    while (b < e && (s[b] == ' ' || s[b] == '\t')) ++b;
    while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t')) --e;
    return s.substr(b, e - b);
}

// The name between the brackets keeps its inner blanks: "[ A ]" names " A ".
std::optional<std::string_view> SectionName(std::string_view line) {
    const std::string_view t = Trimmed(line);
    if (t.size() >= 2 && t.front() == '[' && t.back() == ']') return t.substr(1, t.size() - 2);
    return std::nullopt;
}

// A line has a key when it is not blank, does not start with ";" after its blanks, and holds "=";
// the key is the trimmed text before the first "=", and may be empty, as in "=x".
std::optional<std::string_view> KeyOf(std::string_view line) {
    const std::string_view t = Trimmed(line);
    if (t.empty() || t[0] == ';') return std::nullopt;
    const auto eq = line.find('=');
    if (eq == std::string_view::npos) return std::nullopt;
    return Trimmed(line.substr(0, eq));
}

// The file's bytes; a missing file has none. Anything else at the path that
// cannot be read (a file without permission, a folder, a loop of links) is an
// error, so that no write replaces it with the few keys it sets.
std::string LoadText(const std::string& path) {
    if (path.empty()) return {};
    // What is at the path is asked only once it cannot be read.
    const auto unreadable = [&path] {
        const std::string problem = NotAFileProblem(path);
        return IniError("The settings file \"" + path + "\" cannot be read." +
                        (problem.empty() ? "" : " (" + problem + ")"));
    };
    switch (FileAccessOf(path)) {
        case FileAccess::Missing: return {};
        case FileAccess::Unreadable: throw unreadable();
        case FileAccess::Readable: break;
    }
    try {
        return ReadWholeFile(path);
    } catch (const FileError&) {
        throw unreadable();
    }
}

bool HoldsLineBreak(const std::string& text) { return text.find_first_of("\r\n") != std::string::npos; }

// Refuses what would read back as something else: a section or value split over
// two lines, a key that reads as a section header or a comment, or that ends early.
void RequireWritable(const std::string& path, const std::string& section, const std::string& key,
                     const std::string& value) {
    if (HoldsLineBreak(section) || section.find(']') != std::string::npos) {
        throw IniError("Cannot write to \"" + path + "\": a section name may not hold \"]\" or a line break.");
    }
    // The trimmed key is checked because that is what reads back: "  ;k" would read as a comment.
    const std::string_view bare = Trimmed(key);
    if (bare.empty() || HoldsLineBreak(key) || key.find('=') != std::string::npos || bare.front() == '[' ||
        bare.front() == ';') {
        throw IniError("Cannot write the key \"" + key + "\" to \"" + path +
                       "\": a key may not be blank, begin with \"[\" or \";\", nor hold \"=\" or a line break.");
    }
    if (HoldsLineBreak(value)) {
        throw IniError("Cannot write the value of \"" + key + "\" to \"" + path +
                       "\": a value may not hold a line break.");
    }
}

// Index range [begin, end) of the section's body lines, begin = line after the header.
struct SectionSpan {
    size_t header;
    size_t begin;
    size_t end;
};

// Only the first header with a matching name counts, and its body runs to the next header or to
// the end. For the lines "[A]", "x=1", "[B]" and section A, the span is header 0, begin 1, end 2.
std::optional<SectionSpan> FindSection(const std::vector<std::string_view>& lines, const std::string& section) {
    for (size_t i = 0; i < lines.size(); ++i) {
        const auto name = SectionName(lines[i]);
        if (!name || !SameText(*name, section)) continue;
        size_t j = i + 1;
        while (j < lines.size() && !SectionName(lines[j])) ++j;
        return SectionSpan{i, i + 1, j};
    }
    return std::nullopt;
}

// Keys are found without the blanks around them, as they are read.
std::optional<size_t> FindKey(const std::vector<std::string_view>& lines, const SectionSpan& span,
                              const std::string& key) {
    // The first matching key in the body wins; later duplicates are never read or written.
    const std::string_view bare = Trimmed(key);
    for (size_t i = span.begin; i < span.end; ++i) {
        const auto k = KeyOf(lines[i]);
        if (k && SameText(*k, bare)) return i;
    }
    return std::nullopt;
}

// Only one pair of matching quotes goes: "'ab'" gives ab, while "'ab\"" and a lone quote stay as
// they are.
std::string Unquoted(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
        value = value.substr(1, value.size() - 2);
    }
    return std::string(value);
}

}  // namespace

const std::vector<std::string_view>& IniFile::lines() const {
    if (inBatch_) return lines_;
    // An empty path has no version; any difference from the version of the last read loads the
    // file again.
    std::optional<FileVersion> version = path_.empty() ? std::nullopt : FileVersionOf(path_);
    if (!read_ || readVersion_ != version) {
        read_ = false;
        // If LoadText throws, read_ stays false and no view points into the storage being
        // released, so the next call tries again.
        lines_ = {};  // the old lines go before the new ones come
        storage_ = std::make_unique<Storage>();
        storage_->text = LoadText(path_);
        lines_ = SplitLineViews(storage_->text);
        readVersion_ = version;
        read_ = true;
    }
    return lines_;
}

// Refreshes the lines first, so an edit starts from the file as it is now and storage_ exists for
// keep().
std::vector<std::string_view>& IniFile::linesToChange() {
    lines();
    return lines_;
}

// A deque never moves its existing elements when one is added, so views handed out earlier stay
// valid.
std::string_view IniFile::keep(std::string line) { return storage_->added.emplace_back(std::move(line)); }

void IniFile::changed() {
    if (inBatch_) {
        batchChanged_ = true;
        return;
    }
    try {
        WriteLineViewsAtomically(path_, lines_);
    } catch (...) {
        read_ = false;  // the lines hold what the file does not
        throw;
    }
    // Records the version just written, so the next lines() keeps these views instead of reading
    // the file back.
    readVersion_ = FileVersionOf(path_);
}

std::string IniFile::readString(const std::string& section, const std::string& key, const std::string& fallback) const {
    const auto& lines = this->lines();
    const auto span = FindSection(lines, section);
    if (!span) return fallback;
    const auto at = FindKey(lines, *span, key);
    if (!at) return fallback;
    const std::string_view line = lines[*at];
    // The matched line holds "=", so the value starts after it: " k = 'a b' " gives a b.
    return Unquoted(Trimmed(line.substr(line.find('=') + 1)));
}

int IniFile::readInteger(const std::string& section, const std::string& key, int fallback) const {
    // An empty or missing value gives fallback without parsing; any other text goes to StrToIntDef
    // with the same fallback.
    const std::string text = readString(section, key, "");
    return text.empty() ? fallback : StrToIntDef(text, fallback);
}

long long IniFile::readInt64(const std::string& section, const std::string& key, long long fallback) const {
    const std::string text = readString(section, key, "");
    return text.empty() ? fallback : StrToInt64Def(text, fallback);
}

bool IniFile::readBool(const std::string& section, const std::string& key, bool fallback) const {
    // The fallback travels as 1 or 0, and any nonzero number reads as true: "2" and "-1" both give
    // true.
    return readInteger(section, key, fallback ? 1 : 0) != 0;
}

bool IniFile::sectionExists(const std::string& section) const { return FindSection(lines(), section).has_value(); }

bool IniFile::valueExists(const std::string& section, const std::string& key) const {
    const auto& lines = this->lines();
    const auto span = FindSection(lines, section);
    return span && FindKey(lines, *span, key).has_value();
}

void IniFile::writeString(const std::string& section, const std::string& key, const std::string& value) {
    // Checked before the lines are touched, so a refused write leaves the lines and the file as
    // they were.
    RequireWritable(path_, section, key, value);
    auto& lines = linesToChange();
    const std::string_view entry = keep(key + "=" + value);
    if (const auto span = FindSection(lines, section)) {
        if (const auto at = FindKey(lines, *span, key)) {
            lines[*at] = entry;
        } else {
            // After the section's last non-blank line.
            size_t insertAt = span->end;
            while (insertAt > span->begin && Trimmed(lines[insertAt - 1]).empty()) --insertAt;
            // With the body "a=1", "" before the next header, insertAt steps back over the blank
            // line and the key lands right after "a=1".
            lines.insert(lines.begin() + static_cast<long>(insertAt), entry);
        }
    } else {
        // A missing section is added at the file's end: its header, then the key.
        lines.push_back(keep("[" + section + "]"));
        lines.push_back(entry);
    }
    changed();
}

void IniFile::writeInteger(const std::string& section, const std::string& key, long long value) {
    writeString(section, key, IntToStr(value));
}

void IniFile::writeBool(const std::string& section, const std::string& key, bool value) {
    writeString(section, key, value ? "1" : "0");
}

void IniFile::eraseSection(const std::string& section) {
    auto& lines = linesToChange();
    const auto span = FindSection(lines, section);
    if (!span) return;
    // Only the first matching section goes, from its header through its body; a repeated header
    // later in the file stays. A missing section writes nothing.
    lines.erase(lines.begin() + static_cast<long>(span->header), lines.begin() + static_cast<long>(span->end));
    changed();
}

IniFile::Batch::Batch(IniFile& ini) : ini_(ini) {
    // Batches do not nest: a second one on the same IniFile throws before it changes anything.
    if (ini_.inBatch_) throw std::logic_error("A batch of writes to \"" + ini_.path_ + "\" is already open.");
    // The lines are read before inBatch_ is set, since inside a batch lines() no longer looks at
    // the file.
    ini_.lines();
    ini_.inBatch_ = true;
    ini_.batchChanged_ = false;
}

IniFile::Batch::~Batch() {
    if (!ini_.inBatch_) return;
    ini_.inBatch_ = false;
    if (ini_.batchChanged_) ini_.read_ = false;  // writes dropped: the file is read again
    ini_.batchChanged_ = false;
}

void IniFile::Batch::commit() {
    if (!ini_.inBatch_) return;
    // inBatch_ goes false before changed(), so changed() writes the file rather than only marking
    // the batch; if that write throws, the lines are read again.
    ini_.inBatch_ = false;
    if (!ini_.batchChanged_) return;
    ini_.batchChanged_ = false;
    ini_.changed();
}

void IniFile::writeValues(const std::vector<Entry>& entries) {
    // An IniError from any entry ends the loop, and the batch's destructor then drops the earlier
    // writes.
    Batch batch(*this);
    for (const Entry& e : entries) writeString(e.section, e.key, e.value);
    batch.commit();
}

void ReadSettings(const std::string& path, const std::vector<IniSetting>& settings) {
    IniFile ini(path);
    // Opened only so that all keys come from one read; it is never committed and, with no writes,
    // leaves the lines as read.
    const IniFile::Batch readOnce(ini);
    for (const IniSetting& s : settings) {
        if (s.use == IniSetting::Use::WriteOnly) continue;
        if (auto* number = std::get_if<int*>(&s.value)) **number = ini.readInteger(s.section, s.key, **number);
        else if (auto* count = std::get_if<long long*>(&s.value)) **count = ini.readInt64(s.section, s.key, **count);
        else if (auto* flag = std::get_if<bool*>(&s.value)) **flag = ini.readBool(s.section, s.key, **flag);
        else if (auto* text = std::get_if<std::string*>(&s.value)) **text = ini.readString(s.section, s.key, **text);
    }
}

void WriteSettings(IniFile& ini, const std::vector<IniSetting>& settings) {
    for (const IniSetting& s : settings) {
        if (s.use == IniSetting::Use::ReadOnly) continue;
        if (auto* number = std::get_if<int*>(&s.value)) ini.writeInteger(s.section, s.key, **number);
        else if (auto* count = std::get_if<long long*>(&s.value)) ini.writeInteger(s.section, s.key, **count);
        else if (auto* flag = std::get_if<bool*>(&s.value)) ini.writeBool(s.section, s.key, **flag);
        else if (auto* text = std::get_if<std::string*>(&s.value)) ini.writeString(s.section, s.key, **text);
    }
}

void WriteSettings(const std::string& path, const std::vector<IniSetting>& settings) {
    IniFile ini(path);
    // Every write lands in the batch; the one commit rewrites the file, and an exception before it
    // writes nothing.
    IniFile::Batch batch(ini);
    WriteSettings(ini, settings);
    batch.commit();
}
