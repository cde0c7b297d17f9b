// sort, tag deletions, reduction, duplicates, and that a failed
// rewrite keeps the old tickets file.
#include "tickets/tickettransforms.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <functional>
#include <random>
#include <set>
#include <sys/resource.h>

#include "tickets/ticketsfile.h"
#include "ticketstestutil.h"

using namespace ticketstest;

namespace {

// n untagged tickets "0 1 k", ticket k (1-based) recognisable by its last
// number, which stays last when the numbers are sorted.
std::string Numbered(int n) {
    std::string s;
    for (int k = 1; k <= n; ++k) {
        s += "0k1k" + std::to_string(k) + "ktw";
        if (k % 100 == 0) s += 'p';
    }
    if (n % 100) s += 'p';
    return s;
}

// The last numbers of the tickets in a file (the ticket ordinals of Numbered()).
std::vector<int> LastNumbers(const std::string& path) {
    std::vector<int> out;
    for (const auto& t : ReferenceRead(ReadBytes(path), false)) out.push_back(static_cast<int>(t.numbers.back()));
    return out;
}

void ExpectMessage(const std::function<void()>& f, const std::string& message) {
    try {
        f();
        FAIL() << "no exception, expected " << message;
    } catch (const FileError& e) {
        EXPECT_EQ(std::string(e.what()), message);
    }
}

// Removes the duplicates of `n` random tickets (`countOf` numbers each, the
// j-th `numberOf(rng, j)`, tagged at random) and holds the result against a
// set of their texts: the number removed, the texts in byte order, untagged,
// on their pages.
void ExpectDuplicatesAgreeWithASetOfTexts(int n, unsigned seed, const std::function<int(std::mt19937&)>& countOf,
                                          const std::function<int(std::mt19937&, int)>& numberOf) {
    TempFolder dir;
    std::mt19937 rng(seed);
    std::string bytes;
    std::set<std::string> texts;
    for (int i = 0; i < n; ++i) {
        const int count = countOf(rng);
        std::string text;
        for (int j = 0; j < count; ++j) {
            const int v = numberOf(rng, j);
            bytes += std::to_string(v) + "k";
            text += (j ? " " : "") + std::to_string(v);
        }
        bytes += rng() % 2 ? "tw" : "yw";
        texts.insert(text);
    }
    WriteBytes(dir / "t", bytes);
    EXPECT_EQ(RemoveDuplicateTickets(dir / "t"), n - static_cast<int>(texts.size()));
    std::vector<std::string> got;
    bool anyTagged = false;
    for (const auto& t : ReferenceRead(ReadBytes(dir / "t"), true)) {
        anyTagged = anyTagged || t.tagged;
        got.push_back(JoinRef(t.numbers));
    }
    EXPECT_FALSE(anyTagged);
    EXPECT_TRUE(got == std::vector<std::string>(texts.begin(), texts.end()));
    EXPECT_EQ(CountTicketPages(dir / "t"), (static_cast<int>(texts.size()) + 99) / 100);
}

}  // namespace

TEST(Transforms, SortKeepsTagsAndWritesPageMarks) {
    TempFolder dir;
    WriteBytes(dir / "t", "3k1k2kyw");
    SortTicketNumbers(dir / "t");
    EXPECT_EQ(ReadBytes(dir / "t"), "1k2k3kywp");
    // Bonus numbers are sorted too; leading zeros go; a ticket without a tag
    // letter takes the one before it ("t" at the start).
    WriteBytes(dir / "t", "09k03k12k01kw5k4kyw7k6kwp");
    SortTicketNumbers(dir / "t");
    EXPECT_EQ(ReadBytes(dir / "t"), "1k3k9k12ktw4k5kyw6k7kywp");
    EXPECT_EQ(dir.files(), std::vector<std::string>{"t"});  // no scratch file left
}

