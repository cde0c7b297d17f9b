/*
 * Builds the main window's widgets in code. On first show it opens the tickets and filters
 * datasets, then loads the current lottery from Lottery_Set.ini and that lottery's own
 * Current_Set.ini. On close it writes the project file back. The connected slots and the show and
 * close handlers run their work inside Guarded. Lottery state lives in global values such as
 * LotteryPath, DrawingsFile and LastDrawnNumbers, which the load methods read and set. Project
 * load and save use the same keys in LotteryParam and in two single-key sections. The filter tabs
 * decide which Condition_Type rows QueFilters holds.
 */
#include "mainwindow.h"

#include "app/datamod.h"
#include "app/drawingsfile.h"
#include "app/globals.h"
#include "app/lotterysettings.h"
#include "app/numberlist.h"
#include "app/weekday.h"
#include "platform/convert.h"
#include "platform/datasetmodel.h"
#include "platform/dialogs.h"
#include "platform/guard.h"
#include "platform/inifile.h"
#include "platform/programfolder.h"
#include "platform/textfile.h"
#include "platform/widgets.h"
#include "tickets/ticketsview.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// The section of the lottery's Current_Set.ini that holds most project keys; page and random-count
// indexes have sections of their own.
const char* const kProjectSection = "LotteryParam";
// Condition_Type is compared as text: the base tab shows type '1', the advanced tab types '2' and
// '3'.
const QString kBaseFiltersSql = "Select * from Filters where Condition_Type = '1'";
const QString kAdvancedFiltersSql = "Select * from Filters where Condition_Type = '2' or Condition_Type = '3'";

// Index 1 is "Pick 4 Games" in the order buildLotteryBox adds the items.
bool pick4Layout(const QComboBox* game) { return game->currentIndex() == 1; }

// Each number is followed by a blank, so {"1","5"} becomes "1 5 "; ApplySelectedNumbers trims
// before parsing it back.
QString selectedNumbersText(const TextList& numbers) {
    QString text;
    for (const auto& n : numbers) text += QString::fromStdString(n) + " ";
    return text;
}

}  // namespace

TfrmMaim::TfrmMaim(QWidget* owner) : QMainWindow(owner) {
    setObjectName("frmMaim");
    setWindowTitle("Halvicor");
    resize(798, 568);

    buildMenus();
    buildToolBar();

    auto* central = new QWidget(this);
    auto* layout = new QHBoxLayout(central);
    layout->setContentsMargins(4, 4, 4, 4);
    auto* left = new QVBoxLayout;
    left->addWidget(buildLotteryBox());
    auto* pickerArea = new QWidget(central);
    pickerArea->setObjectName("PickerArea");
    left->addWidget(pickerArea);
    GenRzPageControl = new QTabWidget(central);
    GenRzPageControl->setObjectName("GenRzPageControl");
    GenRzPageControl->addTab(buildPositionPage(), "Position");
    GenRzPageControl->addTab(new QWidget, "Wheel");
    GenRzPageControl->addTab(buildSumPage(), "SUM");
    left->addWidget(GenRzPageControl, 1);
    auto* splitter = new QSplitter(Qt::Horizontal, central);
    auto* leftPane = new QWidget;
    leftPane->setLayout(left);
    splitter->addWidget(leftPane);
    splitter->addWidget(buildFilterArea());
    ticketsArea_ = buildTicketsArea();
    splitter->addWidget(ticketsArea_);
    splitter->setChildrenCollapsible(false);
    // Initial widths of the lottery, filter and tickets panes. The stretch factors below keep the
    // left pane fixed and give extra width to filters and tickets at 2:1.
    splitter->setSizes({420, 200, 180});
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 2);
    splitter->setStretchFactor(2, 1);
    layout->addWidget(splitter);
    setCentralWidget(central);
    // Installed only after the areas are inside the splitter. RzPageControl2 already exists here,
    // because buildFilterArea created it with its two pages.
    installTicketsUi(pickerArea, ticketsArea_);
    installFilterUi(RzPageControl2->widget(0), RzPageControl2->widget(1));

    RzFieldStatus = new QLabel("Marquessa Pick 3/4", this);
    RzFieldStatus->setObjectName("RzFieldStatus");
    statusBar()->addWidget(RzFieldStatus, 1);

    // Constructor state: no data is touched yet.
    ProgramName = Websiteurl = Websitehelpurl = WatchVideoTutorialurl = Mailtourl = Facebook = Twritter = Blog =
        Websitemylotto = Websiteshare = "";
    Run = 0;
    CurrentPage = 1;
    StatisticFormShown = false;

    // Centres the 798×568 window on the primary screen's available area; without a primary screen
    // it keeps its default position.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->availableGeometry().center() - rect().center());
    }
}

