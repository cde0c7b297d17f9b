#pragma once
// The drawings editor "Edit Drawings": lists the drawings with their weekdays
// and changes the drawings file line by line, by import, by a download or by
// a split to one weekday. Every command works on the file itself.
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/drawingsedit.h"
#include "app/ui/shelldialog.h"
#include "core/lottery.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class ShellContext;

class DrawingsEditorWindow : public ShellDialog {
    Q_OBJECT
public:
    // Edits the drawings file of the shell context's lottery; when it closes,
    // the shell context makes the lottery current again (the file grew) or
    // says the drawings file changed.
    DrawingsEditorWindow(QWidget* owner, ShellContext& shell);

    // Lists the drawings file with the weekdays of its drawings.
    void onShowing();
    // Puts the chosen drawing into the edit box.
    void showChosenDrawing();
    // Writes the edit box over the chosen drawing.
    void onModifyClicked();  // Modify(&M)
    // Deletes the chosen drawing after asking.
    void onDeleteClicked();  // Delete(&D)
    // Adds a drawing the user types at the end of the file.
    void onAddClicked();  // Add(&A)
    // Inserts a drawing the user types at the chosen line.
    void onInsertClicked();  // Insert(&T)
    // Saves a copy of the drawings file where the user picks.
    void onExportClicked();  // Export(&E)
    // Replaces the drawings file with a text file the user picks.
    void onImportClicked();  // Import(&I)
    // Opens the drawings update window and lists the file again.
    void onUpdateClicked();  // Update
    // Keeps only the drawings of one weekday the user picks.
    void onSplitClicked();  // Split(&S)
    // Chooses the next drawing.
    void onNextClicked();  // Next(&E)
    // Chooses the previous drawing.
    void onPreviousClicked();  // Previous(&P)
    // Closes the window.
    void onCloseClicked();  // Close(&C)
    // Brings the main window up to date with the changed drawings.
    void onClosing() override;

    // The count of drawings the window opened with.
    int initialDrawingsCount() const { return initialDrawingsCount_; }
    // The weekdays of every drawing listed since the window opened.
    const std::set<std::string>& weekdaysSeen() const { return weekdaysSeen_; }
    // Whether the window changed the drawings file.
    bool drawingsChanged() const { return drawingsChanged_; }

private:
    // Lists the lines, selects the last one, shows the count and puts the last
    // line into the edit box; a line whose label is no date stops it there
    // (ConvertError) before the selection, the count and the edit box change.
    void listing(const std::vector<std::string>& lines, bool collectWeekdays);
    // Lists the file as it stands on disk (after a failed write, say).
    std::string drawingsFile() const;
    std::vector<std::string> readDrawings() const;
    void relistFromDisk();
    void selectAndShow(int index);
    void addOrInsert(bool insert);
    // Runs a change of the file; a failed read or write is shown and the list
    // shows the file as it is on disk. Nothing is returned after a failure.
    template <typename Change>
    std::optional<DrawingsEdit> change(Change&& run);
    // Add, Insert and Modify take only a line the drawings download would take;
    // any other is refused with the reason (DrawingsEditRefused) before anything is written.
    void refuseNonDrawing(const std::string& line) const;

    ShellContext& shell_;
    Lottery lottery_;
    bool modified_ = false;  // a Modify wrote the file
    QListWidget* drawingsList_;
    QLineEdit* drawingEdit_;
    QLabel* totalLabel_;
    QPushButton* modifyButton_;
    QPushButton* deleteButton_;
    QPushButton* addButton_;
    QPushButton* insertButton_;
    QPushButton* exportButton_;
    QPushButton* importButton_;
    QPushButton* updateButton_;
    QPushButton* splitButton_;
    QPushButton* nextButton_;
    QPushButton* previousButton_;
    QPushButton* closeButton_;
    int initialDrawingsCount_ = 0;
    std::set<std::string> weekdaysSeen_;
    bool drawingsChanged_ = false;
};
