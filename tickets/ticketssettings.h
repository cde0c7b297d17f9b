#pragma once
// The number-selection sections of a lottery folder's "Current_Set.ini":
// the texts that the random and input dialog remembers per mode ("Ramdom" /
// "RamdomNumbers" and "Select" / "SelectNumbers") and the bonus dialog's
// settings ("AddBouns"). Each reader and writer touches only these keys; the
// other sections of the file stay as they are.
#include <string>

// The random and input dialog's two modes.
enum class RandomDialogMode { Random, InputNumbers };

// The remembered text of a mode, "" when the file, section or key is missing.
std::string ReadRandomDialogText(const std::string& iniPath, RandomDialogMode mode);
// Stores the text as typed (untrimmed).
void WriteRandomDialogText(const std::string& iniPath, RandomDialogMode mode, const std::string& text);

// The bonus dialog's settings, as its controls hold them.
struct BonusSettings {
    int countIndex = 0;   // "Count": the count box's item index (0 stands for "1")
    std::string numbers;  // "Bumbers": the numbers edit's text, untrimmed
    bool random = true;   // "RandomChecked": 1 ticked, 0 clear; any non-zero reads as ticked
    bool operator==(const BonusSettings&) const = default;
};
BonusSettings ReadBonusSettings(const std::string& iniPath);
// Writes the three keys in one rewrite of the file.
void WriteBonusSettings(const std::string& iniPath, const BonusSettings& settings);

// All of the number-selection keys as one value.
struct NumberSelectionSettings {
    std::string selectNumbers;  // [Select] SelectNumbers
    std::string ramdomNumbers;  // [Ramdom] RamdomNumbers
    BonusSettings bonus;        // [AddBouns]
    bool operator==(const NumberSelectionSettings&) const = default;
};
NumberSelectionSettings ReadNumberSelectionSettings(const std::string& iniPath);
// Writes every key in one rewrite of the file.
void WriteNumberSelectionSettings(const std::string& iniPath, const NumberSelectionSettings& settings);
