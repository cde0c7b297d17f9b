/*
 * Edits the trend grid's look: its title font, cell font and background colour, each shown on a
 * clickable sample panel, and hands the result to the prediction window. The first show loads the
 * samples from the window's current TrendGridLook. Clicks open the font or colour chooser through
 * the static ChooseFont and ChooseColor, which start as the Qt-based dialogs defined here. Default
 * copies the look from three hidden panels that hold the defaults. Ok writes the visible samples
 * back to the prediction window and closes; Close drops the edits.
 */
#include "drawingsdisplayform.h"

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

#include "prediction/ui/predictionform.h"
#include "prediction/ui/predictiongrids.h"
#include "platform/ui/guard.h"
#include "platform/ui/tcolor.h"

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
    // QFontDialog has no colour of its own, so the colour is kept in color_ and paired with the
    // chosen font in choice().
    FontAndColorDialog(QWidget* owner, const FontChoice& start) : QDialog(owner), color_(start.color) {
        setWindowTitle("Font");
        fonts_ = new QFontDialog(start.font, this);
        // NoButtons and the Qt::Widget flag make the font dialog a child widget laid out inside
        // this one, whose button box supplies Ok and Cancel. The non-native dialog is a Qt widget
        // that can be embedded this way.
        fonts_->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
        fonts_->setWindowFlags(Qt::Widget);
        // Escape inside the font lists rejects the embedded font dialog (a
        // dialog of its own, which would only hide): it cancels this one.
        connect(fonts_, &QDialog::rejected, this, &QDialog::reject);
        colorButton_ = new QPushButton("Color...", this);
        // Without autoDefault the Color button does not take over Enter, which stays with the
        // button box's Ok.
        colorButton_->setAutoDefault(false);
        showColor();
        connect(colorButton_, &QPushButton::clicked, this, [this] {
            const QColor chosen = QColorDialog::getColor(color_, this, "Color");
            // An invalid colour means the colour dialog was cancelled, so the earlier colour
            // stays.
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
        // The button text drawn in the chosen colour is the only preview of that colour; its name
        // is also given for accessibility.
        colorButton_->setStyleSheet(QString("color: %1;").arg(color_.name()));
        colorButton_->setAccessibleDescription(color_.name());
    }
    QFontDialog* fonts_;
    QPushButton* colorButton_;
    QColor color_;
};

std::optional<FontChoice> RunFontDialog(QWidget* owner, const FontChoice& start) {
    FontAndColorDialog dialog(owner, start);
    // Any result other than Accepted, such as Cancel or Escape, gives nullopt, which callers take
    // as leaving the sample unchanged.
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.choice();
}

std::optional<QColor> RunColorDialog(QWidget* owner, const QColor& start) {
    const QColor chosen = QColorDialog::getColor(start, owner, "Color");
    if (!chosen.isValid()) return std::nullopt;
    return chosen;
}

}  // namespace

// Static hooks, initialised to the Qt choosers; every font and colour choice in the dialog goes
// through them.
TdrdisForm::FontChooser TdrdisForm::ChooseFont = RunFontDialog;
TdrdisForm::ColorChooser TdrdisForm::ChooseColor = RunColorDialog;

// ------------------------------------------------------------------ sample panel

SamplePanel::SamplePanel(const QString& caption, QWidget* parent) : QAbstractButton(parent), caption_(caption) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);  // laid out as the panel it looks like
    // StrongFocus lets Tab and a click reach the panel, so the focus frame below can show.
    setFocusPolicy(Qt::StrongFocus);
    setMinimumHeight(24);
    setCursor(Qt::PointingHandCursor);
}

void SamplePanel::setFontChoice(const FontChoice& choice) {
    font_ = choice.font;
    color_ = choice.color;
    update();
}

void SamplePanel::setBackground(const QColor& color) {
    background_ = color;
    update();
}

void SamplePanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect inside = rect().adjusted(1, 1, -1, -1);
    // A background never set is invalid and falls back to the palette's window colour; only
    // bcPanel gets one.
    painter.fillRect(inside, background_.isValid() ? background_ : palette().color(QPalette::Window));
    painter.setFont(font_);
    painter.setPen(color_);
    painter.drawText(inside, Qt::AlignCenter, caption_);
    // The sunken one-pixel frame is drawn last, on the outer ring that `inside` left free.
    qDrawShadePanel(&painter, rect(), palette(), true, 1);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        // The focus rectangle sits one pixel further in, so it does not cover the frame.
        focus.rect = inside.adjusted(1, 1, -1, -1);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

// ------------------------------------------------------------------ the dialog

