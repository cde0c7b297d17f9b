#!/usr/bin/env python3
"""Checks that the program's folders and libraries depend one way, as ARCHITECTURE.md allows.

    tools/check_layers.py <build dir> [--source <root>]   prints what it finds; exit 1 on any fault
    tools/check_layers.py --graph <build dir>             prints the library graph (dot), as
                                                          ARCHITECTURE.md must show it

What may depend on what is ARCHITECTURE.md's table of folders, read as data:
each row names a folder, the libraries CMake builds from it (or the program)
and, under "may include", the folders it uses directly. A folder may use
itself, the folders its row names and, in turn, whatever those may use. Every
include between the program's files and every link between its libraries must
stay within that; a sideways one fails like an upward one.

What is built comes from CMake itself for the configured build folder, not from
the text of the CMake files: at the end of every configure, once every CMake
file has run, tools/check_layers.cmake writes each target with its sources and
every target its link properties name (an alias stands for its target). So a
link is seen however it was added, and a link through an INTERFACE library (or
any target that is not one of the program's libraries) counts as a link to the
libraries behind it. A graph older than a CMake file it came from fails the
check, since it may miss a link added since.

--source checks the files and the table of another copy of the source tree
against the build folder's graph (the check's own test plants faults in such a
copy).

The rules:
  * A display-free file (any file outside ui/ folders and app/program/)
    includes no Qt header and no header of a ui/ folder.
  * Nothing outside app/ includes a header of app/.
  * A file includes only from the folders its own folder may use, and a library
    links only libraries of the folders its folder may use.
  * The program's libraries, with their links, form no cycle, and every include
    between two libraries' files is covered by a link (so that the include
    graph has no cycle either).
  * Every library built from the program's files is in the table, under the
    folder of its files; every library the table names is built; every file
    CMake compiles lies in a folder of the table.
  * ARCHITECTURE.md's library graph (the ```dot block under "## Library
    graph") is the one --graph prints: the links CMake built, no more, no
    fewer, written as --graph writes them.
An include of a program file is one whatever its brackets: <tickets/rundown.h>
is checked as "tickets/rundown.h" is. Folders of the table without a library
(tests, benchmarks, fuzz targets, the shipped data) are not part of the program
and are not checked.
"""
import os
import re
import sys

ARCHITECTURE = "ARCHITECTURE.md"
TABLE_COLUMNS = ("folder", "library", "may include")
GRAPH_HEADING = "## Library graph"

# What every configure writes into the build folder (tools/check_layers.cmake).
GRAPH_FILE = os.path.join("layers", "library-graph.txt")

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.M)
NAME_IN_BACKTICKS = re.compile(r"`([^`]+)`")


class BuildGraphError(Exception):
    pass


class TableError(Exception):
    pass


def top_folder(path):
    return path.split("/", 1)[0]


def in_ui(path):
    return "/ui/" in path


def display_free(path):
    return not in_ui(path) and not path.startswith("app/program/")


# ------------------------------------------------------------------ what ARCHITECTURE.md allows

class Layout:
    """ARCHITECTURE.md's table: {folder: its libraries} and {folder: folders it uses directly}."""

    def __init__(self, libraries, uses):
        self.libraries = libraries
        self.uses = uses
        self.folder_of_library = {lib: folder for folder, libs in libraries.items() for lib in libs}
        self.allowed = {folder: closure(uses, folder) | {folder} for folder in uses}

    def program_folders(self):
        return sorted(folder for folder, libs in self.libraries.items() if libs)

    def folder_of(self, path):
        """The folder of the table that holds a file: the longest that is a prefix of its path."""
        found = [folder for folder in self.uses if path.startswith(folder)]
        return max(found, key=len) if found else None

    def may_use(self, folder, used):
        return used in self.allowed.get(folder, ())


def table_rows(text):
    """The cells of the table whose header holds TABLE_COLUMNS, as {column: cell} per row."""
    lines = text.splitlines()
    for at, line in enumerate(lines):
        header = [cell.strip() for cell in line.strip().strip("|").split("|")]
        if line.lstrip().startswith("|") and all(column in header for column in TABLE_COLUMNS):
            break
    else:
        raise TableError(f"it holds no table with the columns {', '.join(TABLE_COLUMNS)}")
    rows = []
    for line in lines[at + 2:]:
        if not line.lstrip().startswith("|"):
            break
        cells = [cell.strip() for cell in line.strip().strip("|").split("|")]
        rows.append(dict(zip(header, cells)))
    return rows


