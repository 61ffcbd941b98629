#!/usr/bin/env python3
"""Generates the row classes from src/data/schemas. docs/tables.md describes the schema language.

Usage: rowgen.py SCHEMA_FOLDER OUTPUT_FOLDER

A file is rewritten only when its text changes, and headers hold nothing but the members, so editing a reference, a
default or another domain recompiles next to nothing.
"""

import re
import sys
from dataclasses import dataclass, field
from pathlib import Path

MEMBER_TYPES = {"int": "int", "float": "float", "bool": "bool", "string": "std::string", "text": "LocalizedString"}
INITIALIZERS = {"int": " = 0", "float": " = 0", "bool": " = false"}
REFERENCE_KINDS = {"loot": "Loot", "picture": "Picture", "class": "Class"}
BANNER = "// Generated from src/data/schemas by tools/rowgen. Do not edit.\n"

COLUMN = re.compile(
    r"""(?P<indent>\ +) (?P<name>\w+) \ + (?P<type>\w+) (?:\[(?P<count>\d+)\])?
        (?:\ +=\ (?P<default>\S+))?
        (?:\ +->\ (?P<target>\w+) (?:\((?P<argument>[\w./]+)\))? (?:\ split\ "(?P<separator>.)")?)?
        (?:\ +\#\ (?P<comment>.*))?""",
    re.VERBOSE,
)


@dataclass
class Column:
    name: str
    type: str
    count: int
    default: str
    target: str
    argument: str
    separator: str
    comment: str
    origin: str
    fields: list = field(default_factory=list)


@dataclass
class Table:
    name: str
    domain: str
    comment: list
    preloaded: bool
    columns: list = field(default_factory=list)


def parse_schema(path):
    tables, comment = [], []
    for number, line in enumerate(path.read_text().splitlines(), 1):
        origin = f"{path}:{number}"
        if not line.strip():
            comment = []
        elif line.startswith("#"):
            comment.append(line[1:].strip())
        elif match := re.fullmatch(r"table (\w+)( unloaded)?", line):
            tables.append(Table(match[1], path.stem, comment, preloaded=not match[2]))
        elif tables and (match := COLUMN.fullmatch(line)):
            parts = match.groupdict(default="")
            is_group_field = len(parts.pop("indent")) > 2
            column = Column(**{**parts, "count": int(parts["count"] or 0)}, origin=origin)
            columns = tables[-1].columns
            (columns[-1].fields if is_group_field else columns).append(column)
        else:
            sys.exit(f"{origin}: cannot read this line")
    return tables


def validate(columns, table_names):
    for column in columns:
        if not column.fields and column.type not in MEMBER_TYPES:
            sys.exit(f"{column.origin}: unknown type {column.type}")
        if column.target not in {"", "none", "text", *REFERENCE_KINDS, *table_names}:
            sys.exit(f"{column.origin}: unknown reference {column.target}")
        if column.target == "loot" and column.argument not in (sibling.name for sibling in columns):
            sys.exit(f"{column.origin}: no column {column.argument} beside this one")
        validate(column.fields, table_names)


def member(column, indent):
    element = MEMBER_TYPES.get(column.type, column.type)
    if column.count:
        text, notes = f"std::vector<{element}> {column.name};", [f"{column.count} entries", column.comment]
    else:
        text, notes = f"{element} {column.name}{INITIALIZERS.get(column.type, '')};", [column.comment]
    note = "; ".join(filter(None, notes))
    return f"{indent}{text}" + (f"  // {note}" if note else "") + "\n"


def row_struct(table):
    text = "".join(f"// {line}\n" for line in table.comment) + f"struct DR{table.name} {{\n"
    for group in (column for column in table.columns if column.fields):
        text += f"  struct {group.type} {{\n" + "".join(member(f, "    ") for f in group.fields) + "  };\n\n"
    text += f'  static constexpr std::string_view TableName = "{table.name}";\n'
    text += "  static const DataRowType& RowType();\n"
    text += "  void ParseDataRow(std::string_view dataRowText);\n\n"
    return text + "".join(member(column, "  ") for column in table.columns) + "};\n"


def read_statement(column):
    if not column.count:
        return f"    cells.Read({column.name});\n"
    if not column.fields:
        return f"    cells.ReadList({column.name}, {column.count});\n"
    members = ", ".join(f"&{column.type}::{f.name}" for f in column.fields)
    return f"    cells.ReadGroups({column.name}, {column.count}, {members});\n"


