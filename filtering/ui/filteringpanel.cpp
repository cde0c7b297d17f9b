/*
 * Holds the logic-rule box and the start button, and runs one filtering command per click. The
 * command takes the switch lock and posts any pending filter edit. It then stops at the first
 * failing check: the rule must parse, the tickets table must have a row, and the checked filter
 * rows must build a list. Next it runs the filtering window modally on a snapshot of filters, rule
 * and lottery, and releases the lock. After that it goes through the host callbacks, skipping each
 * one that is empty: reload the view, show the report, offer deletion and enable reduction.
 */
#include "filteringpanel.h"

#include <QComboBox>
#include <QCompleter>
#include <QHBoxLayout>
#include <QPushButton>

#include "core/datamod.h"
#include "filtering/recordbuild.h"
#include "filtering/ui/filteringwindow.h"
#include "filtering/ui/filterreportwindow.h"
#include "platform/convert.h"
#include "platform/switchlock.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/guard.h"
#include "platform/ui/widgets.h"
#include "tickets/ticketsview.h"

FilteringPanel::FilteringPanel(QWidget* parent, DataModule& dataMod, FilterReportWindow& report, FilteringHost host)
    : QWidget(parent), dataMod_(dataMod), report_(report), host_(std::move(host)) {
    setObjectName("FilteringPanel");
    logicalConditionBox_ = new QComboBox(this);
    logicalConditionBox_->setObjectName("ComboRight");
    logicalConditionBox_->setEditable(true);
    logicalConditionBox_->addItems({"AND", "OR"});
    logicalConditionBox_->setCurrentText("AND");
    SetHint(logicalConditionBox_, "Formate: N1-N2 N3");
    logicalConditionBox_->setAccessibleName("Logical Condition");  // its hint tells the form of what it holds
    // Completion keeps the case typed: "and" left in the box stays "and", as the check reads it.
    logicalConditionBox_->completer()->setCaseSensitivity(Qt::CaseSensitive);
    startFilteringButton_ = new QPushButton("Start Filtering  >>", this);
    startFilteringButton_->setObjectName("BitBtnFiltering");
    SetHint(startFilteringButton_, "Click Here Filtering Now");
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(logicalConditionBox_);
    row->addWidget(startFilteringButton_);
    setTabOrder(logicalConditionBox_, startFilteringButton_);
    connect(startFilteringButton_, &QPushButton::clicked, this,
            [this] { Guarded([this] { onStartFilteringClicked(); }); });
}

QString FilteringPanel::logicalConditionText() const { return logicalConditionBox_->currentText(); }

void FilteringPanel::showLogicalCondition(const QString& text) { logicalConditionBox_->setCurrentText(text); }

std::optional<IntList> FilteringPanel::logicalCondition() {
    try {
        // RunLogicRule throws ConvertError for text it cannot read. The catch shows a message,
        // puts focus back on the box, and returns nullopt so the command stops.
        return RunLogicRule(logicalConditionBox_->currentText().toStdString());
    } catch (const ConvertError&) {
        Dialogs::Message(this, "[Logical Condition] formate error!", "Error", Dialogs::Icon::Information);
        logicalConditionBox_->setFocus();
        return std::nullopt;
    }
}

bool FilteringPanel::ticketsTableEmpty() {
    const auto rows = dataMod_.mainConnection.query("select count(*) from " + kTicketsTable);
    // No row, an empty row or a count below 1 all count as empty, and the command stops without a
    // message.
    return rows.empty() || rows.front().empty() || rows.front().front().asInteger() < 1;
}

bool FilteringPanel::buildFiltersList() {
    try {
        // filters_ is rebuilt from the checked rows. A FilterBuildStop carries the text shown as a
        // tip, and returning false stops the command.
        BuildFiltersList(ReadCheckedFilterRows(dataMod_.mainConnection), filters_);
        return true;
    } catch (const FilterBuildStop& stop) {
        Dialogs::Message(window(), QString::fromStdString(stop.what()), "Tip", Dialogs::Icon::Information);
        return false;
    }
}

void FilteringPanel::onStartFilteringClicked() {
    // A report left open from an earlier run is closed before the new run starts.
    if (report_.isVisible()) report_.close();
    // The edit posted first and the run change files that another copy's save
    // or open switches: nothing is done while another copy is at work on them.
    std::optional<SwitchLock> lock(SwitchLock::holdForCommand());
    if (host_.postPendingFilterEdit) host_.postPendingFilterEdit();
    std::optional<IntList> rule = logicalCondition();
    if (!rule) return;
    if (ticketsTableEmpty()) return;
    if (!buildFiltersList()) return;

    // Without a lottery callback the run uses a default Lottery.
    const Lottery lottery = host_.currentLottery ? host_.currentLottery() : Lottery{};
    // The rule is moved into the snapshot, so *rule must not be read after this.
    FilteringSnapshot snapshot{filters_, std::move(*rule), lottery};
    FilteringWindow filteringWindow(window(), std::move(snapshot), dataMod_.mainConnection);
    filteringWindow.exec();
    // The lock is released as soon as the run window closes, so the reload, report and delete
    // steps run without it.
    lock.reset();
    // A run that failed kept the tickets file as it was; the command goes on as after an abort.
    if (filteringWindow.outcome() == FilteringOutcome::Failed) {
        Dialogs::ErrorBox(QString::fromStdString(filteringWindow.failure()));
    }

    // The view is reloaded after every run, whether it failed or not.
    if (host_.reloadTicketsView) host_.reloadTicketsView();
    report_.exec();
    // Ask runs before the callback is checked, so the question appears even when no delete
    // callback is set.
    if (Dialogs::Ask(window(), "Delete all Filtered out lines ?", "Tip!", Dialogs::Icon::Warning) &&
        host_.deleteFilteredOutTickets) {
        host_.deleteFilteredOutTickets();
    }
    if (host_.enableReduction) host_.enableReduction();
}
