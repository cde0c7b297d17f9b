#pragma once
// The main window's "Prediction" command (tool button and menu item).
#include "core/drawinghistory.h"
#include "prediction/ui/predictionform.h"

class QWidget;
class TDataMod;
struct Lottery;

// Opens the prediction window over the owner, modally, and destroys it when it
// closes. "Add to Panel" hands the predicted digits to `applySelectedNumbers`.
void OpenPrediction(QWidget* owner, const Lottery& lottery, SharedHistory history, TDataMod& dataMod,
                    ApplySelectedNumbersFn applySelectedNumbers);
