#pragma once
// What assistive technology sees of a combo box. Qt's own description names a
// box on Linux by its current text and leaves its label to a relation that it
// finds only among the box's siblings, so a screen reader says "9/29/2025"
// where it should say "Last Drawn Index". Here a box is named by the name it
// was given or else by the label whose buddy it is, wherever that label sits
// in the window; its value is its current text; it is labelled by that label.
// The rest is as Qt gives it: the drop-down list and the edit field as its
// children, and the action that opens and closes the list.

// Makes every combo box use this description (once per program).
void InstallComboBoxAccessible();
