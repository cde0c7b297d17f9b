#!/usr/bin/env python3
"""The style check itself: it passes on what the style allows, however it is
written, and fails on a planted fault of each rule, naming its file, line and
rule.

    tools/check_style_test.py <scratch dir>

Each case is a file of its own in a scratch tree, checked alone.
"""
import os
import shutil
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
CHECK = os.path.join(HERE, "check_style.py")
sys.path.insert(0, HERE)
from format_test import expect  # noqa: E402

# What the style allows, in the forms the code base writes it.
ALLOWED = {
    "core/allowed.h": """
#pragma once
#include <functional>
class QWidget;
struct Plain {
    int hits = 0;
    std::string caption, texts[4];
    unsigned flags : 3;
    bool operator==(const Plain&) const = default;
};
class Window : public QWidget, public Other<int, std::vector<int>> {
    Q_OBJECT
public:
    static constexpr int kCount = 3;
    static const QStringList kTitles;
    explicit Window(QWidget* owner = nullptr);
    ~Window() override;
    static Window* opened();
    template <class T>
    T valueOf(const std::map<int, T>& values) const { return values.at(1); }
    void refresh() { refreshed_ = true; }
    bool operator<(const Window& other) const;
    operator bool() const;
    Q_INVOKABLE void pressOk();
signals:
    void pageChanged(int page);
public slots:
    void showPage();
protected:
    void showEvent(QShowEvent* event) override;
    int shown_ = 0;
private:
    friend void swap(Window& a, Window& b);
    void (*change_)(int) = nullptr;
    std::function<void(int, int)> onDone_;
    QWidget* grids_[4] = {};
    bool refreshed_{false};
    static inline bool pauses_ = true;
    struct Slot {
        int key = 0;
    };
};
std::string JoinedTexts(const std::vector<std::string>& texts);
""",
    "core/allowed.cpp": """
#include "allowed.h"
namespace {
const QColor kGreen(0, 128, 0);
constexpr int kLimit = -1;
template <class Layout>
QWidget* Strip(QWidget* parent) { return new Layout(parent); }
static int Twice(int n) { return 2 * n; }
}  // namespace
const QStringList Window::kTitles = {"File", "Help"};
Window::Window(QWidget* owner) : QWidget(owner), shown_(0), onDone_{} {
    struct Local {
        int value = 0;
    };
    auto pick = [](int n) { return n; };
}
Window::~Window() = default;
Window* Window::opened() { return nullptr; }
bool Window::operator<(const Window& other) const { return shown_ < other.shown_; }
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) { return 0; }
int main(int argc, char** argv) { return 0; }
""",
    "tests/core/allowed_test.cpp": """
class AllowedTest : public ::testing::Test {
protected:
    void SetUp() override {}
    std::string folder_;
};
TEST_F(AllowedTest, ReadsTheFolder) { EXPECT_TRUE(folder_.empty()); }
class WindowTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {}
    void opensAtItsSize_data() {}
    void opensAtItsSize() {}
};
QTEST_MAIN(WindowTest)
""",
    "bench/allowed_bench.cpp": """
void BM_PageRefresh(benchmark::State& state) {}
BENCHMARK(BM_PageRefresh)->Arg(1);
""",
}

