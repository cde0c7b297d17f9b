#!/usr/bin/env python3
"""The format check itself: it passes on formatted files, fails on a planted
unformatted line and fails, not skips, without its tool.

    tools/format_test.py <scratch dir>
"""
import os
import shutil
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
FORMAT = os.path.join(HERE, "format.py")
SAMPLE = os.path.join("core", "trim.cpp")


def check(root, **env):
    run = subprocess.run([sys.executable, FORMAT, "--check", "--root", root], capture_output=True, text=True,
                         env={**os.environ, **env})
    return run.returncode, run.stdout + run.stderr


def expect(what, result, code, text):
    got, output = result
    if got != code or text not in output:
        print(f"FAILED: {what}: exit {got} (wanted {code}), output without {text!r}:\n{output}")
        return False
    print(f"ok: {what}")
    return True


def main():
    scratch = os.path.abspath(sys.argv[1])
    shutil.rmtree(scratch, ignore_errors=True)
    os.makedirs(os.path.join(scratch, "core"))
    shutil.copy(os.path.join(ROOT, ".clang-format"), scratch)
    sample = os.path.join(scratch, SAMPLE)
    shutil.copy(os.path.join(ROOT, SAMPLE), sample)

    good = expect("a formatted file passes", check(scratch), 0, "1 files formatted")
    with open(sample, "a") as f:
        f.write("int  planted( ) {return 1;}\n")
    good &= expect("a planted unformatted line fails", check(scratch), 1, f"not formatted: {SAMPLE}")
    good &= expect("a missing tool fails", check(scratch, CLANG_FORMAT="clang-format-missing"), 2, "not installed")
    return 0 if good else 1


if __name__ == "__main__":
    sys.exit(main())
