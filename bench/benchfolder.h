#pragma once
// A temporary folder for the files a benchmark makes, removed at exit.
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

class BenchFolder {
public:
    explicit BenchFolder(const std::string& prefix) {
        std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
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
