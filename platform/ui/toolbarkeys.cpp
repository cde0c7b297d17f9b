#include "toolbarkeys.h"

#include "readablecolours.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOption>
#include <QToolBar>
#include <QToolButton>

namespace {

// The contrast a focus mark needs against what it is drawn on.
constexpr double kFocusMarkContrast = 3.0;

// The tool bar's buttons show the focus as a frame in the selection colour,
// two pixels wide, that stands out from the bar: the style's own mark on a
// flat button is a pale tint next to nothing at all.
class FocusFrameStyle : public QProxyStyle {
public:
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element != PE_FrameFocusRect) return QProxyStyle::drawPrimitive(element, option, painter, widget);
        const QPalette& palette = option->palette;
        const QColor frame =
            ReadableUnder(palette.color(QPalette::Highlight), palette.color(QPalette::Window), kFocusMarkContrast);
        painter->save();
        painter->setPen(QPen(frame, 2));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(QRectF(option->rect).adjusted(-1, -1, 1, 1));  // round the caption, clear of it
        painter->restore();
    }
};

// Keeps the bar's controls in the Tab chain in the order they show, as the
// bar moves buttons between itself and the arrow's part of it.
class ToolBarTabChain : public QObject {
public:
    ToolBarTabChain(QToolBar& bar, QWidget& firstOfPanes)
        : QObject(&bar),
          bar_(bar),
          firstOfPanes_(&firstOfPanes),
          arrow_(bar.findChild<QToolButton*>("qt_toolbar_ext_button")) {
        for (QAction* action : bar.actions()) {
            if (auto* button = qobject_cast<QToolButton*>(bar.widgetForAction(action))) buttons_ << button;
        }
        QList<QPointer<QToolButton>> controls = buttons_;
        if (arrow_) controls << arrow_;
        auto* focusFrame = new FocusFrameStyle;
        focusFrame->setParent(this);
        for (QToolButton* control : controls) {
            control->setFocusPolicy(Qt::TabFocus);
            control->setStyle(focusFrame);
            control->installEventFilter(this);
        }
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { closeWhenLeft(now); });
        chain();
    }

protected:
    // The bar shows or hides several buttons in one layout: the chain is
    // made again once, after it.
    bool eventFilter(QObject*, QEvent* event) override {
        if ((event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent) && !chainPending_) {
            chainPending_ = true;
            QMetaObject::invokeMethod(
                this,
                [this] {
                    chainPending_ = false;
                    chain();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    bool open() const { return arrow_ && arrow_->isChecked(); }

    // The buttons on the bar, the arrow, the buttons the arrow shows; while
    // the arrow has opened the bar, its buttons keep the order they had.
    void chain() {
        if (!firstOfPanes_ || open()) return;
        QList<QWidget*> order;
        for (QToolButton* button : buttons_) {
            if (button && !button->isHidden()) order << button;
        }
        if (arrow_) order << arrow_;
        for (QToolButton* button : buttons_) {
            if (button && button->isHidden()) order << button;
        }
        QWidget* previous = controlBefore(*firstOfPanes_);
        for (QWidget* control : order) {
            if (previous) QWidget::setTabOrder(previous, control);
            previous = control;
        }
    }

    // The control Tab leaves for `control`, the bar's own left out: the chain
    // goes on after a widget that takes the focus only.
    QWidget* controlBefore(QWidget& control) const {
        for (QWidget* at = control.previousInFocusChain(); at && at != &control; at = at->previousInFocusChain()) {
            if (at->focusPolicy() != Qt::NoFocus && !bar_.isAncestorOf(at)) return at;
        }
        return nullptr;
    }

    void closeWhenLeft(QWidget* now) {
        if (open() && !(now && bar_.isAncestorOf(now))) arrow_->click();
    }

    QToolBar& bar_;
    QPointer<QWidget> firstOfPanes_;
    QPointer<QToolButton> arrow_;
    QList<QPointer<QToolButton>> buttons_;
    bool chainPending_ = false;
};

}  // namespace

void ReachByTab(QToolBar& bar, QWidget& firstOfPanes) { new ToolBarTabChain(bar, firstOfPanes); }
