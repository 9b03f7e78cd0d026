"""Sphinx configuration of the tarnel_stats_rs documentation.

The API reference is written at build time from the imported module (see
_ext/api_pages.py), so build against the module you mean to document:
``PYTHONPATH=build/dev python -m sphinx -W -b html docs docs/_build/html``
for a development build, or plain ``make docs`` for the installed one.
"""
from __future__ import annotations

import pathlib
import sys
import tomllib

import tarnel_stats_rs

DOCS = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(DOCS / "_ext"))

project = "tarnel_stats_rs"
author = "the tarnel_stats_rs developers"
copyright = "the tarnel_stats_rs developers"
# the one version number is the package's own
release = version = tomllib.loads((DOCS.parent / "pyproject.toml").read_text())["project"]["version"]

extensions = [
    "sphinx.ext.autodoc",
    "sphinx.ext.autosummary",
    "sphinx.ext.intersphinx",
    "sphinx.ext.mathjax",
    "numpydoc",
    "sphinx_gallery.gen_gallery",
    "api_pages",
    "bench_page",
    "translation_page",
    "offline_assets",
]

# option strings and error texts are quoted as the module writes them: no curly quotes, no dashes
smartquotes = False

exclude_patterns = ["_build", "**.ipynb_checkpoints", "examples/README.txt"]
default_role = "obj"

# The functions are builtins whose __doc__ is the description; the text signature gives their
# parameters, so autodoc reads it from __text_signature__ rather than from the first docstring line.
autodoc_docstring_signature = False
autodoc_default_options = {"member-order": "bysource"}
autoclass_content = "class"
autosummary_generate = False

# See Also entries link to the SciPy, NumPy, pandas and statsmodels references.  The build is offline, so
# the inventories are files of this repository, written by tools/gen_inventories.py.
intersphinx_mapping = {
    project: (url, str(DOCS / "_inventories" / f"{project}.inv"))
    for project, url in {
        "numpy": "https://numpy.org/doc/stable/",
        "scipy": "https://docs.scipy.org/doc/scipy/",
        "pandas": "https://pandas.pydata.org/docs/",
        "statsmodels": "https://www.statsmodels.org/stable/",
    }.items()
}
intersphinx_timeout = 1

# MathJax 2 is served from the site itself (see _ext/offline_assets.py): the site reads offline.
mathjax_path = "mathjax/MathJax.js?config=TeX-AMS_CHTML"

numpydoc_show_class_members = False
numpydoc_class_members_toctree = False
numpydoc_xref_param_type = False
numpydoc_use_plots = False

html_theme = "pydata_sphinx_theme"
html_title = "tarnel_stats_rs"
html_static_path = ["_static"]
html_css_files = ["custom.css"]
html_theme_options = {
    "navbar_align": "left",
    "show_toc_level": 2,
    "navigation_with_keys": False,
    # wide tables and example code get the whole width
    "secondary_sidebar_items": {
        "api/*": ["page-toc"],
        "user_guide/*": ["page-toc"],
        "user_guide/performance": [],
        "user_guide/translation": [],
        "auto_examples/*": [],
        "index": [],
    },
    "footer_start": ["copyright"],
    "footer_end": ["sphinx-version"],
}
html_sidebars = {"index": [], "user_guide/translation": []}
html_show_sourcelink = False

sphinx_gallery_conf = {
    "examples_dirs": ["examples"],
    "gallery_dirs": ["auto_examples"],
    "filename_pattern": r"/plot_",
    "download_all_examples": False,
    "remove_config_comments": True,
    "within_subsection_order": "FileNameSortKey",
    "matplotlib_animations": False,
    "image_scrapers": ("matplotlib",),
    "reference_url": {},
    "doc_module": ("tarnel_stats_rs",),
    "backreferences_dir": None,
    "show_memory": False,
    "capture_repr": (),
    "plot_gallery": "True",
    "default_thumb_file": None,
    # the run-time table of the examples loads its scripts from a CDN; the examples' times are of no use
    # to a reader
    "write_computation_times": False,
}

# fail loudly on a module that is not the one built from this checkout
assert len(tarnel_stats_rs.__all__) > 0
