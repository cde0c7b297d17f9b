/*
 * Decides which folder the program keeps its files in and remembers that choice.
 * SetUpProgramFolder uses the executable's folder when the writable check passes. Otherwise it
 * fills the user folder from the executable's folder, keeping files that are already there, and
 * returns the user folder. The caller hands the result to UseProgramFolder. ProgramFolder returns
 * that choice, or ExecutableFolder while nothing has been chosen.
 */
#include "programlocation.h"

#include "platform/paths.h"
#include "platform/programfolder.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

// A function-local static, shared by every caller; it starts empty, and ProgramFolder reads empty
// as "nothing chosen".
std::string& ChosenFolder() {
    static std::string folder;
    return folder;
}

// Copies every file and folder under `from` that `to` lacks, except `skipped`.
void CopyMissing(const fs::path& from, const fs::path& to, const fs::path& skipped) {
    // Every filesystem call takes this error_code instead of throwing, so an entry that cannot be
    // read or copied is passed over and the rest are still copied.
    std::error_code error;
    fs::create_directories(to, error);
    for (const fs::directory_entry& entry : fs::directory_iterator(from, error)) {
        const fs::path target = to / entry.path().filename();
        if (entry.is_directory(error)) {
            // `skipped` is passed down unchanged and compared with full paths, so it matches at
            // one place only.
            CopyMissing(entry.path(), target, skipped);
        } else if (entry.is_regular_file(error) && entry.path() != skipped &&
                   fs::copy_file(entry.path(), target, fs::copy_options::skip_existing, error)) {
            // The user's copy is the user's to change, whatever the installed file's mode.
            fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add, error);
        }
    }
}

}  // namespace

// A directory needs both write and search permission before files can be created in it; access()
// checks them for the real user.
bool FolderWritable(const std::string& folder) { return ::access(folder.c_str(), W_OK | X_OK) == 0; }

std::string UserDataFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // Only an absolute XDG_DATA_HOME is used; an empty or relative one falls through to HOME.
    if (dataHome && dataHome[0] == '/') return WithTrailingSlash(dataHome) + "Halvicor/";
    const char* home = std::getenv("HOME");
    // With HOME unset this is a path relative to the working directory.
    return WithTrailingSlash(home ? home : "") + ".local/share/Halvicor/";
}

std::string SetUpProgramFolder(const std::string& executableFolder, const std::string& userFolder,
                               const WritableCheck& writable) {
    const std::string executable = WithTrailingSlash(executableFolder);
    if (writable(executable)) return executable;
    const std::string user = WithTrailingSlash(userFolder);
    CopyMissing(executable, user, fs::path(executable) / "Halvicor");
    return user;
}

std::string ProgramFolder() { return ChosenFolder().empty() ? ExecutableFolder() : ChosenFolder(); }

void UseProgramFolder(const std::string& folder) { ChosenFolder() = WithTrailingSlash(folder); }
