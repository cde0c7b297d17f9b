#pragma once
// What assistive technology sees of the tabs of a page control
// (platform/ui/pagecontrol.h): Qt's own, but a tab that is hidden is neither
// showing nor visible (Qt 6.4 reports every tab as showing, so a screen
// reader offered the pages that have no tab). The tab list is named by its
// current tab; its children are its tabs, each named by its caption as drawn,
// then the buttons that scroll the tabs; a tab is pressed to show its page.

// Makes the tabs of every page control use this description (once per program).
void InstallPageTabsAccessible();
