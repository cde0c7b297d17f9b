#pragma once
// The rewrites of a user's file that the kill tests cut short: for each, the
// file it rewrites, how to lay out its folder before a run (the old file and
// what the rewrite reads), and the rewrite itself, which runs in the child
// process `rewrite_child <kind> <folder>`.
#include <string>
#include <vector>

struct RewriteKind {
    std::string name;
    // The file the rewrite replaces, relative to the folder.
    std::string target;
    // Writes the old target and the files the rewrite reads; `folder` ends in "/".
    void (*layOut)(const std::string& folder);
    // The rewrite, as the program runs it.
    void (*rewrite)(const std::string& folder);
};

const std::vector<RewriteKind>& RewriteKinds();
const RewriteKind* FindRewriteKind(const std::string& name);
