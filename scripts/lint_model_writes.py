"""A model's state is written by the model alone (docs/architecture.md#models).

scripts/lint calls check(). For each model of src/models (a class that derives from ServerModel or GameModel, or from
another model), it reads the data members of the public part of its header, and then fails for every statement of
src/ outside src/models that writes one of them on that model: an assignment, an increment, or a call that changes a
container (push_back, clear, erase, ..., std::exchange). A write is found on the model's own accessor
(`ModelManager::Get<PveModel>().LeaveInstanceId = 0`) and on a name bound to it in the same file
(`auto& model = ModelManager::Get<PveModel>();` ... `model.IsNovicePve = false`, or a parameter `PveModel& model`).
What a screen has a reason to change, it asks of the model by a named operation; tests set models up as they need.
scripts/model-writes.txt lists the writes still to mend, a file and a member to a line, and only shrinks: a listed
write passes, and an entry that no longer matches a write fails until it is taken off.
"""
import re
from pathlib import Path

MODEL_BASES = {"ServerModel", "GameModel"}
DECLARED = re.compile(r"^\s*(?:class|struct)\s+(\w+)(?:\s+final)?\s*:\s*([^{;]+)\{", re.M)
ACCESS = re.compile(r"^\s*(public|protected|private)\s*:", re.M)
# A data member at the class's own level: a type, a name, and an initialiser or none; not a function, an alias, a
# static, a friend or a nested type.
MEMBER = re.compile(r"^(?!static\b|using\b|friend\b|typedef\b|return\b|enum\b|struct\b|class\b|template\b|virtual\b)"
                    r"(?:mutable\s+|inline\s+)?[\w:<>,\s*&]+?[\s*&>](\w+)\s*(?:=[^;]*|\{[^;]*\})?;\s*(?://.*)?$")
ASSIGN = r"\s*(?:[-+*/|&^]?=(?!=)|\+\+|--|<<=|>>=)"
MUTATE = r"\s*\.\s*(?:push_back|emplace_back|emplace|insert|insert_or_assign|try_emplace|erase|clear|pop_back|" \
         r"resize|assign|swap|reset)\s*\("


def class_bodies(text):
    """Each class of a header with the text of its body, nested braces included."""
    for match in DECLARED.finditer(text):
        depth, start = 1, match.end()
        for index in range(start, len(text)):
            depth += {"{": 1, "}": -1}.get(text[index], 0)
            if depth == 0:
                yield match[1], match[2], text[start:index]
                break


def top_level(body):
    """The body's lines at its own level (not inside a nested class, function or initialiser), with the access in
    force at each; a class starts private, a struct public, which the caller says."""
    depth, line, lines = 0, "", []
    for char in body:
        if depth == 0 and char != "\n":
            line += char
        if char == "{":
            depth += 1
        elif char == "}":
            depth -= 1
            if depth == 0:
                line += "}"
        elif char == "\n" and depth == 0:
            lines.append(line)
            line = ""
    lines.append(line)
    return lines


def models():
    """Each model of src/models, with the header that declares it and its public data members."""
    found, bases = {}, {}
    for header in Path("src/models").rglob("*.h"):
        text = re.sub(r"//[^\n]*", "", header.read_text())
        for name, parents, body in class_bodies(text):
            bases[name] = {re.sub(r"<.*", "", parent).split()[-1].split("::")[-1]
                           for parent in parents.split(",") if parent.split()}
            access, members = "public" if re.search(rf"struct\s+{name}\b", text) else "private", []
            for line in top_level(body):
                switched = ACCESS.match(line)
                if switched:
                    access = switched[1]
                    line = line[switched.end():]
                member = access == "public" and "(" not in line and MEMBER.match(line.strip())
                if member:
                    members.append(member[1])
            found[name] = (header, members)

    def is_model(name, seen=()):
        return any(parent in MODEL_BASES or (parent in bases and parent not in seen and is_model(parent, (*seen, name)))
                   for parent in bases.get(name, ()))

    return {name: entry for name, entry in found.items() if is_model(name) and entry[1]}


def receivers(text, model):
    """The expressions of a file that stand for the model: its accessor, and each name bound to it, with where the
    binding stands, so that a write counts only until the name is declared again (another function's `city`)."""
    accessor = rf"(?:ModelManager::)?Get<{model}>\(\)"
    bound = [(accessor, None)]
    for pattern in (rf"(?:auto|{model})\s*&\s*(\w+)\s*=\s*{accessor}", rf"\b{model}\s*&\s*(\w+)\s*[,)=;]"):
        bound += [(rf"\b{re.escape(match[1])}", match.start(1)) for match in re.finditer(pattern, text)]
    return list(dict.fromkeys(bound))


def declared_last(text, name, before):
    """Where the last declaration of a name stands before a place in the file."""
    declaration = re.compile(rf"[\w:>]\s*[&*]*\s*\b({re.escape(name)})\s*(?:=(?!=)|[,;)(]|\{{)")
    starts = [match.start(1) for match in declaration.finditer(text, 0, before)]
    return starts[-1] if starts else None


EXCUSED = Path("scripts/model-writes.txt")


def excused():
    lines = EXCUSED.read_text().splitlines() if EXCUSED.exists() else []
    return {tuple(line.split()[:2]) for line in lines if line.strip() and not line.startswith("#")}


def check():
    allowed, used = excused(), set()
    yield from writes(allowed, used)
    for path, member in sorted(allowed - used):
        yield f"{EXCUSED}: {path} writes {member} no more; take its line off"


def writes(allowed, used):
    found = models()
    for path in sorted(Path("src").rglob("*")):
        if path.suffix not in (".h", ".cpp") or path.parts[1] == "models":
            continue
        text = path.read_text()
        for model, (header, members) in found.items():
            if model not in text:
                continue
            for receiver, binding in receivers(text, model):
                for member in members:
                    field = rf"{receiver}\s*(?:\.|->)\s*{member}\b"
                    writes = (rf"{field}(?:\s*\[[^\]]*\])?(?:{ASSIGN}|{MUTATE})|(?:\+\+|--)\s*{field}|"
                              rf"std::(?:exchange|swap)\(\s*{field}")
                    for match in re.finditer(writes, text):
                        name = receiver[2:].replace("\\", "")
                        if binding is not None and declared_last(text, name, match.start()) != binding:
                            continue
                        number = text.count("\n", 0, match.start()) + 1
                        if (str(path), f"{model}::{member}") in allowed:
                            used.add((str(path), f"{model}::{member}"))
                            continue
                        yield (f"{path}:{number}: writes {model}::{member}, a model's state, which only the model "
                               f"writes: ask it by a named operation ({header})")
