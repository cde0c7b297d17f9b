/*
 * Maps the game box to 3 or 4 game digits and the kind box to per-position offsets. It builds nine
 * rundown rows by adding those offsets modulo 10 again and again. The rows replace the tickets
 * file under the switch lock, while small helpers keep the picked digit texts and the messages.
 */
#include "rundown.h"

#include "platform/convert.h"
#include "platform/switchlock.h"
#include "ticketswriter.h"

#include <algorithm>
#include <stdexcept>

// Any index other than 1, including -1 for no selection, counts as the 3-digit game.
int GameDigitsOfGameIndex(int gameBoxIndex) { return gameBoxIndex == 1 ? 4 : 3; }

std::vector<std::string> RundownKindItems(int gameBoxIndex) {
    // The double blank in the second item is kept as is; only these items carry it, not the
    // initial ones.
    if (gameBoxIndex == 1) return {"1111 Rundown", "1234  Rundown", "3214 Rundown", "3172 Rundown"};
    return {"111 Rundown", "123  Rundown", "321 Rundown", "317 Rundown"};
}

std::vector<std::string> InitialRundownKindItems() {
    return {"111 Rundown", "123 Rundown", "321 Rundown", "317 Rundown"};
}

std::array<int, 4> RundownOffsets(int kind) {
    switch (kind) {
        case 0: return {1, 1, 1, 1};
        case 1: return {1, 2, 3, 4};
        case 2: return {3, 2, 1, 4};
        case 3: return {3, 1, 7, 2};
        default: throw std::invalid_argument("Unknown rundown kind " + std::to_string(kind));
    }
}

// Example: picked 3 1 2, kind 1 (offsets 1 2 3) gives the first row 4 3 5 and the next 5 5 8. The
// picked ticket itself is not one of the rows.
std::vector<std::vector<int>> RundownRows(int gameDigits, const std::vector<int>& picked, int kind) {
    if (gameDigits != 3 && gameDigits != 4) {
        throw std::invalid_argument("A rundown needs 3 or 4 game digits, not " + std::to_string(gameDigits));
    }
    const std::array<int, 4> offsets = RundownOffsets(kind);
    if (picked.size() < static_cast<std::size_t>(gameDigits)) {
        throw std::invalid_argument("A rundown needs " + std::to_string(gameDigits) + " picked digits");
    }
    // Digits beyond gameDigits are ignored, and a 3-digit game never reads the fourth offset.
    std::vector<int> row(picked.begin(), picked.begin() + gameDigits);
    for (const int d : row) {
        if (d < 0 || d > 9) throw std::invalid_argument("A picked digit must be 0 to 9, not " + std::to_string(d));
    }
    std::vector<std::vector<int>> rows;
    rows.reserve(9);
    for (int k = 0; k < 9; ++k) {
        for (int i = 0; i < gameDigits; ++i) {
            const int sum = row[static_cast<std::size_t>(i)] + offsets[static_cast<std::size_t>(i)];
            // The largest sum is 9 + 7 = 16, so one subtraction of 10 always gives the units
            // digit.
            row[static_cast<std::size_t>(i)] = sum >= 10 ? sum - 10 : sum;  // the units digit (a sum never exceeds 16)
        }
        rows.push_back(row);
    }
    return rows;
}

void BuildRundownTickets(int gameDigits, std::vector<std::string> picked, const std::string& ticketsFile, int kind) {
    std::vector<int> digits;
    // Never reads past picked; when fewer than gameDigits are given, RundownRows below throws for
    // the short list.
    const std::size_t used = std::min(picked.size(), static_cast<std::size_t>(std::max(gameDigits, 0)));
    for (std::size_t i = 0; i < used; ++i) digits.push_back(StrToInt(picked[i]));
    const auto rows = RundownRows(gameDigits, digits, kind);
    // Rows are computed, and bad arguments thrown, before the lock is taken or the writer opens
    // the file.
    const SwitchLock lock = SwitchLock::holdForCommand();
    TicketsFileWriter writer(ticketsFile);
    // All nine rows are written untagged and are only committed after the last one.
    for (const auto& row : rows) writer.addTicket(row, false);
    writer.commit();
}

std::string RundownRefusal(int gameDigits, const std::vector<std::string>& picked) {
    // Needs exactly gameDigits picks; more picks are refused just as fewer are.
    if (picked.size() == static_cast<std::size_t>(gameDigits)) return {};
    return "Please select " + std::to_string(gameDigits) + " numbers.";
}

std::string RundownDoneMessage(long long ticketCount) {
    return "Total generated: " + std::to_string(ticketCount) + " lines!";
}

std::string PickedTicketInfo(const std::vector<std::string>& picked) {
    std::string text;
    // Each digit brings its own leading blank, so the result reads "Picked Ticket:  3 1 2" with
    // two blanks.
    for (const auto& digit : picked) text += " " + digit;
    return "Picked Ticket: " + text;
}

bool TogglePickedDigit(std::vector<std::string>& picked, const std::string& digit, bool wasSelected) {
    if (wasSelected) {
        // std::erase removes every equal entry, not just the first.
        std::erase(picked, digit);
        return false;
    }
    // A digit already present is not added twice, yet the button is still reported as selected.
    if (std::find(picked.begin(), picked.end(), digit) == picked.end()) picked.push_back(digit);
    return true;
}
