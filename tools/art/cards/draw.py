#!/usr/bin/env python3
"""Writes the card collection's sheets: content/art/cards/album-NN.svg, one per album set, with its nine card pictures
"Album{n}_{i}" ("_s" for the special look) and its cover "Album{n}_img".

    tools/art/cards/draw.py BUILD_FOLDER

The island's creatures and things on the cards are copies of their own sprites (see borrow.py); their sizes come from
the compiled sheets of a build (its share/quillmara/art), so build the art once before drawing the cards.

Every card has one frame: a rounded picture with a cream inner line and a border of its set's colour. A special card
is the same picture in foil: a gold border, a burst of light behind its subject, sparkles and a sheen."""

import re
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).parent))
from borrow import Library  # noqa: E402
from props import PROP_DEFS, PROP_STYLE, prop  # noqa: E402
from scenes import SCENE_DEFS, scene  # noqa: E402
from sets import SETS  # noqa: E402

ROOT = Path(__file__).resolve().parents[3]
ART = ROOT / 'content' / 'art'
OUT = ART / 'cards'

# A card is 180 x 240 units around its centre; a cover is 360 x 200.
CW, CH = 90, 120
BW, BH = 180, 100
# The special cards of each set, by their place in it.
SPECIAL = [{5, 7, 9}, {1, 3, 5, 6}, {1, 4, 8}, {3, 5, 8, 9}, {1, 2, 9}, {6, 7, 9}, {1, 6, 7}, {1, 3, 7}, {1, 6, 8},
           {4, 6, 8}, {3, 4, 6}, {2, 4, 5, 9}, {3, 5, 6}, {3, 4, 5, 7}, {3, 4, 9}]
# Special images beyond the special cards: the second look is kept for these two pictures.
EXTRA_S = {(2, 8), (7, 9)}


def read_bounds(build):
    """Ink boxes of every compiled sprite, as (left, top, right, bottom) around its pivot, y down."""
    bounds = {}
    for path in Path(build, 'share', 'quillmara', 'art').rglob('*.sprites'):
        for line in path.read_text().splitlines():
            m = re.match(r'"([^"]+)" "[^"]+" \S+ (\S+) (\S+) (\S+) (\S+)', line)
            if m:
                left, bottom, right, top = (float(v) for v in m.groups()[1:])
                bounds[m.group(1)] = (left, -top, right, -bottom)
    return bounds


class Drawer:
    def __init__(self, bounds):
        self.bounds = bounds
        self.library = Library(ART)
        self.used = []

    def sprite(self, name, x, y, h, flip=False, rot=0):
        """A borrowed sprite with its pivot at (x, y), scaled to `h` units of ink height."""
        if name not in self.library.where:
            raise KeyError(f'no sprite {name}')
        if name not in self.used:
            self.used.append(name)
        left, top, right, bottom = self.bounds.get(name, (-50, -100, 50, 0))
        # At most as wide as the card leaves room for; centred on x by its ink, standing on y by its pivot.
        s = min(h / max(bottom - top, 1), h * 1.3 / max(right - left, 1), 164 / max(right - left, 1))
        sx = -s if flip else s
        dx = -(left + right) / 2 * sx
        r = f' rotate({rot:g})' if rot else ''
        return (f'<use href="#{self.library.ref(name)}" '
                f'transform="translate({x:g} {y:g}){r} translate({dx:.1f} 0) scale({sx:.4f} {s:.4f})"/>')

    def items(self, items):
        out = []
        for item in items:
            kind, rest = item[0], item[1:]
            if kind == 'c':
                out.append(self.sprite(*rest))
            elif kind == 'p':
                out.append(prop(*rest))
            elif kind == 'group':
                # Sprites at their own size around one origin, as a template puts the parts of a figure together.
                x, y, scale, parts = rest
                uses = []
                for name, px, py in parts:
                    if name not in self.used:
                        self.used.append(name)
                    uses.append(f'<use href="#{self.library.ref(name)}" transform="translate({px:g} {-py:g})"/>')
                out.append(f'<g transform="translate({x:g} {y:g}) scale({scale:g})">{"".join(uses)}</g>')
            elif kind == 'raw':
                out.append(rest[0])
            else:
                raise ValueError(item)
        return ''.join(out)


def burst(cx, cy, colour):
    rays = ''.join(f'<path d="M0 0L{-9}-170L9-170Z" transform="rotate({a})"/>' for a in range(0, 360, 24))
    return (f'<g transform="translate({cx} {cy})"><circle r="90" fill="url(#c-burst)"/>'
            f'<g fill="{colour}" opacity=".35" stroke="none">{rays}</g></g>')


def sparkles(seed, hw, hh):
    import random
    rnd = random.Random(seed)
    out = []
    for _ in range(7):
        x, y = rnd.uniform(-hw + 14, hw - 14), rnd.uniform(-hh + 14, hh * .2)
        out.append(f'<use href="#spark" transform="translate({x:.1f} {y:.1f}) scale({rnd.uniform(.45, .95):.2f})"/>')
    return ''.join(out)


