#!/usr/bin/env python3
"""Writes the sample world: its tables, their English texts and the recipes of their pictures.

Run it after changing a module of this folder, and commit what it writes. With --check it only tells whether that is
up to date.
"""

import importlib
import sys

sys.dont_write_bytecode = True

import output

# Each adds its rows as it is imported.
MODULES = ["attributes", "items", "admiral", "troops", "parts", "research", "city", "heroes", "sea", "trade", "kings",
           "alliance", "tasks", "activities", "store", "system"]


def main():
    for module in MODULES:
        importlib.import_module(module)
    stale = {path: text for path, text in output.files() if not path.exists() or path.read_text() != text}
    if "--check" in sys.argv:
        sys.exit("\n".join(f"{path} differs from what {__file__} writes" for path in stale) or 0)
    for path, text in stale.items():
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text)


if __name__ == "__main__":
    main()
