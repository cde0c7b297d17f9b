// The main window's filter side: the filter grids, their commands and the
// default-conditions builder.
#include "app/mainwindow.h"

void TfrmMaim::installFilterUi(QWidget* /*baseFiltersPage*/, QWidget* /*advancedFiltersPage*/) {}

void TfrmMaim::BuildDefaultConditions(int /*n*/) {}
