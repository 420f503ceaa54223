"""What the golden run's state generators share: a new game's record with some fields set, saved
by the runner, written out as the checked save text a player would paste."""

import json
import pathlib
import subprocess
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parents[2]
CLOCK = "2026-06-01T12:00:00"


def write_save_text(sim: str, fields: dict, arrays: dict, out: pathlib.Path) -> None:
    """Sets `fields` and the `arrays` entries ({name: {index: value}}, or {name: {row: {column:
    value}}} for a table of rows) on a new game's record, lets the runner `sim` save it, and
    writes the save file's text to `out`."""
    with tempfile.TemporaryDirectory() as work:
        record = pathlib.Path(work) / "record.json"
        subprocess.run([sim, "--data-dir", work, "--new", "--no-autosave", "--clock", CLOCK,
                        "--dump", str(record)], check=True, stderr=subprocess.DEVNULL)
        data = json.loads(record.read_text(encoding="utf-8"))
        data.update(fields)
        for key, entries in arrays.items():
            for index, value in entries.items():
                if isinstance(value, dict):  # a row of a table of rows: {index: {column: value}}
                    for column, cell in value.items():
                        data[key][index][column] = cell
                else:
                    data[key][index] = value
        record.write_text(json.dumps(data, ensure_ascii=False, separators=(",", ":")), encoding="utf-8")
        subprocess.run([sim, "--data-dir", work, "--state", str(record), "--no-autosave", "--save",
                        "--clock", CLOCK], check=True, stderr=subprocess.DEVNULL)
        # The file opens with a byte-order mark; the export's text (what a player pastes) does not.
        text = (pathlib.Path(work) / "Save" / "SaveDataV2.sav").read_text(encoding="utf-8-sig")
    out.write_text(text, encoding="utf-8")
    print(f"wrote {out.relative_to(ROOT)} ({len(text)} characters)")


def main(doc: str, fields: dict, arrays: dict, out: pathlib.Path) -> int:
    if len(sys.argv) != 2:
        print(doc)
        return 2
    write_save_text(sys.argv[1], fields, arrays, out)
    return 0
