#!/usr/bin/python3
"""The Calc functions of strivo.oxt in a real LibreOffice without a window.

The extension is added to a profile in this test's own home (with unopkg,
or as root, where unopkg refuses, through the office's extension manager
as scripts/run does), the barcode fonts go into the home's font folder, and
a second start of the office evaluates the functions: every cell against
strivo-encode itself, bad input as cell errors, and a sheet of ITF-14 codes
printed to PDF that zbar must read back code for code.

Hostile cells (a wrong GTIN, empty, negative, a fraction, letters in a GTIN,
16 digits) must give Calc's error for a refused argument, Err:502, and
STRIVOERROR the reason in words: a Python error in the add-in shows as
another error (#VALUE!) and fails. The example sheet with wrong GTINs,
converted to PDF by soffice --convert-to, must hold no text in a barcode
font for them.

The Function Wizard's descriptions are read back through the office's
FunctionDescriptions: GTIN14's indicator is required, and under a German
office (a profile whose chosen language is German) the descriptions and the
arguments' names are German while the functions keep their English names.

The extension as installed, unpacked beside the library in a scratch
prefix, is then started as the system's own, with another library first on
PATH and the loader's path; and a build's add-in whose library lies in a
folder anyone may write to must not load it.

usage: calc_functions_test.py OFFICE_SOURCE_DIR STRIVO_OXT STRIVO_ENCODE LIBRARY FONT_DIR EXAMPLE_SHEET
                              CMAKE BUILD_DIR
"""
import glob
import importlib.util
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest
import zipfile

OFFICE_SOURCE, OXT, ENCODE, LIBRARY, FONTS, EXAMPLE, CMAKE, BUILD = sys.argv[1:9]
sys.path.insert(0, OFFICE_SOURCE)
import strivo_office  # noqa: E402

IDENTIFIER = "example.strivo.calc"
# Calc's error codes: a refused argument (IllegalArgumentException, Err:502),
# and what any other exception out of an add-in gives (#VALUE!).
ILLEGAL_ARGUMENT = 502
NO_VALUE = 519
# Calc's own, before it calls an add-in: a required argument left out
# (Err:504), a text where a number must go (#VALUE!, as NO_VALUE).
PARAMETER_LIST = 504
WORK = tempfile.mkdtemp(prefix="strivo-calc-")
PROFILE = os.path.join(WORK, "profile")

# Codes for STRIVO and STRIVOERROR: the encoder's worked examples, its
# seams and every refusal, each under every kind, check digit and bearer.
CODES = ["1234567890", "12-34 56", "123456789", "0", "99", "00899099", "1234567890128", "12345678901286",
         "12345678901287", "4006381333931", "", "abc", "- -", "123", "12", "123456789012", "123456789012345",
         "1061414100041", "9" * 40]
KINDS = ["standard", "human", "itf14"]
# GTINs for GTIN14: a GTIN-13, GTIN-12 and GTIN-8 with right check digits,
# then a wrong one and lengths that are no GTIN.
GTINS = ["4006381333931", "036000291452", "96385074", "4006381333932", "123", "40063813339318", ""]


def strivo_encode(*arguments):
    """strivo-encode's line of output, or None and its error text."""
    run = subprocess.run([ENCODE, *arguments], capture_output=True, text=True)
    if run.returncode == 0:
        return run.stdout.rstrip("\n"), ""
    prefix = "strivo-encode: "
    assert run.returncode == 1 and run.stderr.startswith(prefix), (arguments, run.returncode, run.stderr)
    return None, run.stderr[len(prefix):].rstrip("\n")


def quoted(text):
    return '"' + text.replace('"', '""') + '"'


def boolean(flag):
    return "TRUE()" if flag else "FALSE()"


def choose_language(profile, locale):
    """A new profile whose office speaks locale, as if chosen under Tools >
    Options > Language Settings: that choice comes before the environment's
    language. ooLocale would not do, the office rewrites it from these at
    every start; and without its language pack the office stays English."""
    user = os.path.join(profile, "user")
    os.makedirs(user)
    with open(os.path.join(user, "registrymodifications.xcu"), "w", encoding="utf-8") as out:
        out.write('<?xml version="1.0" encoding="UTF-8"?>\n'
                  '<oor:items xmlns:oor="http://openoffice.org/2001/registry" '
                  'xmlns:xs="http://www.w3.org/2001/XMLSchema" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">\n'
                  '<item oor:path="/org.openoffice.Office.Linguistic/General">'
                  '<prop oor:name="UILocale" oor:op="fuse"><value>%s</value></prop></item>\n'
                  '</oor:items>\n' % locale)


def add_extension(profile=PROFILE):
    if os.geteuid() != 0:
        subprocess.run(["unopkg", "add", "--suppress-license", "-env:UserInstallation=file://" + profile, OXT],
                       check=True, capture_output=True)
    else:
        with strivo_office.Office(profile) as office:
            office.add_extension(OXT)


def remove_extension():
    if os.geteuid() != 0:
        subprocess.run(["unopkg", "remove", "-env:UserInstallation=file://" + PROFILE, IDENTIFIER], check=True,
                       capture_output=True)
    else:
        with strivo_office.Office(PROFILE) as office:
            office.remove_extension(IDENTIFIER)


def install_fonts():
    """The barcode fonts where a user's own fonts go, for the office to find."""
    data = os.environ.get("XDG_DATA_HOME", os.path.expanduser("~/.local/share"))
    folder = os.path.join(data, "fonts", "strivo")
    os.makedirs(folder, exist_ok=True)
    for font in glob.glob(os.path.join(FONTS, "*.ttf")):
        shutil.copy(font, folder)
    subprocess.run(["fc-cache", "-f", folder], check=True)


