#!/usr/bin/python3
"""Makes the game's binary media.

Every module or package beside this file that has a `generate(content_dir)` is a generator. They are deterministic,
so running one again changes nothing unless its source changed.
"""

import argparse
import importlib
import pkgutil
import sys
import time
from pathlib import Path

MEDIA_DIR = Path(__file__).resolve().parent


def module_names():
    return sorted(module.name for module in pkgutil.iter_modules([str(MEDIA_DIR)]) if module.name != "generate")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("names", nargs="*", metavar="NAME", help="the generators to run (default: all)")
    parser.add_argument("--content", type=Path, default=MEDIA_DIR.parents[1] / "content", help="where to write")
    options = parser.parse_args()

    sys.dont_write_bytecode = True
    known = module_names()
    for name in options.names or known:
        generate = getattr(importlib.import_module(name), "generate", None) if name in known else None
        if generate:
            start = time.monotonic()
            generate(options.content)
            print(f"{name}: {time.monotonic() - start:.1f} s")
        elif options.names:
            parser.error(f"there is no generator named '{name}'")


if __name__ == "__main__":
    main()
