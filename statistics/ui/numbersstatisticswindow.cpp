/*
 * A dialog that counts how often one-, two- or three-digit combinations appear in the lottery's
 * tickets file and lists them in a grid over the number-stat table. Each show closes the table and
 * restores the size and filter choices from the project settings. Count counts the file, refills
 * the table with a progress window and opens it filtered. Closing closes the table and writes the
 * choices back. The Export button and the grid's right-click share one menu that saves the grid.
 */
#include "numbersstatisticswindow.h"

#include "core/datamod.h"
#include "core/lotterypaths.h"
#include "core/projectsettings.h"
#include "core/ui/progresswindow.h"
#include "core/ui/savegrid.h"
#include "platform/inifile.h"
#include "platform/jpegimage.h"
#include "platform/random.h"
#include "platform/ui/datasetmodel.h"
#include "platform/ui/guard.h"
#include "platform/ui/readablecolours.h"
#include "statistics/numberstat.h"

#include <QCheckBox>
#include <QFile>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QVBoxLayout>

#include <memory>

namespace {

// The settings file section that holds this window's four choices.
const std::string kSection = "Multi-Number Combination of Stat";
const QColor kFocusedBackground(0, 128, 0);
const QColor kAppearingText(128, 0, 0);

// The picture at the left of the top panel, decoded from the JPEG built into the program.
QPixmap NumberStatPicture() {
    // A file that cannot be opened or a JPEG that fails to decode gives an empty pixmap, so the
    // window still opens, only without the picture.
    QFile file(":/pictures/numberstat.jpg");
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = file.readAll();
    try {
        const RgbImage rgb = DecodeJpeg(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
        // This QImage only wraps the decoded buffer, which is freed on return; copy() gives the
        // pixmap pixels of its own.
        const QImage image(rgb.pixels.data(), rgb.width, rgb.height, rgb.width * 3, QImage::Format_RGB888);
        return QPixmap::fromImage(image.copy());
    } catch (const JpegError&) {
        return {};
    }
}

// The focused cell on green; counts above 0 in maroon.
class NumberStatDelegate : public QStyledItemDelegate {
public:
    explicit NumberStatDelegate(DataGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        // Column 2 is the grid's AppearCount field, so only that column is tinted, and only for
        // counts above zero.
        const bool appearing = index.column() == 2 && index.data().toLongLong() > 0;
        ColourGridCell(*option, index == grid_->currentIndex(), kFocusedBackground,
                       appearing ? std::optional<QColor>(kAppearingText) : std::nullopt);
    }

private:
    DataGrid* grid_;
};

QRadioButton* SizeButton(const QString& caption, const char* name, QWidget* parent) {
    auto* button = new QRadioButton(caption, parent);
    button->setObjectName(name);
    SetHint(button, "Full Wheels");
    return button;
}

}  // namespace

NumbersStatisticsWindow::NumbersStatisticsWindow(QWidget* owner, const Lottery& lottery, DataModule& dataModule)
    : FormDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                            Qt::WindowCloseButtonHint),
      lottery_(lottery),
      combinationRows_(std::make_shared<Dataset>(dataModule.mainConnection, "select * from " + kNumberStatTable,
                                                 EditableTable{kNumberStatTable})) {
    // Runs on every show, not only the first, so each opening starts from the stored choices.
    onEveryShow([this] { onShowing(); });
    setObjectName("numstatForm");
    setWindowTitle("Tickets Numbers Statistics");

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(buildTopPanel());
    combinationPages_ = new QTabWidget(this);
    combinationPages_->setObjectName("RzPageControl1");
    auto* sheet = new QWidget(combinationPages_);
    sheet->setObjectName("TabSheet1");
    combinationPages_->addTab(sheet, "Multi-Number Combination of Stat.");
    auto* sheetLayout = new QVBoxLayout(sheet);
    sheetLayout->addWidget(buildOptionsPanel(sheet));
    buildGrid(sheet);
    sheetLayout->addWidget(combinationsGrid_, 1);
    layout->addWidget(combinationPages_, 1);
    setOpeningSize({520, 560});

    connect(countButton_, &QPushButton::clicked, this, [this] { Guarded([this] { onCountClicked(); }); });
    connect(helpButton_, &QPushButton::clicked, this, [this] { Guarded([this] { onHelpClicked(); }); });
    connect(closeButton_, &QPushButton::clicked, this, [this] { Guarded([this] { onCloseClicked(); }); });
    connect(onlyAppearedCheck_, &QCheckBox::clicked, this, [this] { Guarded([this] { onOnlyAppearedClicked(); }); });

    SetTabOrderChain({countButton_, exportButton_, helpButton_, closeButton_, oneDigitButton_, twoDigitsButton_,
                      threeDigitsButton_, onlyAppearedCheck_, combinationsGrid_});
}

