#pragma once
// What assistive technology sees of a combo box. A box the user only chooses
// in is named by what it shows, as Qt names it on Linux and as every screen
// reader there expects; what it is for is its description: the description
// it was given, else the words of the label whose buddy it is (wherever that
// label sits in the window), else its hint or its page. It is labelled by no
// label, since a screen reader speaks such a label in place of its name,
// losing what it shows; the label keeps its mnemonic. An editable box is
// named by the name it was given or else by its label, by which it is
// labelled, and reads out its text through its edit field. Its value is its
// text; a box the user only chooses in also tells the place of its shown item
// as a number, so that a screen reader hears a choice made with the arrows on
// the closed box. The rest is as Qt gives it: the drop-down list and the edit
// field as its children, and the action that opens and closes the list.

// Makes every combo box use this description (once per program).
void InstallComboBoxAccessible();
