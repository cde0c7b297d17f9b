#pragma once
// Switch journals and scratch lists as a run of this version writes them
// (app/switchjournal.h, platform/scratchfiles.h), for tests that plant them:
// the records, and the identities of the files they name as they are now.
#include "platform/ownfiles.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <sys/stat.h>

// The records as the text of a journal or list.
inline std::string RecordsText(const std::vector<RecordLine>& records) {
    std::string text;
    for (const RecordLine& record : records) text += RecordLineText(record);
    return text;
}

// The identity of what is at the path now (a link itself, not where it leads).
inline FileIdentity IdentityNow(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) throw std::runtime_error("nothing at " + path);
    return IdentityOfStatus(st);
}

// A record of `kind` naming `path` with an identity: device and inode, and
// its size and time too when `whole`.
inline RecordLine IdentityRecord(const std::string& kind, const std::string& path, const FileIdentity& identity,
                                 bool whole) {
    RecordLine record{kind, {path}};
    for (const std::string& field : IdentityFields(identity, whole)) record.fields.push_back(field);
    return record;
}

// "made" with the identity of the file at the path now (device and inode).
inline RecordLine MadeRecord(const std::string& path) { return IdentityRecord("made", path, IdentityNow(path), false); }
// "whole" with the identity of the file at the path now.
inline RecordLine WholeRecord(const std::string& path) {
    return IdentityRecord("whole", path, IdentityNow(path), true);
}
// "before" with the identity of the file at the path now, or "absent" when nothing is there.
inline RecordLine BeforeRecord(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return {"absent", {path}};
    return IdentityRecord("before", path, IdentityOfStatus(st), true);
}

// The head of a journal written in the canonical `programFolder` by `process`.
inline std::vector<RecordLine> JournalHead(const std::string& programFolder, int process,
                                           const std::vector<RecordLine>& targets) {
    std::vector<RecordLine> head{
        {"journal", {"2"}}, {"program", {programFolder}}, {"process", {std::to_string(process)}}};
    head.insert(head.end(), targets.begin(), targets.end());
    return head;
}

// The head of a scratch list written in the canonical `programFolder`.
inline std::vector<RecordLine> ListHead(const std::string& programFolder) {
    return {{"scratch-list", {"2"}}, {"program", {programFolder}}};
}

// The records one after the other.
inline std::vector<RecordLine> Then(std::vector<RecordLine> first, const std::vector<RecordLine>& more) {
    first.insert(first.end(), more.begin(), more.end());
    return first;
}
