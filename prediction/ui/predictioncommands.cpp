#include "predictioncommands.h"

void OpenPrediction(QWidget* owner, const Lottery& lottery, SharedHistory history, TDataMod& dataMod,
                    ApplySelectedNumbersFn applySelectedNumbers) {
    TPredictionForm form(owner, lottery, std::move(history), dataMod, std::move(applySelectedNumbers));
    form.exec();
}
