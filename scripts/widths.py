"""Counts the member functions and fields that each class of a header declares, for the rule of docs/architecture.md
that a class holds one job (at most 45 functions). It reads the text as a person would, without a compiler: comments,
strings and templates' arguments are set aside, and what is left at a class body's own level is a member each time
it ends in a ';' or a body. A member is a function when its name is followed by '(' before any '=' (or it is an
operator); a constructor, a destructor, each overload and a deleted copy count once each. Nested types, `using`,
`friend`, macros and access labels count for nothing."""
import re
from pathlib import Path

KEYWORDS = re.compile(r"(using|friend|typedef|static_assert|enum|class|struct|union|namespace)\b")


def _strip(text):
    text = re.sub(r"//[^\n]*", "", text)
    text = re.sub(r"/\*.*?\*/", "", text, flags=re.S)
    text = re.sub(r'"(?:\\.|[^"\\])*"', '""', text)
    text = re.sub(r"'(?:\\.|[^'\\])'", "''", text)
    return re.sub(r"^\s*#[^\n]*(?:\\\n[^\n]*)*", "", text, flags=re.M)


def _without_template_arguments(text):
    out, depth, i = [], 0, 0
    while i < len(text):
        if text.startswith("operator", i):
            out.append("operator")
            i += len("operator")
            continue
        c = text[i]
        if c == "<" and text[i:i + 2] not in ("<<", "<="):
            depth += 1
        elif c == ">" and depth and text[i - 1] != "-":
            depth -= 1
        elif not depth:
            out.append(c)
        i += 1
    return "".join(out)


def _kind(head):
    head = re.sub(r"^\s*(public|private|protected)\s*:", "", head).strip()
    if head.startswith("template"):
        head = re.sub(r"^template\s*<.*?>\s*", "", head, flags=re.S)
    if not head or KEYWORDS.match(head) or re.match(r"[A-Z_][A-Z0-9_]*\s*\(", head):
        return None
    flat = _without_template_arguments(head)
    if "operator" in flat:
        return "function"
    paren, equals = flat.find("("), flat.find("=")
    return "function" if paren >= 0 and (equals < 0 or paren < equals) else "field"


def _members(body):
    head, i = "", 0
    while i < len(body):
        c = body[i]
        if c == "{":
            depth, j = 1, i + 1
            while j < len(body) and depth:
                depth += {"{": 1, "}": -1}.get(body[j], 0)
                j += 1
            yield _kind(head)
            i = j
            rest = body[i:].lstrip()
            if rest.startswith(";"):
                i = len(body) - len(rest) + 1
            head = ""
            continue
        if c == ";":
            yield _kind(head)
            head = ""
        elif c == ":" and re.fullmatch(r"\s*(public|private|protected)\s*", head):
            head = ""
        else:
            head += c
        i += 1


def classes(path):
    """(name, functions, fields) for each class or struct that the header defines, nested ones included."""
    text = _strip(Path(path).read_text())
    for found in re.finditer(r"\b(?:class|struct)\s+(\w+)(?:\s+final)?\s*(?::[^{;()]*)?\{", text):
        depth, end = 1, found.end()
        while end < len(text) and depth:
            depth += {"{": 1, "}": -1}.get(text[end], 0)
            end += 1
        kinds = list(_members(text[found.end():end - 1]))
        yield found[1], kinds.count("function"), kinds.count("field")
