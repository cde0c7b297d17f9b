#include "statistics/ui/widecells.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QStyle>
#include <QStyleOptionHeaderV2>
#include <algorithm>

namespace {

// Past the viewport's edge the kept text runs on at least this far, and this
// many characters more, so that neither kerning nor the end of the layout
// comes into view.
constexpr qreal kMarginPixels = 256;
constexpr qsizetype kMarginCharacters = 16;
// The cell reaches at least this far past the viewport's edge before its text is cut.
constexpr int kCutFromPixels = 512;

QStyle* StyleOf(const QStyleOptionViewItem& option) {
    return option.widget ? option.widget->style() : QApplication::style();
}

// A text that a cut cannot change before the cut: one paragraph of
// left-to-right characters (Latin-1).
bool CuttableText(const QString& text) {
    for (const QChar c : text) {
        if (c.unicode() >= 0x100 || c == u'\n' || c == u'\r') return false;
    }
    return true;
}

}  // namespace

QString TextInView(const QStyleOptionViewItem& prepared, int visibleRight, int wholeWidth) {
    const QString& text = prepared.text;
    if (text.size() < LongTextDelegate::kLongText || prepared.rect.right() < visibleRight + kCutFromPixels) return text;
    // One line (the whole text fits), not elided, drawn from the left edge.
    if (wholeWidth > prepared.rect.width() || prepared.direction != Qt::LeftToRight) return text;
    if (!(QStyle::visualAlignment(prepared.direction, prepared.displayAlignment) & Qt::AlignLeft)) return text;
    if (!CuttableText(text)) return text;
    const QFontMetricsF metrics(prepared.font);
    const qreal needed = visibleRight - prepared.rect.left() + kMarginPixels;
    qreal reached = 0;
    qsizetype length = 0;
    while (length < text.size() && reached <= needed) reached += metrics.horizontalAdvance(text[length++]);
    length = std::min(text.size(), length + kMarginCharacters);
    return length == text.size() ? text : text.left(length);
}

QSize LongTextDelegate::styledSize(const QStyleOptionViewItem& prepared) const {
    QStyle* style = StyleOf(prepared);
    // A cell with an icon or a check box is measured every time.
    const bool textOnly =
        !(prepared.features & (QStyleOptionViewItem::HasDecoration | QStyleOptionViewItem::HasCheckIndicator));
    if (!textOnly) return style->sizeFromContents(QStyle::CT_ItemViewItem, &prepared, QSize(), prepared.widget);
    // What the style's measure depends on besides the text.
    const QString key = prepared.font.key() + QChar(0) + QString::number(prepared.features.toInt()) + QChar(0) +
                        QString::number(prepared.rect.width()) + QChar(0) +
                        QString::number(static_cast<int>(prepared.decorationPosition)) + QChar(0) +
                        QString::number(static_cast<int>(prepared.direction)) + QChar(0) + prepared.text;
    // Long texts are few and costly; short ones many, and the same ones come back at every refresh.
    const bool isLong = prepared.text.size() >= kLongText;
    QHash<QString, QSize>& sizes = isLong ? sizes_ : shortSizes_;
    if (const auto known = sizes.constFind(key); known != sizes.constEnd()) return *known;
    if (sizes.size() >= (isLong ? 32 : 4096)) sizes.clear();  // the texts of a few refreshes
    const QSize size = style->sizeFromContents(QStyle::CT_ItemViewItem, &prepared, QSize(), prepared.widget);
    sizes.insert(key, size);
    return size;
}

QSize LongTextDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    if (const QVariant hint = index.data(Qt::SizeHintRole); hint.isValid()) return hint.value<QSize>();
    QStyleOptionViewItem prepared = option;
    initStyleOption(&prepared, index);
    return styledSize(prepared);
}

void LongTextDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QStyleOptionViewItem prepared = option;
    initStyleOption(&prepared, index);
    const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
    if (view && prepared.text.size() >= kLongText) {
        QStyleOptionViewItem measured = prepared;
        measured.rect = QRect();  // one line, as the column's measure takes it
        prepared.text = TextInView(prepared, view->viewport()->width(), styledSize(measured).width());
    }
    StyleOf(option)->drawControl(QStyle::CE_ItemViewItem, &prepared, painter, option.widget);
}

QRect TitlePartInView(const QRect& title, int viewWidth, int margin) {
    QRect part = title;
    part.setLeft(std::max(title.left(), -margin));
    part.setRight(std::min(title.right(), viewWidth + margin));
    return part;
}

// The application's style by its name (a proxy owns its base).
WideTitleStyle::WideTitleStyle() : QProxyStyle(QApplication::style()->name()) {}

void WideTitleStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const {
    // Past this the part out of view is left out; the margin keeps the cut edges out of view.
    constexpr int kMargin = 64;
    const auto* header = qobject_cast<const QHeaderView*>(widget);
    const auto* title = qstyleoption_cast<const QStyleOptionHeaderV2*>(option);
    if (element == CE_HeaderSection && header && title && header->orientation() == Qt::Horizontal) {
        const QRect part = TitlePartInView(option->rect, header->viewport()->width(), kMargin);
        if (part != option->rect) {
            QStyleOptionHeaderV2 inView = *title;
            inView.rect = part;
            QProxyStyle::drawControl(element, &inView, painter, widget);
            return;
        }
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}
