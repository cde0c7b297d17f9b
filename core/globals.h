#pragma once
// The program-wide state that the windows read.
// Set by the main window's loaders; plain data, no display.
#include <string>

#include "core/numberlist.h"

// True while the single statistics window exists.
inline bool StatisticFormShown = false;
