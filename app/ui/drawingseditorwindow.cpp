/*
 * Lists the lottery's drawings file and edits it line by line. Each line command calls a file
 * function (ModifyDrawing, DeleteDrawing, AddDrawing, InsertDrawing) through change, which turns a
 * FileError into an error box and a relist from disk; the lines it returns go through listing,
 * which refills the list, the total and the edit box. weekdaysSeen_ gathers the weekdays seen for
 * the split dialog, and initialDrawingsCount_, drawingsChanged_ and modified_ decide in onClosing
 * what the shell is told.
 */
#include "drawingseditorwindow.h"

#include "app/drawingsedit.h"
#include "app/ui/drawingentrywindow.h"
#include "app/ui/drawingsupdatewindow.h"
#include "app/ui/splitdrawingswindow.h"
#include "core/lotterypaths.h"
#include "core/trim.h"
#include "core/ui/shellcontext.h"
#include "platform/convert.h"
#include "platform/textfile.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/guard.h"
#include "platform/ui/tcolor.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <exception>
#include <functional>

namespace {

// The pale yellow of the list and the edit box.
const QString kPaleYellow = TColorToQColor(14286847).name();

}  // namespace

DrawingsEditorWindow::DrawingsEditorWindow(QWidget* owner, ShellContext& shell)
    : ShellDialog(owner, "Edit Drawings"), shell_(shell), lottery_(shell.lottery()) {
    // The file is listed once, at the first show; afterwards the list changes only through the
    // commands below.
    onFirstShow([this] { onShowing(); });
    setObjectName("DrawingsForm");
    QWidget* page = singlePage("Edit Drawings");
    auto* grid = new QGridLayout(page);

    auto* listLabel = new QLabel("Drawings:", page);
    drawingsList_ = new QListWidget(page);
    drawingsList_->setObjectName("drawsListBox");
    drawingsList_->setStyleSheet(QString("QListWidget { background: %1; color: %2; font-weight: bold; }")
                                     .arg(kPaleYellow, TColorToQColor(TColors::OrangeRed).name()));
    drawingsList_->setMinimumSize(300, 340);
    listLabel->setBuddy(drawingsList_);
    drawingEdit_ = new QLineEdit(page);
    drawingEdit_->setObjectName("RzEdit1");
    drawingEdit_->setAccessibleName("Drawing");
    drawingEdit_->setStyleSheet(QString("background: %1; color: black; font-weight: bold;").arg(kPaleYellow));
    modifyButton_ = NamedButton("Modify(&M)", "RzBitBtn1", page);

    splitButton_ = NamedButton("Split(&S)", "splitRzBitBtn1", page);
    QFont bold = splitButton_->font();
    bold.setBold(true);
    splitButton_->setFont(bold);
    addButton_ = NamedButton("Add(&A)", "RzBitBtn2", page);
    insertButton_ = NamedButton("Insert(&T)", "RzBitBtn7", page);
    deleteButton_ = NamedButton("Delete(&D)", "RzBitBtn4", page);
    exportButton_ = NamedButton("Export(&E)", "RzBitBtn5", page);
    importButton_ = NamedButton("Import(&I)", "RzBitBtn6", page);
    updateButton_ = NamedButton("Update", "RzBitBtn10", page);
    nextButton_ = NamedButton("Next(&E)", "RzBitBtn9", page);
    previousButton_ = NamedButton("Previous(&P)", "RzBitBtn8", page);
    auto* commands = new QVBoxLayout;
    for (QPushButton* b :
         {splitButton_, addButton_, insertButton_, deleteButton_, exportButton_, importButton_, updateButton_}) {
        commands->addWidget(b);
    }
    commands->addStretch();
    commands->addWidget(nextButton_);
    commands->addWidget(previousButton_);

    grid->addWidget(listLabel, 0, 0);
    grid->addWidget(drawingsList_, 1, 0);
    grid->addLayout(commands, 1, 1);
    auto* editRow = new QHBoxLayout;
    editRow->addWidget(drawingEdit_, 1);
    editRow->addWidget(modifyButton_);
    grid->addLayout(editRow, 2, 0, 1, 2);

    totalLabel_ = new QLabel(this);
    totalLabel_->setObjectName("totalLabel");
    totalLabel_->setStyleSheet(QString("color: %1;").arg(TColorToQColor(TColors::Navy).name()));
    closeButton_ = NamedButton("Close(&C)", "RzBitBtn3", this);
    buttonRow({totalLabel_}, {closeButton_});

    // Pairs of button and member handler let the loop below connect every button through
    // ConnectGuarded in one place.
    const std::pair<QPushButton*, void (DrawingsEditorWindow::*)()> handlers[] = {
        {modifyButton_, &DrawingsEditorWindow::onModifyClicked},
        {deleteButton_, &DrawingsEditorWindow::onDeleteClicked},
        {addButton_, &DrawingsEditorWindow::onAddClicked},
        {insertButton_, &DrawingsEditorWindow::onInsertClicked},
        {exportButton_, &DrawingsEditorWindow::onExportClicked},
        {importButton_, &DrawingsEditorWindow::onImportClicked},
        {updateButton_, &DrawingsEditorWindow::onUpdateClicked},
        {splitButton_, &DrawingsEditorWindow::onSplitClicked},
        {nextButton_, &DrawingsEditorWindow::onNextClicked},
        {previousButton_, &DrawingsEditorWindow::onPreviousClicked},
        {closeButton_, &DrawingsEditorWindow::onCloseClicked},
    };
    for (const auto& [button, handler] : handlers) ConnectGuarded(button, &QPushButton::clicked, this, handler);
    // Clicking an item shows that row's line as read from disk, not the item's text.
    ConnectGuarded(drawingsList_, &QListWidget::itemClicked, this, &DrawingsEditorWindow::showChosenDrawing);

    SetTabOrderChain({drawingsList_, drawingEdit_, modifyButton_, splitButton_, addButton_, insertButton_,
                      deleteButton_, exportButton_, importButton_, updateButton_, nextButton_, previousButton_,
                      closeButton_});
    finishLayout();
}

