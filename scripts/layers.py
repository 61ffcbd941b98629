"""The layer rules, read from the layers.txt files beside the code: src/layers.txt orders the libraries of src/, and
each library with sub-folders orders them in its own (src/core/layers.txt, src/engine/layers.txt,
src/models/layers.txt).

A rules file lists folders lowest first, one rank a line. A file may include its own folder and the folders of the
lines above its own; folders named on one line stand side by side and include none of each other. Below the ranks,
each exception is a line of its own and ends with its reason:

    allow <file or folder> <folder>  <reason>   the file (or every file of the folder) may include that folder
    deny <folder> <folder>  <reason>            the first may not include the second, though it stands above it
    only <folder> <folder>,<folder>...  <reason>  the first may include no folder but those named

A folder's files are named from the rules file's own folder. Lines that start with # are comments.

The same order holds for what is declared and defined: a function or member that a header declares is defined in the
header's folder, or in one that the header's folder may include, inside a library and between libraries
(definitions_out_of_place), since otherwise the folder would not link without one above it. A higher folder hands a
lower one what only it knows by a hook or registration that it makes as the client starts."""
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


# What a header declares and a source defines, read as text (scripts/declarations.py strips the comments and literals):
# enough to see a function or member declared in one folder and defined in another, which the includes do not show.
SCOPES = re.compile(r"\bnamespace\s+[\w:]+\s*\{|\bnamespace\s*\{|[{};]")
ACCESS = re.compile(r"\b(?:public|private|protected)\s*:(?!:)")
CLASS_HEAD = re.compile(r"^(?:template\s*)?(?:class|struct|union)\s+(\w+)(?:\s+final)?\s*(?::[^:]|$)")
NOT_A_FUNCTION = ("using ", "typedef ", "friend ", "static_assert", "return ", "enum ", "class ", "struct ", "union ")
TYPE_WORDS = {"int", "char", "long", "short", "unsigned", "signed", "bool", "float", "double", "auto", "void", "const",
              "size_t"}


def _balanced(text, start):
    """The end of the bracket that opens at `start`."""
    depth = 0
    for at in range(start, len(text)):
        depth += {"(": 1, "<": 1, "[": 1, "{": 1, ")": -1, ">": -1, "]": -1, "}": -1}.get(text[at], 0)
        if depth == 0:
            return at
    return len(text)


def _parameters(raw, name):
    """The types of a free function's parameters, without their names and default values, so that an overload for
    another type is told apart."""
    found = re.search(rf"\b{re.escape(name)}\s*\(", raw)
    if not found:
        return ""
    start = found.end() - 1
    inside, parts, depth, current = raw[start + 1:_balanced(raw, start)], [], 0, ""
    for char in inside:
        depth += {"(": 1, "<": 1, "[": 1, "{": 1, ")": -1, ">": -1, "]": -1, "}": -1}.get(char, 0)
        if char == "," and depth == 0:
            parts.append(current)
            current = ""
        else:
            current += char
    parts.append(current)
    types = []
    for part in parts:
        part = " ".join(part.split("=")[0].split())
        words = re.match(r"(.*?[\w>&*\s])\s*\b(\w+)$", part)
        if words and words[2] not in TYPE_WORDS and not words[1].endswith("::") and words[1].strip():
            part = words[1]
        types.append(re.sub(r"\s*([&*<>,:()])\s*", r"\1", part.strip()))
    return ",".join(type_ for type_ in types if type_ not in ("", "void"))


def _named(head):
    """The qualified name that a function's head declares or defines, or None."""
    from declarations import without_template_arguments
    plain = " ".join(without_template_arguments(re.sub(r"\[\[.*?\]\]", " ", ACCESS.sub(" ", head))).split())
    if plain.startswith(NOT_A_FUNCTION) or CLASS_HEAD.match(plain):
        return None
    cut = plain.find("(")
    if cut < 0 or "=" in plain[:cut]:
        return None
    name = re.search(r"((?:\w+::)*~?\w+)\s*$", plain[:cut])
    if not name or re.fullmatch(r"[A-Z_0-9]+", name[1]) or name[1] in ("if", "while", "for", "switch", "decltype"):
        return None
    return name[1]


