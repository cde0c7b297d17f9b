/*
 * Edits one condition item for a group of kinds, each shown with its own row of controls above the
 * shared condition edit. The constructor builds every extra control hidden and lays them all out
 * in one grid; Configure then picks the rows for the kind and fills the sub-kind or range boxes.
 * itemFields and assistantItem read the boxes' current texts back out, and showItemHead puts a
 * loaded item into whichever controls match itemKind_.
 */
#include "editors/ui/adv1form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

#include "editors/conditionkinds.h"
#include "editors/ui/editorwidgets.h"
#include "platform/ui/guard.h"

namespace {

// Editable, so a bound can be typed as well as picked; both range boxes are built this way.
QComboBox* RangeBox(const char* name, QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->setEditable(true);
    box->setMaxVisibleItems(20);
    QFont bold = box->font();
    bold.setBold(true);
    box->setFont(bold);
    return box;
}

// Selects the item whose text is `text`; no selection (and an empty box) when none is.
void SelectItemText(QComboBox* box, const std::string& text) {
    box->setCurrentIndex(box->findText(QString::fromStdString(text), Qt::MatchExactly | Qt::MatchCaseSensitive));
}

}  // namespace

Tadv1Form::Tadv1Form(QWidget* owner, const EditorContext& context)
    : ItemEditorForm(owner, context, "Label1", "Filtering Contain Positions:") {
    setObjectName("adv1Form");
    setWindowTitle("adv1Form");
    seLabel = new QLabel("Select:", editorPage);
    seLabel->setObjectName("seLabel");
    subKindComboBox = new QComboBox(editorPage);
    subKindComboBox->setObjectName("fnameRzComboBox");
    QFont bold = subKindComboBox->font();
    bold.setBold(true);
    subKindComboBox->setFont(bold);
    seLabel->setBuddy(subKindComboBox);
    intervaltcLabel = new QLabel("Rang", editorPage);
    intervaltcLabel->setObjectName("intervaltcLabel");
    Intervalt1ComboBox = RangeBox("Intervalt1ComboBox", editorPage);
    intervaltc2Label = new QLabel("----", editorPage);
    intervaltc2Label->setObjectName("intervaltc2Label");
    Intervalt2ComboBox = RangeBox("Intervalt2ComboBox", editorPage);
    intervaltcLabel->setBuddy(Intervalt1ComboBox);
    // Configure later shows only the rows its kind uses.
    for (QWidget* hidden : std::initializer_list<QWidget*>{numbersEdit, selectNumbersButton, seLabel, subKindComboBox,
                                                           intervaltc2Label, Intervalt1ComboBox, Intervalt2ComboBox}) {
        hidden->hide();
    }
    // activated fires only on a user's choice, so filling the box in Configure does not move the
    // focus.
    connect(subKindComboBox, &QComboBox::activated, this, [this] { Guarded([this] { onSubKindActivated(); }); });

    auto* item = new QGridLayout;
    item->addWidget(seLabel, 0, 0);
    item->addWidget(subKindComboBox, 0, 1, 1, 3);
    item->addWidget(intervaltcLabel, 1, 0);
    item->addWidget(Intervalt1ComboBox, 1, 1);
    item->addWidget(intervaltc2Label, 1, 2);
    item->addWidget(Intervalt2ComboBox, 1, 3);
    item->addWidget(numberLabel, 2, 0);
    item->addWidget(numbersEdit, 2, 1, 1, 2);
    item->addWidget(selectNumbersButton, 2, 3);
    item->addWidget(tjLabel, 3, 0);
    item->addWidget(fconditionEdit, 3, 1, 1, 2);
    item->addWidget(assistantButton, 3, 3);
    item->addWidget(Label4, 4, 1, 1, 3);
    item->setRowStretch(5, 1);
    layOutItemPage(item);
    // One chain over every control, hidden ones included; Qt skips hidden widgets when tabbing.
    SetTabOrderChain({fconditionEdit,       seposCheckList,       selectAllPositionsButton,
                      clearPositionsButton, subKindComboBox,      Intervalt1ComboBox,
                      Intervalt2ComboBox,   numbersEdit,          selectNumbersButton,
                      assistantButton,      addItemButton,        replaceItemButton,
                      deleteItemButton,     deleteAllItemsButton, editItemsButton,
                      conListBox,           CheckRight,           ComboRight,
                      saveListButton,       loadListButton,       okButton,
                      closeButton,          videoTutorialButton});
    fconditionEdit->setFocus();
}

