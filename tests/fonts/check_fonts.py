#!/usr/bin/python3
"""Checks the generated barcode fonts' tables: names, character map, metrics,
heights and what must be absent. usage: check_fonts.py FONT_DIR"""

import glob
import os
import subprocess
import sys
import unittest

from fontTools.ttLib import TTFont

FONT_DIR = sys.argv.pop(1) if len(sys.argv) > 1 else "build/share/strivo/fonts"
GENERATOR = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "fonts", "generate_fonts.py")
LETTERS = "bcdef"
FAMILIES = [f"Strivo ITF14 {l}" for l in LETTERS] + \
    [f"Strivo {b}25i {l}{hr}" for b in ("", "Bearer ") for hr in ("", " HR") for l in LETTERS]
PAIR_CODES = list(range(33, 123)) + list(range(0xA1, 0xAB))


def load_all():
    fonts = {}
    for path in sorted(glob.glob(os.path.join(FONT_DIR, "*.ttf"))):
        font = TTFont(path)
        fonts[font["name"].getDebugName(1)] = font
    return fonts


FONTS = load_all()


def total_em(font):
    return (font["hhea"].ascent - font["hhea"].descent) / font["head"].unitsPerEm


class FontTables(unittest.TestCase):
    def test_the_25_families_exist(self):
        self.assertEqual(sorted(FONTS), sorted(FAMILIES))

    def test_generator_names_each_familys_file_without_fonttools(self):
        # The build asks at configure time, maybe before python3-fonttools is
        # there, and pairs the two lists line by line into the programs' table.
        def listed(option):
            blocked = ("import runpy, sys; sys.modules['fontTools'] = None; sys.argv = sys.argv[1:]; "
                       "runpy.run_path(sys.argv[0], run_name='__main__')")
            run = subprocess.run([sys.executable, "-c", blocked, GENERATOR, option],
                                 capture_output=True, text=True, check=True)
            return run.stdout.splitlines()

        pairs = list(zip(listed("--list"), listed("--list-files"), strict=True))
        self.assertEqual(sorted(family for family, _ in pairs), sorted(FAMILIES))
        for family, file in pairs:
            with self.subTest(family=family):
                font = TTFont(os.path.join(FONT_DIR, file))
                self.assertEqual(font["name"].getDebugName(1), family)

    def test_names_agree(self):
        for family, font in FONTS.items():
            name = font["name"]
            with self.subTest(family=family):
                self.assertEqual(name.getDebugName(2), "Regular")
                self.assertEqual(name.getDebugName(4), family)
                self.assertEqual(name.getDebugName(6), family.replace(" ", "") + "-Regular")
                self.assertEqual(name.getDebugName(16), family)
                self.assertEqual(name.getDebugName(17), "Regular")
                self.assertIn("SIL Open Font License", name.getDebugName(13))
                self.assertTrue(all(r.platformID == 3 for r in name.names))

    def test_character_map(self):
        for family, font in FONTS.items():
            cmap = font.getBestCmap()
            with self.subTest(family=family):
                self.assertIsNotNone(font["cmap"].getcmap(3, 1))
                self.assertIsNone(font["cmap"].getcmap(3, 0))
                for code in PAIR_CODES + [32, ord("{"), ord("|"), ord("}"), ord("~")]:
                    self.assertIn(code, cmap)
                self.assertEqual(len({cmap[c] for c in PAIR_CODES}), 100)
                self.assertEqual(cmap[0x2019], cmap[ord("'")])
                self.assertEqual(cmap[0x201C], cmap[ord('"')])
                for code in range(123, 161):
                    if code not in (123, 124, 125, 126):
                        self.assertNotIn(code, cmap)

    def test_metrics_are_the_ink_and_nothing_shapes_the_text(self):
        for family, font in FONTS.items():
            os2, hhea = font["OS/2"], font["hhea"]
            with self.subTest(family=family):
                self.assertEqual(font["head"].unitsPerEm, 1700)
                self.assertEqual((os2.sTypoAscender, os2.sTypoDescender), (hhea.ascent, hhea.descent))
                self.assertEqual((os2.usWinAscent, -os2.usWinDescent), (hhea.ascent, hhea.descent))
                self.assertEqual((hhea.lineGap, os2.sTypoLineGap), (0, 0))
                self.assertTrue(os2.fsSelection & 0x80)  # USE_TYPO_METRICS
                self.assertEqual((os2.usWeightClass, os2.fsType, os2.achVendID), (400, 0, "NONE"))
                self.assertEqual(os2.ulCodePageRange1 & 1, 1)
                for table in ("GSUB", "GPOS", "kern", "fpgm", "prep"):
                    self.assertNotIn(table, font)
                self.assertEqual(font["gasp"].gaspRange, {0xFFFF: 0x000A})
                glyf = font["glyf"]
                ymin = min(getattr(glyf[g], "yMin", 0) for g in font.getGlyphOrder())
                ymax = max(getattr(glyf[g], "yMax", 0) for g in font.getGlyphOrder())
                self.assertGreaterEqual(ymin, hhea.descent)
                self.assertLessEqual(ymax, hhea.ascent)

    def test_advances(self):
        for family, font in FONTS.items():
            cmap, hmtx = font.getBestCmap(), font["hmtx"]
            itf14 = "ITF14" in family
            with self.subTest(family=family):
                for code in PAIR_CODES:
                    self.assertEqual(hmtx[cmap[code]][0], 1600)
                self.assertEqual(hmtx[cmap[ord("{")]][0], 400 if itf14 else 1500)
                self.assertEqual(hmtx[cmap[ord("}")]][0], 450 if itf14 else 1550)
                self.assertEqual(hmtx[cmap[ord("~")]][0], 1100)

    def test_heights_rise_and_fit_the_sample_page(self):
        for kind in ("Strivo 25i {} ", "Strivo Bearer 25i {} ", "Strivo 25i {} HR",
                     "Strivo Bearer 25i {} HR", "Strivo ITF14 {} "):
            names = [kind.format(l).strip() for l in LETTERS]
            heights = [FONTS[n]["OS/2"].sCapHeight for n in names]
            with self.subTest(kind=kind):
                self.assertEqual(heights, sorted(set(heights)))
                if "ITF14" not in kind:
                    for name in names[:4]:
                        self.assertLessEqual(total_em(FONTS[name]), 1.40, name)
                    self.assertLessEqual(total_em(FONTS[names[4]]), 2.0)


if __name__ == "__main__":
    unittest.main(verbosity=1)
