#include "positionpanel.h"

#include "app/globals.h"
#include "app/numberlist.h"
#include "app/trim.h"
#include "platform/convert.h"
#include "platform/widgets.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kPick4Game = 1;

std::array<TextList*, 4> SelectedLists() {
    return {&SelectedNumbers1, &SelectedNumbers2, &SelectedNumbers3, &SelectedNumbers4};
}

// The positions' numbers up to the first text that does not parse.
std::array<IntList, 4> ParsePositions(const std::array<const std::string*, 4>& texts) {
    std::array<IntList, 4> lists;
    for (size_t p = 0; p < texts.size(); ++p) {
        try {
            lists[p] = ParseNumberList(std::string(Trim(*texts[p])));
        } catch (const ConvertError&) {
            break;  // this position and the ones after it stay empty
        }
    }
    return lists;
}

}  // namespace

PositionPanel::PositionPanel(QWidget* parent) : QWidget(parent) {
    setObjectName("PositionPage");
    auto* rows = new QVBoxLayout(this);
    rows->setContentsMargins(2, 2, 2, 2);
    rows->setSpacing(2);
    for (int p = 0; p < 4; ++p) {
        auto* row = new QWidget(this);
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(0, 0, 0, 0);
        line->setSpacing(1);
        PositionLabels[p] = new QLabel(QString("Position %1:").arg(p + 1), row);
        PositionLabels[p]->setObjectName(QString("Label%1").arg(p + 1));
        line->addWidget(PositionLabels[p]);
        auto* separator = new QFrame(row);
        separator->setObjectName(QString("Panel1%1").arg(p));
        separator->setFrameShape(QFrame::VLine);
        line->addWidget(separator);
        for (int d = 0; d < 10; ++d) {
            const int tag = 10 * p + d + 1;
            auto* button = new DigitButton(QString::number(d), tag, row);
            button->setObjectName(QString("RzButton%1").arg(tag));
            button->setFixedSize(22, 22);
            DigitButtons[tag - 1] = button;
            line->addWidget(button);
        }
        auto* pickBox = new QComboBox(row);
        pickBox->setObjectName(QString("RzComboBox%1").arg(p + 1));
        pickBox->setFixedWidth(44);
        line->addWidget(pickBox);
        const bool fourth = p == 3;
        auto* input = new QPushButton("Input", row);
        auto* clear = new QPushButton("Clear", row);
        auto* all = new QPushButton("All", row);
        input->setObjectName(fourth ? "RzButton48" : QString("RzButtonInput%1").arg(p + 1));
        clear->setObjectName(fourth ? "RzButton49" : QString("RzButtonClear%1").arg(p + 1));
        all->setObjectName(QString("RzBitBtn%1").arg(p + 1));
        for (auto* b : {input, clear, all}) {
            b->setFixedWidth(36);
            line->addWidget(b);
        }
        if (fourth) {
            auto* assistant = new QPushButton("?", row);
            assistant->setObjectName("RzBitBtn17");
            assistant->hide();
            RzBitBtn17 = assistant;
            line->addWidget(assistant);
        }
        line->addStretch();
        PositionRows[p] = row;
        rows->addWidget(row);
    }
    auto* clearAll = new QPushButton("Clear All", this);
    clearAll->setObjectName("RzButton41");
    rows->addWidget(clearAll, 0, Qt::AlignLeft);

    randomRzComboBox = new QComboBox(this);
    randomRzComboBox->setObjectName("randomRzComboBox");
    randomRzComboBox->addItems({"1", "5", "10", "20", "50", "100", "200"});
    connect(randomRzComboBox, &QComboBox::activated, this, &PositionPanel::randomCountChosen);
    randomRzListBox = new QListWidget(this);
    randomRzListBox->setObjectName("randomRzListBox");
    randomRzListBox->setMaximumHeight(60);
    rows->addWidget(randomRzComboBox, 0, Qt::AlignLeft);
    rows->addWidget(randomRzListBox);
    rows->addStretch();
}

void PositionPanel::layOutForGame(int gameIndex) {
    if (gameIndex != 0 && gameIndex != kPick4Game) return;
    const bool pick4 = gameIndex == kPick4Game;
    PositionRows[3]->setVisible(pick4);
    if (!pick4) RzBitBtn17->hide();
}

void PositionPanel::captionPositionLabels(const QString& word, int gameIndex) {
    if (gameIndex < 0) return;
    const int shown = gameIndex == kPick4Game ? 4 : 3;
    for (int p = 0; p < shown; ++p) PositionLabels[p]->setText(QString("%1 %2:").arg(word).arg(p + 1));
}

void PositionPanel::ApplySelectedNumbers(const std::string& p1, const std::string& p2, const std::string& p3,
                                         const std::string& p4) {
    const std::array<IntList, 4> lists = ParsePositions({&p1, &p2, &p3, &p4});
    const auto selected = SelectedLists();
    for (TextList* list : selected) list->clear();
    for (DigitButton* button : DigitButtons) button->setSelectedDigit(false);
    for (size_t p = 0; p < lists.size(); ++p) {
        for (int n : lists[p]) {
            if (n >= 0 && n <= 9) DigitButtons[10 * p + static_cast<size_t>(n)]->setSelectedDigit(true);
            selected[p]->push_back(std::to_string(n));
        }
    }
    ShowSelectedNumbersInfo();
}

void PositionPanel::ShowSelectedNumbersInfo() {
    // The selected-numbers summary comes with the panel's commands.
}

void PositionPanel::showRandomLines(const std::vector<std::string>& lines) {
    randomRzListBox->clear();
    for (const auto& line : lines) randomRzListBox->addItem(QString::fromStdString(line));
}
