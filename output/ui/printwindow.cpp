/*
 * Builds the "Print to Paper" dialog for tickets: column and line counts, an optional title and
 * date, printer setup, preview and print. Each showing loads Print_Set.ini from the application
 * path into the controls. Closing removes the print scratch files and saves the controls back, so
 * the choices persist between openings. Preview and Print both require a chosen column count.
 * buildPrintFile then lays the tickets file out with currentSettings and returns the lines, and
 * PrintTextLines draws them on the dialog's one QPrinter, which Select Printer configures.
 */
#include "printwindow.h"

#include "core/lotterypaths.h"
#include "output/printlayout.h"
#include "output/ui/textpages.h"
#include "platform/convert.h"
#include "platform/errorplace.h"
#include "platform/inifile.h"
#include "platform/textfile.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/guard.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinterInfo>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// The single ini section holding all six keys.
const std::string kSection = "Print_Set";

// The dialog's choices as "Print_Set.ini" keeps them: the boxes' item indexes,
// the title and the check boxes as 1 or 0.
struct StoredChoices {
    int columnsIndex = 0;
    // Index 4 shows "5" in the 1 to 20 lines list, the same start the constructor sets.
    int rowsIndex = 4;
    std::string title;
    int lines = 0;
    int printTitle = 0;
    int printDate = 0;
};

// Binds each field by address to a key named after its control, so the same list lets ReadSettings
// fill and WriteSettings save a StoredChoices; `c` must outlive the list.
std::vector<IniSetting> Keys(StoredChoices& c) {
    return {{kSection, "ComboBox1", &c.columnsIndex}, {kSection, "ComboBox2", &c.rowsIndex},
            {kSection, "RzEdit1", &c.title},          {kSection, "CheckBox1", &c.lines},
            {kSection, "CheckBox4", &c.printTitle},   {kSection, "CheckBox3", &c.printDate}};
}

// A stored item index within the box's list, or -1 (no item chosen); any other
// index gives the key's default.
int StoredIndexOr(int stored, const QComboBox* box, int fallback) {
    // For the 20-item lines box, 19 and -1 are kept, while 20 or -2 give the fallback.
    return stored >= -1 && stored < box->count() ? stored : fallback;
}

QComboBox* NumberList(int last, const char* name, QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    // Item index i shows the text i+1; the layout receives the text.
    for (int i = 1; i <= last; ++i) box->addItem(QString::number(i));
    return box;
}

QCheckBox* CheckBox(const QString& caption, const char* name, QWidget* parent) {
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(name);
    // Every check box starts ticked; a settings file may untick it at showing time.
    box->setChecked(true);
    return box;
}

// The platform's standard local date and time: short date, a blank, long time.
std::string LocalDateTimeText() {
    const QLocale locale = QLocale::system();
    const QDateTime now = QDateTime::currentDateTime();
    return (locale.toString(now.date(), QLocale::ShortFormat) + " " + locale.toString(now.time(), QLocale::LongFormat))
        .toStdString();
}

}  // namespace

bool PrinterAvailable(const QPrinter& printer) {
    // With an output file name set, printing goes to the file and needs no installed printer.
    return !printer.outputFileName().isEmpty() || !QPrinterInfo::availablePrinters().isEmpty();
}

