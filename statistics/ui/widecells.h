#pragma once
// The cells and column titles of grids whose cells may hold texts of many
// thousand characters (a value's skips over a long history, in a column as
// wide as the text, tens of thousands of pixels). Both are drawn only as far
// as they can show, and what shows stays the same.
//
// The item delegate: the size of such a text is laid out once per look (font, features)
// and kept, not again at every measure of the column; and a cell that reaches
// far past the right edge of the grid's viewport lays out and draws only the
// beginning of its text that can show there. What shows stays the same: the
// text is cut only when the whole of it stands on one line, left-aligned,
// unelided, and the cut lies well past the viewport's edge.
#include <QHash>
#include <QProxyStyle>
#include <QSize>
#include <QString>
#include <QStyledItemDelegate>

class LongTextDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Texts shorter than this take the usual way.
    static constexpr qsizetype kLongText = 256;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    // The style's size of a prepared option (initStyleOption done), kept for long texts.
    QSize styledSize(const QStyleOptionViewItem& prepared) const;

    mutable QHash<QString, QSize> sizes_;       // of long texts
    mutable QHash<QString, QSize> shortSizes_;  // of the others
};

// The text a cell of a prepared option draws so that what shows left of
// `visibleRight` (in the option's coordinates) is the same as with its whole
// text, whose one-line width with its margins is `wholeWidth`: the whole
// text, or its beginning up to a margin past `visibleRight`.
QString TextInView(const QStyleOptionViewItem& prepared, int visibleRight, int wholeWidth);

// The style of a grid's column titles: a title much wider than the titles'
// viewport has its background drawn only over the part in view and a margin
// either side (the background is the same all along a title; its edges and
// its text stay where they are). The rest is drawn as the application's style draws it.
class WideTitleStyle : public QProxyStyle {
public:
    WideTitleStyle();
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
};

// The part of a title's rectangle whose background is drawn: within `margin`
// pixels of the viewport's width `viewWidth` (x from 0), the rest left out.
QRect TitlePartInView(const QRect& title, int viewWidth, int margin);