TfrmMaim::~TfrmMaim() {
    // Only this window's own pointer is cleared, so a global that refers to another window is left
    // alone.
    if (frmMaim == this) frmMaim = nullptr;
}

// ------------------------------------------------------------------ layout

void TfrmMaim::buildMenus() {
    QMenu* file = menuBar()->addMenu("File");
    QAction* exit = file->addAction("E&xit");
    exit->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));
    connect(exit, &QAction::triggered, this, [this] { Guarded([this] { BtnExitClick(); }); });
}

void TfrmMaim::buildToolBar() {
    QToolBar* bar = addToolBar("Tools");
    bar->setObjectName("ToolBar");
    QAction* exit = bar->addAction("Exit");
    exit->setObjectName("BtnExit");
    exit->setStatusTip("Exit Program");
    exit->setToolTip("Exit Program");
    connect(exit, &QAction::triggered, this, [this] { Guarded([this] { BtnExitClick(); }); });
}

QWidget* TfrmMaim::buildLotteryBox() {
    auto* box = new QWidget;
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);

    LabelLotteryName = new QLabel("Lottery  Name: ", box);
    LabelLotteryName->setObjectName("LabelLotteryName");
    SetHint(LabelLotteryName, "Lottery Name");
    grid->addWidget(LabelLotteryName, 0, 0, 1, 2);

    ComboDrawndata = new QComboBox(box);
    ComboDrawndata->setObjectName("ComboDrawndata");
    SetHint(ComboDrawndata, "Last Drawn Index");
    grid->addWidget(ComboDrawndata, 1, 0);

    RzComboBox5 = new QComboBox(box);
    RzComboBox5->setObjectName("RzComboBox5");
    SetHint(RzComboBox5, "Select Last Drawn");
    grid->addWidget(RzComboBox5, 1, 1);

    ballsRzComboBox = new QComboBox(box);
    ballsRzComboBox->setObjectName("ballsRzComboBox");
    ballsRzComboBox->addItems({"Pick 3 Games", "Pick 4 Games"});
    ballsRzComboBox->setCurrentIndex(0);
    grid->addWidget(ballsRzComboBox, 2, 0);

    sdtRzComboBox = new QComboBox(box);
    sdtRzComboBox->setObjectName("sdtRzComboBox");
    SetHint(sdtRzComboBox, "Select Last Drawn");
    grid->addWidget(sdtRzComboBox, 2, 1);

    // The handler reads only ComboDrawndata's index, so activating either box takes the drawing
    // that ComboDrawndata shows.
    for (QComboBox* drawn : {ComboDrawndata, RzComboBox5}) {
        connect(drawn, &QComboBox::activated, this, [this] { Guarded([this] { ComboDrawndataChange(); }); });
    }
    return box;
}

