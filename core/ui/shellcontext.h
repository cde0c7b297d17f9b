#pragma once
// What the main window shares with the panels and windows of the subsystems:
// the data module, the current lottery, the drawing history parsed once, and
// the current drawing of the drawn-index list. A lottery becomes current one
// way only, makeLotteryCurrent(); the panels and windows follow the signals
// (lotteryChanging, lotteryChanged, historyChanged) rather than being told
// one by one. It also keeps the filter assistant's answer, which the
// assistant writes.
#include <QObject>
#include <QString>
#include <string>
#include <vector>

#include "core/drawinghistory.h"
#include "core/lottery.h"
#include "core/lotterysettings.h"

class TDataMod;

class ShellContext : public QObject {
    Q_OBJECT
public:
    explicit ShellContext(TDataMod& dataModule, QObject* parent = nullptr);

    TDataMod& dataModule() const { return dataModule_; }
    const Lottery& lottery() const { return lottery_; }
    // Never null: an empty history until a drawings file has been read.
    const SharedHistory& history() const { return history_; }
    // The drawn-index list's item (-1 when none is chosen) and its label.
    int currentDrawing() const { return currentDrawing_; }
    QString currentDrawingLabel() const;

    // The one way a lottery becomes current: reads the program folder's
    // Lottery_Set.ini back (its writer, the lottery selection, has written
    // it) and makes the lottery it names current (lotteryChanged). The
    // numbers of the current drawing stay until the drawn index sets them.
    void makeLotteryCurrent();
    // The settings the lottery was made from, as read (a refused file name
    // makes no path, but is still named when it is reported).
    const LotterySettings& lotterySettings() const { return settings_; }
    // What the last read found out of bounds in the settings, a message a key
    // (none: empty); the file holds them until another lottery is chosen.
    const std::vector<std::string>& settingsOutOfBounds() const { return settingsOutOfBounds_; }
    // Said by the commands that change the lottery or its drawings before they
    // do (lotteryChanging): no window keeps showing data of the old one.
    void announceLotteryChange();
    // The lottery as given, telling no one: for tests that make up a lottery
    // without a settings file.
    void setLottery(const Lottery& lottery);
    // Parses the lottery's drawings file into the history (historyChanged).
    // False, with the history as it was, when the file does not exist; what
    // cannot be read as a file (a folder, a loop of links, a FIFO) throws the
    // FileError that names it.
    bool readDrawingsFile();
    // The same, but reads the file only when it changed since it was last read.
    bool followDrawingsFile();
    // An empty history (historyChanged), as an empty drawings file gives: for
    // a lottery whose drawings file is missing or cannot be read.
    void clearHistory();
    // The history as the drawings file is now, for a window about to open:
    // read again when it changed since it was read (followDrawingsFile), empty
    // when the file is missing.
    SharedHistory drawingsFileHistory();
    // The chosen item of the drawn-index list. Its numbers become the
    // lottery's lastDrawnNumbers when the main window takes the drawing
    // (TfrmMaim::ComboDrawndataChange), which may come later.
    void setCurrentDrawing(int index);
    void setLastDrawnNumbers(const std::vector<int>& numbers);

    // The filter assistant's answer to the editor that opened it ("" for
    // none): an empty range or "Close" keeps it, so it outlives each assistant
    // window; the main window empties it when it is shown.
    std::string& assistantAnswer() { return assistantAnswer_; }

signals:
    // Before a command changes the lottery or its drawings (announceLotteryChange).
    void lotteryChanging();
    // Another lottery (or the same one read again) is current.
    void lotteryChanged();
    void historyChanged();

private:
    TDataMod& dataModule_;
    Lottery lottery_;
    SharedHistory history_;
    std::string historyStamp_;  // the version of the drawings file the history was read from
    int currentDrawing_ = -1;
    LotterySettings settings_;
    std::vector<std::string> settingsOutOfBounds_;
    std::string assistantAnswer_;
};
