#pragma once
// The rundown builder and the display-free side of the game box
// and rundown kind box.
#include <array>
#include <string>
#include <vector>

// Game digits from the game box: 3 ("Pick 3 Games", item 0) or 4 ("Pick 4 Games", item 1).
int GameDigitsOfGameIndex(int gameBoxIndex);

// The rundown kind box's items after a change of the game box:
// "111 Rundown", "123  Rundown", "321 Rundown", "317 Rundown" for item 0,
// "1111 Rundown", "1234  Rundown", "3214 Rundown", "3172 Rundown" for item 1.
std::vector<std::string> RundownKindItems(int gameBoxIndex);
// The kind box's items as the window's description starts it (one blank each).
std::vector<std::string> InitialRundownKindItems();

// The offsets added per position for a kind index 0..3.
std::array<int, 4> RundownOffsets(int kind);

// The nine rundown rows of a picked ticket. Throws std::invalid_argument for a
// game other than 3 or 4 digits, a kind outside 0..3, fewer picked digits than
// the game has, or a digit outside 0..9.
std::vector<std::vector<int>> RundownRows(int gameDigits, const std::vector<int>& picked, int kind);

// BuildRundownTickets: replaces the tickets file with the nine rows,
// all not tagged, under the switch lock (ticketsfile.h). The picked digits are digit texts in picking order ("3",
// "1", "2"; strict conversion, ConvertError otherwise); only the first
// `gameDigits` are used. Bad arguments throw std::invalid_argument before the
// tickets file is touched (rather than leaving an empty file; no caller
// passes them).
void BuildRundownTickets(int gameDigits, std::vector<std::string> picked, const std::string& ticketsFile, int kind);

// The refusal of the "Rundown" command when the picked digits do not match the
// game: "Please select 3 numbers." / "Please select 4 numbers." (caption
// "Information"), or "" when the command may go on.
std::string RundownRefusal(int gameDigits, const std::vector<std::string>& picked);
inline const std::string kRundownRefusalCaption = "Information";

// The closing message: "Total generated: " + n + " lines!" (caption "Tip").
std::string RundownDoneMessage(long long ticketCount);

// The picked-ticket memo line: "Picked Ticket: " then a blank and
// each digit ("Picked Ticket:  3 1 2").
std::string PickedTicketInfo(const std::vector<std::string>& picked);

// A press of a digit button of the one-line picker: removes the
// digit from the picked list when `wasSelected`, else appends it unless there.
// Returns the new selected state of the button.
bool TogglePickedDigit(std::vector<std::string>& picked, const std::string& digit, bool wasSelected);