QWidget* TfrmMaim::buildPositionPage() {
    auto* page = new QWidget;
    auto* rows = new QVBoxLayout(page);
    rows->setContentsMargins(2, 2, 2, 2);
    rows->setSpacing(2);
    for (int p = 0; p < 4; ++p) {
        auto* row = new QWidget(page);
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(0, 0, 0, 0);
        line->setSpacing(1);
        PositionLabels[p] = new QLabel(QString("Position %1:").arg(p + 1), row);
        PositionLabels[p]->setObjectName(QString("Label%1").arg(p + 1));
        line->addWidget(PositionLabels[p]);
        auto* separator = new QFrame(row);
        separator->setObjectName(QString("Panel1%1").arg(p));
        separator->setFrameShape(QFrame::VLine);
        line->addWidget(separator);
        for (int d = 0; d < 10; ++d) {
            // Position 2 (p = 1) and digit 7 give tag 18, stored at DigitButtons[17];
            // ApplySelectedNumbers finds the same button as 10 * p + n.
            const int tag = 10 * p + d + 1;
            auto* button = new DigitButton(QString::number(d), tag, row);
            button->setObjectName(QString("RzButton%1").arg(tag));
            button->setFixedSize(22, 22);
            DigitButtons[tag - 1] = button;
            line->addWidget(button);
        }
        auto* pickBox = new QComboBox(row);
        pickBox->setObjectName(QString("RzComboBox%1").arg(p + 1));
        pickBox->setFixedWidth(44);
        line->addWidget(pickBox);
        const bool fourth = p == 3;
        auto* input = new QPushButton("Input", row);
        auto* clear = new QPushButton("Clear", row);
        auto* all = new QPushButton("All", row);
        input->setObjectName(fourth ? "RzButton48" : QString("RzButtonInput%1").arg(p + 1));
        clear->setObjectName(fourth ? "RzButton49" : QString("RzButtonClear%1").arg(p + 1));
        all->setObjectName(QString("RzBitBtn%1").arg(p + 1));
        for (auto* b : {input, clear, all}) {
            b->setFixedWidth(36);
            line->addWidget(b);
        }
        // The fourth row alone gets the hidden "?" button; layOutForGame hides it again for Pick
        // 3.
        if (fourth) {
            auto* assistant = new QPushButton("?", row);
            assistant->setObjectName("RzBitBtn17");
            assistant->hide();
            RzBitBtn17 = assistant;
            line->addWidget(assistant);
        }
        line->addStretch();
        // Kept so that layOutForGame can show or hide the fourth row as a whole.
        PositionRows[p] = row;
        rows->addWidget(row);
    }
    auto* clearAll = new QPushButton("Clear All", page);
    clearAll->setObjectName("RzButton41");
    rows->addWidget(clearAll, 0, Qt::AlignLeft);

    randomRzComboBox = new QComboBox(page);
    randomRzComboBox->setObjectName("randomRzComboBox");
    randomRzComboBox->addItems({"1", "5", "10", "20", "50", "100", "200"});
    // Uses the same handler as the drawn-index boxes, so picking a count re-reads the drawings
    // file.
    connect(randomRzComboBox, &QComboBox::activated, this, [this] { Guarded([this] { ComboDrawndataChange(); }); });
    randomRzListBox = new QListWidget(page);
    randomRzListBox->setObjectName("randomRzListBox");
    randomRzListBox->setMaximumHeight(60);
    rows->addWidget(randomRzComboBox, 0, Qt::AlignLeft);
    rows->addWidget(randomRzListBox);
    rows->addStretch();
    return page;
}

QWidget* TfrmMaim::buildSumPage() {
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    grid->setSpacing(2);
    // Sums 0 to 36 cover four digits of at most 9. The tag is sum + 1, so sum 13 gets tag 14 and
    // sits in grid row 2, column 1. Pick 3 sums (at most 27) have tags up to 28.
    for (int sum = 0; sum <= 36; ++sum) {
        auto* box = new QCheckBox(QString::number(sum), page);
        box->setObjectName(QString("SumCheckBox%1").arg(sum));
        SetTag(box, sum + 1);
        SumCheckBoxes[sum] = box;
        grid->addWidget(box, sum / 6, sum % 6);
    }
    return page;
}

