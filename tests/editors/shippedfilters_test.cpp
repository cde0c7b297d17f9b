// The filter rows the program ships: one per condition kind, named as the
// filtering run and the editors expect.
#include "platform/database.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// Captions fixed by name. Kinds 29–36 and 46–55 are computed in ExpectedCaption, and the kinds
// absent from both get no exact check.
const std::map<int, std::string> kNamedCaptions = {{1, "Odd"},
                                                   {2, "Even"},
                                                   {3, "High"},
                                                   {4, "Low"},
                                                   {5, "Prime"},
                                                   {6, "Number Sum"},
                                                   {7, "Average Value"},
                                                   {8, "The Unit Number Sum"},
                                                   {9, "The Unit Number Different"},
                                                   {10, "Successive"},
                                                   {11, "Successive Groups"},
                                                   {12, "Odd Successive"},
                                                   {13, "Even Successive"},
                                                   {14, "Minimum Number"},
                                                   {15, "Maximum Number"},
                                                   {16, "First-Last Distance"},
                                                   {17, "Max Distance"},
                                                   {18, "Smallest Distance"},
                                                   {19, "Different Distance"},
                                                   {20, "AC"},
                                                   {21, "Same Last Drawn"},
                                                   {22, "Adv Number Count"},
                                                   {23, "Adv Number Sum"},
                                                   {24, "Successive Number Filter"},
                                                   {25, "Range Filter"},
                                                   {26, "Number Groups Filter"},
                                                   {27, "Must Contain the Numbers"},
                                                   {28, "Locked Numbers"},
                                                   {37, "Multiple Filter"},
                                                   {38, "Delete History Drawings"},
                                                   {39, "Hot-Cold Filter"},
                                                   {45, "Different Number Count"},
                                                   {56, "Root Sum"}};

// The caption of a kind, "" for the position digits, whose names are ours to choose.
std::string ExpectedCaption(int kind) {
    // E.g. kind 29 gives "Divided by 3" and 36 "Divided by 10"; kind 46 gives "Units (0) number
    // count" and 55 "Units (9) number count".
    if (kind >= 29 && kind <= 36) return "Divided by " + std::to_string(kind - 26);
    if (kind >= 46 && kind <= 55) return "Units (" + std::to_string(kind - 46) + ") number count";
    const auto named = kNamedCaptions.find(kind);
    return named == kNamedCaptions.end() ? "" : named->second;
}

// Kinds 22–24 are stored as "2", 25–39 as "3" and all others as "1", the same split the editor
// choice is tested on.
std::string StorageType(int kind) {
    if (kind >= 22 && kind <= 24) return "2";
    if (kind >= 25 && kind <= 39) return "3";
    return "1";
}

// HALVICOR_SHIPPED_DIR is supplied to the build. Ordering by rowid returns rows in the file's
// stored order, which lets the test walk kinds in sequence.
std::vector<std::vector<FieldValue>> ShippedRows(const std::string& file, const std::string& table) {
    Connection db;
    db.setDatabasePath(std::string(HALVICOR_SHIPPED_DIR) + "/Data/" + file);
    db.open();
    return db.query("select * from " + table + " order by rowid");
}

}  // namespace

// 55 rows are kinds 1–56 without 40. Of the 11 columns, index 1 is Checked, 2 the caption, 4 the
// storage type and 5 the tag.
TEST(ShippedFilters, OneRowPerKindWithItsCaptionTypeAndTag) {
    const auto rows = ShippedRows("Ombrel_data.mdb", "filters");
    ASSERT_EQ(rows.size(), 55u);
    int expectedKind = 1;
    for (const auto& row : rows) {
        ASSERT_EQ(row.size(), 11u);
        // After the 39th row expectedKind reaches 40 and is bumped to 41, so the last row must
        // carry tag 56.
        if (expectedKind == 40) ++expectedKind;
        const std::string tag = row[5].asString();
        EXPECT_EQ(tag, std::to_string(expectedKind));
        EXPECT_EQ(row[1].asString(), "0") << "kind " << tag << " ships unticked";
        EXPECT_EQ(row[4].asString(), StorageType(expectedKind)) << "kind " << tag;
        // Every caption must be non-empty; only kinds with a known caption are compared exactly.
        EXPECT_FALSE(row[2].asString().empty()) << "kind " << tag;
        const std::string caption = ExpectedCaption(expectedKind);
        if (!caption.empty()) {
            EXPECT_EQ(row[2].asString(), caption) << "kind " << tag;
        }
        ++expectedKind;
    }
}

// Whole rows are compared in rowid order, even though the two files spell the table name
// differently.
TEST(ShippedFilters, FilterDatabaseHoldsTheSameRows) {
    EXPECT_EQ(ShippedRows("Filters_Data.mdb", "Filters"), ShippedRows("Ombrel_data.mdb", "filters"));
}