def frame(hw, hh, edge, special):
    r = 16
    inner = (f'<rect x="{-hw + 5}" y="{-hh + 5}" width="{2 * hw - 10}" height="{2 * hh - 10}" rx="{r - 4}" '
             f'fill="none" stroke="#fff8e8" stroke-opacity=".9" stroke-width="3"/>')
    if special:
        sheen = (f'<g clip-path="url(#{"c-clip" if hw == CW else "c-coverclip"})" stroke="none">'
                 f'<path d="M{-hw} {hh * .1:.0f}L{hw} {-hh * .7:.0f}V{-hh * .45:.0f}L{-hw} {hh * .35:.0f}Z" fill="#fff" opacity=".16"/>'
                 f'<path d="M{-hw} {hh * .45:.0f}L{hw} {-hh * .35:.0f}V{-hh * .28:.0f}L{-hw} {hh * .52:.0f}Z" fill="#fff" opacity=".12"/></g>')
        border = (f'<rect x="{-hw}" y="{-hh}" width="{2 * hw}" height="{2 * hh}" rx="{r}" fill="none" stroke="#a8621a" stroke-width="9"/>'
                  f'<rect x="{-hw}" y="{-hh}" width="{2 * hw}" height="{2 * hh}" rx="{r}" fill="none" stroke="url(#c-goldedge)" stroke-width="5"/>')
        corners = ''.join(f'<g transform="translate({x} {y})"><circle r="9" class="gold" stroke-width="3"/>'
                          f'<use href="#spark" transform="scale(.55)"/></g>'
                          for x in (-hw + 4, hw - 4) for y in (-hh + 4, hh - 4))
        return sheen + inner + border + corners
    border = (f'<rect x="{-hw}" y="{-hh}" width="{2 * hw}" height="{2 * hh}" rx="{r}" fill="none" stroke="{edge}" stroke-width="5"/>')
    corners = ''.join(f'<circle cx="{x}" cy="{y}" r="5" fill="#fff8e8" stroke="{edge}" stroke-width="2.5"/>'
                      for x in (-hw + 9, hw - 9) for y in (-hh + 9, hh - 9))
    return inner + border + corners


def card(drawer, n, i, spec, edge, x, y):
    name, kind, items = spec
    image = f'Album{n}_{i}' + ('_s' if i in SPECIAL[n - 1] or (n, i) in EXTRA_S else '')
    shiny = image.endswith('_s')
    body = scene(kind, CW, CH, seed=n * 100 + i)
    if shiny:
        body += burst(0, -10, '#fff6c0')
    body += drawer.items(items)
    if shiny:
        body += sparkles(n * 1000 + i, CW, CH)
    return (f'  <g class="sprite" id="{image}" transform="translate({x} {y})" data-box="{-CW} {-CH} {2 * CW} {2 * CH}">\n'
            f'    <!-- {name} -->\n'
            f'    <g clip-path="url(#c-clip)">{body}</g>\n'
            f'    {frame(CW, CH, edge, shiny)}\n'
            f'  </g>\n')


def cover(drawer, n, spec, edge, x, y):
    kind, items = spec
    body = scene(kind, BW, BH, seed=n, ground=36) + drawer.items(items)
    return (f'  <g class="sprite" id="Album{n}_img" transform="translate({x} {y})" data-box="{-BW} {-BH} {2 * BW} {2 * BH}">\n'
            f'    <g clip-path="url(#c-coverclip)">{body}</g>\n'
            f'    {frame(BW, BH, edge, False)}\n'
            f'  </g>\n')


def sheet(n, theme, bounds):
    drawer = Drawer(bounds)
    sprites = []
    for k, spec in enumerate(theme['cards']):
        sprites.append(card(drawer, n, k + 1, spec, theme['edge'], 110 + (k % 5) * 200, 140 + (k // 5) * 260))
    sprites.append(cover(drawer, n, theme['cover'], theme['edge'], 1210, 140))
    style, defs = drawer.library.borrow(drawer.used)
    own_defs = '\n'.join([
        f'<clipPath id="c-clip"><rect x="{-CW}" y="{-CH}" width="{2 * CW}" height="{2 * CH}" rx="16"/></clipPath>',
        f'<clipPath id="c-coverclip"><rect x="{-BW}" y="{-BH}" width="{2 * BW}" height="{2 * BH}" rx="16"/></clipPath>',
        '<radialGradient id="c-burst"><stop stop-color="#fff6c0" stop-opacity=".95"/><stop offset="1" stop-color="#fff6c0" stop-opacity="0"/></radialGradient>',
        '<linearGradient id="c-goldedge" x1="0" y1="0" x2="1" y2="1"><stop stop-color="#fff3a6"/><stop offset=".5" stop-color="#f6b93b"/><stop offset="1" stop-color="#ffe680"/></linearGradient>',
        SCENE_DEFS, PROP_DEFS, defs])
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1400 540">\n'
            f'  <!-- {theme["title"]}: the nine cards of the album\'s set {n} and its cover. Written by '
            f'tools/art/cards/draw.py; change that and run it again. -->\n'
            f'  <style>{PROP_STYLE}\n{style}</style>\n'
            f'  <defs>\n{own_defs}\n  </defs>\n' + ''.join(sprites) + '</svg>\n')


def main():
    if len(sys.argv) != 2:
        sys.exit('usage: tools/art/cards/draw.py BUILD_FOLDER')
    bounds = read_bounds(sys.argv[1])
    if not bounds:
        sys.exit(f'{sys.argv[1]}: no compiled art; build content-art first')
    OUT.mkdir(exist_ok=True)
    for n, theme in enumerate(SETS, start=1):
        (OUT / f'album-{n:02}.svg').write_text(sheet(n, theme, bounds))


if __name__ == '__main__':
    main()
