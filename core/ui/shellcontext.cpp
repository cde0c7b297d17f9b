/*
 * Keeps the current lottery with its settings and project state, plus the parsed drawing history,
 * and tells registered followers about each change. follow keeps the followers sorted by kind, and
 * in registration order within a kind. tell runs them in two passes, reading the project state
 * between the passes, and then emits lotteryChanged. The history is replaced as a whole shared
 * object. A stamp made of the path, size and write time decides whether the drawings file must be
 * read again.
 */
#include "shellcontext.h"

#include "core/lotterypaths.h"
#include "core/programlocation.h"
#include "platform/textfile.h"

#include <algorithm>
#include <filesystem>

namespace {

// What tells one version of a file from another: its path, size and time of
// last change ("" when it is missing).
std::string FileStamp(const std::string& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    // Any failure gives "", the same as the stamp before the first read.
    if (error) return {};
    const auto changed = std::filesystem::last_write_time(path, error);
    if (error) return {};
    // The time is the raw tick count of the file clock, compared only for equality.
    return path + "|" + std::to_string(size) + "|" + std::to_string(changed.time_since_epoch().count());
}

// What each kind of follower follows.
bool Follows(ShellContext::Follower follower, const ShellContext::Change& change) {
    using Follower = ShellContext::Follower;
    // Every Follower has a case; the final return is reached only by a value outside the enum.
    switch (follower) {
        case Follower::PositionPanel:
        // A change with only .drawings set reaches Shell alone.
        case Follower::SumPage: return change.lottery;
        case Follower::Shell: return change.lottery || change.drawings;
        case Follower::ProjectState:
        case Follower::TicketsPanel: return change.projectState;
        case Follower::FilterPanel: return change.projectState || change.filterRows;
    }
    return false;
}

}  // namespace

ShellContext::ShellContext(DataModule& dataModule, QObject* parent)
    : QObject(parent), dataModule_(dataModule), history_(std::make_shared<const DrawingHistory>()) {}

QString ShellContext::currentDrawingLabel() const {
    if (currentDrawing_ < 0 || static_cast<size_t>(currentDrawing_) >= history_->size()) return {};
    const std::string_view label = history_->label(static_cast<size_t>(currentDrawing_));
    return QString::fromUtf8(label.data(), static_cast<qsizetype>(label.size()));
}

// ------------------------------------------------------------------ followers

void ShellContext::follow(Follower follower, QObject* receiver, Follow follow) {
    // Followers whose receiver was destroyed are dropped first, so the list does not keep dead
    // entries.
    std::erase_if(followers_, [](const Following& f) { return f.receiver.isNull(); });
    const auto after = std::upper_bound(followers_.begin(), followers_.end(), follower,
                                        [](Follower wanted, const Following& f) { return wanted < f.follower; });
    followers_.insert(after, Following{follower, receiver, std::move(follow)});
}

void ShellContext::tell(const Change& change) {
    // First pass: the lottery's followers, up to Shell, which may give a new lottery folder its
    // Current_Set.ini before the state is read.
    tellFollowers(change, Follower::PositionPanel, Follower::Shell);
    if (change.projectState) readProjectState();
    tellFollowers(change, Follower::ProjectState, Follower::FilterPanel);
    // Emitted only after both passes; a follower that throws stops it.
    if (change.lottery) emit lotteryChanged();
}

void ShellContext::tellFollowers(const Change& change, Follower first, Follower last) {
    // A copy: a follower may begin or end following while it is told.
    const std::vector<Following> followers = followers_;
    for (const Following& f : followers) {
        // The copied QPointer still tracks its receiver, so one destroyed during this loop is
        // skipped.
        if (f.follower >= first && f.follower <= last && f.receiver && Follows(f.follower, change)) f.follow(change);
    }
}

// ------------------------------------------------------------------ the lottery and its project state

ShellContext::LotteryRead ShellContext::readLottery() {
    // Static and member-free: nothing current changes until take.
    const std::string appPath = ProgramFolder();
    LotteryRead read;
    read.settings = ReadLotterySettings(appPath + "Lottery_Set.ini", &read.outOfBounds);
    read.lottery = LotteryFromSettings(appPath, read.settings);
    return read;
}

void ShellContext::take(LotteryRead read) {
    settings_ = std::move(read.settings);
    settingsOutOfBounds_ = std::move(read.outOfBounds);
    // The old lottery's drawn numbers carry over; the drawn index sets new ones later.
    read.lottery.lastDrawnNumbers = lottery_.lastDrawnNumbers;
    lottery_ = std::move(read.lottery);
}

void ShellContext::readProjectState() {
    // Reset first, so a refused folder, a missing file or a read that throws leaves no state
    // rather than the previous lottery's.
    projectState_.reset();
    if (LotteryFolderProblem(lottery_).empty()) projectState_ = ReadProjectSettings(ProjectSettingsPath(lottery_));
}

void ShellContext::makeLotteryCurrent() {
    take(readLottery());
    tell({.lottery = true});
}

void ShellContext::startWithLottery() {
    take(readLottery());
    tell({.lottery = true, .projectState = true, .filterRows = true});
}

void ShellContext::chooseLottery(const std::function<bool(const Lottery&)>& bringFilters) {
    LotteryRead chosen = readLottery();
    // Filters that cannot be brought leave the lottery as it was.
    const bool filterRows = bringFilters && bringFilters(chosen.lottery);
    take(std::move(chosen));
    tell({.lottery = true, .projectState = true, .filterRows = filterRows});
}

// The lottery is not read again; tell re-reads only the project state.
void ShellContext::reloadProjectState() { tell({.projectState = true}); }

void ShellContext::drawingsFileChanged() { tell({.drawings = true}); }

void ShellContext::filterRowsReplaced() { tell({.filterRows = true}); }

void ShellContext::saveProjectState() { emit projectStateSaving(); }

void ShellContext::announceLotteryChanging() { emit lotteryChanging(); }

// No followers are told and no signal is emitted.
void ShellContext::setLottery(const Lottery& lottery) { lottery_ = lottery; }

// ------------------------------------------------------------------ the drawings

bool ShellContext::readDrawingsFile() {
    const std::string& path = lottery_.drawingsFile;
    // Missing: returns false, with the history and the stamp unchanged.
    if (FileAccessOf(path) == FileAccess::Missing) return false;
    // The stamp is set before parsing, so a parse that throws still records this version of the
    // file.
    historyStamp_ = FileStamp(path);
    // A new object, not an edit: holders of an earlier SharedHistory keep the version they have.
    history_ = std::make_shared<const DrawingHistory>(DrawingHistory::read(path));
    emit historyChanged();
    return true;
}

bool ShellContext::followDrawingsFile() {
    const std::string& path = lottery_.drawingsFile;
    if (FileAccessOf(path) == FileAccess::Missing) return false;
    // An unchanged stamp short-circuits to true without reading.
    return FileStamp(path) == historyStamp_ || readDrawingsFile();
}

void ShellContext::clearHistory() {
    // The stamp stays: a file that could not be read is not read again until it changes.
    history_ = std::make_shared<const DrawingHistory>();
    emit historyChanged();
}

SharedHistory ShellContext::drawingsFileHistory() {
    if (followDrawingsFile()) return history_;
    // A missing file gives a fresh empty history; history_ itself stays as it was.
    return std::make_shared<const DrawingHistory>();
}

// Any int is stored; currentDrawingLabel gives "" for one outside the history.
void ShellContext::setCurrentDrawing(int index) { currentDrawing_ = index; }

void ShellContext::setLastDrawnNumbers(const std::vector<int>& numbers) { lottery_.lastDrawnNumbers = numbers; }
