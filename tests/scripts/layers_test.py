#!/usr/bin/env python3
"""Runs lint's rule on what is declared and defined (scripts/layers.py) over a small library whose floors are
scene, then net beside it, render and app, with files at its top, above a library of one folder, and checks what it
refuses."""
import os
import sys
import tempfile
import textwrap
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "scripts"))
import layers  # noqa: E402

FILES = {
    "src/layers.txt": "base\nengine\n",
    "src/base/Clock.h": """\
        #pragma once
        namespace velmora {
        // The clock, which the engine starts.
        struct Clock {
          static void Start();
          static int Now();
        };
        }  // namespace velmora
        """,
    "src/base/Clock.cpp": """\
        #include "base/Clock.h"
        namespace velmora {
        int Clock::Now() { return 0; }
        }  // namespace velmora
        """,
    "src/engine/layers.txt": "scene net\nrender\napp\n",
    "src/engine/scene/Looks.h": """\
        #pragma once
        namespace velmora {
        // The marks of the looks.
        class Looks {
         public:
          static void Mark();
          static void Count();
          static int Counted();
          static void Heard();
          void Inline() { Count(); }
         private:
          struct Marks {
            bool Dirty();
          };
        };
        int Painted();
        void Tell(int times);
        void Kept(int times);
        }  // namespace velmora
        """,
    "src/engine/scene/Looks.cpp": """\
        #include "engine/scene/Looks.h"
        namespace velmora {
        void Looks::Count() {}
        bool Looks::Marks::Dirty() { return true; }
        void Kept(int times) {}
        }  // namespace velmora
        """,
    "src/engine/render/Paint.cpp": """\
        #include "engine/scene/Looks.h"
        namespace velmora {
        namespace {
        void Kept(int times) {}
        }  // namespace
        int Painted() { return 1; }
        }  // namespace velmora
        """,
    "src/engine/net/Socket.cpp": """\
        #include "engine/scene/Looks.h"
        void velmora::Looks::Heard() {}
        """,
    "src/engine/app/Root.h": """\
        #pragma once
        namespace velmora {
        void Tell(const char* words);
        }  // namespace velmora
        """,
    "src/engine/app/Root.cpp": """\
        #include "base/Clock.h"
        #include "engine/app/Root.h"
        #include "engine/scene/Looks.h"
        namespace velmora {
        // An overload for another type, declared beside it, is its own.
        void Tell(const char* words) {}
        void Looks::Mark() {
          Tell("marked");
        }
        // A lower library's declaration, defined in a higher one.
        void Clock::Start() {}
        }  // namespace velmora
        """,
    "src/engine/Top.cpp": """\
        #include "engine/Manager.h"
        #include "engine/scene/Looks.h"
        namespace velmora {
        int Looks::Counted() { return 0; }
        int Manager::Create() { return 0; }
        }  // namespace velmora
        """,
    "src/engine/Manager.h": """\
        #pragma once
        namespace velmora {
        struct Manager {
          static int Create();
        };
        }  // namespace velmora
        """,
}


class DefinitionsOutOfPlace(unittest.TestCase):
    def test_a_lower_floors_or_librarys_declaration_defined_above_it_is_refused_whatever_the_files_are_called(self):
        with tempfile.TemporaryDirectory() as folder:
            for name, text in FILES.items():
                path = Path(folder, name)
                path.parent.mkdir(parents=True, exist_ok=True)
                path.write_text(textwrap.dedent(text))
            here = os.getcwd()
            os.chdir(folder)
            try:
                # By file, then line.
                found = sorted(layers.definitions_out_of_place(),
                               key=lambda message: (message.split(":")[0], int(message.split(":")[1])))
            finally:
                os.chdir(here)
        heads = [message.split(" (")[0] for message in found]
        self.assertEqual(heads, [
            "src/engine/Top.cpp:4: defines velmora::Looks::Counted, which src/engine/scene/Looks.h:8 declares in "
            "scene/",
            "src/engine/app/Root.cpp:7: defines velmora::Looks::Mark, which src/engine/scene/Looks.h:6 declares in "
            "scene/",
            "src/engine/app/Root.cpp:11: defines velmora::Clock::Start, which src/base/Clock.h:5 declares in base/",
            "src/engine/net/Socket.cpp:2: defines velmora::Looks::Heard, which src/engine/scene/Looks.h:9 declares in "
            "scene/",
            "src/engine/render/Paint.cpp:6: defines velmora::Painted(), which src/engine/scene/Looks.h:16 declares in "
            "scene/",
        ])
        self.assertIn("would not link without the top/", found[0])
        self.assertIn("(src/engine/layers.txt): that folder would not link without app/", found[1])
        self.assertIn("(src/layers.txt): that library would not link without engine/", found[2])


if __name__ == "__main__":
    unittest.main()
