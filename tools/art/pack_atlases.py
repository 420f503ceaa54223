#!/usr/bin/python3
"""Packs the game's pictures from the fetched art sets into texture atlases.

    pack_atlases.py --art CACHE --tables tools/art/tables --out DIR [--check]

CACHE is the folder scripts/art_fetch.sh fills (flare-game/ and game-icons/ in it). The tables
(one per kind, authored content) say which source picture serves which hero, boss, skill,
treasure, artifact, summon, currency and effect, with its crop and tint. The step writes into
DIR:
  flare-*.png        portraits and enemies cut from flare-game (CC-BY-SA 3.0 or later),
  icons-*.png        white game-icons silhouettes (CC BY 3.0), one atlas per page of the game,
  <atlas>.LICENSE.txt beside every atlas: its set, authors, licence and what was changed,
  index.tsv          where every picture lies (the game reads it),
  credits.txt        the credits panel's text, written from the tables so that it cannot drift.
--check validates the tables against the sources and writes nothing. A table error or a source
file the packages lack stops the step with a message naming the file.

Needs Debian's python3-pil and librsvg2-bin (rsvg-convert).
"""
import argparse
import io
import json
import os
import subprocess
import sys
from dataclasses import dataclass, field

from PIL import Image, ImageFilter, ImageOps

HERO_SIZES = (64, 128)      # list and battle size at 1x and 2x
ICON_SIZES = (16, 32, 64)   # text size at 1x; list size at 1x (text at 2x); list size at 2x
BOSS_BOX = 130              # the boss's square in the battle, in logical units
BOSS_RIM = 4                # the light rim around an enemy, in pixels of its square
ATLAS_WIDTH = 1024

# The icon plates' colours: dark enough that the white silhouette reads on every one of them.
TINTS = {
    "red": "9a2b2b", "orange": "a4521c", "amber": "86650f", "olive": "5f6b1f", "green": "2f7a3a",
    "teal": "1d6f6c", "cyan": "1f6488", "blue": "2a4f9a", "indigo": "43399a", "violet": "6a3290",
    "magenta": "8a2a6e", "rose": "9a3050", "brown": "6b4a2e", "slate": "4a5568", "steel": "3b4a5a",
    "black": "2a2a30",
}

# The icon lists: table, index key prefix (a row's id follows it), the atlas it goes into.
ICON_LISTS = (
    ("skills", "skill", "icons-skills"),
    ("artifacts", "artifact", "icons-artifacts"),
    ("artifacts_sp", "", "icons-artifacts"),
    ("treasures", "treasure", "icons-treasures"),
    ("summons", "summon", "icons-summons"),
    ("summon_actives", "summonactive", "icons-summons"),
    ("blue_magic", "bluemagic", "icons-summons"),
    ("actives", "active", "icons-common"),
    ("currencies", "currency", "icons-common"),
    ("boxes", "box", "icons-common"),
    ("effects", "effect", "icons-common"),
)

FLARE = {
    "set": "Flare (flare-game)",
    "credit": "Flare: Clint Bellanger and others",
    "licence": "CC-BY-SA 3.0 or later",
    "url": "https://creativecommons.org/licenses/by-sa/3.0/",
    "home": "https://flarerpg.org/",
    "changes": "cropped, scaled and tinted; enemies cut from their sprite sheets and set on a light rim",
}
ICONS = {
    "set": "Game Icons (game-icons)",
    "credit": "Game Icons (game-icons.net contributors)",
    "licence": "CC BY 3.0",
    "url": "https://creativecommons.org/licenses/by/3.0/",
    "home": "https://game-icons.net/",
    "changes": "rendered as white silhouettes, scaled and set on coloured plates",
}


class TableError(Exception):
    pass


@dataclass
class Table:
    name: str
    header: list
    rows: list = field(default_factory=list)  # (line number, {column: value})


