#!/usr/bin/env python3
"""Checks that the bodies' READMEs tell the truth about their folders.

Fails on:
  - a README table row that names a file the body does not have;
  - a source file of a body that no README row names (a .cpp counts as
    named when its header is);
  - a broken Markdown table (a row whose cell count differs from its
    header's, or rows with no header and separator above them);
  - words that describe work as unfinished ("pending", "not yet built",
    "TODO", ...) in a README or a comment under src/.
"""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
SRC = ROOT / "src"

FILE_RE = re.compile(r"`([A-Za-z0-9_./+-]+\.(?:h|cpp|py|txt|sql|svg|md))`")
# Status phrases: what a document must not say of the code it describes.
# Sentences that promise work to come: a window "that comes with later
# work", a list "until it lands", stages "this build lacks".
LATER = (r"later work|comes? (with|in) later|(windows?|entries|work|parts?) (that |which )?comes? later|"
         r"until [^.;]{0,80}\blands?\b|(this|a|the) build lacks|not available[^.;]{0,60}\buntil\b")
MD_STATUS = re.compile(r"\b(pending|not yet|not built|not here yet|to be written|to do|TODO|FIXME|" + LATER + r")\b",
                       re.I)
# In code a record may well be "not built": only wording about the code's
# own state counts there.
CODE_STATUS = re.compile(
    r"\b(still pending|(is|are|stays?|remains?) pending|the rest pending|not built yet|not here yet|"
    r"not yet (built|implemented|written|supported)|stages? (this build|a build) lacks|TODO|FIXME|" + LATER + r")\b",
    re.I)


def cells(line):
    s = line.strip()
    if s.startswith("|"):
        s = s[1:]
    if s.endswith("|"):
        s = s[:-1]
    # A pipe inside backticks does not split a cell.
    out, cur, tick = [], "", False
    s = s.replace("\\|", "\x00")
    for ch in s:
        if ch == "`":
            tick = not tick
        if ch == "|" and not tick:
            out.append(cur)
            cur = ""
        else:
            cur += ch
    out.append(cur)
    return [c.replace("\x00", "|") for c in out]


def tables(lines):
    """Yields (first line number, header, separator ok, rows) per table block."""
    i = 0
    in_code = False
    while i < len(lines):
        if lines[i].lstrip().startswith("```"):
            in_code = not in_code
            i += 1
            continue
        if not in_code and lines[i].lstrip().startswith("|"):
            start = i
            block = []
            while i < len(lines) and lines[i].lstrip().startswith("|"):
                block.append(lines[i])
                i += 1
            yield start + 1, block
        else:
            i += 1


def check_table(path, start, block, problems):
    sep = re.compile(r"^\s*\|?\s*:?-{3,}:?\s*(\|\s*:?-{3,}:?\s*)*\|?\s*$")
    if len(block) < 2 or not sep.match(block[1]):
        problems.append(f"{path}:{start}: table rows without a header and separator line")
        return
    width = len(cells(block[0]))
    if len(cells(block[1])) != width:
        problems.append(f"{path}:{start + 1}: separator has {len(cells(block[1]))} cells, header {width}")
    for n, row in enumerate(block[2:], start=start + 2):
        if len(cells(row)) != width:
            problems.append(f"{path}:{n}: row has {len(cells(row))} cells, header has {width}")


def body_folders():
    for readme in sorted(SRC.glob("*/README.md")):
        yield readme.parent


def check_body(body, problems):
    readme = body / "README.md"
    text = readme.read_text(encoding="utf-8")
    lines = text.splitlines()
    named = set()
    for start, block in tables(lines):
        check_table(readme.relative_to(ROOT), start, block, problems)
        for n, row in enumerate(block[2:], start=start + 2):
            first = cells(row)[0] if row.strip() else ""
            for name in FILE_RE.findall(first):
                named.add(pathlib.PurePosixPath(name).name)
                candidates = [body / name, SRC / name, ROOT / name]
                if not any(c.exists() for c in candidates):
                    problems.append(f"{readme.relative_to(ROOT)}:{n}: names `{name}`, which does not exist")
    # Files named anywhere in the README's prose count too: a README may
    # describe a small file in a sentence rather than a row, and may name a
    # class by itself (`ClsFormato`) for the header that holds it.
    for name in re.findall(r"`([A-Za-z0-9_./+-]+)`", text):
        leaf = pathlib.PurePosixPath(name).name
        named.add(leaf)
        named.add(re.sub(r"\.(h|cpp)$", "", leaf))
    stems = {n for n in named if "." not in n}
    sources = sorted(p for p in body.iterdir() if p.suffix in (".h", ".cpp"))
    for src in sources:
        if src.name in named or src.stem in stems:
            continue
        # A .cpp that carries part of a named class (clsMainLectura.cpp
        # beside clsMain.h) is named with it.
        if src.suffix == ".cpp" and any(src.stem.startswith(s) and len(s) >= 4 for s in stems):
            continue
        problems.append(f"{readme.relative_to(ROOT)}: no row or sentence names `{src.name}`")


def sentences(lines):
    """Yields (first line number, text) for each run of lines read as one
    text: a sentence wrapped over several lines is matched whole."""
    run, first = [], 0
    for n, line in lines:
        if line is None:
            if run:
                yield first, " ".join(run)
            run = []
            continue
        if not run:
            first = n
        run.append(line.strip())
    if run:
        yield first, " ".join(run)


def markdown_runs(text):
    """A README's paragraphs and list items, outside code blocks."""
    in_code = False
    for n, line in enumerate(text.splitlines(), start=1):
        if line.lstrip().startswith("```"):
            in_code = not in_code
            yield n, None
            continue
        if in_code or not line.strip() or line.lstrip().startswith("|"):
            yield n, None
            continue
        if re.match(r"\s*([-*+]|\d+\.)\s", line) or line.lstrip().startswith("#"):
            yield n, None
        yield n, line


def comment_runs(text):
    """A source file's comments, consecutive comment lines as one."""
    for n, line in enumerate(text.splitlines(), start=1):
        pos = line.find("//")
        if pos >= 0:
            yield n, line[pos + 2:]
        elif line.lstrip().startswith("*"):
            yield n, line.lstrip()[1:]
        else:
            yield n, None


def check_status_words(problems):
    for path in sorted(SRC.rglob("*")):
        if path.suffix == ".md":
            runs, pattern = markdown_runs(path.read_text(encoding="utf-8")), MD_STATUS
        elif path.suffix in (".h", ".cpp"):
            runs, pattern = comment_runs(path.read_text(encoding="utf-8", errors="replace")), CODE_STATUS
        else:
            continue
        for n, text in sentences(runs):
            found = pattern.search(text)
            if found:
                problems.append(f"{path.relative_to(ROOT)}:{n}: unfinished-work wording: ...{found.group(0)}...")


def main():
    problems = []
    for body in body_folders():
        check_body(body, problems)
    for extra in [ROOT / "README.md", ROOT / "docs" / "architecture.md", ROOT / "data" / "README.md"]:
        if extra.exists():
            for start, block in tables(extra.read_text(encoding="utf-8").splitlines()):
                check_table(extra.relative_to(ROOT), start, block, problems)
    check_status_words(problems)
    for p in problems:
        print(p)
    if problems:
        print(f"check_docs: {len(problems)} problem(s)")
        return 1
    print("check_docs: documents agree with the tree")
    return 0


if __name__ == "__main__":
    sys.exit(main())
