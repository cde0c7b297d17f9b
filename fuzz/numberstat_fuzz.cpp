// Tickets numbers statistics against a plain count: for every ticket of the
// reference reader up to the first NUL or LF byte, each combination of k
// single digits standing as k consecutive numbers counts once per ticket; the
// total adds them up. A size other than 1 to 3 has no combination. The counts
// over a file equal those over its bytes, and a missing file holds no ticket.
// Each combination's text is its digits joined by blanks; its share is the
// count over the total in percent with two decimals.
//   input: an options byte (bits 0-2: size - 1, so 0 and 4+ appear too as
//   5..7 map to 0, 4, 5; bit 3: a large generated file; bit 4: no file),
//   then the tickets file's bytes.
#include "fuzz/support/fuzzsupport.h"
#include "fuzz/support/ticketsgenerator.h"
#include "statistics/numberstat.h"
#include "support/ticketsreference.h"

#include <cmath>
#include <cstdlib>
#include <set>

namespace {

std::vector<long long> ReferenceCounts(const std::string& bytes, int size, long long& total) {
    total = 0;
    if (size < 1 || size > 3) return {};
    std::vector<long long> counts(size == 1 ? 10 : size == 2 ? 100 : 1000, 0);
    const std::string read = bytes.substr(0, bytes.find_first_of(std::string("\0\n", 2)));
    for (const auto& ticket : ticketsreference::ReferenceRead(read, false)) {
        std::set<std::size_t> seen;
        for (std::size_t s = 0; s + static_cast<std::size_t>(size) <= ticket.numbers.size(); ++s) {
            std::size_t index = 0;
            bool digits = true;
            for (int i = 0; i < size; ++i) {
                const long long n = ticket.numbers[s + static_cast<std::size_t>(i)];
                digits = digits && n >= 0 && n <= 9;
                index = index * 10 + static_cast<std::size_t>(n % 10);
            }
            if (digits) seen.insert(index);
        }
        for (const std::size_t index : seen) ++counts[index];
        total += static_cast<long long>(seen.size());
    }
    return counts;
}

std::string ReferenceText(std::size_t index, int size) {
    std::string digits;
    for (int i = 0; i < size; ++i, index /= 10) digits.insert(digits.begin(), static_cast<char>('0' + index % 10));
    std::string text;
    for (const char d : digits) text += std::string(text.empty() ? "" : " ") + d;
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::ReadingPieces pieces(data, size);
    fuzz::FuzzInput input(data, size);
    const std::uint8_t options = input.byte();
    const int sizes[] = {1, 2, 3, 0, 4, 5, -1, 1000};
    const int k = sizes[options & 7];
    const bool generated = options & 8;
    const bool noFile = options & 16;
    const std::string rest = input.rest();
    const std::string bytes = generated ? fuzz::GeneratedTicketsBytes(rest, 300000) : rest;

    long long total = 0;
    const std::vector<long long> expected = ReferenceCounts(bytes, k, total);
    const DigitCombinationCounts counts = CountDigitCombinations(bytes, k);
    const std::string what = "size " + std::to_string(k) + " over " + fuzz::Printable(bytes);
    FUZZ_CHECK(counts.size == (expected.empty() ? 0 : k), what + ": size " + std::to_string(counts.size));
    FUZZ_CHECK(counts.counts == expected, what + ": the counts differ");
    FUZZ_CHECK(counts.total == total,
               what + ": total " + std::to_string(counts.total) + ", expected " + std::to_string(total));

    for (std::size_t i = 0; i < counts.counts.size(); ++i) {
        FUZZ_CHECK(CombinationText(i, k) == ReferenceText(i, k), what + ": the text of " + std::to_string(i));
        const std::string share = CombinationShareText(counts.counts[i], counts.total);
        const double exact =
            counts.total > 0 ? 100.0 * static_cast<double>(counts.counts[i]) / static_cast<double>(counts.total) : 0;
        const std::size_t dot = share.find('.');
        FUZZ_CHECK(share.ends_with("%") && dot != std::string::npos && dot + 4 == share.size() &&
                       std::fabs(std::strtod(share.c_str(), nullptr) - exact) <= 0.0051,
                   what + ": share " + share + " of " + std::to_string(counts.counts[i]));
    }

    fuzz::ScratchFolder& scratch = fuzz::ScratchFolder::get().clear();
    const std::string file = scratch.path("Tickets.Txt");
    if (!noFile) fuzz::WriteFileBytes(file, bytes);
    const DigitCombinationCounts fromFile = CountCombinationsInTicketsFile(file, k);
    const std::vector<long long> none(expected.size(), 0);
    FUZZ_CHECK(fromFile.size == counts.size && fromFile.counts == (noFile ? none : expected) &&
                   fromFile.total == (noFile ? 0 : total),
               what + (noFile ? ": a missing file counted" : ": the file counts otherwise"));
    return 0;
}
