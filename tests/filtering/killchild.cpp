// Runs the kill test's filtering run on the tickets file named by its argument.
#include <atomic>
#include <exception>
#include <iostream>

#include "killrun.h"

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    try {
        const std::atomic<bool> noAbort{false};
        RunFiltering(KillTestSnapshot(argv[1]), noAbort);
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
    return 0;
}