TdrdisForm::TdrdisForm(TPredictionForm* prediction)
    : KeylessDialog(prediction), prediction_(prediction), fontDialogFont_{DialogFont(), QColor(Qt::black)} {
    // FormShow is tied to the first show rather than to construction, so the samples reflect the
    // look at that moment.
    onFirstShow([this] { FormShow(); });
    setUpFixed("drdisForm", "Drawings Display", {287, 188});

    auto* page = new QGroupBox("Drawings Display Set ", this);
    tfPanel = new SamplePanel("Title Font", page);
    tfPanel->setObjectName("tfPanel");
    dfPanel = new SamplePanel("Drawings Font", page);
    dfPanel->setObjectName("dfPanel");
    bcPanel = new SamplePanel(QString(), page);
    bcPanel->setObjectName("bcPanel");
    // A placeholder only: FormShow replaces it with the window's current background.
    bcPanel->setBackground(TColorToQColor(kPredictionBoxTColor));
    auto* rows = new QGridLayout(page);
    const std::pair<const char*, SamplePanel*> samples[] = {
        {"Title Font:", tfPanel}, {"Drawings Font:", dfPanel}, {"Background Color:", bcPanel}};
    int row = 0;
    for (const auto& [caption, panel] : samples) {
        auto* label = new QLabel(caption, page);
        label->setBuddy(panel);
        // The accessible name is the caption without its colon, for example "Title Font".
        panel->setAccessibleName(QString(caption).remove(':'));
        rows->addWidget(label, row, 0);
        // row++ places each label and panel pair on the next grid row: 0, 1 and 2.
        rows->addWidget(panel, row++, 1);
    }

    // The defaults: the dialog's own font in the window-text colour, the red
    // cell font, the window's box colour.
    Panel3 = new SamplePanel("Title Font", this);
    Panel3->setObjectName("Panel3");
    // The default title colour is taken from the palette as it is at construction.
    Panel3->setFontChoice({DialogFont(), palette().color(QPalette::WindowText)});
    Panel2 = new SamplePanel("Drawings Font", this);
    Panel2->setObjectName("Panel2");
    Panel2->setFontChoice({DialogFont(), TColorToQColor(TColors::Red)});
    Panel1 = new SamplePanel(QString(), this);
    Panel1->setObjectName("Panel1");
    Panel1->setBackground(TColorToQColor(kPredictionBoxTColor));
    // These panels are never shown; they only hold the values that Default reads back.
    for (SamplePanel* hidden : {Panel3, Panel2, Panel1}) hidden->hide();

    RzBitBtn1 = NamedButton("Default(&D)", "RzBitBtn1", this);
    RzBitBtn2 = NamedButton("Ok(&S)", "RzBitBtn2", this);
    RzBitBtn3 = NamedButton("Close(&C)", "RzBitBtn3", this);
    const auto on = [this](auto* sender, auto signal, void (TdrdisForm::*handler)()) {
        // Every handler below is connected through ConnectGuarded rather than a plain connect.
        ConnectGuarded(sender, signal, this, handler);
    };
    on(tfPanel, &SamplePanel::clicked, &TdrdisForm::tfPanelClick);
    on(dfPanel, &SamplePanel::clicked, &TdrdisForm::dfPanelClick);
    on(bcPanel, &SamplePanel::clicked, &TdrdisForm::bcPanelClick);
    on(RzBitBtn1, &QPushButton::clicked, &TdrdisForm::RzBitBtn1Click);
    on(RzBitBtn2, &QPushButton::clicked, &TdrdisForm::RzBitBtn2Click);
    on(RzBitBtn3, &QPushButton::clicked, &TdrdisForm::RzBitBtn3Click);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(page, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(RzBitBtn1);
    // The stretch keeps Default on the left and pushes Ok and Close to the right.
    buttons->addStretch(1);
    buttons->addWidget(RzBitBtn2);
    buttons->addWidget(RzBitBtn3);
    layout->addLayout(buttons);
}

void TdrdisForm::FormShow() {
    const TrendGridLook look = prediction_->trendGridLook();
    tfPanel->setFontChoice({look.titleFont, look.titleColor});
    dfPanel->setFontChoice({look.cellFont, look.cellColor});
    bcPanel->setBackground(look.background);
}

void TdrdisForm::chooseFontFor(SamplePanel* panel) {
    // The font dialog is not preset from the sample: it opens with its last answer.
    if (const std::optional<FontChoice> chosen = ChooseFont(this, fontDialogFont_)) {
        // The answer is remembered for both panels, so the next font dialog, whichever sample
        // opened it, starts from it.
        fontDialogFont_ = *chosen;
        panel->setFontChoice(*chosen);
    }
}

void TdrdisForm::tfPanelClick() { chooseFontFor(tfPanel); }

void TdrdisForm::dfPanelClick() { chooseFontFor(dfPanel); }

void TdrdisForm::bcPanelClick() {
    // Unlike the fonts, the colour chooser starts from the panel's own current background.
    if (const std::optional<QColor> chosen = ChooseColor(this, bcPanel->background())) bcPanel->setBackground(*chosen);
}

void TdrdisForm::RzBitBtn1Click() {
    // Only the samples change; nothing reaches the prediction window until Ok.
    tfPanel->setFontChoice(Panel3->fontChoice());
    dfPanel->setFontChoice(Panel2->fontChoice());
    bcPanel->setBackground(Panel1->background());
}

void TdrdisForm::RzBitBtn2Click() {
    const FontChoice title = tfPanel->fontChoice();
    const FontChoice cells = dfPanel->fontChoice();
    // The look is built in its field order: title font, title colour, cell font, cell colour,
    // background.
    prediction_->setTrendGridLook({title.font, title.color, cells.font, cells.color, bcPanel->background()});
    close();
}

// Closes without calling setTrendGridLook, so edits made since the last Ok are lost.
void TdrdisForm::RzBitBtn3Click() { close(); }