QWidget* NumbersStatisticsWindow::buildTopPanel() {
    auto* panel = new QWidget(this);
    panel->setObjectName("RzPanel1");
    auto* row = new QHBoxLayout(panel);
    pictureLabel_ = new QLabel(panel);
    pictureLabel_->setObjectName("Image1");
    pictureLabel_->setPixmap(NumberStatPicture());
    pictureLabel_->setAccessibleName("Tickets Numbers Statistics");
    row->addWidget(pictureLabel_);
    row->addStretch();

    countButton_ = NamedButton("Stat. ", "statBitBtn", panel);
    exportButton_ = NamedButton("Export", "MenuButtonOne", panel);
    editPopupMenu_ = new QMenu(this);
    editPopupMenu_->setObjectName("editPopupMenu");
    // This menu serves both the Export button and the grid's context menu (see buildGrid).
    AddGuardedAction(editPopupMenu_, "Save To Html", "SaveGridToHtmlH1", [this] { onSaveToHtmlClicked(); });
    AddGuardedAction(editPopupMenu_, "Save To Txt", "SaveGridToTxtT1", [this] { onSaveToTxtClicked(); });
    AddGuardedAction(editPopupMenu_, "Save To Excel", "SaveToExcel1", [this] { onSaveToExcelClicked(); });
    exportButton_->setMenu(editPopupMenu_);
    helpButton_ = NamedButton("Help", "RzBitBtn2", panel);
    closeButton_ = NamedButton("Close", "RzBitBtn3", panel);
    for (QPushButton* button : {countButton_, exportButton_, helpButton_, closeButton_}) row->addWidget(button);
    return panel;
}

QWidget* NumbersStatisticsWindow::buildOptionsPanel(QWidget* parent) {
    auto* panel = new QWidget(parent);
    panel->setObjectName("RzPanel2");
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(0, 0, 0, 0);
    oneDigitButton_ = SizeButton("1 Number: 10 lines", "nsRadioButton1", panel);
    twoDigitsButton_ = SizeButton("2 Number: 100 lines", "nsRadioButton2", panel);
    threeDigitsButton_ = SizeButton("3 Number: 1000 lines", "nsRadioButton3", panel);
    // This default lasts only until the first show: onShowing reads the stored keys and, when none
    // are stored, chooses two digits.
    oneDigitButton_->setChecked(true);
    onlyAppearedCheck_ = new QCheckBox("Only Show Appear Count > 0", panel);
    onlyAppearedCheck_->setObjectName("onlyCheckBox");
    onlyAppearedCheck_->setChecked(true);
    for (QWidget* w :
         std::initializer_list<QWidget*>{oneDigitButton_, twoDigitsButton_, threeDigitsButton_, onlyAppearedCheck_}) {
        row->addWidget(w);
    }
    row->addStretch();
    return panel;
}

void NumbersStatisticsWindow::buildGrid(QWidget* parent) {
    combinationsGrid_ = new DataGrid(combinationRows_,
                                     {{"ID", "ID", 40},
                                      {"Numbers", "Numbers", 110},
                                      {"AppearCount", "Appear Count", 110},
                                      {"Percent", "Percent", 110}},
                                     parent);
    combinationsGrid_->setObjectName("nsDBGridEh");
    combinationsGrid_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    combinationsGrid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    combinationsGrid_->setItemDelegate(new NumberStatDelegate(combinationsGrid_));
    combinationsGrid_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(combinationsGrid_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { editPopupMenu_->popup(combinationsGrid_->viewport()->mapToGlobal(at)); });
}

std::string NumbersStatisticsWindow::settingsPath() const { return ProjectSettingsPath(lottery_); }

