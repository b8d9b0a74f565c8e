#!/usr/bin/env python3
"""Every include between the source folders points down the layers: app above editions and
super, those above shell, shell above worksheet, worksheet above bank and platform."""

import pathlib
import re
import sys
import unittest

SOURCE = pathlib.Path(sys.argv.pop(1) if len(sys.argv) > 1 else "src")

# The folders each folder may include headers of, besides its own.
MAY_USE = {
    "app": {"editions", "super", "shell", "worksheet", "bank", "platform"},
    "editions": {"shell", "worksheet", "bank", "platform"},
    "super": {"shell", "worksheet", "bank", "platform"},
    "shell": {"worksheet", "bank", "platform"},
    "worksheet": {"bank", "platform"},
    "platform": set(),
    "bank": set(),
}

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


def headers_by_folder():
    owners = {}
    for folder in MAY_USE:
        for header in (SOURCE / folder).rglob("*.h"):
            owners.setdefault(header.name, set()).add(folder)
            owners.setdefault(str(header.relative_to(SOURCE / folder)), set()).add(folder)
    return owners


def upward_includes():
    owners = headers_by_folder()
    found = []
    for folder, allowed in MAY_USE.items():
        for source in sorted((SOURCE / folder).rglob("*")):
            if source.suffix not in {".h", ".cpp"}:
                continue
            for included in INCLUDE.findall(source.read_text(encoding="utf-8")):
                homes = owners.get(included, set()) | owners.get(pathlib.Path(included).name, set())
                if homes and folder not in homes and not homes & allowed:
                    found.append(f"{source.relative_to(SOURCE)} includes {included} of {'/'.join(sorted(homes))}")
    return found


class FolderDependencies(unittest.TestCase):
    def test_the_layers_are_all_there(self):
        for folder in MAY_USE:
            self.assertTrue((SOURCE / folder).is_dir(), folder)

    def test_no_folder_includes_a_header_of_a_folder_above_it(self):
        self.assertEqual(upward_includes(), [])


if __name__ == "__main__":
    unittest.main()