QWidget* TfrmMaim::buildFilterArea() {
    auto* area = new QWidget;
    auto* v = new QVBoxLayout(area);
    v->setContentsMargins(0, 0, 0, 0);
    RzPageControl2 = new QTabWidget(area);
    RzPageControl2->setObjectName("RzPageControl2");
    auto* base = new QWidget;
    base->setObjectName("TabSheet4");
    base->setLayout(new QVBoxLayout);
    auto* advanced = new QWidget;
    advanced->setObjectName("TabSheet5");
    advanced->setLayout(new QVBoxLayout);
    RzPageControl2->addTab(base, "Base Filters");
    RzPageControl2->addTab(advanced, "Advanced Filters");
    // Each tab change reopens QueFilters on that tab's condition types.
    connect(RzPageControl2, &QTabWidget::currentChanged, this, [this] { Guarded([this] { RzPageControl2Change(); }); });
    v->addWidget(RzPageControl2, 1);
    auto* bottom = new QHBoxLayout;
    ComboRight = new QComboBox(area);
    ComboRight->setObjectName("ComboRight");
    ComboRight->setEditable(true);
    ComboRight->addItems({"AND", "OR"});
    SetHint(ComboRight, "Formate: N1-N2 N3");
    bottom->addWidget(ComboRight);
    auto* start = new QPushButton("Start Filtering  >>", area);
    start->setObjectName("BitBtnFilter");
    bottom->addWidget(start);
    v->addLayout(bottom);
    return area;
}

QWidget* TfrmMaim::buildTicketsArea() {
    auto* area = new QWidget;
    auto* v = new QVBoxLayout(area);
    v->setContentsMargins(0, 0, 0, 0);
    LabelPage = new QLabel(QString::fromStdString(kInitialPagesLabel), area);
    LabelPage->setObjectName("LabelPage");
    LabelTotal = new QLabel(QString::fromStdString(kInitialTicketsLabel), area);
    LabelTotal->setObjectName("LabelTotal");
    v->addWidget(LabelPage);
    v->addWidget(LabelTotal);
    // Without a data module no grid is built; showCounters tests TicketsGrid before setting its
    // hint.
    if (DataMod) {
        auto* grid = new DataGrid(DataMod->QueTickets,
                                  {{"ID", "ID", 45}, {"Tickets", "Tickets", 96}, {"Tag", "Tag", 26}}, area);
        grid->setObjectName("DBGridEhTickets");
        grid->setSelectionMode(QAbstractItemView::ExtendedSelection);
        TicketsGrid = grid;
        v->addWidget(grid, 1);
    }
    return area;
}

// ------------------------------------------------------------------ lifecycle

void TfrmMaim::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // FormShow runs only on the first show; later show events return here.
    if (shown_) return;
    shown_ = true;
    Guarded([this] { FormShow(); });
}

void TfrmMaim::closeEvent(QCloseEvent* event) {
    Guarded([this] { FormClose(); });
    // Accepted once FormClose returns, so the window closes after the project is saved.
    event->accept();
}

bool TfrmMaim::event(QEvent* event) {
    // Status tips are shown in RzFieldStatus; returning true keeps QMainWindow from handling them
    // as well.
    if (event->type() == QEvent::StatusTip) {
        DisplayHint(static_cast<QStatusTipEvent*>(event)->tip());
        return true;
    }
    return QMainWindow::event(event);
}

void TfrmMaim::DisplayHint(const QString& hint) { RzFieldStatus->setText(hint); }

// close() leads to closeEvent, which saves the project through FormClose.
void TfrmMaim::BtnExitClick() { close(); }

void TfrmMaim::FormShow() {
    // The datasets are opened before the settings load. LoadLotterySettings sets the lottery path
    // that LoadProjectSettings needs. RzPageControl2Change then reopens QueFilters on the current
    // tab's SQL.
    if (!DataMod) throw DbError("The data module is missing.");
    DataMod->QueTickets.open();
    DataMod->QueTickets.first();
    DataMod->QueFilters.open();
    DataMod->QueFilters.first();
    LoadLotterySettings();
    LoadProjectSettings();
    RzPageControl2Change();
    // Overrides the "Position" captions that LoadLotterySettings set, using this text as it
    // stands.
    captionPositionLabels("Positon");
    ShowSelectedNumbersInfo();
    AssistantConditionText = "";
}

void TfrmMaim::FormClose() {
    // Nothing is known of a lottery whose settings were never loaded.
    if (!LotteryPath.empty()) SaveProjectSettings();
}

