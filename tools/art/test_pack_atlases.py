#!/usr/bin/python3
"""The asset step on a small made-up art cache: it packs what the tables name, and refuses a
missing source file (naming it), two heroes that look alike, two rows of a list with the same
icon and tint, and an icon the set does not have.

    /usr/bin/python3 tools/art/test_pack_atlases.py
"""
import json
import os
import shutil
import sys
import tempfile
import unittest

from PIL import Image

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import pack_atlases  # noqa: E402

SQUARE = '<path fill="currentColor" d="M64 64h384v384H64z"/>'
DISC = '<circle fill="currentColor" cx="256" cy="256" r="200"/>'
ICON_TABLES = [name for name, _, _ in pack_atlases.ICON_LISTS]


class PackAtlases(unittest.TestCase):
    def setUp(self):
        self.root = tempfile.mkdtemp()
        self.art = os.path.join(self.root, "art")
        self.tables = os.path.join(self.root, "tables")
        self.out = os.path.join(self.root, "out")
        mods = os.path.join(self.art, "flare-game/mods/fantasycore")
        os.makedirs(os.path.join(mods, "images/portraits"))
        os.makedirs(os.path.join(mods, "images/enemies"))
        os.makedirs(os.path.join(mods, "animations/enemies"))
        Image.new("RGBA", (320, 320), (200, 150, 100, 255)).save(os.path.join(mods, "images/portraits/male01.png"))
        sheet = Image.new("RGBA", (64, 64), (0, 0, 0, 0))
        sheet.paste((90, 200, 90, 255), (10, 10, 40, 50))
        sheet.save(os.path.join(mods, "images/enemies/goblin.png"))
        with open(os.path.join(mods, "animations/enemies/goblin.txt"), "w") as f:
            f.write("image=images/enemies/goblin.png\n\n[stance]\nframes=1\nframe=0,5,8,8,36,46,0,0\n")
        os.makedirs(os.path.join(self.art, "game-icons/package"))
        with open(os.path.join(self.art, "game-icons/package/icons.json"), "w") as f:
            json.dump({"width": 512, "height": 512, "icons": {"square": {"body": SQUARE}, "disc": {"body": DISC}}}, f)
        os.makedirs(self.tables)
        self.write("heroes", "id\tjob\tportrait\tcrop\ttint\treason",
                   ["1\t战士\tfantasycore/images/portraits/male01.png\t0,0,320\t-\tarmour",
                    "2\t盗贼\tfantasycore/images/portraits/male01.png\t40,20,240\t#3a3f6a/0.4\thood"])
        self.write("bosses", "picture\tsprite\tdirection\ttint\tscale\treason",
                   ["0\tfantasycore/goblin\t-\t-\t0.7\tweak", "1\tfantasycore/goblin\t-\t#ff6060/0.3\t1\tred"])
        for name in ICON_TABLES:
            self.write(name, "id\tname\ticon\ttint\treason", ["1\tx\tsquare\tred\tplain", "2\ty\tdisc\tred\tround"])

    def tearDown(self):
        shutil.rmtree(self.root)

    def write(self, name, header, rows):
        with open(os.path.join(self.tables, name + ".tsv"), "w", encoding="utf-8") as f:
            f.write("# AUTHORED CONTENT: a test's\n" + header + "\n" + "\n".join(rows) + "\n")

    def run_step(self, *extra):
        args = ["--art", self.art, "--tables", self.tables, "--out", self.out, *extra]
        return pack_atlases.main(args)

    def test_packs_every_row_at_its_sizes(self):
        self.assertEqual(self.run_step(), 0)
        with open(os.path.join(self.out, "index.tsv")) as f:
            rows = [line.rstrip("\n").split("\t") for line in f if not line.startswith("#")]
        sizes = {}
        for key, atlas, x, y, w, h, tint, scale in rows:
            sizes.setdefault(key, set()).add(int(w))
            image = Image.open(os.path.join(self.out, atlas))
            self.assertLessEqual(int(x) + int(w), image.width)
            self.assertLessEqual(int(y) + int(h), image.height)
        self.assertEqual(sizes["hero/1"], set(pack_atlases.HERO_SIZES))
        self.assertEqual(sizes["skill/1"], set(pack_atlases.ICON_SIZES))
        self.assertEqual(sizes["currency/2"], set(pack_atlases.ICON_SIZES))
        # The enemy fills its share of the boss's square; the tinted copy is baked apart.
        boss = {r[0]: r for r in rows if r[0].startswith("boss/")}
        self.assertEqual(max(int(boss["boss/0"][4]), int(boss["boss/0"][5])), round(pack_atlases.BOSS_BOX * 0.7))
        self.assertNotEqual(boss["boss/0"][2:4], boss["boss/1"][2:4])
        # A light rim lies just outside the enemy's body, so that a dark one reads on the dark ground.
        _, atlas, x, y, w, h, _, _ = boss["boss/0"]
        enemies = Image.open(os.path.join(self.out, atlas)).convert("RGBA")
        beside = enemies.getpixel((int(x) + pack_atlases.BOSS_RIM - 1, int(y) + int(h) // 2))
        self.assertGreater(beside[3], 40)
        self.assertGreater(min(beside[:3]), 200)
        # Flare and game-icons pictures never share an atlas; each atlas has its licence note.
        for key, atlas, *_ in rows:
            self.assertTrue(atlas.startswith("flare-") == (key.startswith("hero/") or key.startswith("boss/")), key)
        for atlas in {r[1] for r in rows}:
            with open(os.path.join(self.out, atlas[:-4] + ".LICENSE.txt")) as f:
                note = f.read()
            self.assertIn("CC-BY-SA 3.0" if atlas.startswith("flare-") else "CC BY 3.0", note)
        with open(os.path.join(self.out, "credits.txt")) as f:
            credits = f.read()
        self.assertIn("credit\tFlare: Clint Bellanger and others", credits)
        self.assertIn("credit\tGame Icons (game-icons.net contributors)", credits)
        self.assertIn("portraits\t1: male01.png", credits)

    def test_a_missing_source_file_is_named(self):
        os.remove(os.path.join(self.art, "flare-game/mods/fantasycore/images/portraits/male01.png"))
        with self.assertRaises(pack_atlases.TableError) as e:
            list(pack_atlases.hero_pictures(self.art, pack_atlases.read_table(self.tables, "heroes")))
        self.assertIn("fantasycore/images/portraits/male01.png", str(e.exception))
        self.assertEqual(self.run_step(), 1)
        self.assertFalse(os.path.exists(os.path.join(self.out, "index.tsv")))

    def test_refuses_what_the_tables_must_not_hold(self):
        cases = [
            ("heroes", "id\tjob\tportrait\tcrop\ttint\treason",
             ["1\t战士\tfantasycore/images/portraits/male01.png\t0,0,320\t-\tarmour",
              "2\t盗贼\tfantasycore/images/portraits/male01.png\t0,0,320\t-\tsame"], "looks like hero 1"),
            ("skills", "id\tname\ticon\ttint\treason", ["1\tx\tsquare\tred\tplain", "2\ty\tsquare\tred\ttwin"],
             "shares icon and tint with 1"),
            ("skills", "id\tname\ticon\ttint\treason", ["1\tx\tnothing-like-it\tred\tplain"], "no icon 'nothing-like-it'"),
            ("skills", "id\tname\ticon\ttint\treason", ["1\tx\tsquare\tpuce\tplain"], "tint 'puce'"),
            ("skills", "id\tname\ticon\ttint\treason", ["1\tx\tsquare\tred\ttwo words"], "one word"),
            ("bosses", "picture\tsprite\tdirection\ttint\tscale\treason", ["1\tfantasycore/goblin\t3\t-\t1\tback"],
             "no standing frame facing 3"),
        ]
        for table, header, rows, message in cases:
            with self.subTest(message):
                self.tearDown()
                self.setUp()
                self.write(table, header, rows)
                with self.assertRaises(pack_atlases.TableError) as e:
                    heroes = pack_atlases.read_table(self.tables, "heroes")
                    list(pack_atlases.hero_pictures(self.art, heroes))
                    list(pack_atlases.boss_pictures(self.art, pack_atlases.read_table(self.tables, "bosses")))
                    pack_atlases.icon_rows(self.tables, pack_atlases.icon_bodies(self.art)[0])
                self.assertIn(message, str(e.exception))
                self.assertEqual(self.run_step("--check"), 1)


if __name__ == "__main__":
    unittest.main()
