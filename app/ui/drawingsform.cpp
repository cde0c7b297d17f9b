#include "drawingsform.h"

#include "app/ui/addinsertform.h"
#include "app/drawingsedit.h"
#include "core/trim.h"
#include "app/ui/splitform.h"
#include "app/ui/updateform.h"
#include "core/lotterypaths.h"
#include "platform/convert.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/guard.h"
#include "platform/ui/tcolor.h"
#include "platform/textfile.h"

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

TDrawingsForm::TDrawingsForm(QWidget* owner, const Lottery& lottery, ShellHooks hooks)
    : ShellDialog(owner, "Edit Drawings"), lottery_(lottery), hooks_(std::move(hooks)) {
    onFirstShow([this] { FormShow(); });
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
    RzEdit1 = new QLineEdit(page);
    RzEdit1->setObjectName("RzEdit1");
    RzEdit1->setAccessibleName("Drawing");
    RzEdit1->setStyleSheet(QString("background: %1; color: black; font-weight: bold;").arg(kPaleYellow));
    RzBitBtn1 = NamedButton("Modify(&M)", "RzBitBtn1", page);

    splitRzBitBtn1 = NamedButton("Split(&S)", "splitRzBitBtn1", page);
    QFont bold = splitRzBitBtn1->font();
    bold.setBold(true);
    splitRzBitBtn1->setFont(bold);
    RzBitBtn2 = NamedButton("Add(&A)", "RzBitBtn2", page);
    RzBitBtn7 = NamedButton("Insert(&T)", "RzBitBtn7", page);
    RzBitBtn4 = NamedButton("Delete(&D)", "RzBitBtn4", page);
    RzBitBtn5 = NamedButton("Export(&E)", "RzBitBtn5", page);
    RzBitBtn6 = NamedButton("Import(&I)", "RzBitBtn6", page);
    RzBitBtn10 = NamedButton("Update", "RzBitBtn10", page);
    RzBitBtn9 = NamedButton("Next(&E)", "RzBitBtn9", page);
    RzBitBtn8 = NamedButton("Previous(&P)", "RzBitBtn8", page);
    auto* commands = new QVBoxLayout;
    for (QPushButton* b : {splitRzBitBtn1, RzBitBtn2, RzBitBtn7, RzBitBtn4, RzBitBtn5, RzBitBtn6, RzBitBtn10}) {
        commands->addWidget(b);
    }
    commands->addStretch();
    commands->addWidget(RzBitBtn9);
    commands->addWidget(RzBitBtn8);

    grid->addWidget(listLabel, 0, 0);
    grid->addWidget(drawsListBox, 1, 0);
    grid->addLayout(commands, 1, 1);
    auto* editRow = new QHBoxLayout;
    editRow->addWidget(RzEdit1, 1);
    editRow->addWidget(RzBitBtn1);
    grid->addLayout(editRow, 2, 0, 1, 2);

    totalLabel = new QLabel(this);
    totalLabel->setObjectName("totalLabel");
    totalLabel->setStyleSheet(QString("color: %1;").arg(TColorToQColor(TColors::Navy).name()));
    RzBitBtn3 = NamedButton("Close(&C)", "RzBitBtn3", this);
    buttonRow({totalLabel}, {RzBitBtn3});

    const std::pair<QPushButton*, void (TDrawingsForm::*)()> handlers[] = {
        {RzBitBtn1, &TDrawingsForm::RzBitBtn1Click},   {RzBitBtn4, &TDrawingsForm::RzBitBtn4Click},
        {RzBitBtn2, &TDrawingsForm::RzBitBtn2Click},   {RzBitBtn7, &TDrawingsForm::RzBitBtn7Click},
        {RzBitBtn5, &TDrawingsForm::RzBitBtn5Click},   {RzBitBtn6, &TDrawingsForm::RzBitBtn6Click},
        {RzBitBtn10, &TDrawingsForm::RzBitBtn10Click}, {splitRzBitBtn1, &TDrawingsForm::splitRzBitBtn1Click},
        {RzBitBtn9, &TDrawingsForm::RzBitBtn9Click},   {RzBitBtn8, &TDrawingsForm::RzBitBtn8Click},
        {RzBitBtn3, &TDrawingsForm::RzBitBtn3Click},
    };
    for (const auto& [button, handler] : handlers) ConnectGuarded(button, &QPushButton::clicked, this, handler);
    ConnectGuarded(drawsListBox, &QListWidget::itemClicked, this, &TDrawingsForm::drawsListBoxClick);

    SetTabOrderChain({drawsListBox, RzEdit1, RzBitBtn1, splitRzBitBtn1, RzBitBtn2, RzBitBtn7, RzBitBtn4, RzBitBtn5,
                      RzBitBtn6, RzBitBtn10, RzBitBtn9, RzBitBtn8, RzBitBtn3});
    finishLayout();
}

