#pragma once
// The filter assistant ("Filters Assistant"): charts the values of one
// condition kind over a range of past drawings at the ticked positions, as a
// bar chart of their distribution or a line chart drawing by drawing, fills
// the results table `tmp`, and proposes a condition value, which it hands to
// its opener through the answer its context keeps (EditorContext::assistantAnswer).
#include <QString>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "conditions/statistic.h"
#include "conditions/ui/pagedchart.h"
#include "editors/assistantchart.h"
#include "editors/editorcontext.h"
#include "platform/ui/widgets.h"

class CheckList;
class DataGrid;
class QComboBox;
class QLabel;
class QLineEdit;
class QPrinter;
class QToolBar;
class QToolButton;

class FilterAssistantWindow : public FormDialog {
    Q_OBJECT
public:
    FilterAssistantWindow(QWidget* owner, const EditorContext& context);
    ~FilterAssistantWindow() override;

    // Said by the opener before the window is shown: the filter tag to chart
    // and the advanced editor that opened the window, read at every refresh
    // (kinds 22 to 26, 29 to 37; none for the others).
    void chartFor(int filterTag, const AssistantItemSource* itemSource = nullptr);
    // The filter tag charted.
    int filterTag() const { return filterTag_; }
    // The ticked positions, rebuilt before each refresh that follows a change of range or positions.
    const IntList& selectedPositions() const { return selectedPositions_; }

    // Lists the positions to chart, each with its tick; none hides the list.
    void offerPositions(const std::optional<std::vector<std::pair<QString, bool>>>& positions);
    // Fills From and To with the drawings, picks the latest ones and charts them.
    void onShowing();
    // Charts the drawings of the newly chosen range.
    void chartChosenRange();
    // Charts the drawings again for the ticked positions.
    void chartTickedPositions();
    // Charts the range at the ticked positions, fills the results table and proposes a condition value.
    void refreshChart();
    // Shows the chart's previous page.
    void showPreviousPage();
    // Shows the chart's next page.
    void showNextPage();
    // Saves the chart on show as a bitmap picture.
    void saveChartPicture();
    // Prints the chart on show.
    void printChartOnShow();
    // Opens the user manual when it is in the program folder.
    void openUserManual();
    // Closes the window.
    void closeAssistant();
    // Hands the proposed condition value back to the editor and closes.
    void onDefaultValueClicked();
    // Closes without handing a condition value back.
    void onCloseWithoutValueClicked();
    // Shows the distribution as a bar chart.
    void onBarChartClicked();
    // Shows the values drawing by drawing as a line chart.
    void onLineChartClicked();

    // Draws the chart on show into the page's middle (left W/5, top H/3, right W - W/5, bottom H - H/5).
    void printChart(QPrinter& printer);
    // The printer "Print" uses (made at its first use).
    QPrinter& printer();
    // The page on show of a chart (0-based) and its number of pages.
    int chartPage(const PagedStatChart* chart) const { return chart->page(); }
    int chartPageCount(const PagedStatChart* chart) const { return chart->pageCount(); }
    // The drawings of the range on show.
    DrawingRange range() const { return range_; }

private:
    QToolBar* assistantToolBar_;
    QToolButton* saveButton_;
    QToolButton* printButton_;
    QToolButton* previousPageButton_;
    QToolButton* nextPageButton_;
    QToolButton* barChartButton_;
    QToolButton* lineChartButton_;
    QToolButton* helpButton_;
    QToolButton* closeButton_;
    QComboBox* fromComboBox_;
    QComboBox* toComboBox_;
    QLabel* totalLabel_;
    QLabel* positionsLabel_;
    CheckList* positionsList_;
    DataGrid* drawingsGrid_;
    DataGrid* valueFrequencyGrid_;
    PagedStatChart* barChart_;
    PagedStatChart* lineChart_;
    QLabel* defaultValueLabel_;
    QLineEdit* defaultValueEdit_;
    QPushButton* defaultValueButton_;
    QPushButton* closeWithoutValueButton_;

    // The chart on show: barChart_ in bar mode, lineChart_ in line mode.
    PagedStatChart* shownChart() const;
    QWidget* buildToolBar();
    QWidget* buildRangeBar();
    QWidget* buildLeftColumn();
    // Widens the left column to what its grids need, once they are filled.
    void fitLeftColumn();
    QWidget* buildCharts();
    QWidget* buildValueBar();
    void rebuildSelectedPositions();
    void turnPages(int by);
    std::optional<std::string> chosenLabel(const QComboBox* box) const;

    QWidget* leftColumn_ = nullptr;  // the drawings and results grids
    EditorContext context_;
    std::shared_ptr<Dataset> results_;  // the results grid's rows, as this window wrote them to `tmp`
    std::shared_ptr<Dataset>
        rangeDrawings_;  // the drawings grid's rows: the range, as this window wrote it to tmpDrawings
    std::unique_ptr<QPrinter> printer_;
    DrawingRange range_;
    int filterTag_ = 0;
    const AssistantItemSource* itemSource_ = nullptr;
    IntList selectedPositions_;
};

// How an opener prepares the assistant: the code to chart, the suffix of its
// caption, its positions (each item with its tick; none hides the list) and
// the advanced editor it reads, if any.
struct AssistantOpening {
    int filterTag = 0;
    QString captionSuffix;
    std::optional<std::vector<std::pair<QString, bool>>> positions;
    const AssistantItemSource* itemSource = nullptr;
};

// Shows the assistant modally over `owner` and destroys it when it has
// closed; the opener then reads the answer its context keeps.
void RunAssistant(QWidget* owner, const AssistantOpening& opening, const EditorContext& context);