TEST(Transforms, DeleteTaggedAndUntaggedTickets) {
    TempFolder dir;
    WriteBytes(dir / "t", "1k2k3ktw4k5k6kyw");
    DeleteXTagTickets(dir / "t");
    EXPECT_EQ(ReadBytes(dir / "t"), "1k2k3ktwp");
    WriteBytes(dir / "t", "1k2k3ktw4k5k6kyw");
    DeleteBlankTagTickets(dir / "t");
    EXPECT_EQ(ReadBytes(dir / "t"), "4k5k6ktwp");  // now untagged
    // A ticket without a tag letter is kept by both.
    WriteBytes(dir / "t", "1kyw2kw3ktwp");
    DeleteXTagTickets(dir / "t");
    EXPECT_EQ(ReadBytes(dir / "t"), "2ktw3ktwp");
    WriteBytes(dir / "t", "1kyw2kw3ktwp");
    DeleteBlankTagTickets(dir / "t");
    EXPECT_EQ(ReadBytes(dir / "t"), "1ktw2ktwp");
    // Every ticket tagged: deleting the tagged ones leaves an empty file.
    WriteBytes(dir / "t", "1kyw2kywp");
    DeleteXTagTickets(dir / "t");
    EXPECT_TRUE(FileExists(dir / "t"));
    EXPECT_EQ(ReadBytes(dir / "t"), "");
    EXPECT_EQ(CountTickets(dir / "t"), 0);
    EXPECT_EQ(CountTicketPages(dir / "t"), 0);
    // ... and a later sort or duplicate removal of that empty file raises.
    ExpectMessage([&] { SortTicketNumbers(dir / "t"); }, "Read File Error! (" + dir / "t" + ": the file is empty)");
    ExpectMessage([&] { RemoveDuplicateTickets(dir / "t"); },
                  "Read File Error! (" + dir / "t" + ": the file is empty)");
}

TEST(Transforms, DeletionKeepsPageMarksRight) {
    TempFolder dir;
    WriteBytes(dir / "t", MakeTicketsBytes(300, 3, true));  // every third tagged
    DeleteXTagTickets(dir / "t");
    EXPECT_EQ(CountTickets(dir / "t"), 200);
    EXPECT_EQ(CountTicketPages(dir / "t"), 2);
    DeleteBlankTagTickets(dir / "t");
    EXPECT_EQ(CountTickets(dir / "t"), 0);
}

TEST(Transforms, ReductionPercentagesOf25Tickets) {
    TempFolder dir;
    const std::string path = dir / "t";
    auto reduce = [&](const std::string& text, int n) {
        WriteBytes(path, Numbered(n));
        const int left = ReduceTickets(path, text);
        EXPECT_EQ(left, CountTickets(path)) << text;
        return LastNumbers(path);
    };
    EXPECT_EQ(reduce("80%", 25),
              (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 11, 12, 13, 14, 15, 16, 17, 18, 21, 22, 23, 24, 25}));
    EXPECT_EQ(reduce("50%", 25), (std::vector<int>{1, 2, 3, 4, 5, 11, 12, 13, 14, 15, 21, 22, 23, 24, 25}));
    EXPECT_EQ(reduce("30%", 25), (std::vector<int>{1, 2, 3, 11, 12, 13, 21, 22, 23}));
    EXPECT_EQ(reduce("20%", 25), (std::vector<int>{1, 2, 11, 12, 21, 22}));
    EXPECT_EQ(reduce("10%", 25), (std::vector<int>{1, 11, 21}));
    EXPECT_EQ(reduce("5%", 25), (std::vector<int>{20}));
    EXPECT_EQ(reduce("5%", 60).size(), 3u);
    for (int n = 10; n <= 19; ++n) EXPECT_TRUE(reduce("5%", n).empty()) << n;
    EXPECT_EQ(ReadBytes(path), "");
}

TEST(Transforms, ReductionSortsSurvivorsAndKeepsTheirTags) {
    TempFolder dir;
    std::string bytes;
    for (int i = 0; i < 10; ++i) bytes += i % 2 ? "9k5k1kyw" : "8k0k4ktw";
    WriteBytes(dir / "t", bytes + "p");
    EXPECT_EQ(ReduceTickets(dir / "t", "30%"), 3);
    EXPECT_EQ(ReadBytes(dir / "t"), "0k4k8ktw1k5k9kyw0k4k8ktwp");
    EXPECT_THROW(ReduceTickets(dir / "t", "100%"), std::invalid_argument);
    EXPECT_THROW(ReduceTickets(dir / "t", "33%"), std::invalid_argument);
    EXPECT_EQ(ReadBytes(dir / "t"), "0k4k8ktw1k5k9kyw0k4k8ktwp");
    EXPECT_EQ(ReductionItems().front(), "100%");
    EXPECT_EQ(ReductionItems().size(), 7u);
}

