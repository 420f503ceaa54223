#!/usr/bin/env python3
"""Refuses coroutines written as capturing lambdas.

A lambda's captures live in the lambda object, which is gone once the call that started the
coroutine returns, while the coroutine's frame lives on: the first resumption then reads freed
memory, and GCC 12 does not warn. Write the routine as a function (or a lambda without captures)
that takes what it needs as parameters.
"""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]
FOLDERS = ["src", "tools", "tests", "bench", "fuzz"]
# A lambda introducer with something captured, its parameters and specifiers, then its body.
LAMBDA = re.compile(r"(?<![\w\]\)>])\[([^\[\]]*)\]\s*(\([^()]*(?:\([^()]*\)[^()]*)*\))?\s*"
                    r"(?:mutable\s*|constexpr\s*|noexcept\s*)*(?:->\s*[\w:<>,\s]+?)?\s*\{")
COROUTINE = re.compile(r"\bco_(await|return|yield)\b")


def strip(text: str) -> str:
    """Blanks comments and string literals, keeping line numbers."""
    out, i, n = [], 0, len(text)
    while i < n:
        if text.startswith("//", i):
            j = text.find("\n", i)
            j = n if j < 0 else j
            out.append(" " * (j - i))
            i = j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append("".join(c if c == "\n" else " " for c in text[i:j]))
            i = j
        elif text[i] in "\"'":
            quote, j = text[i], i + 1
            while j < n and text[j] != quote:
                j += 2 if text[j] == "\\" else 1
            out.append(" " * (min(j + 1, n) - i))
            i = j + 1
        else:
            out.append(text[i])
            i += 1
    return "".join(out)


def body_end(text: str, open_brace: int) -> int:
    depth = 0
    for k in range(open_brace, len(text)):
        if text[k] == "{":
            depth += 1
        elif text[k] == "}":
            depth -= 1
            if depth == 0:
                return k
    return len(text)


def main() -> int:
    problems = []
    for folder in FOLDERS:
        for path in sorted((ROOT / folder).rglob("*")):
            if path.suffix not in {".h", ".cpp"}:
                continue
            text = strip(path.read_text(encoding="utf-8"))
            for match in LAMBDA.finditer(text):
                if not match.group(1).strip():
                    continue  # nothing captured
                start = match.end() - 1
                if COROUTINE.search(text, start, body_end(text, start)):
                    line = text.count("\n", 0, match.start()) + 1
                    problems.append(f"{path.relative_to(ROOT)}:{line}: a coroutine written as a "
                                    f"capturing lambda [{match.group(1).strip()}]")
    for problem in problems:
        print(problem)
    if problems:
        print("coroutine lambdas: write each routine as a function that takes what it needs as "
              "parameters")
        return 1
    print("coroutine lambdas: ok")
    return 0


if __name__ == "__main__":
    sys.exit(main())
