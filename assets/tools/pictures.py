#!/usr/bin/env python3
"""Turns the ship-area sources into the pictures of the levels.

An area source is one SVG with defects that can be switched on and off, each carrying its hit areas
(see docs/pictures.md). This tool merges in the shared fittings, renders a variant with the chosen
defects on, writes the hit areas of that variant in picture pixels, checks the sources and draws the
hit areas over the rendered pictures for review.

  pictures.py list <area.svg>                         variants the build renders, one a line
  pictures.py render <area.svg> <variant> <out-dir> [--common DIR] [--upright] [--to FILE]
  pictures.py check <area.svg>... [--whole-set]       size, margin and pairing of every hit area
  pictures.py review <built-dir> <review-dir>         each picture with its hit areas drawn over it
"""

import argparse
import base64
import copy
import json
import math
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

SVG = "http://www.w3.org/2000/svg"
ET.register_namespace("", SVG)
ET.register_namespace("xlink", "http://www.w3.org/1999/xlink")

PORTRAIT = (1080, 1728)
# A fingertip is 110 canvas units; a portrait picture's 1728 pixels are shown 1306 units high.
FINGERTIP = 146
MARGIN = 0.07
SHAPES = ("box", "capsule", "circle", "edge", "polygon")


class SourceError(Exception):
    pass


def tag(el):
    return el.tag.rsplit("}", 1)[-1]


def classes(el):
    return el.get("class", "").split()


# --- affine transforms: (a, b, c, d, e, f) maps (x, y) to (a x + c y + e, b x + d y + f) ---


def multiply(m, n):
    a, b, c, d, e, f = m
    A, B, C, D, E, F = n
    return (a * A + c * B, b * A + d * B, a * C + c * D, b * C + d * D, a * E + c * F + e, b * E + d * F + f)


def apply(m, x, y):
    a, b, c, d, e, f = m
    return (a * x + c * y + e, b * x + d * y + f)


IDENTITY = (1.0, 0.0, 0.0, 1.0, 0.0, 0.0)


def parse_transform(text):
    m = IDENTITY
    for name, args in re.findall(r"(\w+)\s*\(([^)]*)\)", text or ""):
        v = [float(x) for x in re.split(r"[\s,]+", args.strip()) if x]
        if name == "translate":
            t = (1, 0, 0, 1, v[0], v[1] if len(v) > 1 else 0)
        elif name == "scale":
            t = (v[0], 0, 0, v[1] if len(v) > 1 else v[0], 0, 0)
        elif name == "rotate":
            r = math.radians(v[0])
            t = (math.cos(r), math.sin(r), -math.sin(r), math.cos(r), 0, 0)
            if len(v) == 3:
                t = multiply(multiply((1, 0, 0, 1, v[1], v[2]), t), (1, 0, 0, 1, -v[1], -v[2]))
        elif name == "matrix":
            t = tuple(v)
        else:
            raise SourceError(f"transform {name} is not understood")
        m = multiply(m, t)
    return m


def points(text):
    v = [float(x) for x in re.split(r"[\s,]+", (text or "").strip()) if x]
    if len(v) < 4 or len(v) % 2:
        raise SourceError(f"points '{text}' need at least two x,y pairs")
    return [(v[i], v[i + 1]) for i in range(0, len(v), 2)]


# --- reading a source ---


