/*
 * Builds the prediction window on the stack from the shell's lottery, history and data module, and
 * runs it modally.
 */
#include "predictioncommands.h"

#include "core/ui/shellcontext.h"

void OpenPrediction(QWidget* owner, ShellContext& shell, ApplySelectedNumbersFn applySelectedNumbers) {
    SharedHistory history = shell.drawingsFileHistory();
    PredictionWindow form(owner, shell.lottery(), std::move(history), shell.dataModule(),
                          std::move(applySelectedNumbers));
    form.exec();
}