def read_layout(root):
    """The table of folders in <root>/ARCHITECTURE.md, as a Layout."""
    with open(os.path.join(root, ARCHITECTURE), encoding="utf-8") as f:
        rows = table_rows(f.read())
    libraries, uses = {}, {}
    for row in rows:
        folders = NAME_IN_BACKTICKS.findall(row.get("folder", ""))
        for folder in folders:
            if not folder.endswith("/"):
                raise TableError(f"`{folder}` in the folder column is not a folder (it ends without /)")
            libraries[folder] = NAME_IN_BACKTICKS.findall(row.get("library", ""))
            uses[folder] = set(NAME_IN_BACKTICKS.findall(row.get("may include", "")))
    for folder, used in sorted(uses.items()):
        unknown = sorted(used - set(uses))
        if unknown:
            raise TableError(f"the row of `{folder}` may include `{unknown[0]}`, which is no folder of the table")
    return Layout(libraries, uses)


def read_drawn_graph(root):
    """The text of the ```dot block under ARCHITECTURE.md's GRAPH_HEADING, or None when it has none."""
    with open(os.path.join(root, ARCHITECTURE), encoding="utf-8") as f:
        lines = f.read().splitlines()
    if GRAPH_HEADING not in lines:
        return None
    after = lines[lines.index(GRAPH_HEADING) + 1:]
    for at, line in enumerate(after):
        if line.startswith("#"):
            return None
        if line.strip() == "```dot":
            block = []
            for text in after[at + 1:]:
                if text.strip() == "```":
                    return "\n".join(block) + "\n"
                block.append(text)
            return None
    return None


# ------------------------------------------------------------------ what CMake built

def read_graph_file(build):
    """The source root, the build folder, its CMake files and
    {target: (its folder, [its sources], [targets it links])} from the graph
    the build folder's last configure wrote."""
    path = os.path.join(build, GRAPH_FILE)
    if not os.path.isfile(path):
        raise BuildGraphError(f"{build} holds no library graph ({GRAPH_FILE}): "
                              "configure it with -DBUILD_TESTING=ON")
    source, built, cmake_files, targets = None, None, [], {}
    with open(path, encoding="utf-8") as f:
        for line in f.read().splitlines():
            fields = line.split("\t")
            if fields[0] == "source":
                source = fields[1]
            elif fields[0] == "build":
                built = fields[1]
            elif fields[0] == "cmake":
                cmake_files.append(fields[1])
            elif fields[0] == "target":
                name, _, folder, sources, linked = fields[1:6]
                targets[name] = (folder, [s for s in sources.split(";") if s], [t for t in linked.split(";") if t])
    if source is None or built is None:
        raise BuildGraphError(f"{path} names no source or build folder")
    return path, source, built, cmake_files, targets


def check_graph_is_current(path, cmake_files):
    """The graph must be newer than every CMake file it came from: one changed
    since may add or drop a link."""
    graph_time = os.path.getmtime(path)
    for cmake_file in cmake_files:
        if os.path.exists(cmake_file) and os.path.getmtime(cmake_file) > graph_time:
            raise BuildGraphError(f"the library graph {path} is older than {cmake_file}: configure again")


def build_graph(build):
    """The source root, {target: [its source files, relative to the root]} and {target: set(targets it links)}."""
    path, source, built, cmake_files, targets = read_graph_file(build)
    check_graph_is_current(path, cmake_files)
    sources, links = {}, {}
    for name, (folder, files, linked) in targets.items():
        files = [os.path.normpath(os.path.join(folder, f)) for f in files]
        # Files CMake generates in the build folder are not the program's, even in a build folder inside the tree.
        sources[name] = [os.path.relpath(f, source) for f in files
                         if f.startswith(source + os.sep) and not f.startswith(built + os.sep)]
        links[name] = set(linked)
    return source, sources, links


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


# ------------------------------------------------------------------ the rules

def closure(graph, start):
    seen, todo = set(), [start]
    while todo:
        for nxt in graph.get(todo.pop(), ()):
            if nxt not in seen:
                seen.add(nxt)
                todo.append(nxt)
    return seen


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


def program_files(root, layout):
    found = set()
    for top in sorted({top_folder(folder) for folder in layout.program_folders()}):
        for dirpath, _, names in os.walk(os.path.join(root, top)):
            for name in names:
                path = os.path.relpath(os.path.join(dirpath, name), root)
                if name.endswith((".h", ".cpp")) and layout.libraries.get(layout.folder_of(path)):
                    found.add(path)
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


