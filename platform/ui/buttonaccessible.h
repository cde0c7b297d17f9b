#pragma once
// What assistive technology sees of the buttons whose state Qt's own
// description misses: a digit button is a check box that says its selected
// flag as "checked", and the arrow of a tool bar that opens the buttons it
// has no room for does what a click does when it is pressed or toggled (Qt's
// own toggle flips the arrow without opening anything). Both are pressed and
// toggled by a click, so the program's handlers see what a mouse user gives
// them.
class QAbstractButton;

// Makes these buttons use this description (once per program).
void InstallButtonAccessibles();
