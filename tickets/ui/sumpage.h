#pragma once
// The "SUM" page of the generation pages: a check box for every digit sum 0
// to 36, Tag = sum + 1.
#include <QWidget>
#include <array>

class QCheckBox;

class SumPage : public QWidget {
    Q_OBJECT
public:
    explicit SumPage(QWidget* parent = nullptr);

    // Shows the sums of a game box item: 0 to 27 for "Pick 3 Games" (item 0),
    // every sum otherwise.
    void layOutForGame(int gameIndex);

    std::array<QCheckBox*, 37> SumCheckBoxes{};  // Tags 1 .. 37: sums 0 .. 36
};
