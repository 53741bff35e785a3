#!/usr/bin/env python3
"""Compiles every source and header of the tree on its own: the check that each file includes what it uses.

    tools/check-includes.py <build folder> [--jobs N] [files...]

The build folder is a configured and built one (its compile_commands.json and generated headers are used):
tools/test.sh's, whose unity batches are split back into their sources, or a plain one. Each source is
compiled with its target's flags, each header through a one-line source that includes it, with the flags
of a source that includes it. The test programs' precompiled headers (GoogleTest, the standard library,
tests/support/TestPaths.h) are left out, so a file that only compiled through them fails here too.

Each file is only parsed (-fsyntax-only). One that compiled leaves a record of the files its compile read
with their hashes, under MD3_INCLUDES_CACHE (by default md3-includes beside ccache's folder: CCACHE_DIR's
parent, or ~/.cache); while its compiler, flags and those files are unchanged it is not compiled again, so
a run after a small change parses only the files that change reaches. Sources that a unity build compiles
with nothing before them (on their own, or first in a batch, without a precompiled header) are left to that
build, and a header that one of those or a checked source includes first is left to that source's parse.
Exits 1, naming each file that does not compile, with the compiler's messages.
"""
import argparse
import hashlib
import json
import os
import re
import shlex
import subprocess
import sys
import threading
from concurrent.futures import ThreadPoolExecutor

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
# Flags of the test build that only cost time here, and the precompiled header.
DROPPED_PREFIXES = ("-O", "-g", "-fsanitize", "-fno-sanitize", "-fno-omit-frame-pointer", "-Winvalid-pch")


