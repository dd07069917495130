#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Assembles the static site: the page's files, the compiled module, a copy
of the module embedded in a script for pages opened from disk (where a
browser refuses to fetch it), the window font and the service worker's list
of what to keep for offline use; then a zip of the site."""
import argparse
import base64
import hashlib
import pathlib
import shutil
import zipfile

from fontTools import subset
from fontTools.ttLib import TTFont

# The font is Liberation Sans cut down to the characters the windows show.
# The font's licence reserves the name Liberation for the unchanged fonts,
# so the cut-down one carries a name of its own.
FAMILY = "Quirvantor Sans"
CHARACTERS = "U+0020-007E,U+00A0-00FF,U+2013-2014,U+2018-201E,U+2026,U+20AC"


def cut_font(source, target):
    options = subset.Options()
    options.flavor = "woff2"
    options.layout_features = ["kern"]
    options.name_IDs = ["*"]
    options.notdef_outline = True
    font = TTFont(source)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=subset.parse_unicodes(CHARACTERS))
    subsetter.subset(font)
    for record in font["name"].names:
        text = record.toUnicode()
        renamed = text.replace("Liberation Sans", FAMILY).replace("LiberationSans", FAMILY.replace(" ", ""))
        if renamed != text:
            record.string = renamed
    font.flavor = "woff2"
    font.save(target)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--page", type=pathlib.Path, required=True)
    parser.add_argument("--module", type=pathlib.Path, required=True)
    parser.add_argument("--icon", type=pathlib.Path, required=True)
    parser.add_argument("--fonts", type=pathlib.Path, nargs=2, required=True)
    parser.add_argument("--version", required=True)
    parser.add_argument("--out", type=pathlib.Path, required=True)
    parser.add_argument("--zip", type=pathlib.Path, required=True)
    args = parser.parse_args()

    out = args.out
    if out.exists():
        shutil.rmtree(out)
    out.mkdir(parents=True)
    for name in ("index.html", "page.js", "style.css", "manifest.webmanifest"):
        shutil.copy(args.page / name, out / name)
    shutil.copy(args.module / "quirvantor.js", out / "quirvantor.js")
    shutil.copy(args.module / "quirvantor.wasm", out / "quirvantor.wasm")
    shutil.copy(args.icon, out / "icon.svg")
    cut_font(args.fonts[0], out / "sans.woff2")
    cut_font(args.fonts[1], out / "sans-bold.woff2")
    shutil.copy("/usr/share/doc/fonts-liberation2/copyright", out / "font-licence.txt")
    wasm = (out / "quirvantor.wasm").read_bytes()
    embedded = {"quirvantorWasm": wasm, "quirvantorSans": (out / "sans.woff2").read_bytes(),
                "quirvantorSansBold": (out / "sans-bold.woff2").read_bytes()}
    (out / "quirvantor-embedded.js").write_text(
        "// The module and the font for pages opened from disk, where they cannot be fetched.\n" +
        "".join(f'self.{name} = "{base64.b64encode(data).decode()}";\n' for name, data in embedded.items()))

    # What the service worker keeps: everything a page served over HTTP
    # loads; the embedded copies stay out. The cache
    # is named after the files, so that a new build replaces the old one.
    kept = ["./", "index.html", "page.js", "style.css", "quirvantor.js", "quirvantor.wasm", "sans.woff2",
            "sans-bold.woff2", "icon.svg", "manifest.webmanifest"]
    digest = hashlib.sha256()
    for name in kept[1:]:
        digest.update((out / name).read_bytes())
    worker = (args.page / "sw.js").read_text()
    worker = worker.replace("@CACHE@", f"quirvantor-{args.version}-{digest.hexdigest()[:12]}")
    worker = worker.replace("@FILES@", ", ".join(f'"{name}"' for name in kept))
    (out / "sw.js").write_text(worker)

    args.zip.unlink(missing_ok=True)
    with zipfile.ZipFile(args.zip, "w", zipfile.ZIP_DEFLATED, compresslevel=9) as archive:
        for path in sorted(out.iterdir()):
            archive.write(path, f"quirvantor-{args.version}/{path.name}")


if __name__ == "__main__":
    main()
