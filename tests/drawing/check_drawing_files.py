"""The worked examples' DXF read back with ezdxf and their SVG with an XML
parser: the audit finds no error, every layer exists, the RC outline of
the plan spans L x B in mm, and the SVG holds the model's dimension texts.
The DXF of every row of every design under both rule sets audits with
nothing to fix and reads every text level or upright."""
import math
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET
from pathlib import Path

import ezdxf

LAYERS = {"PC", "RC", "COLUMN", "STRAP", "REINFORCEMENT", "DIMENSIONS", "TEXT"}
TOOL = None


class DrawingFiles(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = Path(tempfile.mkdtemp())
        subprocess.run([TOOL, str(cls.folder)], check=True)
        cls.table = [line.split(" ", 1) for line in (cls.folder / "rows.txt").read_text(encoding="utf-8").splitlines()]
        cls.rows = {}
        for line in (cls.folder / "sizes.txt").read_text(encoding="utf-8").splitlines():
            name, L, B, dims = line.split(" ", 3)
            cls.rows[name] = (int(L), int(B), [d for d in dims.strip().split(";") if d])

    def test_dxf_audits_clean_with_every_layer_and_the_rc_plan_in_mm(self):
        for name, (L, B, dims) in self.rows.items():
            with self.subTest(name):
                doc = ezdxf.readfile(self.folder / f"{name}.dxf")
                auditor = doc.audit()
                self.assertEqual(len(auditor.errors), 0, [str(e) for e in auditor.errors])
                self.assertEqual(len(auditor.fixes), 0, [f.message for f in auditor.fixes])
                self.assertTrue(LAYERS <= {layer.dxf.name for layer in doc.layers})
                msp = doc.modelspace()
                outlines = []
                for e in msp.query("LWPOLYLINE[layer=='RC']"):
                    xs = [p[0] for p in e.get_points()]
                    ys = [p[1] for p in e.get_points()]
                    outlines.append((round(max(xs) - min(xs)), round(max(ys) - min(ys))))
                self.assertIn((L, B), outlines)
                texts = [t.dxf.text for t in msp.query("TEXT[layer=='DIMENSIONS']")]
                self.assertEqual(sorted(texts), sorted(dims))
                marks = [t.dxf.text for t in msp.query("TEXT[layer=='REINFORCEMENT']")]
                self.assertTrue(any("%%c" in m for m in marks), marks)

    def test_every_row_audits_with_nothing_to_fix_and_its_texts_level_or_upright(self):
        self.assertTrue(self.table)
        for file, name in self.table:
            with self.subTest(name):
                doc = ezdxf.readfile(self.folder / "rows" / file)
                auditor = doc.audit()
                self.assertEqual([str(e) for e in auditor.errors], [])
                self.assertEqual([f.message for f in auditor.fixes], [])
                texts = doc.modelspace().query("TEXT MTEXT DIMENSION")
                self.assertTrue(texts)
                for text in texts:
                    rotation = text.dxf.get("rotation", 0) if text.dxftype() != "DIMENSION" else text.dxf.get("text_rotation", 0)
                    self.assertIn(round(rotation, 9) % 360, (0, 90, 180, 270), text.dxf.get("text", ""))

    def test_svg_parses_and_holds_the_dimension_texts(self):
        for name, (L, B, dims) in self.rows.items():
            with self.subTest(name):
                root = ET.parse(self.folder / f"{name}.svg").getroot()
                texts = [t.text for t in root.iter("{http://www.w3.org/2000/svg}text")]
                for d in dims:
                    self.assertIn(d, texts)


if __name__ == "__main__":
    TOOL = sys.argv.pop(1)
    unittest.main(verbosity=1)
