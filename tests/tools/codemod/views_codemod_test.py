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


def run_codemod(index, files, source, *options):
    """Writes the views' index and the files into a build folder of their own and runs the codemod over the source
    with the options. Gives the run, the source's path and each file as the codemod left it."""
    with tempfile.TemporaryDirectory() as folder:
        folder = Path(folder)
        (folder / "generated" / "views").mkdir(parents=True)
        (folder / "generated" / "views" / "index.tsv").write_text(index)
        for name, text in files.items():
            (folder / name).write_text(text)
        run = subprocess.run([sys.executable, str(CODEMOD), *options, "--build", str(folder), str(folder / source)],
                             capture_output=True, text=True, check=True)
        return run, folder / source, {name: (folder / name).read_text() for name in files}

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
        run, _, files = run_codemod(INDEX, {"ExampleFormController.h": HEADER, "ExampleFormController.cpp": SOURCE},
                                    "ExampleFormController.cpp")
        written = files["ExampleFormController.cpp"]
        self.assertNotIn("no template known", run.stdout)
        self.assertEqual(written.count("::OnInit("), 2, written)  # the method and its base's call
        self.assertEqual(written.count("m_View.Bind(RC());"), 1, written)
        self.assertIn("  UGuiFormController::OnInit(userData, form);\n  m_View.Bind(RC());\n", written)
        self.assertIn('m_View.Title->SetText("{}");', written)
        self.assertIn("m_View.Close_Btn->OnClick", written)
        self.assertIn("ExampleView m_View;", files["ExampleFormController.h"])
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


# A cell whose members copy its view's elements: m_Title and m_Panel go; m_Badge is assigned again, m_Rect is of
# another type, m_Shared is read on another object, and m_Label is handed out by a reference that would bind to a
# temporary, so they stay and are listed.
COPIES_INDEX = "\n".join([
    "#template\tview\theader\tkey\tmember\ttype\talso\tview of its keys",
    "ui/Example\tExampleView\tviews/ui/Example.h\tTitle\tTitle\tCommonText\tRectTransform\t",
    "ui/Example\tExampleView\tviews/ui/Example.h\tPanel\tPanel\tSceneObject\tRectTransform\t",
    "ui/Example\tExampleView\tviews/ui/Example.h\tIcon\tIcon\tCommonImage\tRectTransform\t",
    "ui/Example\tExampleView\tviews/ui/Example.h\tBadge\tBadge\tCommonImage\tRectTransform\t",
    "ui/Example\tExampleView\tviews/ui/Example.h\tShared\tShared\tCommonText\tRectTransform\t",
    "ui/Example\tExampleView\tviews/ui/Example.h\tLabel\tLabel\tCommonText\tRectTransform\t",
]) + "\n"

COPIES_HEADER = textwrap.dedent("""\
    #pragma once

    namespace velmora {

    class ExampleCell : public UIEntityBase {
     public:
      ExampleCell() : UIEntityBase("Example") {}
      void Init() override;
      void Show(const ExampleCell& other);
      bool HasTitle() const { return static_cast<bool>(m_Title); }
      const Handle<Text>& Label() const { return m_Label; }

     private:
      // The title, which Show fills.
      Handle<Text> m_Title;
      Handle<SceneObject> m_Panel;  // shown with the title
      Handle<CommonImage> m_Badge;
      Handle<RectTransform> m_Rect;
      Handle<CommonText> m_Shared;
      Handle<Text> m_Label;
      ExampleView m_View;  // the elements of its template, bound once
    };

    }  // namespace velmora
    """)

COPIES_SOURCE = textwrap.dedent("""\
    #include "ExampleCell.h"

    namespace velmora {

    void ExampleCell::Init() {
      m_View.Bind(RC());
      m_Title = m_View.Title;
      m_Panel = m_View.Panel.Object();
      m_Badge = m_View.Badge;
      m_Rect = m_View.Icon;
      m_Shared = m_View.Shared;
      m_Label = m_View.Label;
    }

    void ExampleCell::Show(const ExampleCell& other) {
      m_Title->SetText("{}");
      m_Panel->SetActive(true);
      m_Badge = nullptr;
      m_Shared->SetText(other.m_Shared->Text());
    }

    }  // namespace velmora
    """)


class ViewsCodemodCopies(unittest.TestCase):
    def test_replaces_the_copies_of_the_views_elements_and_lists_the_rest(self):
        files = {"ExampleCell.h": COPIES_HEADER, "ExampleCell.cpp": COPIES_SOURCE}
        run, source, files = run_codemod(COPIES_INDEX, files, "ExampleCell.cpp", "--copies")
        written, declared = files["ExampleCell.cpp"], files["ExampleCell.h"]
        self.assertIn("void ExampleCell::Init() {\n  m_View.Bind(RC());\n  m_Badge = m_View.Badge;\n", written)
        self.assertIn('  m_View.Title->SetText("{}");\n  m_View.Panel->SetActive(true);\n', written)
        self.assertIn("return static_cast<bool>(m_View.Title);", declared)
        for gone in ("m_Title", "m_Panel", "The title, which", "shown with the title"):
            self.assertNotIn(gone, written + declared)
        self.assertIn(" private:\n  Handle<CommonImage> m_Badge;\n  Handle<RectTransform> m_Rect;\n", declared)
        self.assertEqual(run.stdout.splitlines(), [
            f"{source}:9: m_Badge is assigned at line 18",
            f"{source}:10: m_Rect is a Handle<RectTransform>, the view's Icon a CommonImage",
            f"{source}:11: m_Shared is read on another object at line 19",
            f"{source}:12: m_Label is returned by reference at ExampleCell.h:11",
        ])
        self.assertIn("2 copies of the view's elements removed, 4 left", run.stderr)


if __name__ == "__main__":
    unittest.main()
