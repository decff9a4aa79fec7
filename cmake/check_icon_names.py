#!/usr/bin/env python3
"""Checks that every icon name the tree's QML and C++ use is drawn, and writes the kit's glyph table.

  check_icon_names.py --root DIR --eva-css F --eva-font F --material-list F --material-font F
                      --names F --drawings DIR=PREFIX... (--table F | [--stamp F] [--scan FILE...])

An icon name is drawn when one of the icon fonts has its glyph (the font's own character map
decides, not its name list: a name list newer than the font names glyphs it lacks) or when the
kit has a drawing of that name (<folder>/<name>.svg, served as ":/<prefix>/<name>.svg"). Names are looked for where the tree
gives them: every "EvaIcons.x" / "Icons.x" text, and the texts bound to icon properties
(icon, leadingIcon, ...) and to the name of the kit's icon items. Unknown names fail the build,
listed with their files and lines. --table writes the C++ table of every drawn font glyph and
drawing instead.
"""
import argparse
import os
import re
import struct
import sys

# Folders of the tree scanned for names; tests use unknown names on purpose.
SCANNED = ("core", "dashboard", "app")
ICON_ITEMS = ("VIcon", "KitGlyph", "AuthIcon")
ICON_PROPERTY = re.compile(r"^(icon|iconName|[a-z]\w*Icon)$")
FULL_NAME = re.compile(r"""["'](EvaIcons|Icons)\.([A-Za-z0-9_]+)["']""")
STRING = re.compile(r"""["']([^"'\\]*)["']""")
PLAIN = re.compile(r"^[A-Za-z][A-Za-z0-9_]*$")
BRACE = re.compile(r"\b([A-Z]\w*)\s*\{|\{|\}")
BINDING = re.compile(r"(?:^|[;,\s])(\w+)\s*:\s*([^;,]*)")
# Texts compared with, not shown: `icon: state === "failure" ? "slash" : "x"`.
COMPARED = re.compile(r"""(?:[=!]==?\s*["'][^"']*["'])|(?:["'][^"']*["']\s*[=!]==?)""")
# The icon table's own default, asked for by name where a record has none.
DEFAULTS = {"default", "Icons.default"}


def font_characters(path):
    """The characters a TrueType font maps to a glyph (its cmap's formats 4 and 12)."""
    data = open(path, "rb").read()
    tables = struct.unpack(">H", data[4:6])[0]
    cmap = None
    for i in range(tables):
        tag, _, offset, _ = struct.unpack(">4sIII", data[12 + 16 * i:28 + 16 * i])
        if tag == b"cmap":
            cmap = offset
    out = set()
    if cmap is None:
        return out
    for i in range(struct.unpack(">H", data[cmap + 2:cmap + 4])[0]):
        _, _, sub = struct.unpack(">HHI", data[cmap + 4 + 8 * i:cmap + 12 + 8 * i])
        t = cmap + sub
        kind = struct.unpack(">H", data[t:t + 2])[0]
        if kind == 4:
            seg2 = struct.unpack(">H", data[t + 6:t + 8])[0]
            seg = seg2 // 2
            ends = struct.unpack(">%dH" % seg, data[t + 14:t + 14 + seg2])
            starts = struct.unpack(">%dH" % seg, data[t + 16 + seg2:t + 16 + 2 * seg2])
            deltas = struct.unpack(">%dh" % seg, data[t + 16 + 2 * seg2:t + 16 + 3 * seg2])
            ranges_at = t + 16 + 3 * seg2
            ranges = struct.unpack(">%dH" % seg, data[ranges_at:ranges_at + seg2])
            for k in range(seg):
                for c in range(starts[k], ends[k] + 1):
                    if c == 0xFFFF:
                        continue
                    if ranges[k] == 0:
                        glyph = (c + deltas[k]) & 0xFFFF
                    else:
                        at = ranges_at + 2 * k + ranges[k] + 2 * (c - starts[k])
                        glyph = struct.unpack(">H", data[at:at + 2])[0]
                        glyph = (glyph + deltas[k]) & 0xFFFF if glyph else 0
                    if glyph:
                        out.add(c)
        elif kind == 12:
            for k in range(struct.unpack(">I", data[t + 12:t + 16])[0]):
                first, last, _ = struct.unpack(">III", data[t + 16 + 12 * k:t + 28 + 12 * k])
                out.update(range(first, last + 1))
    return out


