#!/usr/bin/env python3
"""copy_script.py <source.js> <target.js>

Copies a script of the page without what only its readers need: lines that
hold nothing but a comment, blank lines and the indentation. Every pupil's
first visit loads the page, so it is kept small."""
import os
import sys


def main():
    source, target = sys.argv[1], sys.argv[2]
    kept = []
    with open(source, encoding="utf-8") as f:
        for line in f:
            text = line.strip()
            if not text or text.startswith("//"):
                continue
            kept.append(text)
    tmp = target + ".neu"
    with open(tmp, "w", encoding="utf-8") as f:
        f.write("\n".join(kept) + "\n")
    os.replace(tmp, target)


if __name__ == "__main__":
    main()
