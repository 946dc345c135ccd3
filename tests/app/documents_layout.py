"""Checks the printed manual's layout and the help file's pictures with poppler
and the CHM's own pages: every picture inside its page's text area and drawn
in its own proportions, body text at 10 to 11 pt, no page that ends early
(chapters flow on), and the help pages showing the manual's pictures.

usage: documents_layout.py MANUAL_PDF HELP_CHM
"""

import collections
import html.parser
import os
import re
import struct
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

# pdftohtml rounds positions to whole units; half a point either way is
# rounding, not a fault.
TOLERANCE = 0.5
# The space Qt leaves above a heading, which a heading moved to the next page
# would also have needed at the foot of the page before.
HEADING_SPACE = 24


def run(*command):
    return subprocess.run(command, check=True, capture_output=True, text=True).stdout


class Box:
    def __init__(self, node, scale, kind, size=None):
        self.top = float(node.get("top")) / scale
        self.left = float(node.get("left")) / scale
        self.bottom = self.top + float(node.get("height")) / scale
        self.right = self.left + float(node.get("width")) / scale
        self.kind = kind
        self.size = size
        self.text = "".join(node.itertext()).strip()


def read_manual(pdf, folder):
    """Pages of text and picture boxes in points, from pdftohtml's XML."""
    page_width = float(re.search(r"Page size:\s+([\d.]+) x", run("pdfinfo", pdf)).group(1))
    run("pdftohtml", "-xml", "-zoom", "2", "-q", pdf, os.path.join(folder, "manual"))
    root = ET.parse(os.path.join(folder, "manual.xml")).getroot()
    sizes, pages = {}, []
    for page in root.iter("page"):
        scale = float(page.get("width")) / page_width
        for spec in page.iter("fontspec"):
            sizes[spec.get("id")] = float(spec.get("size")) / scale
        boxes = [Box(n, scale, "text", sizes[n.get("font")]) for n in page.iter("text")]
        boxes += [Box(n, scale, "image") for n in page.iter("image")]
        pages.append((float(page.get("width")) / scale, float(page.get("height")) / scale, boxes))
    return pages


def body_size(pages):
    """The font size that sets the most characters."""
    chars = collections.Counter()
    for _, _, boxes in pages:
        for box in boxes:
            if box.kind == "text":
                chars[round(box.size, 1)] += len(box.text)
    return chars.most_common(1)[0][0]


def without_page_number(boxes, number):
    """The page's content: all but the page number at its foot."""
    texts = [b for b in boxes if b.kind == "text"]
    foot = max(texts, key=lambda b: b.bottom, default=None)
    return [b for b in boxes if not (b is foot and b.text == str(number))]


def rows(boxes):
    """Boxes merged into the rows they share on the page, top to bottom."""
    merged = []
    for box in sorted(boxes, key=lambda b: b.top):
        if merged and box.top < merged[-1][1] - TOLERANCE:
            merged[-1][1] = max(merged[-1][1], box.bottom)
            merged[-1][2].append(box)
        else:
            merged.append([box.top, box.bottom, [box]])
    return merged


