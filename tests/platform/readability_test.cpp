// What the windows share to be read: contrast as the accessibility guidelines
// measure it, selection colours that read whatever the desktop's palette, the
// focused cell of a colouring grid, and the names controls are given from
// their labels, hints or pages (a combo box the user only chooses in is named
// by its text and described by what it is for).
#include "platform/ui/controlnames.h"
#include "platform/ui/readablecolours.h"
#include "platform/ui/widgets.h"

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPalette>
#include <QPushButton>
#include <QStyleOptionViewItem>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QtTest>

namespace {

QString SpokenName(QWidget* control) { return QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name); }

}  // namespace

class ReadabilityTest : public QObject {
    Q_OBJECT
private slots:
    void contrastIsMeasuredOnRelativeLuminance_data() {
        QTest::addColumn<QColor>("first");
        QTest::addColumn<QColor>("second");
        QTest::addColumn<double>("ratio");
        QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
        QTest::newRow("a colour on itself") << QColor(0, 0, 128) << QColor(0, 0, 128) << 1.0;
        QTest::newRow("white on green") << QColor(Qt::white) << QColor(0, 128, 0) << 5.14;
        QTest::newRow("orange-red on cream") << QColor(255, 69, 0) << QColor(255, 255, 217) << 3.37;
        QTest::newRow("either way round") << QColor(255, 255, 217) << QColor(255, 69, 0) << 3.37;
    }
    void contrastIsMeasuredOnRelativeLuminance() {
        QFETCH(QColor, first);
        QFETCH(QColor, second);
        QFETCH(double, ratio);
        QCOMPARE(qRound(ContrastRatio(first, second) * 100), qRound(ratio * 100));
    }

    // Light text on a pale highlight, dark text on a dark one: the highlight
    // moves until the text reads, with room for a style's softer drawing.
    void selectionColoursAreMadeToRead_data() {
        QTest::addColumn<QColor>("highlight");
        QTest::addColumn<QColor>("text");
        QTest::newRow("white on a middle blue") << QColor(48, 140, 198) << QColor(Qt::white);
        QTest::newRow("black on a dark blue") << QColor(0, 0, 128) << QColor(Qt::black);
        QTest::newRow("white on yellow") << QColor(Qt::yellow) << QColor(Qt::white);
    }
    void selectionColoursAreMadeToRead() {
        QFETCH(QColor, highlight);
        QFETCH(QColor, text);
        QPalette palette;
        palette.setColor(QPalette::Highlight, highlight);
        palette.setColor(QPalette::HighlightedText, text);
        const QPalette readable = WithReadableSelection(palette);
        for (const auto group : {QPalette::Active, QPalette::Inactive}) {
            QCOMPARE(readable.color(group, QPalette::HighlightedText), text);
            QVERIFY(ContrastRatio(readable.color(group, QPalette::Highlight), text) >= 5.5);
        }
        // A selection that reads already stays as it is.
        QCOMPARE(WithReadableSelection(readable).color(QPalette::Highlight), readable.color(QPalette::Highlight));
    }

    // The focused cell of a grid that colours its cells shows on the grid's
    // focus background in the cell's own colour, or in a text colour that
    // reads there; another selected cell keeps the selection's colours.
    void theFocusedCellShowsOnItsOwnBackground() {
        QStyleOptionViewItem cell;
        cell.palette.setColor(QPalette::Text, QColor(0, 0, 128));
        const QColor green(0, 128, 0);
        const QColor maroon(128, 0, 0);

        QStyleOptionViewItem focused = cell;
        ColourGridCell(focused, true, green, std::nullopt);
        QVERIFY(focused.state & QStyle::State_Selected);
        QCOMPARE(focused.palette.color(QPalette::Highlight), green);
        QCOMPARE(focused.palette.color(QPalette::HighlightedText), QColor(Qt::white));  // navy would not read
        ColourGridCell(focused, true, green, maroon);
        QCOMPARE(focused.palette.color(QPalette::HighlightedText), maroon);

        QStyleOptionViewItem selected = cell;
        selected.state |= QStyle::State_Selected;
        const QPalette selection = selected.palette;
        ColourGridCell(selected, false, green, maroon);
        QCOMPARE(selected.palette.color(QPalette::Highlight), selection.color(QPalette::Highlight));
        QCOMPARE(selected.palette.color(QPalette::HighlightedText), selection.color(QPalette::HighlightedText));
        QCOMPARE(selected.palette.color(QPalette::Text), maroon);
    }

