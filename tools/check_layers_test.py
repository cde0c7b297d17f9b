#!/usr/bin/env python3
"""The layering check itself: it passes on the tree and fails on planted faults.

    tools/check_layers_test.py <build dir> <scratch dir>

An include, a change of ARCHITECTURE.md's table or of its library graph
planted in a copy of the source tree is checked against the build folder's
library graph. A link planted
in a CMake file needs CMake's own graph of the planted copy: the copy is
configured the plain way (cmake -S <copy> -B <scratch dir>/<plant>/build
-DBUILD_TESTING=ON), in a folder kept from run to run so that configuring again
is quick. Every plant in a CMake file has a copy and a build folder of its
own, and those plants are configured and checked side by side.
"""
import concurrent.futures
import contextlib
import os
import shutil
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
CHECK = os.path.join(HERE, "check_layers.py")
HOLDS = "layers hold"


def at_top(line):
    return lambda text: line + "\n" + text


def at_end(line):
    return lambda text: text + "\n" + line + "\n"


def replaced(old, new):
    def edit(text):
        if old not in text:
            raise ValueError(f"the planted change found no {old!r}")
        return text.replace(old, new)
    return edit


# (what is planted, [(file, change)], texts the check must print), checked with --source.
SOURCE_PLANTS = [
    ("a ui/ header in a display-free file",
     [("core/numberlist.cpp", at_top('#include "tickets/ui/ticketspanel.h"'))], ["from a ui/ folder"]),
    ("a ui/ header in angle brackets",
     [("core/numberlist.cpp", at_top("#include <tickets/ui/ticketspanel.h>"))], ["from a ui/ folder"]),
    ("Qt in a display-free file",
     [("tickets/rundown.cpp", at_top("#include <QString>"))], ["includes the Qt header <QString>"]),
    ("an app/ header below app/",
     [("editors/filterrows.cpp", at_top('#include "app/project.h"'))], ["nothing outside app/ includes app/"]),
    ("an upward include without a link",
     [("conditions/calculators.cpp", at_top('#include "tickets/rundown.h"'))],
     ["does not link", "does not let conditions/ use tickets/"]),
    ("an upward include in angle brackets",
     [("conditions/calculators.cpp", at_top("#include <tickets/rundown.h>"))], ["does not link"]),
    ("a sideways include between cores",
     [("prediction/predictionrun.cpp", at_top('#include "tickets/rundown.h"'))],
     ["does not let prediction/ use tickets/"]),
    ("a sideways include between window folders",
     [("output/ui/winningscheckwindow.cpp", at_top('#include "tickets/ui/ticketspanel.h"'))],
     ["does not let output/ui/ use tickets/ui/"]),
    ("a table that no longer allows a link the code has",
     [("ARCHITECTURE.md", replaced("| `tickets_core` | `core/`, `conditions/` |", "| `tickets_core` | `core/` |"))],
     ["tickets_core links conditions_core, but ARCHITECTURE.md does not let tickets/ use conditions/"]),
    ("a table that misnames a library",
     [("ARCHITECTURE.md", replaced("| `output_core` |", "| `output_lib` |"))],
     ["output_core: built from output/, is not named there", "names output_lib in output/, which CMake does not build"]),
    ("a table without a folder CMake compiles from",
     [("ARCHITECTURE.md", replaced("| `resources/` |", "| resources |"))],
     ["resources/makedb.cpp: compiled by makedb, lies in no folder"]),
    ("a library graph that misses a link CMake built",
     [("ARCHITECTURE.md", replaced("  app_ui -> platform_ui;\n", ""))],
     ['ARCHITECTURE.md\'s library graph lacks "app_ui -> platform_ui", which CMake links']),
    ("a library graph with a link CMake did not build",
     [("ARCHITECTURE.md", replaced("  tickets_ui -> tickets_core;\n",
                                   "  tickets_ui -> tickets_core;\n  tickets_ui -> editors_ui;\n"))],
     ['ARCHITECTURE.md\'s library graph has "tickets_ui -> editors_ui", which CMake does not link']),
    ("a library graph in another order",
     [("ARCHITECTURE.md", replaced("  app_core -> core;\n  app_ui -> app_core;\n",
                                   "  app_ui -> app_core;\n  app_core -> core;\n"))],
     ["library graph is not written as tools/check_layers.py --graph prints it"]),
    ("a library graph drawn by hand",
     [("ARCHITECTURE.md", replaced("```dot\n", "```\n"))], ["ARCHITECTURE.md holds no library graph"]),
]

