/*
 * Lets the user set the trend grid's title font, cell font and background colour on three
 * clickable sample panels, and hands the result to the prediction window on Ok. The samples are
 * loaded from the window's TrendGridLook at the first show. Each font or colour pick goes through
 * a static chooser: a Qt-based dialog at first, which replaceFontChooser and replaceColorChooser
 * can swap while returning the one they displace. Three hidden panels hold the default look for
 * the Default button. Close leaves the window's look as it was.
 */
#include "drawingsdisplaywindow.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QVBoxLayout>
#include <qdrawutil.h>
#include <utility>

#include "platform/ui/guard.h"
#include "platform/ui/tcolor.h"
#include "prediction/ui/predictiongrids.h"
#include "prediction/ui/predictionwindow.h"

namespace {

// "MS Sans Serif" at 8 points, the dialog's font and the font dialog's first font.
QFont DialogFont() {
    QFont font("MS Sans Serif");
    font.setPointSize(8);
    return font;
}

// The font dialog with the font's colour beside it.
class FontAndColorDialog : public QDialog {
public:
    // The colour lives in color_ beside the embedded QFontDialog, which knows no colour; choice()
    // combines the two.
    FontAndColorDialog(QWidget* owner, const FontChoice& start) : QDialog(owner), color_(start.color) {
        setWindowTitle("Font");
        fonts_ = new QFontDialog(start.font, this);
        // With NoButtons and the Qt::Widget flag, the font dialog becomes a plain child laid out
        // in this dialog, whose button box provides Ok and Cancel; the non-native dialog is what
        // makes embedding possible.
        fonts_->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
        fonts_->setWindowFlags(Qt::Widget);
        // Escape inside the font lists rejects the embedded font dialog (a
        // dialog of its own, which would only hide): it cancels this one.
        connect(fonts_, &QDialog::rejected, this, &QDialog::reject);
        colorButton_ = new QPushButton("Color...", this);
        // Kept from being an auto-default button so that Enter still triggers the button box's Ok.
        colorButton_->setAutoDefault(false);
        showColor();
        connect(colorButton_, &QPushButton::clicked, this, [this] {
            const QColor chosen = QColorDialog::getColor(color_, this, "Color");
            // A cancelled colour dialog returns an invalid colour, which keeps the previous one.
            if (chosen.isValid()) color_ = chosen;
            showColor();
        });
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(fonts_);
        layout->addWidget(colorButton_, 0, Qt::AlignLeft);
        layout->addWidget(buttons);
    }
    FontChoice choice() const { return {fonts_->currentFont(), color_}; }

private:
    void showColor() {
        // The button text is painted in the chosen colour as its preview, and the colour's name
        // becomes its accessible description.
        colorButton_->setStyleSheet(QString("color: %1;").arg(color_.name()));
        colorButton_->setAccessibleDescription(color_.name());
    }
    QFontDialog* fonts_;
    QPushButton* colorButton_;
    QColor color_;
};

std::optional<FontChoice> RunFontDialog(QWidget* owner, const FontChoice& start) {
    FontAndColorDialog dialog(owner, start);
    // Anything but Accepted, including Cancel and Escape, yields nullopt, which leaves the calling
    // sample as it was.
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.choice();
}

std::optional<QColor> RunColorDialog(QWidget* owner, const QColor& start) {
    const QColor chosen = QColorDialog::getColor(start, owner, "Color");
    if (!chosen.isValid()) return std::nullopt;
    return chosen;
}

}  // namespace

// Static choosers shared by every instance, starting as the Qt dialogs defined above.
DrawingsDisplayWindow::FontChooser DrawingsDisplayWindow::fontChooser_ = RunFontDialog;
DrawingsDisplayWindow::ColorChooser DrawingsDisplayWindow::colorChooser_ = RunColorDialog;

DrawingsDisplayWindow::FontChooser DrawingsDisplayWindow::replaceFontChooser(FontChooser chooser) {
    // std::exchange installs the new chooser and hands back the old one, so a caller can put it
    // back afterwards.
    return std::exchange(fontChooser_, std::move(chooser));
}

DrawingsDisplayWindow::ColorChooser DrawingsDisplayWindow::replaceColorChooser(ColorChooser chooser) {
    return std::exchange(colorChooser_, std::move(chooser));
}

