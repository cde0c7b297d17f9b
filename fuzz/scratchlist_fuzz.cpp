// The scratch list of a run that ended (platform/scratchfiles.h), whatever it
// holds, over a program folder and a folder of the user's with scratch files
// of that run (empty and written), of another run, and the user's own files,
// one with a name like a scratch file's and one a link. The start either acts
// on the list (it goes) or sets it aside whole (renamed, byte for byte), never
// both and never neither. A list set aside, or one not headed by this
// version's form and this program folder, removes nothing; a list acted on
// removes only files it names that are scratch files of its run and either
// were recorded made with the device and inode they have, or are empty. No
// other file changes. A run lock that is no file is set aside first.
//   input: a byte whose bit 0 picks the raw form (the rest is the list's
//   bytes) or the built form, bit 1 puts a folder at the run's lock; in the
//   built form, a byte whose bit 0 writes this version's head, then records
//   from the rest, each a kind byte, a byte that picks a path, and for "made"
//   a byte that picks whose identity it records.
#include "fuzz/support/fuzzsupport.h"
#include "platform/paths.h"
#include "platform/process.h"
#include "platform/programfolder.h"
#include "platform/scratchfiles.h"
#include "platform/textfile.h"

#include <filesystem>
#include <map>

#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

constexpr int kRun = 77777;

using Layout = fuzz::ProgramAndUserFolders;

Layout LayOut(const fuzz::ScratchFolder& scratch) {
    scratch.madeFolder("program/Data");
    Layout layout{scratch.madeFolder("program"), scratch.madeFolder("user"), {}};
    const std::string& p = layout.program;
    const std::string& u = layout.user;
    const std::string run = ".new-" + std::to_string(kRun) + "-";
    const std::map<std::string, std::string> files{
        {p + "Data/Tickets.Txt", "tickets"},
        {p + "Data/Tickets.Txt" + run + "0123456789abcdef", ""},
        {p + "Data/Tickets.Txt" + run + "fedcba9876543210", "half written"},
        {u + "saved.Tck" + run + "0123456789abcdef", "half written"},
        {u + "saved.Tck.new-77778-0123456789abcdef", ""},
        {u + "saved.Tck", "the user's"},
        {u + "backup.new-2024-12", ""},
    };
    for (const auto& [path, bytes] : files) fuzz::WriteFileBytes(path, bytes);
    fs::create_symlink(u + "saved.Tck", u + "link" + run + "0123456789abcdef");
    layout.paths = {p + "Data/Tickets.Txt" + run + "0123456789abcdef",
                    p + "Data/Tickets.Txt" + run + "fedcba9876543210",
                    u + "saved.Tck" + run + "0123456789abcdef",
                    u + "saved.Tck.new-77778-0123456789abcdef",
                    u + "saved.Tck",
                    p + "Data/Tickets.Txt",
                    u + "backup.new-2024-12",
                    "relative/x" + run + "0123456789abcdef",
                    p + "Data/missing" + run + "0123456789abcdef",
                    u + "link" + run + "0123456789abcdef",
                    p + "Data/../Data/Tickets.Txt" + run + "0123456789abcdef"};
    return layout;
}

std::vector<std::string> IdentityOf(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return {"1", "2"};
    return IdentityFields(IdentityOfStatus(st), false);
}

std::string BuiltList(fuzz::FuzzInput& input, const Layout& layout) {
    std::vector<RecordLine> records;
    if (input.flag()) records = {{"scratch-list", {"2"}}, {"program", {layout.program}}};
    const auto path = [&] {
        return layout.paths[static_cast<size_t>(input.pick(0, static_cast<int>(layout.paths.size()) - 1))];
    };
    while (!input.empty() && records.size() < 64) {
        switch (input.pick(0, 4)) {
            case 0: records.push_back({"named", {path()}}); break;
            case 1: {
                RecordLine made{"made", {path()}};
                const std::string of = input.flag() ? made.fields[0] : path();
                for (const std::string& field : IdentityOf(of)) made.fields.push_back(field);
                records.push_back(made);
                break;
            }
            case 2: records.push_back({"program", {input.flag() ? layout.program : layout.user}}); break;
            case 3: records.push_back({"scratch-list", {input.flag() ? "2" : "1"}}); break;
            default: records.push_back({"remove", {path()}});
        }
    }
    std::string text;
    for (const RecordLine& r : records) text += RecordLineText(r);
    return text;
}

