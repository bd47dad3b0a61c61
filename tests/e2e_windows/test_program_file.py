"""shopassist.exe as the file a Windows user takes: a 32-bit window program that Windows 7 loads,
needing no DLL but Windows' own, stripped, its debugging information beside it, and its icon,
version and manifest built in (DPI aware, without the common controls' visual styles, so the
classic look stays)."""

import os
import re
import shutil
import subprocess
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))

import x_session  # noqa: E402

PROGRAM = os.environ.get("SHOPASSIST_PROGRAM", "")
OBJDUMP = os.environ.get("SHOPASSIST_OBJDUMP", "")
WINDRES = os.environ.get("SHOPASSIST_WINDRES", "")

# DLLs that every Windows from 7 on carries; any other would have to lie beside the program.
WINDOWS_DLLS = {"advapi32.dll", "comctl32.dll", "comdlg32.dll", "gdi32.dll", "imm32.dll", "kernel32.dll",
                "msvcrt.dll", "ole32.dll", "oleacc.dll", "oleaut32.dll", "shell32.dll", "shlwapi.dll", "user32.dll",
                "uxtheme.dll", "version.dll", "winmm.dll"}
WINDOWS_7 = (6, 1)
TITLE = "禾朗购物小助手v1.0"
WINDOWS_7_ID = "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}"


def run(*args):
    return subprocess.run(list(args), capture_output=True, check=True, timeout=60).stdout.decode("latin-1")


class ProgramFile(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        if not os.path.exists(PROGRAM) or not shutil.which(OBJDUMP) or not shutil.which(WINDRES):
            raise unittest.SkipTest("SHOPASSIST_PROGRAM, _OBJDUMP and _WINDRES do not all name programs")
        cls.headers = run(OBJDUMP, "-p", PROGRAM)
        cls.sections = run(OBJDUMP, "-h", PROGRAM)

    def header(self, name):
        found = re.search(rf"^{name}\s+(\S+)", self.headers, re.MULTILINE)
        self.assertIsNotNone(found, name)
        return found.group(1)

    def test_a_32_bit_window_program_that_windows_7_loads(self):
        self.assertIn("file format pei-i386", self.headers)
        self.assertEqual(int(self.header("Subsystem"), 16), 2, "not the Windows GUI subsystem")
        # Windows refuses a program that asks for a later system than its own.
        for kind in ("Subsystem", "OSystem"):
            with self.subTest(version=kind):
                asked = (int(self.header(f"Major{kind}Version")), int(self.header(f"Minor{kind}Version")))
                self.assertLessEqual(asked, WINDOWS_7)

    def test_needs_no_dll_beside_it(self):
        imported = {name.lower() for name in re.findall(r"DLL Name: (\S+)", self.headers)}
        self.assertIn("kernel32.dll", imported)
        self.assertEqual(imported - WINDOWS_DLLS, set())

    def test_stripped_with_its_debugging_information_beside_it(self):
        names = re.findall(r"^\s*\d+\s+(\S+)", self.sections, re.MULTILINE)
        self.assertEqual([n for n in names if n.startswith(".debug")], [])
        self.assertIn(".gnu_debuglink", names)
        link = run(OBJDUMP, "-s", "-j", ".gnu_debuglink", PROGRAM)
        self.assertIn("shopassist.exe.d", link)  # the name, as objdump shows 16 bytes per line
        debug = PROGRAM + ".debug"
        self.assertIn(".debug_info", run(OBJDUMP, "-h", debug))

    def test_icon_version_and_manifest_are_built_in(self):
        resources = run(WINDRES, "-i", PROGRAM, "-J", "coff", "-O", "rc")
        for kind in ("RT_ICON", "RT_GROUP_ICON", "RT_MANIFEST"):
            with self.subTest(resource=kind):
                self.assertIn(f"/* {kind} */", resources)
        description = re.search(r'VALUE "FileDescription", L"([^"]*)"', resources)
        self.assertIsNotNone(description)
        # windres writes each character beyond ASCII as \x and four hex digits.
        text = re.sub(r"\\x([0-9a-fA-F]{4})", lambda m: chr(int(m.group(1), 16)), description.group(1))
        self.assertEqual(text, TITLE)
        manifest = "".join(re.findall(r'^\s*"(.*)\\n"$', resources[resources.index("RT_MANIFEST"):], re.MULTILINE))
        self.assertIn(">true</dpiAware>", manifest)
        self.assertIn(WINDOWS_7_ID, manifest)
        self.assertNotIn("Microsoft.Windows.Common-Controls", manifest)


if __name__ == "__main__":
    x_session.main()
