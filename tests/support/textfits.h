#pragma once
// Whether the texts a window shows fit their room, as window tests look at it:
// a grid's column titles and the cells in view, a chart's axis labels and
// point labels, each measured with the font it is drawn in.
#include <QAbstractItemModel>
#include <QComboBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRegion>
#include <QScrollBar>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QWidget>

// "title <column>: <text>" and "cell <row>,<column>: <text>" for every column
// title and every cell in view the grid cuts short (after pending fits run);
// the cells of column `mayCut` are not looked at (each is whole in its tool tip).
inline QStringList CutGridTexts(QTableView& grid, int mayCut = -1) {
    QCoreApplication::processEvents();
    QStringList cut;
    const QAbstractItemModel* model = grid.model();
    const QHeaderView* titles = grid.horizontalHeader();
    const int titleMargin = grid.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, titles);
    const int cellMargin = grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid) + 1;
    const QFontMetrics titleMetrics(titles->font());
    QLocale locale = grid.locale();
    locale.setNumberOptions(QLocale::OmitGroupSeparator);  // as the grid shows numbers
    const int firstRow = std::max(grid.rowAt(0), 0);
    int lastRow = grid.rowAt(grid.viewport()->height() - 1);
    if (lastRow < 0) lastRow = model->rowCount() - 1;
    for (int c = 0; c < model->columnCount(); ++c) {
        if (grid.isColumnHidden(c)) continue;
        const QString title = model->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        if (titleMetrics.horizontalAdvance(title) > titles->sectionSize(c) - 2 * titleMargin) {
            cut << QString("title %1: %2 (%3 in %4)")
                       .arg(c)
                       .arg(title)
                       .arg(titleMetrics.horizontalAdvance(title))
                       .arg(titles->sectionSize(c));
        }
        if (c == mayCut) continue;
        const auto* delegate = qobject_cast<const QStyledItemDelegate*>(grid.itemDelegateForIndex(model->index(0, c)));
        for (int r = firstRow; r <= lastRow; ++r) {
            const QModelIndex index = model->index(r, c);
            const QVariant value = index.data(Qt::DisplayRole);
            if (!value.isValid()) continue;
            const QString text = delegate ? delegate->displayText(value, locale) : value.toString();
            const QVariant font = index.data(Qt::FontRole);
            const QFontMetrics metrics(font.isValid() ? font.value<QFont>() : grid.font());
            if (metrics.horizontalAdvance(text) > grid.visualRect(index).width() - 2 * cellMargin) {
                cut << QString("cell %1,%2: %3 (%4 in %5)")
                           .arg(r)
                           .arg(c)
                           .arg(text)
                           .arg(metrics.horizontalAdvance(text))
                           .arg(grid.visualRect(index).width());
            }
        }
    }
    return cut;
}

// "<object name>: <text>" for every shown push button, combo box and one-line
// label of `window` whose caption (a combo box's shown item) is wider than
// the room the control gives it, measured in the control's own font.
inline QStringList CutControlTexts(QWidget& window) {
    QCoreApplication::processEvents();
    QStringList cut;
    const auto note = [&cut](const QWidget& control, const QString& text, int need, int room) {
        if (need > room) cut << QString("%1: %2 (%3 in %4)").arg(control.objectName(), text).arg(need).arg(room);
    };
    for (QPushButton* button : window.findChildren<QPushButton*>()) {
        if (!button->isVisibleTo(&window) || button->text().isEmpty()) continue;
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        if (button->menu()) option.features |= QStyleOptionButton::HasMenu;
        int room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
        if (button->menu()) room -= button->style()->pixelMetric(QStyle::PM_MenuButtonIndicator, &option, button);
        note(*button, button->text(), button->fontMetrics().size(Qt::TextShowMnemonic, button->text()).width(), room);
    }
    for (QComboBox* box : window.findChildren<QComboBox*>()) {
        if (!box->isVisibleTo(&window) || box->isEditable() || box->currentText().isEmpty()) continue;
        QStyleOptionComboBox option;
        option.initFrom(box);
        const int room =
            box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box).width();
        note(*box, box->currentText(), box->fontMetrics().horizontalAdvance(box->currentText()), room);
    }
    for (QLabel* label : window.findChildren<QLabel*>()) {
        if (!label->isVisibleTo(&window) || label->wordWrap() || label->text().isEmpty()) continue;
        if (label->textFormat() == Qt::RichText || Qt::mightBeRichText(label->text())) continue;
        note(*label, label->text(), label->fontMetrics().size(Qt::TextShowMnemonic, label->text()).width(),
             label->contentsRect().width() - 2 * label->margin());
    }
    return cut;
}

// "title <column>: <text>" for every column title a grid's header would cut:
// wider, in the header's bold font (the header draws its titles bold while a
// row is selected), than its section less the margins; with `inViewToo`, also
// every title whose section is not wholly in the grid's view.
inline QStringList TitlesNotShownWhole(QTableView& grid, bool inViewToo = true) {
    QCoreApplication::processEvents();
    QStringList cut;
    const QHeaderView* titles = grid.horizontalHeader();
    const int margin = grid.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, titles);
    QFont bold = titles->font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    for (int c = 0; c < grid.model()->columnCount(); ++c) {
        if (grid.isColumnHidden(c)) continue;
        const QString title = grid.model()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        const int start = titles->sectionViewportPosition(c);
        const int width = titles->sectionSize(c);
        const bool inView = start >= 0 && start + width <= grid.viewport()->width();
        if (metrics.horizontalAdvance(title) > width - 2 * margin || (inViewToo && !inView)) {
            cut << QString("title %1: %2 (%3 in %4 at %5 of %6)")
                       .arg(c)
                       .arg(title)
                       .arg(metrics.horizontalAdvance(title))
                       .arg(width)
                       .arg(start)
                       .arg(grid.viewport()->width());
        }
    }
    return cut;
}

// Whether a control shows whole: shown, and none of it clipped by the panes around it.
inline bool ShownWhole(const QWidget& control) {
    return control.isVisible() && control.visibleRegion() == QRegion(control.rect());
}
