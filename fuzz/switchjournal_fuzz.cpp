// The switch journal a start finds in the program folder (app/switchjournal.h),
// whatever it holds, over a program folder and a folder of the user's with
// new files, kept rows and the user's own files. The start either settles it
// (the journal goes) or sets it aside whole (renamed, byte for byte, with a
// message naming it), never both and never neither. A journal set aside, and
// any journal not headed by this version's form and this program folder,
// changes nothing at all; a journal settled changes only files it names.
//   input: a byte whose bit 0 picks the raw form (the rest is the journal's
//   bytes) or the built form: then a byte whose bit 0 writes this version's
//   head, and records from the rest, each a kind byte, then for each field a
//   byte that picks a path, a table, or an identity (as it is now of one of the
//   paths, or one that is no file's).
#include "app/fileswitch.h"
#include "fuzz/support/fuzzsupport.h"
#include "platform/paths.h"

#include <filesystem>
#include <map>
#include <set>

#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

const std::string kToken = "0123456789abcdef";

using Layout = fuzz::ProgramAndUserFolders;

Layout LayOut(const fuzz::ScratchFolder& scratch) {
    scratch.madeFolder("program/Data");
    scratch.madeFolder("user/Mine");
    Layout layout{scratch.madeFolder("program"), scratch.madeFolder("user"), {}};
    const std::string& p = layout.program;
    const std::string& u = layout.user;
    const std::string staged = ".new-77777-" + kToken;
    const std::string database = fuzz::ReadFileBytes(std::string(HALVICOR_SHIPPED_DIR) + "/Data/Filters_Data.mdb");
    const std::map<std::string, std::string> files{
        {p + "randomlines.txt", "old lines"},
        {p + "randomlines.txt" + staged, "new lines"},
        {p + "Data/Tickets.Txt", "old tickets"},
        {p + "Data/Filters_Data.mdb", database},
        {p + "Data/Filters_Data.mdb" + staged, database},
        {u + "Mine.pr2", "the user's project"},
        {u + "Mine/Tickets.Txt", "the user's tickets"},
        {u + "Mine/Tickets.Txt" + staged, "new tickets"},
        {u + "a.txt", "the user's a"},
        {u + "a.txt" + staged, "the user's other a"},
        {u + "empty" + staged, ""},
    };
    for (const auto& [path, bytes] : files) fuzz::WriteFileBytes(path, bytes);
    layout.paths = {p + "randomlines.txt",
                    p + "randomlines.txt" + staged,
                    p + "Data/Tickets.Txt",
                    p + "Data/Tickets.Txt" + staged,
                    p + "Data/Filters_Data.mdb",
                    p + "Data/Filters_Data.mdb" + staged,
                    u + "Mine.pr2",
                    u + "Mine/Tickets.Txt",
                    u + "Mine/Tickets.Txt" + staged,
                    u + "Mine/",
                    u + "Mine" + staged + "/",
                    p + "Drawings/x.dat",
                    u + "a.txt",
                    u + "a.txt" + staged,
                    u + "empty" + staged,
                    p + "Ohio Midday Pick-3/Current_Set.ini",
                    "relative/Tickets.Txt",
                    p + "Data/../randomlines.txt"};
    return layout;
}

// The identity fields of what is at the path now (none when nothing is).
std::vector<std::string> IdentityNow(const std::string& path, bool whole) {
    struct stat st {};
    if (::lstat(WithoutTrailingSlash(path).c_str(), &st) != 0) return {"1", "2", "3", "4"};
    return IdentityFields(IdentityOfStatus(st), whole);
}

const std::vector<std::string> kKinds{"journal", "program", "process", "project",  "filter-set", "own",
                                      "before",  "absent",  "file",    "made",     "whole",      "remove",
                                      "folder",  "scratch", "rows",    "complete", "rename"};