// Whether the whole records name the file, and record it made with the identity it had.
struct Named {
    bool named = false;
    bool madeAsItIs = false;
};
Named NamedIn(const std::string& text, const std::string& path, const std::vector<std::string>& identity) {
    Named found;
    if (const auto records = ParseRecordLines(text)) {
        for (const RecordLine& r : *records) {
            if (r.kind == "named" && r.fields == std::vector<std::string>{path}) found.named = true;
            if (r.kind == "made" && r.fields.size() == 3 && r.fields[0] == path &&
                std::vector<std::string>(r.fields.begin() + 1, r.fields.end()) == identity) {
                found.madeAsItIs = true;
            }
        }
    }
    return found;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzInput input(data, size);
    const std::uint8_t options = input.byte();
    fuzz::ScratchFolder& scratch = fuzz::ScratchFolder::get().clear();
    const Layout layout = LayOut(scratch);
    const std::string text = options & 1 ? input.rest() : BuiltList(input, layout);
    const std::string list = layout.program + ScratchListName(kRun);
    const std::string runLock = layout.program + RunLockName(kRun);
    fuzz::WriteFileBytes(list, text);
    if (options & 2) fs::create_directory(runLock);
    std::map<std::string, std::string> before = fuzz::EntriesBelow({layout.program, layout.user});
    before.erase(list);
    before.erase(runLock);
    const std::string what = "the list " + fuzz::Printable(text);
    std::map<std::string, std::vector<std::string>> identityBefore;
    for (const auto& [path, bytes] : before) identityBefore[path] = IdentityOf(path);

    const std::vector<SetAsideRecord> setAside = RemoveStaleScratchFiles(layout.program);
    std::map<std::string, std::string> after = fuzz::EntriesBelow({layout.program, layout.user});
    FUZZ_CHECK(!fs::exists(fs::symlink_status(list)), what + " was left in place");
    FUZZ_CHECK(!fs::exists(fs::symlink_status(runLock)), "the run lock was left in place");
    bool listSetAside = false;
    for (const SetAsideRecord& record : setAside) {
        FUZZ_CHECK(record.message.find("\"" + record.path + "\"") != std::string::npos, record.message);
        FUZZ_CHECK(after.count(record.aside), record.path + " was not set aside as " + record.aside);
        if (record.path == runLock) {
            FUZZ_CHECK(options & 2, "a run lock that is a file was set aside");
            after.erase(record.aside);
            continue;
        }
        FUZZ_CHECK(record.path == list, "set aside: " + record.path);
        FUZZ_CHECK(after[record.aside] == text, what + " was not set aside byte for byte");
        after.erase(record.aside);
        listSetAside = true;
    }
    FUZZ_CHECK(!(options & 2) || setAside.size() >= 1, "a run lock that is a folder was not set aside");
    if (listSetAside) {
        FUZZ_CHECK(after == before, what + " was set aside, but it changed files");
        return 0;
    }
    const bool headed = text.starts_with("scratch-list\t2\r\nprogram\t" + layout.program + "\r\n");
    for (const auto& [path, bytes] : before) {
        if (after.count(path)) {
            FUZZ_CHECK(after[path] == bytes, what + " changed " + path);
            continue;
        }
        const Named named = NamedIn(text, path, identityBefore[path]);
        FUZZ_CHECK(headed && named.named, what + " removed " + path + ", which it does not name");
        FUZZ_CHECK(ScratchFileProcess(FileNamePart(path)) == kRun, what + " removed " + path);
        FUZZ_CHECK(bytes.empty() || named.madeAsItIs, what + " removed " + path + ", which it did not record made");
    }
    for (const auto& [path, bytes] : after) FUZZ_CHECK(before.count(path), what + " made " + path);
    return 0;
}
