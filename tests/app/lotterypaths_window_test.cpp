// Every command that builds a path from the lottery name or the drawings file
// name, run with names that lead out of the program folder (or are absolute):
// nothing outside the program folder is written or deleted. The program
// folder lies two levels inside a throw-away folder, whose other files (named
// as the commands name theirs) must come out of every run as they went in.
#include "app/drawingsdownload.h"
#include "app/filterscopy.h"
#include "app/project.h"
#include "app/ui/drawingseditorwindow.h"
#include "app/ui/lotteryselectionwindow.h"
#include "app/ui/mainwindow.h"
#include "core/datamod.h"
#include "core/drawinghistory.h"
#include "core/lotterypaths.h"
#include "core/lotterysettings.h"
#include "core/ui/shellcontext.h"
#include "editors/drawingsfilter.h"
#include "editors/editorcontext.h"
#include "editors/ui/drawingsfilterswindow.h"
#include "output/ui/formattedexportwindow.h"
#include "output/ui/printwindow.h"
#include "platform/programfolder.h"
#include "platform/textfile.h"
#include "platform/ui/dialogs.h"
#include "prediction/predictionfiles.h"
#include "statistics/ui/numbersstatisticswindow.h"

#include "support/mainwindowrun.h"
#include "support/namedchild.h"
#include "support/testprogramfolder.h"

#include <QComboBox>
#include <QPrinter>
#include <QPushButton>
#include <QtTest>

#include <filesystem>
#include <functional>
#include <map>

namespace fs = std::filesystem;

namespace {

// Three drawings that are written to Drawings/Test.dat in every program folder and handed to the
// advanced editor as its history.
const std::vector<std::string> kDrawings = {"1/1/2024 4 5 6", "1/2/2024 1 2 3", "1/3/2024 7 8 9"};
// The names the commands give their files, planted at every level above the program folder.
const char* const kPlanted[] = {
    "Current_Set.ini",  "Tickets_Print.Txt",           "tmp_print.Txt", "tmp.Txt", "Filters_Data.mdb",
    "Num_Dis_Next.nxt", "Delete History Drawings.ini", "escaped.dat"};

// A program folder at <outer>a/b/prog/ with the data module connected to it.
struct NestedProgram {
    // The throw-away folder: the program folder is moved into it two levels down, and every file
    // around it is compared before and after a command.
    TestProgramFolder outer;
    std::string program;
    std::unique_ptr<DataModule> data;
    std::string assistantAnswer;

    // The program path is built before the folder exists; create_directories below makes a, b and
    // prog in one call.
    NestedProgram() : program(outer.path() + "a/b/prog/") {
        // The entries are listed first and moved afterwards, so the newly made a/ folder is not
        // moved into itself and the folder is not changed while it is being iterated.
        std::vector<fs::path> shipped;
        for (const auto& e : fs::directory_iterator(outer.path())) shipped.push_back(e.path());
        fs::create_directories(program);
        for (const auto& from : shipped) fs::rename(from, program + from.filename().string());
        // Makes the moved folder count as the executable folder, so every command that builds
        // paths from the program folder lands in a/b/prog/.
        SetExecutableFolderForTesting(program);
        WriteLinesAtomically(program + "Drawings/Test.dat", kDrawings);
        WriteLinesAtomically(program + "Data/Tickets.Txt", {"1 2 3", "4 5 6"});
        // Plants each command's file names at the three levels above the program folder, so a path
        // that climbs one, two or three levels hits an existing file, and any write or delete
        // changes the snapshot.
        for (const std::string level : {"", "a/", "a/b/"}) {
            for (const char* name : kPlanted) {
                WriteLinesAtomically(outer.path() + level + name, {"planted " + level + name});
            }
        }
        // Dialogs are scripted before the data module opens, so nothing waits for a user, and the
        // record of shown dialogs starts empty for this run.
        Dialogs::StartScripting();
        Dialogs::ClearShown();
        data = std::make_unique<DataModule>();
        data->openMainDatabase();
    }
    ~NestedProgram() {
        // The data module goes first, while dialogs are still scripted.
        data.reset();
        Dialogs::StopScripting();
    }

    // Every file outside the program folder, with its bytes.
    std::map<std::string, std::string> outside() const {
        std::map<std::string, std::string> files;
        // Walks the whole throw-away folder, files and folders alike, so a file or folder created,
        // changed or deleted anywhere outside the program folder changes the map.
        for (auto it = fs::recursive_directory_iterator(outer.path()); it != fs::recursive_directory_iterator(); ++it) {
            // Directory entries carry no trailing slash while program ends in one, so a slash is
            // appended before comparing; recursion is then turned off so nothing inside the
            // program folder is recorded.
            if (it->path().string() + "/" == program) {
                it.disable_recursion_pending();
                continue;
            }
            // A folder is recorded by its path alone, so only its coming or going counts; a
            // regular file is recorded with its bytes.
            files[it->path().string()] = it->is_regular_file() ? ReadWholeFile(it->path().string()) : "(folder)";
        }
        return files;
    }

