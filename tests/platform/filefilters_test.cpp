// The filters of the file dialogs: each names its masks once, and the masks
// given to a dialog that compares them letter by letter match either case.
#include "platform/filefilters.h"

#include <fnmatch.h>
#include <gtest/gtest.h>

namespace {

struct Listed {
    const char* filter;
    std::vector<std::string> shown;
    std::vector<std::string> caseBlind;
};

// The program's filters as they are written, and two forms it does not use.
const Listed kFilters[] = {
    {"Text file(*.Txt)|*.Txt", {"Text file(*.Txt)"}, {"Text file(*.[tT][xX][tT])"}},
    {"Filters (*.FLT)|*.FLT", {"Filters (*.FLT)"}, {"Filters (*.[fF][lL][tT])"}},
    {"Project file(*.pr2)|*.pr2", {"Project file(*.pr2)"}, {"Project file(*.[pP][rR]2)"}},
    {"Bitmap file (*.Bmp)|*.Bmp", {"Bitmap file (*.Bmp)"}, {"Bitmap file (*.[bB][mM][pP])"}},
    {"Html File(*.html)|*.html", {"Html File(*.html)"}, {"Html File(*.[hH][tT][mM][lL])"}},
    {"Filters|*.FLT", {"Filters (*.FLT)"}, {"Filters (*.[fF][lL][tT])"}},
    {"Lists|*.txt;*.Num|All(*.*)|*.*",
     {"Lists (*.txt *.Num)", "All(*.*)"},
     {"Lists (*.[tT][xX][tT] *.[nN][uU][mM])", "All(*.*)"}},
    // A description naming other masks than its own gets its own appended.
    {"Text (*.txt)|*.Txt", {"Text (*.txt) (*.Txt)"}, {"Text (*.txt) (*.[tT][xX][tT])"}},
};

bool Matches(const std::string& mask, const char* name) { return fnmatch(mask.c_str(), name, 0) == 0; }

}  // namespace

TEST(FileFilters, EachNamesItsMasksOnceAndMatchesEitherCaseWhenBlind) {
    for (const Listed& f : kFilters) {
        EXPECT_EQ(ShownFileFilters(f.filter), f.shown) << f.filter;
        EXPECT_EQ(CaseBlindFileFilters(f.filter), f.caseBlind) << f.filter;
    }
}

TEST(FileFilters, CaseBlindMasksMatchNamesOfAnyCaseAndNothingElse) {
    const std::string text = CaseBlindMask("*.Txt");
    for (const char* name : {"history.txt", "HISTORY.TXT", "a.Txt", "b.tXt"}) EXPECT_TRUE(Matches(text, name)) << name;
    for (const char* name : {"history.dat", "a.txt.bak", "atxt"}) EXPECT_FALSE(Matches(text, name)) << name;
    // The case-sensitive matcher alone hides them: that is what the blind masks are for.
    EXPECT_FALSE(Matches("*.Txt", "history.txt"));
    // A set of the mask's own keeps its meaning and takes both cases.
    EXPECT_EQ(CaseBlindMask("*.[ch]"), "*.[chCH]");
    EXPECT_TRUE(Matches(CaseBlindMask("*.[ch]"), "main.C"));
    EXPECT_EQ(CaseBlindMask("[a-c]*"), "[a-cA-C]*");
    EXPECT_TRUE(Matches(CaseBlindMask("[!a]*.x"), "b.X"));
    EXPECT_FALSE(Matches(CaseBlindMask("[!a]*.x"), "A.x"));
    EXPECT_EQ(CaseBlindMask("*.[x"), "*.[x");  // no set: left as written
    EXPECT_EQ(CaseBlindMask("*.*"), "*.*");
}

TEST(FileFilters, AnUnpairedDescriptionIsLeftOut) {
    EXPECT_TRUE(ParseFileFilters("").empty());
    EXPECT_TRUE(ParseFileFilters("Text file").empty());
    ASSERT_EQ(ParseFileFilters("A|*.a|B").size(), 1u);
    EXPECT_EQ(ParseFileFilters("A|*.a|B")[0].masks, std::vector<std::string>{"*.a"});
}
