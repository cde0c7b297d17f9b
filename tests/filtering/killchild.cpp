// Runs the kill test's filtering run on the tickets file named by its argument,
// with a run started in the file's folder, reading the file in the pieces its
// environment asks for (support/childpiecesize.h).
#include <atomic>
#include <exception>
#include <iostream>

#include "killrun.h"
#include "platform/paths.h"
#include "platform/process.h"
#include "support/childpiecesize.h"

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    TakePieceSizeFromEnvironment();
    try {
        // A run in the folder of the tickets file, as the program's own run in
        // its folder: its scratch files are named in its list there.
        StartRunIn(ParentFolder(CanonicalPath(argv[1])));
        const std::atomic<bool> noAbort{false};
        RunFiltering(KillTestSnapshot(argv[1]), noAbort);
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
    return 0;
}
