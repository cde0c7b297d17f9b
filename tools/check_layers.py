#!/usr/bin/env python3
"""Checks that the program's folders and libraries depend one way.

    tools/check_layers.py <build dir> [--source <root>]   prints what it finds; exit 1 on any fault
    tools/check_layers.py --graph <build dir>             prints the library graph (dot)

The libraries, their files and their links are the ones CMake itself builds
for the configured build folder, not what the text of the CMake files seems to
say: at the end of every configure, once every CMake file has run,
tools/check_layers.cmake writes each target with its sources and every target
its link properties name (an alias stands for its target). So a link is seen
however it was added, and a link through an INTERFACE library (or any target
that is not one of the program's libraries) counts as a link to the libraries
behind it. A graph older than a CMake file it came from is a fault too, since it
may miss a link added since.

--source checks the files of another copy of the source tree against the build
folder's graph (the check's own test plants faults in such a copy).

The rules:
  * A display-free file (any file outside a ui/ folder, in platform/, core/ or a
    subsystem's folder) includes no Qt header and no header of a ui/ folder.
  * Nothing outside app/ includes a header of app/.
  * A folder includes only from itself and from the folders below it:
    platform -> core -> subsystem cores -> subsystem ui libraries -> app.
  * The program's libraries, with their links, form no cycle, and every
    include between two libraries' files is covered by a link (so that the
    include graph has no cycle either).
An include of a program file is one whatever its brackets: <tickets/rundown.h>
is checked as "tickets/rundown.h" is. Tests, benchmarks, fuzz targets and the
shipped-data tools are not part of the program and are not checked.
"""
import os
import re
import sys

PROGRAM_FOLDERS = ["platform", "core", "conditions", "tickets", "filtering", "editors",
                   "statistics", "prediction", "output", "app"]
SUBSYSTEMS = {"conditions", "tickets", "filtering", "editors", "statistics", "prediction", "output"}

# What every configure writes into the build folder (tools/check_layers.cmake).
GRAPH_FILE = os.path.join("layers", "library-graph.txt")

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.M)


class BuildGraphError(Exception):
    pass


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


def resolve(root, source, target, quoted):
    """The program file an include names, or None. The project's include folder
    is the source root; only a quoted include is also looked up beside its file."""
    candidates = [target]
    if quoted:
        candidates.append(os.path.join(os.path.dirname(source), target))
    for candidate in candidates:
        path = os.path.normpath(candidate)
        if os.path.isfile(os.path.join(root, path)):
            return path
    return None


# ------------------------------------------------------------------ what CMake built

def read_graph_file(build):
    """The source root, its CMake files and {target: (its folder, [its sources], [targets it links])}
    from the graph the build folder's last configure wrote."""
    path = os.path.join(build, GRAPH_FILE)
    if not os.path.isfile(path):
        raise BuildGraphError(f"{build} holds no library graph ({GRAPH_FILE}): "
                              "configure it with -DBUILD_TESTING=ON")
    source, cmake_files, targets = None, [], {}
    with open(path, encoding="utf-8") as f:
        for line in f.read().splitlines():
            fields = line.split("\t")
            if fields[0] == "source":
                source = fields[1]
            elif fields[0] == "cmake":
                cmake_files.append(fields[1])
            elif fields[0] == "target":
                name, _, folder, sources, linked = fields[1:6]
                targets[name] = (folder, [s for s in sources.split(";") if s], [t for t in linked.split(";") if t])
    if source is None:
        raise BuildGraphError(f"{path} names no source folder")
    return path, source, cmake_files, targets


def check_graph_is_current(path, cmake_files):
    """The graph must be newer than every CMake file it came from: one changed
    since may add or drop a link."""
    graph_time = os.path.getmtime(path)
    for cmake_file in cmake_files:
        if os.path.exists(cmake_file) and os.path.getmtime(cmake_file) > graph_time:
            raise BuildGraphError(f"the library graph {path} is older than {cmake_file}: configure again")


def program_links(links, libraries):
    """{library: set(program libraries it links)} and {(library, linked): [the targets between]}:
    each library's links, followed through any target that is not a program
    library (an INTERFACE library, a library of the tests) to the program
    libraries behind it."""
    graph, routes = {}, {}
    for lib in libraries:
        graph[lib] = set()
        seen, todo = {lib}, [(target, []) for target in sorted(links.get(lib, ()))]
        while todo:
            target, between = todo.pop(0)
            if target in seen:
                continue
            seen.add(target)
            if target in libraries:
                graph[lib].add(target)
                routes[(lib, target)] = between
            else:
                todo.extend((nxt, between + [target]) for nxt in sorted(links.get(target, ())))
    return graph, routes


