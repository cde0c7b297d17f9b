/*
 * Loads and stores the prediction window's settings through the one key table that Keys builds, so
 * reading and writing always cover the same keys in the same order. Keys binds each key name to a
 * field of a given PredictionSettings by address; ReadSettings fills the bound fields, and
 * WriteSettings writes them out.
 */
#include "predictionsettings.h"

#include "platform/inifile.h"

namespace {

constexpr const char* kSection = "LotteryParam";

// Every key in the order it is written.
std::vector<IniSetting> Keys(PredictionSettings& s) {
    using Use = IniSetting::Use;
    // "DraingsIndex1" and "2" are the keys the files have always had: kept on purpose.
    return {{kSection, "DraingsIndex1", &s.drawingsIndex1, Use::WriteOnly},
            {kSection, "DraingsIndex2", &s.drawingsIndex2, Use::WriteOnly},
            {kSection, "Formulaindex", &s.formulaIndex},
            {kSection, "Precount", &s.precountIndex},
            {kSection, "Pre", &s.memoLines[0]},
            {kSection, "Pre_1", &s.memoLines[1]},
            {kSection, "Pre_2", &s.memoLines[2]},
            {kSection, "Pre_3", &s.memoLines[3]},
            {kSection, "digitRadioButton", &s.digit},
            {kSection, "signRadioButton", &s.sign},
            {kSection, "signComboBox", &s.signIndex},
            {kSection, "DBGridEh-Title-Font-Size", &s.titleFontSize},
            {kSection, "DBGridEh-Title-Font-Name", &s.titleFontName},
            {kSection, "DBGridEh-Title-Font-Color", &s.titleFontColor},
            {kSection, "DBGridEh-Font-Size", &s.fontSize},
            {kSection, "DBGridEh-Font-Name", &s.fontName},
            {kSection, "DBGridEh-Font-Color", &s.fontColor},
            {kSection, "DBGridEh-Color", &s.gridColor}};
}

}  // namespace

PredictionSettings ReadPredictionSettings(const std::string& iniPath) {
    PredictionSettings s;
    // Keys(s) points into the local s, so the read fills s in place before it is returned; a key
    // that is absent leaves the field's default.
    ReadSettings(iniPath, Keys(s));
    return s;
}

void WritePredictionSettings(const std::string& iniPath, const PredictionSettings& settings) {
    // Keys takes a non-const reference, so the caller's settings are copied first and the caller's
    // value is never touched.
    PredictionSettings s = settings;
    // The table built from the copy is used only within this call, while the copy is still alive.
    WriteSettings(iniPath, Keys(s));
}