def read_table(directory, name):
    path = os.path.join(directory, name + ".tsv")
    if not os.path.exists(path):
        raise TableError(f"missing table {path}")
    table = None
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            cells = line.split("\t")
            if table is None:
                table = Table(name, cells)
                continue
            if len(cells) != len(table.header):
                raise TableError(f"{path}:{number}: {len(cells)} columns, the header has {len(table.header)}")
            row = dict(zip(table.header, cells))
            if not row.get("reason") or " " in row["reason"]:
                raise TableError(f"{path}:{number}: the reason must be one word")
            table.rows.append((number, row))
    if table is None:
        raise TableError(f"{path}: no header")
    ids = [row[table.header[0]] for _, row in table.rows]
    duplicates = sorted({i for i in ids if ids.count(i) > 1})
    if duplicates:
        raise TableError(f"{path}: ids listed twice: {', '.join(duplicates)}")
    return table


def source(art, relative, where):
    """The path of a file of the fetched packages; a missing one stops the step, naming it."""
    path = os.path.join(art, relative)
    if not os.path.isfile(path):
        raise TableError(f"missing source file {relative} (named by {where}); run scripts/art_fetch.sh")
    return path


def parse_tint(text, where):
    """'-' or #rrggbb/strength -> None or ((r, g, b), strength)."""
    if text == "-":
        return None
    try:
        colour, strength = text.split("/")
        rgb = tuple(int(colour[k:k + 2], 16) for k in (1, 3, 5))
        s = float(strength)
        if not colour.startswith("#") or len(colour) != 7 or not 0 < s <= 1:
            raise ValueError
    except ValueError:
        raise TableError(f"{where}: tint '{text}' is not '-' or #rrggbb/strength (0..1]")
    return rgb, s


def toned(picture, tint):
    """The picture toned towards a colour: its grey ramp through the colour, mixed in by strength."""
    if tint is None:
        return picture
    rgb, strength = tint
    alpha = picture.getchannel("A")
    ramp = ImageOps.colorize(ImageOps.grayscale(picture.convert("RGB")), (0, 0, 0), (255, 255, 255), mid=rgb)
    mixed = Image.blend(picture.convert("RGB"), ramp, strength)
    mixed.putalpha(alpha)
    return mixed


# ---- Flare: portraits and enemies.

def hero_pictures(art, table):
    seen = {}
    for number, row in table.rows:
        where = f"heroes.tsv:{number}"
        path = source(art, "flare-game/mods/" + row["portrait"], where)
        try:
            x, y, side = (int(v) for v in row["crop"].split(","))
        except ValueError:
            raise TableError(f"{where}: crop '{row['crop']}' is not x,y,side")
        tint = parse_tint(row["tint"], where)
        look = (row["portrait"], row["crop"], row["tint"])
        if look in seen:
            raise TableError(f"{where}: hero {row['id']} looks like hero {seen[look]} (same portrait, crop and tint)")
        seen[look] = row["id"]
        picture = Image.open(path).convert("RGBA")
        if x < 0 or y < 0 or x + side > picture.width or y + side > picture.height:
            raise TableError(f"{where}: crop {row['crop']} leaves the {picture.width}x{picture.height} portrait")
        cut = toned(picture.crop((x, y, x + side, y + side)), tint)
        for size in HERO_SIZES:
            yield f"hero/{row['id']}", cut.resize((size, size), Image.LANCZOS), "-", 1.0