class Area:
    """One area source: its tree, its size, its defects and the hit areas beside them."""

    def __init__(self, path):
        self.path = path
        self.name = os.path.splitext(os.path.basename(path))[0]
        try:
            self.tree = ET.parse(path)
        except ET.ParseError as e:
            raise SourceError(f"{path}: {e}")
        root = self.tree.getroot()
        self.width, self.height = int(float(root.get("width"))), int(float(root.get("height")))
        if (self.width, self.height) == PORTRAIT:
            self.view = 0
        elif (self.height, self.width) == PORTRAIT:
            self.view = 1
        else:
            raise SourceError(f"{path}: {self.width} x {self.height} is neither 1080 x 1728 nor 1728 x 1080")
        self.parents = {c: p for p in root.iter() for c in p}
        self.defects = {}
        for el in root.iter():
            if "defect" in classes(el):
                if not el.get("id"):
                    raise SourceError(f"{path}: a defect has no id")
                if el.get("id") in self.defects:
                    raise SourceError(f"{path}: defect {el.get('id')} is defined twice")
                self.defects[el.get("id")] = el
        self.frames = self.read_frames()
        self.variants = self.read_variants(root.get("data-variants", ""))

    def read_frames(self):
        # A defect may ask for a closer view of itself, a second photo: the part of the picture it names.
        frames = {}
        for d, el in self.defects.items():
            text = el.get("data-close")
            if text is None:
                continue
            try:
                x, y, w, h = (float(v) for v in re.split(r"[\s,]+", text.strip()))
            except ValueError:
                raise SourceError(f"{self.path}: the close view of {d} needs x y width height")
            if w <= 0 or abs(w * self.height - h * self.width) > 0.01 * w * self.height:
                raise SourceError(f"{self.path}: the close view of {d} is not shaped like the picture")
            if x < 0 or y < 0 or x + w > self.width or y + h > self.height:
                raise SourceError(f"{self.path}: the close view of {d} reaches outside the picture")
            frames[d + "-close"] = (x, y, w, h)
        return frames

    def read_variants(self, text):
        # The clean picture, each defect alone, all together, and any combination the source asks for.
        found = {"clean": []}
        for d in self.defects:
            found[d] = [d]
        for name in self.frames:
            found[name] = [name[: -len("-close")]]
        if len(self.defects) > 1:
            found["all"] = list(self.defects)
        for combo in text.split():
            parts = combo.split("+")
            for d in parts:
                if d not in self.defects:
                    raise SourceError(f"{self.path}: variant {combo} names no defect {d}")
            found[combo] = parts
        return found

    def matrix_of(self, el):
        chain = []
        while el is not None:
            chain.append(el)
            el = self.parents.get(el)
        m = IDENTITY
        for node in reversed(chain):
            m = multiply(m, parse_transform(node.get("transform")))
        return m

    def defect_of(self, el):
        while el is not None:
            if "defect" in classes(el):
                return el.get("id")
            el = self.parents.get(el)
        return None

    def hits(self):
        """Every hit area in source pixels, upright, in document order."""
        out = []
        for el in self.tree.getroot().iter():
            if "hit" not in classes(el):
                continue
            defect = self.defect_of(el)
            if defect is None:
                raise SourceError(f"{self.path}: a hit area sits outside any defect")
            out.append(dict(shape_of(el, self.matrix_of(el), self.path), defect=defect))
        for d in self.defects:
            if not any(h["defect"] == d for h in out):
                raise SourceError(f"{self.path}: defect {d} has no hit area")
        return out

    def spots(self):
        """The named points a course question drops tags on or points an arrow at, in source pixels."""
        out = []
        for el in self.tree.getroot().iter():
            if "spot" not in classes(el):
                continue
            if tag(el) != "circle" or not el.get("id"):
                raise SourceError(f"{self.path}: a spot must be a circle with an id")
            if any(s["name"] == el.get("id") for s in out):
                raise SourceError(f"{self.path}: spot {el.get('id')} is defined twice")
            shape = shape_of(el, self.matrix_of(el), self.path)
            out.append({"name": el.get("id"), "x": shape["x"], "y": shape["y"], "radius": shape["radius"]})
        return out


def shape_of(el, m, path):
    scale = math.sqrt(abs(m[0] * m[3] - m[1] * m[2]))
    kind = tag(el)
    if kind == "rect":
        x, y = float(el.get("x", 0)), float(el.get("y", 0))
        w, h = float(el.get("width")), float(el.get("height"))
        rx = float(el.get("rx", el.get("ry", 0)))
        cx, cy = apply(m, x + w / 2, y + h / 2)
        angle = math.degrees(math.atan2(m[1], m[0]))
        shape = "capsule" if rx * 2 >= min(w, h) else "box"
        return {"shape": shape, "x": cx, "y": cy, "width": w * scale, "height": h * scale, "angle": angle}
    if kind == "circle":
        cx, cy = apply(m, float(el.get("cx", 0)), float(el.get("cy", 0)))
        return {"shape": "circle", "x": cx, "y": cy, "radius": float(el.get("r")) * scale}
    if kind == "polyline":
        width = float(el.get("stroke-width", 0))
        return {
            "shape": "edge",
            "points": [list(apply(m, *p)) for p in points(el.get("points"))],
            "radius": width * scale / 2,
        }
    if kind == "polygon":
        return {"shape": "polygon", "paths": [[list(apply(m, *p)) for p in points(el.get("points"))]]}
    raise SourceError(f"{path}: a hit area must be a rect, circle, polyline or polygon, not {kind}")