TEST(Transforms, DuplicatesOfThePartsExample) {
    TempFolder dir;
    WriteBytes(dir / "t", "1k2k3kyw1k2k3ktw3k2k1ktwp");
    EXPECT_EQ(RemoveDuplicateTickets(dir / "t"), 1);
    EXPECT_EQ(ReadBytes(dir / "t"), "1k2k3ktw3k2k1ktwp");
    EXPECT_EQ(dir.files(), std::vector<std::string>{"t"});
}

TEST(Transforms, DuplicatesKeepTwoDigitNumbersWhole) {
    TempFolder dir;
    WriteBytes(dir / "t", "1k2k3k12kyw01k02k03k12ktw1k2k3k1k2ktw12k3ktw1k23ktwp");
    EXPECT_EQ(RemoveDuplicateTickets(dir / "t"), 1);
    // Ascending byte order of the texts: "1 2 3 1 2" < "1 2 3 12" < "1 23" < "12 3".
    EXPECT_EQ(ReadBytes(dir / "t"), "1k2k3k1k2ktw1k2k3k12ktw1k23ktw12k3ktwp");
}

TEST(Transforms, DuplicatesOrderEmptyAndLongTickets) {
    TempFolder dir;
    // An empty ticket, long tickets (texts of more than 16 bytes) mixed with short ones.
    WriteBytes(dir / "t",
               "9ktwtw1k2k3k4k5k6k7k8k9ktw1k2k3k4k5k6k7k8k9ktw1k2k3k4k5k6k7k8ktw1k2k3k4k5k6k7k8k9k10ktw"
               "100k200k300k400k500ktwtw1k2k3k4k5k6k7k8ktwp");
    EXPECT_EQ(RemoveDuplicateTickets(dir / "t"), 3);
    EXPECT_EQ(ReadBytes(dir / "t"),
              "tw1k2k3k4k5k6k7k8ktw1k2k3k4k5k6k7k8k9ktw1k2k3k4k5k6k7k8k9k10ktw100k200k300k400k500ktw9ktwp");
}

TEST(Transforms, DuplicatesAgreeWithASetOfTextsOnRandomTickets) {
    ExpectDuplicatesAgreeWithASetOfTexts(
        20000, 9, [](std::mt19937& rng) { return 1 + static_cast<int>(rng() % 7); },
        [](std::mt19937& rng, int) {
            return rng() % 4 == 0 ? static_cast<int>(rng() % 40) : static_cast<int>(rng() % 3);
        });
}

TEST(Transforms, DuplicatesOfMoreThanAMillionDistinctTickets) {
    // Past a million distinct texts the removal sorts all keys instead of
    // keeping a hash set: the result must be the same.
    TempFolder dir;
    std::mt19937 rng(13);
    std::string bytes;
    std::vector<std::string> texts;
    const int n = 1200000;
    for (int i = 0; i < n; ++i) {
        std::string text;
        const int count = i % 1000 == 0 ? 9 : (i % 777 == 0 ? 0 : 4);  // some long, some empty
        for (int j = 0; j < count; ++j) {
            const int v = static_cast<int>(rng() % 100);
            bytes += std::to_string(v) + "k";
            text += (j ? " " : "") + std::to_string(v);
        }
        bytes += "yw";
        texts.push_back(text);
        if (i % 5000 == 0) {  // exact duplicates too
            bytes += bytes.substr(bytes.rfind('w', bytes.size() - 2) + 1);
            texts.push_back(text);
        }
    }
    WriteBytes(dir / "t", bytes);
    std::sort(texts.begin(), texts.end());
    const int total = static_cast<int>(texts.size());
    texts.erase(std::unique(texts.begin(), texts.end()), texts.end());
    EXPECT_EQ(RemoveDuplicateTickets(dir / "t"), total - static_cast<int>(texts.size()));
    std::vector<std::string> got;
    for (const auto& t : ReferenceRead(ReadBytes(dir / "t"), true)) got.push_back(JoinRef(t.numbers));
    ASSERT_EQ(got.size(), texts.size());
    EXPECT_TRUE(got == texts);
}

