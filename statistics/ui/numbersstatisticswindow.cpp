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

const std::string kSection = "Multi-Number Combination of Stat";
const QColor kFocusedBackground(0, 128, 0);
const QColor kAppearingText(128, 0, 0);

// The picture at the left of the top panel, decoded from the JPEG built into the program.
QPixmap NumberStatPicture() {
    QFile file(":/pictures/numberstat.jpg");
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = file.readAll();
    try {
        const RgbImage rgb = DecodeJpeg(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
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
    onEveryShow([this] { onShowing(); });
    setObjectName("numstatForm");
    setWindowTitle("Tickets Numbers Statistics");

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(buildTopPanel());
    combinationPages = new QTabWidget(this);
    combinationPages->setObjectName("RzPageControl1");
    auto* sheet = new QWidget(combinationPages);
    sheet->setObjectName("TabSheet1");
    combinationPages->addTab(sheet, "Multi-Number Combination of Stat.");
    auto* sheetLayout = new QVBoxLayout(sheet);
    sheetLayout->addWidget(buildOptionsPanel(sheet));
    buildGrid(sheet);
    sheetLayout->addWidget(combinationsGrid, 1);
    layout->addWidget(combinationPages, 1);
    setOpeningSize({520, 560});

    connect(countButton, &QPushButton::clicked, this, [this] { Guarded([this] { onCountClicked(); }); });
    connect(helpButton, &QPushButton::clicked, this, [this] { Guarded([this] { onHelpClicked(); }); });
    connect(closeButton, &QPushButton::clicked, this, [this] { Guarded([this] { onCloseClicked(); }); });
    connect(onlyAppearedCheck, &QCheckBox::clicked, this, [this] { Guarded([this] { onOnlyAppearedClicked(); }); });

    SetTabOrderChain({countButton, exportButton, helpButton, closeButton, oneDigitButton, twoDigitsButton,
                      threeDigitsButton, onlyAppearedCheck, combinationsGrid});
}

QWidget* NumbersStatisticsWindow::buildTopPanel() {
    auto* panel = new QWidget(this);
    panel->setObjectName("RzPanel1");
    auto* row = new QHBoxLayout(panel);
    pictureLabel = new QLabel(panel);
    pictureLabel->setObjectName("Image1");
    pictureLabel->setPixmap(NumberStatPicture());
    pictureLabel->setAccessibleName("Tickets Numbers Statistics");
    row->addWidget(pictureLabel);
    row->addStretch();

    countButton = NamedButton("Stat. ", "statBitBtn", panel);
    exportButton = NamedButton("Export", "MenuButtonOne", panel);
    editPopupMenu = new QMenu(this);
    editPopupMenu->setObjectName("editPopupMenu");
    AddGuardedAction(editPopupMenu, "Save To Html", "SaveGridToHtmlH1", [this] { onSaveToHtmlClicked(); });
    AddGuardedAction(editPopupMenu, "Save To Txt", "SaveGridToTxtT1", [this] { onSaveToTxtClicked(); });
    AddGuardedAction(editPopupMenu, "Save To Excel", "SaveToExcel1", [this] { onSaveToExcelClicked(); });
    exportButton->setMenu(editPopupMenu);
    helpButton = NamedButton("Help", "RzBitBtn2", panel);
    closeButton = NamedButton("Close", "RzBitBtn3", panel);
    for (QPushButton* button : {countButton, exportButton, helpButton, closeButton}) row->addWidget(button);
    return panel;
}

QWidget* NumbersStatisticsWindow::buildOptionsPanel(QWidget* parent) {
    auto* panel = new QWidget(parent);
    panel->setObjectName("RzPanel2");
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(0, 0, 0, 0);
    oneDigitButton = SizeButton("1 Number: 10 lines", "nsRadioButton1", panel);
    twoDigitsButton = SizeButton("2 Number: 100 lines", "nsRadioButton2", panel);
    threeDigitsButton = SizeButton("3 Number: 1000 lines", "nsRadioButton3", panel);
    oneDigitButton->setChecked(true);
    onlyAppearedCheck = new QCheckBox("Only Show Appear Count > 0", panel);
    onlyAppearedCheck->setObjectName("onlyCheckBox");
    onlyAppearedCheck->setChecked(true);
    for (QWidget* w :
         std::initializer_list<QWidget*>{oneDigitButton, twoDigitsButton, threeDigitsButton, onlyAppearedCheck}) {
        row->addWidget(w);
    }
    row->addStretch();
    return panel;
}

void NumbersStatisticsWindow::buildGrid(QWidget* parent) {
    combinationsGrid = new DataGrid(combinationRows_,
                                    {{"ID", "ID", 40},
                                     {"Numbers", "Numbers", 110},
                                     {"AppearCount", "Appear Count", 110},
                                     {"Percent", "Percent", 110}},
                                    parent);
    combinationsGrid->setObjectName("nsDBGridEh");
    combinationsGrid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    combinationsGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    combinationsGrid->setItemDelegate(new NumberStatDelegate(combinationsGrid));
    combinationsGrid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(combinationsGrid, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { editPopupMenu->popup(combinationsGrid->viewport()->mapToGlobal(at)); });
}

std::string NumbersStatisticsWindow::settingsPath() const { return ProjectSettingsPath(lottery_); }

void NumbersStatisticsWindow::setSizeChosen(QRadioButton* button, bool chosen) {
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

int NumbersStatisticsWindow::chosenSize() const {
    if (threeDigitsButton->isChecked()) return 3;
    if (twoDigitsButton->isChecked()) return 2;
    if (oneDigitButton->isChecked()) return 1;
    return 0;
}

void NumbersStatisticsWindow::onShowing() {
    combinationRows_->close();
    const IniFile ini(settingsPath());
    setSizeChosen(oneDigitButton, ini.readBool(kSection, "nsRadioButton1", false));
    setSizeChosen(twoDigitsButton, ini.readBool(kSection, "nsRadioButton2", true));
    setSizeChosen(threeDigitsButton, ini.readBool(kSection, "nsRadioButton3", false));
    onlyAppearedCheck->setChecked(ini.readBool(kSection, "onlyCheckBox", true));
}

void NumbersStatisticsWindow::onCountClicked() {
    // Each run seeds the program's random numbers from the clock, as it always has.
    ProgramRandom::SeedFromClock();
    const DigitCombinationCounts counts = CountCombinationsInTicketsFile(lottery_.ticketsFile, chosenSize());

    ScopedProgressWindow shown(this, static_cast<int>(counts.counts.size()));
    ProgressWindow* progress = &shown.form();

    FillNumberStatTable(*combinationRows_, counts, [&] { progress->step(); });
    OpenNumberStatTable(*combinationRows_, onlyAppearedCheck->isChecked());
}

void NumbersStatisticsWindow::onOnlyAppearedClicked() {
    if (!combinationRows_->active()) return;
    OpenNumberStatTable(*combinationRows_, onlyAppearedCheck->isChecked());
}

void NumbersStatisticsWindow::onSaveToHtmlClicked() { SaveGridToFile(combinationsGrid, true, 3); }

void NumbersStatisticsWindow::onSaveToTxtClicked() { SaveGridToFile(combinationsGrid, true, 1); }

void NumbersStatisticsWindow::onSaveToExcelClicked() { SaveGridToFile(combinationsGrid, true, 2); }

void NumbersStatisticsWindow::onCloseClicked() { close(); }

void NumbersStatisticsWindow::onHelpClicked() {}

void NumbersStatisticsWindow::onClosing() {
    combinationRows_->close();
    // A refused lottery folder showed its refusal when the window opened.
    if (!LotteryFolderProblem(lottery_).empty()) return;
    IniFile ini(settingsPath());
    ini.writeBool(kSection, "nsRadioButton1", oneDigitButton->isChecked());
    ini.writeBool(kSection, "nsRadioButton2", twoDigitsButton->isChecked());
    ini.writeBool(kSection, "nsRadioButton3", threeDigitsButton->isChecked());
    ini.writeBool(kSection, "onlyCheckBox", onlyAppearedCheck->isChecked());
}

void OpenNumbersStatistics(QWidget* owner, const Lottery& lottery, DataModule& dataModule) {
    const auto window = std::make_unique<NumbersStatisticsWindow>(owner, lottery, dataModule);
    window->exec();
}