def outline(hit):
    """Points that bound a hit area, for its margin and width."""
    s = hit["shape"]
    if s in ("box", "capsule"):
        a = math.radians(hit["angle"])
        ux, uy = math.cos(a) * hit["width"] / 2, math.sin(a) * hit["width"] / 2
        vx, vy = -math.sin(a) * hit["height"] / 2, math.cos(a) * hit["height"] / 2
        x, y = hit["x"], hit["y"]
        return [(x + ux + vx, y + uy + vy), (x - ux + vx, y - uy + vy), (x - ux - vx, y - uy - vy), (x + ux - vx, y + uy - vy)]
    if s == "circle":
        r = hit["radius"]
        return [(hit["x"] + r * math.cos(t / 8 * math.pi), hit["y"] + r * math.sin(t / 8 * math.pi)) for t in range(16)]
    if s == "edge":
        r = hit["radius"]
        return [(x + dx, y + dy) for x, y in hit["points"] for dx, dy in ((r, 0), (-r, 0), (0, r), (0, -r))]
    return [tuple(p) for p in hit["paths"][0]]


def narrowest(hit):
    s = hit["shape"]
    if s in ("box", "capsule"):
        return min(hit["width"], hit["height"])
    if s in ("circle", "edge"):
        return 2 * hit["radius"]
    pts = outline(hit)
    spans = []
    for t in range(90):
        a = t * math.pi / 90
        proj = [x * math.cos(a) + y * math.sin(a) for x, y in pts]
        spans.append(max(proj) - min(proj))
    return min(spans)


def problems(area):
    """What keeps an area's hit areas from being fair to a finger, as plain sentences."""
    out = []
    for i, hit in enumerate(area.hits()):
        where = f"{area.name}: hit area {i + 1} of {hit['defect']}"
        if narrowest(hit) < FINGERTIP - 0.5:
            out.append(f"{where} is {narrowest(hit):.0f} px across, under a fingertip ({FINGERTIP} px)")
        xs, ys = zip(*outline(hit))
        if (min(xs) < MARGIN * area.width - 0.5 or max(xs) > (1 - MARGIN) * area.width + 0.5
                or min(ys) < MARGIN * area.height - 0.5 or max(ys) > (1 - MARGIN) * area.height + 0.5):
            out.append(f"{where} reaches into the outer 7% of the picture")
    for spot in area.spots():
        x, y, r = spot["x"], spot["y"], spot["radius"]
        if (x - r < MARGIN * area.width - 0.5 or x + r > (1 - MARGIN) * area.width + 0.5
                or y - r < MARGIN * area.height - 0.5 or y + r > (1 - MARGIN) * area.height + 0.5):
            out.append(f"{area.name}: spot {spot['name']} reaches into the outer 7% of the picture")
    return out


# --- making a variant ---


def merged(area, on, common_dir, upright=False, frame=None):
    """The area's tree with the shared defs inlined, the chosen defects on and hit areas removed.

    With a frame (x, y, width, height) only that part of the picture is shown, enlarged to fill it."""
    tree = copy.deepcopy(area.tree)
    root = tree.getroot()
    parents = {c: p for p in root.iter() for c in p}
    defs = root.find(f"{{{SVG}}}defs")
    if defs is None:
        defs = ET.Element(f"{{{SVG}}}defs")
        root.insert(0, defs)
    own = {el.get("id") for el in root.iter() if el.get("id")}
    if common_dir:
        for name in sorted(os.listdir(common_dir)):
            if not name.endswith(".svg"):
                continue
            for el in ET.parse(os.path.join(common_dir, name)).getroot().iter(f"{{{SVG}}}defs"):
                for child in el:
                    if child.get("id") in own:
                        raise SourceError(f"{area.path}: id {child.get('id')} is also a shared fitting")
                    defs.append(child)
    drop = []
    for el in root.iter():
        c = classes(el)
        if "hit" in c or "spot" in c:
            drop.append(el)
        elif "defect" in c and el.get("id") not in on:
            drop.append(el)
        elif "intact" in c:
            # The sound fitting that a defect replaces is shown only while that defect is off.
            if any(d not in area.defects for d in el.get("data-for", "").split()):
                raise SourceError(f"{area.path}: an intact fitting names an unknown defect")
            if set(el.get("data-for", "").split()) & set(on):
                drop.append(el)
    for el in drop:
        parents[el].remove(el)
    root.attrib.pop("data-variants", None)
    if frame:
        x, y, w, _ = frame
        wrap(root, defs, f"scale({area.width / w}) translate({-x} {-y})")
    if area.view == 1 and not upright:
        # A landscape picture is stored lying on its side, turned clockwise; the game turns it back.
        wrap(root, defs, f"translate({area.height} 0) rotate(90)")
        root.set("width", str(area.height))
        root.set("height", str(area.width))
        root.set("viewBox", f"0 0 {area.height} {area.width}")
    return tree