def loaded_libraries(office):
    """The encoder libraries the office's processes have loaded."""
    found = set()
    for pid in filter(str.isdigit, os.listdir("/proc")):
        try:
            with open("/proc/%s/cmdline" % pid, "rb") as cmdline:
                if office.pipe.encode() not in cmdline.read():
                    continue
            with open("/proc/%s/maps" % pid) as maps:
                found |= {line.split(None, 5)[-1].strip() for line in maps if "libstrivo-encode" in line}
        except OSError:
            continue  # ended meanwhile
    return found


def function_descriptions(office):
    """What the Function Wizard lists, by function name: each a dict of the
    description's properties (Name, Description, Category, Arguments...)."""
    service = "com.sun.star.sheet.FunctionDescriptions"
    listed = office.context.ServiceManager.createInstanceWithContext(service, office.context)
    functions = {}
    for index in range(listed.Count):
        function = {p.Name: p.Value for p in listed.getByIndex(index)}
        functions[function["Name"]] = function
    return functions


class Sheet:
    """A sheet of a hidden spreadsheet: codes in column A, formulas in B.
    A new sheet by that name, or the document's first."""

    def __init__(self, document, name=None):
        if name:
            document.Sheets.insertNewByName(name, document.Sheets.Count)
        self.document = document
        self.sheet = document.Sheets.getByName(name) if name else document.Sheets.getByIndex(0)
        self.rows = 0

    def add(self, formula, code=None):
        """A row; $A in the formula is its code cell. Returns the row."""
        row = self.rows
        self.rows += 1
        if isinstance(code, str):
            self.sheet.getCellByPosition(0, row).setString(code)
        elif code is not None:
            self.sheet.getCellByPosition(0, row).setValue(float(code))
        self.sheet.getCellByPosition(1, row).setFormula(formula.replace("$A", "A%d" % (row + 1)))
        return row

    def results(self):
        """Each row's (error code, text), once the document is calculated."""
        self.document.calculateAll()
        cells = [self.sheet.getCellByPosition(1, row) for row in range(self.rows)]
        return [(cell.getError(), cell.getString()) for cell in cells]


