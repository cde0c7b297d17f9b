// Start-up of the program over the ~16,000-drawing New York Pick 3 history:
// the data module connects, the main window is made and shown (which loads the
// lottery, its drawn index and the project state), then everything is torn
// down. The lottery folder exists, as at every start but the first. Against
// the floor of a hand-written digit-sum pass over the history's text
// (bench/yardstick.h): the least a start that reads the history can cost. And
// the start with a tickets file of 10,000,000 tickets against the start with
// an empty one, alternately.
#include <benchmark/benchmark.h>

#include "app/ui/mainwindow.h"
#include "bench/benchfolder.h"
#include "bench/yardstick.h"
#include "core/datamod.h"
#include "core/lotterysettings.h"
#include "platform/programfolder.h"
#include "platform/textfile.h"
#include "platform/ui/dialogs.h"
#include "tests/support/testprogramfolder.h"

#include <QApplication>

#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

const char* const kHistory = "New_York_Evening_Pick-3.dat";

std::string HistoryPath() { return RealHistoryPath(kHistory); }

// A program folder made from the shipped files, with the history as the
// current Pick 3 lottery's drawings and its lottery folder in place, and
// `tickets` Pick 4 tickets in its tickets file (none: an empty file).
class BenchProgramFolder {
public:
    explicit BenchProgramFolder(long tickets = 0) {
        std::string pattern = (fs::temp_directory_path() / "halvicor-bench-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) return;
        path_ = pattern + "/";
        fs::copy(HALVICOR_SHIPPED_DIR, path_, fs::copy_options::recursive);
        fs::create_directories(path_ + "Drawings");
        fs::create_directories(path_ + "NY Numbers Evening");
        fs::copy_file(HistoryPath(), path_ + "Drawings/" + kHistory, fs::copy_options::overwrite_existing);
        ReplaceFileAtomically(path_ + "Lottery_Set.ini",
                              "[PlayLottery]\r\nLotteryName=NY Numbers Evening\r\nFrom=9\r\nMatch=3\r\nBouns=0\r\n"
                              "LotteryFile=" +
                                  std::string(kHistory) + "\r\n");
        fs::copy_file(path_ + "Current_Set.ini", path_ + "NY Numbers Evening/Current_Set.ini");
        WriteRandomPick4Tickets(TicketsFilePath(path_), tickets, static_cast<unsigned>(tickets));
        ready_ = true;
    }
    ~BenchProgramFolder() {
        SetExecutableFolderForTesting("");
        std::error_code ignored;
        if (!path_.empty()) fs::remove_all(path_, ignored);
    }
    bool ready() const { return ready_; }
    // The program started after this runs from this folder.
    void use() const { SetExecutableFolderForTesting(path_); }

private:
    std::string path_;
    bool ready_ = false;
};

// One start of the program from the folder in use, shown, then torn down.
void StartAndClose() {
    DataModule dataModule;
    {
        MainWindow window(dataModule);
        dataModule.openMainDatabase();
        window.show();
        QCoreApplication::processEvents();
    }
}

void BM_StartUp(benchmark::State& state) {
    BenchProgramFolder folder;
    if (!folder.ready()) {
        state.SkipWithError("cannot make a temporary program folder");
        return;
    }
    folder.use();
    Dialogs::StartScripting();
    yardstick::TimeAgainst(state, yardstick::DigitSumFloorOf(HistoryPath()), StartAndClose);
    Dialogs::StopScripting();
}
BENCHMARK(BM_StartUp)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The start with 10,000,000 Pick 4 tickets (about 100 MB) in the tickets file,
// alternately with the start with an empty one: what counting the tickets and
// pages and showing a page adds to a start.
void BM_StartUpWith10MTickets(benchmark::State& state) {
    BenchProgramFolder empty, full(10000000);
    if (!empty.ready() || !full.ready()) {
        state.SkipWithError("the New York history is not on this machine");
        return;
    }
    Dialogs::StartScripting();
    yardstick::TimeAgainst(
        state,
        [&] {
            empty.use();
            StartAndClose();
        },
        [&] {
            full.use();
            StartAndClose();
        });
    Dialogs::StopScripting();
}
BENCHMARK(BM_StartUpWith10MTickets)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