std::optional<FontChoice> DrawingsDisplayWindow::chooseFont(QWidget* owner, const FontChoice& start) {
    // The font picks go through this wrapper, while the background click calls colorChooser_
    // directly.
    return fontChooser_(owner, start);
}

// ------------------------------------------------------------------ sample panel

SamplePanel::SamplePanel(const QString& caption, QWidget* parent) : QAbstractButton(parent), caption_(caption) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);  // laid out as the panel it looks like
    // StrongFocus lets the panel take focus by Tab or click, which the paint code shows with a
    // focus frame.
    setFocusPolicy(Qt::StrongFocus);
    setMinimumHeight(24);
    setCursor(Qt::PointingHandCursor);
}

void SamplePanel::setFontChoice(const FontChoice& choice) {
    font_ = choice.font;
    color_ = choice.color;
    // update only schedules a repaint; paintEvent draws with the new font and colour.
    update();
}

void SamplePanel::setBackground(const QColor& color) {
    background_ = color;
    update();
}

void SamplePanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect inside = rect().adjusted(1, 1, -1, -1);
    // Panels that were never given a background, such as the two font samples, show the palette's
    // window colour.
    painter.fillRect(inside, background_.isValid() ? background_ : palette().color(QPalette::Window));
    painter.setFont(font_);
    painter.setPen(color_);
    painter.drawText(inside, Qt::AlignCenter, caption_);
    // The sunken one-pixel shade panel is drawn after the text, on the border ring outside
    // `inside`.
    qDrawShadePanel(&painter, rect(), palette(), true, 1);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        // Inset once more so the focus frame stays inside the shaded border.
        focus.rect = inside.adjusted(1, 1, -1, -1);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

// ------------------------------------------------------------------ the dialog

