#pragma once
// Small widget helpers shared by the windows.
#include <QPushButton>
#include <QString>

class QWidget;

// A control's hint: shown as its tool tip and, while the mouse is over it, on the status line.
void SetHint(QWidget* widget, const QString& hint);

// The family tag by which buttons and check boxes of one family are told apart.
void SetTag(QObject* object, int tag);
int TagOf(const QObject* object);

// A digit button: a push button with a real selected flag, shown by its font
// colour (17919 when selected, black when not, unless another colour is given).
class DigitButton : public QPushButton {
    Q_OBJECT
public:
    DigitButton(const QString& caption, int tag, QWidget* parent = nullptr);
    bool isSelectedDigit() const { return selected_; }
    void setSelectedDigit(bool selected, int selectedTColor = 17919);

private:
    bool selected_ = false;
};
