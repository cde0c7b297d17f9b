#pragma once
// "Drawings Display": the title font, the cell font and the background colour
// of the prediction window's trend grid, chosen on three sample panels.
#include <QAbstractButton>
#include <QColor>
#include <QFont>
#include <functional>
#include <optional>

#include "platform/ui/widgets.h"

class QPushButton;
class PredictionWindow;

// A font with its colour, as the font dialog returns it.
struct FontChoice {
    QFont font;
    QColor color;
};

// A sunken panel that shows its caption in its font and colour on its
// background. It is a button: a click, or Space while it has the focus,
// presses it, and assistive technology presses it as a button.
class SamplePanel : public QAbstractButton {
    Q_OBJECT
public:
    SamplePanel(const QString& caption, QWidget* parent);

    FontChoice fontChoice() const { return {font_, color_}; }
    void setFontChoice(const FontChoice& choice);
    QColor background() const { return background_; }
    void setBackground(const QColor& color);
    QString caption() const { return caption_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString caption_;
    QFont font_;
    QColor color_;
    QColor background_;
};

class DrawingsDisplayWindow : public KeylessDialog {
    Q_OBJECT
public:
    explicit DrawingsDisplayWindow(PredictionWindow* prediction);

    // Shows the trend grid's current title font, cell font and background.
    void onShowing();
    // Lets the user choose the title font and its colour.
    void onTitleFontClicked();
    // Lets the user choose the cell font and its colour.
    void onCellFontClicked();
    // Lets the user choose the background colour.
    void onBackgroundClicked();
    // Puts the default fonts, colours and background back on the samples.
    void onDefaultsClicked();
    // Applies the chosen fonts, colours and background to the trend grid and closes.
    void onOkClicked();
    // Closes without changing the trend grid.
    void onCloseClicked();

    // The font and colour dialogs; tests put scripted answers in their place,
    // each replacement handing back the chooser it replaced. No value means
    // the dialog was cancelled.
    using FontChooser = std::function<std::optional<FontChoice>(QWidget* owner, const FontChoice& start)>;
    using ColorChooser = std::function<std::optional<QColor>(QWidget* owner, const QColor& start)>;
    static FontChooser replaceFontChooser(FontChooser chooser);
    static ColorChooser replaceColorChooser(ColorChooser chooser);
    // Asks the font chooser in place.
    static std::optional<FontChoice> chooseFont(QWidget* owner, const FontChoice& start);

private:
    SamplePanel* titleFontSample_ = nullptr;
    SamplePanel* cellFontSample_ = nullptr;
    SamplePanel* backgroundSample_ = nullptr;
    // Hidden panels holding the defaults.
    SamplePanel* defaultTitleFont_ = nullptr;
    SamplePanel* defaultCellFont_ = nullptr;
    SamplePanel* defaultBackground_ = nullptr;
    QPushButton* defaultsButton_ = nullptr;
    QPushButton* okButton_ = nullptr;
    QPushButton* closeButton_ = nullptr;

    void chooseFontFor(SamplePanel* panel);

    PredictionWindow* prediction_;
    FontChoice fontDialogFont_;  // what the font dialog opens with: its last answer
    static FontChooser fontChooser_;
    static ColorChooser colorChooser_;
};
