#pragma once
// The program-wide state that the windows read.
// Set by the main window's loaders; plain data, no display.
#include <string>

#include "core/numberlist.h"

// The filter assistant's answer to the editor that opened it.
inline std::string AssistantConditionText;
// True while the single statistics window exists.
inline bool StatisticFormShown = false;