// ------------------------------------------------------------------ current lottery

void TfrmMaim::LoadLotterySettings() {
    const std::string appPath = ExecutableFolder();
    // The rest of this method reads LotteryName, LotteryPath, DrawingsFile and AppPath after
    // ApplyLotteryGlobals has run.
    ApplyLotteryGlobals(appPath, ReadLotterySettings(appPath + "Lottery_Set.ini"));
    // Cleared first because layOutForGame appends its items and would otherwise add them again on
    // each load.
    sdtRzComboBox->clear();
    layOutForGame();
    LabelLotteryName->setText("Lottery  Name: " + QString::fromStdString(LotteryName));
    LoadDrawnIndexList();
    captionPositionLabels("Position");
    makeLotteryFolder();
    const std::string projectFile = LotteryPath + "Current_Set.ini";
    // The template is copied only for a valid name whose folder exists and has no project file
    // yet, so an existing Current_Set.ini is never replaced. makeLotteryFolder runs first so that
    // the folder can exist.
    if (LotteryNameProblem(LotteryName).empty() && DirectoryExists(LotteryPath) && !FileExists(projectFile)) CopyFileReplacing(AppPath + "Current_Set.ini", projectFile);
}

void TfrmMaim::layOutForGame() {
    const int game = ballsRzComboBox->currentIndex();
    // An index other than 0 or 1, such as -1 on an empty box, leaves the layout as it was and
    // sdtRzComboBox empty.
    if (game != 0 && game != 1) return;
    const bool pick4 = game == 1;
    PositionRows[3]->setVisible(pick4);
    if (!pick4) RzBitBtn17->hide();
    sdtRzComboBox->addItems({"All", "Single", "Double", "Triple"});
    if (pick4) sdtRzComboBox->addItem("Quadruple");
    sdtRzComboBox->setCurrentIndex(0);
    // For Pick 3, only tags up to 28 (sums 0 to 27) stay visible.
    for (QCheckBox* box : SumCheckBoxes) box->setVisible(pick4 || TagOf(box) <= 28);
}

void TfrmMaim::captionPositionLabels(const QString& word) {
    const int shown = pick4Layout(ballsRzComboBox) ? 4 : 3;
    // With no game chosen the labels keep their text.
    if (ballsRzComboBox->currentIndex() < 0) return;
    for (int p = 0; p < shown; ++p) PositionLabels[p]->setText(QString("%1 %2:").arg(word).arg(p + 1));
}

void TfrmMaim::makeLotteryFolder() {
    const std::string problem = LotteryNameProblem(LotteryName);
    // An existing folder needs nothing. A folder made now also gets its default conditions built,
    // and a folder that exists already never does.
    if (problem.empty() && DirectoryExists(LotteryPath)) return;
    if (problem.empty() && MakeDirectory(LotteryPath)) {
        BuildDefaultConditions(20);
        return;
    }
    // Reported once per run; the conditions are built only for a folder that exists.
    if (folderProblemReported_) return;
    folderProblemReported_ = true;
    Dialogs::Message(this,
                     QString::fromStdString("The lottery folder \"" + LotteryPath + "\" cannot be made. " + problem),
                     "Error", Dialogs::Icon::Information);
}

void TfrmMaim::LoadDrawnIndexList() {
    // Without a drawings file the index box keeps its items and the numbers stay as they were.
    if (!FileExists(DrawingsFile)) return;
    const auto lines = ReadDrawingLines(DrawingsFile);
    QStringList labels;
    labels.reserve(static_cast<int>(lines.size()));
    for (const auto& line : lines) labels << QString::fromStdString(DrawingLabel(line));
    ComboDrawndata->clear();
    ComboDrawndata->addItems(labels);
    // The last drawing is chosen: 120 lines give index 119, and no lines give -1, which
    // takeCurrentDrawing ignores.
    ComboDrawndata->setCurrentIndex(labels.isEmpty() ? -1 : static_cast<int>(labels.size()) - 1);
    takeCurrentDrawing(lines);  // what the change handler does, without reading the file again
}

