#!/usr/bin/env python3
"""Runs Qt's qmltyperegistrar on a module's metatypes with every class name fully qualified.

  qml_type_names.py <qmltyperegistrar> <its arguments...>

moc records a base class or a property type as the header spells it (`presenter::PageController`
inside namespace velmar). Qt 6.4's registrar matches those names against the other modules'
classes only when spelled in full, so it drops the base (a page controller would not be a QObject
to qmllint) and leaves the type unknown. This resolves each name the way C++ looks it up, from the
innermost enclosing scope outwards, against the classes of the module and of its foreign types,
and hands the registrar the resolved copy. Names it cannot resolve stay as they are.
"""
import json
import os
import re
import subprocess
import sys

IDENT = re.compile(r"(?<![\w:])(::)?[A-Za-z_]\w*(?:::[A-Za-z_]\w*)*")


def load(path):
    try:
        with open(path, encoding="utf-8") as f:
            return json.load(f)
    except (OSError, ValueError):
        return []


def class_names(entries, known):
    for entry in entries:
        for key in ("classes", "gadgets", "namespaces"):
            for c in entry.get(key, []) or []:
                name = c.get("qualifiedClassName")
                if name:
                    known.add(name)
                    for e in c.get("enums", []) or []:
                        known.add(name + "::" + e.get("name", ""))


def resolver(known):
    def resolve(name, scope):
        bare = name[2:] if name.startswith("::") else name
        if bare in known or name.startswith("::"):
            return bare
        for i in range(len(scope), 0, -1):
            candidate = "::".join(scope[:i] + [bare])
            if candidate in known:
                return candidate
        return name

    def resolve_type(text, scope):
        return IDENT.sub(lambda m: resolve(m.group(0), scope), text)

    return resolve, resolve_type


def fix(entries, known):
    resolve, resolve_type = resolver(known)
    for entry in entries:
        for key in ("classes", "gadgets", "namespaces"):
            for c in entry.get(key, []) or []:
                scope = c.get("qualifiedClassName", "").split("::")
                outer = scope[:-1]
                for s in c.get("superClasses", []) or []:
                    s["name"] = resolve(s["name"], outer)
                for p in c.get("properties", []) or []:
                    if "type" in p:
                        p["type"] = resolve_type(p["type"], scope)
                for kind in ("methods", "signals", "slots", "constructors"):
                    for m in c.get(kind, []) or []:
                        if "returnType" in m:
                            m["returnType"] = resolve_type(m["returnType"], scope)
                        for a in m.get("arguments", []) or []:
                            if "type" in a:
                                a["type"] = resolve_type(a["type"], scope)
    return entries


def main(argv):
    registrar, args = argv[1], argv[2:]
    foreign, expanded = [], []
    for a in args:
        if a.startswith("@"):
            with open(a[1:], encoding="utf-8") as f:
                expanded.extend(line.strip() for line in f if line.strip())
        else:
            expanded.append(a)
    for a in expanded:
        if a.startswith("--foreign-types="):
            foreign.extend(p for p in a.split("=", 1)[1].split(",") if p)

    inputs = []
    skip = False
    for i, a in enumerate(expanded):
        if skip:
            skip = False
            continue
        if a in ("-o", "--import-name", "--major-version", "--minor-version", "--namespace",
                 "--past-major-version", "--generate-qmltypes"):
            skip = True
        elif not a.startswith("-") and a.endswith(".json"):
            inputs.append(i)

    known = set()
    for path in foreign + [expanded[i] for i in inputs]:
        class_names(load(path), known)
    for i in inputs:
        source = expanded[i]
        resolved = os.path.splitext(source)[0] + ".resolved.json"
        text = json.dumps(fix(load(source), known), indent=1)
        old = None
        if os.path.exists(resolved):
            with open(resolved, encoding="utf-8") as f:
                old = f.read()
        if text != old:
            with open(resolved, "w", encoding="utf-8") as f:
                f.write(text)
        expanded[i] = resolved
    status = subprocess.call([registrar] + expanded)
    if status == 0:
        declare_qdate(expanded, [expanded[i] for i in inputs])
    return status


# Qt 6.4's builtin types declare QDateTime but not QDate, so qmllint leaves every QDate
# property untyped. QML sees a QDate as a JavaScript Date, which this declaration says; it
# goes only into type files of modules whose own classes use QDate.
QDATE = """    Component {
        file: "qdatetime.h"
        name: "QDate"
        accessSemantics: "value"
        extension: "Date"
    }
"""


def declare_qdate(args, sources):
    out = next((a.split("=", 1)[1] for a in args if a.startswith("--generate-qmltypes=")), None)
    if out is None and "--generate-qmltypes" in args[:-1]:
        out = args[args.index("--generate-qmltypes") + 1]
    if out is None:
        return
    if not any(re.search(r'"(type|returnType)": "QDate"', open(p, encoding="utf-8").read()) for p in sources):
        return
    with open(out, encoding="utf-8") as f:
        text = f.read()
    if 'name: "QDate"' in text:
        return
    end = text.rstrip().rfind("}")
    with open(out, "w", encoding="utf-8") as f:
        f.write(text[:end] + QDATE + text[end:])


if __name__ == "__main__":
    sys.exit(main(sys.argv))
