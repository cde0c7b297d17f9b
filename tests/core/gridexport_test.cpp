/*
 * Checks the export of a grid table of titles and rows as tab-separated text, an HTML table or a
 * spreadsheet file, and the choice of the path that is written. SampleTable supplies one fixed
 * table that the text, HTML and spreadsheet tests each render, so their expected outputs can be
 * compared cell for cell. The spreadsheet is read back by an external Python reader rather than by
 * this program's own code. The row-bound test also shows that a refused export leaves an existing
 * file as it was.
 */
#include "core/gridexport.h"
#include "platform/textfile.h"

#include "support/testprogramfolder.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// The cells built with true and a value read back from the spreadsheet as numbers (1.0, 120.0,
// 7.5), and the others as text. The cell "Sum <&>" exercises HTML escaping.
GridTable SampleTable() {
    GridTable t;
    t.titles = {"No.", "Filter Name", "Tickets"};
    t.rows.push_back({{"1", true, 1}, {"Odd", false, 0}, {"120", true, 120}});
    t.rows.push_back({{"2", true, 2}, {"Sum <&>", false, 0}, {"7.5", true, 7.5}});
    return t;
}

}  // namespace

TEST(GridExportFinalPath, AppendsTheExtensionUnlessTheNameHasOneOfItsForms) {
    struct Case {
        const char* chosen;
        GridExportKind kind;
        const char* written;
    };
    // The extension is matched without regard to case, but only in its exact form. So .htm is not
    // taken for .html, and .xlsx is not taken for .xls: page.htm becomes page.htm.html. A name
    // with a further dot, a.b.txt, also gets .txt appended.
    const Case cases[] = {
        {"/d/report", GridExportKind::Text, "/d/report.txt"},
        {"/d/report.TXT", GridExportKind::Text, "/d/report.TXT"},
        {"/d/report.Txt", GridExportKind::Text, "/d/report.Txt"},
        {"/d/page.htm", GridExportKind::Html, "/d/page.htm.html"},
        {"/d/page.HTML", GridExportKind::Html, "/d/page.HTML"},
        {"/d/Stat", GridExportKind::Excel, "/d/Stat.xls"},
        {"/d/Stat.XLS", GridExportKind::Excel, "/d/Stat.XLS"},
        {"/d/Stat.Xlsx", GridExportKind::Excel, "/d/Stat.Xlsx.xls"},
        // Only the file-name part counts: a dotted folder name changes nothing.
        {"/d/data.old/report.txt", GridExportKind::Text, "/d/data.old/report.txt"},
        {"/d/data.old/report", GridExportKind::Text, "/d/data.old/report.txt"},
        {"/d/a.b.txt", GridExportKind::Text, "/d/a.b.txt.txt"},
    };
    for (const auto& c : cases) EXPECT_EQ(GridExportFinalPath(c.chosen, c.kind), c.written) << c.chosen;
}

TEST(GridExport, TextIsTitlesThenRowsTabSeparatedWithCrLf) {
    // Cells are joined by tabs, and every line ends in CRLF, the title line included. Cell text
    // goes out unescaped, so "Sum <&>" stays as written.
    EXPECT_EQ(GridAsText(SampleTable()), "No.\tFilter Name\tTickets\r\n1\tOdd\t120\r\n2\tSum <&>\t7.5\r\n");
}

TEST(GridExport, HtmlIsATableWithEscapedCells) {
    const std::string html = GridAsHtml(SampleTable());
    // Only the presence of these fragments is checked, not the whole document. The escaped cell
    // shows that <, & and > all become entities.
    EXPECT_NE(html.find("<TH>Filter Name</TH>"), std::string::npos);
    EXPECT_NE(html.find("<TD>Sum &lt;&amp;&gt;</TD>"), std::string::npos);
    EXPECT_NE(html.find("</TABLE>"), std::string::npos);
}

TEST(GridExport, SpreadsheetReadsBackWithAnIndependentReader) {
    // When python3 cannot import xlrd, the test is skipped rather than failed, because the check
    // depends on that reader.
    if (std::system("/usr/bin/python3 -c 'import xlrd' >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "python3-xlrd is not installed";
    TestProgramFolder folder;
    const std::string path = folder.path() + "Stat.xls";
    ExportGrid(SampleTable(), path, GridExportKind::Excel);
    const std::string out = folder.path() + "cells.txt";
    // The script opens the first sheet and writes the repr of every cell, row by row, joined by |.
    // Numeric cells therefore come out as floats such as 120.0, and text cells as quoted strings.
    const std::string script =
        "import xlrd,sys\n"
        "s=xlrd.open_workbook(sys.argv[1]).sheet_by_index(0)\n"
        "open(sys.argv[2],'w').write('|'.join(repr(s.cell_value(r,c)) for r in range(s.nrows) for c in range(s.ncols)))\n";
    folder.writeFile("read.py", script);
    ASSERT_EQ(std::system(("/usr/bin/python3 '" + folder.path() + "read.py' '" + path + "' '" + out + "'").c_str()), 0);
    EXPECT_EQ(ReadWholeFile(out), "'No.'|'Filter Name'|'Tickets'|1.0|'Odd'|120.0|2.0|'Sum <&>'|7.5");
}

// The spreadsheet numbers rows in 16 bits: one row more than it can number is
// refused with a message, and the file already there stays as it was.
TEST(GridExport, SpreadsheetRefusesMoreRowsThanItNumbers) {
    TestProgramFolder folder;
    const std::string path = folder.path() + "Stat.xls";
    folder.writeFile("Stat.xls", "old");
    GridTable table{{"No."}, {}};
    // kMaxSpreadsheetRows rows below the title still build, which is 65535 by the message below.
    // Pushing one more row gives 65536 rows, and that table is refused.
    table.rows.assign(kMaxSpreadsheetRows, {GridCell{"1", true, 1}});
    EXPECT_NO_THROW(GridAsXls(table));
    table.rows.push_back({GridCell{"1", true, 1}});
    try {
        ExportGrid(table, path, GridExportKind::Excel);
        FAIL() << "a spreadsheet of 65,536 rows was written";
    } catch (const FileError& e) {
        EXPECT_STREQ(e.what(),
                     "A spreadsheet holds at most 65535 rows below its titles; the grid has 65536 rows. "
                     "Save it as text or HTML.");
    }
    // After the refusal the file still holds "old". The same oversized table is still accepted as
    // text, so the bound applies only to the spreadsheet.
    EXPECT_EQ(ReadWholeFile(path), "old");
    EXPECT_NO_THROW(ExportGrid(table, path, GridExportKind::Text));
}
