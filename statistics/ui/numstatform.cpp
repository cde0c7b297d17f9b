/*
 * Shows the "Tickets Numbers Statistics" dialog. The constructor builds a top panel of picture and
 * buttons over one tab, which holds the size radio buttons, the "only" check box and a grid bound
 * to the data module's nsADOQuery. Each show closes that query and restores the choices from the
 * lottery's settings file. The count button tallies combinations of the chosen size from the
 * tickets file, fills the table while stepping a progress window and opens it filtered by the
 * check box. Closing closes the query again and writes the choices back, unless the lottery folder
 * has a problem.
 */
#include "numstatform.h"

#include "core/datamod.h"
#include "core/lotterypaths.h"
#include "core/projectsettings.h"
#include "core/ui/progressform.h"
#include "core/ui/savegrid.h"
#include "platform/ui/datasetmodel.h"
#include "platform/ui/guard.h"
#include "platform/ui/readablecolours.h"
#include "platform/inifile.h"
#include "platform/jpegimage.h"
#include "platform/random.h"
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

// The ini section shared by FormShow and FormClose; its keys are the object names of the three
// radio buttons and the check box.
const std::string kSection = "Multi-Number Combination of Stat";
const QColor kFocusedBackground(0, 128, 0);
const QColor kAppearingText(128, 0, 0);

// The picture at the left of the top panel, decoded from the JPEG built into the program.
QPixmap NumberStatPicture() {
    // Read from the Qt resource system; an unreadable resource or a JpegError while decoding both
    // give an empty pixmap, so the label shows no picture instead of the window failing.
    QFile file(":/pictures/numberstat.jpg");
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = file.readAll();
    try {
        const RgbImage rgb = DecodeJpeg(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
        // The QImage only wraps rgb's buffer, three bytes per pixel with no row padding; copy()
        // gives the pixmap its own pixels before rgb is freed at the end of the try block.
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
    // Column 2 is Appear Count in the column list of buildGrid, so only a count above zero is
    // drawn in maroon; the cell equal to the grid's current index gets the green background
    // whatever its column.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        const bool appearing = index.column() == 2 && index.data().toLongLong() > 0;
        ColourGridCell(*option, index == grid_->currentIndex(), kFocusedBackground,
                       appearing ? std::optional<QColor>(kAppearingText) : std::nullopt);
    }

private:
    DataGrid* grid_;
};

// Every size button carries the same hint text; they share one parent panel, so as auto-exclusive
// radio buttons they form a single group.
QRadioButton* SizeButton(const QString& caption, const char* name, QWidget* parent) {
    auto* button = new QRadioButton(caption, parent);
    button->setObjectName(name);
    SetHint(button, "Full Wheels");
    return button;
}

}  // namespace

TnumstatForm::TnumstatForm(QWidget* owner, const Lottery& lottery, TDataMod& dataModule)
    : FormDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                            Qt::WindowCloseButtonHint),
      lottery_(lottery),
      dataModule_(dataModule) {
    // FormShow runs on every show, not only the first, so each opening starts with the query
    // closed and the stored choices applied.
    onEveryShow([this] { FormShow(); });
    setObjectName("numstatForm");
    setWindowTitle("Tickets Numbers Statistics");

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(buildTopPanel());
    RzPageControl1 = new QTabWidget(this);
    RzPageControl1->setObjectName("RzPageControl1");
    auto* sheet = new QWidget(RzPageControl1);
    sheet->setObjectName("TabSheet1");
    RzPageControl1->addTab(sheet, "Multi-Number Combination of Stat.");
    auto* sheetLayout = new QVBoxLayout(sheet);
    sheetLayout->addWidget(buildOptionsPanel(sheet));
    buildGrid(sheet);
    // Stretch factor 1 lets the grid take the sheet's spare height while the options panel keeps
    // its own.
    sheetLayout->addWidget(nsDBGridEh, 1);
    layout->addWidget(RzPageControl1, 1);
    setOpeningSize({520, 560});

    // Each handler runs through Guarded, as the menu actions do through AddGuardedAction.
    connect(statBitBtn, &QPushButton::clicked, this, [this] { Guarded([this] { statBitBtnClick(); }); });
    connect(RzBitBtn2, &QPushButton::clicked, this, [this] { Guarded([this] { RzBitBtn2Click(); }); });
    connect(RzBitBtn3, &QPushButton::clicked, this, [this] { Guarded([this] { RzBitBtn3Click(); }); });
    connect(onlyCheckBox, &QCheckBox::clicked, this, [this] { Guarded([this] { onlyCheckBoxClick(); }); });

    SetTabOrderChain({statBitBtn, MenuButtonOne, RzBitBtn2, RzBitBtn3, nsRadioButton1, nsRadioButton2, nsRadioButton3,
                      onlyCheckBox, nsDBGridEh});
}