def depfile_prerequisites(text):
    """The files a depfile names after its target's colon, read as GCC writes them: a space or tab after
    2N+1 backslashes is N backslashes and the space itself (after 2N, N backslashes that end the name),
    "\\#" is "#", "$$" is "$", and a backslash at the end of a line continues it."""
    files = []
    word = []
    after_colon = False
    i, n = 0, len(text)

    def end_word():
        name = "".join(word)
        if name and after_colon:
            files.append(name)
        word.clear()

    while i < n:
        c = text[i]
        if c == "\\":
            j = i
            while j < n and text[j] == "\\":
                j += 1
            count, following = j - i, text[j] if j < n else ""
            if following in (" ", "\t"):
                word.append("\\" * (count // 2))
                if count % 2:
                    word.append(following)
                    j += 1
            elif following == "#":
                word.append("\\" * (count - 1) + "#")
                j += 1
            elif following == "\n":
                word.append("\\" * (count - 1))
                end_word()
                j += 1
            else:
                word.append("\\" * count)
            i = j
            continue
        if c == "$" and text.startswith("$$", i):
            word.append("$")
            i += 2
            continue
        if c == ":" and not after_colon and (i + 1 == n or text[i + 1] in " \t\n"
                                             or text.startswith("\\\n", i + 1)):
            end_word()
            after_colon = True
        elif c in " \t":
            end_word()
        elif c == "\n":
            end_word()
            after_colon = False
        else:
            word.append(c)
        i += 1
    end_word()
    return files


def unchanged(entries, hash_of):
    """Whether a record still holds: it names files, each of which was read when it was made and reads
    the same now. A file that could not be read, then or now, never counts as unchanged."""
    return bool(entries) and all(h is not None and hash_of(p) == h for p, h in entries)


def split_command(entry):
    args = entry["arguments"] if "arguments" in entry else shlex.split(entry["command"])
    flags = []
    i = 1
    while i < len(args):
        arg = args[i]
        if arg in ("-o", "-c", "-MF", "-MT", "-MQ"):
            i += 2
            continue
        if arg == "-include" and "cmake_pch" in args[i + 1]:
            i += 2
            continue
        if arg in ("-MD", "-MMD") or arg.startswith(DROPPED_PREFIXES) or arg == entry["file"]:
            i += 1
            continue
        flags.append(arg)
        i += 1
    return args[0], flags


def first_include(text):
    """The file a quoted include names when it is the first thing in the text (comments aside), or None."""
    text = re.sub(r"/\*.*?\*/", " ", text, flags=re.S)
    for line in text.splitlines():
        line = line.split("//", 1)[0].strip()
        if line:
            found = re.fullmatch(r'#\s*include\s+"([^"]+)"', line)
            return found.group(1) if found else None
    return None


def resolve_include(name, includer, flags, build):
    """The file a quoted include resolves to, searched as the compiler does: the including file's folder,
    then the -iquote folders, then the -I folders."""
    quoted, plain = [], []
    i = 0
    while i < len(flags):
        for option, folders in (("-iquote", quoted), ("-I", plain)):
            if flags[i] == option and i + 1 < len(flags):
                folders.append(flags[i + 1])
                i += 1
                break
            if flags[i].startswith(option) and len(flags[i]) > len(option):
                folders.append(flags[i][len(option):])
                break
        i += 1
    for folder in [os.path.dirname(includer)] + quoted + plain:
        path = os.path.join(build, folder, name)
        if os.path.isfile(path):
            return path
    return None


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build")
    parser.add_argument("--jobs", type=int, default=os.cpu_count())
    parser.add_argument("files", nargs="*", help="only these files (paths under the source root)")
    options = parser.parse_intermixed_args()

    root = os.path.realpath(os.path.join(os.path.dirname(__file__), ".."))
    build = os.path.realpath(options.build)
    with open(os.path.join(build, "compile_commands.json")) as f:
        entries = json.load(f)

    def under_root(path):
        path = os.path.realpath(path)
        if path.startswith(build + os.sep) or not path.startswith(root + os.sep):
            return None
        return os.path.relpath(path, root)

    # Each source of the tree with its target's compiler and flags; a unity batch stands for its sources.
    # A source that the build compiles with nothing before it is already parsed on its own there: one
    # compiled by itself, or the first source of a batch, in a target without a precompiled header.
    flags_of = {}
    built_alone = {}
    for entry in entries:
        path = os.path.join(entry["directory"], entry["file"])
        compiler, flags = split_command(entry)
        alone = "cmake_pch" not in entry.get("command", " ".join(entry.get("arguments", [])))
        if os.sep + "Unity" + os.sep in path and os.path.basename(path).startswith("batch_"):
            with open(path) as f:
                for index, included in enumerate(INCLUDE.findall(f.read())):
                    source = under_root(os.path.join(root, included)) or under_root(
                        os.path.join(os.path.dirname(path), included))
                    if source:
                        flags_of.setdefault(source, (compiler, flags))
                        if alone and index == 0:
                            built_alone.setdefault(source, (compiler, flags))
            continue
        source = under_root(path)
        if source:
            flags_of.setdefault(source, (compiler, flags))
            if alone:
                built_alone.setdefault(source, (compiler, flags))
    batched = any(os.sep + "Unity" + os.sep + "batch_" in e["file"] for e in entries)

    # The headers of the tree, each with the flags of a source that includes it (directly or through
    # other headers), or else of a source in its folder or the nearest folder above.
    headers = []
    for folder, subfolders, names in os.walk(root):
        subfolders[:] = sorted(s for s in subfolders if not s.startswith(".") and s != "build"
                               and os.path.join(folder, s) != build)
        headers += [os.path.relpath(os.path.join(folder, n), root) for n in sorted(names) if n.endswith(".h")]
    includers = {}
    for path in sorted(flags_of) + headers:
        with open(os.path.join(root, path), errors="replace") as f:
            for included in INCLUDE.findall(f.read()):
                includers.setdefault(included, []).append(path)
    header_flags = {}
    for header in headers:
        seen, queue = {header}, [header]
        while queue and header not in header_flags:
            for includer in includers.get(queue.pop(0), []):
                if includer in flags_of:
                    header_flags[header] = flags_of[includer]
                    break
                if includer not in seen:
                    seen.add(includer)
                    queue.append(includer)
        folder = os.path.dirname(header)
        while header not in header_flags:
            near = sorted(s for s in flags_of if os.path.dirname(s) == folder)
            if near:
                header_flags[header] = flags_of[near[0]]
            elif not folder:
                header_flags[header] = flags_of[sorted(flags_of)[0]]
            folder = os.path.dirname(folder)

    out = os.path.join(build, "includes-check")
    jobs = []
    for source, (compiler, flags) in sorted(flags_of.items()):
        if batched and source in built_alone:
            continue
        jobs.append((source, compiler, flags, os.path.join(root, source)))
    if options.files:
        wanted = set(options.files)
        jobs = [j for j in jobs if j[0] in wanted]

    # A header that a source parsed on its own (here or by the build) includes before anything else is
    # parsed on its own by that source's parse, with its flags: it needs no one-line source of its own.
    parsed_alone = {name: (compiler, flags) for name, compiler, flags, _ in jobs}
    if batched:
        for source, compile_flags in built_alone.items():
            parsed_alone.setdefault(source, compile_flags)
    opened_by = {}
    for source, (compiler, flags) in sorted(parsed_alone.items()):
        with open(os.path.join(root, source), errors="replace") as f:
            included = first_include(f.read())
        if included:
            header = resolve_include(included, os.path.join(root, source), flags, build)
            header = header and under_root(header)
            if header:
                opened_by.setdefault(header, source)

    for header in headers:
        if options.files:
            # Only the files named, and a header named is parsed through its own source all the same.
            if header not in wanted:
                continue
        elif header in opened_by:
            continue
        compiler, flags = header_flags[header]
        stub = os.path.join(out, header + ".cpp")
        text = '#include "%s"\n' % header
        os.makedirs(os.path.dirname(stub), exist_ok=True)
        if not os.path.exists(stub) or open(stub).read() != text:
            with open(stub, "w") as f:
                f.write(text)
        jobs.append((header, compiler, flags, stub))

    # A file that compiled leaves a record: its compiler, flags and the hash of each file its compile
    # read. While they all match, it is not compiled again. Paths under the source root and the build
    # folder are kept relative to them, so that a clone in another folder uses the records too.
    cache = os.environ.get("MD3_INCLUDES_CACHE") or os.path.join(
        os.path.dirname(os.environ["CCACHE_DIR"]) if os.environ.get("CCACHE_DIR")
        else os.path.join(os.path.expanduser("~"), ".cache"), "md3-includes")
    versions = {}
    hashes = {}

    def portable(path):
        path = os.path.normpath(os.path.join(build, path))
        for base, mark in ((build, "<build>"), (root, "<root>")):
            if path.startswith(base + os.sep):
                return mark + path[len(base):]
        return path

    def local(path):
        return path.replace("<build>", build, 1).replace("<root>", root, 1)

    def content_hash(path):
        if path not in hashes:
            try:
                with open(path, "rb") as f:
                    hashes[path] = hashlib.sha256(f.read()).hexdigest()
            except OSError:
                hashes[path] = None
        return hashes[path]

    def record_of(name, compiler, flags):
        if compiler not in versions:
            versions[compiler] = subprocess.run([compiler, "--version"], capture_output=True,
                                                text=True).stdout
        key = json.dumps([versions[compiler], [portable(f) if f.startswith("/") else
                          f.replace(build, "<build>").replace(root, "<root>") for f in flags], name])
        digest = hashlib.sha256(key.encode()).hexdigest()
        return os.path.join(cache, digest[:2], digest)

    def compile_alone(job):
        name, compiler, flags, path = job
        record = record_of(name, compiler, flags)
        try:
            with open(record) as f:
                if unchanged(json.load(f), lambda p: content_hash(local(p))):
                    return name, 0, ""
        except (OSError, ValueError, TypeError):
            pass
        depfile = os.path.join(out, name + ".d")
        os.makedirs(os.path.dirname(depfile), exist_ok=True)
        command = [compiler] + flags + ["-fsyntax-only", "-MD", "-MF", depfile, path]
        result = subprocess.run(command, cwd=build, capture_output=True, text=True)
        if result.returncode == 0:
            with open(depfile, errors="surrogateescape") as f:
                read = depfile_prerequisites(f.read())
            entries = [(portable(p), content_hash(os.path.normpath(os.path.join(build, p)))) for p in read]
            # A record naming a file that could not be read would never hold: none is kept.
            if entries and all(h is not None for _, h in entries):
                os.makedirs(os.path.dirname(record), exist_ok=True)
                written = "%s.%d.%d" % (record, os.getpid(), threading.get_ident())
                with open(written, "w") as f:
                    json.dump(entries, f)
                os.replace(written, record)
        return name, result.returncode, result.stderr

    failed = []
    with ThreadPoolExecutor(max(1, options.jobs)) as pool:
        for name, code, errors in pool.map(compile_alone, jobs):
            if code:
                failed.append(name)
                print("%s does not compile on its own:\n%s" % (name, errors), file=sys.stderr)
    if failed:
        print("Files that do not include all they use (%d of %d checked):\n  %s"
              % (len(failed), len(jobs), "\n  ".join(failed)), file=sys.stderr)
        return 1
    print("Each of %d sources and headers compiles on its own." % len(jobs))
    return 0


if __name__ == "__main__":
    sys.exit(main())
