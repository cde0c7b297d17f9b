#!/usr/bin/env python3
"""The layering check itself: it passes on the tree and fails on planted faults.

    tools/check_layers_test.py [source root]
"""
import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
CHECK = os.path.join(HERE, "check_layers.py")
sys.path.insert(0, HERE)
from check_layers import PROGRAM_FOLDERS  # noqa: E402

PLANTS = [
    # (file, line to add at its top, text the check must print)
    ("core/numberlist.cpp", '#include "tickets/ui/ticketspanel.h"', "from a ui/ folder"),
    ("tickets/rundown.cpp", "#include <QString>", "includes the Qt header <QString>"),
    ("editors/filterrows.cpp", '#include "app/project.h"', "nothing outside app/ includes app/"),
    ("conditions/calculators.cpp", '#include "tickets/rundown.h"', "does not link"),
]


def run(root):
    done = subprocess.run([sys.executable, CHECK, root], capture_output=True, text=True)
    return done.returncode, done.stdout


def copy_tree(root, into):
    for folder in PROGRAM_FOLDERS:
        shutil.copytree(os.path.join(root, folder), os.path.join(into, folder),
                        ignore=shutil.ignore_patterns("*.o", "build*"))


def main():
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, ".."))
    failures = []
    code, out = run(root)
    if code != 0:
        failures.append("the tree itself fails:\n" + out)
    for path, line, expected in PLANTS:
        with tempfile.TemporaryDirectory() as tmp:
            copy_tree(root, tmp)
            target = os.path.join(tmp, path)
            with open(target, encoding="utf-8") as f:
                text = f.read()
            with open(target, "w", encoding="utf-8") as f:
                f.write(line + "\n" + text)
            code, out = run(tmp)
            if code == 0 or expected not in out:
                failures.append(f"planting {line} in {path} was not caught as '{expected}':\n{out}")
    # A cycle of links between two subsystem cores.
    with tempfile.TemporaryDirectory() as tmp:
        copy_tree(root, tmp)
        cmake = os.path.join(tmp, "conditions", "CMakeLists.txt")
        with open(cmake, encoding="utf-8") as f:
            text = f.read()
        with open(cmake, "w", encoding="utf-8") as f:
            f.write(text + "\ntarget_link_libraries(conditions_core PUBLIC tickets_core)\n")
        code, out = run(tmp)
        if code == 0 or "cycle" not in out:
            failures.append("a link cycle conditions_core <-> tickets_core was not caught:\n" + out)
    for failure in failures:
        print(failure)
    print("layering check: " + ("FAILED" if failures else "catches every planted fault"))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