QWidget* TnumstatForm::buildTopPanel() {
    auto* panel = new QWidget(this);
    panel->setObjectName("RzPanel1");
    auto* row = new QHBoxLayout(panel);
    Image1 = new QLabel(panel);
    Image1->setObjectName("Image1");
    Image1->setPixmap(NumberStatPicture());
    Image1->setAccessibleName("Tickets Numbers Statistics");
    row->addWidget(Image1);
    row->addStretch();

    statBitBtn = NamedButton("Stat. ", "statBitBtn", panel);
    MenuButtonOne = NamedButton("Export", "MenuButtonOne", panel);
    // The menu belongs to the window, not the panel, because it serves both the Export button and
    // the grid's right-click menu set up in buildGrid.
    editPopupMenu = new QMenu(this);
    editPopupMenu->setObjectName("editPopupMenu");
    AddGuardedAction(editPopupMenu, "Save To Html", "SaveGridToHtmlH1", [this] { SaveGridToHtmlH1Click(); });
    AddGuardedAction(editPopupMenu, "Save To Txt", "SaveGridToTxtT1", [this] { SaveGridToTxtT1Click(); });
    AddGuardedAction(editPopupMenu, "Save To Excel", "SaveToExcel1", [this] { SaveToExcel1Click(); });
    MenuButtonOne->setMenu(editPopupMenu);
    RzBitBtn2 = NamedButton("Help", "RzBitBtn2", panel);
    RzBitBtn3 = NamedButton("Close", "RzBitBtn3", panel);
    for (QPushButton* button : {statBitBtn, MenuButtonOne, RzBitBtn2, RzBitBtn3}) row->addWidget(button);
    return panel;
}

QWidget* TnumstatForm::buildOptionsPanel(QWidget* parent) {
    auto* panel = new QWidget(parent);
    panel->setObjectName("RzPanel2");
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(0, 0, 0, 0);
    nsRadioButton1 = SizeButton("1 Number: 10 lines", "nsRadioButton1", panel);
    nsRadioButton2 = SizeButton("2 Number: 100 lines", "nsRadioButton2", panel);
    nsRadioButton3 = SizeButton("3 Number: 1000 lines", "nsRadioButton3", panel);
    // These initial checks are overwritten by FormShow before the window appears.
    nsRadioButton1->setChecked(true);
    onlyCheckBox = new QCheckBox("Only Show Appear Count > 0", panel);
    onlyCheckBox->setObjectName("onlyCheckBox");
    onlyCheckBox->setChecked(true);
    for (QWidget* w : std::initializer_list<QWidget*>{nsRadioButton1, nsRadioButton2, nsRadioButton3, onlyCheckBox}) {
        row->addWidget(w);
    }
    row->addStretch();
    return panel;
}

void TnumstatForm::buildGrid(QWidget* parent) {
    // The grid reads its rows from nsADOQuery in the data module, so it shows whatever
    // statBitBtnClick or onlyCheckBoxClick last opened; the field order fixes column 2 as the
    // count the delegate colours.
    nsDBGridEh = new DataGrid(dataModule_.nsADOQuery,
                              {{"ID", "ID", 40},
                               {"Numbers", "Numbers", 110},
                               {"AppearCount", "Appear Count", 110},
                               {"Percent", "Percent", 110}},
                              parent);
    nsDBGridEh->setObjectName("nsDBGridEh");
    nsDBGridEh->setSelectionMode(QAbstractItemView::ExtendedSelection);
    nsDBGridEh->setEditTriggers(QAbstractItemView::NoEditTriggers);
    nsDBGridEh->setItemDelegate(new NumberStatDelegate(nsDBGridEh));
    nsDBGridEh->setContextMenuPolicy(Qt::CustomContextMenu);
    // For a scroll area the requested point is in the viewport's coordinates, hence mapping from
    // the viewport rather than the grid.
    connect(nsDBGridEh, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { editPopupMenu->popup(nsDBGridEh->viewport()->mapToGlobal(at)); });
}

std::string TnumstatForm::settingsPath() const { return ProjectSettingsPath(lottery_); }

