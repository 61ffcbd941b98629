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

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "scripts"))
from declarations import Declarations  # noqa: E402

ANONYMOUS = re.compile(r"^(\s*)namespace \{(.*)$")
QUOTED = re.compile(r'^(\s*#\s*include\s+)"([^"]+)"(.*)$')
BATCH_SIZE = 8
# Where a quoted include may be found, after the including file's own folder.
INCLUDE_ROOTS = ("src", "tools", ".")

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