def column_info(table, column):
    settings = [f'.Name = "{column.name}"', f".Type = CellType::{'Group' if column.fields else column.type.title()}"]
    if column.count:
        settings.append(f".Count = {column.count}")
    if column.fields:
        settings.append(f".Fields = k{table.name}{column.type}Fields")
    if column.default:
        settings.append(f'.Default = "{column.default}"')
    target = column.target or ("text" if column.type == "text" else "none")
    if target in REFERENCE_KINDS:
        settings.append(f'.Refers = Reference::{REFERENCE_KINDS[target]}, .Target = "{column.argument}"')
    elif target == "text":
        settings.append(".Refers = Reference::Text")
    elif target != "none":
        settings.append(f'.Refers = Reference::Row, .Target = "{target}"')
    if column.separator:
        settings.append(f".Separator = '{column.separator}'")
    return "    {" + ", ".join(settings) + "},\n"


def column_array(name, table, columns):
    return f"constexpr Column {name}[] = {{\n" + "".join(column_info(table, c) for c in columns) + "};\n"


def row_definitions(table, index):
    row = f"DR{table.name}"
    text = "".join(
        column_array(f"k{table.name}{group.type}Fields", table, group.fields) for group in table.columns if group.fields
    )
    text += column_array(f"k{table.name}Columns", table, table.columns)
    text += f"""
const DataRowType& {row}::RowType() {{
  static constexpr DataRowType kType{{{index}, TableName, "VelmoraCommon.{row}", {str(table.preloaded).lower()},
                                     k{table.name}Columns, &NewDataTable<{row}>}};
  return kType;
}}

void {row}::ParseDataRow(std::string_view dataRowText) {{
  RowReader cells(dataRowText);
  try {{
"""
    text += "".join(read_statement(column) for column in table.columns)
    return text + "  } catch (const FormatError& error) {\n    cells.ReportFailure(TableName, Id, error);\n  }\n}\n"


def source_file(includes, body, is_header):
    text = BANNER + ("#pragma once\n" if is_header else "") + "\n"
    text += "".join(f"#include {name}\n" for name in includes)
    return f"{text}\nnamespace velmora {{\n\n{body}\n}}  // namespace velmora\n"


def generate(tables):
    """Yields (file name, text) for every output. The tables are sorted by name."""
    for domain in sorted({table.domain for table in tables}):
        own = [(index, table) for index, table in enumerate(tables) if table.domain == domain]
        header = f'"data/rows/{domain}Rows.h"'
        structs = "struct DataRowType;\n\n" + "\n".join(row_struct(table) for _, table in own)
        includes = ["<string>", "<string_view>", "<vector>", '"data/LocalizedString.h"']
        yield f"{domain}Rows.h", source_file(includes, structs, True)
        definitions = "\n".join(row_definitions(table, index) for index, table in own)
        includes = [header, '"data/table/RowReader.h"', '"data/table/RowStore.h"']
        yield f"{domain}Rows.cpp", source_file(includes, definitions, False)
        for _, table in own:
            yield f"DR{table.name}.h", f"{BANNER}#pragma once\n\n#include {header}\n"

    yield "Forward.h", source_file([], "".join(f"struct DR{table.name};\n" for table in tables), True)

    body = "std::span<const DataRowType* const> DataRowType::All() {\n  static const DataRowType* const kAll[] = {\n"
    body += "".join(f"      &DR{table.name}::RowType(),\n" for table in tables) + "  };\n  return kAll;\n}\n"
    headers = sorted({f'"data/rows/{table.domain}Rows.h"' for table in tables})
    yield "AllRows.cpp", source_file(['"data/table/DataRowType.h"', *headers], body, False)


def main(schema_folder, output_folder):
    tables = [table for path in Path(schema_folder).glob("*.schema") for table in parse_schema(path)]
    tables.sort(key=lambda table: table.name)
    for table in tables:
        validate(table.columns, {other.name for other in tables})
    output = Path(output_folder)
    output.mkdir(parents=True, exist_ok=True)
    for name, text in generate(tables):
        path = output / name
        if not path.exists() or path.read_text() != text:
            path.write_text(text)


if __name__ == "__main__":
    main(*sys.argv[1:])