DrawingsDisplayWindow::DrawingsDisplayWindow(PredictionWindow* prediction)
    : KeylessDialog(prediction), prediction_(prediction), fontDialogFont_{DialogFont(), QColor(Qt::black)} {
    // onShowing is registered for the first show instead of running here, so the samples show the
    // look as it stands when the dialog opens.
    onFirstShow([this] { onShowing(); });
    setUpFixed("drdisForm", "Drawings Display", {287, 188});

    auto* page = new QGroupBox("Drawings Display Set ", this);
    titleFontSample_ = new SamplePanel("Title Font", page);
    titleFontSample_->setObjectName("tfPanel");
    cellFontSample_ = new SamplePanel("Drawings Font", page);
    cellFontSample_->setObjectName("dfPanel");
    backgroundSample_ = new SamplePanel(QString(), page);
    backgroundSample_->setObjectName("bcPanel");
    // Shown until onShowing replaces it with the window's current background.
    backgroundSample_->setBackground(TColorToQColor(kPredictionBoxTColor));
    auto* rows = new QGridLayout(page);
    const std::pair<const char*, SamplePanel*> samples[] = {{"Title Font:", titleFontSample_},
                                                            {"Drawings Font:", cellFontSample_},
                                                            {"Background Color:", backgroundSample_}};
    int row = 0;
    for (const auto& [caption, panel] : samples) {
        auto* label = new QLabel(caption, page);
        label->setBuddy(panel);
        // The accessible name drops the colon, giving "Title Font", "Drawings Font" and
        // "Background Color".
        panel->setAccessibleName(QString(caption).remove(':'));
        rows->addWidget(label, row, 0);
        // Each pair goes on its own grid row, label in column 0 and panel in column 1.
        rows->addWidget(panel, row++, 1);
    }

    // The defaults: the dialog's own font in the window-text colour, the red
    // cell font, the window's box colour.
    defaultTitleFont_ = new SamplePanel("Title Font", this);
    defaultTitleFont_->setObjectName("Panel3");
    // The default title colour is the palette's window-text colour at construction time.
    defaultTitleFont_->setFontChoice({DialogFont(), palette().color(QPalette::WindowText)});
    defaultCellFont_ = new SamplePanel("Drawings Font", this);
    defaultCellFont_->setObjectName("Panel2");
    defaultCellFont_->setFontChoice({DialogFont(), TColorToQColor(TColors::Red)});
    defaultBackground_ = new SamplePanel(QString(), this);
    defaultBackground_->setObjectName("Panel1");
    defaultBackground_->setBackground(TColorToQColor(kPredictionBoxTColor));
    // Kept hidden; they exist only as the store that onDefaultsClicked copies from.
    for (SamplePanel* hidden : {defaultTitleFont_, defaultCellFont_, defaultBackground_}) hidden->hide();

    defaultsButton_ = NamedButton("Default(&D)", "RzBitBtn1", this);
    okButton_ = NamedButton("Ok(&S)", "RzBitBtn2", this);
    closeButton_ = NamedButton("Close(&C)", "RzBitBtn3", this);
    const auto on = [this](auto* sender, auto signal, void (DrawingsDisplayWindow::*handler)()) {
        // Each handler is connected through ConnectGuarded instead of a bare connect.
        ConnectGuarded(sender, signal, this, handler);
    };
    on(titleFontSample_, &SamplePanel::clicked, &DrawingsDisplayWindow::onTitleFontClicked);
    on(cellFontSample_, &SamplePanel::clicked, &DrawingsDisplayWindow::onCellFontClicked);
    on(backgroundSample_, &SamplePanel::clicked, &DrawingsDisplayWindow::onBackgroundClicked);
    on(defaultsButton_, &QPushButton::clicked, &DrawingsDisplayWindow::onDefaultsClicked);
    on(okButton_, &QPushButton::clicked, &DrawingsDisplayWindow::onOkClicked);
    on(closeButton_, &QPushButton::clicked, &DrawingsDisplayWindow::onCloseClicked);

    auto* layout = new QVBoxLayout(this);
    // Stretch factor 1 gives the group box all extra height, keeping the buttons at the bottom.
    layout->addWidget(page, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(defaultsButton_);
    // The stretch separates Default on the left from Ok and Close on the right.
    buttons->addStretch(1);
    buttons->addWidget(okButton_);
    buttons->addWidget(closeButton_);
    layout->addLayout(buttons);
}

void DrawingsDisplayWindow::onShowing() {
    const TrendGridLook look = prediction_->trendGridLook();
    titleFontSample_->setFontChoice({look.titleFont, look.titleColor});
    cellFontSample_->setFontChoice({look.cellFont, look.cellColor});
    backgroundSample_->setBackground(look.background);
}

void DrawingsDisplayWindow::chooseFontFor(SamplePanel* panel) {
    // The font dialog is not preset from the sample: it opens with its last answer.
    if (const std::optional<FontChoice> chosen = chooseFont(this, fontDialogFont_)) {
        // Saved for both font samples, so the next font dialog opens with this answer, not with
        // that sample's font.
        fontDialogFont_ = *chosen;
        panel->setFontChoice(*chosen);
    }
}

void DrawingsDisplayWindow::onTitleFontClicked() { chooseFontFor(titleFontSample_); }

void DrawingsDisplayWindow::onCellFontClicked() { chooseFontFor(cellFontSample_); }

void DrawingsDisplayWindow::onBackgroundClicked() {
    // The colour chooser is seeded from the sample's current background, unlike the font chooser.
    if (const std::optional<QColor> chosen = colorChooser_(this, backgroundSample_->background())) {
        backgroundSample_->setBackground(*chosen);
    }
}

void DrawingsDisplayWindow::onDefaultsClicked() {
    // Resets only the visible samples; the prediction window keeps its look until Ok.
    titleFontSample_->setFontChoice(defaultTitleFont_->fontChoice());
    cellFontSample_->setFontChoice(defaultCellFont_->fontChoice());
    backgroundSample_->setBackground(defaultBackground_->background());
}

void DrawingsDisplayWindow::onOkClicked() {
    const FontChoice title = titleFontSample_->fontChoice();
    const FontChoice cells = cellFontSample_->fontChoice();
    // Arguments follow TrendGridLook's field order: title font, title colour, cell font, cell
    // colour, background.
    prediction_->setTrendGridLook({title.font, title.color, cells.font, cells.color, backgroundSample_->background()});
    close();
}

// Closes without applying anything, so changes since the last Ok are dropped.
void DrawingsDisplayWindow::onCloseClicked() { close(); }
