"""Keeps the built site self-contained: MathJax is served from the site, and no page loads anything
from the network.

MathJax 2 comes from Debian's ``libjs-mathjax`` (``apt install libjs-mathjax``; another copy can be
named with the environment variable ``TARNEL_MATHJAX_DIR``).  Only what the CommonHTML output of TeX
input needs is copied into ``_static/mathjax`` (about 1.6 MB of the package's 54 MB).

After the build every HTML page and every stylesheet under ``_static`` is scanned: a script,
stylesheet, font, image or ``@import`` fetched over http(s) or from a protocol-relative ``//`` address
fails the build.  Links a reader follows (``<a href>``) are not fetched and are left alone.  The same
check runs on its own over a built site::

    python docs/_ext/offline_assets.py docs/_build/html
"""
from __future__ import annotations

import os
import pathlib
import re
import shutil
import sys

MATHJAX_DIRS = [os.environ.get("TARNEL_MATHJAX_DIR", ""), "/usr/share/javascript/mathjax",
                "/usr/share/mathjax"]
# config/TeX-AMS_CHTML.js loads its jax and extensions from these folders as a page needs them.
MATHJAX_PARTS = ["MathJax.js", "config/TeX-AMS_CHTML.js", "extensions", "jax/input/TeX",
                 "jax/output/CommonHTML", "jax/element", "localization/en", "fonts/HTML-CSS/TeX/woff"]
MATHJAX_PATH = "mathjax/MathJax.js?config=TeX-AMS_CHTML"

# Attributes through which a browser fetches something while showing the page (not <a href>).
_FETCHING_TAG = re.compile(
    r"<(script|link|img|iframe|source|video|audio|embed|object)\b[^>]*?"
    r"\b(src|href|data|srcset)\s*=\s*[\"']?\s*((?:https?:)?//[^\"'\s>]+)", re.IGNORECASE)
_CSS_URL = re.compile(r"(?:@import\s+|url\()\s*[\"']?\s*((?:https?:)?//[^\"')\s]+)", re.IGNORECASE)
_LINK_REL = re.compile(r"\brel\s*=\s*[\"']?([\w\s-]+)", re.IGNORECASE)
# <link rel=...> values that are metadata and fetch nothing
_INERT_RELS = {"canonical", "alternate", "author", "license", "search", "index", "next", "prev", "help"}


def mathjax_source() -> pathlib.Path | None:
    for folder in MATHJAX_DIRS:
        if folder and (pathlib.Path(folder) / "MathJax.js").is_file():
            return pathlib.Path(folder)
    return None


def copy_mathjax(source: pathlib.Path, static: pathlib.Path) -> None:
    target = static / "mathjax"
    for part in MATHJAX_PARTS:
        src, dst = source / part, target / part
        if src.is_dir():
            shutil.copytree(src, dst, dirs_exist_ok=True)  # follows Debian's symbolic links to the fonts
        else:
            dst.parent.mkdir(parents=True, exist_ok=True)
            shutil.copyfile(src, dst)


def remote_fetches(html_dir: pathlib.Path) -> list[str]:
    """'page: address' for every resource a built page or stylesheet would fetch from the network."""
    found = []
    for path in sorted(html_dir.rglob("*")):
        if path.suffix not in (".html", ".css") or not path.is_file():
            continue
        text = path.read_text(encoding="utf-8", errors="replace")
        where = path.relative_to(html_dir).as_posix()
        if path.suffix == ".html":
            # the code a page shows is text, not a fetch
            text = re.sub(r"<pre\b.*?</pre>", "", text, flags=re.DOTALL | re.IGNORECASE)
            for m in _FETCHING_TAG.finditer(text):
                if m.group(1).lower() == "link":
                    rel = _LINK_REL.search(m.group(0))
                    if rel and set(rel.group(1).lower().split()) <= _INERT_RELS:
                        continue
                found.append(f"{where}: {m.group(3)}")
            for style in re.findall(r"<style\b.*?</style>", text, flags=re.DOTALL | re.IGNORECASE):
                found += [f"{where}: {m.group(1)}" for m in _CSS_URL.finditer(style)]
        else:
            found += [f"{where}: {m.group(1)}" for m in _CSS_URL.finditer(text)]
    return found


def builder_inited(app) -> None:
    if app.builder.format != "html":
        return
    source = mathjax_source()
    if source is None:
        from sphinx.errors import ExtensionError
        raise ExtensionError("MathJax not found: install Debian's libjs-mathjax (apt install libjs-mathjax) "
                             "or set TARNEL_MATHJAX_DIR to a MathJax 2 folder")
    if app.config.mathjax_path != MATHJAX_PATH:
        from sphinx.errors import ExtensionError
        raise ExtensionError(f"conf.py must set mathjax_path = {MATHJAX_PATH!r}, the copy this extension serves")
    app._tarnel_mathjax = source


def build_finished(app, exception) -> None:
    if exception is not None or app.builder.format != "html":
        return
    out = pathlib.Path(app.outdir)
    copy_mathjax(app._tarnel_mathjax, out / "_static")
    problems = remote_fetches(out)
    if problems:
        from sphinx.errors import ExtensionError
        shown = "; ".join(problems[:10]) + (f"; and {len(problems) - 10} more" if len(problems) > 10 else "")
        raise ExtensionError(f"pages fetch from the network: {shown}")


def setup(app) -> dict:
    app.connect("builder-inited", builder_inited)
    app.connect("build-finished", build_finished)
    return {"parallel_read_safe": True, "parallel_write_safe": True}


if __name__ == "__main__":
    folder = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "docs/_build/html")
    if not (folder / "index.html").is_file():
        sys.exit(f"no built site at {folder}")
    hits = remote_fetches(folder)
    print("\n".join(hits) or f"{folder}: nothing is fetched from the network")
    sys.exit(1 if hits else 0)