void NumbersStatisticsWindow::setSizeChosen(QRadioButton* button, bool chosen) {
    // Checking a button clears the others in the group. Clearing a button that is already clear
    // changes nothing. Only clearing the checked button needs the step below. With no stored keys,
    // the calls from onShowing clear the one-digit button this way and check the two-digit one.
    if (chosen || !button->isChecked()) {
        button->setChecked(chosen);  // one radio group: choosing one clears the others
        return;
    }
    // The stored keys may leave no size chosen, which a radio group does not
    // allow by itself: the button leaves the group while it is cleared.
    button->setAutoExclusive(false);
    button->setChecked(false);
    button->setAutoExclusive(true);
}

// When the stored keys chose no size, this is 0, and Count passes that on to the counting as it
// stands.
int NumbersStatisticsWindow::chosenSize() const {
    if (threeDigitsButton_->isChecked()) return 3;
    if (twoDigitsButton_->isChecked()) return 2;
    if (oneDigitButton_->isChecked()) return 1;
    return 0;
}

void NumbersStatisticsWindow::onShowing() {
    // The grid stays empty until Count opens the table again, and until then the filter check does
    // nothing.
    combinationRows_->close();
    const IniFile ini(settingsPath());
    setSizeChosen(oneDigitButton_, ini.readBool(kSection, "nsRadioButton1", false));
    setSizeChosen(twoDigitsButton_, ini.readBool(kSection, "nsRadioButton2", true));
    setSizeChosen(threeDigitsButton_, ini.readBool(kSection, "nsRadioButton3", false));
    onlyAppearedCheck_->setChecked(ini.readBool(kSection, "onlyCheckBox", true));
}

void NumbersStatisticsWindow::onCountClicked() {
    // Each run seeds the program's random numbers from the clock, as it always has.
    ProgramRandom::SeedFromClock();
    const DigitCombinationCounts counts = CountCombinationsInTicketsFile(lottery_.ticketsFile, chosenSize());

    // The progress window's length is the number of combinations counted, and the fill advances it
    // through the callback.
    ScopedProgressWindow shown(this, static_cast<int>(counts.counts.size()));
    ProgressWindow* progress = &shown.form();

    FillNumberStatTable(*combinationRows_, counts, [&] { progress->step(); });
    // Shows all counted combinations, or only those that appeared, as the check box says.
    OpenNumberStatTable(*combinationRows_, onlyAppearedCheck_->isChecked());
}

void NumbersStatisticsWindow::onOnlyAppearedClicked() {
    // The table is open only after a Count since the last show.
    if (!combinationRows_->active()) return;
    OpenNumberStatTable(*combinationRows_, onlyAppearedCheck_->isChecked());
}

void NumbersStatisticsWindow::onSaveToHtmlClicked() { SaveGridToFile(combinationsGrid_, true, 3); }

void NumbersStatisticsWindow::onSaveToTxtClicked() { SaveGridToFile(combinationsGrid_, true, 1); }

void NumbersStatisticsWindow::onSaveToExcelClicked() { SaveGridToFile(combinationsGrid_, true, 2); }

void NumbersStatisticsWindow::onCloseClicked() { close(); }

void NumbersStatisticsWindow::onHelpClicked() {}

// The table is closed first, so the next show starts empty.
void NumbersStatisticsWindow::onClosing() {
    combinationRows_->close();
    // A refused lottery folder showed its refusal when the window opened.
    if (!LotteryFolderProblem(lottery_).empty()) return;
    // The four choices are written under the same keys onShowing reads.
    IniFile ini(settingsPath());
    ini.writeBool(kSection, "nsRadioButton1", oneDigitButton_->isChecked());
    ini.writeBool(kSection, "nsRadioButton2", twoDigitsButton_->isChecked());
    ini.writeBool(kSection, "nsRadioButton3", threeDigitsButton_->isChecked());
    ini.writeBool(kSection, "onlyCheckBox", onlyAppearedCheck_->isChecked());
}

void OpenNumbersStatistics(QWidget* owner, const Lottery& lottery, DataModule& dataModule) {
    // Runs the dialog modally; the window is destroyed when exec returns.
    const auto window = std::make_unique<NumbersStatisticsWindow>(owner, lottery, dataModule);
    window->exec();
}