def standing_frame(art, sprite, direction, where):
    """The first standing frame of a flare enemy facing `direction`, cut from its sprite sheet."""
    mod, name = sprite.split("/", 1)
    frames = source(art, f"flare-game/mods/{mod}/animations/enemies/{name}.txt", where)
    image, section, rect = None, None, None
    with open(frames, encoding="utf-8") as f:
        for line in f:
            line = line.strip()
            if line.startswith("image="):
                image = line[len("image="):]
            elif line.startswith("["):
                section = line
            elif section == "[stance]" and line.startswith("frame="):
                parts = [int(v) for v in line[len("frame="):].split(",")]
                if parts[0] == 0 and parts[1] == direction:
                    rect = parts[2:6]
    if image is None or rect is None:
        raise TableError(f"{where}: {frames} has no standing frame facing {direction}")
    # An enemy of the campaign may use the core's sheet.
    sheet = None
    for m in (mod, "fantasycore"):
        candidate = os.path.join(art, "flare-game/mods", m, image)
        if os.path.isfile(candidate):
            sheet = candidate
            break
    if sheet is None:
        raise TableError(f"missing source file flare-game/mods/{mod}/{image} (named by {frames}, {where})")
    x, y, w, h = rect
    return Image.open(sheet).convert("RGBA").crop((x, y, x + w, y + h))


