#pragma once
// What the main window shares with the panels and windows of the other
// folders: the data module, the current lottery with its project state, the
// drawing history parsed once, and the current drawing of the drawn-index
// list. A lottery becomes current one way only, through the context, which
// then tells every panel and window that shows the lottery's data, in an
// order of its own (Follower); nobody pushes the lottery into them one by
// one. It also keeps the filter assistant's answer, which the assistant
// writes.
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/drawinghistory.h"
#include "core/lottery.h"
#include "core/lotterysettings.h"
#include "core/projectsettings.h"

class DataModule;

class ShellContext : public QObject {
    Q_OBJECT
public:
    // Who follows which changes, in the order the context tells them,
    // whatever the order they were made in: the panels lay themselves out for
    // the game before the shell reads the drawings (and, for a new lottery
    // folder, builds the default conditions); the project state chooses the
    // drawing and the numbers before the tickets panel shows its saved page;
    // the filter grids come last. A follower is told only the changes that
    // bring what it follows; followers of one kind are told in the order they
    // began to follow.
    enum class Follower {
        PositionPanel,  // a lottery: the rows and captions of the game the game box names
        SumPage,        // a lottery: the sum boxes of that game
        Shell,          // a lottery: settings messages, ticket kinds, name, drawn-index list,
                        // lottery folder; drawings: the drawn-index list
        ProjectState,   // the project state: drawn index, numbers, logical condition, generation
                        // page, random lines, title
        TicketsPanel,   // the project state: the tickets file counted, its saved page on show
        FilterPanel,    // the project state, the filter rows: the rows of the filter page on show
    };
    // What one change brings; each follower follows what it shows of it.
    struct Change {
        bool lottery = false;       // the lottery settings were read: a lottery (maybe the same) is current
        bool drawings = false;      // the drawings file changed: its history is read again, its last drawing current
        bool projectState = false;  // the lottery's project state was read again (projectState())
        bool filterRows = false;    // the filter rows are new: the grids show them again
    };
    using Follow = std::function<void(const Change&)>;

    explicit ShellContext(DataModule& dataModule, QObject* parent = nullptr);

    DataModule& dataModule() const { return dataModule_; }
    const Lottery& lottery() const { return lottery_; }
    // Never null: an empty history until a drawings file has been read.
    const SharedHistory& history() const { return history_; }
    // The drawn-index list's item (-1 when none is chosen) and its label.
    int currentDrawing() const { return currentDrawing_; }
    QString currentDrawingLabel() const;

    // `receiver` follows every change from now on, until it is destroyed. A
    // follower that throws ends the change there: the followers after it are
    // not told.
    void follow(Follower follower, QObject* receiver, Follow follow);

    // The one way a lottery becomes current: reads the program folder's
    // Lottery_Set.ini once (its one writer, the lottery selection, has
    // written it), makes the lottery it names current and tells the
    // followers, then says lotteryChanged. The numbers of the current
    // drawing stay until the drawn index sets them. Alone, as the drawings
    // editor asks when the file grew, the project state stays as it is on
    // screen.
    void makeLotteryCurrent();
    // The same at start, with the lottery's project state read and followed
    // after the lottery; the filter grids show the rows of their page.
    void startWithLottery();
    // The same for the OK of "Select Lottery": `bringFilters` runs with the
    // chosen lottery before it is current (its own filter conditions) and
    // says whether it replaced the filter rows; when it throws, the lottery
    // stays as it was.
    void chooseLottery(const std::function<bool(const Lottery&)>& bringFilters);
    // The project state of the current lottery read again and followed, the
    // lottery unchanged ("Select Lottery" closed without OK).
    void reloadProjectState();
    // The drawings file was replaced or edited: the drawn-index list reads it
    // again and chooses its last drawing.
    void drawingsFileChanged();
    // The filter rows were replaced (a filter set, a project): the grids show them.
    void filterRowsReplaced();
    // Asks the owner of the project state on screen, the main window, to
    // write it into the lottery folder's Current_Set.ini (projectStateSaving).
    void saveProjectState();

    // The settings the lottery was made from, as read (a refused file name
    // makes no path, but is still named when it is reported).
    const LotterySettings& lotterySettings() const { return settings_; }
    // What the last read found out of bounds in the settings, a message a key
    // (none: empty); the file holds them until another lottery is chosen.
    const std::vector<std::string>& settingsOutOfBounds() const { return settingsOutOfBounds_; }
    // The lottery's project state as last read: none when its folder is
    // refused or holds no Current_Set.ini.
    const std::optional<ProjectSettings>& projectState() const { return projectState_; }
    // Said by the commands that change the lottery or its drawings before they
    // do (lotteryChanging): no window keeps showing data of the old one.
    void announceLotteryChanging();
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
    // (MainWindow::onDrawingChosen), which may come later.
    void setCurrentDrawing(int index);
    void setLastDrawnNumbers(const std::vector<int>& numbers);

    // The filter assistant's answer to the editor that opened it ("" for
    // none): an empty range or "Close" keeps it, so it outlives each assistant
    // window; the main window empties it when it is shown.
    std::string& assistantAnswer() { return assistantAnswer_; }

signals:
    // Before a command changes the lottery or its drawings (announceLotteryChanging).
    void lotteryChanging();
    // Another lottery (or the same one read again) is current, and every
    // follower has followed.
    void lotteryChanged();
    void historyChanged();
    // saveProjectState: the state on screen is to be written now.
    void projectStateSaving();

private:
    struct Following {
        Follower follower;
        QPointer<QObject> receiver;
        Follow follow;
    };
    // What Lottery_Set.ini makes current.
    struct LotteryRead {
        LotterySettings settings;
        std::vector<std::string> outOfBounds;
        Lottery lottery;
    };
    // Reads Lottery_Set.ini, changing nothing yet.
    static LotteryRead readLottery();
    // Makes what was read the current lottery (keeping the current drawing's numbers).
    void take(LotteryRead read);
    // Reads the lottery folder's Current_Set.ini into the project state.
    void readProjectState();
    // Tells the followers, in their order; the project state is read, when
    // the change brings it, after the lottery's followers (the shell has
    // given a new lottery folder its Current_Set.ini) and before its own.
    void tell(const Change& change);
    void tellFollowers(const Change& change, Follower first, Follower last);

    DataModule& dataModule_;
    Lottery lottery_;
    SharedHistory history_;
    std::string historyStamp_;  // the version of the drawings file the history was read from
    int currentDrawing_ = -1;
    LotterySettings settings_;
    std::vector<std::string> settingsOutOfBounds_;
    std::optional<ProjectSettings> projectState_;
    std::vector<Following> followers_;  // in the order they are told
    std::string assistantAnswer_;
};
