#pragma once
// Runs a test under a locale that writes numbers with a decimal comma
// (de_DE.UTF-8, which the set-up of ./test generates), and puts the locale
// that was in force back afterwards.
#include <clocale>
#include <string>

class CommaLocale {
public:
    static constexpr const char* kName = "de_DE.UTF-8";

    CommaLocale() {
        const char* before = std::setlocale(LC_ALL, nullptr);
        saved_ = before ? before : "C";
        active_ = std::setlocale(LC_ALL, kName) != nullptr && std::string(std::localeconv()->decimal_point) == ",";
    }
    ~CommaLocale() { std::setlocale(LC_ALL, saved_.c_str()); }
    CommaLocale(const CommaLocale&) = delete;
    CommaLocale& operator=(const CommaLocale&) = delete;

    // False when this machine lacks the locale: a test then fails, telling why.
    bool active() const { return active_; }
    static std::string missingText() {
        return std::string("the locale ") + kName + " is missing; ./test generates it (tools/setup.sh)";
    }

private:
    std::string saved_;
    bool active_ = false;
};