std::string BuiltJournal(fuzz::FuzzInput& input, const Layout& layout) {
    std::vector<RecordLine> records;
    if (input.flag()) records = {{"journal", {"2"}}, {"program", {layout.program}}, {"process", {"77777"}}};
    const auto path = [&] {
        const int pick = input.pick(0, static_cast<int>(layout.paths.size()));
        return pick < static_cast<int>(layout.paths.size()) ? layout.paths[static_cast<size_t>(pick)] : layout.user;
    };
    while (!input.empty() && records.size() < 64) {
        RecordLine r{kKinds[static_cast<size_t>(input.pick(0, static_cast<int>(kKinds.size()) - 1))], {}};
        if (r.kind == "journal") r.fields = {input.flag() ? "2" : "1"};
        else if (r.kind == "process") r.fields = {std::to_string(input.pick(0, 3))};
        else if (r.kind == "complete") r.fields = {};
        else if (r.kind == "rows") r.fields = {path(), input.flag() ? "Filters" : "filters", path()};
        else if (r.kind == "file" || r.kind == "folder") r.fields = {path(), path()};
        else r.fields = {path()};
        if (r.kind == "before" || r.kind == "made" || r.kind == "whole") {
            const bool whole = r.kind != "made";
            const std::string of = input.flag() ? r.fields[0] : path();
            for (const std::string& field : IdentityNow(of, whole)) r.fields.push_back(field);
        }
        records.push_back(r);
    }
    std::string text;
    for (const RecordLine& r : records) text += RecordLineText(r);
    return text;
}

// The paths the journal's whole records name (as far as they can be read).
std::set<std::string> NamedPaths(const std::string& text) {
    std::set<std::string> named;
    if (const auto records = ParseRecordLines(text)) {
        for (const RecordLine& r : *records)
            for (const std::string& field : r.fields) named.insert(WithoutTrailingSlash(field));
    }
    return named;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzInput input(data, size);
    fuzz::ScratchFolder& scratch = fuzz::ScratchFolder::get().clear();
    const Layout layout = LayOut(scratch);
    const std::string text = input.flag() ? input.rest() : BuiltJournal(input, layout);
    const std::string journal = layout.program + kSwitchJournalName;
    const std::string aside = layout.program + "Switch_Journal.damaged.txt";
    fuzz::WriteFileBytes(journal, text);
    std::map<std::string, std::string> before = fuzz::EntriesBelow({layout.program, layout.user});
    before.erase(journal);
    const std::string what = "the journal " + fuzz::Printable(text);

    std::string message;
    try {
        message = FinishInterruptedSwitch(layout.program);
    } catch (const std::exception& e) {
        FUZZ_CHECK(false, what + ": the start failed: " + e.what());
    }
    std::map<std::string, std::string> after = fuzz::EntriesBelow({layout.program, layout.user});
    FUZZ_CHECK(!fuzz::FileIsThere(journal), what + " was left in place");
    const bool headed = text.starts_with("journal\t2\r\nprogram\t" + layout.program + "\r\n");
    if (!message.empty()) {
        FUZZ_CHECK(message.find("\"" + journal + "\"") != std::string::npos, what + ": " + message);
        FUZZ_CHECK(message.find("set aside as \"" + aside + "\"") != std::string::npos, what + ": " + message);
        FUZZ_CHECK(after[aside] == text, what + " was not set aside byte for byte");
        after.erase(aside);
        FUZZ_CHECK(after == before, what + " was set aside, but it changed files");
        return 0;
    }
    FUZZ_CHECK(headed, what + " was acted on without this version's head");
    // Files no switch may change: none is a project's, a filter set's or the program's own.
    for (const std::string& untouchable : {layout.user + "a.txt", layout.user + "a.txt.new-77777-" + kToken,
                                           layout.user + "empty.new-77777-" + kToken}) {
        FUZZ_CHECK(after[untouchable] == before[untouchable], what + " changed " + untouchable);
    }
    const std::set<std::string> named = NamedPaths(text);
    for (const auto& [path, bytes] : before) {
        const auto now = after.find(path);
        FUZZ_CHECK((now != after.end() && now->second == bytes) || named.count(path),
                   what + " changed " + path + ", which it does not name");
    }
    for (const auto& [path, bytes] : after) {
        FUZZ_CHECK(before.count(path) || named.count(path), what + " made " + path + ", which it does not name");
    }
    return 0;
}