    // The lottery of a name and a drawings file name: as the settings make it,
    // or with its paths joined as plain text (as a hand-made value could hold them).
    Lottery lottery(const std::string& name, const std::string& file, bool joined) const {
        // Uses the same 9, 3, 0 as the row the lottery-table caller inserts.
        Lottery lottery = LotteryFromSettings(program, {name, 9, 3, 0, file});
        // Joined paths skip whatever LotteryFromSettings does with the names: with name ".." the
        // folder becomes prog/../, which is outer a/b/.
        if (joined) {
            lottery.folder = program + name + "/";
            lottery.drawingsFile = program + "Drawings/" + file;
        }
        return lottery;
    }
};

// One command under test: a label for failure messages and a way to run it on a fresh program.
struct Caller {
    const char* what;
    std::function<void(NestedProgram&, const LotterySettings&, const Lottery&)> run;
    // Such callers ignore the Lottery argument, so their joined runs would repeat the plain ones
    // and are skipped in the test loop.
    bool readsTheSettings = false;  // makes its own lottery from the names
};

// A missing button is passed over without a click.
void ClickOk(QWidget& form, const char* name) {
    if (auto* button = form.findChild<QPushButton*>(name)) button->click();
}

const Caller kCallers[] = {
    {"main window: start and exit",
     [](NestedProgram& p, const LotterySettings& s, const Lottery&) {
         // The start reads the lottery from this file, so the bad names reach the main window
         // through its own settings path.
         WriteLotterySettings(p.program + "Lottery_Set.ini", s);
         MainWindowRun run;
         run.show();
         run.window().close();
     },
     true},
    {"lottery table: choose the row, then start and exit",
     [](NestedProgram& p, const LotterySettings& s, const Lottery&) {
         // Leaves the lottery table with exactly one row, carrying the bad names as bound
         // parameters, so selecting a row can only pick them.
         p.data->mainConnection.execute("delete from lottery");
         p.data->mainConnection.execute(
             "insert into lottery (Groups, Country_State, Lottery_Name, \"From\", \"Match\", Bouns, Lottery_File) "
             "values ('United States', 'Test', ?, 9, 3, 0, ?)",
             {FieldValue(s.name), FieldValue(s.file)});
         {
             // The scope destroys the form and its shell context before the settings file is
             // checked and the main window starts.
             ShellContext shell(*p.data);
             LotterySelectionWindow form(nullptr, p.program, shell);
             form.show();
             Named<QPushButton>(form, "RzBitBtn2")->click();
         }
         // Confirms the OK click really saved the bad name, so the later start runs with it and
         // not with an earlier lottery.
         QCOMPARE(ReadLotterySettings(p.program + "Lottery_Set.ini").name, s.name);
         MainWindowRun run;
         run.show();
         run.window().close();
     },
     true},
    {"project save",
     [](NestedProgram& p, const LotterySettings&, const Lottery& lottery) {
         SaveProject(lottery, p.data->mainConnection, p.data->filtersConnection, p.program + "saved.pr2");
     }},
    {"project open",
     [](NestedProgram& p, const LotterySettings&, const Lottery& lottery) {
         // A project saved from an accepted lottery, with a state file in its folder, gives
         // CheckProject and ApplyProject real content to write into the bad lottery.
         Lottery good = p.lottery("Test Pick", "Test.dat", false);
         MakeDirectory(good.folder);
         WriteLinesAtomically(ProjectStateFile(good), {"[LotteryParam]", "RightCountValue=OR"});
         SaveProject(good, p.data->mainConnection, p.data->filtersConnection, p.program + "saved.pr2");
         const ProjectToOpen project = CheckProject(p.data->filtersConnection, p.program + "saved.pr2");
         ApplyProject(lottery, p.data->mainConnection, p.data->filtersConnection, project);
     }},
    {"filters copy to the lottery folder",
     [](NestedProgram& p, const LotterySettings&, const Lottery& lottery) {
         SaveFiltersToLotteryFolder(p.data->mainConnection, p.data->filtersConnection, lottery);
     }},
    {"prediction files",
     [](NestedProgram&, const LotterySettings&, const Lottery& lottery) {
         // Each of the three steps builds a path from the lottery and may create a file or folder
         // there.
         CreateMissingDrawingsFile(lottery);
         EnsureLotteryFolder(lottery);
         WriteLinesAtomically(NextDrawingMarksPath(lottery), {"1 2 3"});
     }},
    {"drawings download", [](NestedProgram&, const LotterySettings&,
                             const Lottery& lottery) { ApplyDownloadedDrawings(lottery, "1/4/2024 0 0 0\r\n"); }},
    {"drawings editor: open a history",
     [](NestedProgram& p, const LotterySettings&, const Lottery& lottery) {
         ShellContext shell(*p.data);
         shell.setLottery(lottery);
         DrawingsEditorWindow form(nullptr, shell);
         form.show();
         // The scripted open picks the program's own drawings file, so only the lottery's paths
         // decide where the editor writes.
         Dialogs::ScriptPath(QString::fromStdString(p.program + "Drawings/Test.dat"));
         Named<QPushButton>(form, "RzBitBtn6")->click();
         form.close();
     }},
    {"print files: print and close",
     [](NestedProgram& p, const LotterySettings&, const Lottery& lottery) {
         PrintWindow form(nullptr, lottery);
         form.show();
         Named<QComboBox>(form, "ComboBox1")->setCurrentIndex(2);
         // Printing goes to a PDF inside the program folder, so no printer is needed and the
         // output itself lies outside the snapshot.
         form.printer().setOutputFormat(QPrinter::PdfFormat);
         form.printer().setOutputFileName(QString::fromStdString(p.program + "tickets.pdf"));
         Named<QPushButton>(form, "RzBitBtn2")->click();
         form.close();
     }},
    {"formatted export",
     [](NestedProgram& p, const LotterySettings&, const Lottery& lottery) {
         FormattedExportWindow form(nullptr, lottery);
         form.show();
         // The export target lies inside the program folder; only the files the window derives
         // from the lottery can reach outside.
         Dialogs::ScriptPath(QString::fromStdString(p.program + "export.txt"));
         Named<QPushButton>(form, "RzBitBtn2")->click();
         form.close();
     }},
    {"numbers statistics: show and close",
     [](NestedProgram& p, const LotterySettings&, const Lottery& lottery) {
         NumbersStatisticsWindow form(nullptr, lottery, *p.data);
         form.show();
         form.close();
     }},
    {"advanced editor: show and OK",
     [](NestedProgram& p, const LotterySettings&, const Lottery& lottery) {
         const EditorContext context{*p.data, lottery, std::make_shared<const DrawingHistory>(kDrawings),
                                     p.assistantAnswer};
         DrawingsFiltersWindow form(nullptr, context);
         form.configure(kDeleteHistoryKind, "");
         form.show();
         ClickOk(form, "BitBtnOk");
         form.close();
     }},
};

}  // namespace

