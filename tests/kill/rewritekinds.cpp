/*
 * Builds the table of rewrite kinds the kill tests run, and the old contents each one starts from.
 * Each kind pairs a name with its target file (possibly empty), further target files, the database
 * tables it changes, a function that lays out the old files in a folder, the rewrite itself, an
 * optional check that returns "" when the result still works, and whether its files and tables
 * form one set. The layout helpers make deterministic bytes from a count and a salt, so two
 * layouts with different salts differ while repeated runs give the same bytes. RewriteKinds builds
 * the table once; FindRewriteKind and RewriteKind::files read from it.
 */
#include "rewritekinds.h"

#include "app/drawingsdownload.h"
#include "app/drawingsedit.h"
#include "app/filterscopy.h"
#include "app/project.h"
#include "core/lottery.h"
#include "core/lotterysettings.h"
#include "core/projectsettings.h"
#include "platform/database.h"
#include "platform/inifile.h"
#include "platform/random.h"
#include "platform/textfile.h"
#include "tickets/bonusnumbers.h"
#include "tickets/numbersfile.h"
#include "tickets/pastdrawings.h"
#include "tickets/randomlines.h"
#include "tickets/rundown.h"
#include "tickets/sumpage.h"
#include "tickets/ticketlistfiles.h"
#include "tickets/ticketsfile.h"
#include "tickets/tickettransforms.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// The tickets file, where the program keeps it (a file of its own that a
// project's open switches).
const std::string kTickets = "Data/Tickets.Txt";

