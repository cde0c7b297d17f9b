#pragma once
// What assistive technology sees of the items of menu bars and menus: Qt's
// own, but named by the caption as the menu draws it, every mnemonic mark
// gone ("Filters(F)" for "&Filters(&F)"; Qt's own takes the first mark only
// and reads "Filters(&F)"). An item is a menu item, or a separator; one that
// opens a menu has that menu as its child and shows it, the others are
// pressed; its key is its shortcut, else Alt and its mnemonic.

// Makes every item of a menu bar or menu use this description (once per program).
void InstallMenuItemAccessible();
