/*
 * Builds the "Print to Paper" dialog: paper-set choices, printer setup, a preview and a print
 * action. Each showing reads Print_Set.ini from the application path into the controls. Closing
 * deletes the print scratch files and writes the controls back, so the choices carry over from one
 * opening to the next. Preview and Print first require a column count. BuildPrintFile then turns
 * the tickets file and currentSettings into the print file's lines, which PrintTextLines paints
 * onto the single QPrinter that Select Printer configures.
 */
#include "printform.h"

#include "output/printlayout.h"
#include "core/lotterypaths.h"
#include "output/ui/textpages.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/guard.h"
#include "platform/convert.h"
#include "platform/errorplace.h"
#include "platform/inifile.h"
#include "platform/textfile.h"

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

// All six keys live in this one section of Print_Set.ini.
const std::string kSection = "Print_Set";

// The dialog's choices as "Print_Set.ini" keeps them: the boxes' item indexes,
// the title and the check boxes as 1 or 0.
struct StoredChoices {
    int columnsIndex = 0;
    // Index 4 is the item "5" in the 1 to 20 list, matching the constructor's starting choice.
    int rowsIndex = 4;
    std::string title;
    int lines = 0;
    int printTitle = 0;
    int printDate = 0;
};

// Binds each field by address to a key named after its control, so one list serves ReadSettings to
// fill a StoredChoices and WriteSettings to save one; `c` must outlive the returned list.
std::vector<IniSetting> Keys(StoredChoices& c) {
    return {{kSection, "ComboBox1", &c.columnsIndex}, {kSection, "ComboBox2", &c.rowsIndex},
            {kSection, "RzEdit1", &c.title},          {kSection, "CheckBox1", &c.lines},
            {kSection, "CheckBox4", &c.printTitle},   {kSection, "CheckBox3", &c.printDate}};
}

// A stored item index within the box's list, or -1 (no item chosen); any other
// index gives the key's default.
int StoredIndexOr(int stored, const QComboBox* box, int fallback) {
    // With ComboBox1's 16 items, 15 and -1 are kept, while 16 or -2 give the fallback.
    return stored >= -1 && stored < box->count() ? stored : fallback;
}

QComboBox* NumberList(int last, const char* name, QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    // Item texts are 1 to last, so item index i shows i+1; settings carry the text, not the index.
    for (int i = 1; i <= last; ++i) box->addItem(QString::number(i));
    return box;
}

QCheckBox* CheckBox(const QString& caption, const char* name, QWidget* parent) {
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(name);
    // Boxes start ticked; only a settings file changes that at showing time.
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
    // A set output file name means printing goes to a file, so no installed printer is needed
    // then.
    return !printer.outputFileName().isEmpty() || !QPrinterInfo::availablePrinters().isEmpty();
}

TprintForm::TprintForm(QWidget* owner, const Lottery& lottery)
    : FormDialog(owner), lottery_(lottery), printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
    onEveryShow([this] { FormShow(); });
    setObjectName("printForm");
    setWindowTitle("Print to Paper");

    RzPageControl1 = new QTabWidget(this);
    RzPageControl1->setObjectName("RzPageControl1");
    auto* sheet = new QWidget(RzPageControl1);
    sheet->setObjectName("TabSheet1");
    RzPageControl1->addTab(sheet, "Print Tickets");
    auto* sheetLayout = new QVBoxLayout(sheet);

    RzGroupBox1 = new QGroupBox("Paper Set: ", sheet);
    RzGroupBox1->setObjectName("RzGroupBox1");
    auto* grid = new QGridLayout(RzGroupBox1);
    ComboBox1 = NumberList(16, "ComboBox1", RzGroupBox1);
    // Columns starts with no item chosen, which columnsChosen refuses until the user picks one.
    ComboBox1->setCurrentIndex(-1);
    auto* columnsLabel = new QLabel("Columns:", RzGroupBox1);
    columnsLabel->setBuddy(ComboBox1);
    CheckBox1 = CheckBox("Lines:", "CheckBox1", RzGroupBox1);
    ComboBox2 = NumberList(20, "ComboBox2", RzGroupBox1);
    ComboBox2->setCurrentIndex(4);
    ComboBox2->setEnabled(false);
    CheckBox4 = CheckBox("Print Title:", "CheckBox4", RzGroupBox1);
    RzEdit1 = new QLineEdit(RzGroupBox1);
    RzEdit1->setObjectName("RzEdit1");
    RzEdit1->setAccessibleName("Print Title");  // beside its check box, in the group "Paper Set: "
    CheckBox3 = CheckBox("Print Date/Time", "CheckBox3", RzGroupBox1);
    grid->addWidget(columnsLabel, 0, 0);
    grid->addWidget(ComboBox1, 0, 1);
    grid->addWidget(CheckBox1, 1, 0);
    grid->addWidget(ComboBox2, 1, 1);
    grid->addWidget(CheckBox4, 2, 0);
    grid->addWidget(RzEdit1, 2, 1);
    grid->addWidget(CheckBox3, 3, 0, 1, 2);
    sheetLayout->addWidget(RzGroupBox1);

    auto* actions = new QHBoxLayout;
    RzBitBtn3 = NamedButton("Select Printer", "RzBitBtn3", sheet);
    RzBitBtn1 = NamedButton("Preview", "RzBitBtn1", sheet);
    RzBitBtn2 = NamedButton("Print", "RzBitBtn2", sheet);
    actions->addWidget(RzBitBtn3);
    actions->addWidget(RzBitBtn1);
    actions->addWidget(RzBitBtn2);
    sheetLayout->addLayout(actions);

    BitBtnOk = NamedButton("Close", "BitBtnOk", this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(RzPageControl1);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(BitBtnOk);
    layout->addLayout(bottom);
    // The dialog takes its layout's size and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    ConnectGuarded(CheckBox1, &QCheckBox::toggled, this, &TprintForm::CheckBox1Click);
    ConnectGuarded(RzBitBtn3, &QPushButton::clicked, this, &TprintForm::RzBitBtn3Click);
    ConnectGuarded(RzBitBtn1, &QPushButton::clicked, this, &TprintForm::RzBitBtn1Click);
    ConnectGuarded(RzBitBtn2, &QPushButton::clicked, this, &TprintForm::RzBitBtn2Click);
    ConnectGuarded(BitBtnOk, &QPushButton::clicked, this, &TprintForm::BitBtnOkClick);

    SetTabOrderChain(
        {ComboBox1, CheckBox1, ComboBox2, CheckBox4, RzEdit1, CheckBox3, RzBitBtn3, RzBitBtn1, RzBitBtn2, BitBtnOk});
}

