#!/usr/bin/env python3
"""bundle_data.py <daten.js> <delivered file>...

Writes the delivered data files as a script for the page: their names,
SHA-256 checksums and contents (base64). A script, not separate files,
because a page opened from disk may load scripts but fetch no files."""
import base64
import hashlib
import json
import os
import sys


def main():
    out, files = sys.argv[1], sorted(sys.argv[2:], key=os.path.basename)
    entries = []
    for path in files:
        with open(path, "rb") as f:
            data = f.read()
        entries.append({
            "name": os.path.basename(path),
            "sha256": hashlib.sha256(data).hexdigest(),
            "base64": base64.b64encode(data).decode("ascii"),
        })
    text = "// The delivered data files of Linguatrix, made by web/bundle_data.py.\n"
    text += "var LINGUATRIX_DELIVERED = " + json.dumps(entries, indent=0) + ";\n"
    tmp = out + ".neu"
    with open(tmp, "w", encoding="ascii") as f:
        f.write(text)
    os.replace(tmp, out)


if __name__ == "__main__":
    main()
