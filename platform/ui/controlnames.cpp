#include "controlnames.h"

#include "comboaccessible.h"
#include "menuaccessible.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>

namespace {

// A control the user reaches: it takes the focus itself (a tab widget passes
// it to its tab bar, an editable box's edit field to its box), or it is a tool bar.
bool IsControl(const QWidget* widget) {
    if (qobject_cast<const QToolBar*>(widget)) return true;
    if (widget->focusPolicy() == Qt::NoFocus || qobject_cast<const QTabWidget*>(widget)) return false;
    const QWidget* proxy = widget->focusProxy();
    return !proxy || widget->isAncestorOf(proxy);
}

// Buttons, check boxes and link labels are named by their captions, a tab bar
// by its current tab; the rest by nothing of their own.
bool HasName(const QWidget* control) {
    if (!control->accessibleName().isEmpty() || qobject_cast<const QTabBar*>(control)) return true;
    if (const auto* button = qobject_cast<const QAbstractButton*>(control))
        return !NameOfCaption(button->text()).isEmpty();
    if (const auto* label = qobject_cast<const QLabel*>(control)) return !NameOfCaption(label->text()).isEmpty();
    return false;
}

// The caption of the page of a page control that holds the control, if any.
QString PageCaptionOf(const QWidget* control) {
    for (const QWidget* at = control; at; at = at->parentWidget()) {
        const QWidget* stack = at->parentWidget();
        const auto* pages = stack ? qobject_cast<const QTabWidget*>(stack->parentWidget()) : nullptr;
        if (pages && qobject_cast<const QStackedWidget*>(stack)) return pages->tabText(pages->indexOf(at));
    }
    return {};
}

// The edit field of an editable box, which hands the focus to its box, is
// named as its box (the box is polished, and so named, before it).
bool NameAsItsBox(QWidget* control) {
    const auto* box = qobject_cast<const QComboBox*>(control->parentWidget());
    if (!box || box->lineEdit() != control) return false;
    if (control->accessibleName().isEmpty()) {
        QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(const_cast<QComboBox*>(box));
        control->setAccessibleName(spoken->text(QAccessible::Name));
    }
    return true;
}

// A combo box the user only chooses in is named by what it shows; its
// description says what it is for (platform/ui/comboaccessible.h).
bool IsReadByWhatItShows(const QWidget* control) {
    const auto* box = qobject_cast<const QComboBox*>(control);
    return box && !box->isEditable();
}

// Names each control when it is polished, shown or given a hint, if it has no name yet.
class ControlNaming : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            case QEvent::Polish:
            case QEvent::Show:
            case QEvent::ToolTipChange:
                if (watched->isWidgetType()) NameAfterLabelOrHint(static_cast<QWidget*>(watched));
                break;
            default: break;
        }
        return false;
    }
};

}  // namespace

void InstallControlNaming() {
    static QObject* naming = nullptr;
    if (naming || !qApp) return;
    naming = new ControlNaming(qApp);
    qApp->installEventFilter(naming);
    InstallComboBoxAccessible();
    InstallMenuItemAccessible();
}

QString CaptionAsShown(const QString& caption) {
    QString shown;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&' && i + 1 < caption.size()) ++i;
        shown += caption[i];
    }
    return shown;
}

QString NameOfCaption(const QString& caption) {
    QString name = CaptionAsShown(caption).trimmed();
    while (name.endsWith(':') || name.endsWith(QChar(0xFF1A))) name.chop(1);
    return name.trimmed();
}

const QLabel* LabelOf(const QWidget* control) {
    for (const QLabel* label : control->window()->findChildren<QLabel*>()) {
        if (label->buddy() == control) return label;
    }
    return nullptr;
}

QString PurposeOf(const QWidget* control) {
    QString purpose;
    if (const QLabel* label = LabelOf(control)) purpose = NameOfCaption(label->text());
    if (purpose.isEmpty() && qobject_cast<const QToolBar*>(control)) purpose = NameOfCaption(control->windowTitle());
    if (purpose.isEmpty()) purpose = NameOfCaption(control->toolTip());
    if (purpose.isEmpty()) purpose = NameOfCaption(PageCaptionOf(control));
    return purpose;
}

void NameAfterLabelOrHint(QWidget* control) {
    if (NameAsItsBox(control) || IsReadByWhatItShows(control)) return;
    if (!IsControl(control) || HasName(control)) return;
    const QString name = PurposeOf(control);
    if (!name.isEmpty()) control->setAccessibleName(name);
}
