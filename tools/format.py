#!/usr/bin/env python3
"""Formats the C++ sources as .clang-format says, or checks that they are.

    tools/format.py              formats every C++ file of the tree in place
    tools/format.py --check      lists every file that is not formatted and fails

Both take [--root <folder>] (default: the repository) and use clang-format 14,
the version whose output .clang-format was tuned to (another version formats a
few constructs differently); CLANG_FORMAT names another program. The check
fails, never skips, when the tool is missing.

The files are the C++ sources and headers (.cpp, .h) under the root, outside
the build folders (build/, build-*/) and hidden folders.
"""
import argparse
import os
import re
import shutil
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
WANTED_VERSION = "14."
SUFFIXES = (".cpp", ".h")


def is_skipped_folder(name):
    return name.startswith(".") or name == "build" or name.startswith("build-")


def cpp_files(root):
    found = []
    for folder, subfolders, files in os.walk(root):
        subfolders[:] = sorted(d for d in subfolders if not is_skipped_folder(d))
        found += [os.path.join(folder, f) for f in sorted(files) if f.endswith(SUFFIXES)]
    return found


def formatter():
    """The clang-format program to run, or a reason why there is none."""
    named = os.environ.get("CLANG_FORMAT")
    program = shutil.which(named) if named else (shutil.which("clang-format-14") or shutil.which("clang-format"))
    if not program:
        missing = named or "clang-format-14"
        return None, f"{missing} is not installed (Debian package clang-format-14; ./test installs it)"
    try:
        version = subprocess.run([program, "--version"], capture_output=True, text=True, check=True).stdout
    except (OSError, subprocess.CalledProcessError) as e:
        return None, f"{program} does not run: {e}"
    if f"version {WANTED_VERSION}" not in version:
        return None, f"{program} is not clang-format {WANTED_VERSION.rstrip('.')}: {version.strip()}"
    return program, None


def unformatted(program, files):
    """The files whose formatted text differs from what they hold."""
    run = subprocess.run([program, "--dry-run", "--Werror", "--style=file", *files], capture_output=True, text=True)
    differ = set()
    for line in run.stderr.splitlines():
        place = re.match(r"(.+?):\d+:\d+: error:", line)
        if place:
            differ.add(os.path.abspath(place.group(1)))
    if run.returncode != 0 and not differ:
        raise RuntimeError(f"{program} failed: {run.stderr.strip()}")
    return sorted(differ)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="list unformatted files and fail; change nothing")
    parser.add_argument("--root", default=os.path.dirname(HERE), help="the tree to format (default: the repository)")
    args = parser.parse_args()

    program, problem = formatter()
    if not program:
        print(f"format: {problem}", file=sys.stderr)
        return 2
    root = os.path.abspath(args.root)
    if not os.path.isfile(os.path.join(root, ".clang-format")):
        print(f"format: {root} has no .clang-format", file=sys.stderr)
        return 2
    files = cpp_files(root)
    if not files:
        print(f"format: no C++ file under {root}", file=sys.stderr)
        return 2
    if not args.check:
        subprocess.run([program, "-i", "--style=file", *files], check=True)
        return 0
    differ = unformatted(program, files)
    for path in differ:
        print(f"not formatted: {os.path.relpath(path, root)}")
    if differ:
        print(f"{len(differ)} of {len(files)} files are not formatted: run tools/format.py", file=sys.stderr)
        return 1
    print(f"{len(files)} files formatted")
    return 0


if __name__ == "__main__":
    sys.exit(main())
