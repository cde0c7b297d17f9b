#include "windowwalk.h"

#include "app/ui/aboutform.h"
#include "app/ui/addinsertform.h"
#include "app/ui/drawingsform.h"
#include "app/ui/lotteryform.h"
#include "app/ui/maincommands.h"
#include "app/ui/mainwindow.h"
#include "app/ui/splitform.h"
#include "app/ui/updateform.h"
#include "core/ui/progressform.h"
#include "core/ui/shellcontext.h"
#include "editors/ui/adv1form.h"
#include "editors/ui/adv2form.h"
#include "editors/ui/adv3form.h"
#include "editors/ui/assistantform.h"
#include "editors/ui/baseeditorform.h"
#include "editors/ui/editorcommands.h"
#include "editors/ui/texteditform.h"
#include "filtering/ui/filteringform.h"
#include "filtering/ui/filterrepform.h"
#include "output/ui/checkform.h"
#include "output/ui/formatexportform.h"
#include "output/ui/printform.h"
#include "prediction/ui/drawingsdisplayform.h"
#include "prediction/ui/exportform.h"
#include "prediction/ui/getnumform.h"
#include "prediction/ui/predictionform.h"
#include "statistics/ui/numstatform.h"
#include "statistics/ui/statisticform.h"
#include "tickets/ui/bonusform.h"
#include "tickets/ui/frequencyform.h"
#include "tickets/ui/gotoform.h"
#include "tickets/ui/numberpanel.h"
#include "tickets/ui/positionpanel.h"
#include "tickets/ui/randomform.h"
#include "tickets/ui/ticketspanel.h"

#include "support/mainwindowrun.h"
#include "support/testprogramfolder.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include <string>

namespace {

// The lottery of the walk and its drawings: 120 days of Pick 3 drawings.
void WriteLottery(const TestProgramFolder& folder) {
    folder.writeFile("Lottery_Set.ini", "[PlayLottery]\r\nLotteryName=Ohio Midday Pick-3\r\nFrom=9\r\nMatch=3\r\n"
                                        "Bouns=0\r\nLotteryFile=Ohio_Midday_Pick-3.dat\r\n");
    std::vector<std::string> lines;
    for (int day = 0; day < 120; ++day) {
        const int month = 1 + day / 28;
        const int date = 1 + day % 28;
        lines.push_back(std::to_string(month) + "/" + std::to_string(date) + "/2003 " + std::to_string(day % 10) +
                        " " + std::to_string((day * 7 + 3) % 10) + " " + std::to_string((day * 3 + 1) % 10));
    }
    folder.writeDrawings("Ohio_Midday_Pick-3.dat", lines);
}

// The video list of the video window.
void WriteVideoList(const TestProgramFolder& folder) {
    folder.writeFile("read2.ini", "Intro|https://v.example/a\r\nFirst steps|https://v.example/b\r\n"
                                  "Filters|https://v.example/c\r\nTickets|https://v.example/d\r\n"
                                  "Statistics|https://v.example/e\r\n");
}

// Every Pick 3 ticket in the tickets file's bytes (ten pages): each drawing wins.
void WriteTickets(const TestProgramFolder& folder) {
    std::string bytes;
    for (int i = 0; i < 1000; ++i) {
        for (int d : {i % 10, (i / 10) % 10, (i / 100) % 10}) bytes += std::to_string(d) + "k";
        bytes += "tw";
        if ((i + 1) % 100 == 0) bytes += 'p';
    }
    folder.writeFile("Data/Tickets.Txt", bytes);
}

}  // namespace

WindowVisits::WindowVisits() { qApp->installEventFilter(this); }

WindowVisits::~WindowVisits() { qApp->removeEventFilter(this); }

bool WindowVisits::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Show || !watched->isWidgetType() || !static_cast<QWidget*>(watched)->isWindow()) {
        return false;
    }
    for (auto at = expected_.begin(); at != expected_.end(); ++at) {
        if (watched->metaObject() != at->windowClass) continue;
        const Visit visit = std::move(at->visit);
        expected_.erase(at);
        ++pending_;
        const QPointer<QWidget> window = static_cast<QWidget*>(watched);
        // Once the show, its first-show work and its layout are over.
        QTimer::singleShot(0, [this, window, visit] {
            if (window) {
                visited_ << window->metaObject()->className();
                visit(*window);
            }
            if (window && window->isVisible()) window->close();
            --pending_;
        });
        break;
    }
    return false;
}

void WindowVisits::waitForVisits() {
    QElapsedTimer waited;
    waited.start();
    while ((pending_ > 0 || !expected_.empty()) && waited.elapsed() < 5000) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
}

