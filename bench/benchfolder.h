#pragma once
// A temporary folder for a benchmark's files, made at its first use and
// removed with everything in it when the benchmark ends; and the input files
// made once in it, random tickets files among them. The folder is made in $HALVICOR_BENCH_DIR when that is set
// (a tmpfs such as /dev/shm takes the disk out of the figures), else in the
// system's temporary folder.
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <random>
#include <stdexcept>
#include <string>

#include "tickets/ticketbytes.h"
#include "tickets/ticketsreading.h"
#include "tickets/ticketswriter.h"
#include "tickets/ticketwalk.h"

class BenchFolder {
public:
    explicit BenchFolder(const std::string& prefix) {
        const char* base = std::getenv("HALVICOR_BENCH_DIR");
        const std::filesystem::path parent =
            base && *base ? std::filesystem::path(base) : std::filesystem::temp_directory_path();
        std::string pattern = (parent / (prefix + "-XXXXXX")).string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
        path_ = pattern + "/";
    }
    ~BenchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;
    std::string operator/(const std::string& name) const { return path_ + name; }

private:
    std::string path_;
};

// The folder of this benchmark executable's files.
inline BenchFolder& Folder() {
    static BenchFolder folder("halvicor-bench");
    return folder;
}

// The path of `name` in the folder; `make(path)` writes the file at the first request.
inline const std::string& MadeOnce(const std::string& name, const std::function<void(const std::string&)>& make) {
    static std::map<std::string, std::string> made;
    const auto it = made.find(name);
    if (it != made.end()) return it->second;
    const std::string path = Folder() / name;
    make(path);
    return made.emplace(name, path).first->second;
}

// Writes `path` as a tickets file of n random Pick 4 tickets, one in three
// tagged; the same seed writes the same file.
inline void WriteRandomPick4Tickets(const std::string& path, long n, unsigned seed) {
    std::mt19937 rng(seed);
    TicketsFileWriter writer(path);
    int numbers[4];
    for (long i = 0; i < n; ++i) {
        for (int& d : numbers) d = static_cast<int>(rng() % 10);
        writer.addTicket(numbers, 4, rng() % 3 == 0);
    }
    writer.commit();
}
