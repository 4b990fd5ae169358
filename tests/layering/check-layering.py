#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Checks that the sources' includes point one way: app/ on the subsystems,
the subsystems (board/, celebration/, about/) on the platform floor, the
floor on the pictures' drawing code (resources/), that on the core library,
and the core on nothing of ours; and that no two
folders, and no two files of platform/, include each other round a cycle."""
import os
import re
import sys

ROOT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..")
LEVEL = {"core": 0, "resources": 1, "platform": 2, "board": 3, "celebration": 3, "about": 3, "app": 4}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def sources():
    for folder in LEVEL:
        for dirpath, _, files in os.walk(os.path.join(ROOT, folder)):
            for name in files:
                if name.endswith((".h", ".cpp")):
                    path = os.path.join(dirpath, name)
                    yield os.path.relpath(path, ROOT).replace(os.sep, "/")


def includes(path):
    with open(os.path.join(ROOT, path), encoding="utf-8") as f:
        return [inc for inc in INCLUDE.findall(f.read()) if inc.split("/")[0] in LEVEL]


def cycle(graph):
    """A cycle in graph (node -> set of nodes) as a list, or None."""
    state = {}

    def visit(node, trail):
        state[node] = 1
        for nxt in sorted(graph.get(node, ())):
            if state.get(nxt) == 1:
                return trail[trail.index(nxt):] + [nxt]
            if nxt not in state:
                found = visit(nxt, trail + [nxt])
                if found:
                    return found
        state[node] = 2
        return None

    for node in sorted(graph):
        if node not in state:
            found = visit(node, [node])
            if found:
                return found
    return None


def main():
    problems = []
    folders = {}
    platform_files = {}
    for path in sources():
        folder = path.split("/")[0]
        for inc in includes(path):
            target = inc.split("/")[0]
            if target != folder:
                folders.setdefault(folder, set()).add(target)
            if LEVEL[target] > LEVEL[folder] or (LEVEL[target] == LEVEL[folder] and target != folder):
                problems.append(f"{path} includes {inc}: {folder}/ must not depend on {target}/")
            if folder == "platform" and target == "platform":
                stem = lambda p: os.path.splitext(p)[0]
                if stem(inc) != stem(path):
                    platform_files.setdefault(stem(path), set()).add(stem(inc))
    for graph, what in ((folders, "folders"), (platform_files, "files of platform/")):
        found = cycle(graph)
        if found:
            problems.append(f"include cycle between {what}: " + " -> ".join(found))
    for p in problems:
        print(p)
    if problems:
        return 1
    print("includes point one way: " + " -> ".join(["app", "board|celebration|about", "platform", "resources", "core"]))
    return 0


if __name__ == "__main__":
    sys.exit(main())
