"""The school dictionary verba.vok as the lesson tools see it: its entries,
the grammar class of each (declension, conjugation, word class), and the
lemma frequencies of collatinus (a corpus count of classical Latin) mapped
onto the entries.

Used by order-dictionary (which proposes the lesson order) and
check-dictionary-lessons (which keeps the order, the constructions and the
typeable answers right). collatinus is a check source here, not part of the
program.
"""

import re
import unicodedata
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
DICTIONARY = ROOT / "data" / "verba.vok"
LEMMAS = Path("/usr/share/collatinus/data/lemmes.la")

# The layout of a dictionary entry, kept once in the program's header: the
# names of its lines in the order of the file, and the text of the second
# translation when there is none.
LAYOUT_HEADER = ROOT / "src" / "formats" / "dictionary_layout.h"


def read_layout(header):
    """The line names of DictionaryLine and the text of noSecondTranslation."""
    text = header.read_text(encoding="utf-8")
    lines = re.search(r"enum class DictionaryLine\b[^{]*\{([^}]*)\}", text)
    count = re.search(r"linesPerEntry = (\d+);", text)
    dash = re.search(r'noSecondTranslation = "([^"]*)";', text)
    if not (lines and count and dash):
        raise SystemExit(f"{header}: the dictionary layout is not where it is looked for")
    names = [name.strip() for name in lines.group(1).split(",") if name.strip()]
    if len(names) != int(count.group(1)):
        raise SystemExit(f"{header}: {len(names)} line names, but linesPerEntry = {count.group(1)}")
    return names, dash.group(1)


FIELDS, NO_SECOND_TRANSLATION = read_layout(LAYOUT_HEADER)
ENTRY_LINES = len(FIELDS)
LINE = {name: offset for offset, name in enumerate(FIELDS)}   # offset of each line in an entry


class Entry:
    """One entry: an attribute for each line, named as the header names it
    (latin, translation1, translation2, remark, lesson)."""

    def __init__(self, number, lines):
        self.number = number          # 0-based position in the file
        for name, line in zip(FIELDS, lines, strict=True):
            setattr(self, name, line)

    def lines(self):
        return [getattr(self, name) for name in FIELDS]

    def german(self):
        return [g for g in (self.translation1, self.translation2) if g != NO_SECOND_TRANSLATION]


