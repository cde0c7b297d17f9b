// Grid export, read back by plain readers of the three formats. The text is
// one CR LF line of tab-separated titles, then one per row of its cells'
// texts. The BIFF stream is a BOF record, one record per cell (titles in row
// 0, the rows from 1, by column): a label of the text's first 255 bytes, or
// for a numeric cell the eight bytes of its number; then EOF. The HTML table
// gives back every title and cell text once its four entities are undone, a
// numeric cell right-aligned. The export writes exactly those bytes; the final
// path keeps a chosen extension (up to five characters from the first "." of
// the file-name part) only when it is one of the kind's forms.
//   input: the title count, then per title a part; the row count and the
//   column count (or 255 and a part "BIG!" for a large generated table), then per cell a flag
//   byte (bit 0: numeric), eight bytes of the number and a part; at the end
//   the chosen path.
#include "core/gridexport.h"
#include "fuzz/support/fuzzsupport.h"
#include "platform/textfile.h"

#include <cstring>

namespace {

std::string CellText(const GridTable& table, std::size_t row, std::size_t column) {
    return row == 0 ? table.titles[column] : table.rows[row - 1][column].text;
}

void CheckText(const GridTable& table, const std::string& text) {
    std::string expected;
    for (std::size_t r = 0; r <= table.rows.size(); ++r) {
        const std::size_t columns = r == 0 ? table.titles.size() : table.rows[r - 1].size();
        for (std::size_t c = 0; c < columns; ++c) expected += (c ? "\t" : "") + CellText(table, r, c);
        expected += "\r\n";
    }
    FUZZ_CHECK(text == expected, "the text " + fuzz::Printable(text) + "\n    expected " + fuzz::Printable(expected));
}

unsigned Get16(const std::string& bytes, std::size_t at) {
    return static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1]) << 8;
}

void CheckXls(const GridTable& table, const std::string& xls) {
    std::size_t at = 0;
    // The next record: its type and body.
    auto next = [&](unsigned& type, std::string& body) {
        FUZZ_CHECK(at + 4 <= xls.size(), "a record header runs past the end at " + std::to_string(at));
        type = Get16(xls, at);
        const unsigned length = Get16(xls, at + 2);
        FUZZ_CHECK(at + 4 + length <= xls.size(), "a record body runs past the end at " + std::to_string(at));
        body = xls.substr(at + 4, length);
        at += 4 + length;
    };
    unsigned type = 0;
    std::string body;
    next(type, body);
    FUZZ_CHECK(type == 0x0009 && body == std::string("\x02\x00\x10\x00", 4), "no BOF record first");
    for (std::size_t r = 0; r <= table.rows.size(); ++r) {
        const std::size_t columns = r == 0 ? table.titles.size() : table.rows[r - 1].size();
        for (std::size_t c = 0; c < columns; ++c) {
            next(type, body);
            const std::string where = "the cell " + std::to_string(r) + "," + std::to_string(c);
            FUZZ_CHECK(body.size() >= 7 && Get16(body, 0) == r && Get16(body, 2) == c &&
                           body.substr(4, 3) == std::string(3, '\0'),
                       where + ": its place");
            const GridCell* cell = r == 0 ? nullptr : &table.rows[r - 1][c];
            if (cell && cell->numeric) {
                double value;
                FUZZ_CHECK(type == 0x0003 && body.size() == 15, where + ": no number record");
                std::memcpy(&value, body.data() + 7, 8);
                FUZZ_CHECK(std::memcmp(&value, &cell->number, 8) == 0, where + ": the number differs");
            } else {
                const std::string text = CellText(table, r, c).substr(0, 255);
                FUZZ_CHECK(type == 0x0004 && body.size() == 8 + text.size() &&
                               static_cast<unsigned char>(body[7]) == text.size() && body.substr(8) == text,
                           where + ": the label " + fuzz::Printable(body));
            }
        }
    }
    next(type, body);
    FUZZ_CHECK(type == 0x000A && body.empty() && at == xls.size(), "no EOF record last");
}

std::string Unescaped(std::string text) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        bool entity = false;
        for (const auto& [name, c] :
             {std::pair<std::string, char>{"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}}) {
            if (text.compare(i, name.size(), name) == 0) {
                out += c;
                i += name.size();
                entity = true;
                break;
            }
        }
        if (!entity) out += text[i++];
    }
    return out;
}