def build_graph(build):
    """The source root, {library: [its program files]} and {library: set(program libraries it links)}."""
    path, source, cmake_files, targets = read_graph_file(build)
    check_graph_is_current(path, cmake_files)
    sources, links = {}, {}
    for name, (folder, files, linked) in targets.items():
        files = [os.path.relpath(os.path.join(folder, f), source) for f in files
                 if not os.path.isabs(f) or f.startswith(source + os.sep)]
        sources[name] = [f for f in files if layer(f) is not None]
        links[name] = set(linked)
    sources = {name: files for name, files in sources.items() if files}
    lib_graph, _ = program_links(links, sources)
    return source, sources, lib_graph


# ------------------------------------------------------------------ the rules

def library_of_files(sources):
    """Every program file (a .cpp and its header) to the library that compiles it."""
    owner = {}
    for lib, files in sources.items():
        for f in files:
            owner[f] = lib
            owner[os.path.splitext(f)[0] + ".h"] = lib
    return owner


def library_of_folders(sources):
    """Every folder to the library that compiles its files."""
    return {os.path.dirname(f): lib for lib, files in sources.items() for f in files}


def header_library(path, owner, folder_owner):
    # A header without a .cpp belongs to the library of its folder.
    return owner.get(path) or folder_owner.get(os.path.dirname(path))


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


def include_faults(f, path, rank):
    faults = []
    if not in_ui(f) and in_ui(path) and rank in (0, 2, 4, 6):
        faults.append(f'{f}: a display-free file includes "{path}" from a ui/ folder')
    if top_folder(path) == "app" and top_folder(f) != "app":
        faults.append(f'{f}: includes "{path}"; nothing outside app/ includes app/')
    if layer(path) > rank:
        faults.append(f'{f}: includes "{path}" from a layer above its own')
    elif (layer(path) == rank and rank in (4, 5) and top_folder(path) != top_folder(f)
          and in_ui(path) != in_ui(f)):
        faults.append(f'{f}: includes "{path}" across a subsystem and a ui/ folder')
    return faults


def check(root, sources, lib_graph):
    faults = []
    owner = library_of_files(sources)
    folder_owner = library_of_folders(sources)
    include_edges = {}
    for f in program_files(root):
        with open(os.path.join(root, f), encoding="utf-8", errors="replace") as text:
            includes = INCLUDE.findall(text.read())
        rank = layer(f)
        for bracket, target in includes:
            path = resolve(root, f, target, quoted=bracket == '"')
            if path is None:
                if not in_ui(f) and rank in (0, 2, 4, 6) and re.match(r"Q[A-Za-z]", target):
                    faults.append(f"{f}: a display-free file includes the Qt header <{target}>")
                continue
            if layer(path) is None:
                continue
            faults += include_faults(f, path, rank)
            src_lib = header_library(f, owner, folder_owner)
            dst_lib = header_library(path, owner, folder_owner)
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
    return faults


def parse_arguments(argv):
    graph_only = "--graph" in argv
    args = [a for a in argv if a != "--graph"]
    source = None
    if "--source" in args:
        at = args.index("--source")
        source = args[at + 1] if at + 1 < len(args) else None
        del args[at:at + 2]
    if len(args) != 1 or ("--source" in argv and not source):
        sys.exit(__doc__)
    return os.path.abspath(args[0]), source and os.path.abspath(source), graph_only


def main(argv):
    build, root, graph_only = parse_arguments(argv)
    try:
        built_from, sources, lib_graph = build_graph(build)
    except (BuildGraphError, OSError, ValueError, KeyError) as error:
        print(f"cannot read the library graph: {error}")
        return 1
    if graph_only:
        print("digraph libraries {")
        for lib in sorted(lib_graph):
            for dep in sorted(lib_graph[lib]):
                print(f"  {lib} -> {dep};")
        print("}")
        return 0
    faults = check(root or built_from, sources, lib_graph)
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} layering fault(s)")
        return 1
    print(f"layers hold: {len(lib_graph)} libraries, no cycle, every include follows a link")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