def program_libraries(layout, sources):
    """{program library: [its program files]}, and the faults of a table that
    does not name what CMake builds, or names what it does not build."""
    faults, libraries = [], {}
    for target, files in sorted(sources.items()):
        for f in files:
            if layout.folder_of(f) is None:
                faults.append(f"{f}: compiled by {target}, lies in no folder of {ARCHITECTURE}'s table")
        mine = [f for f in files if layout.libraries.get(layout.folder_of(f))]
        if not mine:
            continue
        libraries[target] = mine
        folders = sorted({layout.folder_of(f) for f in mine})
        if layout.folder_of_library.get(target) not in folders:
            faults.append(f"{target}: built from {', '.join(folders)}, is not named there in {ARCHITECTURE}'s table")
    for lib, folder in sorted(layout.folder_of_library.items()):
        if lib not in sources:
            faults.append(f"{ARCHITECTURE}'s table names {lib} in {folder}, which CMake does not build")
    return libraries, faults


def link_faults(layout, lib_graph, routes):
    faults = []
    for lib, deps in sorted(lib_graph.items()):
        mine = layout.folder_of_library.get(lib)
        for dep in sorted(deps):
            theirs = layout.folder_of_library.get(dep)
            if mine and theirs and not layout.may_use(mine, theirs):
                through = routes[(lib, dep)]
                how = f" (through {' -> '.join(through)})" if through else ""
                faults.append(f"{lib} links {dep}{how}, but {ARCHITECTURE} does not let {mine} use {theirs}")
    return faults


def include_faults(layout, f, path):
    faults = []
    if display_free(f) and in_ui(path):
        faults.append(f'{f}: a display-free file includes "{path}" from a ui/ folder')
    if top_folder(path) == "app" and top_folder(f) != "app":
        faults.append(f'{f}: includes "{path}"; nothing outside app/ includes app/')
    mine, theirs = layout.folder_of(f), layout.folder_of(path)
    if not layout.may_use(mine, theirs):
        faults.append(f'{f}: includes "{path}" of {theirs}, but {ARCHITECTURE} does not let {mine} use {theirs}')
    return faults


def graph_text(lib_graph):
    """The library graph as --graph prints it (dot), one link a line in order."""
    lines = ["digraph libraries {"]
    for lib, deps in sorted(lib_graph.items()):
        lines += [f"  {lib} -> {dep};" for dep in sorted(deps)]
    return "\n".join(lines + ["}"]) + "\n"


def drawn_graph_faults(drawn, lib_graph):
    """What ARCHITECTURE.md's library graph gets wrong against the one CMake built."""
    printed = graph_text(lib_graph)
    if drawn is None:
        return [f'{ARCHITECTURE} holds no library graph: a ```dot block under "{GRAPH_HEADING}" '
                "with what tools/check_layers.py --graph prints"]
    if drawn == printed:
        return []
    links = re.compile(r"^\s*(\S+)\s*->\s*(\S+?)\s*;\s*$", re.M)
    built, shown = set(links.findall(printed)), set(links.findall(drawn))
    faults = [f'{ARCHITECTURE}\'s library graph lacks "{a} -> {b}", which CMake links' for a, b in sorted(built - shown)]
    faults += [f'{ARCHITECTURE}\'s library graph has "{a} -> {b}", which CMake does not link'
               for a, b in sorted(shown - built)]
    return faults or [f"{ARCHITECTURE}'s library graph is not written as tools/check_layers.py --graph prints it"]


def check(root, layout, sources, links):
    libraries, faults = program_libraries(layout, sources)
    lib_graph, routes = program_links(links, libraries)
    faults += link_faults(layout, lib_graph, routes)
    owner = library_of_files(libraries)
    folder_owner = library_of_folders(libraries)
    include_edges = {}
    for f in program_files(root, layout):
        with open(os.path.join(root, f), encoding="utf-8", errors="replace") as text:
            includes = INCLUDE.findall(text.read())
        for bracket, target in includes:
            path = resolve(root, f, target, quoted=bracket == '"')
            if path is None:
                if display_free(f) and re.match(r"Q[A-Za-z]", target):
                    faults.append(f"{f}: a display-free file includes the Qt header <{target}>")
                continue
            if not layout.libraries.get(layout.folder_of(path)):
                continue
            faults += include_faults(layout, f, path)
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
    faults += drawn_graph_faults(read_drawn_graph(root), lib_graph)
    return faults, lib_graph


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
        built_from, sources, links = build_graph(build)
    except (BuildGraphError, OSError, ValueError, IndexError) as error:
        print(f"cannot read the library graph: {error}")
        return 1
    root = root or built_from
    try:
        layout = read_layout(root)
    except (TableError, OSError) as error:
        print(f"cannot read the table of folders in {os.path.join(root, ARCHITECTURE)}: {error}")
        return 1
    faults, lib_graph = check(root, layout, sources, links)
    if graph_only:
        print(graph_text(lib_graph), end="")
        return 0
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} layering fault(s)")
        return 1
    print(f"layers hold: {len(lib_graph)} libraries, no cycle, every link and include allowed by "
          f"{ARCHITECTURE}, every include follows a link, and {ARCHITECTURE} shows the library graph CMake built")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
