#!/usr/bin/env python3
"""The layering check itself: it passes on the tree and fails on planted faults.

    tools/check_layers_test.py <build dir> <scratch dir>

An include planted in a copy of the program's folders is checked against the
build folder's library graph. A link planted in a CMake file needs CMake's own
graph of the planted copy: the copy is configured the plain way (cmake -S
<copy> -B <scratch dir>/build -DBUILD_TESTING=ON), in a folder kept from run to
run so that configuring again is quick.
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
CHECK = os.path.join(HERE, "check_layers.py")
sys.path.insert(0, HERE)
from check_layers import PROGRAM_FOLDERS  # noqa: E402

INCLUDE_PLANTS = [
    # (file, line to add at its top, text the check must print)
    ("core/numberlist.cpp", '#include "tickets/ui/ticketspanel.h"', "from a ui/ folder"),
    ("core/numberlist.cpp", "#include <tickets/ui/ticketspanel.h>", "from a ui/ folder"),
    ("tickets/rundown.cpp", "#include <QString>", "includes the Qt header <QString>"),
    ("editors/filterrows.cpp", '#include "app/project.h"', "nothing outside app/ includes app/"),
    ("conditions/calculators.cpp", '#include "tickets/rundown.h"', "does not link"),
    ("conditions/calculators.cpp", "#include <tickets/rundown.h>", "does not link"),
]
# A link that no target_link_libraries() text shows, making a cycle core -> app_core -> core.
LINK_PLANT = ("core/CMakeLists.txt", "set_property(TARGET core APPEND PROPERTY LINK_LIBRARIES app_core)")
# filtering_core linked to tickets_core through an INTERFACE library: the includes it covers hold.
FILTERING_LINK = "target_link_libraries(filtering_core PUBLIC core tickets_core)"
LINK_THROUGH_INTERFACE = ("filtering/CMakeLists.txt", FILTERING_LINK, """add_library(filtering_tickets INTERFACE)
target_link_libraries(filtering_tickets INTERFACE tickets_core)
target_link_libraries(filtering_core PUBLIC core filtering_tickets)""")


def run(*args):
    done = subprocess.run([sys.executable, CHECK, *args], capture_output=True, text=True)
    return done.returncode, done.stdout


def add_line(path, line, at_top):
    with open(path, encoding="utf-8") as f:
        text = f.read()
    with open(path, "w", encoding="utf-8") as f:
        f.write(line + "\n" + text if at_top else text + "\n" + line + "\n")


def include_plant_failures(build, root):
    failures = []
    for path, line, expected in INCLUDE_PLANTS:
        with tempfile.TemporaryDirectory() as tmp:
            for folder in PROGRAM_FOLDERS:
                shutil.copytree(os.path.join(root, folder), os.path.join(tmp, folder))
            add_line(os.path.join(tmp, path), line, at_top=True)
            code, out = run(build, "--source", tmp)
            if code == 0 or expected not in out:
                failures.append(f"planting {line} in {path} was not caught as '{expected}':\n{out}")
    return failures


def configure_copy(root, scratch, skipped, plant):
    """A copy of the source tree in <scratch>/source with plant(source) done,
    configured in <scratch>/build as anyone would, without tools/setup.sh. The
    copy leaves out .git, build folders and the folders named in skipped."""
    source, build = os.path.join(scratch, "source"), os.path.join(scratch, "build")
    shutil.rmtree(source, ignore_errors=True)

    def left_out(folder, names):
        return [n for n in names if (folder == root and (n.startswith("build") or n == ".git"))
                or os.path.join(folder, n) in skipped]

    shutil.copytree(root, source, ignore=left_out)
    plant(source)
    command = ["cmake", "-S", source, "-B", build, "-DBUILD_TESTING=ON"]
    for attempt in range(2):
        done = subprocess.run(command, capture_output=True, text=True)
        if done.returncode == 0:
            return build, None
        shutil.rmtree(build, ignore_errors=True)  # a folder configured from elsewhere: start afresh
    return None, "configuring the planted copy failed:\n" + done.stdout + done.stderr


def replace_in(path, old, new):
    with open(path, encoding="utf-8") as f:
        text = f.read()
    with open(path, "w", encoding="utf-8") as f:
        f.write(text.replace(old, new))


def link_plant_failures(root, scratch, skipped):
    path, old, new = LINK_THROUGH_INTERFACE
    build, failure = configure_copy(root, scratch, skipped, lambda source: replace_in(os.path.join(source, path), old, new))
    if failure:
        return [failure]
    failures = []
    code, out = run(build)
    if code != 0:
        failures.append(f"a link through an INTERFACE library was not followed:\n{out}")
    build, failure = configure_copy(
        root, scratch, skipped, lambda source: add_line(os.path.join(source, LINK_PLANT[0]), LINK_PLANT[1], at_top=False))
    if failure:
        return failures + [failure]
    code, out = run(build)
    if code == 0 or "the library graph has a cycle" not in out:
        failures.append(f"planting {LINK_PLANT[1]} in {LINK_PLANT[0]} was not caught as a cycle:\n{out}")
    # A CMake file changed after the graph was made: the graph may miss a link.
    changed = os.path.join(scratch, "source", LINK_PLANT[0])
    later = time.time() + 60
    os.utime(changed, (later, later))
    code, out = run(build)
    if code == 0 or "is older than" not in out:
        failures.append(f"a graph older than {LINK_PLANT[0]} was not refused:\n{out}")
    # A build folder configured without the graph.
    with tempfile.TemporaryDirectory() as empty:
        code, out = run(empty)
        if code == 0 or "cannot read the library graph" not in out:
            failures.append(f"a build folder without a library graph was not refused:\n{out}")
    return failures


def main(argv):
    if len(argv) != 2:
        sys.exit(__doc__)
    build, scratch = (os.path.abspath(a) for a in argv)
    failures = []
    code, out = run(build)
    if code != 0:
        failures.append("the tree itself fails:\n" + out)
    root = os.path.abspath(os.path.join(HERE, ".."))
    failures += include_plant_failures(build, root)
    failures += link_plant_failures(root, scratch, {build, scratch})
    for failure in failures:
        print(failure)
    print("layering check: " + ("FAILED" if failures else "catches every planted fault"))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
