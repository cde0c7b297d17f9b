/*
 * TDrawingsForm builds the Edit Drawings window, with the list of the drawings file, an edit box
 * and a column of command buttons, each wired to its handler through one table. Lists are filled
 * by listing, which also gathers the weekdays that Split later offers. Delete, Add, Insert and
 * Modify run their file change through change(): on a file error the window shows the error and
 * lists the file from disk, and on success it lists the lines the edit returned and selects the
 * same row again. InitialDrawingsCount, DrawingsChanged and modified_ gather what happened, and
 * onClosing turns them into one update of the shell.
 */
#include "drawingsform.h"

#include "app/drawingsedit.h"
#include "app/ui/addinsertform.h"
#include "app/ui/splitform.h"
#include "app/ui/updateform.h"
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

TDrawingsForm::TDrawingsForm(QWidget* owner, ShellContext& shell)
    : ShellDialog(owner, "Edit Drawings"), shell_(shell), lottery_(shell.lottery()) {
    // Listing waits for the first show, so the error box from a bad file has a laid-out window to
    // sit on.
    onFirstShow([this] { onShowing(); });
    setObjectName("DrawingsForm");
    QWidget* page = singlePage("Edit Drawings");
    auto* grid = new QGridLayout(page);

    auto* listLabel = new QLabel("Drawings:", page);
    drawsListBox = new QListWidget(page);
    drawsListBox->setObjectName("drawsListBox");
    drawsListBox->setStyleSheet(QString("QListWidget { background: %1; color: %2; font-weight: bold; }")
                                    .arg(kPaleYellow, TColorToQColor(TColors::OrangeRed).name()));
    drawsListBox->setMinimumSize(300, 340);
    listLabel->setBuddy(drawsListBox);
    drawingEdit = new QLineEdit(page);
    drawingEdit->setObjectName("RzEdit1");
    drawingEdit->setAccessibleName("Drawing");
    drawingEdit->setStyleSheet(QString("background: %1; color: black; font-weight: bold;").arg(kPaleYellow));
    modifyButton = NamedButton("Modify(&M)", "RzBitBtn1", page);

    splitButton = NamedButton("Split(&S)", "splitRzBitBtn1", page);
    QFont bold = splitButton->font();
    bold.setBold(true);
    splitButton->setFont(bold);
    addButton = NamedButton("Add(&A)", "RzBitBtn2", page);
    insertButton = NamedButton("Insert(&T)", "RzBitBtn7", page);
    deleteButton = NamedButton("Delete(&D)", "RzBitBtn4", page);
    exportButton = NamedButton("Export(&E)", "RzBitBtn5", page);
    importButton = NamedButton("Import(&I)", "RzBitBtn6", page);
    updateButton = NamedButton("Update", "RzBitBtn10", page);
    nextButton = NamedButton("Next(&E)", "RzBitBtn9", page);
    previousButton = NamedButton("Previous(&P)", "RzBitBtn8", page);
    auto* commands = new QVBoxLayout;
    // Buttons are listed in this order down the column; the stretch keeps Next and Previous at the
    // bottom.
    for (QPushButton* b :
         {splitButton, addButton, insertButton, deleteButton, exportButton, importButton, updateButton}) {
        commands->addWidget(b);
    }
    commands->addStretch();
    commands->addWidget(nextButton);
    commands->addWidget(previousButton);

    grid->addWidget(listLabel, 0, 0);
    grid->addWidget(drawsListBox, 1, 0);
    grid->addLayout(commands, 1, 1);
    auto* editRow = new QHBoxLayout;
    editRow->addWidget(drawingEdit, 1);
    editRow->addWidget(modifyButton);
    grid->addLayout(editRow, 2, 0, 1, 2);

    totalLabel = new QLabel(this);
    totalLabel->setObjectName("totalLabel");
    totalLabel->setStyleSheet(QString("color: %1;").arg(TColorToQColor(TColors::Navy).name()));
    closeButton = NamedButton("Close(&C)", "RzBitBtn3", this);
    buttonRow({totalLabel}, {closeButton});

    const std::pair<QPushButton*, void (TDrawingsForm::*)()> handlers[] = {
        {modifyButton, &TDrawingsForm::onModifyClicked}, {deleteButton, &TDrawingsForm::onDeleteClicked},
        {addButton, &TDrawingsForm::onAddClicked},       {insertButton, &TDrawingsForm::onInsertClicked},
        {exportButton, &TDrawingsForm::onExportClicked}, {importButton, &TDrawingsForm::onImportClicked},
        {updateButton, &TDrawingsForm::onUpdateClicked}, {splitButton, &TDrawingsForm::onSplitClicked},
        {nextButton, &TDrawingsForm::onNextClicked},     {previousButton, &TDrawingsForm::onPreviousClicked},
        {closeButton, &TDrawingsForm::onCloseClicked},
    };
    // A new button needs a pair here and a place in the tab order chain below.
    for (const auto& [button, handler] : handlers) ConnectGuarded(button, &QPushButton::clicked, this, handler);
    ConnectGuarded(drawsListBox, &QListWidget::itemClicked, this, &TDrawingsForm::drawsListBoxClick);

    SetTabOrderChain({drawsListBox, drawingEdit, modifyButton, splitButton, addButton, insertButton, deleteButton,
                      exportButton, importButton, updateButton, nextButton, previousButton, closeButton});
    finishLayout();
}