// ------------------------------------------------------------------ listing

void DrawingsEditorWindow::listing(const std::vector<std::string>& lines, bool collectWeekdays) {
    drawingsList_->clear();
    const EditorListing listed = ListDrawings(lines, lottery_.drawingsFile);
    for (const auto& item : listed.items) drawingsList_->addItem(QString::fromStdString(item));
    if (collectWeekdays) weekdaysSeen_.insert(listed.weekdays.begin(), listed.weekdays.end());
    // Items are already in the list when this throws, but the selection, total and edit text then
    // keep their old values.
    if (!listed.complete()) throw ConvertError::fromMessage(listed.error);
    // Selects the last row; an empty list gives row -1, no selection.
    drawingsList_->setCurrentRow(drawingsList_->count() - 1);
    totalLabel_->setText(QString::fromStdString(TotalDrawingsText(lines.size())));
    drawingEdit_->setText(lines.empty() ? QString() : QString::fromStdString(lines.back()));
}

// The drawings file; PathRefused for a refused one, which is never written.
std::string DrawingsEditorWindow::drawingsFile() const { return CheckedDrawingsFile(lottery_); }

// The lines of the drawings file; none for a refused file (the start reported it), which is never read.
std::vector<std::string> DrawingsEditorWindow::readDrawings() const {
    return DrawingsFileProblem(lottery_).empty() ? ReadDrawingsOrNone(lottery_.drawingsFile)
                                                 : std::vector<std::string>{};
}

void DrawingsEditorWindow::relistFromDisk() { listing(readDrawings(), false); }

