#!/usr/bin/env python3
"""finish_site.py <site folder> <service worker template>

Completes the folder a school publishes, once the program and the page are
in it:
- latein-lokal.js: latein.wasm and daten.bin once more, as base64 in a
  script, for the page opened from disk, where a browser fetches no files
  but loads scripts;
- sw.js: the service worker from its template, with the list of the files
  to keep for offline use and a version that is the checksum of them all, so
  that every new build replaces the browser's copy on the next visit.
Anything else in the folder (left over from an older build) is removed: the
folder holds only what the page loads."""
import base64
import hashlib
import json
import os
import sys

# What the page loads over the network; latein-lokal.js only from disk.
CACHED = ["index.html", "linguatrix.css", "linguatrix.js", "latein.js", "latein.wasm", "daten.bin",
          "linguatrix.webmanifest", "icon-32.png", "icon-192.png", "icon-512.png"]
LOCAL = "latein-lokal.js"
WORKER = "sw.js"


def write(path, text):
    tmp = path + ".neu"
    with open(tmp, "w", encoding="utf-8") as f:
        f.write(text)
    os.replace(tmp, path)


def main():
    site, template = sys.argv[1], sys.argv[2]
    digest = hashlib.sha256()
    for name in CACHED:
        with open(os.path.join(site, name), "rb") as f:
            data = f.read()
        digest.update(name.encode() + b"\0" + len(data).to_bytes(8, "little") + data)

    def b64(name):
        with open(os.path.join(site, name), "rb") as f:
            return base64.b64encode(f.read()).decode("ascii")
    write(os.path.join(site, LOCAL),
          "// latein.wasm and daten.bin for the page opened from disk (web/finish_site.py).\n"
          "var LINGUATRIX_LOCAL = { wasm: '" + b64("latein.wasm") + "',\n  data: '" + b64("daten.bin") + "' };\n")

    with open(template, encoding="utf-8") as f:
        worker = f.read()
    worker = worker.replace("'@VERSION@'", json.dumps(digest.hexdigest()[:16]))
    worker = worker.replace("['@FILES@']", json.dumps(CACHED))
    write(os.path.join(site, WORKER), worker)

    keep = set(CACHED) | {LOCAL, WORKER}
    for name in os.listdir(site):
        if name not in keep:
            path = os.path.join(site, name)
            if os.path.isfile(path) or os.path.islink(path):
                os.remove(path)


if __name__ == "__main__":
    main()
