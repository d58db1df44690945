#!/usr/bin/env python3
"""Collects every localisation key the game uses into assets/Language/keys.txt.

Sources of keys:
  * src/**.{h,cpp}: literal arguments of GetString("...") and markers of the form
    // lang-key: "..."  (for keys held in constants or passed through variables);
  * assets/Bundle/<bundle>/templates/**.json: the "key" of every text component (Text,
    TextFit, LanguageText, LanguageHightForText, LanguageRemoveText) and every "textKey"
    (guide pages);
  * tools/langkeys/screen_keys.txt: keys of screen texts not written down elsewhere yet.

keys.txt holds one key per line, sorted by code point, without duplicates. The shipped
tables must hold every key of it (tests/presentation/LanguageCatalogueTest.cpp).

Usage: langkeys.py [--source DIR] [--check] [--tables]
  --check   write nothing; exit 1 and show the difference when keys.txt is out of date.
  --tables  also report, for every table in assets/Language, whether it holds every
            catalogued key with a text; exit 1 and list the gaps when one does not.
"""
import argparse
import difflib
import json
import pathlib
import re
import sys

TEXT_COMPONENTS = {"Text", "TextFit", "LanguageText", "LanguageHightForText", "LanguageRemoveText"}
COMPONENT_TAGS = ("type", "component", "class", "kind")

CPP_STRING = r'(?:u8)?"((?:[^"\\\n]|\\.)*)"'
GET_STRING = re.compile(r'\bGetString\s*\(\s*' + CPP_STRING)
MARKER = re.compile(r'//\s*lang-key:\s*' + CPP_STRING)
ESCAPES = {'"': '"', "\\": "\\", "'": "'", "n": "\n", "t": "\t", "?": "?"}


class CatalogueError(Exception):
    pass


def unescape_cpp(text, where):
    out, i = [], 0
    while i < len(text):
        c = text[i]
        if c == "\\":
            nxt = text[i + 1] if i + 1 < len(text) else ""
            if nxt not in ESCAPES:
                raise CatalogueError(f"{where}: unsupported escape \\{nxt} in a key")
            out.append(ESCAPES[nxt])
            i += 2
        else:
            out.append(c)
            i += 1
    return "".join(out)


def keys_from_sources(src_dir):
    found = {}
    for path in sorted(src_dir.rglob("*")):
        if path.suffix not in (".h", ".hpp", ".cpp", ".cc") or not path.is_file():
            continue
        text = path.read_text(encoding="utf-8")
        for pattern in (GET_STRING, MARKER):
            for match in pattern.finditer(text):
                line = text.count("\n", 0, match.start()) + 1
                where = f"{path}:{line}"
                found.setdefault(unescape_cpp(match.group(1), where), where)
    return found


def keys_from_json(node, where, found):
    if isinstance(node, dict):
        tags = {node.get(tag) for tag in COMPONENT_TAGS}
        if tags & TEXT_COMPONENTS and isinstance(node.get("key"), str):
            found.setdefault(node["key"], where)
        if isinstance(node.get("textKey"), str):
            found.setdefault(node["textKey"], where)
        for name, value in node.items():
            if name in TEXT_COMPONENTS and isinstance(value, dict) and isinstance(value.get("key"), str):
                found.setdefault(value["key"], where)
            keys_from_json(value, where, found)
    elif isinstance(node, list):
        for value in node:
            keys_from_json(value, where, found)


def keys_from_templates(bundle_dir):
    found = {}
    if not bundle_dir.is_dir():
        return found
    for path in sorted(bundle_dir.rglob("*.json")):
        if "templates" not in path.relative_to(bundle_dir).parts[:-1]:
            continue
        try:
            document = json.loads(path.read_text(encoding="utf-8-sig"))
        except (UnicodeDecodeError, json.JSONDecodeError) as error:
            raise CatalogueError(f"{path}: not readable JSON ({error})")
        keys_from_json(document, str(path), found)
    return found


def keys_from_list(list_file):
    found = {}
    for number, line in enumerate(list_file.read_text(encoding="utf-8").split("\n"), 1):
        if not line.strip() or line.startswith("#"):
            continue
        key = line.split("\t", 1)[0]
        found.setdefault(key, f"{list_file}:{number}")
    return found


def collect(root):
    found = {}
    for part in (keys_from_sources(root / "src"),
                 keys_from_templates(root / "assets" / "Bundle"),
                 keys_from_list(root / "tools" / "langkeys" / "screen_keys.txt")):
        for key, where in part.items():
            found.setdefault(key, where)
    for key, where in found.items():
        if key == "" or "\n" in key or "\r" in key or key != key.strip("\ufeff"):
            raise CatalogueError(f"{where}: a key must be one non-empty line: {key!r}")
    return sorted(found)


def table_gaps(language_dir, keys):
    """For each table file (sorted by name): the catalogued keys it lacks or leaves empty."""
    gaps = {}
    for path in sorted(language_dir.glob("*.json")):
        texts = {}
        for line in path.read_text(encoding="utf-8-sig").split("\n"):
            if not line.strip():
                continue
            try:
                entry = json.loads(line)
            except json.JSONDecodeError:
                continue  # the table tests report malformed lines
            if isinstance(entry, dict) and isinstance(entry.get("key"), str):
                texts[entry["key"]] = entry.get("value")
        gaps[path.stem] = [key for key in keys if not isinstance(texts.get(key), str) or not texts[key]]
    return gaps


def report_tables(language_dir, keys):
    gaps = table_gaps(language_dir, keys)
    incomplete = {name: missing for name, missing in gaps.items() if missing}
    for name, missing in incomplete.items():
        print(f"langkeys: {name} lacks {len(missing)} of {len(keys)} keys: " + ", ".join(missing))
    if incomplete:
        return 1
    print(f"langkeys: all {len(gaps)} tables complete ({len(keys)} keys each)")
    return 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--source", default=pathlib.Path(__file__).resolve().parents[2], type=pathlib.Path)
    parser.add_argument("--check", action="store_true")
    parser.add_argument("--tables", action="store_true")
    args = parser.parse_args()
    catalogue = args.source / "assets" / "Language" / "keys.txt"
    try:
        keys = collect(args.source)
    except CatalogueError as error:
        print(f"langkeys: {error}", file=sys.stderr)
        return 2
    text = "".join(key + "\n" for key in keys)
    old = catalogue.read_text(encoding="utf-8") if catalogue.exists() else ""
    if args.check:
        if old != text:
            sys.stdout.writelines(difflib.unified_diff(
                old.splitlines(True), text.splitlines(True), "keys.txt (committed)", "keys.txt (collected)"))
            print("langkeys: assets/Language/keys.txt is out of date; run tools/langkeys/langkeys.py",
                  file=sys.stderr)
            return 1
        print(f"langkeys: {len(keys)} keys, catalogue up to date")
        return report_tables(catalogue.parent, keys) if args.tables else 0
    if old != text:
        catalogue.write_text(text, encoding="utf-8")
    print(f"langkeys: {len(keys)} keys written to {catalogue}")
    return report_tables(catalogue.parent, keys) if args.tables else 0


if __name__ == "__main__":
    sys.exit(main())