    void aCaptionGivesANameWithoutMarksOrColon_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("name");
        QTest::newRow("mnemonic and colon") << "&Drawings:"
                                            << "Drawings";
        QTest::newRow("ampersand") << "Hits && Skip"
                                   << "Hits & Skip";
        QTest::newRow("blanks") << " Hot-Cold  "
                                << "Hot-Cold";
        QTest::newRow("full-width colon") << QString("Title") + QChar(0xFF1A) << "Title";
    }
    void aCaptionGivesANameWithoutMarksOrColon() {
        QFETCH(QString, caption);
        QFETCH(QString, name);
        QCOMPARE(NameOfCaption(caption), name);
    }

    // A field or list is named after its label, else its hint, else its page;
    // a name given by its owner and a button's caption stay.
    void controlsAreNamedAfterTheirLabelHintOrPage() {
        KeylessDialog window;  // its show hooks name the program's controls
        auto* pages = new QTabWidget(&window);
        auto* page = new QWidget;
        pages->addTab(page, "&Numbers Hits ");
        auto* layout = new QVBoxLayout(page);
        auto* label = new QLabel("&Drawn Numbers:", page);
        auto* labelled = new QLineEdit(page);
        label->setBuddy(labelled);
        auto* hinted = new QLineEdit(page);
        SetHint(hinted, "Selected Numbers Information");
        auto* paged = new QListWidget(page);
        auto* named = new QLineEdit(page);
        named->setAccessibleName("Print Title");
        SetHint(named, "Paper");
        auto* button = new QPushButton("Ok(&O)", page);
        SetHint(button, "Save");
        for (QWidget* control : std::initializer_list<QWidget*>{label, labelled, hinted, paged, named, button}) {
            layout->addWidget(control);
        }
        (new QVBoxLayout(&window))->addWidget(pages);
        window.show();
        QCOMPARE(SpokenName(labelled), QString("Drawn Numbers"));
        QCOMPARE(SpokenName(hinted), QString("Selected Numbers Information"));
        QCOMPARE(SpokenName(paged), QString("Numbers Hits"));
        QCOMPARE(SpokenName(named), QString("Print Title"));
        QCOMPARE(SpokenName(button), QString("Ok(O)"));

        // A control made later is named as it shows.
        auto* later = new QLineEdit(page);
        SetHint(later, "Later");
        layout->addWidget(later);
        later->show();
        QCOMPARE(SpokenName(later), QString("Later"));
    }

    // A combo box the user only chooses in is named by what it shows and
    // described by its label, wherever the label sits, or by the description
    // or hint it was given; no relation to its label hides what it shows. An
    // editable box is named by the name it was given, its edit field as its
    // box. What Qt gives a box stays: its list and edit field as children,
    // the action that opens its list, its text as its value.
    void comboBoxesAreNamedByWhatTheyShowAndDescribedByWhatTheyAreFor() {
        KeylessDialog window;  // its show hooks name the program's controls
        auto* layout = new QVBoxLayout(&window);
        auto* label = new QLabel("&Split:", &window);
        auto* row = new QWidget(&window);  // the box does not sit beside its label
        auto* labelled = new QComboBox(row);
        labelled->addItems({"Friday", "Monday"});
        label->setBuddy(labelled);
        auto* hinted = new QComboBox(&window);
        hinted->addItem("5/8/2003");
        SetHint(hinted, "Last Drawn Index");
        auto* described = new QComboBox(&window);
        described->addItem("All");
        SetHint(described, "Last Drawn Index");
        described->setAccessibleDescription("Ticket Type");
        auto* editable = new QComboBox(&window);
        editable->setEditable(true);
        editable->addItems({"AND", "OR"});
        editable->setAccessibleName("Logical Condition");
        for (QWidget* control : std::initializer_list<QWidget*>{label, row, hinted, described, editable}) {
            layout->addWidget(control);
        }
        window.show();

        QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(labelled);
        QCOMPARE(spoken->role(), QAccessible::ComboBox);
        QCOMPARE(spoken->text(QAccessible::Name), QString("Friday"));
        QCOMPARE(spoken->text(QAccessible::Description), QString("Split"));
        QCOMPARE(spoken->text(QAccessible::Value), QString("Friday"));
        QVERIFY(spoken->relations(QAccessible::Label).isEmpty());
        QCOMPARE(label->buddy(), labelled);
        labelled->setCurrentIndex(1);
        QCOMPARE(spoken->text(QAccessible::Name), QString("Monday"));
        QCOMPARE(spoken->text(QAccessible::Value), QString("Monday"));
        QCOMPARE(spoken->childCount(), 1);
        QCOMPARE(spoken->child(0)->object(), labelled->view());
        QVERIFY(spoken->actionInterface()->actionNames().contains(QAccessibleActionInterface::showMenuAction()));

        QCOMPARE(SpokenName(hinted), QString("5/8/2003"));
        QCOMPARE(QAccessible::queryAccessibleInterface(hinted)->text(QAccessible::Description),
                 QString("Last Drawn Index"));
        QCOMPARE(SpokenName(described), QString("All"));
        QCOMPARE(QAccessible::queryAccessibleInterface(described)->text(QAccessible::Description),
                 QString("Ticket Type"));
        described->clear();
        QCOMPARE(SpokenName(described), QString());

        QAccessibleInterface* box = QAccessible::queryAccessibleInterface(editable);
        QCOMPARE(box->text(QAccessible::Name), QString("Logical Condition"));
        QCOMPARE(box->text(QAccessible::Value), QString("AND"));
        QVERIFY(box->state().editable);
        QCOMPARE(box->childCount(), 2);
        QCOMPARE(box->child(1)->object(), editable->lineEdit());
        QCOMPARE(box->child(1)->text(QAccessible::Name), QString("Logical Condition"));
        QCOMPARE(box->child(1)->text(QAccessible::Value), QString("AND"));
    }
};

QTEST_MAIN(ReadabilityTest)
#include "readability_test.moc"
