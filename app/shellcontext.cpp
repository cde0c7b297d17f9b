/*
 * Holds the shell's shared state: the current lottery, a shared read-only drawing history and the
 * current drawing's index. The setters for the lottery, the history and the drawing each emit a
 * change signal. Both the constructor and setHistory keep the history pointer non-null.
 */
#include "shellcontext.h"

ShellContext::ShellContext(TDataMod& dataModule, QObject* parent)
    : QObject(parent), dataModule_(dataModule), history_(std::make_shared<const DrawingHistory>()) {}

QString ShellContext::currentDrawingLabel() const {
    // An index that is negative, or past the end of a history that has been replaced by a shorter
    // one, gives an empty string.
    if (currentDrawing_ < 0 || static_cast<size_t>(currentDrawing_) >= history_->size()) return {};
    const std::string_view label = history_->label(static_cast<size_t>(currentDrawing_));
    return QString::fromUtf8(label.data(), static_cast<qsizetype>(label.size()));
}

void ShellContext::setLottery(const Lottery& lottery) {
    lottery_ = lottery;
    emit lotteryChanged();
}

void ShellContext::setHistory(SharedHistory history) {
    // A null history is replaced by an empty one, so currentDrawingLabel can dereference history_
    // without a check.
    history_ = history ? std::move(history) : std::make_shared<const DrawingHistory>();
    emit historyChanged();
}

void ShellContext::setCurrentDrawing(int index) {
    currentDrawing_ = index;
    emit currentDrawingChanged(index);
}

// Unlike setLottery, this emits no signal.
void ShellContext::setLastDrawnNumbers(const std::vector<int>& numbers) { lottery_.lastDrawnNumbers = numbers; }
