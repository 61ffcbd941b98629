"""Reads the names that a C++ source declares at namespace scope: those of its own namespace (an anonymous one, or
`inline namespace VELMORA_UNITY_ID`, which is anonymous but in the release build's batches) and those outside it, with
each shared definition's head, and the names that its code outside its own namespace looks up. It reads text, not a
syntax tree: enough for lint's checks that no two files of one target define one name, and that a file whose own
names would meet another's in a batch is compiled alone."""
import re
from pathlib import Path

IDENTIFIER = re.compile(r"[A-Za-z_]\w*")
# A name that unqualified lookup finds: not a member after `.`, `->` or `::`.
LOOKED_UP = re.compile(r"(?<![\w.:>])(?<!->)[A-Za-z_]\w*")
BOUNDARY = re.compile(r"\bnamespace\s+[\w:]+\s*\{|\bnamespace\s*\{|[{};]")
OWN = re.compile(r"namespace\s*(?:VELMORA_UNITY_ID\s*)?\{")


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
    """The names that one file declares at namespace scope, in its own namespace (`own`) and outside it (`shared`),
    with each shared definition's head, and the names that its code outside its own namespace looks up."""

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
                stack.append("own" if OWN.fullmatch(token) else "named")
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


# Where a quoted include may be found, after the including file's own folder.
INCLUDE_ROOTS = ("src", "tools", "tests", ".")


class Sight:
    """What the files of one target declare and see, each file and header read once. In a batch a file's own
    namespace is named after it and inline, so its own names stay in sight of the files after it: they meet another
    file's names where that file declares one of them outside its own namespace, sees one in a header, or looks one up
    that it keeps to itself from outside its own namespace."""

    def __init__(self):
        self.read = {}

    def declarations(self, path):
        path = Path(path).resolve()
        if path not in self.read:
            text = path.read_text(errors="replace")
            included = [found for name in re.findall(r'^\s*#\s*include\s+"([^"]+)"', text, flags=re.M)
                        if (found := self.find(name, path))]
            self.read[path] = (Declarations(text), included)
        return self.read[path]

    @staticmethod
    def find(name, includer):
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
        """The names of the first file's own that would meet the second file's names, were it before it in a batch."""
        one, other = self.declarations(first)[0], self.declarations(second)[0]
        names = {name for name in one.own & other.own if name in other.looked_up}
        return names | (one.own & (other.shared | self.header_names(second)))
