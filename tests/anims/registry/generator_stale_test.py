#!/usr/bin/env python3
"""A class that waits again (or leaves the tables) loses its generated files: nothing can include it."""

import os
import subprocess
import sys
import tempfile

GENERATOR, BASES = sys.argv[1], sys.argv[2]

BUILT = ("class CA : Core::CContainer\nclass CB : Core::CContainer\nfolder F count=1\n    B\n"
         "class CG : Core::CContainer game\n")
# CB now waits for a base that is not built, CA and the game's own CG are gone.
LATER = "class CB : CFxNotBuilt\nclass CC : Core::CContainer\n"


def generate(work, text):
    table = os.path.join(work, "fam", "fix.anim")
    os.makedirs(os.path.dirname(table), exist_ok=True)
    with open(table, "w", encoding="utf-8") as f:
        f.write(text)
    subprocess.run([sys.executable, GENERATOR, "--bases", BASES, "--out", os.path.join(work, "out"),
                    "--family", "fam", table], check=True)
    files = set()
    for root, _, names in os.walk(os.path.join(work, "out")):
        files |= {os.path.relpath(os.path.join(root, n), os.path.join(work, "out")) for n in names}
    return files


with tempfile.TemporaryDirectory() as work:
    # The real bases, and one base that is not built.
    with open(BASES, encoding="utf-8") as f:
        real_bases = f.read()
    BASES = os.path.join(work, "bases.anim")
    with open(BASES, "w", encoding="utf-8") as f:
        f.write(real_bases + "\nbase CFxNotBuilt pending\n")
    first = generate(work, BUILT)
    second = generate(work, LATER)
expected_first = {"anims/fam/A.h", "anims/fam/B.h", "anims/fam/folders/F.h", "src/fam_folders.cpp",
                  "game/anims/fam/G.h", "src/fam_game_0.cpp"}
expected_second = {"anims/fam/C.h", "src/fam_0.cpp", "index/FolderIndex.cpp", "waiting.txt"}
gone = {"anims/fam/A.h", "anims/fam/B.h", "anims/fam/folders/F.h", "src/fam_folders.cpp",
        "game/anims/fam/G.h", "src/fam_game_0.cpp"}
problems = []
if not expected_first <= first:
    problems.append(f"first run lacks {sorted(expected_first - first)}")
if not expected_second <= second:
    problems.append(f"second run lacks {sorted(expected_second - second)}")
if gone & second:
    problems.append(f"stale files kept: {sorted(gone & second)}")
for problem in problems:
    print(f"FAILED: {problem}")
sys.exit(1 if problems else 0)
