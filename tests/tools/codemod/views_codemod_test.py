#!/usr/bin/env python3
"""Runs scripts/views-codemod over a small form and checks what it writes."""
import importlib.machinery
import importlib.util
import subprocess
import sys
import tempfile
import textwrap
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[3]
CODEMOD = ROOT / "scripts" / "views-codemod"

INDEX = "\n".join([
    "#template\tview\theader\tkey\tmember\ttype\talso\tview of its keys",
    "ui/Example\tExampleView\tviews/ui/Example.h\tTitle\tTitle\tCommonText\tRectTransform\t",
    "ui/Example\tExampleView\tviews/ui/Example.h\tClose_Btn\tClose_Btn\tCommonButton\tRectTransform\t",
]) + "\n"

HEADER = textwrap.dedent("""\
    #pragma once

    #include "ui/UIFormController.h"

    namespace velmora {

    class ExampleFormController : public UGuiFormController {
     public:
      ExampleFormController();
      void OnInit(const UserData& userData, UIForm& form) override;

     private:
      using Self = ExampleFormController;

      void Refresh();

      int m_Count;
    };

    }  // namespace velmora
    """)

# A constructor whose empty body closes a later line of initializers, and methods written as Self::Method.
SOURCE = textwrap.dedent("""\
    #include "ExampleFormController.h"

    namespace velmora {

    ExampleFormController::ExampleFormController()
        : m_Count(0) {}

    void Self::OnInit(const UserData& userData, UIForm& form) {
      UGuiFormController::OnInit(userData, form);
      RC().Get<CommonButton>("Close_Btn")->OnClick.Add(this, &Self::Refresh);
    }

    void Self::Refresh() { RC().Get<Text>("Title")->SetText("{}"); }

    }  // namespace velmora
    """)


class ViewsCodemod(unittest.TestCase):
    def test_rewrites_methods_named_through_self_after_a_constructor_of_initializers(self):
        with tempfile.TemporaryDirectory() as folder:
            folder = Path(folder)
            (folder / "generated" / "views").mkdir(parents=True)
            (folder / "generated" / "views" / "index.tsv").write_text(INDEX)
            (folder / "ExampleFormController.h").write_text(HEADER)
            source = folder / "ExampleFormController.cpp"
            source.write_text(SOURCE)
            run = subprocess.run([sys.executable, str(CODEMOD), "--build", str(folder), str(source)],
                                 capture_output=True, text=True, check=True)
            written = source.read_text()
            self.assertNotIn("no template known", run.stdout)
            self.assertEqual(written.count("::OnInit("), 2, written)  # the method and its base's call
            self.assertEqual(written.count("m_View.Bind(RC());"), 1, written)
            self.assertIn("  UGuiFormController::OnInit(userData, form);\n  m_View.Bind(RC());\n", written)
            self.assertIn('m_View.Title->SetText("{}");', written)
            self.assertIn("m_View.Close_Btn->OnClick", written)
            self.assertIn("ExampleView m_View;", (folder / "ExampleFormController.h").read_text())
            self.assertIn("2 lookups moved to views, 0 left", run.stderr)

    def test_tells_where_each_body_ends(self):
        loader = importlib.machinery.SourceFileLoader("views_codemod", str(CODEMOD))
        spec = importlib.util.spec_from_loader(loader.name, loader)
        codemod = importlib.util.module_from_spec(spec)
        loader.exec_module(codemod)
        lines = SOURCE.split("\n")
        found = codemod.functions(lines, {"Self": "ExampleFormController"})
        self.assertEqual([(owner, method, first + 1, last + 1) for owner, method, first, last in found], [
            ("ExampleFormController", "ExampleFormController", 5, 6),
            ("ExampleFormController", "OnInit", 8, 11),
            ("ExampleFormController", "Refresh", 13, 13),
        ])


if __name__ == "__main__":
    unittest.main()
