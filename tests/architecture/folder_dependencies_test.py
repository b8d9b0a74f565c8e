#!/usr/bin/env python3
"""Every arrow between the source folders points down the layers: app above editions and super,
those above shell, shell above worksheet, worksheet above bank and platform. An arrow is an
include of a project header, in quotes or in angle brackets, or a link of a CMake target."""

import pathlib
import re
import sys
import tempfile
import unittest

SOURCE = pathlib.Path(sys.argv.pop(1) if len(sys.argv) > 1 else "src")

# The folders each folder may use, besides its own.
MAY_USE = {
    "app": {"editions", "super", "shell", "worksheet", "bank", "platform"},
    "editions": {"shell", "worksheet", "bank", "platform"},
    "super": {"shell", "worksheet", "bank", "platform"},
    "shell": {"worksheet", "bank", "platform"},
    "worksheet": {"bank", "platform"},
    "platform": set(),
    "bank": set(),
}

INCLUDE = re.compile(r'^\s*#\s*include\s*(?:"([^"]+)"|<([^>]+)>)', re.MULTILINE)
TARGET = re.compile(r"\badd_(?:library|executable)\(\s*([\w.-]+)")
LINKS = re.compile(r"\btarget_link_libraries\(\s*([\w.-]+)([^)]*)\)")
LINK_KEYWORDS = {"PUBLIC", "PRIVATE", "INTERFACE"}


def folders_by_header(source):
    """The folders of the headers an include may name: a header's name and every tail of its path."""
    owners = {}
    for folder in MAY_USE:
        for header in (source / folder).rglob("*.h"):
            parts = header.relative_to(source).parts
            for start in range(len(parts)):
                owners.setdefault("/".join(parts[start:]), set()).add(folder)
    return owners


def cmake_files(source, folder):
    return sorted((source / folder).rglob("CMakeLists.txt"))


def without_comments(cmake_text):
    return "\n".join(line.split("#", 1)[0] for line in cmake_text.splitlines())


def folders_by_target(source):
    owners = {}
    for folder in MAY_USE:
        for cmake in cmake_files(source, folder):
            for target in TARGET.findall(without_comments(cmake.read_text(encoding="utf-8"))):
                owners[target] = folder
    return owners


def arrow(folder, homes, where, what):
    """The text of an arrow from `folder` to one of `homes` that the layers forbid, or None."""
    if homes and folder not in homes and not homes & MAY_USE[folder]:
        return f"{where} {what} of {'/'.join(sorted(homes))}"
    return None


def upward_includes(source):
    owners = folders_by_header(source)
    found = []
    for folder in MAY_USE:
        for file in sorted((source / folder).rglob("*")):
            if file.suffix not in {".h", ".cpp"}:
                continue
            for quoted, angled in INCLUDE.findall(file.read_text(encoding="utf-8")):
                included = quoted or angled
                found.append(arrow(folder, owners.get(included, set()), file.relative_to(source), f"includes {included}"))
    return [text for text in found if text]


def upward_links(source):
    owners = folders_by_target(source)
    found = []
    for folder in MAY_USE:
        for cmake in cmake_files(source, folder):
            for target, items in LINKS.findall(without_comments(cmake.read_text(encoding="utf-8"))):
                for item in items.split():
                    if item in LINK_KEYWORDS or item not in owners:
                        continue
                    homes = {owners[item]}
                    found.append(arrow(owners.get(target, folder), homes, cmake.relative_to(source), f"links {target} to {item}"))
    return [text for text in found if text]


class FolderDependencies(unittest.TestCase):
    def test_the_layers_are_all_there(self):
        for folder in MAY_USE:
            self.assertTrue((SOURCE / folder).is_dir(), folder)

    def test_no_folder_includes_a_header_of_a_folder_above_it(self):
        self.assertEqual(upward_includes(SOURCE), [])

    def test_no_folder_links_a_target_of_a_folder_above_it(self):
        self.assertEqual(upward_links(SOURCE), [])


class ArrowsFound(unittest.TestCase):
    """The checks on a small tree: worksheet reaching up into app in each way an arrow is made."""

    FILES = {
        "app/main_window/main_window.h": "#pragma once\n",
        "app/CMakeLists.txt": "add_library(app_main_window STATIC main_window.cpp)\n",
        "worksheet/build/quoted.cpp": '#include "main_window.h"\n',
        "worksheet/build/angled.cpp": "#include <main_window/main_window.h>\n#include <vector>\n",
        "worksheet/build/CMakeLists.txt": (
            "# target_link_libraries(worksheet_build PUBLIC app_main_window) as a comment is no link\n"
            "add_library(worksheet_build STATIC quoted.cpp)\n"
            "target_link_libraries(worksheet_build\n  PUBLIC Qt6::Core\n  PRIVATE app_main_window)\n"
        ),
        "worksheet/items.h": "#pragma once\n",
        "worksheet/CMakeLists.txt": "add_library(worksheet_items STATIC items.cpp)\n",
        "app/main_window/main_window.cpp": '#include "main_window.h"\n#include <items.h>\n',
        "app/main_window/CMakeLists.txt": "target_link_libraries(app_main_window PUBLIC worksheet_items)\n",
    }

    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.source = pathlib.Path(self.folder.name)
        for folder in MAY_USE:
            (self.source / folder).mkdir()
        for name, text in self.FILES.items():
            (self.source / name).parent.mkdir(parents=True, exist_ok=True)
            (self.source / name).write_text(text, encoding="utf-8")

    def tearDown(self):
        self.folder.cleanup()

    def test_includes_in_quotes_and_in_angle_brackets_are_found(self):
        self.assertEqual(
            upward_includes(self.source),
            [
                "worksheet/build/angled.cpp includes main_window/main_window.h of app",
                "worksheet/build/quoted.cpp includes main_window.h of app",
            ],
        )

    def test_a_link_is_found(self):
        self.assertEqual(
            upward_links(self.source),
            ["worksheet/build/CMakeLists.txt links worksheet_build to app_main_window of app"],
        )


if __name__ == "__main__":
    unittest.main()
