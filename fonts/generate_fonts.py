#!/usr/bin/python3
"""Generates the 25 Strivo barcode font families as TrueType files.

Each pair character draws the five bars of its first digit interleaved with
the five spaces of its second (ISO/IEC 16390). Outlines are rectangles; the
human-readable digits are OCR-B figures (public domain) converted to quadratic
curves. Run with Debian's python3, which has python3-fonttools.

usage: generate_fonts.py --ocrb OCRB.otf --out DIR --version VERSION
       generate_fonts.py --list | --list-files

The names of the families and of their files are made here alone: the build
asks for them with --list and --list-files (which need no fontTools) and
hands them to the programs.
"""

import argparse
import os
import sys

try:
    from fontTools.fontBuilder import FontBuilder
    from fontTools.pens.boundsPen import BoundsPen
    from fontTools.pens.cu2quPen import Cu2QuPen
    from fontTools.pens.recordingPen import RecordingPen
    from fontTools.pens.transformPen import TransformPen
    from fontTools.pens.ttGlyphPen import TTGlyphPen
    from fontTools.ttLib import newTable
except ImportError as error:  # the names alone need none of it
    FONTTOOLS_MISSING = error
else:
    FONTTOOLS_MISSING = None

UNITS_PER_EM = 1700
X = 100  # the narrow module: 17 per em
WIDE = 250  # wide:narrow 2.5, the GS1 target
QUIET = 11 * X  # 10X minimum plus 1X margin
PAIR_ADVANCE = 16 * X
OVERHANG = 50  # bearers reach past each glyph edge so joins show no light seam

# 1 = wide, 0 = narrow, for digits 0..9 (ISO/IEC 16390 table 1).
PATTERNS = ["00110", "10001", "01001", "11000", "00101",
            "10100", "01100", "00011", "10010", "01010"]

LETTERS = "bcdef"

# Bar height H per height letter, bearer thickness B, and the human-readable
# digit block (gap below the bars or bearer, digit height), in font units.
# The plain families keep the ratios 0.5 to 1.5 of a pair's width; the others
# give up some height so that the whole glyph stays within 1.40 em (b to e)
# and 2.0 em (f), which is what the sample page leaves for each line.
KINDS = {
    "25i": dict(heights=[800, 1200, 1600, 2000, 2400], bearer=0, hr=None, itf14=False),
    "Bearer 25i": dict(heights=[800, 1200, 1600, 1950, 2400], bearer=200, hr=None, itf14=False),
    "25i HR": dict(heights=[800, 1100, 1400, 1680, 2400], bearer=0, hr=(160, 520), itf14=False),
    "Bearer 25i HR": dict(heights=[700, 900, 1100, 1280, 2200], bearer=200, hr=(160, 520),
                          itf14=False),
    # GS1 asks for tall carton bars and a 4.8 mm bearer frame: twice the
    # heights, a 4.8X bearer, digits below the frame.
    "ITF14": dict(heights=[1600, 2400, 3200, 4000, 4800], bearer=480, hr=(250, 600), itf14=True),
}

COPYRIGHT = "Copyright (c) 2026 The Strivo developers. Digits from OCR-B by Matthew Skala and Norbert Schwarz (public domain)."
LICENSE = ("This Font Software is licensed under the SIL Open Font License, Version 1.1. "
           "This license is available with a FAQ at: https://openfontlicense.org")
LICENSE_URL = "https://openfontlicense.org"
# 2026-01-01 in seconds since 1904: fixed so that builds are byte-identical.
FIXED_TIME = 3849984000


def family_name(kind, letter):
    if kind == "ITF14":
        return f"Strivo ITF14 {letter}"
    if kind.endswith(" HR"):
        return f"Strivo {kind[:-3]} {letter} HR"
    return f"Strivo {kind} {letter}"


def ps_name(family):
    return family.replace(" ", "") + "-Regular"


def file_name(family):
    """The family's file: "Strivo 25i d HR" is in "Strivo25idHR-Regular.ttf"."""
    return ps_name(family) + ".ttf"


def pair_code(value):
    """The character of a digit pair: 33..122, then U+00A1..U+00AA."""
    return value + 33 if value < 90 else value + 71


