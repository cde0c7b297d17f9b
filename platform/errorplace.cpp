/*
 * Each function appends one parenthesized place to the message text, so a message and its place
 * always read as "message (place)"; only WithReason can return the message unchanged, and only
 * when the reason is empty.
 */
#include "errorplace.h"

std::string AtFile(const std::string& message, const std::string& path) { return message + " (" + path + ")"; }

std::string WithReason(const std::string& message, const std::string& reason) {
    return reason.empty() ? message : message + " (" + reason + ")";
}

std::string AtLine(const std::string& message, const std::string& path, size_t lineNumber, std::string_view line) {
    std::string place = "line " + std::to_string(lineNumber) + ": \"" + std::string(line) + "\"";
    // The path goes before the line number, so an empty path leaves just "line N: "text"" inside
    // the parentheses.
    if (!path.empty()) place = path + ", " + place;
    return message + " (" + place + ")";
}

std::string AtKey(const std::string& message, const std::string& path, const std::string& key) {
    return message + " (" + path + ", key " + key + ")";
}

std::string AtField(const std::string& message, const std::string& row, const std::string& field,
                    std::string_view value) {
    return message + " (" + row + ", " + field + ": \"" + std::string(value) + "\")";
}
