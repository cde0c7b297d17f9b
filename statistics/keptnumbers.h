#pragma once
// The kept list of every drawing of a range: its numbers at the ticked
// positions, entry i belonging to the i-th ticked position. Every page of the
// statistics window pairs each entry with its position, so a ticked position
// that a drawing does not reach is an error here, never a silent gap.
#include <span>
#include <stdexcept>
#include <vector>

#include "core/numberlist.h"
#include "statistics/statisticrange.h"

// A ticked position past a drawing's numbers (a bonus position while the
// drawings hold no bonus number).
class PositionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// How a drawing's numbers text is read: trimmed of blanks and control
// characters at both ends (the pages), or as it stands, so that a padded text
// is refused as a number list (the hits-and-skips report).
enum class NumbersReading { Trimmed, AsStored };

class KeptNumbers {
public:
    KeptNumbers(size_t rows, size_t width, std::vector<int> values)
        : rows_(rows), width_(width), values_(std::move(values)) {}
    size_t rows() const { return rows_; }
    size_t width() const { return width_; }
    std::span<const int> row(size_t j) const { return {values_.data() + j * width_, width_}; }

private:
    size_t rows_;
    size_t width_;
    std::vector<int> values_;
};

// The kept lists of every row. A numbers text that is no number list raises
// its ConvertError, a position past a drawing's numbers a PositionError naming
// the drawing and the position; either before anything is returned.
KeptNumbers KeepNumbers(const RangeDrawings& drawings, const IntList& positions,
                        NumbersReading reading = NumbersReading::Trimmed);
