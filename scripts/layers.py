#!/usr/bin/env python3
"""The layers of src/ and the includes between them.

  layers.py [--src DIR]            fail (exit 1) on an include against the order
                                   or on a circle of files or folders
  layers.py --figures [--src DIR]  print the figures of the structure: circles,
                                   lines per layer, the ten longest functions

Each layer may include its own files and those of the layers below it.
The programs' entry files sit above every layer: they start the game.
"""
import argparse
import os
import re
import subprocess
import sys

# Lowest first. A folder not listed is an error: a new folder takes a place.
LAYERS = [
    "host",      # the machine: window, page, scripted host, clock, speaker
    "options",   # what the player chose and the game keeps between runs
    "position",  # the board, its size and the pairs lost
    "ui",        # graphics kernel, mouse, layout, stones, widgets, dialogs
    "sound",     # beeps and tunes
    "rules",     # move check, forks, captures, ties and their announcements
    "ai",        # the computer's move
    "shell",     # start-up, opening and closing screens, pages
    "game",      # game state, loop, turns, commands, Back
]
# The programs: each host's main starts the game.
ENTRY_FILES = {
    "host/desktop/desktop_main.cpp",
    "host/browser/browser_main.cpp",
    "host/script/script_main.cpp",
}

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def layer_of(path):
    return path.split("/", 1)[0]


def sources(src):
    for root, _, files in os.walk(src):
        for name in sorted(files):
            if name.endswith((".cpp", ".h", ".c")):
                full = os.path.join(root, name)
                yield os.path.relpath(full, src)


def includes(src):
    graph = {}
    for rel in sources(src):
        found = []
        with open(os.path.join(src, rel), encoding="utf-8") as f:
            for number, line in enumerate(f, 1):
                m = INCLUDE.match(line)
                if m:
                    found.append((number, m.group(1)))
        graph[rel] = found
    return graph


def circles(nodes, edges):
    """Strongly connected groups of more than one node (Tarjan)."""
    index, low, stack, on, out = {}, {}, [], set(), []
    counter = [0]

    def visit(v):
        index[v] = low[v] = counter[0]
        counter[0] += 1
        stack.append(v)
        on.add(v)
        for w in sorted(edges.get(v, ())):
            if w not in index:
                visit(w)
                low[v] = min(low[v], low[w])
            elif w in on:
                low[v] = min(low[v], index[w])
        if low[v] == index[v]:
            group = []
            while True:
                w = stack.pop()
                on.discard(w)
                group.append(w)
                if w == v:
                    break
            if len(group) > 1:
                out.append(sorted(group))

    sys.setrecursionlimit(10000)
    for v in sorted(nodes):
        if v not in index:
            visit(v)
    return out


def folder_of(path):
    parts = path.split("/")
    return "/".join(parts[:2]) if parts[0] == "host" and len(parts) > 2 else parts[0]


def unit_of(path):
    # A .h and its .cpp are one unit.
    return re.sub(r"\.(h|cpp|c)$", "", path)


def structure(src, graph):
    file_edges, folder_edges = {}, {}
    for rel, found in graph.items():
        for _, target in found:
            if target not in graph:
                continue
            a, b = unit_of(rel), unit_of(target)
            if a != b:
                file_edges.setdefault(a, set()).add(b)
            fa, fb = folder_of(rel), folder_of(target)
            if fa != fb:
                folder_edges.setdefault(fa, set()).add(fb)
    units = {unit_of(r) for r in graph}
    folders = {folder_of(r) for r in graph}
    return circles(units, file_edges), circles(folders, folder_edges)


def check(src):
    graph = includes(src)
    faults = []
    for rel, found in sorted(graph.items()):
        layer = layer_of(rel)
        if layer not in LAYERS:
            faults.append(f"{rel}: folder '{layer}' has no place in the layer order")
            continue
        for number, target in found:
            if target not in graph:
                faults.append(f"{rel}:{number}: includes \"{target}\", which is not in src/")
                continue
            if rel in ENTRY_FILES:
                continue
            other = layer_of(target)
            if other in LAYERS and LAYERS.index(other) > LAYERS.index(layer):
                faults.append(f"{rel}:{number}: {layer} includes \"{target}\" of {other}, "
                              f"a layer above it")
    file_circles, folder_circles = structure(src, graph)
    for c in folder_circles:
        faults.append("folders include each other in a circle: " + " -> ".join(c))
    for c in file_circles:
        faults.append("files include each other in a circle: " + " -> ".join(c))
    for f in faults:
        print(f, file=sys.stderr)
    if faults:
        print(f"layers: {len(faults)} fault(s); the order, lowest first: "
              + ", ".join(LAYERS), file=sys.stderr)
        return 1
    print("layers: every include follows the order " + " < ".join(LAYERS)
          + "; no circle of files or folders")
    return 0


def longest_functions(src, most=10):
    files = [os.path.join(src, r) for r in sources(src)]
    out = subprocess.run(["ctags", "--fields=+ne", "--c++-kinds=f", "--c-kinds=f",
                          "-o", "-"] + files, capture_output=True, text=True,
                         check=True).stdout
    rows = []
    for line in out.splitlines():
        parts = line.split("\t")
        fields = dict(p.split(":", 1) for p in parts[3:] if ":" in p)
        if "line" in fields and "end" in fields:
            length = int(fields["end"]) - int(fields["line"]) + 1
            rows.append((length, os.path.relpath(parts[1], src), parts[0]))
    rows.sort(key=lambda r: (-r[0], r[1], r[2]))
    return rows[:most]


def figures(src):
    graph = includes(src)
    file_circles, folder_circles = structure(src, graph)
    print(f"circles of folders: {len(folder_circles)}")
    for c in folder_circles:
        print("  " + " <-> ".join(c))
    print(f"circles of files: {len(file_circles)}")
    for c in file_circles:
        print("  " + " <-> ".join(c))
    lines = {}
    for rel in graph:
        with open(os.path.join(src, rel), encoding="utf-8") as f:
            lines[folder_of(rel)] = lines.get(folder_of(rel), 0) + sum(1 for _ in f)
    print("lines per folder:")
    for folder in sorted(lines):
        print(f"  {folder:15} {lines[folder]:6}")
    print("ten longest functions (lines):")
    for length, rel, name in longest_functions(src):
        print(f"  {length:4}  {name}  ({rel})")
    return 0


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--src", default=os.path.join(here, "..", "src"))
    parser.add_argument("--figures", action="store_true")
    args = parser.parse_args()
    src = os.path.normpath(args.src)
    return figures(src) if args.figures else check(src)


if __name__ == "__main__":
    sys.exit(main())
