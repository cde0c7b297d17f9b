#include "sumpage.h"

#include "platform/widgets.h"

#include <QCheckBox>
#include <QGridLayout>

namespace {
constexpr int kPick3HighestTag = 28;  // sum 27
}

SumPage::SumPage(QWidget* parent) : QWidget(parent) {
    setObjectName("SumPage");
    auto* grid = new QGridLayout(this);
    grid->setSpacing(2);
    for (int sum = 0; sum <= 36; ++sum) {
        auto* box = new QCheckBox(QString::number(sum), this);
        box->setObjectName(QString("SumCheckBox%1").arg(sum));
        SetTag(box, sum + 1);
        SumCheckBoxes[sum] = box;
        grid->addWidget(box, sum / 6, sum % 6);
    }
}

void SumPage::layOutForGame(int gameIndex) {
    if (gameIndex != 0 && gameIndex != 1) return;
    const bool pick4 = gameIndex == 1;
    for (QCheckBox* box : SumCheckBoxes) box->setVisible(pick4 || TagOf(box) <= kPick3HighestTag);
}
