#!/usr/bin/env python3
"""The include check reads the compiler's depfiles as they are written, and a header broken after a clean
pass fails the next pass, in a tree whose paths hold spaces and the characters a depfile escapes.

    check_includes_test.py <tools/check-includes.py> <C++ compiler>
"""

import importlib.util
import json
import os
import shlex
import shutil
import subprocess
import sys
import tempfile

SCRIPT, COMPILER = sys.argv[1], sys.argv[2]
problems = []

spec = importlib.util.spec_from_file_location("check_includes", SCRIPT)
check = importlib.util.module_from_spec(spec)
spec.loader.exec_module(check)

# Depfile texts as GCC writes them, and the files they name.
DEPFILES = [
    ("a.o: a.cpp b.h\n", ["a.cpp", "b.h"]),
    ("a.o: a.cpp \\\n /x/b.h \\\n  c.h\n", ["a.cpp", "/x/b.h", "c.h"]),
    ("m\\ a.o: /t/m\\ a.cpp /t/my\\ dir/b.h\n", ["/t/m a.cpp", "/t/my dir/b.h"]),
    ("a.o: s\\#1$$y/h.h\n", ["s#1$y/h.h"]),
    ("a.o: b\\\\\\ x/g.h c\\d.h\n", ["b\\ x/g.h", "c\\d.h"]),
    ("a.o: tab\\\tin.h\n", ["tab\tin.h"]),
    ("dir:x/a.o: a.cpp d:e.h\n", ["a.cpp", "d:e.h"]),
    ("a.o:\\\n a.cpp\n", ["a.cpp"]),
    ("a.o: a.cpp\nb.h:\n", ["a.cpp"]),
]
for text, expected in DEPFILES:
    got = check.depfile_prerequisites(text)
    if got != expected:
        problems.append(f"depfile {text!r}: read {got}, expected {expected}")

# A record holds only while every file it names was read then and reads the same now.
now = {"a": "1", "b": "2", "gone": None}
RECORDS = [
    ([["a", "1"], ["b", "2"]], True),
    ([["a", "1"], ["b", "3"]], False),
    ([], False),
    ([["a", "1"], ["lost", None]], False),
    ([["gone", None]], False),
    ([["gone", "4"]], False),
]
for entries, expected in RECORDS:
    if check.unchanged(entries, lambda p: now.get(p)) != expected:
        problems.append(f"record {entries}: unchanged should be {expected}")


def run(tree, build, records):
    environment = dict(os.environ, MD3_INCLUDES_CACHE=records)
    return subprocess.run([sys.executable, "-B", os.path.join(tree, "tools", "check-includes.py"), build,
                           "--jobs", "2"], env=environment, capture_output=True, text=True)


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text)


with tempfile.TemporaryDirectory(prefix="md3 include check ") as work:
    tree = os.path.join(work, "source tree")
    build = os.path.join(work, "build folder")
    records = os.path.join(work, "records")
    # The check takes the tree it lies in as the source root.
    os.makedirs(os.path.join(tree, "tools"))
    shutil.copy(SCRIPT, os.path.join(tree, "tools", "check-includes.py"))
    header = "src/x #1 $y/b.h"
    write(os.path.join(tree, header), "inline int B() { return 2; }\n")
    source = os.path.join(tree, "src", "a.cpp")
    write(source, '#include "%s"\n\nint A() { return B(); }\n' % header)
    command = " ".join(shlex.quote(a) for a in [COMPILER, "-I" + tree, "-o", "a.o", "-c", source])
    write(os.path.join(build, "compile_commands.json"),
          json.dumps([{"directory": build, "command": command, "file": source}]))

    # The header is the source's first include, so the source's own parse covers it.
    first = run(tree, build, records)
    if first.returncode != 0 or "Each of 1 sources" not in first.stdout:
        problems.append(f"first pass: {first.returncode} {first.stdout} {first.stderr}")

    # Unchanged, neither file is compiled again: no depfile is written.
    shutil.rmtree(os.path.join(build, "includes-check"))
    again = run(tree, build, records)
    written = [n for _, _, names in os.walk(os.path.join(build, "includes-check")) for n in names
               if n.endswith(".d")]
    if again.returncode != 0 or written:
        problems.append(f"unchanged pass: {again.returncode}, compiled again: {written} {again.stderr}")

    write(os.path.join(tree, header), "inline int B() { return undeclared; }\n")
    broken = run(tree, build, records)
    if (broken.returncode != 1 or "src/a.cpp does not compile on its own" not in broken.stderr
            or header + ":1:25: error" not in broken.stderr):
        problems.append(f"broken header: {broken.returncode} {broken.stdout} {broken.stderr}")

for problem in problems:
    print(f"FAILED: {problem}")
sys.exit(1 if problems else 0)