def camel(css_name):
    """"arrow-ios-back-outline" -> "arrowIosBackOutline", "trash-2" -> "trash2"."""
    parts = css_name.split("-")
    return parts[0] + "".join(p[:1].upper() + p[1:] for p in parts[1:])


def eva_glyphs(css, font):
    have = font_characters(font)
    text = open(css, encoding="utf-8").read()
    out = {}
    for name, code in re.findall(r'\.eva-([a-z0-9-]+)::before\s*\{\s*content:\s*"\\([0-9a-f]+)"', text):
        if int(code, 16) in have:
            out[camel(name)] = int(code, 16)
    return out


def material_glyphs(scss, font):
    have = font_characters(font)
    text = open(scss, encoding="utf-8").read()
    return {n: int(c, 16) for n, c in re.findall(r'"([a-z0-9_]+)":\s*([0-9a-f]+)', text) if int(c, 16) in have}


def material_name(name):
    """The Material font has one style: "wallet_outlined" draws "wallet"."""
    special = {"attachMoney": "attach_money", "attachMoneyOutline": "attach_money",
               "pointOfSaleOutlined": "point_of_sale"}
    if name in special:
        return special[name]
    for style in ("_outlined", "_rounded", "_sharp"):
        if name.endswith(style):
            return name[:-len(style)]
    return name


def eva_name(name):
    return {"const": "activity", "moreHorizotnalOutline": "moreHorizontalOutline"}.get(name, name)


class Icons:
    def __init__(self, eva, material, drawings, table):
        self.eva, self.material, self.drawings, self.table = eva, material, drawings, table

    def full(self, kind, name):
        return eva_name(name) in self.eva if kind == "EvaIcons" else material_name(name) in self.material

    def short(self, name):
        return name in self.drawings or name in self.eva or material_name(name) in self.material


def table_names(path):
    return set(re.findall(r'u"((?:EvaIcons|Icons)\.[A-Za-z0-9_]+)"', open(path, encoding="utf-8").read()))


def is_image(text):
    return ":/" in text or text.startswith("/") or text.endswith((".svg", ".png")) or text.startswith("http")


def strip_comment(line):
    at, quote = 0, None
    while at < len(line):
        c = line[at]
        if quote:
            if c == "\\":
                at += 1
            elif c == quote:
                quote = None
        elif c in "\"'":
            quote = c
        elif line.startswith("//", at):
            return line[:at]
        at += 1
    return line


def qml_uses(path):
    """(line, name, short) of the icon names a QML file gives."""
    out = []
    stack = []  # the object types open at this point, so "name:" knows whose it is
    for number, raw in enumerate(open(path, encoding="utf-8"), 1):
        line = strip_comment(raw)
        out += [(number, m.group(1) + "." + m.group(2), False) for m in FULL_NAME.finditer(line)]
        at = 0
        for brace in list(BRACE.finditer(line)) + [None]:
            owner = stack[-1] if stack else ""
            for b in BINDING.finditer(line[at:brace.start() if brace else len(line)]):
                if ICON_PROPERTY.match(b.group(1)) or (b.group(1) == "name" and owner in ICON_ITEMS):
                    out += [(number, s, True) for s in STRING.findall(COMPARED.sub("", b.group(2))) if PLAIN.match(s)]
            if brace is None:
                break
            if brace.group(0) == "}":
                if stack:
                    stack.pop()
            else:
                stack.append(brace.group(1) or "")
            at = brace.end()
    return out


def cpp_uses(path):
    out = []
    for number, line in enumerate(open(path, encoding="utf-8", errors="replace"), 1):
        for m in FULL_NAME.finditer(strip_comment(line)):
            out.append((number, m.group(1) + "." + m.group(2), False))
    return out


