#include "shellcontext.h"

#include "core/programlocation.h"
#include "platform/textfile.h"

#include <filesystem>

namespace {

// What tells one version of a file from another: its path, size and time of
// last change ("" when it is missing).
std::string FileStamp(const std::string& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error) return {};
    const auto changed = std::filesystem::last_write_time(path, error);
    if (error) return {};
    return path + "|" + std::to_string(size) + "|" + std::to_string(changed.time_since_epoch().count());
}

}  // namespace

ShellContext::ShellContext(TDataMod& dataModule, QObject* parent)
    : QObject(parent), dataModule_(dataModule), history_(std::make_shared<const DrawingHistory>()) {}

QString ShellContext::currentDrawingLabel() const {
    if (currentDrawing_ < 0 || static_cast<size_t>(currentDrawing_) >= history_->size()) return {};
    const std::string_view label = history_->label(static_cast<size_t>(currentDrawing_));
    return QString::fromUtf8(label.data(), static_cast<qsizetype>(label.size()));
}

void ShellContext::makeLotteryCurrent() {
    const std::string appPath = ProgramFolder();
    settingsOutOfBounds_.clear();
    settings_ = ReadLotterySettings(appPath + "Lottery_Set.ini", &settingsOutOfBounds_);
    Lottery lottery = LotteryFromSettings(appPath, settings_);
    lottery.lastDrawnNumbers = lottery_.lastDrawnNumbers;
    lottery_ = std::move(lottery);
    emit lotteryChanged();
}

void ShellContext::announceLotteryChange() { emit lotteryChanging(); }

void ShellContext::setLottery(const Lottery& lottery) { lottery_ = lottery; }

bool ShellContext::readDrawingsFile() {
    const std::string& path = lottery_.drawingsFile;
    if (FileAccessOf(path) == FileAccess::Missing) return false;
    historyStamp_ = FileStamp(path);
    history_ = std::make_shared<const DrawingHistory>(DrawingHistory::Read(path));
    emit historyChanged();
    return true;
}

bool ShellContext::followDrawingsFile() {
    const std::string& path = lottery_.drawingsFile;
    if (FileAccessOf(path) == FileAccess::Missing) return false;
    return FileStamp(path) == historyStamp_ || readDrawingsFile();
}

void ShellContext::clearHistory() {
    // The stamp stays: a file that could not be read is not read again until it changes.
    history_ = std::make_shared<const DrawingHistory>();
    emit historyChanged();
}

SharedHistory ShellContext::drawingsFileHistory() {
    if (followDrawingsFile()) return history_;
    return std::make_shared<const DrawingHistory>();
}

void ShellContext::setCurrentDrawing(int index) { currentDrawing_ = index; }

void ShellContext::setLastDrawnNumbers(const std::vector<int>& numbers) { lottery_.lastDrawnNumbers = numbers; }
