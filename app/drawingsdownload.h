#pragma once
// The drawings download without the network: the address of a lottery's
// history on the drawings server, the test that a downloaded body is a
// drawings file, and the replacement of the drawings file by it.
#include <string>
#include <string_view>

struct Lottery;

// The server: Lottery_Set.ini of the program folder, section DrawingsUpdate,
// key Server: the scheme and host, with no "/" at its end.
inline const std::string kDefaultDrawingsServer = "https://drawings.halvicor.example";
std::string ReadDrawingsServer(const std::string& appPath);

// The file name the server keeps a lottery's history under: the name after
// its last "\" or ":", blanks as "_", + ".Txt" ("Delaware_Midday_Pick-4.Txt").
std::string DownloadFileName(const std::string& lotteryName);
// Every byte but the unreserved ones (letters, digits, "-", ".", "_", "~") as %XX.
std::string PercentEncoded(std::string_view text);
// server + "/download2/drawingsdownload/" + the percent-encoded file name.
std::string DrawingsDownloadUrl(const std::string& server, const std::string& lotteryName);

// Whether a line is a drawing of the lottery: a date label month/day/year, one
// blank, then from matchCount to matchCount + bonusCount single digits
// separated by single blanks. The download and the drawings editor take no
// other line.
bool IsDrawingLine(std::string_view line, int matchCount, int bonusCount);
// What a drawing of the lottery looks like, for a message about a line that is none.
std::string DrawingLineRule(int matchCount, int bonusCount);

// Why a body is not a drawings file for the lottery ("" when it is): it must
// hold at least one line, and every line must be a drawing (IsDrawingLine).
std::string DrawingsBodyProblem(std::string_view body, int matchCount, int bonusCount);

// Replaces the lottery's drawings file by the body, whole, when the body is a
// drawings file for it; otherwise the old file stays and `problem` says why.
struct DownloadApplied {
    std::string problem;  // "" when the file was replaced
    size_t lines = 0;     // the new file's number of lines
};
DownloadApplied ApplyDownloadedDrawings(const Lottery& lottery, std::string_view body);