void TfrmMaim::ComboDrawndataChange() {
    if (!FileExists(DrawingsFile)) return;
    takeCurrentDrawing(ReadDrawingLines(DrawingsFile));
}

void TfrmMaim::takeCurrentDrawing(const std::vector<std::string>& lines) {
    const int index = ComboDrawndata->currentIndex();
    // An empty drawings file has no current drawing: the numbers stay as they were.
    if (index < 0 || index >= static_cast<int>(lines.size())) return;
    try {
        LastDrawnNumbers = DrawingNumbers(lines[static_cast<size_t>(index)]);
    } catch (const ConvertError&) {
        // A malformed line leaves the current numbers as they were.
    }
}

std::string TfrmMaim::GetDayOfWeekName(const std::string& date, bool cutAtFirstBlank) {
    // The global qualifier reaches the free function of the same name; unqualified, the call would
    // name this member.
    return ::GetDayOfWeekName(date, cutAtFirstBlank);
}

// ------------------------------------------------------------------ project state

void TfrmMaim::LoadProjectSettings() {
    const std::string path = LotteryPath + "Current_Set.ini";
    // An empty LotteryPath would turn the path into a bare "Current_Set.ini", so it is tested
    // first.
    if (!LotteryPath.empty() && FileExists(path)) {
        const IniFile ini(path);
        const int drawnIndex = ini.ReadInteger(kProjectSection, "DraingsIndex", -1);
        // Only indexes from 1 to the box's count minus 1 are restored. A stored 0 or -1 leaves the
        // last drawing chosen by LoadDrawnIndexList.
        if (drawnIndex > 0 && drawnIndex < ComboDrawndata->count()) ComboDrawndata->setCurrentIndex(drawnIndex);
        std::array<std::string, 4> positions;
        for (int p = 0; p < 4; ++p) {
            positions[p] = ini.ReadString(kProjectSection, "SelectedNumbers_" + std::to_string(p + 1), "");
        }
        const std::pair<const char*, std::string*> links[] = {
            {"ProgramName", &ProgramName}, {"Websiteurl", &Websiteurl}, {"Websitehelpurl", &Websitehelpurl},
            {"WatchVideoTutorialurl", &WatchVideoTutorialurl}, {"Mailtourl", &Mailtourl}, {"Facebook", &Facebook},
            {"Twritter", &Twritter}, {"Blog", &Blog}, {"Websitemylotto", &Websitemylotto},
            {"Websiteshare", &Websiteshare}};
        for (const auto& [key, member] : links) *member = ini.ReadString(kProjectSection, key, "");
        // The four stored lists are applied only after all keys of this file have been read.
        ApplySelectedNumbers(positions[0], positions[1], positions[2], positions[3]);
        ComboRight->setCurrentText(QString::fromStdString(ini.ReadString(kProjectSection, "RightCountValue", "AND")));
        TotalPages = ini.ReadInteger(kProjectSection, "i_TotalPage", 0);
        CurrentPage = ini.ReadInteger(kProjectSection, "g_iCurrentPage", 0);
        TicketCount = ini.ReadInteger(kProjectSection, "iz_Count", 0);
        // Takes the drawing for the index restored above.
        ComboDrawndataChange();
        showCounters();
        GenRzPageControl->setCurrentIndex(ini.ReadInteger("GenActivePageIndex", "PageIndex", 0));
        randomRzComboBox->setCurrentIndex(ini.ReadInteger("randomComboBox", "ranComboBox", 0));
        RzPageControl2Change();
        // The application's title changes; the window keeps its own caption.
        RzFieldStatus->setText("Tavrin");
        QApplication::setApplicationDisplayName("Tavrin");
    }
    // Read whether or not a project file exists; the list is replaced only when randomlines.txt is
    // there.
    const std::string randomLines = AppPath + "randomlines.txt";
    if (!AppPath.empty() && FileExists(randomLines)) {
        randomRzListBox->clear();
        for (const auto& line : ReadLines(randomLines)) randomRzListBox->addItem(QString::fromStdString(line));
    }
}

