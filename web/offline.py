#!/usr/bin/env python3
"""offline.py TEMPLATE OUT SITE: the service worker, with every file of the site to keep and
a revision made from their contents, so a changed site replaces what a browser kept."""
import hashlib
import json
import os
import sys

template, out, site = sys.argv[1:4]
files = ["./"]
for folder, _, names in os.walk(site):
    for name in sorted(names):
        path = os.path.relpath(os.path.join(folder, name), site)
        if path != "sw.js":
            files.append(path)
revision = hashlib.sha256()
for path in sorted(files[1:]):
    revision.update(path.encode() + b"\0")
    with open(os.path.join(site, path), "rb") as f:
        revision.update(f.read())
with open(template, encoding="utf-8") as t:
    text = t.read().replace("[/* the site's files */]", json.dumps(sorted(files)))
    text = text.replace("/* the site's revision */", revision.hexdigest()[:12])
with open(out, "w", encoding="utf-8") as o:
    o.write(text)
