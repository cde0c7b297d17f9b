// Number lists: the parser agrees with a plain reading of the format, token by
// token, refuses what it must with the message it must, stays within its bound
// however short the text, and what it gives is written back and read again
// unchanged.
#include "core/numberlist.h"
#include "fuzz/support/fuzzsupport.h"
#include "platform/convert.h"

#include <algorithm>

namespace {

using Reading = fuzz::NumberListReading;

std::string Refusal(const std::string& text) { return ConvertError(text).what(); }

// The text's start as a refusal of the whole text names it.
std::string TextStart(const std::string& text) { return text.size() <= 30 ? text : text.substr(0, 30) + "..."; }

// The format read as written down: blank-separated tokens, at most a million;
// a token is a number or two numbers joined by its first "-"; a range adds
// its numbers ascending, none when it runs backwards.
Reading ReferenceRead(const std::string& text) {
    Reading r;
    if (text.empty() || text == "null") return r;
    std::size_t start = 0;
    for (int taken = 0; taken < kMaxNumberListTokens; ++taken) {
        const std::size_t blank = text.find(' ', start);
        const std::string token = text.substr(start, blank == std::string::npos ? std::string::npos : blank - start);
        try {
            const std::size_t dash = token.find('-');
            const long long from = StrToInt(token.substr(0, dash));
            const long long to = dash == std::string::npos ? from : StrToInt(token.substr(dash + 1));
            if (to >= from) {
                if (to - from + 1 > kMaxNumberListRange) return {true, Refusal(token), {}};
                if (r.numbers.size() + static_cast<std::size_t>(to - from + 1) > kMaxNumberListNumbers)
                    return {true, Refusal(TextStart(text)), {}};
                for (long long v = from; v <= to; ++v) r.numbers.push_back(static_cast<int>(v));
            }
        } catch (const ConvertError& e) {
            return {true, e.what(), {}};
        }
        if (blank == std::string::npos) break;
        start = blank + 1;
    }
    return r;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzInput input(data, size);
    const std::string text = input.rest();

    const Reading got = fuzz::ReadNumberListText(text);
    const Reading expected = ReferenceRead(text);
    FUZZ_CHECK(got.refused == expected.refused,
               fuzz::Printable(text) + (got.refused ? " refused: " + got.message : " read") +
                   (expected.refused ? ", expected refusal " + expected.message : ", expected a list"));
    if (got.refused) {
        FUZZ_CHECK(got.message == expected.message,
                   fuzz::Printable(text) + ": " + got.message + " instead of " + expected.message);
        return 0;
    }
    FUZZ_CHECK(got.numbers == expected.numbers, fuzz::Printable(text) + " read as " +
                                                    fuzz::Printable(JoinNumbers(got.numbers)) + ", expected " +
                                                    fuzz::Printable(JoinNumbers(expected.numbers)));
    FUZZ_CHECK(got.numbers.size() <= kMaxNumberListNumbers,
               fuzz::Printable(text) + " gave " + std::to_string(got.numbers.size()) + " numbers");

    // No negative number can be written in the format, so none can be read, and
    // what was read is written back and read again as it was (checked up to a
    // size that keeps the run fast).
    FUZZ_CHECK(std::none_of(got.numbers.begin(), got.numbers.end(), [](int n) { return n < 0; }),
               fuzz::Printable(text) + " gave a negative number: " + JoinNumbers(got.numbers));
    if (got.numbers.size() > 20000) return 0;
    const std::string written = JoinNumbers(got.numbers);
    const Reading again = fuzz::ReadNumberListText(written);
    FUZZ_CHECK(!again.refused && again.numbers == got.numbers,
               fuzz::Printable(text) + " written back as " + fuzz::Printable(written) + " reads " +
                   (again.refused ? again.message : fuzz::Printable(JoinNumbers(again.numbers))));
    return 0;
}
