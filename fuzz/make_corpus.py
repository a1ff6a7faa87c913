#!/usr/bin/env python3
"""Writes the fuzzer's seed corpus: every golden scene of tests/data and a few
scenes of our own, each behind a few option headers (the twelve option bytes
that process_fuzzer.cpp decodes). Run it again when the golden scenes change."""

import pathlib

root = pathlib.Path(__file__).resolve().parent
corpus = root / "corpus"

# ext, smode, fmode, sphere sides/segments, cylinder sides/segments, then the
# five finish bytes (hundredths).
headers = {
    "none-separate": bytes([2, 1, 0, 6, 4, 4, 1, 0, 0, 0, 0, 0]),
    "all-separate-finish": bytes([0, 1, 1, 3, 2, 3, 1, 0, 100, 20, 40, 0]),
    "minimal-combined": bytes([1, 0, 0, 12, 8, 16, 2, 10, 90, 0, 0, 5]),
}

own = {
    "lines-crlf": b"#declare A = 1;\r\nunion {\r\nsphere {\r\n<0,0,0>, A\r\ntranslate <1,2,3>\r\n"
    b"pigment { rgb <1,0,0> }\r\n}\r\n}\r\n",
    "end-of-text": b"union {\nsphere {\n<0,0,0>, 1\n\x1atranslate <1,2,3>\n",
    "long-line": b"union {\n" + b"sphere " * 60 + b"\n<0,0,0>, 1\ntranslate <1,2,3>\npigment { rgb <0,0,1> }\n}\n",
    "numbers": b"union {\ncylinder {\n<1e39,-1e-50,0.>, <-.5e+3,1E2,3>, R\npigment { rgbt <1e10,-2,.5,7> }\n}\n}\n"
    b"cone {\n<0,0,0>, 1, <0,2,0>, 0\npigment{rgb<0.5 ,1,1>}\n}\n",
    "shared-corners": b"union {\n"
    + b"".join(
        b"smooth_triangle {\n<%d,0,0>, <0,0,1>,\n<%d,1,0>, <0,0,1>,\n<%d,1,0>, <0,0,1>\n"
        b"pigment { rgb <0,1,0> }\n}\n}\n" % (i, i, i + 1)
        for i in range(4)
    )
    + b"colored_smooth_triangle\n<0,0,0>, <0,0,1>, rgbt <1,0,0,0>,\n<1,0,0>, <0,0,1>, rgbt <0,0,1,0>,\n"
    b"<1,1,0>, <0,0,1>, rgbt <1,0,0,0>\n}\n}\n",
    "unfinished": b"union {\ncolored_smooth_triangle\n<0,0,0>, <0,0,1>, rgbt <1,0,0,0>,\n<1,0",
}


def write(name, scene):
    for tag, header in headers.items():
        (corpus / f"{name}.{tag}").write_bytes(header + scene)


def main():
    corpus.mkdir(exist_ok=True)
    for old in corpus.iterdir():
        old.unlink()
    for scene in sorted((root.parent / "tests" / "data").glob("*/scene.pov")):
        write("golden-" + scene.parent.name, scene.read_bytes())
    for name, scene in own.items():
        write(name, scene)


if __name__ == "__main__":
    main()