void DrawingsEditorWindow::onShowing() {
    std::exception_ptr failure;
    try {
        listing(readDrawings(), true);
    } catch (...) {
        failure = std::current_exception();
    }
    // Taken even when listing failed, from the rows it did add, so onClosing compares against what
    // the list first held.
    initialDrawingsCount_ = drawingsList_->count();
    // The error box waits until the window is laid out and on screen: shown
    // inside the first show, it would leave the window without its layout.
    if (failure) afterLayout([failure] { std::rethrow_exception(failure); });
}

void DrawingsEditorWindow::showChosenDrawing() {
    const int index = drawingsList_->currentRow();
    const auto lines = readDrawings();
    // Row -1 (none chosen) or a row past the file's end leaves the edit text unchanged.
    if (index < 0 || index >= static_cast<int>(lines.size())) return;
    drawingEdit_->setText(QString::fromStdString(lines[static_cast<size_t>(index)]));
}

void DrawingsEditorWindow::selectAndShow(int index) {
    const int last = drawingsList_->count() - 1;
    // Clamps to the last row: after deleting row 4 of 5, row 3 is chosen; an index of -1 stays -1
    // and shows nothing.
    drawingsList_->setCurrentRow(index > last ? last : index);
    showChosenDrawing();
}

void DrawingsEditorWindow::onNextClicked() {
    const int next = drawingsList_->currentRow() + 1;
    // At the last row the selection stays and the same line is shown again.
    if (next < drawingsList_->count()) drawingsList_->setCurrentRow(next);
    showChosenDrawing();
}

void DrawingsEditorWindow::onPreviousClicked() {
    // At row 0 this moves to row -1, clearing the selection, and showChosenDrawing then leaves the
    // edit text as it is.
    drawingsList_->setCurrentRow(drawingsList_->currentRow() - 1);
    showChosenDrawing();
}

// ------------------------------------------------------------------ line commands

template <typename Change>
std::optional<DrawingsEdit> DrawingsEditorWindow::change(Change&& run) {
    // Only FileError is handled here; any other exception leaves this function. Relisting from
    // disk makes the list match the file after the failed change.
    try {
        return run();
    } catch (const FileError& e) {
        Dialogs::ErrorBox(QString::fromLocal8Bit(e.what()));
        relistFromDisk();
        return std::nullopt;
    }
}

void DrawingsEditorWindow::refuseNonDrawing(const std::string& line) const {
    // The refusal comes from DrawingLineRefusal with the lottery's match and bonus counts; a
    // non-empty text stops the command before any file is touched.
    const std::string refusal = DrawingLineRefusal(line, lottery_.matchCount, lottery_.bonusCount);
    if (!refusal.empty()) throw DrawingsEditRefused(refusal);
}

void DrawingsEditorWindow::onModifyClicked() {
    const int index = drawingsList_->currentRow();
    const std::string text = drawingEdit_->text().toStdString();
    // The check uses the trimmed text, while ModifyDrawing receives the text as typed.
    refuseNonDrawing(std::string(Trim(text)));
    const auto edit = change([&] { return ModifyDrawing(drawingsFile(), index, text); });
    if (!edit) return;
    // modified_ only turns on, when the edit reports the file written, and stays on.
    modified_ = modified_ || edit->written;
    listing(edit->lines, true);
    selectAndShow(index);
}

void DrawingsEditorWindow::onDeleteClicked() {
    // Answering no leaves both the file and the list untouched.
    if (!Dialogs::Ask(this, "Delete this line?", "Tip", Dialogs::Icon::Information)) return;
    const int index = drawingsList_->currentRow();
    drawingsChanged_ = true;
    const auto edit = change([&] { return DeleteDrawing(drawingsFile(), index); });
    if (!edit) return;
    listing(edit->lines, false);
    selectAndShow(index);
}

