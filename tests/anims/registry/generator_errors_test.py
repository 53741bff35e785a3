#!/usr/bin/env python3
"""The generator refuses tables with transcription mistakes, naming the file and line."""

import os
import subprocess
import sys
import tempfile

GENERATOR, BASES = sys.argv[1], sys.argv[2]

CASES = [
    ("unkept child not named by its position",
     "class CA : Core::CContainer\n    child tempComponent3 sprite image=\"Images/ui/OkTop.png\"\n",
     "fix.anim:2: an unkept child is named tempComponent0"),
    ("member left without its child",
     "class CA : Core::CContainer\n    member Label label\n    member Top sprite\n"
     "    child Label label font=F.bin text=x\n",
     "fix.anim:1: members without a child: Top"),
    ("child of the wrong kind for its member",
     "class CA : Core::CContainer\n    member Top sprite\n    child Top label font=F.bin text=x\n",
     "fix.anim:3: member Top holds a sprite, the child is a label"),
    ("folder count that does not match its keys",
     "class CA : Core::CContainer\nfolder F count=2\n    A\n",
     "fix.anim:2: folder F lists 1 keys, count says 2"),
    ("factory table count that does not match its keys",
     "class CA : Core::CContainer\nfactories T count=2\n    A\n",
     "fix.anim:2: factories T lists 1 keys, count says 2"),
    ("factory table under a folder's name",
     "class CA : Core::CContainer\nfolder T count=1\n    A\nfactories T count=1\n    A\n",
     "fix.anim:4: factories T defined twice (also folder at"),
    ("base missing from the bases table",
     "class CA : CNoSuchBase\n",
     "fix.anim:1: base CNoSuchBase is not in the bases table"),
    ("folder that registers classes of no one program",
     "class CA : Core::CContainer screensaver\nclass CB : Core::CContainer game\nfolder F count=2\n    A B\n",
     "fix.anim:3: folder F registers classes of no one program: game-only CB, screensaver-only CA"),
    ("accessor that the base declares with another kind",
     "class CA : CTrainPipeAnim\n    member Glow1 sprite accessor=GetFirstPart\n",
     "fix.anim:2: GetFirstPart of CTrainPipeAnim is a component accessor"),
    ("member on an accessor whose type no member kind gives",
     "class CA : Core::UI::CSlider\n    member Thumb component\n",
     "fix.anim:2: GetThumb of Core::UI::CSlider is a Core::UI::CControlBase accessor"),
    ("member on an accessor of another base that its class does not derive from",
     "class CB : Core::CContainer\nclass CA : CTrainTracksBackAnim\n    member Panel CB override\n",
     "fix.anim:3: GetPanel of CTrainTracksBackAnim is a CTrainTracksPanelAnim accessor"),
    ("label without its text",
     "class CA : Core::CContainer\n    child tempComponent0 label font=F.bin\n",
     "fix.anim:2: a label needs font=PATH and one of key=TEXTKEY or text=TEXT"),
    ("class defined twice",
     "class CA : Core::CContainer\nclass CA : Core::CContainer\n",
     "fix.anim:2: class CA defined twice"),
    ("a shared row and a program's row under one name",
     "class CA : Core::CContainer\nclass CA : Core::CContainer screensaver\n",
     "fix.anim:2: class CA defined twice"),
    ("two variants for one program",
     "class CA : Core::CContainer game\nclass CA : Core::CContainer game\n",
     "fix.anim:2: class CA defined twice"),
    ("class of both programs that nests one program's class",
     "class CA : Core::CContainer game\nclass CB : Core::CContainer\n    child tempComponent0 CA\n",
     "fix.anim:3: CB is in both programs but nests the game-only CA"),
    ("class of both programs that holds one program's variant",
     "class CA : Core::CContainer game\nclass CA : Core::CContainer screensaver\n"
     "class CB : Core::CContainer\n    member A CA\n",
     "fix.anim:4: CB is in both programs but holds the game-only CA"),
    ("game class that nests a screensaver-only class",
     "class CA : Core::CContainer screensaver\nclass CB : Core::CContainer game\n    child tempComponent0 CA\n",
     "fix.anim:3: unknown child kind 'CA'"),
    ("class marked for two programs",
     "class CA : Core::CContainer game screensaver\n",
     "fix.anim:1: unknown class mark 'screensaver'"),
]

passed = failed = 0
with tempfile.TemporaryDirectory() as work:
    table = os.path.join(work, "fam", "fix.anim")
    os.makedirs(os.path.dirname(table))
    for name, text, expected in CASES:
        with open(table, "w", encoding="utf-8") as f:
            f.write(text)
        run = subprocess.run([sys.executable, GENERATOR, "--bases", BASES, "--out", os.path.join(work, "out"),
                              "--family", "fam", table], capture_output=True, text=True)
        if run.returncode != 0 and expected in run.stderr:
            passed += 1
        else:
            failed += 1
            print(f"FAILED: {name}: exit {run.returncode}, stderr: {run.stderr.strip()}")
print(f"{passed} passed, {failed} failed")
sys.exit(1 if failed else 0)
