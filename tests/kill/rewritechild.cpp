// The child of the kill tests: runs one rewrite on a laid-out folder and
// exits; the test kills it at a random moment.
//   rewrite_child <kind> <folder/>
#include "rewritekinds.h"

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
        kind->rewrite(argv[2]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s failed: %s\n", argv[1], e.what());
        return 1;
    }
    return 0;
}
