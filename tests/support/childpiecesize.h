#pragma once
// The piece size a test hands the child processes it starts (the kill tests'
// rewrites and filtering runs), through their environment, so that a child
// reads the tickets file in small pieces as the test's own readers can.
#include <cstdlib>
#include <string>

#include "tickets/ticketsreading.h"

inline constexpr const char* kChildPieceSizeVariable = "HALVICOR_TICKETS_PIECE_SIZE";

// In the child: the piece size the test asked for, if any, in force.
inline void TakePieceSizeFromEnvironment() {
    if (const char* size = std::getenv(kChildPieceSizeVariable)) {
        SetTicketsPieceSizeForTesting(static_cast<std::size_t>(std::strtoul(size, nullptr, 10)));
    }
}

// In the test: the children started while it lives read in pieces of `bytes` (0: the usual).
class ChildPieceSize {
public:
    explicit ChildPieceSize(std::size_t bytes) {
        if (bytes) ::setenv(kChildPieceSizeVariable, std::to_string(bytes).c_str(), 1);
    }
    ~ChildPieceSize() { ::unsetenv(kChildPieceSizeVariable); }
    ChildPieceSize(const ChildPieceSize&) = delete;
    ChildPieceSize& operator=(const ChildPieceSize&) = delete;
};
