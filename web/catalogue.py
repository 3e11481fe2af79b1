#!/usr/bin/env python3
"""catalogue.py TS JSON: a language's catalogue as the page reads it, Czech text to its own."""
import json
import os
import sys
import xml.etree.ElementTree as ET

entries = {}
for message in ET.parse(sys.argv[1]).getroot().iter("message"):
    source = message.findtext("source")
    translation = message.find("translation")
    if source is None or translation is None or translation.get("type") in ("unfinished", "obsolete"):
        continue
    if translation.text:
        entries[source] = translation.text
os.makedirs(os.path.dirname(os.path.abspath(sys.argv[2])), exist_ok=True)
with open(sys.argv[2], "w", encoding="utf-8") as out:
    json.dump(entries, out, ensure_ascii=False, separators=(",", ":"), sort_keys=True)