PrintWindow::PrintWindow(QWidget* owner, const Lottery& lottery)
    : FormDialog(owner), lottery_(lottery), printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
    onEveryShow([this] { onShowing(); });
    setObjectName("printForm");
    setWindowTitle("Print to Paper");

    printPages_ = new QTabWidget(this);
    printPages_->setObjectName("RzPageControl1");
    auto* sheet = new QWidget(printPages_);
    sheet->setObjectName("TabSheet1");
    printPages_->addTab(sheet, "Print Tickets");
    auto* sheetLayout = new QVBoxLayout(sheet);

    paperSetGroup_ = new QGroupBox("Paper Set: ", sheet);
    paperSetGroup_->setObjectName("RzGroupBox1");
    auto* grid = new QGridLayout(paperSetGroup_);
    columnsBox_ = NumberList(16, "ComboBox1", paperSetGroup_);
    // No column count is chosen at first; columnsChosen blocks preview and print until one is.
    columnsBox_->setCurrentIndex(-1);
    auto* columnsLabel = new QLabel("Columns:", paperSetGroup_);
    columnsLabel->setBuddy(columnsBox_);
    linesCheck_ = CheckBox("Lines:", "CheckBox1", paperSetGroup_);
    linesBox_ = NumberList(20, "ComboBox2", paperSetGroup_);
    linesBox_->setCurrentIndex(4);
    linesBox_->setEnabled(false);
    printTitleCheck_ = CheckBox("Print Title:", "CheckBox4", paperSetGroup_);
    titleEdit_ = new QLineEdit(paperSetGroup_);
    titleEdit_->setObjectName("RzEdit1");
    titleEdit_->setAccessibleName("Print Title");  // beside its check box, in the group "Paper Set: "
    printDateCheck_ = CheckBox("Print Date/Time", "CheckBox3", paperSetGroup_);
    grid->addWidget(columnsLabel, 0, 0);
    grid->addWidget(columnsBox_, 0, 1);
    grid->addWidget(linesCheck_, 1, 0);
    grid->addWidget(linesBox_, 1, 1);
    grid->addWidget(printTitleCheck_, 2, 0);
    grid->addWidget(titleEdit_, 2, 1);
    grid->addWidget(printDateCheck_, 3, 0, 1, 2);
    sheetLayout->addWidget(paperSetGroup_);

    auto* actions = new QHBoxLayout;
    selectPrinterButton_ = NamedButton("Select Printer", "RzBitBtn3", sheet);
    previewButton_ = NamedButton("Preview", "RzBitBtn1", sheet);
    printButton_ = NamedButton("Print", "RzBitBtn2", sheet);
    actions->addWidget(selectPrinterButton_);
    actions->addWidget(previewButton_);
    actions->addWidget(printButton_);
    sheetLayout->addLayout(actions);

    closeButton_ = NamedButton("Close", "BitBtnOk", this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(printPages_);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(closeButton_);
    layout->addLayout(bottom);
    // A fixed-size constraint makes the dialog exactly its layout's size and not resizable.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    ConnectGuarded(linesCheck_, &QCheckBox::toggled, this, &PrintWindow::onLinesToggled);
    ConnectGuarded(selectPrinterButton_, &QPushButton::clicked, this, &PrintWindow::onSelectPrinterClicked);
    ConnectGuarded(previewButton_, &QPushButton::clicked, this, &PrintWindow::onPreviewClicked);
    ConnectGuarded(printButton_, &QPushButton::clicked, this, &PrintWindow::onPrintClicked);
    ConnectGuarded(closeButton_, &QPushButton::clicked, this, &PrintWindow::onCloseClicked);

    SetTabOrderChain({columnsBox_, linesCheck_, linesBox_, printTitleCheck_, titleEdit_, printDateCheck_,
                      selectPrinterButton_, previewButton_, printButton_, closeButton_});
}

PrintWindow::~PrintWindow() = default;

std::string PrintWindow::settingsPath() const { return lottery_.appPath + "Print_Set.ini"; }

void PrintWindow::onShowing() {
    // With no settings file the constructor's choices remain.
    if (FileExists(settingsPath())) {
        const StoredChoices defaults;
        StoredChoices stored;
        ReadSettings(settingsPath(), Keys(stored));
        // Stored indexes beyond the lists fall back to the struct defaults; -1 is kept, leaving
        // the box unchosen.
        columnsBox_->setCurrentIndex(StoredIndexOr(stored.columnsIndex, columnsBox_, defaults.columnsIndex));
        linesBox_->setCurrentIndex(StoredIndexOr(stored.rowsIndex, linesBox_, defaults.rowsIndex));
        titleEdit_->setText(QString::fromStdString(stored.title));
        linesCheck_->setChecked(stored.lines != 0);
        printTitleCheck_->setChecked(stored.printTitle != 0);
        printDateCheck_->setChecked(stored.printDate != 0);
    }
    // setChecked emits toggled only on a change, so the lines box is synced explicitly after
    // loading.
    linesBox_->setEnabled(linesCheck_->isChecked());
}

