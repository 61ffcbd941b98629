#!/usr/bin/env python3
"""Writes the dungeons' tables, texts and picture recipes from the descriptions in _source/.

Run it after every change there. With --check it only tells whether the written files are up to date.
"""
import sys
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).parent / "_source"))

import dungeons  # noqa: E402,F401 (it describes everything else on the way)
import rows  # noqa: E402

CONTENT = Path(__file__).resolve().parents[2]

stale = [path for path, text in rows.files(CONTENT) if not path.exists() or path.read_text() != text]
if "--check" in sys.argv:
    sys.exit(f"Out of date: {', '.join(map(str, stale))}" if stale else 0)
for path, text in rows.files(CONTENT):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(text)
