#!/usr/bin/python3
"""Writes cartons.ods, the example sheet for the Calc functions: a few items'
GTINs, their cartons' ITF-14 digits (GTIN14), the barcodes (STRIVO) in the
family STRIVOFONT names, and STRIVOERROR beside them; the first row names
the columns for a label mail merge. The cells carry the values strivo-encode
gives, so the sheet reads right before the office recalculates it.

A wrong GTIN must never print as bars: an error text such as Err:502 set in
a barcode font is a barcode of nothing. So the barcode column is plain text,
and a condition gives a cell the barcode font only while it holds a formula's
result and no error (whatever formula is typed there; a heading or a note
typed into the column stays text); the sheet's own formula gives "" for a
refused code, which stays empty in a mail merge too; and the Problem column
says why, the GTIN's reason included.

usage: make_example_sheet.py STRIVO_ENCODE OUT.ods
"""
import subprocess
import sys
import zipfile
from xml.sax.saxutils import escape, quoteattr

# Items and GTIN-13, GTIN-12 or GTIN-8, check digits included.
ITEMS = [("Pallet 1", "4006381333931"), ("Pallet 2", "5901234123457"), ("Pallet 3", "036000291452"),
         ("Pallet 4", "96385074"), ("Pallet 5", "8712345678906")]
INDICATOR = 1
FONT_SIZE = 24  # points
# Calc makes rows fit text, not the tall bars of ITF-14 at height d (3 ems).
BARCODE_ROW = "%.2fpt" % (3 * FONT_SIZE)
FUNCTIONS = "EXAMPLE.STRIVO.STRIVOFUNCTIONS."
# The named cell style with the barcode font, which the condition applies.
BARCODE_STYLE = "Strivo barcode"
# Zip entries dated alike, so that a build gives the same file every time.
STAMP = (2000, 1, 1, 0, 0, 0)


def encode(encoder, *arguments):
    return subprocess.run([encoder, *arguments], check=True, capture_output=True, text=True).stdout.rstrip("\n")


def text_cell(text, style=None):
    styled = ' table:style-name="%s"' % style if style else ""
    return '<table:table-cell%s office:value-type="string"><text:p>%s</text:p></table:table-cell>' % (
        styled, escape(text))


def formula_cell(formula, value, style=None):
    styled = ' table:style-name="%s"' % style if style else ""
    return '<table:table-cell%s table:formula=%s office:value-type="string" office:string-value=%s>' \
           '<text:p>%s</text:p></table:table-cell>' % (styled, quoteattr("of:=" + formula), quoteattr(value),
                                                        escape(value))


def rows(encoder, family):
    header = "".join(text_cell(t, "heading") for t in ("Carton", "GTIN", "ITF14", "Barcode", "Problem", "", "Font"))
    yield '<table:table-row table:style-name="text">%s</table:table-row>' % header
    for number, (item, gtin) in enumerate(ITEMS, start=2):
        digits = encode(encoder, "--type", "itf14", "--indicator", str(INDICATOR), "--digits", gtin)
        barcode = encode(encoder, "--type", "itf14", "--bearer", digits)
        cells = [text_cell(item), text_cell(gtin),
                 formula_cell("%sGTIN14([.B%d];%d)" % (FUNCTIONS, number, INDICATOR), digits),
                 formula_cell('IFERROR(%sSTRIVO([.C%d];"itf14";;TRUE());"")' % (FUNCTIONS, number), barcode,
                              "barcode"),
                 formula_cell(problem_formula(number), "", "problem")]
        if number == 2:
            cells += ["<table:table-cell/>", formula_cell('%sSTRIVOFONT("itf14";"d";TRUE())' % FUNCTIONS, family)]
        yield '<table:table-row table:style-name="barcodes">%s</table:table-row>' % "".join(cells)


def problem_formula(row):
    """Why the row has no barcode: the GTIN's reason while GTIN14 refuses it
    (its error would only pass on as Err:502), else the ITF-14 digits'."""
    return 'IF(ISERROR([.C%(row)d]);%(f)sSTRIVOERROR([.B%(row)d];"itf14";;%(indicator)d);' \
           '%(f)sSTRIVOERROR([.C%(row)d];"itf14"))' % {"row": row, "f": FUNCTIONS, "indicator": INDICATOR}


