#!/usr/bin/env python3
"""Checks the include graph between the bodies under src/.

Every quoted include names its body's folder ("common/BFG_STR.h"), so that a
name can never resolve to another body's file. A body's code includes only
itself and the bodies it links (its rd_add_body DEPENDS, followed through);
the platform layers (common/platform) include only themselves. A body's
tests include no body of a higher layer than their own (a layer is one more
than the highest layer a body links; tests that need the bodies above go to
tests/e2e). No file includes another body's tests/ folder or a header a body
lists under PRIVATE_HEADERS. Exits 1 and lists every violation.
"""
import os
import re
import sys

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), '..'))
SRC = os.path.join(ROOT, 'src')
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
BODY_CALL = re.compile(r'rd_add_body\(\s*(\w+)(.*?)\)', re.S)


def body_of(rel):
    """The body a path under src/ belongs to ("platform" for common/platform)."""
    parts = rel.split('/')
    if parts[0] == 'common' and len(parts) > 1 and parts[1] == 'platform':
        return 'platform'
    return parts[0]


def read_bodies():
    deps = {'platform': set(), 'common': {'platform'}}
    private = {}
    for body in sorted(os.listdir(SRC)):
        lists = os.path.join(SRC, body, 'CMakeLists.txt')
        if body == 'common' or not os.path.isfile(lists):
            continue
        text = open(lists, encoding='utf-8').read()
        for m in BODY_CALL.finditer(text):
            args = m.group(2).split()
            section, found = None, {'DEPENDS': set(), 'PRIVATE_HEADERS': set()}
            for a in args:
                if a in found or a == 'SOURCES':
                    section = a
                elif section in found:
                    found[section].add(a)
            deps[m.group(1)] = {d for d in found['DEPENDS'] if '::' not in d}
            private[m.group(1)] = {m.group(1) + '/' + h for h in found['PRIVATE_HEADERS']}
    return deps, private


def closure(deps, body):
    seen, todo = set(), [body]
    while todo:
        b = todo.pop()
        for d in deps.get(b, ()):
            if d not in seen:
                seen.add(d)
                todo.append(d)
    return seen


def layer(deps, body, memo={}):
    if body not in memo:
        memo[body] = 1 + max((layer(deps, d) for d in deps.get(body, ())), default=-1)
    return memo[body]


def main():
    deps, private = read_bodies()
    all_private = set().union(*private.values()) if private else set()
    problems = []
    for top in ('src', 'tests', 'bench'):
        for dirpath, _, files in os.walk(os.path.join(ROOT, top)):
            for name in files:
                if not name.endswith(('.h', '.cpp')):
                    continue
                path = os.path.join(dirpath, name)
                rel_root = os.path.relpath(path, ROOT).replace(os.sep, '/')
                in_src = rel_root.startswith('src/')
                rel = rel_root[4:] if in_src else None
                own = body_of(rel) if in_src else None
                is_test = in_src and '/tests/' in '/' + rel
                allowed = ({own} | closure(deps, own)) if in_src else set()
                for inc in INCLUDE.findall(open(path, encoding='utf-8').read()):
                    if not os.path.isfile(os.path.join(SRC, inc)):
                        if not in_src and os.path.isfile(os.path.join(dirpath, inc)):
                            continue  # a file of tests/ or bench/ beside its includer
                        problems.append(f'{rel_root}: "{inc}" does not name a file under src/')
                        continue
                    target = body_of(inc)
                    if '/tests/' in '/' + inc and (not in_src or target != own):
                        problems.append(f'{rel_root}: "{inc}" is another body\'s test fixture')
                    if inc in all_private and target != own:
                        problems.append(f'{rel_root}: "{inc}" is private to {target}')
                    if in_src and not is_test and target not in allowed:
                        problems.append(f'{rel_root}: {own} may not include {target} ("{inc}")')
                    if is_test and target not in allowed and layer(deps, target) > layer(deps, own):
                        problems.append(f'{rel_root}: a test of {own} includes the higher body {target} ("{inc}")')
    for p in problems:
        print(p)
    if problems:
        print(f'{len(problems)} include violation(s)')
        return 1
    print('include graph: no upward edge, no private include')
    return 0


if __name__ == '__main__':
    sys.exit(main())
