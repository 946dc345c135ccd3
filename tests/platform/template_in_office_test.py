#!/usr/bin/env python3
"""A label template opened as the label dialog opens it, in a real LibreOffice.

The desktop's program for RTF is a desktop entry that starts LibreOffice (with
a pipe for this test to reach it): the document LibreOffice shows must be a
new, untitled one, so that the user's Save asks for a name and the template
stays byte for byte as it was. With another program for RTF, that program
gets a private copy under a new name, never the template.

usage: template_in_office_test.py TEMPLATE_PROBE
Runs under xvfb-run, in a home of its own (tests/support/own_home.sh).
"""

import os
import shutil
import subprocess
import sys
import tempfile
import time

import uno  # python3-uno
from com.sun.star.connection import NoConnectException
from com.sun.star.beans import PropertyValue

PROBE = sys.argv[1]
HOME = os.environ["HOME"]
APPLICATIONS = os.path.join(os.environ["XDG_DATA_HOME"], "applications")
PIPE = "strivo_template_%d" % os.getpid()

TEMPLATE = (b"{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Liberation Sans;}}\n"
            b"\\trowd\\cellx5760\\cellx11520\n\\intbl \\cell \\intbl \\cell \\row\n}\n")


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


def set_default_rtf_program(entry, exec_line):
    os.makedirs(APPLICATIONS, exist_ok=True)
    with open(os.path.join(APPLICATIONS, entry), "w") as f:
        f.write("[Desktop Entry]\nType=Application\nName=Writer for the test\n"
                "MimeType=text/rtf;application/rtf;\nExec=%s\n" % exec_line)
    with open(os.path.join(os.environ["XDG_CONFIG_HOME"], "mimeapps.list"), "w") as f:
        f.write("[Default Applications]\ntext/rtf=%s\napplication/rtf=%s\n" % (entry, entry))


def make_template(folder):
    path = os.path.join(folder, "quenly163.rtf")
    with open(path, "wb") as f:
        f.write(TEMPLATE)
    return path


def office_document(timeout=120):
    """The text document the office shows, once it has one."""
    local = uno.getComponentContext()
    resolver = local.ServiceManager.createInstanceWithContext("com.sun.star.bridge.UnoUrlResolver", local)
    deadline = time.time() + timeout
    while time.time() < deadline:
        try:
            context = resolver.resolve("uno:pipe,name=%s;urp;StarOffice.ComponentContext" % PIPE)
            desktop = context.ServiceManager.createInstanceWithContext("com.sun.star.frame.Desktop", context)
            components = desktop.getComponents().createEnumeration()
            while components.hasMoreElements():
                document = components.nextElement()
                if document.supportsService("com.sun.star.text.TextDocument"):
                    return desktop, document
        except NoConnectException:
            pass
        time.sleep(0.5)
    fail("LibreOffice showed no document within %d s" % timeout)


def in_libreoffice(folder):
    soffice = shutil.which("soffice") or "/usr/bin/soffice"
    set_default_rtf_program("strivo-test-writer.desktop",
                            "%s --accept=pipe,name=%s;urp; --norestore --writer %%U" % (soffice, PIPE))
    template = make_template(folder)
    if subprocess.call([PROBE, template]) != 0:
        fail("the desktop did not start LibreOffice")
    desktop, document = office_document()
    try:
        # A new document made from the template: no file behind it, so Save
        # (Ctrl+S) has to ask where, as for any new document.
        if document.hasLocation() or document.getURL():
            fail("LibreOffice holds the template itself: %s" % document.getURL())
        text = document.getText()
        text.insertString(text.getStart(), "1234567890", False)
        try:
            document.store()
            fail("the new document was saved without a name")
        except Exception:  # IOException: nowhere to store it
            pass
        # Saved as the user would, under a name of their own.
        saved = os.path.join(folder, "my labels.odt")
        document.storeAsURL(uno.systemPathToFileUrl(saved), ())
        if not os.path.getsize(saved):
            fail("the document could not be saved under a new name")
        document.close(True)
    finally:
        try:
            desktop.terminate()
        except Exception:
            pass  # the office ends and takes the bridge with it
    with open(template, "rb") as f:
        if f.read() != TEMPLATE:
            fail("the template changed")
    print("LibreOffice: a new untitled document; the template unchanged")


def in_other_program(folder):
    # A word processor without a way to open a template from outside: a
    # script in its place writes down the file it was given.
    record = os.path.join(folder, "opened.txt")
    program = os.path.join(folder, "other-writer")
    with open(program, "w") as f:
        f.write("#!/bin/sh\nprintf '%%s' \"$1\" > '%s'\n" % record)
    os.chmod(program, 0o755)
    set_default_rtf_program("strivo-test-other.desktop", "%s %%f" % program)
    template = make_template(folder)
    if subprocess.call([PROBE, template]) != 0:
        fail("the desktop did not start the other program")
    deadline = time.time() + 30
    while not os.path.exists(record) and time.time() < deadline:
        time.sleep(0.2)
    if not os.path.exists(record):
        fail("the other program was not started")
    with open(record) as f:
        opened = f.read()
    if os.path.realpath(opened) == os.path.realpath(template) or os.path.dirname(opened) == folder:
        fail("the other program got the template itself: %s" % opened)
    with open(opened, "rb") as f:
        if f.read() != TEMPLATE:
            fail("the copy is not the template's content")
    if os.stat(os.path.dirname(opened)).st_mode & 0o077:
        fail("the copy's folder is open to other users")
    print("Other program: a private copy, %s" % opened)
    shutil.rmtree(os.path.dirname(opened))


with tempfile.TemporaryDirectory() as office_folder:
    in_libreoffice(office_folder)
with tempfile.TemporaryDirectory() as other_folder:
    in_other_program(other_folder)