// ------------------------------------------------------------------ listing

void TDrawingsForm::listing(const std::vector<std::string>& lines, bool collectWeekdays) {
    drawsListBox->clear();
    const EditorListing listed = ListDrawings(lines, lottery_.drawingsFile);
    for (const auto& item : listed.items) drawsListBox->addItem(QString::fromStdString(item));
    if (collectWeekdays) WeekdayNames.insert(listed.weekdays.begin(), listed.weekdays.end());
    if (!listed.complete()) throw ConvertError::FromMessage(listed.error);
    drawsListBox->setCurrentRow(drawsListBox->count() - 1);
    totalLabel->setText(QString::fromStdString(TotalDrawingsText(lines.size())));
    RzEdit1->setText(lines.empty() ? QString() : QString::fromStdString(lines.back()));
}

// The drawings file; PathRefused for a refused one, which is never written.
std::string TDrawingsForm::drawingsFile() const { return CheckedDrawingsFile(lottery_); }

// The lines of the drawings file; none for a refused file (the start reported it), which is never read.
std::vector<std::string> TDrawingsForm::readDrawings() const {
    return DrawingsFileProblem(lottery_).empty() ? ReadDrawingsOrNone(lottery_.drawingsFile) : std::vector<std::string>{};
}

void TDrawingsForm::relistFromDisk() { listing(readDrawings(), false); }

void TDrawingsForm::FormShow() {
    std::exception_ptr failure;
    try {
        listing(readDrawings(), true);
    } catch (...) {
        failure = std::current_exception();
    }
    InitialDrawingsCount = drawsListBox->count();
    // The error box waits until the window is laid out and on screen: shown
    // inside the first show, it would leave the window without its layout.
    if (failure) afterLayout([failure] { std::rethrow_exception(failure); });
}

void TDrawingsForm::drawsListBoxClick() {
    const int index = drawsListBox->currentRow();
    const auto lines = readDrawings();
    if (index < 0 || index >= static_cast<int>(lines.size())) return;
    RzEdit1->setText(QString::fromStdString(lines[static_cast<size_t>(index)]));
}

void TDrawingsForm::selectAndShow(int index) {
    const int last = drawsListBox->count() - 1;
    drawsListBox->setCurrentRow(index > last ? last : index);
    drawsListBoxClick();
}

void TDrawingsForm::RzBitBtn9Click() {
    const int next = drawsListBox->currentRow() + 1;
    if (next < drawsListBox->count()) drawsListBox->setCurrentRow(next);
    drawsListBoxClick();
}

void TDrawingsForm::RzBitBtn8Click() {
    drawsListBox->setCurrentRow(drawsListBox->currentRow() - 1);
    drawsListBoxClick();
}

// ------------------------------------------------------------------ line commands

template <typename Change>
std::optional<DrawingsEdit> TDrawingsForm::change(Change&& run) {
    try {
        return run();
    } catch (const FileError& e) {
        Dialogs::ErrorBox(QString::fromLocal8Bit(e.what()));
        relistFromDisk();
        return std::nullopt;
    }
}

void TDrawingsForm::refuseNonDrawing(const std::string& line) const {
    const std::string refusal = DrawingLineRefusal(line, lottery_.matchCount, lottery_.bonusCount);
    if (!refusal.empty()) throw DrawingsEditRefused(refusal);
}

void TDrawingsForm::RzBitBtn1Click() {
    const int index = drawsListBox->currentRow();
    const std::string text = RzEdit1->text().toStdString();
    refuseNonDrawing(std::string(Trim(text)));
    const auto edit = change([&] { return ModifyDrawing(drawingsFile(), index, text); });
    if (!edit) return;
    modified_ = modified_ || edit->written;
    listing(edit->lines, true);
    selectAndShow(index);
}

