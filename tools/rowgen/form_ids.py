#!/usr/bin/env python3
"""Writes the headers of the form ids, ui/ids/, from the forms' rows.

    form_ids.py TABLES NAMES OUTPUT      writes OUTPUT/ui/ids/... from TABLES/**/uidefination.txt and the NAMES file
    form_ids.py TABLES NAMES --headers   prints the headers that it writes, one a line, relative to OUTPUT
    form_ids.py TABLES NAMES --next      prints the number that a new form takes

A form's id is its row's number, named after its row's AssetName, in the header named after the folder of its row:
the rows of content/tables/city/support/ give ui/ids/city/Support.h, whose forms are the group CitySupport. The NAMES
file (src/ui/FormIds.txt) holds what the rows do not say: an id named apart from its row, the forms that go into their
folder's second header, <Folder>Shared.h, and the numbers that no row holds now. ui/ids/AllForms.h gathers every
group for ui/FormIds.cpp. A file is rewritten only when its text changes, so a new form rebuilds only what includes
its folder's header. Two forms of one number or one name stop it, naming both.
"""

import re
import sys
from dataclasses import dataclass
from pathlib import Path

BANNER = "// Generated from the forms' rows (content/tables/**/uidefination.txt) by tools/rowgen. Do not edit.\n"
ROWLESS = "Rowless"


@dataclass
class Form:
    name: str
    number: int
    origin: str


@dataclass
class Names:
    renamed: dict  # number -> (name, origin)
    shared: dict  # folder -> set of names
    rowless: list  # forms


def fail(message):
    sys.exit(f"form_ids.py: {message}")


def read_names(path):
    names = Names({}, {}, [])
    for number, line in enumerate(path.read_text().splitlines(), 1):
        origin = f"{path}:{number}"
        words = line.split("#")[0].split()
        if not words:
            continue
        if words[0] == "name" and len(words) == 3 and words[1].isdigit():
            names.renamed[int(words[1])] = (words[2], origin)
        elif words[0] == "shared" and len(words) >= 3:
            names.shared.setdefault(words[1], set()).update(words[2:])
        elif words[0] == "rowless" and len(words) == 3 and words[1].isdigit():
            names.rowless.append(Form(words[2], int(words[1]), origin))
        else:
            fail(f"{origin}: expected `name NUMBER NAME`, `shared FOLDER NAME...` or `rowless NUMBER NAME`")
    return names


def read_rows(path):
    """The forms of one uidefination.txt: its Id and AssetName columns."""
    lines = path.read_text().splitlines()
    if not lines or not lines[0].startswith("#"):
        fail(f"{path}:1: the file has no # header")
    columns = lines[0][1:].split("\t")
    if "Id" not in columns or "AssetName" not in columns:
        fail(f"{path}:1: the header has no Id or AssetName")
    id_at, name_at = columns.index("Id"), columns.index("AssetName")
    forms = []
    for number, line in enumerate(lines[1:], 2):
        if not line.strip() or line.startswith("#"):
            continue
        cells = line.split("\t")
        if len(cells) <= max(id_at, name_at) or not re.fullmatch(r"\d+", cells[id_at]):
            fail(f"{path}:{number}: the row has no number and name")
        forms.append(Form(cells[name_at], int(cells[id_at]), f"{path}:{number}"))
    return forms


def header_of(folder, shared=False):
    """ui/ids/city/Support.h and the group CitySupport for the folder city/support."""
    parts = folder.split("/")
    last = parts[-1][0].upper() + parts[-1][1:] + ("Shared" if shared else "")
    group = "".join(part[0].upper() + part[1:] for part in parts) + ("Shared" if shared else "")
    return "/".join(["ui/ids", *parts[:-1], last]) + ".h", group


