// the last N drawings as tickets.
#include "tickets/pastdrawings.h"

#include <gtest/gtest.h>

#include "platform/textfile.h"
#include "support/testprogramfolder.h"
#include "tickets/ticketsfile.h"
#include "ticketstestutil.h"

using namespace ticketstest;

namespace {

// Line i holds i's units, tens and hundreds digits. For example, i = 281 gives "6/2/2009 1 8 2"
// and i = 300 gives "... 0 0 3". The date only varies so that each line reads as a drawing.
std::vector<std::string> DrawingLines(int n) {
    std::vector<std::string> lines;
    for (int i = 1; i <= n; ++i) {
        lines.push_back(std::to_string(1 + i % 12) + "/" + std::to_string(1 + i % 28) + "/2009 " +
                        std::to_string(i % 10) + " " + std::to_string(i / 10 % 10) + " " +
                        std::to_string(i / 100 % 10));
    }
    return lines;
}

}  // namespace

TEST(PastDrawings, ChoosesTheLastNLinesOldestFirst) {
    const auto lines15 = DrawingLines(15);
    // Asking for more drawings than there are lines gives every line.
    EXPECT_EQ(DrawingsAsTicketLines(lines15, 20).size(), 15u);
    const auto lines300 = DrawingLines(300);
    const auto last20 = DrawingsAsTicketLines(lines300, 20);
    ASSERT_EQ(last20.size(), 20u);
    EXPECT_EQ(last20.front(), "1 8 2");  // line 281
    EXPECT_EQ(last20.back(), "0 0 3");   // line 300
    EXPECT_EQ(DrawingsAsTicketLines(lines300, kAllDrawings).size(), 300u);
    EXPECT_EQ(DrawingsAsTicketLines(DrawingLines(12000), kAllDrawings).size(), 12000u);
    // Each line is trimmed and the text after its first blank is kept. A line with no blank, like
    // "nodate", is kept whole, and a number such as 12 is not checked here.
    EXPECT_EQ(DrawingsAsTicketLines({" 1/2/2009 3 5 7\t", "nodate", "1/3/2009 1 2 3 12"}, 10),
              (std::vector<std::string>{"3 5 7", "nodate", "1 2 3 12"}));
}

TEST(PastDrawings, DrawingsFileBecomesTheTicketsFile) {
    TempFolder dir;
    // With N 2, only the last two CRLF-ended lines become tickets.
    WriteBytes(dir / "d.dat", "1/1/2009 9 9 9\r\n1/2/2009 3 5 7\r\n1/3/2009 1 2 3 12\r\n");
    EXPECT_TRUE(DrawingsToTicketsFile(dir / "d.dat", dir / "Tickets.Txt", 2));
    // 1/2/2009 3 5 7 reads 3k5k7ktw; a two-digit bonus number becomes two numbers.
    EXPECT_EQ(ReadBytes(dir / "Tickets.Txt"), "3k5k7ktw1k2k3k1k2ktwp");
    // A drawings file that cannot be found gives false and leaves the existing tickets file as it
    // was.
    EXPECT_FALSE(DrawingsToTicketsFile(dir / "missing.dat", dir / "Tickets.Txt", 10));
    EXPECT_EQ(ReadBytes(dir / "Tickets.Txt"), "3k5k7ktw1k2k3k1k2ktwp");
    // No scratch file is left anywhere in the folder.
    EXPECT_EQ(dir.files(), (std::vector<std::string>{"Tickets.Txt", "d.dat"}));
}

TEST(PastDrawings, LoadDrawingsAsTicketsReloadsTheView) {
    TestDatabase db;
    TempFolder dir;
    Dataset query(db.connection());
    WriteLinesAtomically(dir / "d.dat", DrawingLines(300));
    WriteBytes(dir / "Tickets.Txt", "1k2k3kywp");
    // A missing drawings file gives no view, and the tickets file keeps its old bytes.
    EXPECT_EQ(LoadDrawingsAsTickets(query, dir / "missing.dat", dir / "Tickets.Txt", 10), std::nullopt);
    EXPECT_EQ(ReadBytes(dir / "Tickets.Txt"), "1k2k3kywp");
    const auto view = LoadDrawingsAsTickets(query, dir / "d.dat", dir / "Tickets.Txt", 200);
    ASSERT_TRUE(view.has_value());
    EXPECT_EQ(*view, (TicketsView{2, 200, 1, true, ""}));
    EXPECT_EQ(db.ticketRows().front(), (std::vector<std::string>{"1", "1 0 1", " "}));  // line 101
    // Eight choices, the last of which stands for every drawing.
    EXPECT_EQ(PastDrawingsItems().size(), 8u);
    EXPECT_EQ(PastDrawingsItems().back().caption, "All Drawings");
    EXPECT_EQ(PastDrawingsItems().back().count, kAllDrawings);
}

TEST(PastDrawings, RealHistories) {
    TempFolder dir;
    for (const char* name : {"New_York_Evening_Pick-4.dat", "Virginia_Midday_Pick-3.dat"}) {
        const std::string path = RealHistoryPath(name);
        const auto lines = ReadLines(path);
        ASSERT_TRUE(DrawingsToTicketsFile(path, dir / "Tickets.Txt", kAllDrawings));
        EXPECT_EQ(CountTickets(dir / "Tickets.Txt"), static_cast<int>(lines.size())) << name;
        const int digits = std::string(name).find("Pick-3") != std::string::npos ? 3 : 4;
        TicketsFileToText(dir / "Tickets.Txt", dir / "back.txt");
        const auto back = ReadLines(dir / "back.txt");
        ASSERT_EQ(back.size(), lines.size());
        // Every 997th line is sampled. The text export joins the numbers with single blanks plus a
        // trailing blank, so one-digit numbers make a line of 2 × digits characters.
        for (size_t i = 0; i < lines.size(); i += 997) {
            EXPECT_EQ(back[i], lines[i].substr(lines[i].find(' ') + 1) + " ") << name << " line " << i;
            EXPECT_EQ(back[i].size(), static_cast<size_t>(2 * digits));
        }
        // With N 500 there are 500 tickets, at 100 a page, on 5 pages.
        ASSERT_TRUE(DrawingsToTicketsFile(path, dir / "Tickets.Txt", 500));
        EXPECT_EQ(CountTickets(dir / "Tickets.Txt"), 500);
        EXPECT_EQ(CountTicketPages(dir / "Tickets.Txt"), 5);
    }
}