class CalcFunctions(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        install_fonts()
        # English whatever the environment's language, for the texts below.
        choose_language(PROFILE, "en-US")
        add_extension()
        cls.office = strivo_office.Office(PROFILE).__enter__()
        cls.document = cls.office.new_spreadsheet()

    @classmethod
    def tearDownClass(cls):
        cls.document.close(True)
        cls.office.__exit__(None, None, None)

    def check_rows(self, sheet, expectations):
        """expectations: per row, a name and the text the cell must show,
        None for the error of a refused argument (not that of a crash), or
        the number of another error of Calc's own."""
        for (name, expected), (error, text) in zip(expectations, sheet.results()):
            with self.subTest(name):
                if expected is None:
                    self.assertEqual(error, ILLEGAL_ARGUMENT, "Err:502, not %r" % text)
                elif isinstance(expected, int):
                    self.assertEqual(error, expected, text)
                else:
                    self.assertEqual((error, text), (0, expected))

    def test_strivo_agrees_with_strivo_encode(self):
        sheet = Sheet(self.document, "strivo")
        expectations = []
        for code in CODES:
            for kind in KINDS:
                for checksum in (False, True):
                    for bearer in (False, True):
                        options = ["--type", kind] + ["--checksum"] * checksum + ["--bearer"] * bearer
                        expected, _ = strivo_encode(*options, "--", code)
                        sheet.add("=STRIVO($A;%s;%s;%s)" % (quoted(kind), boolean(checksum), boolean(bearer)), code)
                        expectations.append(("STRIVO(%r %s)" % (code, " ".join(options)), expected))
        self.check_rows(sheet, expectations)

    def test_strivoerror_is_the_encoders_message(self):
        sheet = Sheet(self.document, "strivoerror")
        expectations = []
        for code in CODES:
            for kind in KINDS:
                for checksum in (False, True):
                    options = ["--type", kind] + ["--checksum"] * checksum
                    _, message = strivo_encode(*options, "--", code)
                    sheet.add("=STRIVOERROR($A;%s;%s)" % (quoted(kind), boolean(checksum)), code)
                    expectations.append(("STRIVOERROR(%r %s)" % (code, " ".join(options)), message))
        self.check_rows(sheet, expectations)

    def test_strivofont_agrees_with_strivo_encode(self):
        sheet = Sheet(self.document, "strivofont")
        expectations = []
        for kind in KINDS:
            for height in "bcdefBF":
                for bearer in (False, True):
                    options = ["--type", kind, "--height", height] + ["--bearer"] * bearer
                    expected, _ = strivo_encode("--family", *options)
                    sheet.add("=STRIVOFONT(%s;%s;%s)" % (quoted(kind), quoted(height), boolean(bearer)))
                    expectations.append(("STRIVOFONT %s" % " ".join(options), expected))
        # Left out, the options are those of strivo-encode's defaults.
        for formula, options in (("=STRIVOFONT()", []), ('=STRIVOFONT("human")', ["--type", "human"]),
                                 ('=STRIVOFONT(;"b")', ["--height", "b"]), ("=STRIVOFONT(;;TRUE())", ["--bearer"])):
            sheet.add(formula)
            expectations.append((formula, strivo_encode("--family", *options)[0]))
        self.check_rows(sheet, expectations)

    def test_gtin14_agrees_with_strivo_encode(self):
        sheet = Sheet(self.document, "gtin14")
        expectations = []
        for gtin in GTINS:
            for indicator in (1, 5, 9):
                expected, _ = strivo_encode("--type", "itf14", "--indicator", str(indicator), "--digits", "--", gtin)
                sheet.add("=GTIN14($A;%d)" % indicator, gtin)
                expectations.append(("GTIN14(%r;%d)" % (gtin, indicator), expected))
        sheet.add('=GTIN14($A;"3")', "4006381333931")
        expectations.append(("indicator as text", strivo_encode("--type", "itf14", "--indicator", "3", "--digits",
                                                                "4006381333931")[0]))
        self.check_rows(sheet, expectations)

    def test_number_cells_keep_every_digit(self):
        sheet = Sheet(self.document, "numbers")
        rows = [('=STRIVO($A;"itf14")', 12345678901231, ["--type", "itf14", "12345678901231"]),
                ('=STRIVO($A;"itf14";;TRUE())', 1234567890128, ["--type", "itf14", "--bearer", "1234567890128"]),
                ("=STRIVO($A;;TRUE())", 100000000000001, ["--checksum", "100000000000001"]),
                ('=STRIVO($A;"human")', 99, ["--type", "human", "99"]),
                ("=STRIVOERROR($A)", 123, None),
                ("=GTIN14($A;1)", 4006381333931, ["--type", "itf14", "--indicator", "1", "--digits", "4006381333931"])]
        expectations = []
        for formula, number, options in rows:
            sheet.add(formula, number)
            expected = strivo_encode(*options)[0] if options else strivo_encode("123")[1]
            expectations.append(("%s with %d" % (formula, number), expected))
        self.check_rows(sheet, expectations)

    def test_bad_input_is_a_cell_error(self):
        sheet = Sheet(self.document, "errors")
        rows = [
            # Input the encoder refuses.
            ("=STRIVO($A)", "123"), ('=STRIVO($A;"itf14")', "12345678901287"), ("=STRIVO($A;;TRUE())", "12"),
            ('=GTIN14($A;1)', "4006381333932"),
            # An empty cell comes as the number 0, which with a check digit
            # would make the barcode of 00; 0 is no code.
            ("=STRIVO($A;;TRUE())", None), ("=STRIVO($A;;TRUE())", 0), ("=GTIN14($A;1)", None),
            # Numbers that are no whole code of at most 15 digits (the
            # encoder would take the digits of each).
            ("=STRIVO($A;;TRUE())", 1.5), ("=STRIVO($A)", 1234567890123456), ("=STRIVO($A;;TRUE())", 1e300),
            # Arguments out of range.
            ('=STRIVO($A;"itf-14")', "1234567890128"), ('=STRIVO($A;2)', "1234567890"),
            ('=STRIVO($A;;"TRUE")', "123"), ('=STRIVO($A;;;"yes")', "12"), ("=STRIVO(A1:A2)", None),
            ('=STRIVOFONT("x")', None), ('=STRIVOFONT(;"a")', None), ('=STRIVOFONT(;"g")', None),
            ('=STRIVOFONT(;"dd")', None), ("=STRIVOFONT(;4)", None), ('=STRIVOFONT(;;"no")', None),
            ("=GTIN14($A;0)", "4006381333931"), ("=GTIN14($A;10)", "4006381333931"),
            ("=GTIN14($A;1.5)", "4006381333931"), ('=GTIN14($A;"12")', "4006381333931"),
            ("=GTIN14($A;)", "4006381333931"), ('=STRIVOERROR($A;"code39")', "12"),
        ]
        for formula, code in rows:
            sheet.add(formula, code)
        self.check_rows(sheet, [("%s with %r" % row, None) for row in rows])

    def test_gtin14_indicator_is_a_required_number(self):
        """The indicator is a number that must be given. Calc itself refuses
        it left out or not a number, before the add-in is called; a text of
        a number is read as that number, and whatever is no whole number
        from 1 to 9 is the add-in's Err:502. The digits are worked by hand:
        3 + 400638133393 weighs 3 x (3+0+6+8+3+3+3) + (4+0+3+1+3+9) = 98, so
        its check digit is 2; with 4, 101 gives 9; with 9, 116 gives 4."""
        gtin = "4006381333931"
        rows = [
            ("number", None, '=GTIN14("%s";3)' % gtin, "34006381333932"),
            ("number_cell", 4, '=GTIN14("%s";$A)' % gtin, "44006381333939"),
            ("text_of_a_digit", None, '=GTIN14("%s";"3")' % gtin, "34006381333932"),
            ("text_cell_of_a_digit", "9", '=GTIN14("%s";$A)' % gtin, "94006381333934"),
            ("left_out", None, '=GTIN14("%s")' % gtin, PARAMETER_LIST),
            ("text", None, '=GTIN14("%s";"a")' % gtin, NO_VALUE),
            ("text_cell", "a", '=GTIN14("%s";$A)' % gtin, NO_VALUE),
            ("empty_argument", None, '=GTIN14("%s";)' % gtin, None),
            ("empty_cell", None, '=GTIN14("%s";$A)' % gtin, None),
            ("fraction_cell", 2.5, '=GTIN14("%s";$A)' % gtin, None),
            ("negative", None, '=GTIN14("%s";-1)' % gtin, None),
        ]
        sheet = Sheet(self.document, "indicator")
        for _, value, formula, _ in rows:
            sheet.add(formula, value)
        self.check_rows(sheet, [(name, expected) for name, _, _, expected in rows])

    def test_hostile_cells_are_refused_with_their_reason(self):
        """Each row: the cell's content (text, a number or None for an empty
        cell), the formula, and Err:502 (None) or the text it must give.
        The reasons are worked by hand: 5012345678901's check digit is 0
        (3 x (0+8+6+4+2+0) + (9+7+5+3+1+5) = 90); the O of 4O06... is the
        second character."""
        checksum = "Error, the checksum you entered is incorrect"
        rows = [
            ("bad_gtin", "5012345678901", "=GTIN14($A;1)", None),
            ("bad_gtin_reason", "5012345678901", '=STRIVOERROR($A;"itf14";;1)', checksum),
            ("bad_gtin_as_number", 5012345678901, '=STRIVOERROR($A;"itf14";;1)', checksum),
            ("empty", None, "=STRIVO($A;;TRUE())", None),
            ("empty_gtin", None, "=GTIN14($A;1)", None),
            ("empty_reason", None, "=STRIVOERROR($A;;TRUE())", "Error, no data to bar code"),
            ("empty_gtin_reason", None, '=STRIVOERROR($A;"itf14";;1)', "Error, no data to bar code"),
            ("negative", -12, "=STRIVO($A)", None),
            ("negative_typed", None, "=STRIVO(-12)", None),
            ("negative_reason", -12, "=STRIVOERROR($A)", "Error, a code is never negative: -12"),
            ("negative_typed_reason", None, "=STRIVOERROR(-12)", "Error, a code is never negative: -12"),
            ("negative_gtin", None, "=GTIN14(-4006381333931;1)", None),
            ("negative_gtin_reason", None, '=STRIVOERROR(-4006381333931;"itf14";;1)',
             "Error, a code is never negative: -4006381333931"),
            ("fraction", 1.5, "=STRIVO($A;;TRUE())", None),
            ("fraction_reason", 1.5, "=STRIVOERROR($A;;TRUE())", "Error, a code is a whole number, not a fraction: 1.5"),
            ("fraction_gtin", 4006381333931.5, "=GTIN14($A;1)", None),
            ("letter_in_gtin", "4O06381333931", "=GTIN14($A;1)", None),
            ("letter_in_gtin_reason", "4O06381333931", '=STRIVOERROR($A;"itf14";;1)',
             'Error, a GTIN has only digits: "O" at place 2'),
            ("letters_in_barcode_text_are_dropped", "1O2345678901286", '=STRIVOERROR($A;"itf14")', ""),
            ("sixteen_digits", 1234567890123456, "=STRIVO($A)", None),
            ("sixteen_digits_gtin", 1234567890123456, "=GTIN14($A;1)", None),
            ("sixteen_digits_reason", 1234567890123456, "=STRIVOERROR($A)",
             "Error, a number cell keeps at most 15 digits: type a longer code as text"),
            ("range_reason", None, "=STRIVOERROR(A1:A2)", "Error, the code is one cell of text or a number"),
            ("good_gtin_reason", "4006381333931", '=STRIVOERROR($A;"itf14";;1)', ""),
            # An argument other than the code is STRIVOERROR's own error.
            ("indicator_without_itf14", "4006381333931", "=STRIVOERROR($A;;;1)", None),
            ("indicator_out_of_range", "4006381333931", '=STRIVOERROR($A;"itf14";;10)', None),
        ]
        sheet = Sheet(self.document, "hostile")
        for _, code, formula, _ in rows:
            sheet.add(formula, code)
        self.check_rows(sheet, [(name, expected) for name, _, _, expected in rows])

    def test_calc_gives_a_boolean_as_the_number_1(self):
        """Calc has no boolean type: TRUE() reaches an add-in as the number
        1 through any argument type, so the add-in cannot refuse it and the
        manual says so. Should the office ever pass it as a boolean, this
        fails, and TRUE() as a code is to be refused."""
        sheet = Sheet(self.document, "boolean")
        sheet.add("=TRUE()")
        sheet.add("=STRIVO(B1;;TRUE())")
        sheet.add("=STRIVO(TRUE();;TRUE())")
        sheet.add("=STRIVO(1;;TRUE())")
        results = sheet.results()
        self.assertEqual(results[1], results[3])
        self.assertEqual(results[2], results[3])

    def test_itf14_sheet_printed_to_pdf_scans(self):
        codes = ["2400638133393", "15012345678907", "38901234567891", "1061414199999"]
        document = self.office.new_spreadsheet()
        self.addCleanup(document.close, True)
        sheet = Sheet(document)
        family_row = sheet.add('=STRIVOFONT("itf14";"d")')
        rows = [sheet.add('=STRIVO($A;"itf14";;TRUE())', code) for code in codes]
        results = sheet.results()
        self.assertEqual(results[family_row], (0, "Strivo ITF14 d"))
        for row in rows:
            self.assertEqual(results[row][0], 0, codes[row - 1])
            cell = sheet.sheet.getCellByPosition(1, row)
            cell.CharFontName = results[family_row][1]
            cell.CharHeight = 24
            # Calc sizes rows for text, not for the barcode fonts' tall
            # bars: the manual has the user make them 3 times the point
            # size for ITF-14 at height d.
            sheet.sheet.Rows.getByIndex(row).Height = round(3 * 24 / 72 * 2540)
        sheet.sheet.Columns.getByIndex(1).OptimalWidth = True
        pdf = os.path.join(WORK, "cartons.pdf")
        document.storeToURL("file://" + pdf, strivo_office.property_values(FilterName="calc_pdf_Export"))
        self.assertEqual(sorted(scan(pdf, WORK)), sorted(expected_digits(codes)))


    def test_example_sheet_recalculates_and_scans(self):
        # A copy: the office leaves a lock file beside what it opens, and the
        # build's data folder goes into the users' Documents.
        copy = shutil.copy(EXAMPLE, WORK)
        document = self.office.desktop.loadComponentFromURL(
            "file://" + copy, "_blank", 0, strivo_office.property_values(Hidden=True))
        self.addCleanup(document.close, True)
        sheet = document.Sheets.getByIndex(0)
        document.calculateAll()
        family = sheet.getCellRangeByName("G2")
        self.assertEqual((family.getError(), family.getString()), (0, "Strivo ITF14 d"))
        # The barcode column is plain text; its condition gives a cell the
        # barcode style, in the family G2 names, while it holds no error.
        barcode_style = document.StyleFamilies.getByName("CellStyles").getByName("Strivo barcode")
        self.assertEqual(barcode_style.CharFontName, family.getString())
        codes = []
        row = 1
        while sheet.getCellByPosition(1, row).getString():
            gtin, digits, barcode, problem = (sheet.getCellByPosition(column, row) for column in range(1, 5))
            with self.subTest(gtin.getString()):
                self.assertEqual([cell.getError() for cell in (digits, barcode, problem)], [0, 0, 0])
                self.assertEqual(digits.getString(), strivo_encode("--type", "itf14", "--indicator", "1", "--digits",
                                                                   gtin.getString())[0])
                self.assertEqual(barcode.getString(), strivo_encode("--type", "itf14", "--bearer",
                                                                    digits.getString())[0])
                self.assertNotEqual(barcode.CharFontName, family.getString())
                condition = barcode.ConditionalFormat
                self.assertEqual(condition.Count, 1)
                self.assertEqual(condition.getByIndex(0).StyleName, "Strivo barcode")
                self.assertIn("NOT(ISERROR(", condition.getByIndex(0).Formula1)
                self.assertIn("ISFORMULA(", condition.getByIndex(0).Formula1)
                self.assertEqual(problem.getString(), "")
            codes.append(digits.getString())
            row += 1
        self.assertEqual(len(codes), 5)
        # The heading above the barcodes is text: no condition gives it bars.
        self.assertEqual(sheet.getCellRangeByName("D1").ConditionalFormat.Count, 0)
        pdf = os.path.join(WORK, "example.pdf")
        document.storeToURL("file://" + pdf, strivo_office.property_values(FilterName="calc_pdf_Export"))
        self.assertEqual(sorted(scan(pdf, WORK)), sorted(codes))


    def test_function_wizard_describes_every_argument(self):
        """Each argument by name, and whether the wizard shows it optional.
        Calc shows every argument of type any as optional, the codes too,
        which take text or a number: their descriptions say they are
        required. GTIN14's indicator, a number, is required outright."""
        functions = function_descriptions(self.office)
        add_in = strivo_office.uno.getConstantByName("com.sun.star.sheet.FunctionCategory.ADDIN")
        optional, required, in_words = "optional", "required", "required, said in words"
        for name, arguments in (("STRIVO", [("Code", in_words), ("Kind", optional), ("Checksum", optional),
                                            ("Bearer", optional)]),
                                ("STRIVOFONT", [("Kind", optional), ("Height", optional), ("Bearer", optional)]),
                                ("GTIN14", [("GTIN", in_words), ("Indicator", required)]),
                                ("STRIVOERROR", [("Code", in_words), ("Kind", optional), ("Checksum", optional),
                                                 ("Indicator", optional)])):
            with self.subTest(name):
                self.assertIn(name, functions)
                function = functions[name]
                self.assertEqual(function["Category"], add_in)
                self.assertTrue(function["Description"])
                self.assertEqual([a.Name for a in function["Arguments"]], [a for a, _ in arguments])
                self.assertTrue(all(a.Description for a in function["Arguments"]))
                for argument, (_, shown) in zip(function["Arguments"], arguments):
                    with self.subTest(argument.Name):
                        self.assertEqual(argument.IsOptional, shown != required)
                        self.assertEqual(argument.Description.startswith("Required. "), shown == in_words,
                                         argument.Description)

    def test_the_builds_library_does_the_work(self):
        sheet = Sheet(self.document, "library")
        sheet.add('=STRIVO("12")')
        self.assertEqual(sheet.results(), [(0, "{-}")])
        self.assertEqual(loaded_libraries(self.office), {os.path.realpath(LIBRARY)})


class ExampleSheetAsPdf(unittest.TestCase):
    """The example sheet with wrong GTINs typed in, saved, and converted to
    PDF by soffice --convert-to as a user would print it: a wrong row's
    barcode cell holds no text in a barcode font, the right rows still scan,
    and the Problem column says why in words."""

    HOSTILE = [("B2", "5012345678901"), ("B3", "4O06381333931"), ("B4", None), ("B5", -4006381333931),
               ("B6", 1234567890123456)]
    REASONS = ["Error, the checksum you entered is incorrect", 'Error, a GTIN has only digits: "O" at place 2',
               "Error, no data to bar code", "Error, a code is never negative: -4006381333931",
               "Error, a number cell keeps at most 15 digits: type a longer code as text"]

    def prepare(self, name, cells, formula=None):
        """A copy of the example sheet with cells set and, if given, the
        barcode column's formula replaced (a user's own), saved as name."""
        path = os.path.join(WORK, name)
        copy = shutil.copy(EXAMPLE, os.path.join(WORK, "source-" + name))
        with strivo_office.Office(PROFILE) as office:
            document = office.desktop.loadComponentFromURL("file://" + copy, "_blank", 0,
                                                           strivo_office.property_values(Hidden=True))
            sheet = document.Sheets.getByIndex(0)
            for address, value in cells:
                cell = sheet.getCellRangeByName(address)
                if value is None:
                    cell.setString("")
                elif isinstance(value, str):
                    cell.setString(value)
                else:
                    cell.setValue(float(value))
            if formula:
                for row in range(2, 7):
                    sheet.getCellRangeByName("D%d" % row).setFormula(formula % row)
            document.calculateAll()
            problems = [sheet.getCellRangeByName("E%d" % row).getString() for row in range(2, 7)]
            document.storeToURL("file://" + path, ())
            document.close(True)
        return path, problems

    def convert(self, path):
        subprocess.run(["soffice", "-env:UserInstallation=file://" + PROFILE, "--headless", "--convert-to", "pdf",
                        "--outdir", WORK, path], check=True, capture_output=True, timeout=300)
        pdf = os.path.splitext(path)[0] + ".pdf"
        self.assertTrue(os.path.exists(pdf))
        fonts = subprocess.run(["pdffonts", pdf], check=True, capture_output=True, text=True).stdout
        text = subprocess.run(["pdftotext", pdf, "-"], check=True, capture_output=True, text=True).stdout
        return pdf, fonts, text

    def assertReasonIn(self, reason, text):
        """A reason wraps in its cell, and pdftotext joins a line that ends
        in a hyphen to the next without it: compared without either."""
        self.assertIn(re.sub(r"[\s-]", "", reason), re.sub(r"[\s-]", "", text))

    def test_one_wrong_gtin_prints_no_barcode(self):
        path, problems = self.prepare("one-wrong.ods", [("B3", "5012345678901")])
        self.assertEqual(problems, ["", "Error, the checksum you entered is incorrect", "", "", ""])
        pdf, fonts, text = self.convert(path)
        self.assertIn("StrivoITF14d", fonts)  # the right rows' barcodes
        self.assertReasonIn("Error, the checksum you entered is incorrect", text)
        # The other four items' cartons, as strivo-encode gives them.
        others = ["4006381333931", "036000291452", "96385074", "8712345678906"]
        self.assertEqual(sorted(scan(pdf, WORK)), sorted(
            strivo_encode("--type", "itf14", "--indicator", "1", "--digits", gtin)[0] for gtin in others))

    def test_wrong_gtins_print_no_barcode_font_even_with_a_bare_formula(self):
        # The user's own formula, without the sheet's IFERROR: the errors
        # reach the barcode column, whose condition keeps them plain text.
        formula = "=EXAMPLE.STRIVO.STRIVOFUNCTIONS.STRIVO(C%d;\"itf14\";;TRUE())"
        path, problems = self.prepare("all-wrong.ods", self.HOSTILE, formula)
        self.assertEqual(problems, self.REASONS)
        pdf, fonts, text = self.convert(path)
        self.assertNotIn("Strivo", fonts)
        self.assertEqual(len(re.findall(r"Err:502", text)), 2 * len(self.HOSTILE))  # ITF14 and Barcode columns
        for reason in self.REASONS:
            self.assertReasonIn(reason, text)
        self.assertEqual(scan(pdf, WORK), [])


def expected_digits(codes):
    return [strivo_encode("--type", "itf14", "--digits", code)[0] for code in codes]


def scan(pdf, folder):
    """The I 2/5 symbols zbar reads on the PDF's pages at 300 dpi."""
    prefix = os.path.join(folder, os.path.basename(pdf) + "-page")
    subprocess.run(["pdftoppm", "-r", "300", "-gray", "-png", pdf, prefix], check=True)
    found = []
    for page in sorted(glob.glob(prefix + "*.png")):
        run = subprocess.run(["zbarimg", "-q", "--raw", "-Sdisable", "-Si25.enable", page], capture_output=True,
                             text=True)
        found += run.stdout.split()
    return found


# What the Function Wizard of a German office shows: per function its
# description and, per argument, the name, whether it is optional and the
# description. The functions' names stay English.
GERMAN = [
    ("STRIVO", "Die Zeichenkette, die einen Interleaved-2-of-5- oder ITF-14-Strichcode des Codes druckt, wenn sie "
     "in der Schriftfamilie gesetzt ist, die STRIVOFONT nennt. Nur die Ziffern des Codes zählen.",
     [("Code", True, "Erforderlich. Der Code: Text oder eine ganze Zahl mit bis zu 15 Ziffern, nie negativ."),
      ("Art", True, '"standard" (Vorgabe), "human" (die Ziffern unter den Strichen) oder "itf14".'),
      ("Prüfziffer", True, "WAHR fügt einer ungeraden Anzahl von Ziffern die Prüfziffer nach Modulo 10 an; "
       "Vorgabe FALSCH. ITF-14 hat immer eine."),
      ("Schutzbalken", True, "WAHR für Schutzbalken, bei ITF-14 den geschlossenen Schutzrahmen; Vorgabe FALSCH. "
       "STRIVOFONT bekommt denselben Wert.")]),
    ("STRIVOFONT", 'Die Schriftfamilie für die Zellen mit STRIVO, zum Beispiel "Strivo ITF14 d".',
     [("Art", True, '"standard" (Vorgabe), "human" oder "itf14".'),
      ("Höhe", True, 'Der Buchstabe der Strichhöhe, "b" (am niedrigsten) bis "f" (am höchsten); Vorgabe "d".'),
      ("Schutzbalken", True, "WAHR für die Familie mit Schutzbalken; Vorgabe FALSCH. ITF-14 hat eine Familie für "
       "beides.")]),
    ("GTIN14", "Die 14 Ziffern des ITF-14 eines Kartons aus der GTIN des Artikels und einem Verpackungsindikator: "
     "der Indikator, die GTIN ohne ihre Prüfziffer, mit Nullen auf 12 Ziffern aufgefüllt, und eine neue Prüfziffer.",
     [("GTIN", True, "Erforderlich. Eine GTIN-13, GTIN-12 oder GTIN-8 mit ihrer Prüfziffer, die geprüft wird: "
       "Ziffern, die Leerzeichen oder Bindestriche gruppieren dürfen, und sonst nichts."),
      ("Indikator", False, "Der Verpackungsindikator: 1 bis 8 für die Verpackungsebene, 9 für einen Artikel mit "
       "variabler Menge.")]),
    ("STRIVOERROR", "Warum STRIVO einen Code ablehnt, oder mit einem Indikator, warum GTIN14 eine GTIN ablehnt, in "
     "Worten; leer, wenn sich der Code codieren lässt.",
     [("Code", True, "Erforderlich. Der Code, wie ihn STRIVO bekommt."),
      ("Art", True, '"standard" (Vorgabe), "human" oder "itf14".'),
      ("Prüfziffer", True, "Wie bei STRIVO; Vorgabe FALSCH."),
      ("Indikator", True, 'Weggelassen für einen Code wie bei STRIVO; der Verpackungsindikator 1 bis 9, mit der '
       'Art "itf14", für eine GTIN wie bei GTIN14.')]),
]


class GermanOffice(unittest.TestCase):
    def test_function_wizard_speaks_german(self):
        profile = os.path.join(WORK, "german-profile")
        choose_language(profile, "de-DE")
        add_extension(profile)
        with strivo_office.Office(profile) as office:
            functions = function_descriptions(office)
            document = office.new_spreadsheet()
            sheet = Sheet(document)
            sheet.add('=GTIN14("4006381333931";1)')
            results = sheet.results()
            document.close(True)
        # Calc's own functions tell that the office is German at all.
        self.assertIn("SUMME", functions, "the office is not German: LibreOffice's German (libreoffice-l10n-de)?")
        for name, description, arguments in GERMAN:
            with self.subTest(name):
                self.assertIn(name, functions)
                self.assertEqual(functions[name]["Description"], description)
                self.assertEqual([(a.Name, a.IsOptional, a.Description) for a in functions[name]["Arguments"]],
                                 arguments)
        # The formulas are the same in German: 1 + 400638133393 and its
        # check digit, worked in the README.
        self.assertEqual(results, [(0, "14006381333938")])


class RemovedExtension(unittest.TestCase):
    def test_removed_functions_are_unknown(self):
        remove_extension()
        with strivo_office.Office(PROFILE) as office:
            self.assertNotIn(IDENTIFIER, office.user_extensions())
            document = office.new_spreadsheet()
            sheet = Sheet(document, "gone")
            sheet.add('=STRIVO("12")')
            error, text = sheet.results()[0]
            document.close(True)
        self.assertNotEqual(error, 0, text)


class InstalledExtension(unittest.TestCase):
    def test_system_extension_loads_the_installed_library_alone(self):
        """As the package lays it out: the extension where LibreOffice keeps
        the system's, the library in lib/. Another strivo-encode and library
        first on PATH and on the loader's path must not be the one loaded."""
        prefix = os.path.join(WORK, "usr")
        subprocess.run([CMAKE, "--install", BUILD, "--component", "strivo_encode", "--prefix", prefix], check=True,
                       capture_output=True)
        decoy = os.path.join(WORK, "decoy")
        for folder, source in (("bin", ENCODE), ("lib", LIBRARY)):
            os.makedirs(os.path.join(decoy, folder))
            shutil.copy(source, os.path.join(decoy, folder))
        shutil.copy(LIBRARY, os.path.join(decoy, "lib", os.path.basename(os.path.realpath(LIBRARY))))
        extensions = os.path.join(prefix, "lib", "libreoffice", "share", "extensions")
        saved = {name: os.environ.get(name) for name in ("PATH", "LD_LIBRARY_PATH")}
        os.environ["PATH"] = os.path.join(decoy, "bin") + os.pathsep + saved["PATH"]
        os.environ["LD_LIBRARY_PATH"] = os.path.join(decoy, "lib")
        try:
            with strivo_office.Office(os.path.join(WORK, "system-profile"),
                                      ["-env:BUNDLED_EXTENSIONS=file://" + extensions]) as office:
                document = office.new_spreadsheet()
                sheet = Sheet(document)
                sheet.add('=STRIVO($A;"itf14";;TRUE())', "4006381333931")
                sheet.add('=STRIVOFONT("human";"f";TRUE())')
                results = sheet.results()
                libraries = loaded_libraries(office)
                document.close(True)
        finally:
            for name, value in saved.items():
                if value is None:
                    os.environ.pop(name, None)
                else:
                    os.environ[name] = value
        self.assertEqual(results, [(0, strivo_encode("--type", "itf14", "--bearer", "4006381333931")[0]),
                                   (0, "Strivo Bearer 25i f HR")])
        installed = glob.glob(os.path.join(prefix, "lib*", "**", "libstrivo-encode.so.*.*"), recursive=True)
        self.assertEqual(libraries, {os.path.realpath(p) for p in installed})


def build_addin(library):
    """The build's add-in, its library path changed to library."""
    with zipfile.ZipFile(OXT) as oxt:
        source = oxt.read("strivo_functions.py").decode("utf-8")
    changed, count = re.subn(r'(?m)^LIBRARY = ".*"$', 'LIBRARY = %s' % repr(library).replace("'", '"'), source)
    assert count == 1
    return changed


def addin_module(library):
    """The build's add-in as a module, with library as its library."""
    path = os.path.join(tempfile.mkdtemp(prefix="addin-", dir=WORK), "strivo_functions.py")
    with open(path, "w") as out:
        out.write(build_addin(library))
    spec = importlib.util.spec_from_file_location("strivo_functions_" + os.path.basename(os.path.dirname(path)), path)
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


class AddinValues(unittest.TestCase):
    def test_the_addins_values_are_the_headers(self):
        """The add-in keeps its own copy of the library's values, for ctypes:
        each must be the header's."""
        with open(os.path.join(OFFICE_SOURCE, os.pardir, "capi", "strivo_encode.h")) as header:
            values = {name: int(value) for name, value in re.findall(r"\bSTRIVO_(\w+) = (\d+)", header.read())}
        addin = addin_module(os.path.realpath(LIBRARY))
        copies = {"STANDARD": addin.KINDS["standard"], "HUMAN_READABLE": addin.KINDS["human"],
                  "ITF14": addin.KINDS["itf14"], "CHECKSUM": addin.CHECKSUM, "BEARER": addin.BEARER, "OK": addin.OK,
                  "GTIN_NOT_DIGITS": addin.GTIN_NOT_DIGITS, "BAD_ARGUMENT": addin.BAD_ARGUMENT,
                  "NO_ROOM": addin.NO_ROOM}
        for name, value in copies.items():
            with self.subTest(name):
                self.assertEqual(value, values[name])
        # The input's refusals are the statuses below the calls' own (64 up),
        # the highest of the header's small values.
        self.assertEqual(addin.LAST_ENCODER_ERROR, max(v for v in values.values() if v < values["BAD_ARGUMENT"]))


class PlantedLibrary(unittest.TestCase):
    """A library in a folder others may write to, or in a folder of another
    user's, may have been planted: the build's add-in loads none from there.
    A folder of our own below the sticky temporary folder is ours: none may
    remove or rename it there, and one planted after ours was removed is
    the planter's."""

    def planted(self, folder_mode):
        """A copy of the library in a new lib folder in WORK, that folder
        given folder_mode; its path."""
        folder = os.path.join(tempfile.mkdtemp(prefix="planted-", dir=WORK), "lib")
        os.makedirs(folder)
        library = shutil.copy(LIBRARY, folder)
        os.chmod(folder, folder_mode)
        return library

    def test_folders_others_may_write_to_are_refused(self):
        rows = [("build_tree", os.path.realpath(LIBRARY), not open_folder_above(LIBRARY)),
                ("world_writable_folder", self.planted(0o777), False),
                ("world_writable_sticky_folder", self.planted(0o1777), not open_folder_above(WORK)),
                ("private_folder", self.planted(0o700), not open_folder_above(WORK)),
                ("missing", os.path.join(os.path.dirname(os.path.realpath(LIBRARY)), "missing.so"), False)]
        if os.geteuid() == 0:
            # Only root may give a folder away.
            others = self.planted(0o755)
            os.chown(os.path.dirname(others), 65534, 65534)  # nobody:nogroup
            rows.append(("folder_of_another_user", others, False))
        addin = addin_module(os.path.realpath(LIBRARY))
        for name, path, trusted in rows:
            with self.subTest(name):
                self.assertEqual(addin.only_ours(path), trusted)

    def test_office_does_not_load_a_planted_library(self):
        library = self.planted(0o777)
        folder = os.path.join(WORK, "planted-oxt")
        with zipfile.ZipFile(OXT) as oxt:
            oxt.extractall(folder)
        with open(os.path.join(folder, "strivo_functions.py"), "w") as out:
            out.write(build_addin(library))
        planted_oxt = os.path.join(WORK, "planted.oxt")
        with zipfile.ZipFile(planted_oxt, "w") as oxt:
            for root, _, files in os.walk(folder):
                for name in files:
                    path = os.path.join(root, name)
                    oxt.write(path, os.path.relpath(path, folder))
        profile = os.path.join(WORK, "planted-profile")
        with strivo_office.Office(profile) as office:
            office.add_extension(planted_oxt)
        with strivo_office.Office(profile) as office:
            document = office.new_spreadsheet()
            sheet = Sheet(document)
            sheet.add('=STRIVO("12")')
            error, text = sheet.results()[0]
            libraries = loaded_libraries(office)
            document.close(True)
        self.assertEqual(error, NO_VALUE, text)
        self.assertEqual(libraries, set())


def open_folder_above(path):
    """Whether a folder above path may be written by everyone and is not
    sticky: anyone could then put another folder in the place of ours."""
    path = os.path.realpath(path)
    while path != os.path.dirname(path):
        path = os.path.dirname(path)
        mode = os.stat(path).st_mode
        if mode & 0o002 and not mode & 0o1000:
            return True
    return False


if __name__ == "__main__":
    try:
        unittest.main(argv=sys.argv[:1], verbosity=2)
    finally:
        shutil.rmtree(WORK, ignore_errors=True)
