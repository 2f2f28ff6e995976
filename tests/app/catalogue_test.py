"""Every catalogue covers every text of the program: lupdate reads the sources afresh, and each
language's catalogue must hold exactly those texts, each translated, with the same placeholders and
with an accelerator wherever the English has one.

Arguments: lupdate, the folder of the program's sources, the folder of the catalogues."""
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET


def messages(path):
    found = {}
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            found[(name, message.findtext("source"))] = message
    return found


def placeholders(text):
    return sorted(set(re.findall(r"%(?:\d+|n)", text)))


def main():
    lupdate, sources, catalogues = sys.argv[1:4]
    with tempfile.TemporaryDirectory() as work:
        fresh = os.path.join(work, "fresh.ts")
        subprocess.run([lupdate, "-silent", "-no-obsolete", "-locations", "none", "-I", os.path.dirname(sources),
                        "-recursive", sources, "-ts", fresh],
                       check=True)
        wanted = set(messages(fresh))
    problems = []
    names = sorted(f for f in os.listdir(catalogues) if f.endswith(".ts"))
    if not names:
        problems.append("no catalogues in " + catalogues)
    for name in names:
        held = messages(os.path.join(catalogues, name))
        for key in sorted(wanted - set(held)):
            problems.append(f"{name}: missing {key}")
        for key in sorted(set(held) - wanted):
            problems.append(f"{name}: no longer in the sources {key}")
        for key in sorted(wanted & set(held)):
            translation = held[key].find("translation")
            forms = [f.text or "" for f in translation.iter("numerusform")] or [translation.text or ""]
            if translation.get("type") in ("unfinished", "vanished", "obsolete") or not all(forms):
                problems.append(f"{name}: not translated {key}")
                continue
            for form in forms:
                if placeholders(form) != placeholders(key[1]) and not (held[key].get("numerus") and
                                                                     placeholders(form) == [p for p in placeholders(key[1]) if p != "%n"]):
                    problems.append(f"{name}: placeholders differ {key} -> {form!r}")
                if re.search(r"&[^& ]", key[1]) and not re.search(r"&[^& ]", form):
                    problems.append(f"{name}: no accelerator {key} -> {form!r}")
    for p in problems:
        print(p)
    print(f"{len(wanted)} texts, {len(names)} catalogues, {len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
