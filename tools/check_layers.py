#!/usr/bin/env python3
"""Checks that the program's folders and libraries depend one way.

    tools/check_layers.py <build dir> [--source <root>]   prints what it finds; exit 1 on any fault
    tools/check_layers.py --graph <build dir>             prints the library graph (dot)

The libraries, their files and their links are the ones CMake itself builds
for the configured build folder, not what the text of the CMake files seems to
say: each library's sources come from CMake's file API (a code model query)
and each one's direct links from `cmake --graphviz`, so a link is seen however
it was added. tools/setup.sh configures a build folder with both
(configure_project); a graph older than the CMake files it came from is a fault
too, since it may miss a link added since.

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
import glob
import json
import os
import re
import sys

PROGRAM_FOLDERS = ["platform", "core", "conditions", "tickets", "filtering", "editors",
                   "statistics", "prediction", "output", "app"]
SUBSYSTEMS = {"conditions", "tickets", "filtering", "editors", "statistics", "prediction", "output"}

# Where a configured build folder holds what CMake tells of it (tools/setup.sh makes them).
FILE_API_CLIENT = "client-halvicor"
FILE_API_QUERIES = ["codemodel-v2", "cmakeFiles-v1"]
GRAPH_FILE = os.path.join("layers", "libraries.dot")

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.M)
DOT_NODE = re.compile(r'^\s*"(node\d+)"\s*\[\s*label\s*=\s*"([^"]*)"', re.M)
DOT_EDGE = re.compile(r'^\s*"(node\d+)"\s*->\s*"(node\d+)"', re.M)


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

def read_json(path):
    with open(path, encoding="utf-8") as f:
        return json.load(f)


def file_api_replies(build):
    """{query kind: reply file} of the newest reply index of the build folder."""
    reply = os.path.join(build, ".cmake", "api", "v1", "reply")
    indexes = sorted(glob.glob(os.path.join(reply, "index-*.json")))
    answers = read_json(indexes[-1]).get("reply", {}).get(FILE_API_CLIENT, {}) if indexes else {}
    found = {}
    for kind in FILE_API_QUERIES:
        entry = answers.get(kind)
        if not entry or "jsonFile" not in entry:
            raise BuildGraphError(f"{build} holds no {kind} answer of CMake's file API")
        found[kind] = os.path.join(reply, entry["jsonFile"])
    return found


def read_link_graph(path):
    """{target: set(targets it links directly)} from CMake's graphviz output."""
    with open(path, encoding="utf-8") as f:
        text = f.read()
    names = dict(DOT_NODE.findall(text))
    graph = {name: set() for name in names.values()}
    for src, dst in DOT_EDGE.findall(text):
        graph[names[src]].add(names[dst])
    return graph


def check_graph_is_current(graph_path, cmake_files_reply):
    """The graph must be newer than every CMake file of the project: a build
    that re-ran CMake on its own (after a CMake file changed) leaves the code
    model current but not the graph."""
    model = read_json(cmake_files_reply)
    source = model["paths"]["source"]
    graph_time = os.path.getmtime(graph_path)
    for entry in model.get("inputs", []):
        if entry.get("isGenerated") or entry.get("isExternal") or entry.get("isCMake"):
            continue
        path = os.path.join(source, entry["path"])
        if os.path.exists(path) and os.path.getmtime(path) > graph_time:
            raise BuildGraphError(f"the library graph {graph_path} is older than {path}")


def read_targets(codemodel_reply):
    """The source root and {target: [source files relative to it]}."""
    model = read_json(codemodel_reply)
    folder = os.path.dirname(codemodel_reply)
    source = model["paths"]["source"]
    targets = {}
    for configuration in model["configurations"][:1]:
        for entry in configuration["targets"]:
            target = read_json(os.path.join(folder, entry["jsonFile"]))
            files = [s["path"] for s in target.get("sources", []) if not os.path.isabs(s["path"])]
            targets[target["name"]] = files
    return source, targets


def build_graph(build):
    """The source root, {library: [its program files]} and {library: set(program libraries it links)}."""
    graph_path = os.path.join(build, GRAPH_FILE)
    if not os.path.isfile(graph_path):
        raise BuildGraphError(f"{build} holds no library graph ({GRAPH_FILE})")
    replies = file_api_replies(build)
    check_graph_is_current(graph_path, replies["cmakeFiles-v1"])
    source, targets = read_targets(replies["codemodel-v2"])
    sources = {name: [f for f in files if layer(f) is not None] for name, files in targets.items()}
    sources = {name: files for name, files in sources.items() if files}
    links = read_link_graph(graph_path)
    lib_graph = {lib: {dep for dep in links.get(lib, ()) if dep in sources} for lib in sources}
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
        print("configure the build folder with tools/setup.sh's configure_project (./test does)")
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
