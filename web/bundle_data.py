#!/usr/bin/env python3
"""bundle_data.py <daten.bin> <delivered file>...

Writes the delivered data files as one binary file for the page: the magic
"LXDATEN1", the length of the index (4 bytes, little-endian), the index as
UTF-8 JSON (each file's name, size and SHA-256 checksum, in this order), then
the files' bytes one after the other. A file whose bytes stand whole in a
larger delivered file (each lesson dictionary lektNN.vok is a part of
verba.vok) is not stored again: its index entry names that file ("in") and
where its bytes begin there ("at")."""
import hashlib
import json
import os
import struct
import sys

MAGIC = b"LXDATEN1"


def main():
    out, files = sys.argv[1], sorted(sys.argv[2:], key=os.path.basename)
    datas = {}
    for path in files:
        with open(path, "rb") as f:
            datas[os.path.basename(path)] = f.read()
    # The largest files first, so that a part finds the file it is part of.
    whole, part_of = [], {}
    for name in sorted(datas, key=lambda n: (-len(datas[n]), n)):
        data = datas[name]
        host = next((w for w in whole if data and datas[w].find(data) >= 0), None)
        if host is None:
            whole.append(name)
        else:
            part_of[name] = (host, datas[host].find(data))
    index = []
    contents = []
    for name in sorted(datas):
        data = datas[name]
        entry = {"name": name, "size": len(data), "sha256": hashlib.sha256(data).hexdigest()}
        if name in part_of:
            entry["in"], entry["at"] = part_of[name]
        else:
            contents.append(data)
        index.append(entry)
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
