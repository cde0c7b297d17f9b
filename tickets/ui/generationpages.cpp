/*
 * Wires the tickets panel, position panel and SUM page together through callbacks, and keeps the
 * generate caption and the ticket-type box in step with the current tab. Every lambda captures the
 * panels and pages by reference, so they must outlive these connections.
 */
#include "generationpages.h"

#include "core/ui/shellcontext.h"
#include "platform/textfile.h"
#include "tickets/ui/positionpanel.h"
#include "tickets/ui/sumpage.h"
#include "tickets/ui/ticketspanel.h"

#include <QTabWidget>

void ConnectGenerationPages(TicketsPanel& tickets, PositionPanel& position, SumPage& sum, QTabWidget& pages,
                            QWidget* ticketTypeBox) {
    const auto gameIndex = [&tickets] { return tickets.gameIndex(); };
    position.setNeighbours({gameIndex, [&tickets] { tickets.clearPicker(); }, [&sum] { sum.onClearAllClicked(); },
                            [&tickets] { tickets.onGenerateClicked(); }});
    sum.setGameIndex(gameIndex);
    tickets.setSumGeneration([&pages, &sum]() -> std::optional<IntList> {
        // The generation gets the page's counted sums only while the SUM tab (index 2) is current;
        // on any other tab it gets nullopt.
        if (pages.currentIndex() != kSumGenerationPage) return std::nullopt;
        return sum.countedSums();
    });
    QObject::connect(&pages, &QTabWidget::currentChanged, &tickets,
                     [&tickets, &pages, ticketTypeBox] { ShowGenerationPage(tickets, pages, ticketTypeBox); });
}

void ShowGenerationPage(TicketsPanel& tickets, const QTabWidget& pages, QWidget* ticketTypeBox) {
    tickets.captionGenerateButton("Generate Tickets >>");
    // A null box is allowed, and the caption is still set; the box shows only on index 0, the
    // Position page.
    if (ticketTypeBox) ticketTypeBox->setVisible(pages.currentIndex() == 0);
}

SharedHistory DrawingsFileHistory(ShellContext& shell) {
    // A missing drawings file gives a new empty history instead of the shell's history.
    if (!FileExists(shell.lottery().drawingsFile)) return std::make_shared<const DrawingHistory>();
    return shell.drawingsFileHistory();
}