// ------------------------------------------------------------------ listing

void TDrawingsForm::listing(const std::vector<std::string>& lines, bool collectWeekdays) {
    // On a ConvertError the rows returned before the bad line stay listed, and their weekdays are
    // already gathered, while the selection, the count and the edit box keep their previous
    // values.
    drawsListBox->clear();
    const EditorListing listed = ListDrawings(lines, lottery_.drawingsFile);
    for (const auto& item : listed.items) drawsListBox->addItem(QString::fromStdString(item));
    // Weekdays are only ever added (at show, Modify and Update), so Split also offers a weekday
    // whose drawings were deleted since.
    if (collectWeekdays) WeekdayNames.insert(listed.weekdays.begin(), listed.weekdays.end());
    if (!listed.complete()) throw ConvertError::FromMessage(listed.error);
    // With an empty list this is row -1, which leaves no row selected.
    drawsListBox->setCurrentRow(drawsListBox->count() - 1);
    totalLabel->setText(QString::fromStdString(TotalDrawingsText(lines.size())));
    drawingEdit->setText(lines.empty() ? QString() : QString::fromStdString(lines.back()));
}

// The drawings file; PathRefused for a refused one, which is never written.
std::string TDrawingsForm::drawingsFile() const { return CheckedDrawingsFile(lottery_); }

// The lines of the drawings file; none for a refused file (the start reported it), which is never read.
std::vector<std::string> TDrawingsForm::readDrawings() const {
    // A file with a problem reads as no lines, so the window lists nothing rather than reading it.
    return DrawingsFileProblem(lottery_).empty() ? ReadDrawingsOrNone(lottery_.drawingsFile)
                                                 : std::vector<std::string>{};
}

void TDrawingsForm::relistFromDisk() { listing(readDrawings(), false); }

void TDrawingsForm::onShowing() {
    std::exception_ptr failure;
    try {
        listing(readDrawings(), true);
    } catch (...) {
        failure = std::current_exception();
    }
    // Taken even when listing failed, so it counts the rows listed before the bad line; onClosing
    // compares the final count against it.
    InitialDrawingsCount = drawsListBox->count();
    // The error box waits until the window is laid out and on screen: shown
    // inside the first show, it would leave the window without its layout.
    if (failure) afterLayout([failure] { std::rethrow_exception(failure); });
}

void TDrawingsForm::drawsListBoxClick() {
    const int index = drawsListBox->currentRow();
    const auto lines = readDrawings();
    // The line comes from the file on disk, not from the list text; no selection (-1) or a row
    // past the end leaves the edit box as it is.
    if (index < 0 || index >= static_cast<int>(lines.size())) return;
    drawingEdit->setText(QString::fromStdString(lines[static_cast<size_t>(index)]));
}

void TDrawingsForm::selectAndShow(int index) {
    const int last = drawsListBox->count() - 1;
    // Clamps to the last row: after deleting row 4 of 5 the list has 4 rows, last is 3, and row 3
    // is selected.
    drawsListBox->setCurrentRow(index > last ? last : index);
    drawsListBoxClick();
}

void TDrawingsForm::onNextClicked() {
    const int next = drawsListBox->currentRow() + 1;
    // On the last row the selection stays, but the edit box is still filled from the file.
    if (next < drawsListBox->count()) drawsListBox->setCurrentRow(next);
    drawsListBoxClick();
}

void TDrawingsForm::onPreviousClicked() {
    drawsListBox->setCurrentRow(drawsListBox->currentRow() - 1);
    drawsListBoxClick();
}

// ------------------------------------------------------------------ line commands

template <typename Change>
std::optional<DrawingsEdit> TDrawingsForm::change(Change&& run) {
    try {
        // Only FileError is handled here; a refusal or any other exception passes on to the
        // caller.
        return run();
    } catch (const FileError& e) {
        Dialogs::ErrorBox(QString::fromLocal8Bit(e.what()));
        // After a failed write the list may not match the file, so it is listed from disk again.
        relistFromDisk();
        return std::nullopt;
    }
}

void TDrawingsForm::refuseNonDrawing(const std::string& line) const {
    // The lottery's match and bonus counts decide how many numbers a line must carry.
    const std::string refusal = DrawingLineRefusal(line, lottery_.matchCount, lottery_.bonusCount);
    if (!refusal.empty()) throw DrawingsEditRefused(refusal);
}

void TDrawingsForm::onModifyClicked() {
    const int index = drawsListBox->currentRow();
    const std::string text = drawingEdit->text().toStdString();
    // A refusal throws before the file is touched, so nothing is written and no flag changes.
    refuseNonDrawing(std::string(Trim(text)));
    const auto edit = change([&] { return ModifyDrawing(drawingsFile(), index, text); });
    if (!edit) return;
    // Set only when the edit reports a write, and once set it stays set until the window closes.
    modified_ = modified_ || edit->written;
    listing(edit->lines, true);
    selectAndShow(index);
}