# (what is planted, file, text, the rule and the line the check must name)
PLANTS = [
    ("a member function in PascalCase", "core/window.h",
     "class Window {\npublic:\n    void RefreshStatistics();\n};\n", "member-function", 3),
    ("a static member function in PascalCase", "core/window.h",
     "struct Window {\n    static Window Hold(int folder);\n};\n", "member-function", 2),
    ("a member function defined out of its class in PascalCase", "core/window.cpp",
     '#include "window.h"\nclass Window;\nvoid Window::ShowMessage(const QString& text) {}\n', "member-function", 3),
    ("a signal in PascalCase", "core/window.h",
     "class Window : public QObject {\n    Q_OBJECT\nsignals:\n    void PageChanged();\n};\n",
     "member-function", 4),
    ("a member function of a class in a function in PascalCase", "tests/core/helper_test.cpp",
     "void Run() {\n    struct Watch {\n        int Count() const { return 1; }\n    };\n}\n",
     "member-function", 3),
    ("a free function in camelCase", "core/texts.h", "std::string joinedTexts(int count);\n", "free-function", 1),
    ("a free function of an anonymous namespace in camelCase", "core/texts.cpp",
     "namespace {\n\nint twice(int n) { return 2 * n; }\n\n}  // namespace\n", "free-function", 3),
    ("a static free function in camelCase", "core/texts.cpp", "static int twice(int n) { return 2 * n; }\n",
     "free-function", 1),
    ("a free function defined out of its namespace in camelCase", "core/texts.cpp",
     "namespace texts {\nint Twice(int n);\n}\nint texts::twice(int n) { return n; }\n", "free-function", 4),
    ("a private data member without _", "core/window.h",
     "class Window {\npublic:\n    Window();\n\nprivate:\n    QWidget* statisticsPages;\n};\n", "private-member", 6),
    ("a protected data member without _", "tests/core/fixture_test.cpp",
     "class FixtureTest : public ::testing::Test {\nprotected:\n    std::string folder;\n};\n",
     "private-member", 3),
    ("a private member of a class, by default, without _", "core/window.h",
     "class Window {\n    int count;\n};\n", "private-member", 2),
    ("a public data member with _", "core/record.h", "struct Record {\n    int hits_ = 0;\n};\n",
     "public-member", 2),
    ("a public data member in PascalCase", "core/record.h",
     "struct Record {\n    std::string Caption, Blog;\n};\n", "public-member", 2),
    ("a public field in a class with a private part", "core/window.h",
     "class Window {\npublic:\n    bool okPressed = false;\n\nprivate:\n    int shown_ = 0;\n};\n",
     "public-field", 3),
    ("a constant of a class not named kName", "core/window.h",
     "class Window {\npublic:\n    static const QStringList MenuTitles;\n};\n", "class-constant", 3),
    ("a window class with a form designer's name", "app/ui/mainwindow.h",
     "class TfrmMaim : public QMainWindow {\n};\n", "designer-class", 1),
    ("a numbered designer class", "editors/ui/editor.h",
     "class Tadv1Form : public QDialog {\n    Q_OBJECT\n};\n", "designer-class", 1),
    ("a designer class declared", "core/datamodule.h", "class TbounsForm;\n", "designer-class", 1),
    ("a program file over 800 lines", "core/long.cpp", "int x = 0;\n" * 801, "file-length", 801),
]

# Files that break no rule only because of where they are.
PASSING_PLACES = [
    ("a test file over 800 lines", "tests/core/long_test.cpp", "int x = 0;\n" * 801),
]


def write(root, relative, text):
    path = os.path.join(root, relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text)


def check(root):
    run = subprocess.run([sys.executable, CHECK, "--root", root], capture_output=True, text=True)
    return run.returncode, run.stdout + run.stderr


def fresh(scratch, files):
    shutil.rmtree(scratch, ignore_errors=True)
    for relative, text in files.items():
        write(scratch, relative, text)


def main():
    scratch = os.path.abspath(sys.argv[1])
    fresh(scratch, ALLOWED)
    good = expect("what the style allows passes", check(scratch), 0, "files follow the style")
    for what, relative, text, rule, line in PLANTS:
        fresh(scratch, {relative: text})
        good &= expect(what, check(scratch), 1, f"{relative}:{line}: [{rule}]")
    for what, relative, text in PASSING_PLACES:
        fresh(scratch, {relative: text})
        good &= expect(what, check(scratch), 0, "files follow the style")
    return 0 if good else 1


if __name__ == "__main__":
    sys.exit(main())
