#pragma once
// Something at a path that is there but cannot be read as a file: a file the
// user may not read (tests run as root, so the read is made to fail), a
// folder, a FIFO (whose open for reading would wait for a writer), or a link
// that leads to itself.
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include "platform/textfile.h"

enum class Unreadable { File, Folder, Fifo, LinkLoop };
inline const Unreadable kUnreadableKinds[] = {Unreadable::File, Unreadable::Folder, Unreadable::Fifo,
                                              Unreadable::LinkLoop};

inline const char* Describe(Unreadable kind) {
    switch (kind) {
        case Unreadable::File: return "an unreadable file";
        case Unreadable::Folder: return "a folder";
        case Unreadable::Fifo: return "a FIFO";
        case Unreadable::LinkLoop: return "a loop of links";
    }
    return "";
}

// What the program's messages say stands at the path: "" for the file the user
// may not read (its message is the plain read error), else "a folder", "a FIFO"
// or "a loop of symbolic links".
inline std::string ProblemOf(Unreadable kind) {
    switch (kind) {
        case Unreadable::File: return "";
        case Unreadable::Folder: return "a folder";
        case Unreadable::Fifo: return "a FIFO";
        case Unreadable::LinkLoop: return "a loop of symbolic links";
    }
    return "";
}

// The settings file's message for what stands at its path.
inline std::string SettingsFileUnreadable(const std::string& path, Unreadable kind) {
    const std::string problem = ProblemOf(kind);
    return "The settings file \"" + path + "\" cannot be read." + (problem.empty() ? "" : " (" + problem + ")");
}

// The read error for what stands at the path: "File read error! (<path>)" or
// "File read error! (<path>: a folder)".
inline std::string FileReadError(const std::string& path, Unreadable kind) {
    const std::string problem = ProblemOf(kind);
    return "File read error! (" + path + (problem.empty() ? "" : ": " + problem) + ")";
}

// Makes the file at the path unreadable, or puts a folder or a loop of links in
// its place, for a scope. At its end the file is readable again; the folder
// or the link is removed.
class UnreadableAt {
public:
    UnreadableAt(std::string path, Unreadable kind) : path_(std::move(path)), kind_(kind) {
        if (kind_ != Unreadable::File) ::unlink(path_.c_str());
        switch (kind_) {
            case Unreadable::File:
                if (!FileExists(path_)) ReplaceFileAtomically(path_, "");
                SetUnreadableFileForTesting(path_);
                break;
            case Unreadable::Folder: ::mkdir(path_.c_str(), 0755); break;
            case Unreadable::Fifo: ::mkfifo(path_.c_str(), 0644); break;
            case Unreadable::LinkLoop: (void)::symlink(path_.c_str(), path_.c_str()); break;
        }
    }
    ~UnreadableAt() {
        if (kind_ == Unreadable::File) SetUnreadableFileForTesting("");
        else if (kind_ == Unreadable::Folder) ::rmdir(path_.c_str());
        else ::unlink(path_.c_str());
    }
    UnreadableAt(const UnreadableAt&) = delete;
    UnreadableAt& operator=(const UnreadableAt&) = delete;

private:
    std::string path_;
    Unreadable kind_;
};