def wrap(root, defs, transform):
    """Moves everything drawn into one group under the given transform."""
    body = ET.Element(f"{{{SVG}}}g", {"transform": transform})
    for child in list(root):
        if child is not defs:
            root.remove(child)
            body.append(child)
    root.append(body)


def framed(area, hit, frame):
    """A hit area as it lies in a close view of the picture."""
    x0, y0, w, _ = frame
    k = area.width / w
    move = lambda p: [(p[0] - x0) * k, (p[1] - y0) * k]
    out = dict(hit)
    if "x" in hit:
        out["x"], out["y"] = move((hit["x"], hit["y"]))
    for size in ("width", "height", "radius"):
        if size in hit:
            out[size] = hit[size] * k
    if "points" in hit:
        out["points"] = [move(p) for p in hit["points"]]
    if "paths" in hit:
        out["paths"] = [[move(p) for p in path] for path in hit["paths"]]
    return out


def stored(area, hit):
    """A hit area in the pixels of the stored picture (landscape ones lie on their side)."""
    if area.view == 0:
        return hit
    H = area.height
    turn = lambda p: [round(H - p[1], 2), round(p[0], 2)]
    out = dict(hit)
    if "x" in hit:
        out["x"], out["y"] = turn((hit["x"], hit["y"]))
    if "angle" in hit:
        out["angle"] = hit["angle"] + 90
    if "points" in hit:
        out["points"] = [turn(p) for p in hit["points"]]
    if "paths" in hit:
        out["paths"] = [[turn(p) for p in path] for path in hit["paths"]]
    return out


def rounded(value):
    if isinstance(value, float):
        return round(value, 2)
    if isinstance(value, list):
        return [rounded(v) for v in value]
    if isinstance(value, dict):
        return {k: rounded(v) for k, v in value.items()}
    return value


def render(area, variant, out_dir, common_dir, upright=False, to=None):
    if variant not in area.variants:
        raise SourceError(f"{area.path}: no variant {variant}")
    on = area.variants[variant]
    frame = area.frames.get(variant)
    tree = merged(area, on, common_dir, upright, frame)
    folder = os.path.dirname(os.path.abspath(to)) if to else os.path.join(out_dir, area.name)
    os.makedirs(folder, exist_ok=True)
    png = to or os.path.join(folder, variant + ".png")
    root = tree.getroot()
    with tempfile.NamedTemporaryFile("wb", suffix=".svg", dir=folder, delete=False) as f:
        tree.write(f, xml_declaration=True, encoding="utf-8")
        source = f.name
    try:
        subprocess.run(["rsvg-convert", "-w", root.get("width"), "-h", root.get("height"), "-o", png + ".part", source], check=True)
        os.replace(png + ".part", png)
    finally:
        os.remove(source)
    if upright or to:
        return
    hits = [h for h in area.hits() if h["defect"] in on]
    if frame:
        hits = [framed(area, h, frame) for h in hits]
    hits = [stored(area, h) for h in hits]
    spots = [] if frame else [stored(area, dict(s)) for s in area.spots()]
    record = {
        "area": area.name,
        "variant": variant,
        "picture": variant + ".png",
        "width": int(root.get("width")),
        "height": int(root.get("height")),
        "view": area.view,
        "defects": on,
        "hits": rounded(hits),
        "spots": rounded(spots),
    }
    with open(os.path.join(folder, variant + ".json"), "w") as f:
        json.dump(record, f, indent=1)


# --- review ---


