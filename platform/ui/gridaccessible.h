#pragma once
// What assistive technology sees of a grid (GridView): a table whose children
// are, row by row, a header row (a corner, then the title of each shown
// column) and each data row (its row indicator, then its cells in the shown
// columns). A cell with a check box is a check box, ticked or not.
class GridView;
class QModelIndex;

// Makes every grid use this description (once per program).
void InstallGridAccessible();
// The child number of the cell at `index` (-1 for a cell of a hidden column).
int GridChildIndex(const GridView& grid, const QModelIndex& index);
