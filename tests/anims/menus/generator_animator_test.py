#!/usr/bin/env python3
"""The generator's animator options (reversed, play, phase), families below a folder, members that answer a base accessor handing out a
holder of a base type, and the typed and keyed lists, tried on a small table of their own: the code it
writes, and the rows it refuses."""

import os
import subprocess
import sys
import tempfile

GENERATOR, BASES = sys.argv[1], sys.argv[2]

TABLE = """\
class CAnPlace : Core::UI::CControlBase
class CAnFill : Core::CContainer
class CAnStill : Core::CContainer
    animator duration=2 speed=0.5 loop=-1
class CAnStarted : Core::CContainer
    animator duration=0.4 end=0.4 loop=-1 play=1
class CAnDrifting : Core::CContainer
    animator duration=30 end=30 loop=-1 play=1 phase=random
class CAnBackwards : Core::CContainer
    animator loop=-1 reversed=1 play=1 phase=random
    clip PlayClip 0 0.3
class CAnSlider : Core::UI::CSlider
    member Thumb CAnPlace accessor=GetThumb override
    child Thumb CAnPlace pos=-107,0
class CAnBar : Core::UI::CProgressBar
    member Progress CAnFill accessor=GetFill override
    child Progress CAnFill
class CAnBox : Core::UI::CCheckBox
    member Check CAnFill accessor=GetCheckMark override
    child Check CAnFill
class CAnRow : Core::UI::CListBoxItem
class CAnList : Core::UI::CListBox
    group GetRows of=Core::UI::CListBoxItem override
    member Row2 CAnRow
    child tempComponent0 CAnRow groups=GetRows
    child Row2 CAnRow groups=GetRows
class CAnRadio : Core::UI::CRadioGroup
    keyedgroup GetOptionList of=Core::UI::CCheckBox override
    member Second CAnBox
    member First CAnBox
    child Second CAnBox in=GetOptionList
    child First CAnBox in=GetOptionList
"""

REFUSED = [
    ("play other than 0 or 1", "class CA : Core::CContainer\n    animator play=yes\n", "fix.anim:2: play is 0 or 1"),
    ("reversed other than 0 or 1", "class CA : Core::CContainer\n    animator reversed=2\n",
     "fix.anim:2: reversed is 0 or 1"),
    ("unknown phase", "class CA : Core::CContainer\n    animator play=1 phase=late\n",
     "fix.anim:2: phase is one of start, random"),
    ("random phase of an animator that is not started",
     "class CA : Core::CContainer\n    animator phase=random\n", "fix.anim:2: phase=random needs play=1"),
    ("a generated class that is not the accessor's type",
     "class CP : Core::CContainer\nclass CA : Core::UI::CSlider\n"
     "    member Thumb CP accessor=GetThumb override\n    child Thumb CP\n",
     "fix.anim:3: GetThumb of Core::UI::CSlider is a Core::UI::CControlBase accessor"),
    ("a sprite on an accessor of an engine class",
     "class CA : Core::UI::CProgressBar\n    member Fill sprite accessor=GetFill override\n",
     "fix.anim:2: GetFill of Core::UI::CProgressBar is a Core::CContainer accessor"),
    ("a child that is not of the typed group's class",
     "class CP : Core::CContainer\nclass CA : Core::UI::CListBox\n"
     "    group GetRows of=Core::UI::CListBoxItem override\n    child tempComponent0 CP groups=GetRows\n",
     "fix.anim:4: the group GetRows holds Core::UI::CListBoxItem, the child is a CP"),
    ("a keyed group without its element class",
     "class CA : Core::UI::CRadioGroup\n    keyedgroup GetOptionList override\n",
     "fix.anim:2: a keyed group names its element class: of=CLASS"),
    ("a plain group on the rows accessor",
     "class CA : Core::UI::CListBox\n    group GetRows override\n",
     "fix.anim:2: GetRows of Core::UI::CListBox is a group:Core::UI::CListBoxItem accessor"),
]

failures = []


def check(condition, what):
    if not condition:
        failures.append(what)


def run(work, text, family="an"):
    table = os.path.join(work, family, "fix.anim")
    os.makedirs(os.path.dirname(table), exist_ok=True)
    with open(table, "w", encoding="utf-8") as f:
        f.write(text)
    return subprocess.run([sys.executable, GENERATOR, "--bases", BASES, "--out", os.path.join(work, "out"),
                           "--family", family, table], capture_output=True, text=True)