void DrawingsEditorWindow::addOrInsert(bool insert) {
    DrawingEntryWindow dialog(this);
    dialog.setCaptions("Insert Drawings");
    dialog.exec();
    if (!dialog.okPressed()) return;
    const QDate date = dialog.drawingDate();
    // The line is built from the picked date's year, month and day and the numbers as typed, and
    // is checked before any write.
    const std::string line = NewDrawingLine(date.year(), date.month(), date.day(), dialog.drawnNumbers().toStdString());
    refuseNonDrawing(line);
    const int index = drawingsList_->currentRow();
    drawingsChanged_ = true;
    const auto edit =
        change([&] { return insert ? InsertDrawing(drawingsFile(), index, line) : AddDrawing(drawingsFile(), line); });
    if (!edit) return;
    listing(edit->lines, false);
    selectAndShow(index);
}

void DrawingsEditorWindow::onAddClicked() { addOrInsert(false); }

void DrawingsEditorWindow::onInsertClicked() { addOrInsert(true); }

// ------------------------------------------------------------------ file commands

void DrawingsEditorWindow::onExportClicked() {
    const QString chosen =
        Dialogs::SaveFileName(this, "Save As", kDrawingsTextFilter, QString::fromStdString(lottery_.drawingsFile));
    if (chosen.isEmpty()) return;
    // RewriteDrawingsFile runs before the overwrite question, so it has run even when the export
    // is then declined.
    RewriteDrawingsFile(drawingsFile());
    // DrawingsExportName turns the chosen name into the path written, and the overwrite question
    // is about that path.
    const std::string target = DrawingsExportName(chosen.toStdString());
    if (FileExists(target) &&
        // "already exist" is the program's own text: kept on purpose.
        !Dialogs::Ask(this, "The file already exist, replace? ", "Replace?", Dialogs::Icon::Warning)) {
        return;
    }
    CopyFileOver(drawingsFile(), target);
}

void DrawingsEditorWindow::onImportClicked() {
    const QString chosen = Dialogs::OpenFileName(this, "Open", kDrawingsTextFilter);
    if (chosen.isEmpty()) return;
    // The chosen file replaces the drawings file with no question, and its weekdays are not
    // collected.
    CopyFileOver(chosen.toStdString(), drawingsFile());
    drawingsChanged_ = true;
    relistFromDisk();
}

void DrawingsEditorWindow::onUpdateClicked() {
    DrawingsUpdateWindow update(this, shell_);
    // The update window gets the list's row count and a callback that clears drawingsChanged_.
    update.openedByEditor(drawingsList_->count(), [this] { drawingsChanged_ = false; });
    update.exec();
    // The list shows the file as the download left it; no old edit text is written over it.
    listing(readDrawings(), true);
}

void DrawingsEditorWindow::onSplitClicked() {
    SplitDrawingsWindow dialog(this);
    dialog.offerWeekdays(weekdaysSeen_);
    dialog.exec();
    if (!dialog.okPressed()) return;
    const std::string day = dialog.chosenWeekday().toStdString();
    // The list then shows split.items, while the total and the edit text come from split.kept, the
    // lines kept.
    const SplitDrawings split = SplitDrawingsFile(drawingsFile(), day);
    drawingsChanged_ = true;
    drawingsList_->clear();
    for (const auto& item : split.items) drawingsList_->addItem(QString::fromStdString(item));
    totalLabel_->setText(QString::fromStdString(TotalDrawingsText(split.kept.size())));
    drawingEdit_->setText(split.kept.empty() ? QString() : QString::fromStdString(split.kept.back()));
    drawingsList_->setCurrentRow(drawingsList_->count() - 1);
}

// ------------------------------------------------------------------ closing

void DrawingsEditorWindow::onCloseClicked() { close(); }

// Growth takes precedence over the flags: opened with 100 rows and closed with 101, only
// makeLotteryCurrent runs; closed with 99 after a delete, drawingsChanged_ leads to
// drawingsFileChanged; with neither, the shell is told nothing.
void DrawingsEditorWindow::onClosing() {
    // The main window follows every change of the file once: the whole lottery
    // when the file grew, otherwise its drawn-index list.
    if (drawingsList_->count() > initialDrawingsCount_) shell_.makeLotteryCurrent();
    else if (drawingsChanged_ || modified_) shell_.drawingsFileChanged();
}
