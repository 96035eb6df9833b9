"""The picture tool: variants, hit areas in picture pixels, and the checks that keep hit areas fair."""

import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.join(HERE, "..", "..", "assets")
sys.path.insert(0, os.path.join(ASSETS, "tools"))
import pictures  # noqa: E402

# A landscape area with one defect replacing a sound fitting, and a hit area under a transform.
LANDSCAPE = """<svg xmlns="http://www.w3.org/2000/svg" width="1728" height="1080">
  <defs><linearGradient id="own"/></defs>
  <rect width="1728" height="1080" fill="url(#c-fixture)"/>
  <g class="intact" data-for="loose-bolt"><circle id="sound" cx="300" cy="300" r="20"/></g>
  <g class="defect" id="loose-bolt" transform="translate(300 300)">
    <circle id="drawn" r="20"/><rect class="hit" x="-80" y="-100" width="160" height="200"/>
  </g>
  <g class="defect" id="crack"><polyline class="hit" points="700,500 900,520" stroke-width="150"/></g>
</svg>"""

COMMON = """<svg xmlns="http://www.w3.org/2000/svg"><defs><linearGradient id="c-fixture"/></defs></svg>"""


def area_from(text, folder, name="fixture"):
    path = os.path.join(folder, name + ".svg")
    with open(path, "w") as f:
        f.write(text)
    return pictures.Area(path)


class Variants(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.dir)
        os.makedirs(os.path.join(self.dir, "common"))
        with open(os.path.join(self.dir, "common", "fittings.svg"), "w") as f:
            f.write(COMMON)
        self.area = area_from(LANDSCAPE, self.dir)

    def ids(self, on, upright=False):
        tree = pictures.merged(self.area, on, os.path.join(self.dir, "common"), upright)
        root = tree.getroot()
        return root, {el.get("id") for el in root.iter() if el.get("id")}, [el for el in root.iter() if "hit" in pictures.classes(el)]

    def test_clean_each_and_all(self):
        self.assertEqual(list(self.area.variants), ["clean", "loose-bolt", "crack", "all"])

    def test_defect_replaces_its_sound_fitting_and_hits_are_never_drawn(self):
        for on, shown, hidden in ([[], {"sound"}, {"drawn", "crack"}], [["loose-bolt"], {"drawn"}, {"sound", "crack"}]):
            root, ids, hits = self.ids(on)
            self.assertTrue(shown <= ids, on)
            self.assertFalse(hidden & ids, on)
            self.assertEqual(hits, [])
            self.assertIn("c-fixture", ids)

    def test_landscape_is_stored_on_its_side_and_hits_follow(self):
        root, _, _ = self.ids([])
        self.assertEqual((root.get("width"), root.get("height")), ("1080", "1728"))
        upright, _, _ = self.ids([], upright=True)
        self.assertEqual((upright.get("width"), upright.get("height")), ("1728", "1080"))
        box, edge = [pictures.stored(self.area, h) for h in self.area.hits()]
        # Turned clockwise: the source point (x, y) lands at (1080 - y, x).
        self.assertEqual((box["shape"], box["x"], box["y"], box["angle"]), ("box", 780, 300, 90))
        self.assertEqual((box["width"], box["height"]), (160, 200))
        self.assertEqual((edge["shape"], edge["points"], edge["radius"]), ("edge", [[580, 700], [560, 900]], 75))

    def test_render_writes_picture_and_hits_of_the_variant_only(self):
        out = os.path.join(self.dir, "out")
        pictures.render(self.area, "crack", out, os.path.join(self.dir, "common"))
        with open(os.path.join(out, "fixture", "crack.json")) as f:
            record = json.load(f)
        self.assertEqual((record["width"], record["height"], record["view"]), (1080, 1728, 1))
        self.assertEqual([h["defect"] for h in record["hits"]], ["crack"])
        with open(os.path.join(out, "fixture", "crack.png"), "rb") as f:
            self.assertEqual(f.read(8), b"\x89PNG\r\n\x1a\n")