TprintForm::~TprintForm() = default;

std::string TprintForm::settingsPath() const { return lottery_.appPath + "Print_Set.ini"; }

void TprintForm::FormShow() {
    // Without a settings file the constructor's choices stay as they are.
    if (FileExists(settingsPath())) {
        const StoredChoices defaults;
        StoredChoices stored;
        ReadSettings(settingsPath(), Keys(stored));
        // Out-of-range stored indexes fall back to the struct defaults; a stored -1 is kept, so an
        // unchosen box stays unchosen.
        ComboBox1->setCurrentIndex(StoredIndexOr(stored.columnsIndex, ComboBox1, defaults.columnsIndex));
        ComboBox2->setCurrentIndex(StoredIndexOr(stored.rowsIndex, ComboBox2, defaults.rowsIndex));
        RzEdit1->setText(QString::fromStdString(stored.title));
        CheckBox1->setChecked(stored.lines != 0);
        CheckBox4->setChecked(stored.printTitle != 0);
        CheckBox3->setChecked(stored.printDate != 0);
    }
    // setChecked signals only on a change, so the rows box is synced here even when the loaded
    // tick equals the current one.
    ComboBox2->setEnabled(CheckBox1->isChecked());
}

void TprintForm::CheckBox1Click() { ComboBox2->setEnabled(CheckBox1->isChecked()); }

void TprintForm::RzBitBtn3Click() {
    QPrintDialog setup(printer_.get(), this);
    setup.setObjectName("PrinterSetupDialog1");
    setup.exec();
}

PrintSettings TprintForm::currentSettings() const {
    PrintSettings settings;
    settings.columnsText = ComboBox1->currentText().toStdString();
    settings.rowsText = ComboBox2->currentText().toStdString();
    settings.lines = CheckBox1->isChecked();
    settings.printTitle = CheckBox4->isChecked();
    settings.title = RzEdit1->text().toStdString();
    settings.printDate = CheckBox3->isChecked();
    // The timestamp is taken at build time, so each preview or print shows when it was built.
    if (settings.printDate) settings.dateTimeText = LocalDateTimeText();
    return settings;
}

bool TprintForm::columnsChosen() {
    // Index -1 comes from the constructor's start or from a stored -1.
    if (ComboBox1->currentIndex() >= 0) return true;
    Dialogs::Message(this, "Please choose the number of Columns: first.", "Information");
    ComboBox1->setFocus();
    return false;
}

std::vector<std::string> TprintForm::BuildPrintFile() {
    try {
        return ::BuildPrintFile(CheckedLotteryFolder(lottery_), lottery_.ticketsFile, currentSettings());
    } catch (const ConvertError& e) {
        // The list offers no empty item: an empty rows box is the index -1 read from the file.
        if (ComboBox2->currentIndex() < 0) throw ConvertError::FromMessage(AtKey(e.what(), settingsPath(), "ComboBox2"));
        throw;
    }
}

void TprintForm::RzBitBtn1Click() {
    if (!columnsChosen()) return;
    // Built once before the preview opens. The paint slot captures `lines` by reference, which
    // holds because exec() returns before `lines` goes away. Every repaint reuses these lines.
    const std::vector<std::string> lines = BuildPrintFile();
    QPrintPreviewDialog preview(printer_.get(), this);
    preview.setObjectName("PrintPreview");
    preview.setWindowTitle("Tickets_Print.Txt");
    connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
            [&lines](QPrinter* printer) { Guarded([&] { PrintTextLines(*printer, lines); }); });
    preview.setWindowState(Qt::WindowMaximized);
    preview.exec();
}

void TprintForm::RzBitBtn2Click() {
    // The printer check comes before the columns check, so with no printer the user is told that
    // first.
    if (!PrinterAvailable(*printer_)) {
        Dialogs::Message(this, "Please install the printer!", "Error!", Dialogs::Icon::Error);
        return;
    }
    if (!columnsChosen()) return;
    PrintTextLines(*printer_, BuildPrintFile());
}

void TprintForm::BitBtnOkClick() { close(); }

void TprintForm::FormClose() {
    // A refused folder was never written: the refusal showed when printing.
    if (LotteryFolderProblem(lottery_).empty()) DeletePrintFiles(CheckedLotteryFolder(lottery_));
    // Indexes rather than texts are saved, so StoredIndexOr can check them against the lists at
    // the next showing; an unchosen box saves -1.
    StoredChoices stored{ComboBox1->currentIndex(), ComboBox2->currentIndex(), RzEdit1->text().toStdString(),
                         CheckBox1->isChecked() ? 1 : 0,  CheckBox4->isChecked() ? 1 : 0,
                         CheckBox3->isChecked() ? 1 : 0};
    WriteSettings(settingsPath(), Keys(stored));
}
