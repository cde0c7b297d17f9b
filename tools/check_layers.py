#!/usr/bin/env python3
"""Checks that the program's folders and libraries depend one way.

    tools/check_layers.py [source root]       prints what it finds; exit 1 on any fault
    tools/check_layers.py --graph [root]      prints the library graph (dot)

The rules:
  * A display-free file (any file outside a ui/ folder, in platform/, core/ or a
    subsystem's folder) includes no Qt header and no header of a ui/ folder.
  * Nothing outside app/ includes a header of app/.
  * A folder includes only from itself and from the folders below it:
    platform -> core -> subsystem cores -> subsystem ui libraries -> app.
  * The libraries that the CMake files declare, with the links they declare,
    form no cycle, and every include between two libraries' files is covered
    by a declared link (so that the include graph has no cycle either).
Tests, benchmarks, fuzz targets and the shipped-data tools are not part of the
program and are not checked.
"""
import os
import re
import sys

PROGRAM_FOLDERS = ["platform", "core", "conditions", "tickets", "filtering", "editors",
                   "statistics", "prediction", "output", "app"]
SUBSYSTEMS = {"conditions", "tickets", "filtering", "editors", "statistics", "prediction", "output"}

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.M)
ADD_LIBRARY = re.compile(r'add_(library|executable)\(\s*([A-Za-z0-9_]+)\s+([^)]*)\)', re.S)
LINK = re.compile(r'target_link_libraries\(\s*([A-Za-z0-9_]+)\s+([^)]*)\)', re.S)
SOURCES = re.compile(r'target_sources\(\s*([A-Za-z0-9_]+)\s+(?:PRIVATE|PUBLIC|INTERFACE)?\s*([^)]*)\)', re.S)


def top_folder(path):
    return path.split("/", 1)[0]


def in_ui(path):
    return "/ui/" in path


def layer(path):
    """The rank of a program file: a file may include only ranks at or below its own."""
    top = top_folder(path)
    if top == "platform":
        return 1 if in_ui(path) else 0
    if top == "core":
        return 3 if in_ui(path) else 2
    if top in SUBSYSTEMS:
        return 5 if in_ui(path) else 4
    if top == "app":
        return 7 if (in_ui(path) or path.startswith("app/program/")) else 6
    return None


def program_files(root):
    found = []
    for folder in PROGRAM_FOLDERS:
        for dirpath, _, names in os.walk(os.path.join(root, folder)):
            for name in names:
                if name.endswith((".h", ".cpp")):
                    found.append(os.path.relpath(os.path.join(dirpath, name), root))
    return sorted(found)


def resolve(root, source, target):
    if os.path.exists(os.path.join(root, target)):
        return os.path.normpath(target)
    local = os.path.normpath(os.path.join(os.path.dirname(source), target))
    if os.path.exists(os.path.join(root, local)):
        return local
    return None


def cmake_libraries(root):
    """{library: folder}, {library: [source files]} and {library: set(linked libraries)}."""
    folders, sources, links = {}, {}, {}
    for folder in PROGRAM_FOLDERS:
        for dirpath, _, names in os.walk(os.path.join(root, folder)):
            if "CMakeLists.txt" not in names:
                continue
            rel = os.path.relpath(dirpath, root)
            text = open(os.path.join(dirpath, "CMakeLists.txt"), encoding="utf-8").read()
            text = re.sub(r"#.*", "", text)
            for _, name, args in ADD_LIBRARY.findall(text):
                files = [a for a in args.split() if a.endswith(".cpp")]
                folders[name] = rel
                sources.setdefault(name, []).extend(os.path.join(rel, f) for f in files)
                links.setdefault(name, set())
            for name, args in SOURCES.findall(text):
                sources.setdefault(name, []).extend(os.path.join(rel, a) for a in args.split() if a.endswith(".cpp"))
            for name, args in LINK.findall(text):
                links.setdefault(name, set()).update(
                    a for a in args.split() if a not in ("PUBLIC", "PRIVATE", "INTERFACE"))
    return folders, sources, links