def groups(tables, names):
    """(header, group, description, forms) for each header, in the order of their paths."""
    result = [("ui/ids/Rowless.h", ROWLESS, "Numbers that no row of the tables holds now, so that opening one only logs a "
               "warning. No new form takes them, since tables name forms by their numbers.", names.rowless)]
    used = set()
    for path in sorted(tables.rglob("uidefination.txt")):
        folder = path.parent.relative_to(tables).as_posix()
        forms = read_rows(path)
        if folder == ".":
            if forms:
                fail(f"{path}: a form's row goes into the folder of its feature")
            continue
        for form in forms:
            if form.number in names.renamed:
                form.name = names.renamed[form.number][0]
                used.add(form.number)
        shared = names.shared.get(folder, set())
        row_folder = f"{tables.as_posix()}/{folder}/uidefination.txt"
        own = [form for form in forms if form.name not in shared]
        apart = [form for form in forms if form.name in shared]
        if len(apart) != len(shared):
            missing = shared - {form.name for form in apart}
            fail(f"the shared forms {', '.join(sorted(missing))} have no row in {row_folder}")
        header, group = header_of(folder)
        result.append((header, group, f"The forms whose rows are in {row_folder}.", own))
        if shared:
            header, group = header_of(folder, shared=True)
            result.append((header, group, f"The forms of {row_folder} that features everywhere open, apart from the "
                           "others, so that a new form of the folder rebuilds none of those features.", apart))
    for number, (name, origin) in names.renamed.items():
        if number not in used:
            fail(f"{origin}: no row has the number {number}")
    for folder in names.shared:
        if not (tables / folder / "uidefination.txt").is_file():
            fail(f"the shared forms' folder {folder} has no uidefination.txt")
    check_unique([form for *_, forms in result for form in forms])
    return sorted(result, key=lambda entry: entry[0])


def check_unique(forms):
    """Tables name forms by their numbers, and journeys and the server by their names."""
    by_number, by_name = {}, {}
    for form in forms:
        for seen, key in ((by_number, form.number), (by_name, form.name)):
            if key in seen:
                fail(f"{form.origin}: {form.name} ({form.number}) has the number or the name of "
                     f"{seen[key].name} ({seen[key].number}) of {seen[key].origin}")
            seen[key] = form


def comment(text):
    lines, line = [], "//"
    for word in text.split():
        if len(line) + 1 + len(word) > 120:
            lines.append(line)
            line = "//"
        line += " " + word
    return "\n".join(lines + [line]) + "\n"


def header_text(group, description, forms):
    forms = sorted(forms, key=lambda form: form.number)
    constants = "".join(f"inline constexpr FormId {form.name}{{{form.number}}};\n" for form in forms)
    entries = "".join(f"    {{\"{form.name}\", UIFormId::{form.name}}},\n" for form in forms)
    # An array has at least one element: a folder whose rows are all elsewhere has an empty span.
    listed = (f"inline constexpr FormIdName {group}[] = {{\n{entries}}};\n" if forms else
              f"inline constexpr std::span<const FormIdName> {group};\n")
    return (f"{BANNER}#pragma once\n\n#include <span>\n\n#include \"ui/FormId.h\"\n\n{comment(description)}"
            f"namespace velmora {{\n\nnamespace UIFormId {{\n{constants}}}  // namespace UIFormId\n\n"
            f"namespace FormIdGroups {{\n{listed}}}  // namespace FormIdGroups\n\n}}  // namespace velmora\n")


def all_forms_text(entries):
    includes = "".join(f"#include \"{header}\"\n" for header, *_ in entries)
    listed = "".join(f"    {{\"{group}\", FormIdGroups::{group}}},\n" for _, group, *_ in entries)
    return (f"{BANNER}#pragma once\n\n#include <span>\n\n{includes}\n// Every group of form ids, for ui/FormIds.cpp.\n"
            f"namespace velmora::FormIdGroups {{\n\nstruct Group {{\n  std::string_view Name;\n"
            f"  std::span<const FormIdName> Forms;\n}};\n\ninline constexpr Group kAll[] = {{\n{listed}}};\n\n"
            f"}}  // namespace velmora::FormIdGroups\n")


def write(path, text):
    path.parent.mkdir(parents=True, exist_ok=True)
    if not path.is_file() or path.read_text() != text:
        path.write_text(text)


def main(tables, names_file, output):
    entries = groups(Path(tables), read_names(Path(names_file)))
    if output == "--headers":
        print("\n".join([header for header, *_ in entries] + ["ui/ids/AllForms.h"]))
        return
    if output == "--next":
        print(max(form.number for *_, forms in entries for form in forms) + 1)
        return
    for header, group, description, forms in entries:
        write(Path(output) / header, header_text(group, description, forms))
    write(Path(output) / "ui/ids/AllForms.h", all_forms_text(entries))


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    main(*sys.argv[1:])
