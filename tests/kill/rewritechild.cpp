// The child of the kill tests: starts as the program does (the start-up
// clean-up), runs one rewrite on a laid-out folder and exits; the test kills
// it at a random moment. The kind "start" is the start alone.
//   rewrite_child <kind> <folder/>
// It reads the tickets file in the pieces its environment asks for
// (support/childpiecesize.h).
#include "rewritekinds.h"

#include "app/fileswitch.h"
#include "support/childpiecesize.h"

#include <cstdio>
#include <exception>
#include <string>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <kind> <folder/>\n", argv[0]);
        return 2;
    }
    const std::string start = "start";
    const RewriteKind* kind = FindRewriteKind(argv[1]);
    if (!kind && argv[1] != start) {
        std::fprintf(stderr, "unknown rewrite kind %s\n", argv[1]);
        return 2;
    }
    TakePieceSizeFromEnvironment();
    try {
        const std::string setAside = CleanUpAtStart(argv[2]);
        if (!setAside.empty()) std::fprintf(stderr, "%s\n", setAside.c_str());
        if (kind) kind->rewrite(argv[2]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s failed: %s\n", argv[1], e.what());
        return 1;
    }
    return 0;
}