class Digits:
    """OCR-B digit outlines, scaled once to a height and replayed at any place."""

    def __init__(self, ocrb_path, height):
        from fontTools.ttLib import TTFont
        font = TTFont(ocrb_path)
        glyphs = font.getGlyphSet()
        cmap = font.getBestCmap()
        self.height = height
        bounds = {}
        for d in "0123456789":
            pen = BoundsPen(glyphs)
            glyphs[cmap[ord(d)]].draw(pen)
            bounds[d] = pen.bounds
        # Scale the figures' whole ink, overshoots included, into the block.
        bottom = min(b[1] for b in bounds.values())
        top = max(b[3] for b in bounds.values())
        scale = height / (top - bottom)
        self.recordings = []
        for d in "0123456789":
            x_min, _, x_max, _ = bounds[d]
            centre = (x_min + x_max) / 2.0
            recording = RecordingPen()
            # PostScript contours run the other way round from TrueType's.
            quadratic = Cu2QuPen(recording, max_err=1.0, reverse_direction=True)
            transform = (scale, 0, 0, scale, -centre * scale, -bottom * scale)
            glyphs[cmap[ord(d)]].draw(TransformPen(quadratic, transform))
            self.recordings.append(recording)

    def draw(self, pen, digit, centre_x, top):
        self.recordings[digit].replay(TransformPen(pen, (1, 0, 0, 1, centre_x, top - self.height)))


def rect(pen, x0, y0, x1, y1):
    """A clockwise (TrueType outer) rectangle."""
    pen.moveTo((x0, y0))
    pen.lineTo((x0, y1))
    pen.lineTo((x1, y1))
    pen.lineTo((x1, y0))
    pen.closePath()


