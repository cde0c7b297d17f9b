/*
 * Parses a filter text whose '|'-separated fields alternate description and masks, the masks split
 * on ';', and turns each filter into one entry that shows its masks. ShownFileFilters keeps the
 * masks as written, while CaseBlindFileFilters rewrites each mask so that its letters match either
 * case. When a description already ends with exactly its own "(masks)", the entry replaces that
 * part with the new list; otherwise the list follows the description after a blank.
 */
#include "filefilters.h"

#include <functional>

namespace {

// Keeps empty parts, so there is always one part more than there are separators: "a;;b" gives "a",
// "", "b", and an empty text gives one empty part.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        const size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end - start));
        if (end == std::string::npos) return parts;
        start = end + 1;
    }
}

std::string Joined(const std::vector<std::string>& masks, const std::function<std::string(const std::string&)>& form) {
    std::string joined;
    for (const std::string& mask : masks) joined += (joined.empty() ? "" : " ") + form(mask);
    return joined;
}

// The length of the description without its own "(masks)" at the end, or
// npos when it does not end with exactly its masks (blanks or ";" between them).
size_t OwnMasksAt(const FileFilter& filter) {
    const std::string& text = filter.description;
    if (text.empty() || text.back() != ')') return std::string::npos;
    const size_t open = text.rfind('(');
    if (open == std::string::npos) return std::string::npos;
    // The text between the last '(' and the closing ')': for "Data (*.dat;*.txt)" it is
    // "*.dat;*.txt", which gives the masks "*.dat" and "*.txt".
    std::string named = text.substr(open + 1, text.size() - open - 2);
    for (char& c : named) {
        if (c == ';') c = ' ';
    }
    std::vector<std::string> namedMasks;
    for (const std::string& mask : Split(named, ' ')) {
        if (!mask.empty()) namedMasks.push_back(mask);
    }
    // The vectors are compared in order, so "(*.txt *.dat)" does not match the masks
    // "*.dat;*.txt".
    return namedMasks == filter.masks ? open : std::string::npos;
}

std::vector<std::string> Entries(const std::string& filter,
                                 const std::function<std::string(const std::string&)>& form) {
    std::vector<std::string> entries;
    for (const FileFilter& f : ParseFileFilters(filter)) {
        const size_t own = OwnMasksAt(f);
        const std::string masks = "(" + Joined(f.masks, form) + ")";
        // The cut keeps the blank before '(': "Data (*.dat)" becomes "Data (*.[dD][aA][tT])" in
        // the case-blind form.
        entries.push_back(own == std::string::npos ? f.description + " " + masks
                                                   : f.description.substr(0, own) + masks);
    }
    return entries;
}

}  // namespace

std::vector<FileFilter> ParseFileFilters(const std::string& filter) {
    const std::vector<std::string> parts = Split(filter, '|');
    std::vector<FileFilter> filters;
    // Fields are taken in pairs, so a last description with no mask field is dropped; empty masks
    // from a doubled ';' are skipped.
    for (size_t i = 0; i + 1 < parts.size(); i += 2) {
        FileFilter f{parts[i], {}};
        for (const std::string& mask : Split(parts[i + 1], ';')) {
            if (!mask.empty()) f.masks.push_back(mask);
        }
        filters.push_back(std::move(f));
    }
    return filters;
}

std::vector<std::string> ShownFileFilters(const std::string& filter) {
    return Entries(filter, [](const std::string& mask) { return mask; });
}

std::vector<std::string> CaseBlindFileFilters(const std::string& filter) { return Entries(filter, CaseBlindMask); }

std::string CaseBlindMask(const std::string& mask) {
    const auto isLetter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    const auto otherCase = [](char c) {
        if (c >= 'a' && c <= 'z') return static_cast<char>(c - 'a' + 'A');
        if (c >= 'A' && c <= 'Z') return static_cast<char>(c - 'A' + 'a');
        return c;
    };
    std::string blind;
    for (size_t i = 0; i < mask.size(); ++i) {
        const char c = mask[i];
        if (c == '[') {
            // A set of the mask's own ("[ch]", "[a-z]", "[!x]") takes the other case of its letters too.
            size_t body = i + 1;
            if (body < mask.size() && (mask[body] == '!' || mask[body] == '^')) ++body;
            // The search starts one past the set's first character, so a ']' in that position
            // belongs to the set ("[]a]").
            const size_t close = mask.find(']', body + 1);
            if (close == std::string::npos) {
                // An unclosed '[' copies the rest of the mask unchanged and ends the rewrite.
                blind += mask.substr(i);
                break;
            }
            std::string swapped = mask.substr(body, close - body);
            for (char& s : swapped) s = otherCase(s);
            // The other-case letters follow the set's own contents: "[a-z]" gives "[a-zA-Z]", and
            // "[!x]" gives "[!xX]".
            blind += mask.substr(i, close - i) + swapped + "]";
            i = close;
        } else if (isLetter(c)) {
            // Lowercase letters are the only letters at or above 'a', so 'D' and 'd' both become
            // "[dD]".
            const char lower = c >= 'a' ? c : otherCase(c);
            blind += std::string{'[', lower, otherCase(lower), ']'};
        } else {
            blind += c;
        }
    }
    return blind;
}