def styles(family):
    """Column widths, the barcode rows' height, and the barcode cells: plain
    text, with the barcode style while the cell holds no error."""
    table = [("narrow", "table-column", '<style:table-column-properties style:column-width="2.2cm"/>'),
             ("wide", "table-column", '<style:table-column-properties style:column-width="3.3cm"/>'),
             ("barcode", "table-column", '<style:table-column-properties style:column-width="7.8cm"/>'),
             ("text", "table-row", '<style:table-row-properties style:use-optimal-row-height="true"/>'),
             ("barcodes", "table-row", '<style:table-row-properties style:row-height="%s" '
                                       'style:use-optimal-row-height="false"/>' % BARCODE_ROW),
             ("barcode", "table-cell",
              '<style:map style:condition=%s style:apply-style-name=%s style:base-cell-address="Cartons.D2"/>'
              % (quoteattr("is-true-formula(AND(ISFORMULA([.D2]);NOT(ISERROR([.D2]))))"), quoteattr(BARCODE_STYLE))),
             # A reason wraps within its cell, so that the font name beside
             # the first row cuts none short.
             ("problem", "table-cell", '<style:table-cell-properties fo:wrap-option="wrap"/>'),
             # The column's heading is the column's own text, never bars.
             ("heading", "table-cell", '<style:text-properties fo:font-weight="bold"/>')]
    return "\n".join('<style:style style:name="%s" style:family="%s">%s</style:style>' % row for row in table)


def content(encoder):
    family = encode(encoder, "--family", "--type", "itf14", "--height", "d")
    # Carton, GTIN, ITF-14 digits and barcode fit the width of an A4 or
    # Letter page inside its margins (17 cm).
    # The barcode column's cells default to its conditional style, so that a
    # row added below the list has it too.
    columns = "".join('<table:table-column table:style-name="%s"%s/>'
                      % (c, ' table:default-cell-style-name="barcode"' if c == "barcode" else "")
                      for c in ("narrow", "wide", "wide", "barcode", "wide", "narrow", "wide"))
    return """<?xml version="1.0" encoding="UTF-8"?>
<office:document-content xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
 xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0"
 xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"
 xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0"
 xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0"
 xmlns:svg="urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0"
 xmlns:of="urn:oasis:names:tc:opendocument:xmlns:of:1.2" office:version="1.3">
<office:font-face-decls><style:font-face style:name=%(family)s svg:font-family=%(quoted)s/></office:font-face-decls>
<office:automatic-styles>
%(styles)s
</office:automatic-styles>
<office:body><office:spreadsheet><table:table table:name="Cartons">
%(columns)s
%(rows)s
</table:table></office:spreadsheet></office:body></office:document-content>
""" % {"family": quoteattr(family), "quoted": quoteattr("'%s'" % family), "styles": styles(family),
       "columns": columns, "rows": "\n".join(rows(encoder, family))}


def named_styles(family):
    """styles.xml: the barcode style, which a condition can apply only by name."""
    return """<?xml version="1.0" encoding="UTF-8"?>
<office:document-styles xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
 xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0"
 xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0"
 xmlns:svg="urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0" office:version="1.3">
<office:font-face-decls><style:font-face style:name=%(family)s svg:font-family=%(quoted)s/></office:font-face-decls>
<office:styles>
<style:style style:name=%(name)s style:family="table-cell" style:parent-style-name="Default">
<style:text-properties style:font-name=%(family)s fo:font-size="%(size)dpt"/>
</style:style>
</office:styles>
</office:document-styles>
""" % {"family": quoteattr(family), "quoted": quoteattr("'%s'" % family), "name": quoteattr(BARCODE_STYLE),
       "size": FONT_SIZE}


MANIFEST = """<?xml version="1.0" encoding="UTF-8"?>
<manifest:manifest xmlns:manifest="urn:oasis:names:tc:opendocument:xmlns:manifest:1.0" manifest:version="1.3">
 <manifest:file-entry manifest:full-path="/" manifest:media-type="application/vnd.oasis.opendocument.spreadsheet"/>
 <manifest:file-entry manifest:full-path="content.xml" manifest:media-type="text/xml"/>
 <manifest:file-entry manifest:full-path="styles.xml" manifest:media-type="text/xml"/>
</manifest:manifest>
"""


def write(path, encoder):
    with zipfile.ZipFile(path, "w") as ods:
        # The media type comes first and uncompressed, as ODF asks.
        ods.writestr(zipfile.ZipInfo("mimetype", STAMP), "application/vnd.oasis.opendocument.spreadsheet",
                     zipfile.ZIP_STORED)
        family = encode(encoder, "--family", "--type", "itf14", "--height", "d")
        for name, text in (("META-INF/manifest.xml", MANIFEST), ("content.xml", content(encoder)),
                           ("styles.xml", named_styles(family))):
            ods.writestr(zipfile.ZipInfo(name, STAMP), text, zipfile.ZIP_DEFLATED)


if __name__ == "__main__":
    write(sys.argv[2], sys.argv[1])
