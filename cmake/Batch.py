#!/usr/bin/env python3
"""Writes the batches of one target of the release build: its sources, eight or so to a file.

    cmake/Batch.py FOLDER TARGET COUNT SOURCE...     sources named from the checkout's top, the working folder

writes FOLDER/TARGET_0.cpp to FOLDER/TARGET_<COUNT-1>.cpp, and leaves alone each that would not change.

A file's own names (those of its anonymous namespace, with the using-declarations there) would meet those of the
other files of its batch, since one anonymous namespace serves a whole translation unit: two of one name would be
defined twice, and a using-declaration of one file would hide the other files' names. So each file's anonymous
namespace becomes a namespace named after the file, with the using-directive that an anonymous one implies. Inside it
a file finds its own names first. But the directive stays in force for the files after it in the batch, so a name of
one file's own could still meet, in a later file, another of that name: another file's own that is used outside its
anonymous namespace, or one that a header declares for all. Two such files never share a batch: each file goes into
the first batch that has room and holds no file that it meets, or, when every batch with room holds one, into the
fullest batch that holds none. A file that meets a file of every batch stops the build, naming the names.

Each file keeps its line numbers for the compiler's messages, and its quoted includes are written from the checkout's
top where they were found beside it, as the compiler found them.
"""

import re
import sys
from pathlib import Path

ANONYMOUS = re.compile(r"^(\s*)namespace \{(.*)$")
QUOTED = re.compile(r'^(\s*#\s*include\s+)"([^"]+)"(.*)$')
BATCH_SIZE = 8
# Where a quoted include may be found, after the including file's own folder.
INCLUDE_ROOTS = ("src", "tools", ".")

IDENTIFIER = re.compile(r"[A-Za-z_]\w*")
# A name that unqualified lookup finds: not a member after `.`, `->` or `::`.
LOOKED_UP = re.compile(r"(?<![\w.:>])(?<!->)[A-Za-z_]\w*")
BOUNDARY = re.compile(r"\bnamespace\s+[\w:]+\s*\{|\bnamespace\s*\{|[{};]")


