#include "comboaccessible.h"

#include "accessiblefactory.h"
#include "controlnames.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

namespace {

class ComboBoxAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit ComboBoxAccessible(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

    // The drop-down list, then the edit field of an editable box.
    int childCount() const override { return box()->isEditable() ? 2 : 1; }
    QAccessibleInterface* child(int index) const override {
        if (index == 0) return QAccessible::queryAccessibleInterface(box()->view());
        if (index == 1 && box()->isEditable()) return QAccessible::queryAccessibleInterface(box()->lineEdit());
        return nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child) return -1;
        if (child->object() == box()->view()) return 0;
        if (box()->isEditable() && child->object() == box()->lineEdit()) return 1;
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        if (!box()->isEditable()) return nullptr;
        const QLineEdit* edit = box()->lineEdit();
        return QRect(edit->mapToGlobal(QPoint(0, 0)), edit->size()).contains(x, y) ? child(1) : nullptr;
    }
    // The edit field has the keyboard whenever its box has it.
    QAccessibleInterface* focusChild() const override { return box()->isEditable() ? child(1) : nullptr; }

    QString text(QAccessible::Text kind) const override {
        switch (kind) {
            case QAccessible::Name: return box()->isEditable() ? givenName() : box()->currentText();
            case QAccessible::Description: return box()->isEditable() ? QAccessibleWidget::text(kind) : purpose();
            case QAccessible::Value: return box()->isEditable() ? box()->lineEdit()->text() : box()->currentText();
            case QAccessible::Accelerator: return QKeySequence(Qt::Key_Down).toString(QKeySequence::NativeText);
            default: return QAccessibleWidget::text(kind);
        }
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.expandable = true;
        state.expanded = box()->view() && box()->view()->isVisible();
        state.editable = box()->isEditable();
        return state;
    }

    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
        QAccessible::Relation match = QAccessible::AllRelations) const override {
        auto related = QAccessibleWidget::relations(match);
        if (!box()->isEditable()) {
            // A screen reader speaks the label it is labelled by in place of
            // its name, the value: the label's words are its description.
            related.removeIf([](const auto& relation) { return relation.second.testFlag(QAccessible::Label); });
            return related;
        }
        const QLabel* label = LabelOf(box());
        if (!(match & QAccessible::Label) || !label) return related;
        QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(const_cast<QLabel*>(label));
        const bool known = std::any_of(related.cbegin(), related.cend(), [spoken](const auto& relation) {
            return relation.first == spoken && relation.second == QAccessible::Label;
        });
        if (!known) related.append({spoken, QAccessible::Label});
        return related;
    }

    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
    QString localizedActionDescription(const QString& action) const override {
        if (action != showMenuAction() && action != pressAction()) return {};
        return QComboBox::tr("Open the combo box selection popup");
    }
    void doAction(const QString& action) override {
        if (action != showMenuAction() && action != pressAction()) return;
        if (box()->view()->isVisible()) box()->hidePopup();
        else box()->showPopup();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    // A box the user only chooses in has the place of its shown item as its
    // value: a change of it is told as a value change, which a screen reader
    // presents by reading the box again, now named by its new item (Orca
    // drops the name change of a combo box, and Qt 6.4 offers no selection).
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface && !box()->isEditable()) {
            return static_cast<QAccessibleValueInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }
    QVariant currentValue() const override { return box()->currentIndex(); }
    void setCurrentValue(const QVariant&) override {}  // chosen by the user only
    QVariant maximumValue() const override { return std::max(box()->count() - 1, 0); }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }

private:
    QComboBox* box() const { return static_cast<QComboBox*>(widget()); }

    // An editable box: the name given, else the caption of its label; never what it shows.
    QString givenName() const {
        if (!box()->accessibleName().isEmpty()) return box()->accessibleName();
        const QLabel* label = LabelOf(box());
        return label ? NameOfCaption(label->text()) : QString();
    }

    // What a box that is read by its text is for: the description given,
    // else the words of its label, its hint or its page.
    QString purpose() const {
        return box()->accessibleDescription().isEmpty() ? PurposeOf(box()) : box()->accessibleDescription();
    }
};

}  // namespace

void InstallComboBoxAccessible() { InstallAccessible<ComboBoxAccessible, QComboBox>(); }
