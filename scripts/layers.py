"""The layer rules, read from the layers.txt files beside the code: src/layers.txt orders the libraries of src/, and
each library with sub-folders orders them in its own (src/core/layers.txt, src/engine/layers.txt,
src/models/layers.txt).

A rules file lists folders lowest first, one rank a line. A file may include its own folder and the folders of the
lines above its own; folders named on one line stand side by side and include none of each other. Below the ranks,
each exception is a line of its own and ends with its reason:

    allow <file or folder> <folder>  <reason>   the file (or every file of the folder) may include that folder
    deny <folder> <folder>  <reason>            the first may not include the second, though it stands above it
    only <folder> <folder>,<folder>...  <reason>  the first may include no folder but those named

A folder's files are named from the rules file's own folder. Lines that start with # are comments."""
import re
from pathlib import Path

LIBRARIES = Path("src/layers.txt")


class Rules:
    def __init__(self, path):
        self.path = Path(path)
        self.ranks = {}
        self.allowed = {}  # (file or folder, folder) -> reason
        self.denied = {}  # (folder, folder) -> reason
        self.only = {}  # folder -> (folders, reason)
        self.errors = []
        for number, line in enumerate(self.path.read_text().splitlines(), 1):
            if not line.strip() or line.startswith("#"):
                continue
            words = line.split()
            if words[0] in ("allow", "deny", "only"):
                if len(words) < 4:
                    self.errors.append(f"{self.path}:{number}: an exception names two folders and its reason")
                    continue
                kind, first, second, reason = words[0], words[1], words[2], " ".join(words[3:])
                if kind == "allow":
                    self.allowed[first, second] = reason
                elif kind == "deny":
                    self.denied[first, second] = reason
                else:
                    self.only[first] = (second.split(","), reason)
            else:
                for name in words:
                    self.ranks[name] = len(set(self.ranks.values()))
        for first, second in [*self.allowed, *self.denied]:
            if self.folder_of(first + "/") is None or second not in self.ranks:
                self.errors.append(f"{self.path}: the exception {first} {second} names a folder without a rank")

    @property
    def folders(self):
        return list(self.ranks)

    def folder_of(self, relative):
        """The ranked folder that holds a path relative to the rules' folder, or None."""
        return next((name for name in sorted(self.ranks, key=len, reverse=True) if relative.startswith(name + "/")),
                    None)

    def may_include(self, relative, other):
        """Whether the file at `relative` may include a file of the folder `other`: (True, "" or the exception that
        allows it) or (False, the reason it may not)."""
        layer = self.folder_of(relative)
        if layer is None or layer == other:
            return True, ""
        if layer in self.only:
            folders, why = self.only[layer]
            may = other in folders
        elif (layer, other) in self.denied:
            may, why = False, self.denied[layer, other]
        elif self.ranks[other] == self.ranks[layer]:
            may, why = False, "they stand side by side"
        else:
            may, why = self.ranks[other] < self.ranks[layer], "it stands above"
        if may:
            return True, ""
        for entry, folder in self.allowed:
            if folder == other and (relative == entry or relative.startswith(entry.rstrip("/") + "/")):
                return True, entry
        return False, why


def libraries():
    return Rules(LIBRARIES)


def library_rules():
    """The rules of each library that has its own: {library folder: Rules}."""
    return {path.parent: Rules(path) for path in sorted(Path("src").glob("*/layers.txt"))}
