#pragma once
// What the main window shares with the panels and windows of the subsystems:
// the data module, the current lottery, the drawing history parsed once (with
// a signal when it changes), and the current drawing of the drawn-index list.
// The main window is the one writer; the others read. It also keeps the filter
// assistant's answer, which the assistant writes.
#include <QObject>
#include <QString>
#include <string>

#include "core/drawinghistory.h"
#include "core/lottery.h"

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
    void historyChanged();

private:
    TDataMod& dataModule_;
    Lottery lottery_;
    SharedHistory history_;
    std::string historyStamp_;  // the version of the drawings file the history was read from
    int currentDrawing_ = -1;
    std::string assistantAnswer_;
};