class CloseViews(unittest.TestCase):
    FRAME = ('<svg xmlns="http://www.w3.org/2000/svg" width="1080" height="1728">'
             '<g class="defect" id="d" data-close="{}"><circle class="hit" cx="600" cy="900" r="80"/></g></svg>')

    def test_close_view_enlarges_its_part_of_the_picture_and_its_hits(self):
        d = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, d)
        area = area_from(self.FRAME.format("270 432 540 864"), d)
        self.assertEqual(area.variants["d-close"], ["d"])
        pictures.render(area, "d-close", os.path.join(d, "out"), None)
        with open(os.path.join(d, "out", "fixture", "d-close.json")) as f:
            record = json.load(f)
        self.assertEqual((record["width"], record["height"], record["defects"]), (1080, 1728, ["d"]))
        hit = record["hits"][0]
        self.assertEqual((hit["x"], hit["y"], hit["radius"]), (660, 936, 160))

    def test_close_view_must_be_shaped_like_the_picture_and_inside_it(self):
        d = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, d)
        for frame in ("0 0 540 540", "600 1000 540 864", "0 0 540"):
            with self.assertRaises(pictures.SourceError, msg=frame):
                area_from(self.FRAME.format(frame), d)


class Checks(unittest.TestCase):
    def test_unfair_or_unpaired_hit_areas_are_refused(self):
        d = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, d)
        frame = '<svg xmlns="http://www.w3.org/2000/svg" width="1080" height="1728">{}</svg>'
        cases = {
            "thin box": ('<g class="defect" id="d"><rect class="hit" x="400" y="400" width="120" height="300"/></g>', "fingertip"),
            "thin edge": ('<g class="defect" id="d"><polyline class="hit" points="400,400 600,400" stroke-width="100"/></g>', "fingertip"),
            "narrow polygon": ('<g class="defect" id="d"><polygon class="hit" points="400,400 700,400 700,480 400,480"/></g>', "fingertip"),
            "in the margin": ('<g class="defect" id="d"><circle class="hit" cx="120" cy="900" r="80"/></g>', "outer 7%"),
            "scaled into the margin": ('<g class="defect" id="d" transform="translate(540 864) scale(6)"><circle class="hit" r="100"/></g>', "outer 7%"),
        }
        for name, (body, why) in cases.items():
            found = pictures.problems(area_from(frame.format(body), d))
            self.assertEqual(len(found), 1, name)
            self.assertIn(why, found[0], name)
        fair = '<g class="defect" id="d"><rect class="hit" x="400" y="400" width="150" height="150" transform="rotate(10 475 475)"/></g>'
        self.assertEqual(pictures.problems(area_from(frame.format(fair), d)), [])
        for body in ('<g class="defect" id="d"><circle r="3"/></g>', '<circle class="hit" cx="500" cy="500" r="80"/>',
                     '<g class="defect" id="d"><ellipse class="hit" cx="500" cy="500" rx="80" ry="90"/></g>'):
            with self.assertRaises(pictures.SourceError, msg=body):
                area_from(frame.format(body), d).hits()
        with self.assertRaises(pictures.SourceError):
            area_from('<svg xmlns="http://www.w3.org/2000/svg" width="1000" height="1000"/>', d)


class Sources(unittest.TestCase):
    """The real areas: every hit area fair, all five shapes used, and the swipe quiz's photos exist."""

    def test_areas_pass_the_check(self):
        folder = os.path.join(ASSETS, "areas")
        sources = sorted(os.path.join(folder, n) for n in os.listdir(folder) if n.endswith(".svg"))
        run = subprocess.run([sys.executable, os.path.join(ASSETS, "tools", "pictures.py"), "check", "--whole-set", *sources],
                             capture_output=True, text=True)
        self.assertEqual(run.returncode, 0, run.stderr)

    def test_swipe_photos_name_real_variants_and_match_the_answer_key(self):
        with open(os.path.join(ASSETS, "swipe", "photos.json")) as f:
            photos = json.load(f)["photos"]
        # The quiz's answer key, photo by photo: 0 detainable (swipe left), 1 not.
        key = [1, 0, 1, 0, 0, 1, 1, 0, 1, 0, 0, 1, 1, 1, 0, 1, 0, 1, 0, 1]
        self.assertEqual([0 if p["detainable"] else 1 for p in photos], key)
        for p in photos:
            area = pictures.Area(os.path.join(ASSETS, "areas", p["area"] + ".svg"))
            self.assertIn(p["variant"], area.variants, p)
        self.assertEqual(len({(p["area"], p["variant"]) for p in photos}), 20)


if __name__ == "__main__":
    unittest.main()