class LotteryPathsTest : public QObject {
    Q_OBJECT
private slots:
    void noCommandWritesOrDeletesOutsideTheProgramFolder() {
        // Pairs of lottery name and drawings file name; the empty pair is replaced per run by
        // absolute paths, since the throw-away folder's path is only known once it exists.
        const std::pair<std::string, std::string> badNames[] = {
            {"..", "../escaped.dat"},
            {"../..", "../../escaped.dat"},
            {"a/../../escaped", "Drawings/../../escaped.dat"},
            {"/", "/"},
            {"", ""},
        };
        for (const Caller& caller : kCallers) {
            // Copied by value, because the empty pair is overwritten inside the loop.
            for (auto [name, file] : badNames) {
                for (const bool joined : {false, true}) {
                    if (joined && caller.readsTheSettings) continue;
                    // A fresh program folder for every run, so each command starts from the same
                    // planted files and an escape in one run cannot hide one in the next.
                    NestedProgram p;
                    if (name.empty()) {  // absolute: a folder of the throw-away folder, outside the program folder
                        name = p.outer.path() + "a";
                        file = p.outer.path() + "a/escaped.dat";
                    }
                    const LotterySettings settings{name, 9, 3, 0, file};
                    const Lottery lottery = p.lottery(name, file, joined);
                    // The snapshot is taken after setup and before the command, so only what the
                    // command does is compared.
                    const auto before = p.outside();
                    // A FileError counts as a refusal; any other exception leaves the test and
                    // fails it.
                    try {
                        caller.run(p, settings, lottery);
                    } catch (const FileError&) {
                        // Refused: what matters is what was left outside.
                    }
                    // Names the command, both names and whether the paths were joined, so a
                    // failing run can be told apart.
                    const std::string what = std::string(caller.what) + " with \"" + name + "\", \"" + file + "\"" +
                                             (joined ? " (joined)" : "");
                    QVERIFY2(p.outside() == before, what.c_str());
                }
            }
        }
    }

    // The same commands with an accepted name still write inside the program folder.
    void anAcceptedNameKeepsItsFolder() {
        NestedProgram p;
        // An accepted name: the folder is prog/Test Pick/ and the drawings file is
        // prog/Drawings/Test.dat.
        const Lottery lottery = p.lottery("Test Pick", "Test.dat", false);
        EnsureLotteryFolder(lottery);
        SaveFiltersToLotteryFolder(p.data->mainConnection, p.data->filtersConnection, lottery);
        // The filters copy lands in the lottery's own folder under the program folder.
        QVERIFY(FileExists(p.program + "Test Pick/Filters_Data.mdb"));
        QCOMPARE(NextDrawingMarksPath(lottery), p.program + "Test Pick/Num_Dis_Next.nxt");
        QCOMPARE(ApplyDownloadedDrawings(lottery, "1/4/2024 0 0 0\r\n").problem, std::string());
        // The downloaded text replaces the file whole: the three drawings written at setup are
        // gone.
        QCOMPARE(ReadWholeFile(p.program + "Drawings/Test.dat"), std::string("1/4/2024 0 0 0\r\n"));
    }
};

QTEST_MAIN(LotteryPathsTest)
#include "lotterypaths_window_test.moc"