void PrintWindow::onLinesToggled() { linesBox_->setEnabled(linesCheck_->isChecked()); }

void PrintWindow::onSelectPrinterClicked() {
    QPrintDialog setup(printer_.get(), this);
    setup.setObjectName("PrinterSetupDialog1");
    setup.exec();
}

PrintSettings PrintWindow::currentSettings() const {
    PrintSettings settings;
    settings.columnsText = columnsBox_->currentText().toStdString();
    // An unchosen box gives an empty text here.
    settings.rowsText = linesBox_->currentText().toStdString();
    settings.lines = linesCheck_->isChecked();
    settings.printTitle = printTitleCheck_->isChecked();
    settings.title = titleEdit_->text().toStdString();
    settings.printDate = printDateCheck_->isChecked();
    // The date text is read at build time, so each preview or print carries the moment it was
    // built.
    if (settings.printDate) settings.dateTimeText = LocalDateTimeText();
    return settings;
}

bool PrintWindow::columnsChosen() {
    // Index -1 is the starting state or a stored -1.
    if (columnsBox_->currentIndex() >= 0) return true;
    Dialogs::Message(this, "Please choose the number of Columns: first.", "Information");
    columnsBox_->setFocus();
    return false;
}

std::vector<std::string> PrintWindow::buildPrintFile() {
    try {
        return ::BuildPrintFile(CheckedLotteryFolder(lottery_), lottery_.ticketsFile, currentSettings());
    } catch (const ConvertError& e) {
        // The list offers no empty item: an empty rows box is the index -1 read from the file.
        if (linesBox_->currentIndex() < 0)
            throw ConvertError::fromMessage(AtKey(e.what(), settingsPath(), "ComboBox2"));
        throw;
    }
}

void PrintWindow::onPreviewClicked() {
    if (!columnsChosen()) return;
    // Built once before the preview dialog opens. The paint slot holds `lines` by reference, which
    // is valid because exec() returns first, and every repaint draws the same lines.
    const std::vector<std::string> lines = buildPrintFile();
    QPrintPreviewDialog preview(printer_.get(), this);
    preview.setObjectName("PrintPreview");
    preview.setWindowTitle("Tickets_Print.Txt");
    connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
            [&lines](QPrinter* printer) { Guarded([&] { PrintTextLines(*printer, lines); }); });
    preview.setWindowState(Qt::WindowMaximized);
    preview.exec();
}

void PrintWindow::onPrintClicked() {
    // The printer is checked before the columns, so a missing printer is reported first.
    if (!PrinterAvailable(*printer_)) {
        Dialogs::Message(this, "Please install the printer!", "Error!", Dialogs::Icon::Error);
        return;
    }
    if (!columnsChosen()) return;
    PrintTextLines(*printer_, buildPrintFile());
}

void PrintWindow::onCloseClicked() { close(); }

void PrintWindow::onClosing() {
    // A refused folder was never written: the refusal showed when printing.
    if (LotteryFolderProblem(lottery_).empty()) DeletePrintFiles(CheckedLotteryFolder(lottery_));
    // Indexes are saved, not texts, so StoredIndexOr can validate them at the next showing; an
    // unchosen box is saved as -1.
    StoredChoices stored{columnsBox_->currentIndex(),           linesBox_->currentIndex(),
                         titleEdit_->text().toStdString(),      linesCheck_->isChecked() ? 1 : 0,
                         printTitleCheck_->isChecked() ? 1 : 0, printDateCheck_->isChecked() ? 1 : 0};
    WriteSettings(settingsPath(), Keys(stored));
}