def entries_of(lines):
    """The whole entries of a dictionary's lines; those of an incomplete last
    group belong to none."""
    return [Entry(i // ENTRY_LINES, lines[i:i + ENTRY_LINES])
            for i in range(0, len(lines) - len(lines) % ENTRY_LINES, ENTRY_LINES)]


def read(path=DICTIONARY):
    lines = Path(path).read_text(encoding="utf-8").split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    return entries_of(lines)


def write(entries, path=DICTIONARY):
    text = "".join(line + "\n" for entry in entries for line in entry.lines())
    Path(path).write_text(text, encoding="utf-8")


# --- constructions in the remark --------------------------------------------

# The case a verb or adjective governs, written as German school books do
# at the end of the remark: "parco, peperci + Dat.".
CONSTRUCTION = re.compile(r" (\+ (?:Dat\.|Abl\.|Gen\.|Akk\.|dopp\. Akk\.|Inf\.)"
                          r"(?:/(?:Dat\.|Abl\.|Gen\.|Akk\.|Inf\.))?"
                          r"|in \+ Akk\.|in \+ Abl\.|ad \+ Akk\.|ab \+ Abl\.|de \+ Abl\."
                          r"|cum \+ Abl\.)$")


def split_construction(remark):
    """The remark without its construction, and the construction (or "")."""
    match = CONSTRUCTION.search(remark)
    if not match:
        return remark, ""
    return remark[:match.start()], match.group(1)


# --- grammar classes ---------------------------------------------------------

VERB_CLASSES = {"a-verb", "e-verb", "i-verb", "consonant-verb", "mixed-verb", "deponent",
                "semideponent", "perfect-only", "esse", "posse", "ire", "ferre", "velle", "fieri"}
INDEFINITE = {"aliquis", "quisque", "quidam", "quisquam", "quivis", "quisquis", "quicumque",
              "uterque", "nemo", "nihil"}
SMALL = {"Adv.": "adverb", "Konj.": "conjunction", "Interj.": "interjection",
         "Pron.": "pronoun", "Num.": "numeral"}
PERSONAL = {"ego", "tu", "nos", "vos", "se"}
POSSESSIVE = {"meus", "tuus", "suus", "noster", "vester"}
DEMONSTRATIVE = {"is", "hic", "ille", "iste", "ipse", "idem"}
RELATIVE = {"qui", "quis"}
IRREGULAR = {"esse": "esse", "posse": "posse", "ire": "ire", "ferre": "ferre", "velle": "velle",
             "nolle": "velle", "malle": "velle", "fieri": "fieri"}
NUMERALS = {"unus", "duo", "tres", "milia", "ducenti", "trecenti", "bini", "singuli"}
# The conjunctions of subordinate clauses, which come with the clauses.
SUBORDINATING = {"cum", "si", "nisi", "ut", "ne", "dum", "quamquam", "postquam", "antequam",
                 "priusquam", "donec", "quoniam", "quin", "etsi", "quamvis", "sin", "ni",
                 "quasi", "tamquam", "velut", "sicut", "quando"}


def grammar_class(entry):
    """One of the classes the lesson order opens one after another."""
    remark, _ = split_construction(entry.remark)
    latin = entry.latin
    if latin in PERSONAL:
        return "personal"
    if latin in INDEFINITE:
        return "indefinite"
    if remark.startswith("Konj.") and latin in SUBORDINATING:
        return "subjunction"
    if remark in SMALL or remark.startswith("Konj."):
        return SMALL.get(remark, "conjunction")
    if remark.startswith("Präp."):
        return "preposition"
    if remark.endswith(("unpers.", "defekt.")):
        return "impersonal"
    if latin in NUMERALS:
        return "numeral"
    if latin in PERSONAL:
        return "personal"
    if latin in POSSESSIVE:
        return "possessive"
    if latin in DEMONSTRATIVE:
        return "demonstrative"
    if latin in RELATIVE:
        return "relative"
    noun = re.match(r"^(\S+(?: \S+)?), (m\.|f\.|n\.|m\./f\.)( Pl\.)?$", remark)
    if noun:
        genitive = noun.group(1).split()[0]
        if genitive.endswith(("ae", "arum")):
            return "a-noun"
        if genitive.endswith(("ei", "erum")) and latin.endswith("es"):
            return "e-noun"
        if genitive.endswith(("i", "orum")) and not genitive.endswith(("is", "ium")):
            return "o-noun" if not latin.endswith(("um", "a")) else "o-neuter"
        if genitive.endswith("us") and not genitive.endswith(("ius", "ris", "eris")) and \
                latin.endswith(("us", "u")) and genitive in (latin, latin + "s") or \
                genitive.endswith("uum"):
            return "u-noun"
        return "3-noun"
    if remark.startswith("Gen. "):
        return "3-adjective"
    parts = remark.split(", ")
    if latin in IRREGULAR:
        return IRREGULAR[latin]
    if latin.endswith("ferre"):
        return "ferre"
    if latin.endswith("ire") and parts[0].endswith("eo"):
        return "ire"
    if latin.endswith("esse") and parts[0].endswith("sum"):
        return "esse"
    if len(parts) > 1 and parts[-1].endswith(" sum"):
        return "deponent" if parts[0].endswith("or") else "semideponent"
    if latin.endswith("isse"):
        return "perfect-only"
    if latin.endswith("are") and parts[0].endswith("o"):
        return "a-verb"
    if latin.endswith("ere") and parts[0].endswith("eo"):
        return "e-verb"
    if latin.endswith("ire") and parts[0].endswith("io"):
        return "i-verb"
    if latin.endswith("ere") and parts[0].endswith("io"):
        return "mixed-verb"
    if latin.endswith("ere") and parts[0].endswith("o"):
        return "consonant-verb"
    if len(parts) <= 2 and all(p.endswith(("a", "um", "ae", "ra", "rum")) for p in parts):
        return "o-adjective"
    if len(parts) <= 2:
        return "3-adjective"
    return "other"


# --- collatinus lemma frequencies ----------------------------------------------

def plain(text):
    """Without quantity marks, lower case, with i and u for j and v."""
    text = unicodedata.normalize("NFD", text)
    text = "".join(c for c in text if not unicodedata.combining(c))
    # collatinus writes y as the Cyrillic short u (ў, with its breve gone: у).
    return text.lower().replace("\u0443", "y").replace("j", "i").replace("v", "u")


class Lemma:
    def __init__(self, name, info, count, variants):
        self.name, self.info, self.count, self.variants = name, info, count, variants
        self.rank = None

    def pos(self):
        info = self.info
        if "prép" in info:
            return "preposition"
        if "conj" in info:
            return "conjunction"
        if info.startswith("adv") or "adv." in info and "," not in info.split("adv.")[0]:
            return "adverb"
        if re.search(r"\b(m|f|n)\.", info):
            return "noun"
        return "other"


def proper_name(raw_name, info):
    """Names of persons and places and abbreviations (C., M., P.) are no
    school vocabulary of their own; adjectives of peoples (Romanus) are."""
    if "npr" in info or re.fullmatch(r"[A-Z]\.?", info.strip()):
        return True
    first = unicodedata.normalize("NFD", raw_name)[0]
    return first.isupper() and not re.match(r"^a, um\b", info)


def lemmas(path=LEMMAS, with_names=False):
    """The lemmas of classical Latin by falling frequency, proper names left
    out and spelling variants ("servos cf. seruus") counted with their word;
    None without collatinus."""
    path = Path(path)
    if not path.exists():
        return None
    found, variants_of = {}, []
    order = []
    for line in path.read_text(encoding="utf-8").splitlines():
        if line.startswith("!"):
            continue
        fields = line.split("|")
        if len(fields) < 6 or not fields[-1].strip().isdigit():
            continue
        names = fields[0].split("=")
        raw = names[0]
        info, count = fields[4].strip(), int(fields[-1])
        if re.fullmatch(r"[A-Z]", raw) or (not with_names and proper_name(raw, info)):
            continue
        name = plain(raw).rstrip("0123456789")
        variants = {name} | ({plain(v).rstrip("0123456789") for v in names[1].split(",") if v}
                             if len(names) > 1 else set())
        if info.startswith("cf. "):
            variants_of.append((plain(info[4:]).strip().rstrip("0123456789"), count))
            continue
        lemma = Lemma(name, info, count, variants)
        order.append(lemma)
        found.setdefault(name, []).append(lemma)
    for target, count in variants_of:
        if target in found:
            max(found[target], key=lambda l: l.count).count += count
    order.sort(key=lambda l: -l.count)
    for rank, lemma in enumerate(order, start=1):
        lemma.rank = rank
    return order


# Headwords whose collatinus lemma is another form of the same word: the
# plural adjectives and pronouns, the impersonal and defective verbs.
ALIASES = {"multi": "multus", "pauci": "paucus", "ceteri": "ceterus", "plerique": "plerusque",
           "singuli": "singulus", "bini": "binus", "licet": "liceo", "oportet": "oporteo",
           "opes": "ops", "inquit": "inquam", "necesse est": "necesse", "coepi": "coepio",
           "vires": "uis", "decet": "deceo", "coepisse": "coepio", "cunctus": "cuncti",
           "litterae": "littera", "fines": "finis", "copiae": "copia", "bona": "bonum",
           "videri": "uideo", "parentes": "parens", "auxilia": "auxilium", "milia": "mille",
           "preces": "prex", "impedimenta": "impedimentum", "sarcinae": "sarcina",
           "tyrannus": "tyrannus", "Romani": "romanus", "Graeci": "graecus", "Galli": "gallus",
           "Germani": "germanus", "res publica": "respublica"}

PREFIXES = [("adf", "aff"), ("adc", "acc"), ("adg", "agg"), ("adl", "all"), ("adp", "app"),
            ("adr", "arr"), ("ads", "ass"), ("adt", "att"), ("conl", "coll"), ("conm", "comm"),
            ("conr", "corr"), ("inl", "ill"), ("inm", "imm"), ("inr", "irr"), ("obp", "opp"),
            ("obf", "off"), ("subc", "succ"), ("subf", "suff"), ("subp", "supp")]


def keys(entry):
    """The collatinus names an entry may stand under: the headword, for a
    verb its first principal part, with the spellings of assimilated prefixes."""
    remark, _ = split_construction(entry.remark)
    first = remark.split(", ")[0]
    names = [plain(entry.latin)]
    if entry.latin in ALIASES:
        names.insert(0, plain(ALIASES[entry.latin]))
    if re.fullmatch(r"[a-z]+(?: sum)?", first) and grammar_class(entry) in VERB_CLASSES:
        names.insert(0, plain(first))
    more = []
    for name in names:
        for old, new in PREFIXES:
            if name.startswith(new):
                more.append(old + name[len(new):])
    return names + more


CONJUGATION_INFO = {"a-verb": "as, are", "e-verb": "es, ere", "i-verb": "is, ire",
                    "consonant-verb": "is, ere", "mixed-verb": "is, ere",
                    "velle": ("uis", "non uis", "mauis")}
POS_OF_CLASS = {"preposition": "preposition", "conjunction": "conjunction", "adverb": "adverb"}


def frequencies(entries, ordered):
    """{entry number: Lemma} for the entries collatinus counts."""
    by_name = {}
    for lemma in ordered:
        for name in lemma.variants:
            by_name.setdefault(name, []).append(lemma)
    result = {}
    for entry in entries:
        cls = grammar_class(entry)
        for key in keys(entry):
            candidates = by_name.get(key, [])
            if not candidates:
                continue
            wanted = POS_OF_CLASS.get(cls, "noun" if cls.endswith("noun") else None)
            fitting = [l for l in candidates if wanted and l.pos() == wanted] or candidates
            if cls in CONJUGATION_INFO:
                # volo, volare (fly) is not volo, velle (want).
                fitting = ([l for l in fitting if l.info.startswith(CONJUGATION_INFO[cls])]
                           or fitting)
            result[entry.number] = min(fitting, key=lambda l: l.rank)
            break
    return result