void Tadv1Form::Configure(int kind) {
    setKind(kind);
    setWindowTitle(QString::fromStdString(ConditionKindName(kind)));
    // Kinds 22 to 24 choose a sub-kind, 25 a low-high range and 26 and 27 a number list; kind 27
    // also drops the condition row below.
    const bool subKinds = kind >= 22 && kind <= 24;
    const bool range = kind == 25;
    const bool numbers = kind == 26 || kind == 27;
    for (QWidget* w : std::initializer_list<QWidget*>{seLabel, subKindComboBox}) w->setVisible(subKinds);
    for (QWidget* w :
         std::initializer_list<QWidget*>{intervaltcLabel, Intervalt1ComboBox, intervaltc2Label, Intervalt2ComboBox}) {
        w->setVisible(range);
    }
    for (QWidget* w : std::initializer_list<QWidget*>{numberLabel, numbersEdit, selectNumbersButton})
        w->setVisible(numbers);
    for (QWidget* w : std::initializer_list<QWidget*>{tjLabel, fconditionEdit, Label4, assistantButton})
        w->setVisible(kind != 27);
    if (subKinds) {
        // Cleared first so that configuring again does not add the names twice; the list depends
        // on the lottery's matchCount.
        subKindComboBox->clear();
        for (const std::string& name : OfferedSubKindNames(kind, context_.lottery.matchCount)) {
            subKindComboBox->addItem(QString::fromStdString(name));
        }
        subKindComboBox->setCurrentIndex(0);
    }
    if (range) {
        for (QComboBox* box : {Intervalt1ComboBox, Intervalt2ComboBox}) {
            // Each box lists 0 to fromNumber; with fromNumber 35 that is 36 items, the low bound
            // starting at "0" and the high at "4".
            for (int n = 0; n <= context_.lottery.fromNumber; ++n) box->addItem(QString::number(n));
        }
        Intervalt1ComboBox->setCurrentIndex(0);
        Intervalt2ComboBox->setCurrentIndex(4);
    }
}

// Choosing a sub-kind hands the focus straight to the condition edit, where the item is typed
// next.
void Tadv1Form::onSubKindActivated() { fconditionEdit->setFocus(); }

ItemFields Tadv1Form::itemFields() const {
    ItemFields fields = ItemEditorForm::itemFields();
    // All three texts are read whatever the kind, on top of the base fields from ItemEditorForm.
    fields.subKind = subKindComboBox->currentText().toStdString();
    fields.low = Intervalt1ComboBox->currentText().toStdString();
    fields.high = Intervalt2ComboBox->currentText().toStdString();
    return fields;
}

void Tadv1Form::showItemHead(const LoadedItem& item) {
    // Range items match low and high against the listed texts separately, so a bound that is not
    // listed leaves only that box unselected. Other kinds, number lists among them, show the head
    // in numbersEdit.
    switch (itemKind_) {
        case ItemKind::SubKind: SelectItemText(subKindComboBox, item.head); break;
        case ItemKind::Range:
            SelectItemText(Intervalt1ComboBox, item.low);
            SelectItemText(Intervalt2ComboBox, item.high);
            break;
        default: numbersEdit->setText(QString::fromStdString(item.head)); break;
    }
}

AssistantItem Tadv1Form::assistantItem() const {
    AssistantItem item;
    // currentIndex is -1 when the sub-kind box holds nothing, as it does for kinds outside 22 to
    // 24.
    item.subKindIndex = subKindComboBox->currentIndex();
    item.rangeLow = Intervalt1ComboBox->currentText().toStdString();
    item.rangeHigh = Intervalt2ComboBox->currentText().toStdString();
    item.numbers = numbersEdit->text().toStdString();
    return item;
}