TEST(Transforms, DuplicatesMergeSmallTicketsWithManyLongerOnes) {
    // Tickets of up to four numbers below 100 kept apart from more than
    // 65,536 distinct longer ones (sorted all together): one order of texts.
    ExpectDuplicatesAgreeWithASetOfTexts(
        240000, 17, [](std::mt19937& rng) { return 1 + static_cast<int>(rng() % 6); },
        [](std::mt19937& rng, int j) { return static_cast<int>(rng() % (j == 0 ? 120 : 100)); });
}

TEST(Transforms, MissingOrEmptyFileRaisesTheFunctionsMessageAndChangesNothing) {
    TempFolder dir;
    WriteBytes(dir / "empty", "");
    std::filesystem::create_directory(dir / "folder");
    const struct {
        std::string path, why;
    } cases[] = {
        {dir / "missing", "No such file or directory"},
        {dir / "empty", "the file is empty"},
        {dir / "folder", "a folder"},
    };
    for (const auto& [path, why] : cases) {
        // The function's own text, then the file it could not read and why.
        const std::string place = " (" + path + ": " + why + ")";
        ExpectMessage([&] { SortTicketNumbers(path); }, "Read File Error!" + place);
        ExpectMessage([&] { DeleteXTagTickets(path); }, "Read File Error!" + place);
        ExpectMessage([&] { DeleteBlankTagTickets(path); }, "Read FileError!" + place);
        ExpectMessage([&] { ReduceTickets(path, "50%"); }, "Read File Error!" + place);
        ExpectMessage([&] { RemoveDuplicateTickets(path); }, "Read File Error!" + place);
    }
    EXPECT_FALSE(FileExists(dir / "missing"));
    EXPECT_EQ(ReadBytes(dir / "empty"), "");
    EXPECT_EQ(dir.files(), (std::vector<std::string>{"empty", "folder"}));
}

// A write that fails half way (here: the file size limit of the process, which
// also binds root) must leave the old tickets file whole and no temporary.
class FailedRewrite : public ::testing::Test {
protected:
    void SetUp() override {
        old_ = MakeTicketsBytes(300000, 4, true);  // about 3 MB
        WriteBytes(dir_ / "Tickets.Txt", old_);
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        previousHandler_ = ::signal(SIGXFSZ, SIG_IGN);
        rlimit small = saved_;
        small.rlim_cur = 1 << 18;
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    }
    void TearDown() override {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        ::signal(SIGXFSZ, previousHandler_);
        EXPECT_EQ(ReadBytes(dir_ / "Tickets.Txt"), old_);
        EXPECT_EQ(dir_.files(), std::vector<std::string>{"Tickets.Txt"});
    }
    std::string path() const { return dir_ / "Tickets.Txt"; }
    TempFolder dir_;
    std::string old_;
    rlimit saved_{};
    sighandler_t previousHandler_ = SIG_DFL;
};

TEST_F(FailedRewrite, Sort) { EXPECT_THROW(SortTicketNumbers(path()), FileError); }
TEST_F(FailedRewrite, DeleteTagged) { EXPECT_THROW(DeleteBlankTagTickets(path()), FileError); }
TEST_F(FailedRewrite, DeleteUntagged) { EXPECT_THROW(DeleteXTagTickets(path()), FileError); }
TEST_F(FailedRewrite, Reduce) { EXPECT_THROW(ReduceTickets(path(), "80%"), FileError); }
TEST_F(FailedRewrite, TextImport) {
    std::string text;
    for (int i = 0; i < 200000; ++i) text += "1 2 3 4\r\n";
    ::setrlimit(RLIMIT_FSIZE, &saved_);
    WriteBytes(dir_ / "in.txt", text);
    rlimit small = saved_;
    small.rlim_cur = 1 << 18;
    ::setrlimit(RLIMIT_FSIZE, &small);
    EXPECT_THROW(TextToTicketsFile(dir_ / "in.txt", path()), FileError);
    ::unlink((dir_ / "in.txt").c_str());
}

TEST(Transforms, DuplicateRewriteFailureKeepsTheOldFile) {
    TempFolder dir;
    // Distinct tickets so that the new file is as large as the old one.
    std::string old;
    for (int i = 0; i < 200000; ++i) old += std::to_string(i) + "k" + std::to_string(i % 7) + "ktw";
    WriteBytes(dir / "t", old);
    rlimit saved{};
    ::getrlimit(RLIMIT_FSIZE, &saved);
    auto handler = ::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 1 << 18;
    ::setrlimit(RLIMIT_FSIZE, &small);
    EXPECT_THROW(RemoveDuplicateTickets(dir / "t"), FileError);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    ::signal(SIGXFSZ, handler);
    EXPECT_EQ(ReadBytes(dir / "t"), old);
    EXPECT_EQ(dir.files(), std::vector<std::string>{"t"});
}

