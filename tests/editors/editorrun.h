#pragma once
// The condition editors and the filter assistant on a throw-away program
// folder: its data module with the shipped filters rows, a lottery with its
// folder and drawings, and scripted message boxes and file dialogs. Each
// window is driven once the command has shown it modally.
#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/datamod.h"
#include "editors/ui/editorcommands.h"
#include "platform/database.h"
#include "platform/textfile.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/widgets.h"
#include "support/shownsofar.h"
#include "support/testprogramfolder.h"

// Drawings "d1" .. "d<count>" with digits that vary from line to line.
inline std::vector<std::string> DigitDrawings(int count, int numbers = 3) {
    std::vector<std::string> lines;
    for (int i = 1; i <= count; ++i) {
        std::string line = "d" + std::to_string(i);
        for (int p = 0; p < numbers; ++p) line += " " + std::to_string((i * (p + 3) + p + i / 5) % 10);
        lines.push_back(line);
    }
    return lines;
}

struct EditorRun {
    TestProgramFolder folder;
    DataModule data;
    Lottery lottery;
    SharedHistory history;
    std::string assistantAnswer;  // as the shell context keeps it

    explicit EditorRun(std::vector<std::string> drawings = DigitDrawings(30), int matchCount = 3, int bonusCount = 1) {
        Dialogs::StartScripting();
        Dialogs::ClearShown();
        data.openMainDatabase();
        lottery.appPath = folder.path();
        lottery.name = "Test Pick";
        lottery.folder = folder.path() + "Test Pick/";
        lottery.matchCount = matchCount;
        lottery.bonusCount = bonusCount;
        lottery.fromNumber = 9;
        MakeDirectory(lottery.folder);
        history = std::make_shared<const DrawingHistory>(std::move(drawings));
    }
    ~EditorRun() { Dialogs::StopScripting(); }

    EditorContext context() { return {data, lottery, history, assistantAnswer}; }

    // Makes the row of `kind` the filters query's current row.
    void onRow(int kind) {
        data.filterRows.close();
        data.filterRows.setSql("select * from filters where Condition_Tag = ?", {std::to_string(kind)});
        data.filterRows.open();
        data.filterRows.first();
    }
    // A field of a kind's row as stored.
    std::string stored(int kind, const std::string& field) {
        return data.mainConnection
            .query("select " + field + " from filters where Condition_Tag = ?", {std::to_string(kind)})[0][0]
            .asString();
    }
    void store(int kind, const std::string& field, const std::string& value) {
        data.mainConnection.execute("update filters set " + field + " = ? where Condition_Tag = ?",
                                    {value, std::to_string(kind)});
    }
    // Opens the editor of a kind's row, as the Condition cell's "..." does.
    void openEditor(int kind) {
        onRow(kind);
        OpenConditionEditorForCurrentRow(nullptr, context());
    }
};

// Runs `drive` on a window once it is shown modally; a window that `drive`
// leaves open (a failed check) is closed, so that the test goes on.
template <class Window>
void WhenShown(std::function<void(Window&)> drive) {
    QTimer::singleShot(0, [drive] {
        const QPointer<Window> form = FindWindow<Window>();
        QVERIFY2(form, "the window was not shown");
        QVERIFY(form->isModal());
        drive(*form);
        if (form && form->isVisible()) form->close();
    });
}