SIDEWAYS_CORE_LINK = "target_link_libraries(prediction_core PUBLIC tickets_core)"
SIDEWAYS_UI_LINK = "target_link_libraries(output_ui PUBLIC tickets_ui)"
# Two INTERFACE libraries, one carrying a link ARCHITECTURE.md forbids, one standing for a link it allows.
SNEAKED_LINK = """add_library(prediction_extras INTERFACE)
target_link_libraries(prediction_extras INTERFACE tickets_core)
target_link_libraries(prediction_core PUBLIC prediction_extras)"""
FILTERING_LINK = "target_link_libraries(filtering_core PUBLIC core tickets_core)"
LINK_THROUGH_INTERFACE = """add_library(filtering_tickets INTERFACE)
target_link_libraries(filtering_tickets INTERFACE tickets_core)
target_link_libraries(filtering_core PUBLIC core filtering_tickets)"""
CYCLE_PLANT = ("core/CMakeLists.txt",
               at_end("set_property(TARGET core APPEND PROPERTY LINK_LIBRARIES app_core)"))

# (what is planted, [(file, change)], texts the check must print; none: the check must pass),
# each checked in a configured copy.
CONFIGURED_PLANTS = [
    ("a link no target_link_libraries() shows, making a cycle core -> app_core -> core",
     [CYCLE_PLANT], ["the library graph has a cycle"]),
    ("a sideways link between cores",
     [("prediction/CMakeLists.txt", at_end(SIDEWAYS_CORE_LINK)),
      ("prediction/predictionrun.cpp", at_top('#include "tickets/rundown.h"'))],
     ["prediction_core links tickets_core, but ARCHITECTURE.md does not let prediction/ use tickets/",
      'includes "tickets/rundown.h" of tickets/, but ARCHITECTURE.md does not let prediction/ use tickets/']),
    ("a sideways link between window libraries",
     [("output/ui/CMakeLists.txt", at_end(SIDEWAYS_UI_LINK)),
      ("output/ui/winningscheckwindow.cpp", at_top('#include "tickets/ui/ticketspanel.h"'))],
     ["output_ui links tickets_ui, but ARCHITECTURE.md does not let output/ui/ use tickets/ui/",
      'includes "tickets/ui/ticketspanel.h" of tickets/ui/, but ARCHITECTURE.md does not let output/ui/']),
    ("a forbidden link through an INTERFACE library",
     [("prediction/CMakeLists.txt", at_end(SNEAKED_LINK))],
     ["prediction_core links tickets_core (through prediction_extras), "
      "but ARCHITECTURE.md does not let prediction/ use tickets/"]),
    ("an allowed link through an INTERFACE library",
     [("filtering/CMakeLists.txt", replaced(FILTERING_LINK, LINK_THROUGH_INTERFACE))], None),
]


def run_check(*args):
    done = subprocess.run([sys.executable, CHECK, *args], capture_output=True, text=True)
    return done.returncode, done.stdout


def copy_tree(root, dest, skipped):
    """The source tree without .git, build folders and the folders in skipped."""
    def left_out(folder, names):
        return [n for n in names if (folder == root and (n.startswith("build") or n == ".git"))
                or os.path.join(folder, n) in skipped]
    shutil.rmtree(dest, ignore_errors=True)
    shutil.copytree(root, dest, ignore=left_out)


