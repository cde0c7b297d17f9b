#include "escapekept.h"

#include <array>
#include <utility>

namespace {

using namespace std::string_view_literals;

constexpr std::array kEscapeKeptIn = {
    std::pair{"Tadv1Form"sv, "the advanced editors have no cancel button"sv},
    std::pair{"Tadv2Form"sv, "the advanced editors have no cancel button"sv},
    std::pair{"Tadv3Form"sv, "the advanced editors have no cancel button"sv},
    std::pair{"TftexteditForm"sv, "the text editor has no cancel button"sv},
    std::pair{"TfilteringForm"sv, "only \"Abort\", the close box and the end of the run close it"sv},
    std::pair{"TfilterrepForm"sv, "the report has no cancel button"sv},
    std::pair{"TprogresForm"sv, "the progress window has no close box either"sv},
};

}  // namespace

std::optional<std::string_view> WhyEscapeIsKept(std::string_view windowClass) {
    for (const auto& [kept, why] : kEscapeKeptIn) {
        if (kept == windowClass) return why;
    }
    return std::nullopt;
}