def read(work, path):
    with open(os.path.join(work, "out", path), encoding="utf-8") as f:
        return f.read()


def body(source, name):
    """The text of NAME::Build()."""
    start = source.index(f"void {name}::Build()")
    return source[start:source.index("\n}\n", start)]


with tempfile.TemporaryDirectory() as work:
    result = run(work, TABLE)
    check(result.returncode == 0, f"the table is refused: {result.stderr.strip()}")
    if result.returncode == 0:
        source = read(work, "src/an_0.cpp")
        still = body(source, "CAnStill")
        check("SetLoopCount(-1);" in still and "Play()" not in still, "an animator without play=1 is started")
        check("SetEndTime(2.0f);" in still, "the end time does not default to the duration")
        started = body(source, "CAnStarted")
        check(started.index("SetLoopCount(-1);") < started.index("animator->Play();"),
              "play=1 does not start the animator after its settings")
        check("SetTime" not in started, "an animator without phase=random gets a time")
        drifting = body(source, "CAnDrifting")
        check(drifting.index("animator->Play();") < drifting.index("animator->SetTime(30.0f * "),
              "phase=random does not set a time within the duration after starting")
        check("std::rand() % 101" in drifting, "phase=random does not pick one of 0..100 hundredths")
        check("#include <cstdlib>" in source, "phase=random without <cstdlib>")
        backwards = body(source, "CAnBackwards")
        check(backwards.index("SetLoopCount(-1);") < backwards.index("animator->SetReversed(true);")
              < backwards.index("animator->Play();") < backwards.index("animator->SetTime("),
              "reversed=1 is not set after the settings and before the start")
        check("SetReversed" not in drifting, "an animator without reversed=1 plays backwards")
        check("void CAnBackwards::PlayClip() { PlayTimeRange(*this, 0.0f, 0.3f, 0); }" in source,
              "a clip named PlayClip does not play its range through the shared helper")

        slider = read(work, "anims/an/AnSlider.h")
        check("Core::THolder<Core::UI::CControlBase> GetThumb() override;" in slider,
              "the thumb accessor does not override with the base's holder type")
        check("Core::THolder<Anims::CAnPlace> m_Thumb;" in slider, "the member does not keep its own type")
        check("Core::THolder<Core::CContainer> GetFill() override;" in read(work, "anims/an/AnBar.h"),
              "the fill accessor does not hand out a container holder")
        check("Core::THolder<Core::CComponent> GetCheckMark() override;" in read(work, "anims/an/AnBox.h"),
              "a generated class on a component accessor does not hand out a component holder")
        check("Core::THolder<Core::UI::CControlBase> CAnSlider::GetThumb() { return m_Thumb; }" in source,
              "the accessor does not return the member")

        rows = read(work, "anims/an/AnList.h")
        check("std::vector<Core::THolder<Core::UI::CListBoxItem>>& GetRows() override;" in rows,
              "the typed group does not override the rows accessor with its list type")
        check("namespace Core::UI {\nclass CListBoxItem;\n}" in rows, "the element class is not declared")
        listed = body(source, "CAnList")
        check(listed.count("m_GetRows.push_back(child);") == 2, "the rows are not appended in creation order")
        radio = read(work, "anims/an/AnRadio.h")
        check("std::vector<std::pair<std::string, Core::THolder<Core::UI::CCheckBox>>>& GetOptionList() override;"
              in radio, "the keyed group does not override the option list accessor")
        keyed = body(source, "CAnRadio")
        check(0 <= keyed.index('m_GetOptionList.emplace_back("Second", child);')
              < keyed.index('m_GetOptionList.emplace_back("First", child);'),
              "the keyed group does not keep the names in creation order")

    # A family below a folder: its headers under its path, its sources named with "_".
    result = run(work, "class CMgOne : Core::CContainer\n", family="mg/one")
    check(result.returncode == 0, f"a family path is refused: {result.stderr.strip()}")
    check(os.path.exists(os.path.join(work, "out", "anims", "mg", "one", "MgOne.h")),
          "the header of a family path does not lie under its path")
    check(os.path.exists(os.path.join(work, "out", "src", "mg_one_0.cpp")),
          "the source of a family path is not named with \"_\"")

    for name, text, expected in REFUSED:
        result = run(work, text)
        check(result.returncode != 0 and expected in result.stderr,
              f"{name}: exit {result.returncode}, stderr: {result.stderr.strip()}")

for failure in failures:
    print(f"FAILED: {failure}")
print(f"{len(failures)} failed")
sys.exit(1 if failures else 0)
