#pragma once
// Names for assistive technology. A control that takes the focus, and a tool
// bar, is read by its name. Buttons, check boxes and labels are named by
// their captions, a tab bar by its tab; a table, list, edit field, date box,
// combo box, chart or tool bar that has no name of its own is named, as it is
// first polished, shown or given a hint: after the label whose buddy it is,
// else after its hint (its tool tip), else after the page it fills. A control
// whose hint changes with what it shows, or that shares its page with others,
// is given its name by its owner. The edit field of an editable combo box is
// named as its box. A combo box the user only chooses in is named by what it
// shows, and what it is for (found the same way) is its description
// (platform/ui/comboaccessible.h). The items of menus are named by their
// captions as drawn (platform/ui/menuaccessible.h).
#include <QString>

class QLabel;
class QWidget;

// Names the program's controls from now on (once per program).
void InstallControlNaming();
// A caption as it is drawn: "&" marks a mnemonic and is not shown, "&&" shows as "&".
QString CaptionAsShown(const QString& caption);
// The name a label's caption gives: without its mnemonic marks, blanks and closing colon.
QString NameOfCaption(const QString& caption);
// What `control` is for: the words of its label, else a tool bar's title, its
// hint or the caption of the page it fills; empty when none says.
QString PurposeOf(const QWidget* control);
// Names `control` after its label or hint when it has no name yet.
void NameAfterLabelOrHint(QWidget* control);
// The label whose buddy `control` is, anywhere in its window, if any.
const QLabel* LabelOf(const QWidget* control);
