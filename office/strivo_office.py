#!/usr/bin/python3
"""A LibreOffice without a window, driven over UNO through its Python bridge.

Adds or removes an extension for a user through the office's own extension
manager, which is what unopkg does; unopkg refuses to touch root's own
profile, so scripts/run uses this as root. The tests drive Calc with it.

usage: strivo_office.py [--profile DIR] add FILE.oxt
       strivo_office.py [--profile DIR] remove IDENTIFIER
Without --profile, the user's own LibreOffice profile.
"""
import argparse
import os
import subprocess
import sys
import time

import uno
import unohelper
from com.sun.star.beans import PropertyValue
from com.sun.star.task import XInteractionHandler
from com.sun.star.ucb import XCommandEnvironment, XProgressHandler

APPROVE = uno.getTypeByName("com.sun.star.task.XInteractionApprove")


class Approver(unohelper.Base, XInteractionHandler):
    """Says yes, as unopkg does: the extension manager asks before it
    installs an extension or replaces one of the same name."""

    def handle(self, request):
        for continuation in request.getContinuations():
            if continuation.queryInterface(APPROVE):
                continuation.select()
                return


class Silent(unohelper.Base, XProgressHandler):
    def push(self, status):
        pass

    def update(self, status):
        pass

    def pop(self):
        pass


class Commands(unohelper.Base, XCommandEnvironment):
    def getInteractionHandler(self):
        return Approver()

    def getProgressHandler(self):
        return Silent()


def property_values(**values):
    result = []
    for name, value in values.items():
        prop = PropertyValue()
        prop.Name = name
        prop.Value = value
        result.append(prop)
    return tuple(result)


class Office:
    """A headless soffice on a profile, connected over a pipe of its own.
    Ends it on leaving, unless the call went to an office that was already
    running on that profile (the user's own): that one is left alone."""

    def __init__(self, profile=None, options=(), timeout=120):
        """options: more of soffice's options, e.g. -env:NAME=VALUE."""
        self.pipe = "strivo-office-%d-%d" % (os.getpid(), time.monotonic_ns())
        self.timeout = timeout
        command = ["soffice", *options, "--headless", "--invisible", "--norestore", "--nologo", "--nodefault",
                   "--accept=pipe,name=%s;urp;" % self.pipe]
        if profile:
            command.insert(1, "-env:UserInstallation=" + uno.systemPathToFileUrl(os.path.abspath(profile)))
        self.process = subprocess.Popen(command, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)
        self.context = None
        self.desktop = None

    def __enter__(self):
        local = uno.getComponentContext()
        resolver = local.ServiceManager.createInstanceWithContext("com.sun.star.bridge.UnoUrlResolver", local)
        deadline = time.monotonic() + self.timeout
        while self.context is None:
            try:
                self.context = resolver.resolve("uno:pipe,name=%s;urp;StarOffice.ComponentContext" % self.pipe)
            except Exception:
                if time.monotonic() > deadline:
                    self.process.kill()
                    raise RuntimeError("LibreOffice did not start")
                time.sleep(0.25)
        self.desktop = self.context.ServiceManager.createInstanceWithContext("com.sun.star.frame.Desktop",
                                                                             self.context)
        return self

    def __exit__(self, *exc):
        if self.process.poll() is None:
            try:
                self.desktop.terminate()
            except Exception:
                pass  # the bridge goes down with the office
        try:
            self.process.wait(self.timeout)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        return False

    def extension_manager(self):
        return self.context.getValueByName("/singletons/com.sun.star.deployment.ExtensionManager")

    def add_extension(self, path):
        url = uno.systemPathToFileUrl(os.path.abspath(path))
        self.extension_manager().addExtension(url, (), "user", None, Commands())

    def remove_extension(self, identifier):
        self.extension_manager().removeExtension(identifier, "", "user", None, Commands())

    def user_extensions(self):
        """The identifiers of the user's extensions."""
        packages = self.extension_manager().getDeployedExtensions("user", None, Commands())
        return [p.getIdentifier().Value for p in packages]

    def new_spreadsheet(self):
        return self.desktop.loadComponentFromURL("private:factory/scalc", "_blank", 0,
                                                 property_values(Hidden=True))


def main(argv):
    parser = argparse.ArgumentParser(description="Add or remove a LibreOffice extension for this user.")
    parser.add_argument("--profile", help="the LibreOffice profile folder (default: the user's own)")
    parser.add_argument("action", choices=["add", "remove"])
    parser.add_argument("what", help="the .oxt file to add, or the identifier of the extension to remove")
    args = parser.parse_args(argv)
    try:
        with Office(args.profile) as office:
            if args.action == "add":
                office.add_extension(args.what)
            else:
                office.remove_extension(args.what)
    except Exception as error:
        print("strivo_office.py: %s: %s" % (args.action, getattr(error, "Message", error)), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
