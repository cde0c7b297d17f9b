// The child of the kill tests: starts as the program does (the start-up
// clean-up), runs one rewrite on a laid-out folder and exits; the test kills
// it at a random moment. The kind "start" is the start alone.
//   rewrite_child <kind> <folder/>
// It reads the tickets file in the pieces its environment asks for
// (support/childpiecesize.h).
// Paced, it is a copy of the program that the test steps through, talking on
// its standard input and output (PacedCopy in childruns.h): it says "ready"
// and waits for a go before its start. The start, as the program's, says what
// it found and goes on whatever went wrong. Then, "paced-held", it holds the
// switch lock as a command does and says "held", or says "refused <why>" and
// ends; held, it waits for a go, then rewrites under that hold.
// "paced-at-once", it rewrites right away, holding only what the rewrite
// itself takes, and says "rewrote", "refused <why>" (a hold refused) or
// "failed <why>".
//   rewrite_child <kind> <folder/> paced-held|paced-at-once
#include "rewritekinds.h"

#include "app/fileswitch.h"
#include "platform/switchlock.h"
#include "support/childpiecesize.h"

#include <cstdio>
#include <exception>
#include <optional>
#include <string>

#include <unistd.h>

namespace {

const std::string kPacedHeld = "paced-held";
const std::string kPacedAtOnce = "paced-at-once";

void Say(const std::string& line) {
    std::fputs((line + "\n").c_str(), stdout);
    std::fflush(stdout);
}

// False when the test ended instead.
bool AwaitGo() {
    char go = 0;
    return ::read(STDIN_FILENO, &go, 1) == 1;
}

// The program's start; what it says goes to the error output.
void Start(const std::string& folder) {
    const std::string said = CleanUpAtStart(folder);
    if (!said.empty()) std::fprintf(stderr, "%s\n", said.c_str());
}

// The rewrite under a hold of the switch lock that the copy takes, says and
// keeps while it waits for a go.
int RewriteHeldAcrossAGo(const RewriteKind& kind, const std::string& folder) {
    std::optional<SwitchLock> held;
    try {
        held.emplace(SwitchLock::holdForCommand());
    } catch (const std::exception& e) {
        Say("refused " + std::string(e.what()));
        return 1;
    }
    Say("held");
    if (!AwaitGo()) return 2;
    try {
        kind.rewrite(folder);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s failed: %s\n", kind.name.c_str(), e.what());
        return 1;
    }
    return 0;
}

// The rewrite as the program runs it, holding what it takes itself.
int RewriteAtOnce(const RewriteKind& kind, const std::string& folder) {
    try {
        kind.rewrite(folder);
    } catch (const HoldRefused& e) {
        Say("refused " + std::string(e.what()));
        return 1;
    } catch (const std::exception& e) {
        Say("failed " + std::string(e.what()));
        return 1;
    }
    Say("rewrote");
    return 0;
}

int RunPaced(const RewriteKind& kind, const std::string& folder, const std::string& pacing) {
    Say("ready");
    if (!AwaitGo()) return 2;
    try {
        Start(folder);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
    }
    return pacing == kPacedHeld ? RewriteHeldAcrossAGo(kind, folder) : RewriteAtOnce(kind, folder);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 && !(argc == 4 && (argv[3] == kPacedHeld || argv[3] == kPacedAtOnce))) {
        std::fprintf(stderr, "usage: %s <kind> <folder/> [%s|%s]\n", argv[0], kPacedHeld.c_str(), kPacedAtOnce.c_str());
        return 2;
    }
    const std::string start = "start";
    const RewriteKind* kind = FindRewriteKind(argv[1]);
    if (!kind && argv[1] != start) {
        std::fprintf(stderr, "unknown rewrite kind %s\n", argv[1]);
        return 2;
    }
    TakePieceSizeFromEnvironment();
    if (argc == 4) return kind ? RunPaced(*kind, argv[2], argv[3]) : 2;
    try {
        Start(argv[2]);
        if (kind) kind->rewrite(argv[2]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s failed: %s\n", argv[1], e.what());
        return 1;
    }
    return 0;
}
