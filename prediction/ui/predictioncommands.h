#pragma once
// The main window's "Prediction" command (tool button and menu item).
#include "prediction/ui/predictionwindow.h"

class QWidget;
class ShellContext;

// Opens the prediction window over the owner, modally, and destroys it when it
// closes, on the shell context's lottery and its history as the drawings file
// is now. "Add to Panel" hands the predicted digits to `applySelectedNumbers`.
void OpenPrediction(QWidget* owner, ShellContext& shell, ApplySelectedNumbersFn applySelectedNumbers);
