// Replays inputs through a fuzz target without libFuzzer: every file of the
// folders (and every file) named on the command line, in name order. Any
// compiler builds it, so the checked-in corpus runs as an ordinary test.
// --small-pieces: the targets that read the tickets file read it in small
// pieces (fuzzsupport.h).
#include "fuzz/support/fuzzsupport.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

std::vector<std::filesystem::path> InputsOf(const std::filesystem::path& argument) {
    std::vector<std::filesystem::path> inputs;
    if (std::filesystem::is_directory(argument)) {
        for (const auto& entry : std::filesystem::directory_iterator(argument))
            if (entry.is_regular_file()) inputs.push_back(entry.path());
        std::sort(inputs.begin(), inputs.end());
    } else {
        inputs.push_back(argument);
    }
    return inputs;
}

}  // namespace

int main(int argc, char** argv) {
    int first = 1;
    if (argc > 1 && std::string(argv[1]) == "--small-pieces") {
        fuzz::AskForSmallPieces();
        ++first;
    }
    if (argc <= first) {
        std::fprintf(stderr, "usage: %s [--small-pieces] <corpus folder or input file>...\n", argv[0]);
        return 2;
    }
    std::size_t replayed = 0;
    for (int i = first; i < argc; ++i) {
        for (const auto& input : InputsOf(argv[i])) {
            const std::string bytes = fuzz::ReadFileBytes(input.string());
            fuzz::SetCurrentInputName(input.string());
            LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
            ++replayed;
        }
    }
    fuzz::SetCurrentInputName({});
    if (replayed == 0) {
        std::fprintf(stderr, "no input to replay\n");
        return 1;
    }
    std::printf("%zu inputs replayed, every check held\n", replayed);
    return 0;
}