def code_of(text):
    """The code without comments, literals and preprocessor lines."""
    text = re.sub(r"/\*.*?\*/", " ", text, flags=re.S)
    text = re.sub(r'R"(\w*)\((.*?)\)\1"', '""', text, flags=re.S)
    text = re.sub(r'"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'', '""', text)
    text = re.sub(r"//[^\n]*", "", text)
    return re.sub(r"^[ \t]*#[^\n]*", "", text, flags=re.M)


def without_template_arguments(head):
    while (reduced := re.sub(r"<[^<>]*>", "", head)) != head:
        head = reduced
    return head


def declared_name(head):
    """The name that a declaration at namespace scope introduces, or None: a macro's, a member's defined out of its
    class and an operator's are not looked up by name."""
    head = without_template_arguments(re.sub(r"^\s*template\s*", "", head.strip()))
    if not head or head.startswith(("using namespace", "static_assert", "extern", "friend")):
        return None
    if using := re.match(r"using\s+(?:[\w:]*::)?(\w+)", head):
        return using[1]
    if kind := re.match(r"(?:struct|class|union|enum(?:\s+class|\s+struct)?)\s+(?:\w+\s+)*?(\w+)\s*(?::|$|final)",
                        head):
        return kind[1]
    cut = re.search(r"[(=\[{]", head)
    name = re.search(r"([\w:~]+)\s*$", head[:cut.start()] if cut else head)
    if not name or "::" in name[1] or name[1].startswith("operator") or name[1].isupper():
        return None
    return name[1] if IDENTIFIER.fullmatch(name[1]) else None


class Declarations:
    """The names that one file declares at namespace scope, in its anonymous namespace (`own`) and outside it
    (`shared`), with each shared definition's head, and the names that its code outside its anonymous namespace
    looks up."""

    def __init__(self, text):
        self.own, self.shared, self.definitions = set(), set(), []
        code, outside, stack, head, at = code_of(text), [], [], [], 0
        for boundary in BOUNDARY.finditer(code):
            piece, at, token = code[at:boundary.start()], boundary.end(), boundary[0]
            in_own = "own" in stack
            at_namespace_scope = "body" not in stack
            if not in_own:
                outside.append(piece)
            if at_namespace_scope:
                head.append(piece)
            if token.startswith("namespace"):
                stack.append("own" if token.endswith("{") and re.fullmatch(r"namespace\s*\{", token) else "named")
                head = []
                continue
            if token == "}":
                if stack:
                    stack.pop()
                continue
            if at_namespace_scope:
                self._declare("".join(head), in_own, is_definition=token == "{" or "=" in "".join(head))
                head = []
            if token == "{":
                stack.append("body")
        outside.append(code[at:] if "own" not in stack else "")
        self.looked_up = set(LOOKED_UP.findall("".join(outside)))

    def _declare(self, head, in_own, is_definition):
        name = declared_name(head)
        if not name:
            return
        (self.own if in_own else self.shared).add(name)
        if is_definition and not in_own:
            self.definitions.append((name, " ".join(head.split())))


class Target:
    """The declarations of a target's sources and of the headers they include, read once each."""

    def __init__(self):
        self.read = {}

    def declarations(self, path):
        if path not in self.read:
            text = path.read_text(errors="replace")
            included = [found for name in re.findall(r'^\s*#\s*include\s+"([^"]+)"', text, flags=re.M)
                        if (found := self.find(name, path))]
            self.read[path] = (Declarations(text), included)
        return self.read[path]

    def find(self, name, includer):
        for folder in (includer.parent, *map(Path, INCLUDE_ROOTS)):
            if (folder / name).is_file():
                return (folder / name).resolve()
        return None

    def header_names(self, path):
        """The shared names of every header that the file includes, however deeply."""
        names, seen, waiting = set(), set(), list(self.declarations(path)[1])
        while waiting:
            header = waiting.pop()
            if header in seen:
                continue
            seen.add(header)
            declarations, included = self.declarations(header)
            names |= declarations.shared
            waiting.extend(included)
        return names

    def meeting(self, first, second):
        """The names by which the two files would meet in one batch."""
        one, other = self.declarations(first)[0], self.declarations(second)[0]
        names = {name for name in one.own & other.own if name in one.looked_up or name in other.looked_up}
        names |= one.own & (other.shared | self.header_names(second))
        return names | (other.own & (one.shared | self.header_names(first)))


def assign(sources, count):
    """Each source's batch: the first with room whose files it does not meet, else the fullest whose files it does not
    meet."""
    target = Target()
    batches = [[] for _ in range(count)]
    for source in sources:
        path = Path(source).resolve()
        meetings = [set().union(*(target.meeting(path, Path(other).resolve()) for other in batch)) for batch in batches]
        free = [index for index, names in enumerate(meetings) if not names]
        if not free:
            names = sorted(set().union(*meetings))
            sys.exit(f"{source}: its names {', '.join(names)} meet those of a file in every batch; rename them")
        roomy = [index for index in free if len(batches[index]) < BATCH_SIZE]
        chosen = roomy[0] if roomy else max(free, key=lambda index: len(batches[index]))
        batches[chosen].append(source)
    return batches


def local_namespace(source):
    return "batch_" + re.sub(r"\W", "_", source)


def rewritten(source):
    name = local_namespace(source)
    folder = Path(source).parent
    lines = [f'#line 1 "{source}"']
    for line in Path(source).read_text().splitlines():
        if anonymous := ANONYMOUS.match(line):
            # All on one line, so that the lines below keep their numbers.
            line = (f"{anonymous[1]}namespace {name} {{}} using namespace {name}; "
                    f"namespace {name} {{{anonymous[2]}")
        elif (included := QUOTED.match(line)) and (folder / included[2]).is_file():
            line = f'{included[1]}"{(folder / included[2]).as_posix()}"{included[3]}'
        lines.append(line)
    return "\n".join(lines) + "\n"


def main():
    folder, target, count, sources = Path(sys.argv[1]), sys.argv[2], int(sys.argv[3]), sys.argv[4:]
    folder.mkdir(parents=True, exist_ok=True)
    for index, members in enumerate(assign(sources, count)):
        text = "// Generated by cmake/Batch.py: the sources of one batch.\n" + "".join(map(rewritten, members))
        output = folder / f"{target}_{index}.cpp"
        if not output.is_file() or output.read_text() != text:
            output.write_text(text)


if __name__ == "__main__":
    main()
