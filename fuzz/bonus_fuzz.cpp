// Bonus numbers against the plain reference reader and writer: combination
// mode gives, for every ticket read, one ticket per selection of k positions
// of the list in order; random mode gives every ticket k different numbers of
// the list in ascending order of their texts; every number is written with
// at least two digits and every ticket untagged. A refused request or a
// missing or empty tickets file fails as documented and changes no file.
#include "fuzz/support/fuzzsupport.h"
#include "fuzz/support/ticketsgenerator.h"
#include "platform/random.h"
#include "platform/textfile.h"
#include "support/ticketsreference.h"
#include "tickets/bonusnumbers.h"

#include <algorithm>
#include <set>
#include <stdexcept>

namespace {

using ticketsreference::RefWritten;

// Harness bounds: a request with more combinations, or that would write more
// tickets, than these is not run (the program would do it; the check would
// take too long).
constexpr long long kMaxCombinationsChecked = 20000;
constexpr long long kMaxTicketsChecked = 200000;

std::string NumberText(long long n) { return (n >= 0 && n <= 9 ? "0" : "") + std::to_string(n); }

// Every selection of k positions of the list, in lexicographic order of the positions.
void Selections(const IntList& list, int k, std::size_t from, std::vector<long long>& chosen,
                std::vector<std::vector<long long>>& out) {
    if (static_cast<int>(chosen.size()) == k) {
        out.push_back(chosen);
        return;
    }
    for (std::size_t p = from; p < list.size(); ++p) {
        chosen.push_back(list[p]);
        Selections(list, k, p + 1, chosen, out);
        chosen.pop_back();
    }
}

// n choose k, or more than `cap` once it passes it.
long long Choose(long long n, int k, long long cap) {
    if (k < 0 || k > n) return 0;
    long long c = 1;
    for (int i = 1; i <= k; ++i) {
        c = c * (n - k + i) / i;
        if (c > cap) return cap + 1;
    }
    return c;
}

// Whether the request is refused before any file is read.
bool Refused(const IntList& list, int k, bool random) {
    const long long n = static_cast<long long>(list.size());
    if (k < 1 || k > n) return true;
    if (random) return k > static_cast<long long>(std::set<int>(list.begin(), list.end()).size());
    return k > 14 || Choose(n, k, kMaxBonusCombinations) > kMaxBonusCombinations;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::ReadingPieces pieces(data, size);
    fuzz::FuzzInput input(data, size);
    const bool random = input.flag();
    const int k = input.pick(-1, 15);
    const int source = input.pick(0, 7);  // 0: missing file, 1: generated, else the input's bytes
    IntList list;
    for (const char c : input.part()) {
        const auto b = static_cast<unsigned char>(c);
        list.push_back(b < 200 ? b % 100 : b * 1000);
    }
    const std::string rest = input.rest();
    const std::string old = source == 1 ? fuzz::GeneratedTicketsBytes(rest, 3000) : rest;
    const auto tickets = ticketsreference::ReferenceRead(old, false);
    if (!random && !Refused(list, k, random)) {
        const long long perTicket = Choose(static_cast<long long>(list.size()), k, kMaxCombinationsChecked);
        if (perTicket > kMaxCombinationsChecked ||
            static_cast<long long>(tickets.size()) * perTicket > kMaxTicketsChecked)
            return 0;
    }

    fuzz::ScratchFolder& scratch = fuzz::ScratchFolder::get().clear();
    const std::string path = scratch.path("Tickets.Txt");
    if (source != 0) fuzz::WriteFileBytes(path, old);
    const std::string what = std::string(random ? "random" : "combination") + " k=" + std::to_string(k) + " of " +
                             std::to_string(list.size()) + " numbers on " + fuzz::Printable(old);

    ProgramRandom::Seed(static_cast<std::uint32_t>(size));
    std::string failure;
    long long written = 0;
    try {
        written = AddBonusNumbers(path, list, k, random);
    } catch (const std::invalid_argument& e) {
        failure = std::string("refused: ") + e.what();
    } catch (const FileError& e) {
        failure = e.what();
    }
    const bool expectRefusal = Refused(list, k, random);
    const bool expectReadError = !expectRefusal && (source == 0 || old.empty());
    if (expectRefusal || expectReadError) {
        const std::string why = source == 0 ? "No such file or directory" : "the file is empty";
        FUZZ_CHECK(expectRefusal ? failure.rfind("refused: ", 0) == 0
                                 : failure == "Read File Error: " + path + " (" + why + ")",
                   what + ": " + (failure.empty() ? "went through" : failure));
        FUZZ_CHECK(source == 0 ? !fuzz::FileIsThere(path) : fuzz::ReadFileBytes(path) == old,
                   what + ": a failed rewrite changed the file");
        return 0;
    }
    FUZZ_CHECK(failure.empty(), what + ": " + failure);
    const std::string bytes = fuzz::ReadFileBytes(path);
    FUZZ_CHECK(scratch.files() == std::vector<std::string>{"Tickets.Txt"}, what + ": a scratch file was left");

    std::vector<RefWritten> expected;
    if (!random) {
        std::vector<std::vector<long long>> combinations;
        std::vector<long long> chosen;
        Selections(list, k, 0, chosen, combinations);
        for (const auto& t : tickets)
            for (const auto& c : combinations) {
                RefWritten w{t.numbers, false};
                w.numbers.insert(w.numbers.end(), c.begin(), c.end());
                expected.push_back(std::move(w));
            }
    } else {
        // The draw is the program's; its outcome must have the documented shape.
        const auto got = ticketsreference::ReferenceRead(bytes, false);
        FUZZ_CHECK(got.size() == tickets.size(), what + ": " + std::to_string(got.size()) + " tickets written");
        const std::set<int> allowed(list.begin(), list.end());
        for (std::size_t i = 0; i < got.size(); ++i) {
            const auto& own = tickets[i].numbers;
            const auto& all = got[i].numbers;
            FUZZ_CHECK(all.size() == own.size() + static_cast<std::size_t>(k) &&
                           std::equal(own.begin(), own.end(), all.begin()),
                       what + ": ticket " + std::to_string(i + 1) + " is " + ticketsreference::JoinRef(all));
            std::vector<std::string> texts;
            for (auto n = all.begin() + static_cast<long>(own.size()); n != all.end(); ++n) {
                FUZZ_CHECK(allowed.count(static_cast<int>(*n)),
                           what + ": " + std::to_string(*n) + " is not in the list");
                texts.push_back(NumberText(*n));
            }
            FUZZ_CHECK(std::is_sorted(texts.begin(), texts.end()) &&
                           std::adjacent_find(texts.begin(), texts.end()) == texts.end(),
                       what + ": bonus numbers of ticket " + std::to_string(i + 1) + " repeat or are out of order");
            expected.push_back({all, false});
        }
    }
    const std::string expectedBytes = ticketsreference::ReferenceWrite(expected, true);
    FUZZ_CHECK(bytes == expectedBytes, what + "\n    wrote    " + fuzz::Printable(bytes, 400) + "\n    expected " +
                                           fuzz::Printable(expectedBytes, 400));
    FUZZ_CHECK(written == static_cast<long long>(expected.size()), what + ": returned " + std::to_string(written));
    return 0;
}
