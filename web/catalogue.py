#!/usr/bin/env python3
"""catalogue.py TS JSON: a language's catalogue as the page reads it, Czech text to its own.
catalogue.py --index JSON TS...: the languages, each code with its name in itself."""
import json
import os
import sys
import xml.etree.ElementTree as ET


def entries(ts):
    found = {}
    for message in ET.parse(ts).getroot().iter("message"):
        source = message.findtext("source")
        translation = message.find("translation")
        if source is None or translation is None or translation.get("type") in ("unfinished", "obsolete"):
            continue
        if translation.text:
            found[source] = translation.text
    return found


def write(path, value):
    os.makedirs(os.path.dirname(os.path.abspath(path)), exist_ok=True)
    with open(path, "w", encoding="utf-8") as out:
        json.dump(value, out, ensure_ascii=False, separators=(",", ":"), sort_keys=True)


if sys.argv[1] == "--index":
    languages = []
    for ts in sorted(sys.argv[3:]):
        code = os.path.basename(ts)[len("hradla_"):-len(".ts")]
        languages.append({"code": code, "name": entries(ts).get("čeština", code)})
    write(sys.argv[2], languages)
else:
    write(sys.argv[2], entries(sys.argv[1]))
