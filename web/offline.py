#!/usr/bin/env python3
"""offline.py TEMPLATE OUT SITE: the service worker, with every file of the site to keep."""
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
with open(template, encoding="utf-8") as t:
    text = t.read().replace("[/* the site's files */]", json.dumps(sorted(files)))
with open(out, "w", encoding="utf-8") as o:
    o.write(text)