// Written around the program's own file layer, which the tests are checking.
void WriteBytes(const std::string& path, const std::string& bytes) {
    // Creating the parent folders lets nested targets such as "Data/…", "L/…" and "home/me/saved"
    // be written into a fresh, empty folder.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    // Binary mode keeps "\r\n" exactly as given, and trunc replaces any earlier layout.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// A tickets file of Pick 4 tickets, a few hundred kilobytes: large enough that
// a rewrite takes a few milliseconds, so that kills land inside it.
std::string TicketsBytes(int count, int salt) {
    // Each ticket takes ten bytes: four digits, each followed by 'k', then "yw" or "tw". A 'p'
    // follows every hundredth ticket, so 30000 tickets make 300300 bytes.
    std::string out;
    for (int i = 0; i < count; ++i) {
        // Unsigned arithmetic wraps; the salt shifts every value, so a different salt gives
        // different tickets.
        unsigned v = static_cast<unsigned>(i) * 2654435761u + static_cast<unsigned>(salt);
        for (int d = 0; d < 4; ++d) {
            // Digit d comes from bits 8+4d upward. For i=0 and salt 1, v is 1, so the ticket reads
            // "0k0k0k0k" followed by "yw".
            out += static_cast<char>('0' + (v >> (4 * d + 8)) % 10);
            out += 'k';
        }
        out += (i % 3 == 0) ? "yw" : "tw";
        if ((i + 1) % 100 == 0) out += 'p';
    }
    // Ends a final partial group: 150 tickets get a 'p' after the 100th and another at the end.
    // Every count used here is a multiple of 100, so none adds one.
    if (count % 100 != 0) out += 'p';
    return out;
}

// Lines of four single digits, each followed by a space, ending in CRLF. For i=0 and salt 3, v is
// 3, giving "3 1 0 0 \r\n".
std::string TextLines(int count, int salt) {
    std::string out;
    for (int i = 0; i < count; ++i) {
        const unsigned v = static_cast<unsigned>(i) * 40503u + static_cast<unsigned>(salt);
        for (int d = 0; d < 4; ++d) out += std::string(1, static_cast<char>('0' + (v >> d) % 10)) + " ";
        out += "\r\n";
    }
    return out;
}

void OldTickets(const std::string& folder) { WriteBytes(folder + kTickets, TicketsBytes(30000, 1)); }

// The list holds every four-digit number from 0000 to 9999 with its digits spaced, so 42 becomes
// "0 0 4 2\r\n". The "sum" rewrite reads it.
void OldTicketsAndCombinationList(const std::string& folder) {
    OldTickets(folder);
    std::string list;
    for (int i = 0; i < 10000; ++i)
        list += std::string{char('0' + i / 1000),    ' ', char('0' + i / 100 % 10), ' ',
                            char('0' + i / 10 % 10), ' ', char('0' + i % 10)} +
                "\r\n";
    WriteBytes(folder + "Data/10000.Txt", list);
}

void OldTicketsAndDrawings(const std::string& folder) {
    OldTickets(folder);
    std::string drawings;
    // All 20000 drawings share one date, and only their first digit changes, cycling through 0 to
    // 9.
    for (int i = 0; i < 20000; ++i) drawings += "01/02/2000 " + std::to_string(i % 10) + " 2 3 4\r\n";
    WriteBytes(folder + "Drawings.Txt", drawings);
}

void OldTicketsAndChosenCopy(const std::string& folder) {
    OldTickets(folder);
    // Forty thousand tickets with salt 7, so loading this copy changes the tickets file.
    WriteBytes(folder + "chosen.Tck", TicketsBytes(40000, 7));
}

void OldTicketsAndText(const std::string& folder) {
    OldTickets(folder);
    WriteBytes(folder + "import.Txt", TextLines(30000, 3));
}

// Copies saved into a folder of the user's, where the start-up clean-up does not look.
const std::string kSaved = "home/me/saved";

// Every old copy differs from what a save writes: the tickets file has salt 5, the old .Tck has
// salt 6, and the .Txt holds plain text lines.
void OldSavedCopies(const std::string& folder) {
    WriteBytes(folder + kTickets, TicketsBytes(40000, 5));
    WriteBytes(folder + kSaved + ".Tck", TicketsBytes(30000, 6));
    WriteBytes(folder + kSaved + ".Txt", TextLines(20000, 9));
}

// A tenth of the usual tickets, used by the combinations kind of the bonus rewrite.
void OldSmallTickets(const std::string& folder) { WriteBytes(folder + kTickets, TicketsBytes(3000, 2)); }

// 400 sections of 10 keys each; key k of section s holds "value" followed by s*k, so Section7 Key3
// reads "value 21".
std::string SettingsText() {
    std::string ini;
    for (int s = 0; s < 400; ++s) {
        ini += "[Section" + std::to_string(s) + "]\r\n";
        for (int k = 0; k < 10; ++k) ini += "Key" + std::to_string(k) + "=value " + std::to_string(s * k) + "\r\n";
    }
    return ini;
}

void OldSettings(const std::string& folder) { WriteBytes(folder + "Current_Set.ini", SettingsText()); }

// ---------------------------------------------------------------- settings written in one batch

const std::string kProjectState = "L/Current_Set.ini";
const std::string kLotterySettings = "Lottery_Set.ini";

void OldProjectState(const std::string& folder) {
    // A LotteryParam section in front of the 400 generated sections gives the settings writer
    // values of its own to replace.
    WriteBytes(folder + kProjectState,
               "[LotteryParam]\r\nSelectedNumbers_1=1 2 \r\nDraingsIndex=7\r\n" + SettingsText());
}

void OldLotterySettings(const std::string& folder) {
    WriteBytes(folder + kLotterySettings, SettingsText() + "[PlayLottery]\r\nLotteryName=Delaware Midday Pick-4\r\n");
}

// Values chosen to differ from the old file, so a whole run changes it.
ProjectSettings NewProjectState() {
    ProjectSettings s;
    s.selectedNumbers = {"0 4 7 ", "1 ", "", "2 3 9 "};
    s.drawingsIndex = 120;
    s.rightCountValue = "2 3";
    s.totalPages = 300;
    s.currentPage = 2;
    s.ticketCount = 29999;
    s.generationPage = 1;
    s.randomCountIndex = 3;
    return s;
}

// ---------------------------------------------------------------- drawings files

const std::string kDrawings = "Drawings/D.dat";

// Consecutive days from 1 January 1990, each with three digits.
std::vector<std::string> DrawingLines(int count, int salt) {
    using namespace std::chrono;
    std::vector<std::string> lines;
    for (int i = 0; i < count; ++i) {
        // Day i counts from 1 January 1990. Index 19999, the last of 20000 lines, falls on
        // 10/3/2044.
        const year_month_day date{sys_days{year{1990} / 1 / 1} + days{i}};
        const unsigned v = static_cast<unsigned>(i) * 7919u + static_cast<unsigned>(salt);
        // Month and day carry no leading zero. For i=0 and salt 1 the line is "1/1/1990 1 0 0".
        lines.push_back(std::to_string(static_cast<unsigned>(date.month())) + "/" +
                        std::to_string(static_cast<unsigned>(date.day())) + "/" +
                        std::to_string(static_cast<int>(date.year())) + " " + std::to_string(v % 10) + " " +
                        std::to_string(v / 10 % 10) + " " + std::to_string(v / 100 % 10));
    }
    return lines;
}

void OldDrawings(const std::string& folder) { WriteBytes(folder + kDrawings, JoinLinesCrLf(DrawingLines(20000, 1))); }

void OldDrawingsAndImport(const std::string& folder) {
    OldDrawings(folder);
    // 25000 lines with salt 2, so the import replaces the old 20000 lines with different ones.
    WriteBytes(folder + "import.Txt", JoinLinesCrLf(DrawingLines(25000, 2)));
}

void OldDrawingsWithLf(const std::string& folder) {
    std::string text;
    // Lines end in LF alone, where the other drawings layouts join theirs with CRLF.
    for (const auto& line : DrawingLines(20000, 3)) text += line + "\n";
    WriteBytes(folder + kDrawings, text);
}

void OldDrawingsAndDownload(const std::string& folder) {
    OldDrawings(folder);
    // 22000 lines with salt 4, so applying the download changes the drawings file.
    WriteBytes(folder + "download.Txt", JoinLinesCrLf(DrawingLines(22000, 4)));
}

Lottery LotteryIn(const std::string& folder) {
    // Every path of this Lottery lies inside the test folder, with its own folder "L/", so a
    // rewrite touches nothing outside.
    Lottery lottery;
    lottery.appPath = folder;
    lottery.name = "L";
    lottery.folder = folder + "L/";
    lottery.drawingsFile = folder + kDrawings;
    lottery.ticketsFile = folder + kTickets;
    lottery.matchCount = 3;
    lottery.bonusCount = 0;
    return lottery;
}

// ---------------------------------------------------------------- filter conditions

const std::string kMainDb = "Data/Ombrel_data.mdb";
const std::string kWorkCopy = "Data/Filters_Data.mdb";

std::string ShippedDatabase(const std::string& name) {
    // Reads the named database from the shipped Data folder as raw bytes, to be written as an old
    // file.
    std::ifstream in(std::string(HALVICOR_SHIPPED_DIR) + "/Data/" + name, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Thousands of rows, so that a copy takes long enough for kills to land in it.
void FillRows(const std::string& path, const std::string& table, const std::string& mark) {
    Connection db;
    db.setDatabasePath(path);
    db.open();
    // The delete and all 4000 inserts commit as one transaction.
    Connection::Transaction transaction(db);
    db.execute("delete from \"" + table + "\"");
    for (int i = 0; i < 4000; ++i) {
        // Eleven values per row. The fourth holds the mark and the row number, and the sixth
        // cycles from 1 to 56 (row 56 gives "1"). The mark tells the copies apart.
        db.execute("insert into \"" + table + "\" values (?,?,?,?,?,?,?,?,?,?,?)",
                   {i, "1", "Caption " + std::to_string(i), mark + " " + std::to_string(i), "1",
                    std::to_string(i % 56 + 1), "Odd[1 2 ][1]|$1AND", "1 2 3", "1", "Name", ""});
    }
    transaction.commit();
}

// A filter set and a project in folders of the user's, deeper than the start-up clean-up looks.
const std::string kFilterSet = "sets/s";
const std::string kProject = "projects/p";

void OldFilterCopies(const std::string& folder) {
    // The main database, the work copy, the lottery copy and the filter set copy all start from
    // shipped files.
    WriteBytes(folder + kMainDb, ShippedDatabase("Ombrel_data.mdb"));
    WriteBytes(folder + kWorkCopy, ShippedDatabase(kFiltersDatabaseName));
    WriteBytes(folder + "L/" + kFiltersDatabaseName, ShippedDatabase(kFiltersDatabaseName));
    WriteBytes(folder + kFilterSet + "/" + kFiltersDatabaseName, ShippedDatabase(kFiltersDatabaseName));
    WriteBytes(folder + kFilterSet + ".FLT", "a set file of an older program\r\n");
    // The main database gets "main" rows in its "filters" table and the lottery copy gets
    // "lottery" rows in "Filters", so a copy between them changes rows.
    FillRows(folder + kMainDb, "filters", "main");
    FillRows(folder + "L/" + kFiltersDatabaseName, "Filters", "lottery");
}

// The two connections of the data module, for one command.
struct Connections {
    // Only the main connection is opened here; the commands receive both connections.
    explicit Connections(const std::string& folder) {
        main.setDatabasePath(folder + kMainDb);
        main.open();
    }
    Connection main;
    Connection filters;
};

// ---------------------------------------------------------------- projects

// A project saved from one state, and another state to save over it.
void OldProject(const std::string& folder) {
    OldFilterCopies(folder);
    std::filesystem::create_directories(folder + "projects");
    // The project is saved from one state and the state is then changed, so a save writes new
    // contents and an open brings back the old ones.
    WriteBytes(folder + kProjectState, "[LotteryParam]\r\ni_TotalPage=300\r\n");
    WriteBytes(folder + kTickets, TicketsBytes(30000, 1));
    WriteBytes(folder + kRandomLinesFile, TextLines(300, 4));
    {
        // The braces end both connections before the main rows are rewritten below.
        Connections db(folder);
        SaveProject(LotteryIn(folder), db.main, db.filters, folder + kProject + ".pr2");
    }
    FillRows(folder + kMainDb, "filters", "changed since");
    WriteBytes(folder + kProjectState, "[LotteryParam]\r\ni_TotalPage=2\r\nRightCountValue=OR\r\n");
    // Different tickets, random lines and filter rows from those the project holds.
    WriteBytes(folder + kTickets, TicketsBytes(25000, 2));
    WriteBytes(folder + kRandomLinesFile, TextLines(200, 5));
}

void OpenProject(const std::string& folder) {
    Connections db(folder);
    // The project is checked first, and only the checked result is applied.
    const ProjectToOpen project = CheckProject(db.filters, folder + kProject + ".pr2");
    ApplyProject(LotteryIn(folder), db.main, db.filters, project);
}

std::string ProjectOpens(const std::string& folder) {
    // Returns "" when the project opens, otherwise the exception's text, which the test reports as
    // the failure.
    try {
        OpenProject(folder);
        return {};
    } catch (const std::exception& e) {
        return e.what();
    }
}

void OldNumbersFile(const std::string& folder) { WriteBytes(folder + "chosen.Num", "1 2 \r\n3 \r\n\r\n4 5 6 \r\n"); }

void OldRandomLines(const std::string& folder) { WriteBytes(folder + kRandomLinesFile, TextLines(300, 4)); }

PositionLists SomePositionLists() {
    PositionLists lists;
    // Position p gets the digits p, p+2, … below 10, so p=0 gets 0 2 4 6 8 and p=3 gets 3 5 7 9.
    for (int p = 0; p < 4; ++p)
        for (int d = p; d < 10; d += 2) lists[static_cast<size_t>(p)].push_back(std::to_string(d));
    return lists;
}

}  // namespace

const std::vector<RewriteKind>& RewriteKinds() {
    // A function-local static, built on the first call, so the pointers FindRewriteKind returns
    // stay valid for the rest of the run.
    static const std::vector<RewriteKind> kinds{
        {"sort", kTickets, OldTickets, [](const std::string& f) { SortTicketNumbers(f + kTickets); }},
        {"delete-tagged", kTickets, OldTickets, [](const std::string& f) { DeleteXTagTickets(f + kTickets); }},
        {"delete-untagged", kTickets, OldTickets, [](const std::string& f) { DeleteBlankTagTickets(f + kTickets); }},
        {"reduce", kTickets, OldTickets, [](const std::string& f) { ReduceTickets(f + kTickets, "30%"); }},
        {"duplicates", kTickets, OldTickets, [](const std::string& f) { RemoveDuplicateTickets(f + kTickets); }},
        {"rundown", kTickets, OldTickets,
         [](const std::string& f) {
             BuildRundownTickets(4, {"3", "1", "7", "2"}, f + kTickets, 3);
         }},
        {"sum", kTickets, OldTicketsAndCombinationList,
         [](const std::string& f) {
             SumTicketsToTicketsFile(f, 1, {10, 17, 18, 19, 20}, f + kTickets);
         }},
        {"past-drawings", kTickets, OldTicketsAndDrawings,
         [](const std::string& f) { DrawingsToTicketsFile(f + "Drawings.Txt", f + kTickets, kAllDrawings); }},
        {"tck-load", kTickets, OldTicketsAndChosenCopy,
         [](const std::string& f) { CopyTicketsFile(f + "chosen.Tck", f + kTickets); }},
        {"tck-save", kSaved + ".Tck", OldSavedCopies,
         [](const std::string& f) { SaveTicketsFileCopy(f + kTickets, f + kSaved); }},
        {"text-import", kTickets, OldTicketsAndText,
         [](const std::string& f) { TextToTicketsFile(f + "import.Txt", f + kTickets); }},
        {"text-export", kSaved + ".Txt", OldSavedCopies,
         [](const std::string& f) { SaveTicketsToTextFile(f + kTickets, f + kSaved); }},
        {"bonus-random", kTickets, OldTickets,
         [](const std::string& f) {
             // A fixed seed makes a killed run aim at the same new bytes as the whole run the test
             // compares against.
             ProgramRandom::Seed(20240101);
             AddBonusNumbers(f + kTickets, {1, 2, 3, 10, 11, 12}, 2, true);
         }},
        {"bonus-combinations", kTickets, OldSmallTickets,
         [](const std::string& f) {
             // The combinations kind adds bonus numbers without drawing random values, so it needs
             // no seed.
             AddBonusNumbers(f + kTickets, {1, 2, 3, 10, 11, 12}, 2, false);
         }},
        {"ini-write", "Current_Set.ini", OldSettings,
         [](const std::string& f) {
             // Three values in one call: one replaces "value 21", one falls in a section the old
             // file lacks, and one sits in the last section.
             IniFile(f + "Current_Set.ini")
                 .writeValues({{"Section7", "Key3", "new value"},
                               {"AddBouns", "Bumbers", "01 02 10-12"},
                               {"Section399", "Key9", "x"}});
         }},
        {"ini-erase", "Current_Set.ini", OldSettings,
         [](const std::string& f) { IniFile(f + "Current_Set.ini").eraseSection("Section200"); }},
        {"num-save", "chosen.Num", OldNumbersFile,
         [](const std::string& f) { SaveNumbersFile(f + "chosen", SomePositionLists()); }},
        {"random-lines", kRandomLinesFile, OldRandomLines,
         [](const std::string& f) {
             // Seeded for the same reason as the random bonus numbers.
             ProgramRandom::Seed(7);
             WriteRandomLines(f, MakeRandomLines(200, 4));
         }},
        {"project-state", kProjectState, OldProjectState,
         [](const std::string& f) { WriteProjectSettings(f + kProjectState, NewProjectState()); }},
        {"lottery-settings", kLotterySettings, OldLotterySettings,
         [](const std::string& f) {
             WriteLotterySettings(f + kLotterySettings, {"Ohio Midday Pick-3", 9, 3, 0, "Ohio_Midday_Pick-3.dat"});
         }},
        {"drawings-add", kDrawings, OldDrawings,
         [](const std::string& f) { AddDrawing(f + kDrawings, NewDrawingLine(2030, 1, 2, "1 2 3")); }},
        {"drawings-insert", kDrawings, OldDrawings,
         [](const std::string& f) { InsertDrawing(f + kDrawings, 10000, "6/6/2006 6 6 6"); }},
        {"drawings-modify", kDrawings, OldDrawings,
         [](const std::string& f) { ModifyDrawing(f + kDrawings, 19999, " 10/4/2044 9 0 9 "); }},
        {"drawings-delete", kDrawings, OldDrawings, [](const std::string& f) { DeleteDrawing(f + kDrawings, 0); }},
        {"drawings-split", kDrawings, OldDrawings,
         [](const std::string& f) { SplitDrawingsFile(f + kDrawings, "Wednesday"); }},
        {"drawings-import", kDrawings, OldDrawingsAndImport,
         [](const std::string& f) { CopyFileReplacing(f + "import.Txt", f + kDrawings); }},
        {"drawings-export", kDrawings, OldDrawingsWithLf,
         [](const std::string& f) { RewriteDrawingsFile(f + kDrawings); }},
        {"download-apply", kDrawings, OldDrawingsAndDownload,
         [](const std::string& f) { ApplyDownloadedDrawings(LotteryIn(f), ReadWholeFile(f + "download.Txt")); }},
        {"filters-work-copy",
         "",
         OldFilterCopies,
         [](const std::string& f) {
             Connections db(f);
             // With an empty target, this kind's only change is the rows of the work copy's
             // "Filters" table.
             FillFiltersWorkCopy(db.main, db.filters, f);
         },
         {},
         {{kWorkCopy, "Filters"}}},
        {"filters-lottery-folder",
         "L/" + kFiltersDatabaseName,
         OldFilterCopies,
         [](const std::string& f) {
             Connections db(f);
             // The lottery folder's copy is the target, and the work copy's table is checked as
             // well.
             SaveFiltersToLotteryFolder(db.main, db.filters, LotteryIn(f));
         },
         {},
         {{kWorkCopy, "Filters"}}},
        {"filters-from-file",
         "",
         OldFilterCopies,
         [](const std::string& f) {
             Connections db(f);
             // This kind changes only the main database's "filters" table.
             ReplaceFiltersFromFile(db.main, db.filters, f + "L/" + kFiltersDatabaseName);
         },
         {},
         {{kMainDb, "filters"}}},
        {"filter-set-save",
         kFilterSet + ".FLT",
         OldFilterCopies,
         [](const std::string& f) {
             Connections db(f);
             // The .FLT file and the set's database form one set, so after the next start either
             // both are old or both are new.
             SaveFilterSet(db.main, db.filters, f, f + kFilterSet);
         },
         {kFilterSet + "/" + kFiltersDatabaseName},
         {{kWorkCopy, "Filters"}},
         nullptr,
         true},
        {"project-save",
         kProject + ".pr2",
         OldProject,
         [](const std::string& f) {
             Connections db(f);
             // The saved project file, its three files and the work copy's table form one set, and
             // ProjectOpens checks that the result still opens.
             SaveProject(LotteryIn(f), db.main, db.filters, f + kProject + ".pr2");
         },
         {kProject + "/Tickets.Txt", kProject + "/" + kRandomLinesFile, kProject + "/" + kFiltersDatabaseName},
         {{kWorkCopy, "Filters"}},
         ProjectOpens,
         true},
        {"project-open",
         kProjectState,
         OldProject,
         OpenProject,
         {kTickets, kRandomLinesFile},
         {{kMainDb, "filters"}},
         ProjectOpens,
         true},
    };
    return kinds;
}

std::vector<std::string> RewriteKind::files() const {
    // The target comes first, followed by the further targets; an empty target is left out. For
    // example, "project-open" gives its state file, the tickets file and the random lines file,
    // and "filters-work-copy" gives none.
    std::vector<std::string> all = moreTargets;
    if (!target.empty()) all.insert(all.begin(), target);
    return all;
}

const RewriteKind* FindRewriteKind(const std::string& name) {
    // A linear search by name; an unknown name returns nullptr, which the test asserts against.
    for (const auto& kind : RewriteKinds())
        if (kind.name == name) return &kind;
    return nullptr;
}