void TfrmMaim::showCounters() {
    LabelPage->setText(QString::fromStdString(PagesLabelText(TotalPages)));
    LabelTotal->setText(QString::fromStdString(TicketsLabelText(TicketCount)));
    if (TicketsGrid) SetHint(TicketsGrid, QString::fromStdString(PageHintText(CurrentPage)));
}

void TfrmMaim::SaveProjectSettings() {
    IniFile ini(LotteryPath + "Current_Set.ini");
    const TextList* lists[] = {&SelectedNumbers1, &SelectedNumbers2, &SelectedNumbers3, &SelectedNumbers4};
    for (int p = 0; p < 4; ++p) {
        ini.WriteString(kProjectSection, "SelectedNumbers_" + std::to_string(p + 1),
                        selectedNumbersText(*lists[p]).toStdString());
    }
    // An empty box writes -1, which LoadProjectSettings ignores on the next load.
    ini.WriteInteger(kProjectSection, "DraingsIndex", ComboDrawndata->currentIndex());
    ini.WriteString(kProjectSection, "RightCountValue", ComboRight->currentText().toStdString());
    ini.WriteInteger(kProjectSection, "i_TotalPage", TotalPages);
    ini.WriteInteger(kProjectSection, "g_iCurrentPage", CurrentPage);
    ini.WriteInteger(kProjectSection, "iz_Count", TicketCount);
    ini.WriteInteger(kProjectSection, "Width", width());
    ini.WriteInteger(kProjectSection, "Height", height());
    // These two sections match the ones LoadProjectSettings reads for the page and the random
    // count.
    ini.WriteInteger("GenActivePageIndex", "PageIndex", GenRzPageControl->currentIndex());
    ini.WriteInteger("randomComboBox", "ranComboBox", randomRzComboBox->currentIndex());
    ini.WriteInteger(kProjectSection, "Run", Run);
}

void TfrmMaim::ApplySelectedNumbers(const std::string& p1, const std::string& p2, const std::string& p3,
                                    const std::string& p4) {
    std::array<IntList, 4> lists;
    const std::array<const std::string*, 4> texts{&p1, &p2, &p3, &p4};
    for (int p = 0; p < 4; ++p) {
        QString trimmed = QString::fromStdString(*texts[p]).trimmed();
        // Parsing stops at the first position that fails. With texts "3 7", "abc", "1", "" only
        // position 1 is applied, and positions 2 to 4 stay empty.
        try {
            lists[p] = ParseNumberList(trimmed.toStdString());
        } catch (const ConvertError&) {
            break;  // this position and the ones after it stay empty
        }
    }
    TextList* selected[] = {&SelectedNumbers1, &SelectedNumbers2, &SelectedNumbers3, &SelectedNumbers4};
    // Every list and all 40 buttons are reset before the parsed numbers are applied, so nothing
    // from the previous selection remains.
    for (TextList* list : selected) list->clear();
    for (DigitButton* button : DigitButtons) button->setSelectedDigit(false);
    for (int p = 0; p < 4; ++p) {
        for (int n : lists[p]) {
            // A number outside 0 to 9 is still kept in the text list but lights no button.
            if (n >= 0 && n <= 9) DigitButtons[10 * p + n]->setSelectedDigit(true);
            selected[p]->push_back(std::to_string(n));
        }
    }
    ShowSelectedNumbersInfo();
}

void TfrmMaim::ShowSelectedNumbersInfo() {
    // The selected-numbers summary belongs to the position panel, which is not here yet.
}

// ------------------------------------------------------------------ filter conditions

void TfrmMaim::RzPageControl2Change() {
    if (!DataMod) return;
    Dataset& filters = DataMod->QueFilters;
    const QWidget* page = RzPageControl2->currentWidget();
    if (!page) return;
    // The page's object name picks the SQL; a page that is neither tab returns without reopening
    // the dataset.
    if (page->objectName() == "TabSheet4") filters.setSql(kBaseFiltersSql.toStdString());
    else if (page->objectName() == "TabSheet5") filters.setSql(kAdvancedFiltersSql.toStdString());
    else return;
    filters.open();
}
