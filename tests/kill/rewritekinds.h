#pragma once
// The rewrites of a user's file that the kill tests cut short: for each, the
// files it replaces, the database tables whose rows it replaces, how to lay
// out its folder before a run (the old files and what the rewrite reads), and
// the rewrite itself, which runs in the child process
// `rewrite_child <kind> <folder>`. The folder stands for the program folder:
// the start-up clean-up looks through it and the folders directly under it.
// Projects, filter sets and saved copies lie deeper, as in a folder of the
// user's, where it does not look.
#include <string>
#include <vector>

// A table whose rows a rewrite replaces in one transaction.
struct DatabaseTarget {
    std::string path;  // relative to the folder
    std::string table;
};

struct RewriteKind {
    std::string name;
    // The file the rewrite replaces, relative to the folder ("" when it only
    // replaces rows).
    std::string target;
    // Writes the old targets and the files the rewrite reads; `folder` ends in "/".
    void (*layOut)(const std::string& folder);
    // The rewrite, as the program runs it.
    void (*rewrite)(const std::string& folder);
    // Further files it replaces, each on its own.
    std::vector<std::string> moreTargets = {};
    // Tables whose rows it replaces.
    std::vector<DatabaseTarget> databases = {};
    // What the program must still be able to do with the folder after a kill
    // and the clean-up: "" when it can, otherwise what went wrong.
    std::string (*stillWorks)(const std::string& folder) = nullptr;
    // Its files and tables form one set: after a kill and the next start they
    // hold all their old contents or all their new ones, never some of each.
    bool oneSet = false;

    std::vector<std::string> files() const;  // target and moreTargets
};

const std::vector<RewriteKind>& RewriteKinds();
const RewriteKind* FindRewriteKind(const std::string& name);
