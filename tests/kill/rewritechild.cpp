// The child of the kill tests: starts as the program does (the start-up
// clean-up), runs one rewrite on a laid-out folder and exits; the test kills
// it at a random moment.
//   rewrite_child <kind> <folder/>
#include "rewritekinds.h"

#include "app/fileswitch.h"

#include <cstdio>
#include <exception>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <kind> <folder/>\n", argv[0]);
        return 2;
    }
    const RewriteKind* kind = FindRewriteKind(argv[1]);
    if (!kind) {
        std::fprintf(stderr, "unknown rewrite kind %s\n", argv[1]);
        return 2;
    }
    try {
        CleanUpAtStart(argv[2]);
        kind->rewrite(argv[2]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s failed: %s\n", argv[1], e.what());
        return 1;
    }
    return 0;
}
