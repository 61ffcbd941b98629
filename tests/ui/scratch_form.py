#!/usr/bin/env python3
"""Writes the form of docs/adding-a-form.md as a newcomer would, from the page alone: its template, its controller's
header and source (with the includes that the page's comments name), a copy of the source with a key misspelt and one
that asks an element for a component it lacks, its view (by velmora-pack), and a test that links the controller.

    scratch_form.py PROJECT OUT VELMORA_PACK
"""
import re
import subprocess
import sys
import textwrap
from pathlib import Path

project, out, pack = Path(sys.argv[1]), Path(sys.argv[2]), sys.argv[3]
page = (project / "docs/adding-a-form.md").read_text()


def block(after, language):
    """The first fenced block of the language after the text."""
    start = page.index(after)
    match = re.compile(rf"^( *)```{language}\n(.*?)^\1```", re.M | re.S).search(page, start)
    return textwrap.dedent(match[2])


def write(path, text):
    path.parent.mkdir(parents=True, exist_ok=True)
    if not path.exists() or path.read_text() != text:
        path.write_text(text)


def with_includes(part, own=None):
    """A file of the page's example: the headers that its first comment names, then the code in the namespace."""
    comment = []
    lines = part.strip("\n").split("\n")
    while lines and lines[0].startswith("//"):
        comment.append(lines.pop(0))
    headers = re.findall(r'"([\w/]+\.h)"', " ".join(comment))
    text = "#pragma once\n" if own is None else f'#include "{own}"\n'
    text += "".join(f'#include "{header}"\n' for header in headers)
    return text + "\nnamespace velmora {\n\n" + "\n".join(lines) + "\n\n}  // namespace velmora\n"


template = block("3. **Template.**", "xml")
write(out / "content/templates/city/Example.prefab", template)
res = out / "content/res"
if not res.exists():
    res.parent.mkdir(parents=True, exist_ok=True)
    res.symlink_to(project / "content/res")

code = block("5. **Controller**", "cpp")
header, source = re.split(r"^(?=// src/city/support/ExampleFormController\.cpp)", code, maxsplit=1, flags=re.M)
write(out / "src/city/support/ExampleFormController.h", with_includes(header))
source = with_includes(source, own="city/support/ExampleFormController.h")
write(out / "src/city/support/ExampleFormController.cpp", source)
if "m_View.Wall_Txt" not in source:
    sys.exit("docs/adding-a-form.md: the controller no longer shows m_View.Wall_Txt, which the misspelt copy changes")
write(out / "misspelt/ExampleFormController.cpp", source.replace("m_View.Wall_Txt", "m_View.Wal_Txt"))
# A component that the template does not put on the element: the wall's text has no timer.
write(out / "mistyped/ExampleFormController.cpp",
      '#include "core/widgets/CommonTimer.h"\n' +
      source.replace("m_View.Wall_Txt->SetText(", "m_View.Wall_Txt.Get<CommonTimer>()->StopTimer(); (void)("))

write(out / "ScratchFormTest.cpp", textwrap.dedent("""\
    #include <gtest/gtest.h>

    #include "city/support/ExampleFormController.h"

    namespace velmora {

    // Every function that the controller declares and wires is defined, and its sample is the page's.
    TEST(ScratchForm, ThePagesFormCompilesAndLinks) {
      ExampleFormController controller;
      EXPECT_EQ(ExampleFormController::Sample().Wall, 12);
      EXPECT_EQ(ExampleView::kTemplate, "city/Example");
    }

    }  // namespace velmora
    """))

subprocess.run([pack, "--project", str(out), "--views", str(out / "generated")], check=True)