class Family:
    def __init__(self, kind, letter, digits):
        params = KINDS[kind]
        self.name = family_name(kind, letter)
        self.itf14 = params["itf14"]
        self.height = params["heights"][LETTERS.index(letter)]
        self.bearer = params["bearer"]
        self.hr = params["hr"]
        self.digits = digits
        self.ascent = self.height + self.bearer
        self.descent = self.bearer + (self.hr[0] + self.hr[1] if self.hr else 0)

    def bearers(self, pen, advance):
        if self.bearer:
            rect(pen, -OVERHANG, self.height, advance + OVERHANG, self.height + self.bearer)
            rect(pen, -OVERHANG, -self.bearer, advance + OVERHANG, 0)

    def elements(self, pen, x, widths):
        """Draws bar, space, bar, ... from x; returns the x after them."""
        for i, width in enumerate(widths):
            if i % 2 == 0:
                rect(pen, x, 0, x + width, self.height)
            x += width
        return x

    def pair(self, value):
        pen = TTGlyphPen(None)
        first, second = PATTERNS[value // 10], PATTERNS[value % 10]
        widths = []
        for bar, space in zip(first, second):
            widths += [WIDE if bar == "1" else X, WIDE if space == "1" else X]
        self.elements(pen, 0, widths)
        self.bearers(pen, PAIR_ADVANCE)
        if self.hr:
            top = -self.bearer - self.hr[0]
            self.digits.draw(pen, value // 10, PAIR_ADVANCE // 4, top)
            self.digits.draw(pen, value % 10, 3 * PAIR_ADVANCE // 4, top)
        return pen.glyph(), PAIR_ADVANCE

    def start(self):
        pen = TTGlyphPen(None)
        blank = 0 if self.itf14 else QUIET
        x = self.elements(pen, blank, [X, X, X, X])
        self.bearers(pen, x)
        return pen.glyph(), x

    def stop(self):
        pen = TTGlyphPen(None)
        x = self.elements(pen, 0, [WIDE, X, X])
        advance = x + (0 if self.itf14 else QUIET)
        self.bearers(pen, advance)
        return pen.glyph(), advance

    def quiet_zone(self):
        pen = TTGlyphPen(None)
        self.bearers(pen, QUIET)
        return pen.glyph(), QUIET

    def box_side(self):
        pen = TTGlyphPen(None)
        if self.bearer:
            rect(pen, 0, -self.bearer, self.bearer, self.height + self.bearer)
        return pen.glyph(), self.bearer

    def blank(self, advance):
        return TTGlyphPen(None).glyph(), advance

    def notdef(self):
        pen = TTGlyphPen(None)
        rect(pen, 100, 0, 1000, self.height)
        # The inner contour runs the other way: a hollow box.
        pen.moveTo((200, 100))
        pen.lineTo((900, 100))
        pen.lineTo((900, self.height - 100))
        pen.lineTo((200, self.height - 100))
        pen.closePath()
        return pen.glyph(), 1100

    def build(self, version):
        """The font file's tables; version is the program's, "6.0" for example."""
        revision = f"{float(version):.3f}"
        glyphs = {".notdef": self.notdef(), "space": self.blank(QUIET)}
        cmap = {32: "space"}
        for value in range(100):
            name = f"pair{value:02d}"
            glyphs[name] = self.pair(value)
            cmap[pair_code(value)] = name
        glyphs["start"] = self.start()
        glyphs["boxside"] = self.box_side()
        glyphs["stop"] = self.stop()
        glyphs["quietzone"] = self.quiet_zone()
        cmap.update({ord("{"): "start", ord("|"): "boxside", ord("}"): "stop",
                     ord("~"): "quietzone"})
        # Word processors turn typed ' and " into curly quotes: draw those as
        # the pairs the straight ones stand for.
        cmap.update({0x2018: "pair06", 0x2019: "pair06", 0x201C: "pair01", 0x201D: "pair01"})

        order = list(glyphs)
        fb = FontBuilder(UNITS_PER_EM, isTTF=True)
        fb.font.recalcTimestamp = False
        fb.setupGlyphOrder(order)
        fb.setupCharacterMap(cmap)
        fb.setupGlyf({name: glyph for name, (glyph, _) in glyphs.items()})
        glyf = fb.font["glyf"]
        metrics = {}
        for name, (_, advance) in glyphs.items():
            glyph = glyf[name]
            glyph.recalcBounds(glyf)
            metrics[name] = (advance, getattr(glyph, "xMin", 0))
        fb.setupHorizontalMetrics(metrics)
        fb.setupHorizontalHeader(ascent=self.ascent, descent=-self.descent, lineGap=0)

        postscript = ps_name(self.name)
        fb.setupNameTable({
            "copyright": COPYRIGHT,
            "familyName": self.name,
            "styleName": "Regular",
            "uniqueFontIdentifier": f"{revision};NONE;{postscript}",
            "fullName": self.name,
            "version": f"Version {revision}",
            "psName": postscript,
            "licenseDescription": LICENSE,
            "licenseInfoURL": LICENSE_URL,
            "typographicFamily": self.name,
            "typographicSubfamily": "Regular",
        }, windows=True, mac=False)

        advances = [advance for _, advance in glyphs.values() if advance > 0]
        fb.setupOS2(
            version=4, usWeightClass=400, usWidthClass=5, fsType=0, achVendID="NONE",
            xAvgCharWidth=round(sum(advances) / len(advances)),
            ulUnicodeRange1=0b11, ulUnicodeRange2=0, ulUnicodeRange3=0, ulUnicodeRange4=0,
            ulCodePageRange1=1, ulCodePageRange2=0,
            sTypoAscender=self.ascent, sTypoDescender=-self.descent, sTypoLineGap=0,
            usWinAscent=self.ascent, usWinDescent=self.descent,
            sxHeight=self.height, sCapHeight=self.height,
            usDefaultChar=0, usBreakChar=32, usMaxContext=0,
            fsSelection=0x40 | 0x80,  # REGULAR, USE_TYPO_METRICS
        )
        fb.setupPost(keepGlyphNames=True)
        fb.setupHead(unitsPerEm=UNITS_PER_EM, created=FIXED_TIME, modified=FIXED_TIME,
                     fontRevision=float(version))
        fb.setupMaxp()
        gasp = newTable("gasp")
        gasp.version = 1
        gasp.gaspRange = {0xFFFF: 0x000A}  # grey smoothing, no grid-fitting
        fb.font["gasp"] = gasp
        return fb.font


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--ocrb", help="OCR-B OpenType file for the digits")
    parser.add_argument("--out", help="folder for the .ttf files")
    parser.add_argument("--list", action="store_true", help="print the family names only")
    parser.add_argument("--list-files", action="store_true",
                        help="print each family's file name only, in the order of --list")
    parser.add_argument("--version", help="the program's version, which the fonts carry")
    args = parser.parse_args()

    families = [(kind, letter) for kind in ("ITF14", "25i", "Bearer 25i", "25i HR", "Bearer 25i HR")
                for letter in LETTERS]
    if args.list or args.list_files:
        for kind, letter in families:
            family = family_name(kind, letter)
            print(file_name(family) if args.list_files else family)
        return 0

    if not (args.ocrb and args.out and args.version):
        parser.error("--ocrb, --out and --version are needed to build the fonts")
    if FONTTOOLS_MISSING:
        parser.error(f"building the fonts needs python3-fonttools: {FONTTOOLS_MISSING}")
    os.makedirs(args.out, exist_ok=True)
    digits = {}
    for kind, letter in families:
        hr = KINDS[kind]["hr"]
        if hr and hr[1] not in digits:
            digits[hr[1]] = Digits(args.ocrb, hr[1])
        family = Family(kind, letter, digits.get(hr[1]) if hr else None)
        family.build(args.version).save(os.path.join(args.out, file_name(family.name)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