QStringList WalkEveryWindow(const std::function<void(QWidget&)>& visit) {
    TestProgramFolder folder;
    WriteLottery(folder);
    WriteTickets(folder);
    WriteVideoList(folder);
    MainWindowRun run;
    run.show();
    TfrmMaim& w = run.window();
    w.Tickets->reloadTicketsView();
    QApplication::processEvents();
    MainCommands& commands = *w.Commands;
    WindowVisits visits;
    const auto& check = visit;
    // Opens windows through `command`, each visit expected beforehand.
    const auto through = [&visits](const std::function<void()>& command) {
        command();
        visits.waitForVisits();
    };
    visit(w);

    visits.expect<TLotteryForm>([&](TLotteryForm& form) {
        check(form);
        visits.expect<TNewLotteryForm>(check);
        form.RzBitBtn1->click();
    });
    through([&] { commands.MnuWelcomeClick(); });

    visits.expect<TDrawingsForm>([&](TDrawingsForm& form) {
        check(form);
        visits.expect<TAddInsertForm>(check);
        form.RzBitBtn2->click();
        visits.expect<TSplitForm>(check);
        form.splitRzBitBtn1->click();
    });
    through([&] { commands.EditDraingsClick(); });
    visits.expect<TupdateForm>(check);
    through([&] { commands.DrawingsUpdate2Click(); });

    visits.expect<TstatisticForm>(check);
    through([&] { commands.OpenStatisticsPage(0); });
    visits.expect<TnumstatForm>(check);
    through([&] { commands.RzBitBtn11Click(); });
    visits.expect<TbounsForm>(check);
    through([&] { commands.AddBonusNumber1Click(); });
    visits.expect<TfrequencyForm>(check);
    through([&] { commands.StatNumbersCont1Click(); });
    visits.expect<TprintForm>(check);
    through([&] { commands.BitBtnPrintClick(); });
    visits.expect<TcheckForm>([&](TcheckForm& form) {
        form.BtnPost->click();  // the winning tickets of the last drawing
        check(form);
    });
    through([&] { commands.BtnOKClick(); });
    visits.expect<TforexpForm>(check);
    through([&] { commands.RzBitBtn13Click(); });

    visits.expect<TPredictionForm>([&](TPredictionForm& form) {
        check(form);
        visits.expect<TdrdisForm>(check);
        form.setSpeedButton->click();
        visits.expect<TexportForm>(check);
        form.expSpeedButton->click();
        visits.expect<TgetmnuForm>(check);
        form.getnumSpeedButton->click();
    });
    through([&] { commands.BttPredictionClick(); });

    visits.expect<TaboutForm>(check);
    through([&] { commands.About1Click(); });
    visits.expect<TFormVideo>(check);
    through([&] { commands.BtnVideoClick(); });

    visits.expect<TgotoForm>(check);
    through([&] { w.Tickets->Goto1Click(); });
    visits.expect<TrandomForm>(check);
    through([&] { w.Position->RzButton82Click(); });
    visits.expect<TassistantfilterForm>(check);
    through([&] { commands.gensteRzBitBtnClick(); });

    // The condition editors, each of the kind of row it edits.
    const EditorContext editing = EditorContextOf(w.context());
    const auto openEditorOfKind = [&](int kind) {
        TDataMod& data = run.data();
        data.QueFilters.close();
        data.QueFilters.setSql("select * from filters where Condition_Tag = ?", {std::to_string(kind)});
        data.QueFilters.open();
        data.QueFilters.first();
        OpenConditionEditorForCurrentRow(&w, editing);
    };
    visits.expect<TbasefiltersForm>(check);
    through([&] { openEditorOfKind(6); });
    visits.expect<Tadv1Form>([&](Tadv1Form& form) {
        check(form);
        visits.expect<TnumPanelForm>(check);
        form.senumberRzBitBtn->click();
        visits.expect<TftexteditForm>(check);
        form.editBitBtn->click();
    });
    through([&] { openEditorOfKind(22); });
    visits.expect<Tadv2Form>(check);
    through([&] { openEditorOfKind(28); });
    visits.expect<Tadv3Form>(check);
    through([&] { openEditorOfKind(38); });
    w.Filters->RzPageControl2Change();

    // A filtering run on one checked filter, and its report.
    run.data().daConnect.execute("update filters set Checked = '1', Condition = '6-15', IncludePos = '1 2 3' where ID = 6");
    visits.expect<TfilteringForm>(check);
    visits.expect<TfilterrepForm>(check);
    through([&] { commands.BitBtnFilteringClick(); });

    // The progress window shows only while work runs without the event loop.
    {
        visits.expect<TprogresForm>(check);
        TprogresForm progress(&w);
        progress.show();
        visits.waitForVisits();
    }
    QStringList visited = visits.visited();
    visited.prepend(w.metaObject()->className());
    return visited;
}