def declared_and_defined(text):
    """What a file declares without defining it ({name: line}: free functions and the members of its classes) and
    what it defines at namespace scope outside its own namespace ({name: line}). A name is qualified by its namespaces
    and classes; a free function's carries its parameters' types. Explicit specialisations are left out: they belong
    to the type they are made for."""
    from declarations import code_of
    code, declared, defined = code_of(text), {}, {}
    stack, at, head = [], 0, ""
    for token in SCOPES.finditer(code):
        head, at, mark = head + code[at:token.start()], token.end(), token[0]
        if mark.startswith("namespace"):
            name = re.match(r"namespace\s+([\w:]+)", mark)
            stack.append(("own", None) if not name or name[1] == "VELMORA_UNITY_ID" else ("namespace", name[1]))
        elif mark == "}":
            if stack:
                stack.pop()
        elif any(kind == "body" for kind, _ in stack):
            if mark == "{":
                stack.append(("body", None))
        else:
            scope = [name for kind, name in stack if name]
            in_class = any(kind == "class" for kind, _ in stack)
            own = any(kind == "own" for kind, _ in stack)
            line = code.count("\n", 0, token.start()) + 1
            name = _named(head)
            key = name and "::".join(scope + [name])
            if key and "::" not in name and not in_class:
                key += f"({_parameters(head, name)})"
            specialised = re.match(r"\s*template\s*<\s*>", head)
            if mark == "{" and (kind := CLASS_HEAD.match(" ".join(ACCESS.sub(" ", head).split()))):
                stack.append(("class", kind[1]))
            elif mark == "{":
                stack.append(("body", None))
                if key and not own and not in_class and not specialised:
                    defined.setdefault(key, line)
            elif key and "::" not in name and not own and not re.search(r"=\s*(?:default|delete)\s*$", head):
                declared.setdefault(key, line)
        if mark in ("{", "}", ";") or mark.startswith("namespace"):
            head = ""
    return declared, defined


def definitions_out_of_place():
    """Each function or member that a header declares and a source defines above it: in another folder of the
    header's library, where the header's folder may not include the source's (the top of a library, outside its
    ranks, counts as above them), or in another library, where the header's library may not include the source's
    (src/layers.txt). The header's folder or library would not link without the higher one, though no include shows
    it. A definition that a header of its own folder (or of its own library, in one without ranks) also declares, an
    overload of the same parameters' types, is its own."""
    ranks, inner = libraries(), library_rules()
    declarations, definitions = {}, []
    for path in sorted(Path("src").rglob("*")):
        library = path.suffix in (".h", ".cpp") and ranks.folder_of(str(path.relative_to("src")))
        if not library:
            continue
        declared, defined = declared_and_defined(path.read_text())
        relative = str(path.relative_to(Path("src", library)))
        for name, line in (declared if path.suffix == ".h" else {}).items():
            declarations.setdefault(name, []).append((path, line, library, relative))
        definitions += [(path, line, name, library, relative) for name, line in defined.items()]
    for source, line, name, library, relative in definitions:
        rules = inner.get(Path("src", library))
        own = rules.folder_of(relative) if rules else None
        homes = declarations.get(name, [])
        if any(other_library == library and (not rules or rules.folder_of(other) == own)
               for _, _, other_library, other in homes):
            continue
        for header, header_line, other_library, other in homes:
            if other_library != library:
                if not ranks.may_include(f"{other_library}/{other}", library)[0]:
                    yield (f"{source}:{line}: defines {name}, which {header}:{header_line} declares in "
                           f"{other_library}/ ({ranks.path}): that library would not link without {library}/; "
                           f"define it beside its declaration and let the higher library hand in a hook, or move the "
                           f"declaration up")
                continue
            target = rules.folder_of(other)
            if target is not None and (own is None or not rules.may_include(other, own)[0]):
                yield (f"{source}:{line}: defines {name}, which {header}:{header_line} declares in {target}/ "
                       f"({rules.path}): that folder would not link without {own or 'the top'}/; define it beside "
                       f"its declaration and let the higher folder hand in a hook, or move the declaration up")