// ---------------------------------------------------------------- commands

TEST(TransformCommands, SortCommandReloadsTheCurrentPage) {
    TestDatabase db;
    TempFolder dir;
    std::string bytes;
    for (int i = 0; i < 150; ++i) bytes += "3k2k1ktw";
    WriteBytes(dir / "t", bytes);  // no page marks: sorting adds them
    Dataset query(db.connection());
    TicketsPageIndex index;
    SortTicketsCommand(query, dir / "t", 2, index);
    const auto rows = db.ticketRows();
    ASSERT_EQ(rows.size(), 50u);
    EXPECT_EQ(rows.front(), (std::vector<std::string>{"101", "1 2 3", " "}));
}

TEST(TransformCommands, DeleteTagCommandNeedsARowOnShow) {
    TestDatabase db;
    TempFolder dir;
    WriteBytes(dir / "t", "1k2k3ktw4k5k6kywp");
    Dataset query(db.connection());
    EXPECT_EQ(DeleteTagTicketsCommand(query, dir / "t", true), std::nullopt);
    EXPECT_EQ(ReadBytes(dir / "t"), "1k2k3ktw4k5k6kywp");
    ReloadTicketsView(query, dir / "t");
    const auto view = DeleteTagTicketsCommand(query, dir / "t", true);
    ASSERT_TRUE(view.has_value());
    EXPECT_EQ(view->ticketCount, 1);
    EXPECT_EQ(view->totalPages, 1);
    EXPECT_EQ(db.ticketRows(), (std::vector<std::vector<std::string>>{{"1", "1 2 3", " "}}));
    // An error of the deletion comes before the table is touched.
    WriteBytes(dir / "t", "");
    EXPECT_THROW(DeleteTagTicketsCommand(query, dir / "t", false), FileError);
    EXPECT_EQ(db.ticketRowCount(), 1);
}

TEST(TransformCommands, ReductionCommand) {
    TestDatabase db;
    TempFolder dir;
    Dataset query(db.connection());
    TicketsPageIndex index;  // the view's count, brought up to date with each file
    WriteBytes(dir / "t", Numbered(9));
    EXPECT_EQ(ReductionCommand(query, dir / "t", "100%", 1, index).ticketCount, -1);
    const auto few = ReductionCommand(query, dir / "t", "50%", 1, index);
    EXPECT_FALSE(few.reduced);
    EXPECT_EQ(few.ticketCount, 9);
    EXPECT_EQ(CountTickets(dir / "t"), 9);

    WriteBytes(dir / "t", Numbered(250));
    const auto done = ReductionCommand(query, dir / "t", "20%", 3, index);
    EXPECT_TRUE(done.reduced);
    EXPECT_EQ(done.ticketCount, 50);
    EXPECT_EQ(done.totalPages, 1);
    EXPECT_EQ(done.message, "After optimization, 50 lines are left!");
    EXPECT_EQ(db.ticketRowCount(), 0);  // page 3 lies beyond the new end

    WriteBytes(dir / "t", Numbered(15));
    EXPECT_EQ(ReductionCommand(query, dir / "t", "5%", 1, index).message, "After optimization, 0 lines are left!");
}

TEST(TransformCommands, RemoveDuplicatesCommand) {
    TestDatabase db;
    TempFolder dir;
    WriteBytes(dir / "t", "1k2k3kyw1k2k3ktw3k2k1ktwp");
    Dataset query(db.connection());
    const auto outcome = RemoveDuplicatesCommand(query, dir / "t");
    EXPECT_EQ(outcome.removed, 1);
    EXPECT_EQ(outcome.message, "Total Remove Duplicates: 1 lines!");
    EXPECT_EQ(outcome.view.ticketCount, 2);
    EXPECT_EQ(db.ticketRows(), (std::vector<std::vector<std::string>>{{"1", "1 2 3", " "}, {"2", "3 2 1", " "}}));
}
