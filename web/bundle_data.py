#!/usr/bin/env python3
"""bundle_data.py <daten.bin> <delivered file>...

Writes the delivered data files as one binary file for the page: the magic
"LXDATEN1", the length of the index (4 bytes, little-endian), the index as
UTF-8 JSON (each file's name, size and SHA-256 checksum, in this order), then
the files' bytes one after the other."""
import hashlib
import json
import os
import struct
import sys

MAGIC = b"LXDATEN1"


def main():
    out, files = sys.argv[1], sorted(sys.argv[2:], key=os.path.basename)
    index = []
    contents = []
    for path in files:
        with open(path, "rb") as f:
            data = f.read()
        index.append({
            "name": os.path.basename(path),
            "size": len(data),
            "sha256": hashlib.sha256(data).hexdigest(),
        })
        contents.append(data)
    head = json.dumps(index, separators=(",", ":")).encode("utf-8")
    tmp = out + ".neu"
    os.makedirs(os.path.dirname(os.path.abspath(out)), exist_ok=True)
    with open(tmp, "wb") as f:
        f.write(MAGIC + struct.pack("<I", len(head)) + head)
        for data in contents:
            f.write(data)
    os.replace(tmp, out)


if __name__ == "__main__":
    main()
