/*
 * Entry points that each build a selection window on the stack, run it modally and act on the
 * result, all inside Guarded.
 */
#include "numberselectioncommands.h"

#include "bonusnumberswindow.h"
#include "core/projectsettings.h"
#include "numberselectwindow.h"
#include "numbersfrequencywindow.h"
#include "platform/ui/guard.h"
#include "tickets/bonusnumbers.h"
#include "tickets/numbershits.h"

void OpenNumbersHits(QWidget* owner, const Lottery& lottery) {
    Guarded([&] {
        NumbersFrequencyWindow form(owner);
        // The table starts empty, so a count that throws still opens the window and shows this
        // empty table.
        HitsTable table = EmptyHitsTable();
        try {
            table = CountNumberHits(lottery.ticketsFile);
        } catch (const std::exception&) {
            // The counts stand as they are.
        }
        form.showHitsLines(NumbersHitsMemoLines(table));
        form.exec();
    });
}

void OpenAddBonusNumbers(QWidget* owner, const Lottery& lottery, const std::function<void()>& reloadTicketsView) {
    Guarded([&] {
        const std::string settingsFile = ProjectSettingsPath(lottery);
        BonusNumbersWindow form(owner, settingsFile);
        // Stored settings are loaded after construction; the window writes them back to the same
        // file when it closes.
        form.showSettings(ReadBonusSettings(settingsFile));
        form.exec();
        // Without OK, the tickets file is left alone and the view is not reloaded.
        if (!form.okPressed()) return;
        // If AddBonusNumbers throws, the guard catches it and the reload below is skipped.
        AddBonusNumbers(lottery.ticketsFile, form.bonusList(), form.bonusCount(), form.randomMode());
        if (reloadTicketsView) reloadTicketsView();
    });
}

void OpenNumberSelectPanel(QWidget* owner, const Lottery& lottery, const QString& preset,
                           const std::function<void(const QString&)>& writeNumbers, std::optional<int> disabledNumber) {
    Guarded([&] {
        NumberSelectWindow panel(owner, lottery);
        // The preset and callback are stored before exec because the window reads them at its
        // first show.
        panel.openWith(preset.toStdString(), writeNumbers);
        // The number is disabled before exec, so the first-show preset already skips it.
        if (disabledNumber) panel.disableNumber(*disabledNumber);
        panel.exec();
    });
}