def overlay(hit):
    style = 'fill="#ff2d6f" fill-opacity=".18" stroke="#ff2d6f" stroke-width="6"'
    s = hit["shape"]
    if s == "circle":
        return f'<circle cx="{hit["x"]}" cy="{hit["y"]}" r="{hit["radius"]}" {style}/>'
    if s in ("box", "capsule"):
        w, h = hit["width"], hit["height"]
        rx = min(w, h) / 2 if s == "capsule" else 0
        return (f'<rect x="{-w / 2}" y="{-h / 2}" width="{w}" height="{h}" rx="{rx}" {style} '
                f'transform="translate({hit["x"]} {hit["y"]}) rotate({hit["angle"]})"/>')
    if s == "edge":
        pts = " ".join(f"{x},{y}" for x, y in hit["points"])
        return (f'<polyline points="{pts}" fill="none" stroke="#ff2d6f" stroke-opacity=".3" '
                f'stroke-width="{2 * hit["radius"]}" stroke-linecap="round" stroke-linejoin="round"/>'
                f'<polyline points="{pts}" fill="none" stroke="#ff2d6f" stroke-width="6"/>')
    pts = " ".join(f"{x},{y}" for x, y in hit["paths"][0])
    return f'<polygon points="{pts}" {style}/>'


def spot_overlay(spot):
    x, y, r = spot["x"], spot["y"], spot["radius"]
    return (f'<circle cx="{x}" cy="{y}" r="{r}" fill="#2dd4ff" fill-opacity=".18" stroke="#2dd4ff" '
            f'stroke-width="6" stroke-dasharray="14 8"/>'
            f'<text x="{x}" y="{y - r - 10}" font-family="Inter" font-size="34" fill="#2dd4ff" '
            f'text-anchor="middle" stroke="#000" stroke-width="1">{spot["name"]}</text>')


def review(built, out_dir):
    count = 0
    for folder, _, files in sorted(os.walk(built)):
        for name in sorted(files):
            if not name.endswith(".json"):
                continue
            with open(os.path.join(folder, name)) as f:
                record = json.load(f)
            with open(os.path.join(folder, record["picture"]), "rb") as f:
                png = "data:image/png;base64," + base64.b64encode(f.read()).decode()
            w, h = record["width"], record["height"]
            m = MARGIN
            svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}">'
                   f'<image href="{png}" width="{w}" height="{h}"/>'
                   f'<rect x="{m * w}" y="{m * h}" width="{(1 - 2 * m) * w}" height="{(1 - 2 * m) * h}" '
                   f'fill="none" stroke="#ffffff" stroke-opacity=".6" stroke-dasharray="20 14" stroke-width="3"/>'
                   + "".join(overlay(hit) for hit in record["hits"])
                   + "".join(spot_overlay(s) for s in record.get("spots", [])) + "</svg>")
            os.makedirs(out_dir, exist_ok=True)
            target = os.path.join(out_dir, f'{record["area"]}-{record["variant"]}.png')
            subprocess.run(["rsvg-convert", "-o", target], input=svg.encode(), check=True)
            count += 1
    print(f"{count} pictures drawn with their hit areas in {out_dir}")


def main(argv):
    p = argparse.ArgumentParser(description="Ship-area pictures: variants, hit areas, checks, review.")
    sub = p.add_subparsers(dest="command", required=True)
    sub.add_parser("list").add_argument("source")
    r = sub.add_parser("render")
    r.add_argument("source")
    r.add_argument("variant")
    r.add_argument("out_dir")
    r.add_argument("--common")
    r.add_argument("--upright", action="store_true", help="a landscape picture the right way up")
    r.add_argument("--to", help="write only the picture, to this file")
    c = sub.add_parser("check")
    c.add_argument("sources", nargs="+")
    c.add_argument("--whole-set", action="store_true", help="the sources are every area: all shapes must occur")
    v = sub.add_parser("review")
    v.add_argument("built")
    v.add_argument("out_dir")
    args = p.parse_args(argv)
    try:
        if args.command == "list":
            print("\n".join(Area(args.source).variants))
        elif args.command == "render":
            render(Area(args.source), args.variant, args.out_dir, args.common, args.upright, args.to)
        elif args.command == "check":
            found, shapes = [], set()
            for path in args.sources:
                area = Area(path)
                found += problems(area)
                shapes |= {h["shape"] for h in area.hits()}
            missing = [s for s in SHAPES if s not in shapes]
            if missing and args.whole_set:
                found.append("no hit area has the shape " + ", ".join(missing))
            for line in found:
                print(line, file=sys.stderr)
            return 1 if found else 0
        else:
            review(args.built, args.out_dir)
    except (SourceError, subprocess.CalledProcessError) as e:
        print(e, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