void TnumstatForm::setSizeChosen(QRadioButton* button, bool chosen) {
    // A plain setChecked covers choosing, and clearing a button that is already clear. Example
    // with no stored keys: nsRadioButton1 starts checked, is read as false and cleared by the
    // branch below; nsRadioButton2 is read as true and checked; nsRadioButton3 stays clear, so
    // ChosenSize gives 2.
    if (chosen || !button->isChecked()) {
        button->setChecked(chosen);  // one radio group: choosing one clears the others
        return;
    }
    // The stored keys may leave no size chosen, which a radio group does not
    // allow by itself: the button leaves the group while it is cleared.
    button->setAutoExclusive(false);
    button->setChecked(false);
    // Exclusivity is restored at once so a later click again clears the other buttons.
    button->setAutoExclusive(true);
}

int TnumstatForm::ChosenSize() const {
    // Tested from the largest size down; 0 is passed on to the count when the stored keys chose no
    // size.
    if (nsRadioButton3->isChecked()) return 3;
    if (nsRadioButton2->isChecked()) return 2;
    if (nsRadioButton1->isChecked()) return 1;
    return 0;
}

void TnumstatForm::FormShow() {
    // Closing the query on each show leaves the grid empty until Stat. is pressed, and makes
    // onlyCheckBoxClick do nothing until then.
    dataModule_.nsADOQuery.close();
    const IniFile ini(settingsPath());
    setSizeChosen(nsRadioButton1, ini.ReadBool(kSection, "nsRadioButton1", false));
    // Only nsRadioButton2 defaults to true, so a settings file without these keys opens on two
    // digits.
    setSizeChosen(nsRadioButton2, ini.ReadBool(kSection, "nsRadioButton2", true));
    setSizeChosen(nsRadioButton3, ini.ReadBool(kSection, "nsRadioButton3", false));
    onlyCheckBox->setChecked(ini.ReadBool(kSection, "onlyCheckBox", true));
}

void TnumstatForm::statBitBtnClick() {
    // Each run seeds the program's random numbers from the clock, as it always has.
    ProgramRandom::SeedFromClock();
    // ChosenSize is read at click time, so the radio choice made since the last show is what gets
    // counted.
    const DigitCombinationCounts counts = CountCombinationsInTicketsFile(lottery_.ticketsFile, ChosenSize());

    // The progress range is the number of combinations counted; the callback passed to
    // FillNumberStatTable steps it.
    ScopedProgressForm shown(this, static_cast<int>(counts.counts.size()));
    TprogresForm* progress = &shown.form();

    Dataset& query = dataModule_.nsADOQuery;
    FillNumberStatTable(query, counts, [&] { progress->Step(); });
    // Opened with the current check box state, the same call onlyCheckBoxClick repeats when the
    // box is toggled.
    OpenNumberStatTable(query, onlyCheckBox->isChecked());
}

void TnumstatForm::onlyCheckBoxClick() {
    // Before any count the query is closed, so toggling the box then only changes the choice that
    // FormClose stores.
    if (!dataModule_.nsADOQuery.active()) return;
    OpenNumberStatTable(dataModule_.nsADOQuery, onlyCheckBox->isChecked());
}

// The three save commands differ only in the last number passed to SaveGridToFile.
void TnumstatForm::SaveGridToHtmlH1Click() { SaveGridToFile(nsDBGridEh, true, 3); }

void TnumstatForm::SaveGridToTxtT1Click() { SaveGridToFile(nsDBGridEh, true, 1); }

void TnumstatForm::SaveToExcel1Click() { SaveGridToFile(nsDBGridEh, true, 2); }

void TnumstatForm::RzBitBtn3Click() { close(); }

void TnumstatForm::RzBitBtn2Click() {}

void TnumstatForm::FormClose() {
    // The query is closed first whether or not the settings are written.
    dataModule_.nsADOQuery.close();
    // A refused lottery folder showed its refusal when the window opened.
    if (!LotteryFolderProblem(lottery_).empty()) return;
    // Written under the same section and keys FormShow reads, so the next opening restores them.
    IniFile ini(settingsPath());
    ini.WriteBool(kSection, "nsRadioButton1", nsRadioButton1->isChecked());
    ini.WriteBool(kSection, "nsRadioButton2", nsRadioButton2->isChecked());
    ini.WriteBool(kSection, "nsRadioButton3", nsRadioButton3->isChecked());
    ini.WriteBool(kSection, "onlyCheckBox", onlyCheckBox->isChecked());
}

void OpenNumbersStatistics(QWidget* owner, const Lottery& lottery, TDataMod& dataModule) {
    // exec runs the modal loop; the unique_ptr deletes the window when exec returns, so each
    // command opens a fresh window.
    const auto window = std::make_unique<TnumstatForm>(owner, lottery, dataModule);
    window->exec();
}