def check_manual(pages, faults):
    texts = [b for _, _, boxes in pages for b in boxes if b.kind == "text"]
    width, height = pages[0][0], pages[0][1]
    # The text area: the margins are the same at both sides, and paragraphs
    # start at the left one; top and bottom are as far as any text goes.
    left = min(b.left for b in texts)
    area = (left, min(b.top for b in texts), width - left, max(b.bottom for b in texts))
    if not (0 < area[0] < area[2] < width and 0 < area[1] < area[3] < height):
        faults.append("the text area %s is not inside the %gx%g pt page" % (area, width, height))
    for number, (_, _, boxes) in enumerate(pages, 1):
        for b in boxes:
            if b.kind == "image" and not (b.left >= area[0] - TOLERANCE and b.top >= area[1] - TOLERANCE and
                                          b.right <= area[2] + TOLERANCE and b.bottom <= area[3] + TOLERANCE):
                faults.append("page %d: a picture at %.0f,%.0f to %.0f,%.0f pt lies outside the text area "
                              "%.0f,%.0f to %.0f,%.0f" % ((number, b.left, b.top, b.right, b.bottom) + area))

    body = body_size(pages)
    if not 10 <= body <= 11:
        faults.append("the body text is set at %g pt, not 10 to 11" % body)

    # Chapters flow on: a page ends early only when what starts the next page
    # (a heading with the row after it, a picture, a line) would not have
    # fitted below its last row.
    content = [rows(without_page_number(boxes, n)) for n, (_, _, boxes) in enumerate(pages, 1)]
    foot = max(r[1] for page in content for r in page)
    for number in range(2, len(content) + 1):
        before, page = content[number - 2], content[number - 1]
        if not before or not page:
            continue
        first = page[0]
        heading = any(b.kind == "text" and b.size > body + 2 for b in first[2])
        needed = (page[1][1] if heading and len(page) > 1 else first[1]) - first[0]
        room = foot - before[-1][1]
        if room >= needed + HEADING_SPACE:
            faults.append("page %d ends %.0f pt early: what starts page %d needs only %.0f pt"
                          % (number - 1, room, number, needed))


def picture_sizes_in_pdf(pdf):
    """(width, height) in pixels of every picture, from pdfimages -list."""
    listing = run("pdfimages", "-list", pdf).splitlines()[2:]
    return [(int(line.split()[3]), int(line.split()[4])) for line in listing]


def check_drawn_proportions(pdf, pages, faults):
    drawn = [b for _, _, boxes in pages for b in boxes if b.kind == "image"]
    pixels = picture_sizes_in_pdf(pdf)
    if len(drawn) != len(pixels):
        faults.append("pdftohtml finds %d pictures, pdfimages %d" % (len(drawn), len(pixels)))
        return
    for box, (w, h) in zip(drawn, pixels):
        if abs((box.right - box.left) * h - (box.bottom - box.top) * w) > TOLERANCE * 2 * max(w, h):
            faults.append("a %dx%d picture is drawn %.0fx%.0f pt, out of proportion"
                          % (w, h, box.right - box.left, box.bottom - box.top))


class Pictures(html.parser.HTMLParser):
    def __init__(self):
        super().__init__()
        self.found = []

    def handle_starttag(self, tag, attrs):
        if tag == "img":
            self.found.append(dict(attrs))


def png_size(path):
    with open(path, "rb") as file:
        header = file.read(24)
    if header[:8] != b"\x89PNG\r\n\x1a\n":
        return None
    return struct.unpack(">II", header[16:24])


def check_help(pdf, chm, folder, faults):
    """The help pages show the manual's pictures, in their own proportions."""
    run("chmls", "extractall", chm, folder)
    shown = []
    for name in sorted(os.listdir(folder)):
        if not name.endswith(".html"):
            continue
        parser = Pictures()
        with open(os.path.join(folder, name), encoding="utf-8") as file:
            parser.feed(file.read())
        for img in parser.found:
            size = png_size(os.path.join(folder, img.get("src", "")))
            if size is None:
                faults.append("%s shows %s, which the help file lacks" % (name, img.get("src")))
                continue
            shown.append(size)
            w, h = int(img.get("width", size[0])), int(img.get("height", size[1]))
            if w > size[0] or abs(w * size[1] - h * size[0]) > max(size):
                faults.append("%s shows the %dx%d %s at %dx%d" % (name, size[0], size[1], img["src"], w, h))
    if sorted(shown) != sorted(picture_sizes_in_pdf(pdf)):
        faults.append("the help pages show pictures %s, the manual %s"
                      % (sorted(shown), sorted(picture_sizes_in_pdf(pdf))))


def main():
    pdf, chm = sys.argv[1:3]
    faults = []
    with tempfile.TemporaryDirectory() as folder:
        os.mkdir(os.path.join(folder, "help"))
        pages = read_manual(pdf, folder)
        check_manual(pages, faults)
        check_drawn_proportions(pdf, pages, faults)
        check_help(pdf, chm, os.path.join(folder, "help"), faults)
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