def cpp_text(text):
    """A C++ UTF-16 literal of `text` (the names are ASCII)."""
    return 'u"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def table_rows(name, rows):
    """A KitTable of (name, code point or text) rows sorted by name: every text in one literal
    and rows of offsets into it, so the rows hold no pointer for the loader to relocate."""
    text, entries = [], []
    at = 0
    for key in sorted(rows):
        value = rows[key]
        entry = [at, len(key)]
        text.append(key)
        at += len(key)
        if isinstance(value, str):
            entry += [len(value), at]
            text.append(value)
            at += len(value)
        else:
            entry += [0, value]
        entries.append(entry)
    out = ["const KitTable& %s() {" % name]
    chunks = [cpp_text("".join(text[i:i + 8])) for i in range(0, len(text), 8)] or ['u""']
    out.append("    static constexpr char16_t text[] = " + chunks[0])
    out += ["        " + c for c in chunks[1:]]
    out[-1] += ";"
    out.append("    static constexpr KitTableRow rows[] = {")
    out += ["        {%d, %d, %d, 0x%X}," % tuple(e) for e in entries]
    if not entries:
        out.append("        {0, 0, 0, 0},")
    out += ["    };", "    static constexpr KitTable table{text, rows, %d};" % len(entries), "    return table;", "}", ""]
    return out


def write_table(path, eva, material, drawings):
    rows = ["// Generated by cmake/check_icon_names.py from the icon fonts: do not edit.",
            '#include "core/shared/presenter/kit_icons.h"', "", "namespace velmar::presenter {", ""]
    rows += table_rows("kitEvaGlyphs", eva)
    rows += table_rows("kitMaterialGlyphs", material)
    rows += table_rows("kitDrawings", drawings)
    rows += ["}  // namespace velmar::presenter", ""]
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(rows))


def main():
    a = argparse.ArgumentParser()
    for opt in ("--root", "--eva-css", "--eva-font", "--material-list", "--material-font", "--names"):
        a.add_argument(opt, required=True)
    a.add_argument("--table", help="write the glyph table there instead of checking the tree")
    a.add_argument("--stamp", help="touched when the check passes")
    a.add_argument("--drawings", nargs="+", required=True, help="FOLDER=RESOURCE_PREFIX of the kit's drawings")
    a.add_argument("--scan", nargs="*", default=None, help="files to check instead of the tree")
    args = a.parse_args()
    eva = eva_glyphs(args.eva_css, args.eva_font)
    material = material_glyphs(args.material_list, args.material_font)
    drawings = {}
    for spec in args.drawings:
        folder, _, prefix = spec.partition("=")
        for f in sorted(os.listdir(folder)):
            if f.endswith(".svg"):
                drawings.setdefault(f[:-4], prefix + "/" + f)
    icons = Icons(eva, material, drawings, table_names(args.names))

    if args.table:
        write_table(args.table, eva, material, drawings)
        return 0
    files = args.scan
    if files is None:
        files = []
        for top in SCANNED:
            for folder, _, names in os.walk(os.path.join(args.root, top)):
                files += [os.path.join(folder, n) for n in names if n.endswith((".qml", ".cpp", ".h"))]
    unknown = []
    if args.scan is None:
        # Every name of the picker's table, too: the service sends them.
        names = os.path.relpath(args.names, args.root)
        unknown += ["%s: %s" % (names, n) for n in sorted(icons.table) if not icons.full(*n.split(".", 1))]
    for path in sorted(files):
        uses = qml_uses(path) if path.endswith(".qml") else cpp_uses(path)
        for line, name, short in uses:
            if name in DEFAULTS:
                ok = True
            elif short:
                ok = is_image(name) or icons.short(name)
            else:
                kind, _, rest = name.partition(".")
                ok = icons.full(kind, rest)
            if not ok:
                unknown.append("%s:%d: %s" % (os.path.relpath(path, args.root), line, name))
    if unknown:
        sys.stderr.write("Icon names that no icon font or kit drawing draws (%d):\n  %s\n"
                         % (len(unknown), "\n  ".join(unknown)))
        return 1
    if args.stamp:
        with open(args.stamp, "w", encoding="utf-8") as f:
            f.write("%d files\n" % len(files))
    return 0


if __name__ == "__main__":
    sys.exit(main())
