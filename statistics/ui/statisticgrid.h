#pragma once
// A grid of the statistics window: a grid whose first columns may be frozen
// (they stay in view when the grid scrolls sideways and never take the
// focus), whose cells can be coloured by their value, and whose font and title
// font follow the window's zoom and font tools. Column widths are minimums
// that grow to show the titles and the cells in view whole (ColumnFit).
#include "platform/ui/gridview.h"
#include <QColor>
#include <QString>
#include <functional>
#include <optional>

class ColumnFit;

class StatisticGrid : public GridView {
    Q_OBJECT
public:
    // The text colour of a cell, or std::nullopt for the grid's own.
    using TextColour = std::function<std::optional<QColor>(int column, const QString& text)>;

    // The look of the form: "MS Sans Serif", 9 points, navy text.
    static constexpr int kFormFontSize = 9;
    static inline const QString kFormFontName = "MS Sans Serif";

    // Shows `shown` (owned elsewhere; several grids may share one). Over a
    // dataset's model the grid's current row and the dataset's cursor keep in step.
    StatisticGrid(QAbstractItemModel* shown, const QString& name, int frozenColumns, QWidget* parent = nullptr);

    int frozenColumns() const { return frozen_; }
    // The column of the focused cell; without rows, the column that would be
    // focused (-1 before any).
    int focusedColumn() const;
    // Puts the focus on the first column that is not frozen, in the current row.
    void focusFirstFreeColumn();

    void setFocusBackground(const QColor& colour) { focusBackground_ = colour; }
    const QColor& focusBackground() const { return focusBackground_; }
    void setTextColour(TextColour colour) { textColour_ = std::move(colour); }
    std::optional<QColor> textColourOf(int column, const QString& text) const;

    // Font sizes in points as the tools set them (0 and below show as 1 point).
    int fontSize() const { return fontSize_; }
    int titleFontSize() const { return titleFontSize_; }
    const QString& fontName() const { return fontName_; }
    const QString& titleFontName() const { return titleFontName_; }
    void setFontSize(int size);
    void setTitleFontSize(int size);
    void setFontName(const QString& name);
    void setTitleFontName(const QString& name);
    QColor background() const;
    void setBackground(const QColor& colour);

    // Shows every column, each wide enough for its title.
    void resetColumns();

    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

signals:
    // A left click on a data cell, after the focus has moved.
    void cellClicked(int column);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void updateGeometries() override;

private:
    void buildFrozenView();
    void updateFrozenView();
    void followFrozenColumn(int column);
    int frozenWidth() const;
    void applyFont();
    void applyTitleFont();
    void keepFocusOffFrozen(const QModelIndex& current, const QModelIndex& previous);

    int frozen_;
    QColor focusBackground_;
    TextColour textColour_;
    int fontSize_ = kFormFontSize;
    int titleFontSize_ = kFormFontSize;
    QString fontName_ = kFormFontName;
    QString titleFontName_ = kFormFontName;
    bool movingFocus_ = false;
    bool resettingColumns_ = false;
    int focusColumn_ = -1;
    GridView* frozenView_ = nullptr;  // the frozen columns, over the grid's left side
    ColumnFit* fit_ = nullptr;        // column widths are minimums that grow to their text (made once the model is set)
};