void TDrawingsForm::onDeleteClicked() {
    if (!Dialogs::Ask(this, "Delete this line?", "Tip", Dialogs::Icon::Information)) return;
    const int index = drawsListBox->currentRow();
    // Set before the change runs, so even a failed write makes closing report the file as changed.
    DrawingsChanged = true;
    const auto edit = change([&] { return DeleteDrawing(drawingsFile(), index); });
    if (!edit) return;
    listing(edit->lines, false);
    // Selecting the same row shows the line that moved up into it, or the new last line when the
    // last row was deleted.
    selectAndShow(index);
}

void TDrawingsForm::addOrInsert(bool insert) {
    TAddInsertForm dialog(this);
    dialog.SetCaptions("Insert Drawings");
    dialog.exec();
    // A cancelled dialog leaves the file and the flags untouched.
    if (!dialog.OkFlag) return;
    const QDate date = dialog.drawingDateEdit->date();
    const std::string line =
        NewDrawingLine(date.year(), date.month(), date.day(), dialog.drawnNumbersEdit->text().toStdString());
    refuseNonDrawing(line);
    // Insert puts the line at this row; Add appends it, and both then select this same row again.
    const int index = drawsListBox->currentRow();
    DrawingsChanged = true;
    const auto edit =
        change([&] { return insert ? InsertDrawing(drawingsFile(), index, line) : AddDrawing(drawingsFile(), line); });
    if (!edit) return;
    listing(edit->lines, false);
    selectAndShow(index);
}

void TDrawingsForm::onAddClicked() { addOrInsert(false); }

void TDrawingsForm::onInsertClicked() { addOrInsert(true); }

// ------------------------------------------------------------------ file commands

void TDrawingsForm::onExportClicked() {
    const QString chosen =
        Dialogs::SaveFileName(this, "Save As", kDrawingsTextFilter, QString::fromStdString(lottery_.drawingsFile));
    if (chosen.isEmpty()) return;
    RewriteDrawingsFile(drawingsFile());
    // The existence check and the copy use the name DrawingsExportName returns, not the name as
    // chosen.
    const std::string target = DrawingsExportName(chosen.toStdString());
    if (FileExists(target) &&
        // "already exist" is the program's own text: kept on purpose.
        !Dialogs::Ask(this, "The file already exist, replace? ", "Replace?", Dialogs::Icon::Warning)) {
        return;
    }
    CopyFileOver(drawingsFile(), target);
}

void TDrawingsForm::onImportClicked() {
    const QString chosen = Dialogs::OpenFileName(this, "Open", kDrawingsTextFilter);
    if (chosen.isEmpty()) return;
    // The chosen file replaces the drawings file without asking; DrawingsChanged is set only after
    // the copy returns.
    CopyFileOver(chosen.toStdString(), drawingsFile());
    DrawingsChanged = true;
    relistFromDisk();
}

void TDrawingsForm::onUpdateClicked() {
    TupdateForm update(this, shell_);
    update.OldDrawingsCount = drawsListBox->count();
    // The update window may clear DrawingsChanged through this callback; closing then reports a
    // change only if the count grew or a Modify wrote.
    update.ClearDrawingsChanged = [this] { DrawingsChanged = false; };
    update.exec();
    // The list shows the file as the download left it; no old edit text is written over it.
    listing(readDrawings(), true);
}

void TDrawingsForm::onSplitClicked() {
    TSplitForm dialog(this);
    // Offers the weekdays gathered so far by listing.
    dialog.OfferWeekdays(WeekdayNames);
    dialog.exec();
    if (!dialog.OkFlag) return;
    const std::string day = dialog.weekdayBox->currentText().toStdString();
    // Split fills the list itself, without listing, so no weekdays are gathered and no date check
    // runs on its rows.
    const SplitDrawings split = SplitDrawingsFile(drawingsFile(), day);
    DrawingsChanged = true;
    drawsListBox->clear();
    for (const auto& item : split.items) drawsListBox->addItem(QString::fromStdString(item));
    totalLabel->setText(QString::fromStdString(TotalDrawingsText(split.kept.size())));
    drawingEdit->setText(split.kept.empty() ? QString() : QString::fromStdString(split.kept.back()));
    // The last kept row is selected, matching the line already put in the edit box.
    drawsListBox->setCurrentRow(drawsListBox->count() - 1);
}

// ------------------------------------------------------------------ closing

void TDrawingsForm::onCloseClicked() { close(); }

// Opened with 100 drawings and closed with 101, the lottery is made current; closed with 99 after
// a Delete, or with 100 after a written Modify, only drawingsFileChanged runs.
void TDrawingsForm::onClosing() {
    // The main window follows every change of the file once: the whole lottery
    // when the file grew, otherwise its drawn-index list.
    if (drawsListBox->count() > InitialDrawingsCount) shell_.makeLotteryCurrent();
    else if (DrawingsChanged || modified_) shell_.drawingsFileChanged();
}
