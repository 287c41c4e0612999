#!/usr/bin/env python3
"""tools/check-latin-extras and tools/check-german-lexicons on small lexicon
files: sound files pass, and each planted fault fails its check with the
line it stands on."""

import pathlib
import shutil
import subprocess
import sys
import tempfile
import unittest

TOOLS = pathlib.Path(__file__).resolve().parents[2] / "tools"

PROVERBS = ("Carpe diem.\nNutze den Tag!\nPflücke den Tag!\nHoraz\nCarmina 1,11,8\n"
            "Vae victis!\nWehe den Besiegten!\nWeh den Besiegten!\nBrennus\nbei Livius, Ab urbe condita 5,48,9\n"
            "Alea iacta est.\nDer Würfel ist geworfen.\nDie Entscheidung ist gefallen.\nCaesar\n"
            "bei Sueton, Divus Iulius 32\n")
CURSES = "furcifer\nGalgenstrick\nSchurke\nhomo nequam\nNichtsnutz\nnichtsnutziger Mensch\n"


def run(tool, proverbs=None, curses=None):
    with tempfile.TemporaryDirectory() as folder:
        folder = pathlib.Path(folder)
        args = [str(TOOLS / tool)]
        for option, name, text in (("--proverbs", "p.rte", proverbs), ("--curses", "c.lat", curses)):
            if text is not None:
                (folder / name).write_text(text, encoding="utf-8")
                args += [option, str(folder / name)]
        result = subprocess.run(args, capture_output=True, text=True, timeout=60)
    # messages name the file by its path; the tests only look at name and line
    return result.returncode, result.stdout.replace(str(folder) + "/", "")


def planted(text, old, new):
    assert old in text, old
    return text.replace(old, new, 1)


@unittest.skipUnless(shutil.which("whitakers-words"), "whitakers-words is not installed")
class LatinOfTheLexicons(unittest.TestCase):
    def test_sound_files_pass(self):
        code, out = run("check-latin-extras", PROVERBS, CURSES)
        self.assertEqual(code, 0, out)

    def test_each_planted_fault_fails_with_its_line(self):
        cases = [
            ("an unknown word in a proverb", planted(PROVERBS, "diem", "dihm"), CURSES,
             "p.rte:1: dihm: unknown to whitakers-words"),
            ("a name of the source not on the list", planted(PROVERBS, "Sueton", "Suetonx"), CURSES,
             "p.rte:15: suetonx: unknown to whitakers-words"),
            ("an unknown curse word", PROVERBS, planted(CURSES, "nequam", "nequamm"), "c.lat:4: nequamm"),
            ("a lost line", planted(PROVERBS, "Horaz\n", ""), CURSES,
             "p.rte: 14 lines is not a whole number of 5-line records"),
            ("an empty source", planted(PROVERBS, "Carmina 1,11,8", ""), CURSES,
             "p.rte:1: every field of a proverb is filled"),
            ("an empty translation", PROVERBS, planted(CURSES, "Schurke", " "),
             "c.lat:1: every field of a curse word is filled"),
        ]
        for name, proverbs, curses, message in cases:
            with self.subTest(name):
                code, out = run("check-latin-extras", proverbs, curses)
                self.assertEqual(code, 1, out)
                self.assertIn(message, out)


@unittest.skipUnless(shutil.which("hunspell"), "hunspell is not installed")
class GermanOfTheLexicons(unittest.TestCase):
    def test_sound_files_pass(self):
        code, out = run("check-german-lexicons", PROVERBS, CURSES)
        self.assertEqual(code, 0, out)

    def test_a_misspelt_translation_fails_with_its_line(self):
        cases = [
            ("first translation", planted(PROVERBS, "Würfel", "Würffel"), CURSES, "p.rte:12: Würffel"),
            ("second translation", planted(PROVERBS, "Entscheidung", "Entscheidnug"), CURSES,
             "p.rte:13: Entscheidnug"),
            ("curse word", PROVERBS, planted(CURSES, "nichtsnutziger", "nichtsnuziger"), "c.lat:6: nichtsnuziger"),
        ]
        for name, proverbs, curses, message in cases:
            with self.subTest(name):
                code, out = run("check-german-lexicons", proverbs, curses)
                self.assertEqual(code, 1, out)
                self.assertIn(message + ": unknown to hunspell de_DE", out)

    def test_the_author_and_source_are_no_german_text(self):
        code, out = run("check-german-lexicons", planted(PROVERBS, "Brennus", "Brennnus"), CURSES)
        self.assertEqual(code, 0, out)


if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0]], verbosity=2)