void CheckHtml(const GridTable& table, const std::string& html) {
    std::size_t at = 0;
    // The text between the next `open` tag and its `close` tag.
    auto element = [&](const std::string& open, const std::string& close, const std::string& where) {
        const std::size_t begin = html.find(open, at);
        FUZZ_CHECK(begin != std::string::npos, where + ": no " + open);
        const std::size_t end = html.find(close, begin + open.size());
        FUZZ_CHECK(end != std::string::npos, where + ": no " + close);
        FUZZ_CHECK(html.find('<', begin + open.size()) == end, where + ": a tag inside the text");
        at = end + close.size();
        return Unescaped(html.substr(begin + open.size(), end - begin - open.size()));
    };
    FUZZ_CHECK(html.starts_with("<HTML>\r\n<BODY>\r\n<TABLE") && html.ends_with("</TABLE>\r\n</BODY>\r\n</HTML>\r\n"),
               "the HTML frame " + fuzz::Printable(html));
    for (std::size_t c = 0; c < table.titles.size(); ++c)
        FUZZ_CHECK(element("<TH>", "</TH>", "title " + std::to_string(c)) == table.titles[c],
                   "the title " + std::to_string(c));
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        for (std::size_t c = 0; c < table.rows[r].size(); ++c) {
            const GridCell& cell = table.rows[r][c];
            const std::string where = "the cell " + std::to_string(r) + "," + std::to_string(c);
            FUZZ_CHECK(element(cell.numeric ? "<TD ALIGN=RIGHT>" : "<TD>", "</TD>", where) == cell.text, where);
        }
    }
    std::size_t cells = 0, found = 0;
    for (const auto& row : table.rows) cells += row.size();
    for (std::size_t i = html.find("<TD"); i != std::string::npos; i = html.find("<TD", i + 1)) ++found;
    FUZZ_CHECK(found == cells,
               "the table holds " + std::to_string(found) + " cells, expected " + std::to_string(cells));
}

std::string ReferencePath(const std::string& chosen, GridExportKind kind) {
    const std::size_t nameStart = chosen.rfind('/') == std::string::npos ? 0 : chosen.rfind('/') + 1;
    const std::size_t dot = chosen.find('.', nameStart);
    const std::string extension = dot == std::string::npos ? "" : chosen.substr(dot, 5);
    const char* const forms[3][3] = {{".Txt", ".txt", ".TXT"}, {".Xls", ".xls", ".XLS"}, {".Html", ".html", ".HTML"}};
    for (const char* form : forms[static_cast<int>(kind) - 1])
        if (extension == form) return chosen;
    return chosen + (kind == GridExportKind::Text ? ".txt" : kind == GridExportKind::Excel ? ".xls" : ".html");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzInput input(data, size);
    GridTable table;
    for (int n = input.pick(0, 6); n > 0; --n) table.titles.push_back(input.part());
    const std::uint8_t rowsByte = input.byte();
    // The large table fills the 16-bit row numbers of the BIFF records.
    // It costs seconds under the sanitizers, so it takes a four-byte mark.
    const bool large = rowsByte == 255 && input.part() == "BIG!";
    const std::size_t rows = large ? 65535 : rowsByte % 12;
    const std::size_t columns = large ? 1 : input.pick(0, 6);
    for (std::size_t r = 0; r < rows; ++r) {
        std::vector<GridCell> row;
        for (std::size_t c = 0; c < columns; ++c) {
            GridCell cell;
            if (large) {
                cell.text = std::to_string(r * columns + c);
                cell.numeric = (r + c) % 2;
                cell.number = static_cast<double>(r) / 7.0;
            } else {
                cell.numeric = input.flag();
                char bytes[8];
                for (char& b : bytes) b = static_cast<char>(input.byte());
                std::memcpy(&cell.number, bytes, 8);
                cell.text = input.part();
            }
            row.push_back(cell);
        }
        table.rows.push_back(row);
    }
    const std::string chosen = input.rest();

    const std::string xls = GridAsXls(table);
    CheckXls(table, xls);
    if (large) return 0;  // it is there for the BIFF row numbers
    const std::string text = GridAsText(table), html = GridAsHtml(table);
    CheckText(table, text);
    CheckHtml(table, html);

    fuzz::ScratchFolder& scratch = fuzz::ScratchFolder::get().clear();
    for (const auto& [kind, bytes] :
         {std::pair{GridExportKind::Text, &text}, {GridExportKind::Excel, &xls}, {GridExportKind::Html, &html}}) {
        FUZZ_CHECK(GridExportFinalPath(chosen, kind) == ReferencePath(chosen, kind),
                   "the path of " + fuzz::Printable(chosen) + ": " + GridExportFinalPath(chosen, kind));
        const std::string path = scratch.path("grid" + std::to_string(static_cast<int>(kind)));
        fuzz::WriteFileBytes(path, "earlier");
        ExportGrid(table, path, kind);
        FUZZ_CHECK(fuzz::ReadFileBytes(path) == *bytes,
                   "the file of kind " + std::to_string(static_cast<int>(kind)) + " differs");
    }
    FUZZ_CHECK(scratch.files().size() == 3, "a scratch file was left");
    return 0;
}
