#!/usr/bin/env python3
"""tools/check-latin-stemforms on small files: a sound set passes, and each
planted fault fails the check with its message."""

import pathlib
import subprocess
import sys
import tempfile
import unittest

CHECK = pathlib.Path(__file__).resolve().parents[2] / "tools" / "check-latin-stemforms"

SOUND = {
    "stammfor.men": ("amare\namo\namavi\namatum\nlieben\n\n"
                     "metuere\nmetuo\nmetui\n-\nfürchten\n\n"
                     "hortari\nhortor\nhortatus sum\n-\nermahnen\n\n"
                     "fugere\nfugio\nfugi\n-\nfliehen\n\n"
                     # two verbs of one infinitive, told apart by the present
                     "iacere\niaceo\niacui\n-\nliegen\n\n"
                     "iacere\niacio\nieci\niactum\nwerfen\n\n"),
    "verben.lat": ("# === amare (amo, amavi, amatum): a-Konjugation ===\n"
                   "[amare | Präsens | Indikativ | Aktiv]\n  1.Sg.  amo\n"
                   "[amare | Perfekt | Indikativ | Aktiv]\n  1.Sg.  amavi\n"
                   "[amare | Perfekt | Indikativ | Passiv]\n  1.Sg.  amatus sum\n"
                   "# === metuere (metuo, metui, -): konsonantische Konjugation ===\n"
                   "[metuere | Präsens | Indikativ | Passiv]\n  1.Sg.  metuor\n"),
    "verba.vok": "amare\nlieben\n-\namo, amavi, amatum\n1\nhortari\nermahnen\n-\nhortor, hortatus sum\n1\n",
    "exceptions.txt": "# none\n",
}


def run(files, extra=()):
    with tempfile.TemporaryDirectory() as folder:
        folder = pathlib.Path(folder)
        for name, text in files.items():
            (folder / name).write_text(text, encoding="utf-8")
        args = [str(CHECK), "--stemforms", str(folder / "stammfor.men"), "--verbs", str(folder / "verben.lat"),
                "--vocab", str(folder / "verba.vok"), "--exceptions", str(folder / "exceptions.txt")]
        result = subprocess.run(args + [str(folder / e) if e in files else e for e in extra],
                                capture_output=True, text=True, timeout=120)
    return result.returncode, result.stdout


def planted(name, old, new):
    files = dict(SOUND)
    assert old in files[name], old
    files[name] = files[name].replace(old, new, 1)
    return files


class CheckStemForms(unittest.TestCase):
    def test_the_sound_files_pass(self):
        code, out = run(SOUND)
        self.assertEqual(code, 0, out)
        self.assertIn("6 verbs confirmed", out)

    def test_each_planted_fault_fails_with_its_message(self):
        cases = [
            ("a wrong perfect", planted("stammfor.men", "amavi", "amai"), "amare: amo, amai, amatum confirmed neither"),
            ("a wrong supine", planted("stammfor.men", "amatum\nlieben", "amitum\nlieben"),
             "amare: amo, amavi, amitum confirmed neither"),
            ("a supine missing", planted("stammfor.men", "amatum\nlieben", "-\nlieben"), "amare: amo, amavi, - confirmed"),
            ("a misspelt meaning", planted("stammfor.men", "lieben", "lieban"), "German lieban unknown"),
            ("a line too many", planted("stammfor.men", "amare\n", "amare\nx\n"), "not a multiple of six"),
            ("an overlong line", planted("stammfor.men", "lieben", "lieben" + ", lieben" * 40),
             "longer than 255 characters"),
            ("a verb twice", planted("stammfor.men", "metuere\nmetuo\nmetui\n-\nfürchten",
                                     "amare\namo\namavi\namatum\nlieben"), "amare (amo, amavi, amatum) stands twice"),
            ("j for consonantal i", planted("stammfor.men", "fugere\nfugio", "fugere\njugio"), "school spelling"),
            ("a vocabulary verb missing", planted("verba.vok", "hortari\n", "monere\n"),
             "verb monere has no entry"),
            ("a short irregular verb missing", planted("verba.vok", "hortari\nermahnen\n-\nhortor, hortatus sum",
                                                       "ire\ngehen\n-\neo, ii, itum"), "verb ire has no entry"),
            ("vocabulary parts disagreeing", planted("verba.vok", "amo, amavi, amatum", "amo, amavi, amitum"),
             "amare: amo, amavi, amitum but the stems are amo, amavi, amatum"),
            ("a perfect passive without a supine",
             planted("verben.lat", "[metuere | Präsens | Indikativ | Passiv]\n  1.Sg.  metuor",
                     "[metuere | Perfekt | Indikativ | Passiv]\n  1.Sg.  metutus sum"),
             "metuere has perfect passive forms but no supine"),
            ("a conjugation form disagreeing", planted("verben.lat", "1.Sg.  amavi", "1.Sg.  amaui"),
             "amare: amaui but the stem is amavi"),
            ("a comment head disagreeing", planted("verben.lat", "(metuo, metui, -)", "(metuo, metui, metutum)"),
             "metuere: (metuo, metui, metutum)"),
            ("an exception no entry needs", planted("exceptions.txt", "# none\n", "amare | stems | x | y\n"),
             "exception amare (stems) is not needed"),
            ("an exception without its source", planted("exceptions.txt", "# none\n", "amare | stems | x\n"),
             "needs four fields"),
        ]
        for what, files, message in cases:
            with self.subTest(what):
                code, out = run(files)
                self.assertEqual(code, 1, out)
                self.assertIn(message, out)

    def test_an_exception_with_reason_and_source_lets_a_form_pass(self):
        files = planted("stammfor.men", "fugio\nfugi", "fugio\nfugivi")
        files["exceptions.txt"] = "fugere | stems | planted for the test | none\n"
        code, out = run(files)
        self.assertEqual(code, 0, out)
        self.assertIn("1 from the exceptions", out)

    def test_a_list_of_the_vocabulary_verbs_is_checked_like_the_vocabulary(self):
        files = dict(SOUND, **{"list.tsv": "amare\tamo, amavi, amatum\tlieben\nfugere\tfugio, fugi, fugitum\tfliehen\n"})
        code, out = run(files, ["--tsv", "list.tsv"])
        self.assertEqual(code, 1, out)
        self.assertIn("list.tsv:2: fugere: fugio, fugi, fugitum but the stems are fugio, fugi", out)
        self.assertNotIn("list.tsv:1", out)


if __name__ == "__main__":
    sys.exit(unittest.main())
