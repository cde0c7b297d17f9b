/*
 * Copies a UTF-8 text, putting the paired bytes in place of each of the three full-width marks and
 * keeping every other byte.
 */
#include "gbk.h"

#include <array>
#include <utility>

std::string FullWidthToGbk(const std::string& utf8) {
    static const std::array<std::pair<std::string, std::string>, 3> marks{{
        {FullWidth::Question, "\xA3\xBF"},
        {FullWidth::Exclamation, "\xA3\xA1"},
        {FullWidth::Colon, "\xA3\xBA"},
    }};
    std::string out;
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        bool replaced = false;
        for (const auto& [from, to] : marks) {
            // A mark cut off by the text's end compares unequal and is copied unchanged.
            if (utf8.compare(i, from.size(), from) == 0) {
                out += to;
                i += from.size();
                replaced = true;
                break;
            }
        }
        if (!replaced) out += utf8[i++];
    }
    return out;
}