@contextlib.contextmanager
def planted(tree, changes):
    """The changes made in the copy while the block runs, then taken back."""
    originals = {}
    try:
        for path, change in changes:
            full = os.path.join(tree, path)
            with open(full, encoding="utf-8") as f:
                text = f.read()
            originals.setdefault(full, text)
            with open(full, "w", encoding="utf-8") as f:
                f.write(change(text))
        yield
    finally:
        for full, text in originals.items():
            with open(full, "w", encoding="utf-8") as f:
                f.write(text)


def verdict(what, code, out, expected):
    if expected is None:
        return [] if code == 0 and HOLDS in out else [f"{what}: the check did not pass:\n{out}"]
    missed = [text for text in expected if text not in out]
    if code == 0 or missed:
        return [f"{what}: not caught as {missed or expected}:\n{out}"]
    return []


def side_by_side(check, plants):
    """check(index, plant) of every plant, on threads of their own (each waits on a process of its own);
    the failures in the plants' order."""
    with concurrent.futures.ThreadPoolExecutor(max_workers=min(8, os.cpu_count() or 1)) as pool:
        return [failure for failures in pool.map(check, range(len(plants)), plants) for failure in failures]


def source_plant_failures(build, root, skipped):
    failures = []
    with tempfile.TemporaryDirectory() as tmp:
        tree = os.path.join(tmp, "source")
        copy_tree(root, tree, skipped)
        for what, changes, expected in SOURCE_PLANTS:
            with planted(tree, changes):
                code, out = run_check(build, "--source", tree)
            failures += verdict(what, code, out, expected)
    return failures


def configure(source, build):
    """Configures the copy as anyone would, without tools/setup.sh."""
    command = ["cmake", "-S", source, "-B", build, "-DBUILD_TESTING=ON"]
    for attempt in range(2):
        done = subprocess.run(command, capture_output=True, text=True)
        if done.returncode == 0:
            return None
        shutil.rmtree(build, ignore_errors=True)  # a folder configured from elsewhere: start afresh
    return "configuring the planted copy failed:\n" + done.stdout + done.stderr


def plant_folders(scratch, index):
    """The copy of a configured plant and its build folder."""
    return os.path.join(scratch, f"plant-{index}", "source"), os.path.join(scratch, f"plant-{index}", "build")


def configured_plant_failures(root, scratch, skipped):
    def check(index, plant):
        what, changes, expected = plant
        source, build = plant_folders(scratch, index)
        copy_tree(root, source, skipped)
        with planted(source, changes):
            failure = configure(source, build)
            if failure:
                return [failure]
            code, out = run_check(build)
        return verdict(what, code, out, expected)
    return side_by_side(check, CONFIGURED_PLANTS)


def refusal_failures(scratch):
    """A graph older than a CMake file of a copy configured, and none at all."""
    failures = []
    source, build = plant_folders(scratch, 0)
    changed = os.path.join(source, "core", "CMakeLists.txt")
    later = time.time() + 60
    os.utime(changed, (later, later))
    code, out = run_check(build)
    if code == 0 or "is older than" not in out:
        failures.append(f"a graph older than {changed} was not refused:\n{out}")
    with tempfile.TemporaryDirectory() as empty:
        code, out = run_check(empty)
        if code == 0 or "cannot read the library graph" not in out:
            failures.append(f"a build folder without a library graph was not refused:\n{out}")
    return failures


def main(argv):
    if len(argv) != 2:
        sys.exit(__doc__)
    build, scratch = (os.path.abspath(a) for a in argv)
    failures = []
    code, out = run_check(build)
    if code != 0:
        failures.append("the tree itself fails:\n" + out)
    root = os.path.abspath(os.path.join(HERE, ".."))
    skipped = {build, scratch}
    failures += source_plant_failures(build, root, skipped)
    failures += configured_plant_failures(root, scratch, skipped)
    failures += refusal_failures(scratch)
    for failure in failures:
        print(failure)
    print("layering check: " + ("FAILED" if failures else "catches every planted fault"))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