def library_of_files(folders, sources):
    """Every program file (a .cpp and its header) to the library that compiles it."""
    owner = {}
    for lib, files in sources.items():
        for f in files:
            owner[f] = lib
            owner[f[:-4] + ".h"] = lib
    return owner


def header_library(path, owner, folders):
    if path in owner:
        return owner[path]
    # A header without a .cpp belongs to the library of its folder.
    folder = os.path.dirname(path)
    for lib, lib_folder in folders.items():
        if lib_folder == folder:
            return lib
    return None


def find_cycle(graph):
    state = {}
    stack = []

    def visit(node):
        state[node] = 1
        stack.append(node)
        for nxt in sorted(graph.get(node, ())):
            if state.get(nxt) == 1:
                return stack[stack.index(nxt):] + [nxt]
            if nxt not in state:
                found = visit(nxt)
                if found:
                    return found
        stack.pop()
        state[node] = 2
        return None

    for node in sorted(graph):
        if node not in state:
            found = visit(node)
            if found:
                return found
    return None


def closure(graph, start):
    seen, todo = set(), [start]
    while todo:
        for nxt in graph.get(todo.pop(), ()):
            if nxt not in seen:
                seen.add(nxt)
                todo.append(nxt)
    return seen


def check(root):
    faults = []
    folders, sources, links = cmake_libraries(root)
    owner = library_of_files(folders, sources)
    program_libs = set(folders)
    lib_graph = {lib: {l for l in linked if l in program_libs} for lib, linked in links.items() if lib in program_libs}

    include_edges = {}
    for f in program_files(root):
        text = open(os.path.join(root, f), encoding="utf-8", errors="replace").read()
        rank = layer(f)
        for kind, target in INCLUDE.findall(text):
            if kind == "<":
                if rank is not None and not in_ui(f) and rank in (0, 2, 4, 6) and re.match(r"Q[A-Za-z]", target):
                    faults.append(f"{f}: a display-free file includes the Qt header <{target}>")
                continue
            path = resolve(root, f, target)
            if path is None or layer(path) is None:
                continue
            if not in_ui(f) and in_ui(path) and rank in (0, 2, 4, 6):
                faults.append(f'{f}: a display-free file includes "{path}" from a ui/ folder')
            if top_folder(path) == "app" and top_folder(f) != "app":
                faults.append(f'{f}: includes "{path}"; nothing outside app/ includes app/')
            if layer(path) > rank:
                faults.append(f'{f}: includes "{path}" from a layer above its own')
            elif (layer(path) == rank and rank in (4, 5) and top_folder(path) != top_folder(f)
                  and in_ui(path) != in_ui(f)):
                faults.append(f'{f}: includes "{path}" across a subsystem and a ui/ folder')
            src_lib = owner.get(f) or header_library(f, owner, folders)
            dst_lib = header_library(path, owner, folders)
            if src_lib and dst_lib and src_lib != dst_lib:
                include_edges.setdefault(src_lib, set()).add(dst_lib)
                if dst_lib not in closure(lib_graph, src_lib):
                    faults.append(f'{f}: includes "{path}" of {dst_lib}, which {src_lib} does not link')

    cycle = find_cycle(lib_graph)
    if cycle:
        faults.append("the library graph has a cycle: " + " -> ".join(cycle))
    cycle = find_cycle(include_edges)
    if cycle:
        faults.append("the libraries' includes form a cycle: " + " -> ".join(cycle))
    return faults, lib_graph


def main(argv):
    graph_only = "--graph" in argv
    args = [a for a in argv if a != "--graph"]
    root = os.path.abspath(args[0] if args else os.path.join(os.path.dirname(__file__), ".."))
    faults, lib_graph = check(root)
    if graph_only:
        print("digraph libraries {")
        for lib in sorted(lib_graph):
            for dep in sorted(lib_graph[lib]):
                print(f"  {lib} -> {dep};")
        print("}")
        return 0
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} layering fault(s)")
        return 1
    print(f"layers hold: {len(lib_graph)} libraries, no cycle, every include follows a link")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
