#include "numberselectioncommands.h"

#include "core/datamod.h"
#include "core/projectsettings.h"
#include "bonusform.h"
#include "frequencyform.h"
#include "numberpanel.h"
#include "platform/ui/guard.h"
#include "tickets/bonusnumbers.h"
#include "tickets/numbershits.h"

#include <QPlainTextEdit>
#include <QTextCursor>

namespace {

// Keeps a form's global pointer for as long as the command shows it.
template <class Form>
class ShownAs {
public:
    ShownAs(Form*& global, Form& form) : global_(global) { global_ = &form; }
    ~ShownAs() { global_ = nullptr; }
    ShownAs(const ShownAs&) = delete;
    ShownAs& operator=(const ShownAs&) = delete;

private:
    Form*& global_;
};

}  // namespace

void OpenNumbersHits(QWidget* owner, const Lottery& lottery) {
    Guarded([&] {
        TfrequencyForm form(owner);
        const ShownAs shown(frequencyForm, form);
        HitsTable table = EmptyHitsTable();
        try {
            table = CountNumberHits(lottery.ticketsFile);
        } catch (const std::exception&) {
            // The counts stand as they are.
        }
        for (const auto& line : NumbersHitsMemoLines(table)) form.Memo->appendPlainText(QString::fromStdString(line));
        form.Memo->moveCursor(QTextCursor::Start);
        form.exec();
    });
}

void OpenAddBonusNumbers(QWidget* owner, const Lottery& lottery, TDataMod& data,
                         const std::function<void(const TicketsView&)>& showTicketsView) {
    Guarded([&] {
        const std::string settingsFile = ProjectSettingsPath(lottery.folder);
        TbounsForm form(owner, settingsFile);
        const ShownAs shown(bounsForm, form);
        form.ShowSettings(ReadBonusSettings(settingsFile));
        form.exec();
        if (!form.OkFlag) return;
        AddBonusNumbers(lottery.ticketsFile, form.BonusList(), form.BonusCount(), form.RandomMode());
        const TicketsView view = ReloadTicketsView(data.QueTickets, lottery.ticketsFile);
        if (showTicketsView) showTicketsView(view);
    });
}

void OpenNumberSelectPanel(QWidget* owner, const Lottery& lottery, const QString& preset,
                           const std::function<void(const QString&)>& writeNumbers,
                           std::optional<int> disabledNumber) {
    Guarded([&] {
        TnumPanelForm panel(owner, lottery);
        const ShownAs shown(numPanelForm, panel);
        panel.PresetNumbers = preset.toStdString();
        panel.WriteNumbers = writeNumbers;
        if (disabledNumber) panel.DisableNumber(*disabledNumber);
        panel.exec();
    });
}
