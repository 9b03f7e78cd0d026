"""Render pages of the built site to PNG with headless Chromium, to look at them as a reader would.

    python docs/screenshots.py [--out DIR] [page.html ...]

Without pages: the home page, the API index, one function's page, the performance page and one
gallery page of docs/_build/html.  Needs Debian's
``chromium`` (apt install chromium).
"""
from __future__ import annotations

import argparse
import pathlib
import shutil
import subprocess
import sys
import tempfile

HTML = pathlib.Path(__file__).resolve().parent / "_build" / "html"
PAGES = {
    "home": ("index.html", 1400),
    "api_index": ("api/index.html", 2000),
    "api_bootstrap_bca_ci": ("api/generated/bootstrap_bca_ci.html", 2400),
    "performance": ("user_guide/performance.html", 2400),
    "gallery_bootstrap_intervals": ("auto_examples/plot_bootstrap_intervals.html", 3000),
}


def chromium() -> str:
    for name in ("chromium", "chromium-browser", "google-chrome"):
        path = shutil.which(name)
        if path:
            return path
    sys.exit("no chromium on PATH: apt install chromium")


def render(page: pathlib.Path, png: pathlib.Path, height: int, width: int = 1280) -> None:
    with tempfile.TemporaryDirectory() as profile:  # a throw-away profile: no state between renders
        subprocess.run([chromium(), "--headless", "--no-sandbox", "--disable-gpu", "--hide-scrollbars",
                        f"--user-data-dir={profile}", f"--window-size={width},{height}",
                        "--virtual-time-budget=3000", f"--screenshot={png}", page.as_uri()],
                       check=True, capture_output=True, timeout=120)


def main(argv: list[str]) -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", type=pathlib.Path, default=HTML.parent / "screenshots")
    parser.add_argument("--height", type=int, default=None, help="window height in pixels")
    parser.add_argument("pages", nargs="*", help="pages relative to docs/_build/html")
    args = parser.parse_args(argv)
    pages = ({pathlib.Path(p).with_suffix("").as_posix().replace("/", "_"): (p, args.height or 2000)
              for p in args.pages} or PAGES)
    args.out.mkdir(parents=True, exist_ok=True)
    for name, (page, height) in pages.items():
        source = HTML / page
        if not source.exists():
            sys.exit(f"{source} does not exist: build the site first (make docs)")
        png = args.out / f"{name}.png"
        render(source, png, args.height or height)
        print(png)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