void TDrawingsForm::RzBitBtn4Click() {
    if (!Dialogs::Ask(this, "Delete this line?", "Tip", Dialogs::Icon::Information)) return;
    const int index = drawsListBox->currentRow();
    DrawingsChanged = true;
    const auto edit = change([&] { return DeleteDrawing(drawingsFile(), index); });
    if (!edit) return;
    listing(edit->lines, false);
    selectAndShow(index);
}

void TDrawingsForm::addOrInsert(bool insert) {
    TAddInsertForm dialog(this);
    dialog.SetCaptions("Insert Drawings");
    dialog.exec();
    if (!dialog.OkFlag) return;
    const QDate date = dialog.RzDateTimePicker1->date();
    const std::string line =
        NewDrawingLine(date.year(), date.month(), date.day(), dialog.RzEdit1->text().toStdString());
    refuseNonDrawing(line);
    const int index = drawsListBox->currentRow();
    DrawingsChanged = true;
    const auto edit = change([&] {
        return insert ? InsertDrawing(drawingsFile(), index, line) : AddDrawing(drawingsFile(), line);
    });
    if (!edit) return;
    listing(edit->lines, false);
    selectAndShow(index);
}

void TDrawingsForm::RzBitBtn2Click() { addOrInsert(false); }

void TDrawingsForm::RzBitBtn7Click() { addOrInsert(true); }

// ------------------------------------------------------------------ file commands

void TDrawingsForm::RzBitBtn5Click() {
    const QString chosen = Dialogs::SaveFileName(this, "Save As", kDrawingsTextFilter,
                                                 QString::fromStdString(lottery_.drawingsFile));
    if (chosen.isEmpty()) return;
    RewriteDrawingsFile(drawingsFile());
    const std::string target = DrawingsExportName(chosen.toStdString());
    if (FileExists(target) && !Dialogs::Ask(this, "The file already exist, replace? ", "Replace?",
                                            Dialogs::Icon::Warning)) {
        return;
    }
    CopyFileOver(drawingsFile(), target);
}

void TDrawingsForm::RzBitBtn6Click() {
    const QString chosen = Dialogs::OpenFileName(this, "Open", kDrawingsTextFilter);
    if (chosen.isEmpty()) return;
    CopyFileOver(chosen.toStdString(), drawingsFile());
    DrawingsChanged = true;
    relistFromDisk();
}

void TDrawingsForm::RzBitBtn10Click() {
    TupdateForm update(this, lottery_, hooks_.loadDrawnIndexList);
    update.OldDrawingsCount = drawsListBox->count();
    update.ClearDrawingsChanged = [this] { DrawingsChanged = false; };
    update.exec();
    // The list shows the file as the download left it; no old edit text is written over it.
    listing(readDrawings(), true);
}

void TDrawingsForm::splitRzBitBtn1Click() {
    TSplitForm dialog(this);
    dialog.OfferWeekdays(WeekdayNames);
    dialog.exec();
    if (!dialog.OkFlag) return;
    const std::string day = dialog.SplitRzComboBox->currentText().toStdString();
    const SplitDrawings split = SplitDrawingsFile(drawingsFile(), day);
    DrawingsChanged = true;
    drawsListBox->clear();
    for (const auto& item : split.items) drawsListBox->addItem(QString::fromStdString(item));
    totalLabel->setText(QString::fromStdString(TotalDrawingsText(split.kept.size())));
    RzEdit1->setText(split.kept.empty() ? QString() : QString::fromStdString(split.kept.back()));
    drawsListBox->setCurrentRow(drawsListBox->count() - 1);
}

// ------------------------------------------------------------------ closing

void TDrawingsForm::RzBitBtn3Click() { close(); }

void TDrawingsForm::FormClose() {
    // The main window follows every change of the file once: the whole lottery
    // when the file grew, otherwise its drawn-index list.
    if (drawsListBox->count() > InitialDrawingsCount) RunHook(hooks_.loadLotterySettings);
    else if (DrawingsChanged || modified_) RunHook(hooks_.loadDrawnIndexList);
}