def with_rim(frame):
    """The enemy on a soft light rim, so that a dark one still reads on the dark battle ground.
    The rim follows the body only: the sheets' shadows are half transparent and get none."""
    picture = Image.new("RGBA", (frame.width + 2 * BOSS_RIM, frame.height + 2 * BOSS_RIM), (0, 0, 0, 0))
    picture.paste(frame, (BOSS_RIM, BOSS_RIM))
    body = picture.getchannel("A").point(lambda v: 255 if v > 200 else 0)
    rim = body.filter(ImageFilter.MaxFilter(5)).filter(ImageFilter.GaussianBlur(1.5)).point(lambda v: v * 55 // 100)
    halo = Image.new("RGBA", picture.size, (225, 230, 255, 0))
    halo.putalpha(rim)
    return Image.alpha_composite(halo, picture)


def boss_pictures(art, table):
    baked = {}
    for number, row in table.rows:
        where = f"bosses.tsv:{number}"
        direction = 5 if row["direction"] == "-" else int(row["direction"])
        scale = float(row["scale"])
        if not 0.3 <= scale <= 1:
            raise TableError(f"{where}: scale {scale} is outside 0.3..1")
        look = (row["sprite"], direction, row["tint"], row["scale"])
        if look not in baked:
            frame = toned(standing_frame(art, row["sprite"], direction, where), parse_tint(row["tint"], where))
            frame = frame.crop(frame.getbbox() or (0, 0, frame.width, frame.height))
            box = round(BOSS_BOX * scale) - 2 * BOSS_RIM
            factor = box / max(frame.width, frame.height)
            frame = frame.resize((max(1, round(frame.width * factor)), max(1, round(frame.height * factor))),
                                 Image.LANCZOS)
            baked[look] = with_rim(frame)
        # The baked picture is shared by every index that shows it; the scale tells its share of the square.
        yield f"boss/{row['picture']}", baked[look], "-", scale, look


# ---- game-icons: silhouettes.

def icon_bodies(art):
    path = source(art, "game-icons/package/icons.json", "the icon tables")
    with open(path, encoding="utf-8") as f:
        data = json.load(f)
    return data["icons"], data.get("width", 512), data.get("height", 512)


def render_icons(names, bodies, box, size):
    """Every named icon rendered white at `size` pixels, in one rsvg-convert run over a grid."""
    columns = 32
    rows = (len(names) + columns - 1) // columns
    parts = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{columns * size}" height="{rows * size}" color="#ffffff">']
    for k, name in enumerate(names):
        x, y = (k % columns) * size, (k // columns) * size
        body = bodies[name]["body"].replace("currentColor", "#ffffff")
        parts.append(f'<g transform="translate({x} {y}) scale({size / box[0]} {size / box[1]})">{body}</g>')
    parts.append("</svg>")
    try:
        png = subprocess.run(["rsvg-convert", "--format=png"], input="".join(parts).encode(), capture_output=True,
                             check=True).stdout
    except FileNotFoundError:
        raise TableError("rsvg-convert is missing (Debian's librsvg2-bin; scripts/setup.sh installs it)")
    sheet = Image.open(io.BytesIO(png)).convert("RGBA")
    out = {}
    for k, name in enumerate(names):
        x, y = (k % columns) * size, (k // columns) * size
        cell = sheet.crop((x, y, x + size, y + size))
        # White silhouettes: only the coverage matters.
        white = Image.new("LA", (size, size), (255, 0))
        white.putalpha(cell.getchannel("A"))
        out[name] = white
    return out


def icon_rows(tables_dir, bodies):
    """(key, icon, tint hex, atlas, table name, row) of every icon row, checked."""
    rows = []
    for table_name, prefix, atlas in ICON_LISTS:
        table = read_table(tables_dir, table_name)
        pairs = {}
        for number, row in table.rows:
            where = f"{table_name}.tsv:{number}"
            if row["icon"] not in bodies:
                raise TableError(f"{where}: the game-icons set has no icon '{row['icon']}'")
            if row["tint"] not in TINTS:
                raise TableError(f"{where}: tint '{row['tint']}' is not one of {', '.join(TINTS)}")
            pair = (row["icon"], row["tint"])
            if pair in pairs:
                raise TableError(f"{where}: {row['id']} shares icon and tint with {pairs[pair]} of the same list")
            pairs[pair] = row["id"]
            key = f"{prefix}/{row['id']}" if prefix else row["id"]
            rows.append((key, row["icon"], TINTS[row["tint"]], atlas, table_name, row))
    return rows


# ---- Packing.

def pack(pictures):
    """Shelf packing of (key, image) pairs into one atlas; returns the atlas and each key's places."""
    order = sorted(range(len(pictures)), key=lambda k: (-pictures[k][1].height, -pictures[k][1].width))
    x = y = shelf = 0
    places = [None] * len(pictures)
    for k in order:
        image = pictures[k][1]
        if x + image.width > ATLAS_WIDTH:
            x, y, shelf = 0, y + shelf + 1, 0
        places[k] = (x, y)
        x += image.width + 1
        shelf = max(shelf, image.height)
    atlas = Image.new(pictures[0][1].mode, (ATLAS_WIDTH, y + shelf), 0)
    for (key, image), (px, py) in zip(pictures, places):
        atlas.paste(image, (px, py))
    return atlas, places


def licence_note(info, atlas, what):
    return (f"{atlas}: {what}\n"
            f"Source: {info['set']}, {info['home']}\n"
            f"Credit: {info['credit']}\n"
            f"Licence: {info['licence']}, {info['url']}\n"
            f"Changes: {info['changes']}.\n"
            + ("This atlas is an adaptation and carries the same licence.\n" if "SA" in info["licence"] else ""))


def credits_text(heroes, bosses, icon_list, atlases):
    """The credits panel's list, one "field<TAB>value" line each, a "set" line opening each art set.
    Plain ASCII: the panel sets its own (Chinese) labels, whose glyphs the game's font holds."""
    portraits = sorted({os.path.basename(r["portrait"]) for _, r in heroes.rows})
    enemies = sorted({r["sprite"].split("/", 1)[1] for _, r in bosses.rows})
    icons = sorted({icon for _, icon, *_ in icon_list})
    lines = []
    for info, prefix, uses in ((FLARE, "flare-", (("portraits", portraits), ("enemies", enemies))),
                               (ICONS, "icons-", (("icons", icons),))):
        lines += [f"set\t{info['set']}", f"credit\t{info['credit']}", f"home\t{info['home']}",
                  f"licence\t{info['licence']}", f"url\t{info['url']}", f"changes\t{info['changes']}",
                  "atlases\t" + ", ".join(a for a in atlases if a.startswith(prefix))]
        lines += [f"{name}\t{len(items)}: " + ", ".join(items) for name, items in uses]
    return "\n".join(lines) + "\n"


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--art", required=True, help="the art cache folder (scripts/art_env.sh)")
    parser.add_argument("--tables", required=True)
    parser.add_argument("--out")
    parser.add_argument("--check", action="store_true", help="only check the tables against the sources")
    args = parser.parse_args(argv)
    try:
        heroes = read_table(args.tables, "heroes")
        bosses = read_table(args.tables, "bosses")
        hero_list = list(hero_pictures(args.art, heroes))
        boss_list = list(boss_pictures(args.art, bosses))
        bodies, width, height = icon_bodies(args.art)
        icon_list = icon_rows(args.tables, bodies)
        if args.check:
            print(f"art tables: {len(heroes.rows)} heroes, {len(bosses.rows)} boss pictures, "
                  f"{len(icon_list)} icons: ok")
            return 0
        if not args.out:
            raise TableError("--out is needed unless --check")
        names = sorted({icon for _, icon, *_ in icon_list})
        rendered = {size: render_icons(names, bodies, (width, height), size) for size in ICON_SIZES}
    except TableError as e:
        print(f"pack_atlases: {e}", file=sys.stderr)
        return 1

    os.makedirs(args.out, exist_ok=True)
    index = ["# key\tatlas\tx\ty\tw\th\ttint\tscale"]
    atlases = []

    def write_atlas(name, pictures, rows_of, info, what):
        atlas, places = pack(pictures)
        atlas.save(os.path.join(args.out, name + ".png"), optimize=True)
        with open(os.path.join(args.out, name + ".LICENSE.txt"), "w", encoding="utf-8") as f:
            f.write(licence_note(info, name + ".png", what))
        atlases.append(name + ".png")
        for k, ((key, image), (x, y)) in enumerate(zip(pictures, places)):
            tint, scale = rows_of[k]
            index.append(f"{key}\t{name}.png\t{x}\t{y}\t{image.width}\t{image.height}\t{tint}\t{scale:g}")

    write_atlas("flare-heroes", [(k, im) for k, im, _, _ in hero_list], [(t, s) for _, _, t, s in hero_list],
                FLARE, "hero portraits")
    # Each baked enemy once; every picture index points at it.
    unique, where_of = [], {}
    for key, image, tint, scale, look in boss_list:
        if look not in where_of:
            where_of[look] = len(unique)
            unique.append((f"enemy/{len(unique)}", image))
    atlas, places = pack(unique)
    atlas.save(os.path.join(args.out, "flare-bosses.png"), optimize=True)
    with open(os.path.join(args.out, "flare-bosses.LICENSE.txt"), "w", encoding="utf-8") as f:
        f.write(licence_note(FLARE, "flare-bosses.png", "boss pictures"))
    atlases.append("flare-bosses.png")
    for key, image, tint, scale, look in boss_list:
        x, y = places[where_of[look]]
        index.append(f"{key}\tflare-bosses.png\t{x}\t{y}\t{image.width}\t{image.height}\t-\t{scale:g}")

    for atlas_name in sorted({a for *_, a, _, _ in icon_list}):
        pictures, extra = [], []
        for key, icon, tint, atlas, _, _ in icon_list:
            if atlas != atlas_name:
                continue
            for size in ICON_SIZES:
                pictures.append((key, rendered[size][icon]))
                extra.append((tint, 1.0))
        write_atlas(atlas_name, pictures, extra, ICONS, "icon silhouettes")

    with open(os.path.join(args.out, "index.tsv"), "w", encoding="utf-8") as f:
        f.write("\n".join(index) + "\n")
    with open(os.path.join(args.out, "credits.txt"), "w", encoding="utf-8") as f:
        f.write(credits_text(heroes, bosses, icon_list, atlases))
    total = sum(os.path.getsize(os.path.join(args.out, a)) for a in atlases)
    print(f"pack_atlases: {len(atlases)} atlases, {total / 1e6:.2f} MB, {len(index) - 1} pictures in {args.out}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
