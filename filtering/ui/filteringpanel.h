#pragma once
// The filtering command of the main window: the logical-condition box and
// "Start Filtering  >>". The shell places the panel and hands in what the
// command needs of the rest of the window (FilteringHost).
#include <QWidget>

#include <functional>
#include <optional>

#include "core/lottery.h"
#include "filtering/filterrecord.h"
#include "filtering/ui/filteringthread.h"

class QComboBox;
class QPushButton;
class DataModule;
class FilterReportWindow;

struct FilteringHost {
    std::function<Lottery()> currentLottery;
    // Commits a condition still being edited in the filter grids.
    std::function<void()> postPendingFilterEdit;
    // Reloads the tickets view, which the tickets panel owns: the grid's page
    // 1, the paging counters, the labels and the grid's hint.
    std::function<void()> reloadTicketsView;
    // "Delete 'x' Tag Tickets".
    std::function<void()> deleteFilteredOutTickets;
    // Enables the ticket reduction box and its label.
    std::function<void()> enableReduction;
};

class FilteringPanel : public QWidget {
    Q_OBJECT
public:
    FilteringPanel(QWidget* parent, DataModule& dataMod, FilterReportWindow& report, FilteringHost host);

    // "Start Filtering  >>" (also the menu items "Started Filtering..." and "Start Filtering...").
    // Filters the tickets by the checked filters, shows the report and offers to delete the filtered out.
    void onStartFilteringClicked();

    // The logical condition as it shows, which the project keeps.
    QString logicalConditionText() const;
    // Shows a kept logical condition.
    void showLogicalCondition(const QString& text);

    // The records of the last start of filtering that got as far as them,
    // one per checked condition.
    const TFiltersList& filtersOfLastStart() const { return filters_; }

private:
    // The logical condition as a rule; nothing after showing its error.
    std::optional<IntList> logicalCondition();
    bool ticketsTableEmpty();
    // Builds filters_; false after showing why it stopped.
    bool buildFiltersList();

    DataModule& dataMod_;
    FilterReportWindow& report_;
    FilteringHost host_;

    QComboBox* logicalConditionBox_ = nullptr;
    QPushButton* startFilteringButton_ = nullptr;
    TFiltersList filters_;
};
