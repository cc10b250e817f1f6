"""Small things drawn on the cards that no other sheet has: each centred on its origin, about 40 units across, lit from
the upper left, with an outline of its own hue."""

PROP_STYLE = """
.p-moon { fill: url(#p-moon); stroke: #b58a1c; }
.p-red { fill: url(#p-red); stroke: #9a2a2a; }
.p-cream { fill: url(#p-cream); stroke: #b07a45; }
.p-water { fill: url(#p-water); stroke: #2a78a8; }
.p-pink { fill: url(#p-pink); stroke: #a83f73; }
.p-flame { fill: url(#p-flame); stroke: #c0461a; }
.p-lilac { fill: url(#p-lilac); stroke: #6a4a9a; }
.p-glass { fill: url(#p-glass); stroke: #4a8aa8; }
.p-snow { fill: url(#p-snow); stroke: #7a9ac8; }
.p-mint { fill: url(#p-mint); stroke: #2c7a5a; }
"""


def _grad(id_, a, b):
    return (f'<radialGradient id="{id_}" cx=".35" cy=".28" r=".85"><stop stop-color="{a}"/>'
            f'<stop offset="1" stop-color="{b}"/></radialGradient>')


PROP_DEFS = '\n'.join([
    _grad('p-moon', '#fffbe0', '#ffd45a'),
    _grad('p-red', '#ffb0a0', '#e0463a'),
    _grad('p-cream', '#fffaf0', '#f2dcb8'),
    _grad('p-water', '#d8f4ff', '#5ab4e6'),
    _grad('p-pink', '#ffe0ee', '#f07aa8'),
    _grad('p-flame', '#fff2a0', '#ff7a2a'),
    _grad('p-autumn', '#ffc45a', '#d8541f'),
    _grad('p-lilac', '#f0e4ff', '#a884e0'),
    _grad('p-glass', '#ffffff', '#a8e0f0'),
    _grad('p-snow', '#ffffff', '#d4e4f8'),
    _grad('p-mint', '#e0fff0', '#5cc89a'),
    '<path id="p-star" d="M0-12L3.5-4L12-3.7L5.4 1.8L7.4 10.2L0 5.6L-7.4 10.2L-5.4 1.8L-12-3.7L-3.5-4Z"/>',
    '<path id="p-heart" d="M0 12C-14 2-18-6-13-11C-9-15-3-13 0-8C3-13 9-15 13-11C18-6 14 2 0 12Z"/>',
    '<path id="p-leaf" d="M0 14C-12 6-12-8 0-16C12-8 12 6 0 14Z"/>',
    '<path id="p-drop" d="M0-14C6-6 9-1 9 4A9 9 0 0 1-9 4C-9-1-6-6 0-14Z"/>',
    '<path id="p-puff" d="M-26 10C-36 10-36-4-25-5C-25-18-8-22-2-12C4-24 24-20 22-6C34-6 34 10 24 10Z"/>',
    '<path id="p-flameShape" d="M0 16C-11 16-15 6-11-3C-8-10-4-12-4-20C3-16 4-10 4-6C7-9 8-12 8-14C14-7 14 3 10 9C7 14 4 16 0 16Z"/>',
])


def _at(x, y, s=1.0, r=0.0, body=''):
    rot = f' rotate({r:g})' if r else ''
    return f'<g transform="translate({x:g} {y:g}){rot} scale({s:g})">{body}</g>'


DRAW = {
    'moon': '<path class="p-moon" d="M4-18A18 18 0 1 0 16 10A14 14 0 1 1 4-18Z"/>',
    'fullmoon': ('<circle class="p-moon" r="18"/><circle cx="-6" cy="-4" r="3.5" fill="#f0c040" opacity=".6"/>'
                 '<circle cx="5" cy="6" r="2.5" fill="#f0c040" opacity=".6"/><circle cx="7" cy="-7" r="2" fill="#f0c040" opacity=".6"/>'),
    'sun': ('<g stroke="#f0a020" stroke-width="4">' + ''.join(
        f'<path d="M0-22V-29" transform="rotate({a})"/>' for a in range(0, 360, 45)) +
            '</g><circle class="gold" r="16"/><circle cx="-5" cy="-5" r="5" class="shine"/>'),
    'star': '<use href="#p-star" class="gold"/>',
    'wstar': '<use href="#p-star" fill="#fff" stroke="none" opacity=".9"/>',
    'spark': '<use href="#spark"/>',
    'cloud': '<use href="#p-puff" class="puff" style="stroke:#9fb6d8"/>',
    'heart': '<use href="#p-heart" class="p-pink"/>',
    'redheart': '<use href="#p-heart" class="p-red"/>',
    'note': ('<path d="M2 8V-14L14-17V5" fill="none" stroke="#4a3090" stroke-width="3.5"/>'
             '<ellipse cx="-2" cy="9" rx="5.5" ry="4.2" class="plum"/><ellipse cx="10" cy="6" rx="5.5" ry="4.2" class="plum"/>'),
    'leaf': '<use href="#p-leaf" class="leaf"/><path d="M0 12V-12" fill="none" stroke="#24633f" stroke-width="2"/>',
    'autumnleaf': ('<use href="#p-leaf" class="gold" style="fill:url(#p-autumn);stroke:#a8481a"/>'
                   '<path d="M0 12V-12" fill="none" stroke="#a8481a" stroke-width="2"/>'),
    'bigleaf': ('<use href="#p-leaf" style="fill:url(#p-autumn);stroke:#a8481a;stroke-width:1.4"/>'
                '<path d="M0 13V-13M0 4L-5-1M0-3L5-8M0 8L5 3" fill="none" stroke="#a8481a" stroke-width="1"/>'
                '<path d="M-5-6Q-4-10 0-13" fill="none" stroke="#fff" stroke-width="1.2" opacity=".7"/>'),
    'redleaf': '<use href="#p-leaf" class="p-red"/><path d="M0 12V-12" fill="none" stroke="#9a2a2a" stroke-width="2"/>',
    'bubble': ('<circle r="10" fill="#e8f8ff" fill-opacity=".35" stroke="#6ab8e0" stroke-width="2.5"/>'
               '<path d="M-5-4A6 6 0 0 1 0-7" fill="none" stroke="#fff" stroke-width="2.5"/>'),
    'flame': '<use href="#p-flameShape" class="p-flame"/><path d="M0 12C-5 12-6 6-3 2C-1 5 2 4 2 0C6 5 5 12 0 12Z" fill="#fff6c0"/>',
    'smokering': ('<ellipse rx="16" ry="9" fill="none" stroke="#8a7a9a" stroke-width="8" opacity=".5"/>'
                  '<ellipse rx="16" ry="9" fill="none" stroke="#fff" stroke-width="5" opacity=".9"/>'),
    'drop': '<use href="#p-drop" class="p-water"/><ellipse cx="-3" cy="2" rx="2" ry="3" fill="#fff" opacity=".8"/>',
    'snowflake': ('<g stroke="#fff" stroke-width="3">' + ''.join(
        f'<path d="M0 0V-13M0-8L-4-12M0-8L4-12" fill="none" transform="rotate({a})"/>' for a in range(0, 360, 60)) + '</g>'),
    'lilypad': ('<path d="M0 0L20-4A22 10 0 1 1 14-7Z" class="leaf" transform="translate(0 0)"/>'
                '<path d="M-10 0Q-2-3 8-1" fill="none" stroke="#24633f" stroke-width="2"/>'),
    'reed': ('<path d="M0 0Q-2-30 0-56" fill="none" stroke="#2c7a35" stroke-width="3"/>'
             '<rect x="-4" y="-54" width="8" height="20" rx="4" class="wood"/>'
             '<path d="M0-10Q-14-26-16-38Q-4-26 0-20" class="leaf"/>'),
    'bamboo': ''.join(f'<rect x="-6" y="{-22 * (k + 1)}" width="12" height="22" rx="3" class="go"/>' for k in range(6)) +
              '<path d="M6-90Q18-98 26-94Q16-88 6-86Z" class="leaf"/><path d="M-6-60Q-18-70-26-66Q-16-58-6-56Z" class="leaf"/>',
    'apple': ('<circle class="p-red" r="12"/><path d="M0-11Q1-17 4-19" fill="none" stroke="#5f3820" stroke-width="3"/>'
              '<path d="M2-14Q10-20 14-14Q8-10 2-14Z" class="leaf" stroke-width="2"/><circle cx="-4" cy="-4" r="3" class="shine"/>'),
    'acorn': ('<path d="M-10-2Q-10 14 0 17Q10 14 10-2Z" class="fur"/>'
              '<path d="M-13-2Q-13-12 0-13Q13-12 13-2Z" class="wood"/><path d="M0-13V-18" stroke="#5f3820" stroke-width="3"/>'),
    'berry': ('<circle cx="-5" cy="2" r="6" class="plum"/><circle cx="5" cy="3" r="6" class="plum"/><circle cy="-6" r="6" class="plum"/>'
              '<path d="M0-12Q6-18 10-14" fill="none" stroke="#24633f" stroke-width="2.5"/>'),
    'pie': ('<path d="M-20 2Q-20-10 0-12Q20-10 20 2Z" class="gold"/><path d="M-22 2H22L18 10H-18Z" class="p-cream"/>'
            '<path d="M-12-4L-4-8M2-6L10-9M-2-2L6-4" stroke="#a8621a" stroke-width="2.5"/>'),
    'piecrumbs': '<path d="M-18 8H18L14 12H-14Z" class="p-cream"/><circle cx="-6" cy="4" r="2" fill="#d08a3a"/><circle cx="6" cy="5" r="1.6" fill="#d08a3a"/>',
    'cushion': ('<path d="M-30-6Q-32-16-20-16H20Q32-16 30-6Q32 4 20 8H-20Q-32 4-30-6Z" class="p-lilac"/>'
                '<circle cx="0" cy="-4" r="3" fill="#6a4a9a"/><path d="M-30-6l-6 6M30-6l6 6" stroke="#ffc93c" stroke-width="4"/>'),
    'box': ('<path d="M-24-20H24V14H-24Z" class="wood" style="fill:#e0b07a"/><path d="M-24-20L-34-30M24-20L34-30" stroke="#8a5a34" stroke-width="6"/>'
            '<path d="M-24-20H24" stroke="#8a5a34" stroke-width="3"/><path d="M-6-20V-8H6V-20" fill="#f4dcb0" stroke="#8a5a34" stroke-width="2"/>'),
    'bowl': ('<path d="M-16-4H16Q14 10 0 10Q-14 10-16-4Z" class="blue"/><ellipse cy="-4" rx="16" ry="4" fill="#fff" stroke="#1c5c9c" stroke-width="2.5"/>'),
    'kite': ('<path d="M0-22L14 0L0 20L-14 0Z" class="p-red"/><path d="M0-22V20M-14 0H14" stroke="#9a2a2a" stroke-width="2"/>'
             '<path d="M0 20Q6 32-2 40Q8 48 2 58" fill="none" stroke="#5f3820" stroke-width="2"/>'
             '<path d="M-3 30l6 2-6 2ZM-1 44l6 2-6 2Z" fill="#ffc93c" stroke="none"/>'),
    'sock': ('<path d="M-6-20H8V4Q16 8 14 14Q12 20 2 18L-6 16Q-10 14-8 8Z" class="p-red"/>'
             '<path d="M-6-14H8M-6-8H8" stroke="#fff" stroke-width="3"/><path d="M-6-20H8V-16H-6Z" fill="#fff" stroke="#9a2a2a" stroke-width="2"/>'),
    'bulb': ('<circle cy="-6" r="14" fill="#fff6c0" stroke="#d8a020"/><path d="M-6 8H6V14H-6Z" class="stone"/>'
             '<path d="M-4-6L0-2L4-6" fill="none" stroke="#f0a020" stroke-width="2"/><circle cx="-5" cy="-11" r="3.5" class="shine"/>'),
    'ball': ('<circle r="12" class="blue"/><path d="M-12 0H12" stroke="#fff" stroke-width="4"/><path d="M-11 4H11" stroke="#ffc93c" stroke-width="3"/>'
             '<circle cx="-4" cy="-5" r="3" class="shine"/>'),
    'crown': ('<path d="M-18 8L-20-10L-9-2L0-14L9-2L20-10L18 8Z" class="gold"/><circle cy="2" r="3" class="p-red"/>'
              '<circle cx="-10" cy="3" r="2" fill="#48b2ee"/><circle cx="10" cy="3" r="2" fill="#48b2ee"/>'),
    'pebble': '<ellipse rx="12" ry="8" class="stone" style="fill:url(#p-cream)"/><ellipse cx="-4" cy="-3" rx="4" ry="2" class="shine"/>',
    'clam': ('<path d="M-16 2Q-16-16 0-16Q16-16 16 2Z" class="p-pink"/><path d="M0-16V2M-8-14L-5 2M8-14L5 2" stroke="#a83f73" stroke-width="2"/>'
             '<path d="M-16 2Q0 10 16 2" class="p-pink"/>'),
    'pearl': '<circle r="6" class="pearl"/><circle cx="-2" cy="-2" r="2" fill="#fff"/>',
    'bottle': ('<path d="M-8-6Q-10-8-4-10V-18H4V-10Q10-8 8-6V14Q0 18-8 14Z" class="p-glass" fill-opacity=".9"/>'
               '<rect x="-5" y="-22" width="10" height="5" rx="2" class="wood"/><path d="M-5-2H5V8H-5Z" class="p-cream" stroke-width="1.5"/>'),
    'fish': ('<path d="M-14 0Q-4-10 8-4L16-10V10L8 4Q-4 10-14 0Z" class="gold" style="fill:url(#p-flame)"/>'
             '<circle cx="-8" cy="-1" r="1.8" class="ink"/>'),
    'bluefish': ('<path d="M-14 0Q-4-10 8-4L16-10V10L8 4Q-4 10-14 0Z" class="blue"/>'
                 '<path d="M-2-6L4-16L8-5" class="blue"/><circle cx="-8" cy="-1" r="1.8" class="ink"/>'),
    'coral': ('<path d="M0 0V-20M0-12L-10-22M0-16L9-28M-10-22V-30M9-28L14-34" fill="none" stroke="#a83f73" stroke-width="9"/>'
              '<path d="M0 0V-20M0-12L-10-22M0-16L9-28M-10-22V-30M9-28L14-34" fill="none" stroke="#ff9ac0" stroke-width="5"/>'),
    'lighthouse': ('<path d="M-10 0L-7-44H7L10 0Z" fill="#fff" stroke="#9a2a2a"/><path d="M-9-12H9L8.4-22H-8.4ZM-8-32H8" fill="#e0463a" stroke="#9a2a2a" stroke-width="2"/>'
                   '<rect x="-9" y="-56" width="18" height="12" rx="2" fill="#fff6c0" stroke="#9a2a2a"/><path d="M-11-56L0-66L11-56Z" class="p-red"/>'),
    'beam': '<path d="M0 0L90-18V18Z" fill="#fff6c0" opacity=".45"/>',
    'map': ('<path d="M-22-14Q-10-18 0-14Q10-10 22-14V14Q10 18 0 14Q-10 10-22 14Z" class="paper"/>'
            '<path d="M-14 6Q-6-8 4 0Q10 4 12-4" fill="none" stroke="#b07a45" stroke-width="2" stroke-dasharray="3 3"/>'
            '<path d="M9-8L15-2M15-8L9-2" stroke="#e0463a" stroke-width="3"/>'),
    'door': ('<path d="M-22 10V-18Q-22-40 0-40Q22-40 22-18V10Z" class="stone"/><path d="M-13 10V-16Q-13-30 0-30Q13-30 13-16V10Z" class="wood"/>'
             '<circle cx="7" cy="-4" r="2.5" class="gold"/><path d="M0-30V10" stroke="#5f3820" stroke-width="2"/>'),
    'tassel': ('<circle cy="-12" r="5" class="p-red"/><path d="M-6-8L-8 10H8L6-8Z" class="p-red"/>'
               '<path d="M-4-4V8M0-4V9M4-4V8" stroke="#9a2a2a" stroke-width="1.5"/>'),
    'pipes': ''.join(f'<rect x="{-14 + 7 * k}" y="-16" width="6" height="{30 - 5 * k}" rx="3" class="wood"/>' for k in range(5)) +
             '<path d="M-16-4H22" stroke="#e0463a" stroke-width="3"/>',
    'blanket': ('<path d="M-26-14H26L22 14H-22Z" class="p-red"/><path d="M-13-14L-11 14M0-14V14M13-14L11 14M-24 0H24" stroke="#ffc93c" stroke-width="3"/>'
                '<path d="M-22 14l-2 5M-12 14l-1 5M0 14v5M12 14l1 5M22 14l2 5" stroke="#ffc93c" stroke-width="2"/>'),
    'peak': '<path d="M-60 0L-10-70L14-40L26-54L70 0Z" class="stone" style="fill:url(#p-lilac)"/><path d="M-24-50L-10-70L2-54L-8-58L-14-50Z" fill="#fff" stroke="#6a4a9a" stroke-width="2"/>',
    'flag': '<path d="M0 0V-40" stroke="#5f3820" stroke-width="3"/><path d="M0-40L22-33L0-26Z" class="p-red"/>',
    'bunting': '<path d="M-80-4Q0 14 80-4" fill="none" stroke="#8a5a34" stroke-width="2"/>' + ''.join(
        f'<path d="M{x - 6} {-4 + 9 * (1 - (x / 80) ** 2):.1f}l12 0l-6 12Z" fill="{c}" stroke="#8a5a34" stroke-width="1.5"/>'
        for x, c in zip(range(-60, 61, 20), ['#e0463a', '#ffc93c', '#48b2ee', '#5cc89a', '#f07aa8', '#ffc93c', '#e0463a'])),
    'firefly': ('<circle r="9" fill="#fff6a0" opacity=".45"/><circle r="4" fill="#fff6a0" stroke="#d8a020" stroke-width="1.5"/>'),
    'paw': ('<ellipse cy="4" rx="7" ry="6" class="ink" opacity=".55"/>' +
            ''.join(f'<circle cx="{x}" cy="{y}" r="3" class="ink" opacity=".55"/>' for x, y in ((-7, -5), (-2.5, -9), (2.5, -9), (7, -5)))),
    'note-paper': ('<path d="M-16-18H16V18H-16Z" class="paper" transform="rotate(-6)"/>'
                   '<use href="#p-heart" class="p-red" transform="translate(0 -3) scale(.55)"/>'
                   '<path d="M-9 10H9" stroke="#b07a45" stroke-width="2" transform="rotate(-6)"/>'),
    'feather': ('<path d="M0 20Q-12 0 0-24Q12 0 0 20Z" class="blue" style="fill:url(#p-water)"/>'
                '<path d="M0 24V-20" stroke="#1c5c9c" stroke-width="2"/><circle cy="-6" r="4" fill="#ffc93c" stroke="#a8621a" stroke-width="1.5"/>'),
    'goldfeather': ('<path d="M0 20Q-12 0 0-24Q12 0 0 20Z" class="gold"/>'
                    '<path d="M0 24V-20" stroke="#a8621a" stroke-width="2"/><circle cy="-6" r="4" fill="#48b2ee" stroke="#1c5c9c" stroke-width="1.5"/>'),
    'mirror': ('<path d="M0 30V14M-10 32H10" stroke="#a8621a" stroke-width="5"/><ellipse cy="-6" rx="17" ry="22" class="gold"/>'
               '<ellipse cy="-6" rx="12" ry="17" class="p-glass"/><path d="M-6-14Q-4-18 0-19" fill="none" stroke="#fff" stroke-width="3"/>'),
    'birdbath': ('<path d="M-6 0V-22H6V0Z" class="stone" style="fill:url(#p-cream)"/><path d="M-16 2H16L12 8H-12Z" class="stone" style="fill:url(#p-cream)"/>'
                 '<path d="M-26-30Q0-18 26-30L22-22Q0-14-22-22Z" class="stone" style="fill:url(#p-cream)"/><ellipse cy="-28" rx="22" ry="3" class="p-water" stroke-width="2"/>'),
    'nest': ('<path d="M-24-6Q-22 12 0 12Q22 12 24-6Z" class="wood" style="fill:#c8904a"/>'
             '<path d="M-22-2Q-6 4 20-4M-18 4Q0 8 18 2M-20-6L-10 2M8-4L16 4" fill="none" stroke="#5f3820" stroke-width="2"/>'),
    'twig': '<path d="M-14 4L14-4M2 0L8-8" fill="none" stroke="#5f3820" stroke-width="4"/>',
    'comb': ''.join(
        f'<path d="M{x} {y}l7-4 7 4v8l-7 4-7-4Z" class="gold" stroke-width="2.5" transform="translate(-7 -4)"/>'
        for x, y in ((-14, 0), (0, 0), (14, 0), (-7, -12), (7, -12), (-7, 12), (7, 12))),
    'teacup': ('<path d="M-12-6H12Q12 8 0 8Q-12 8-12-6Z" class="p-cream"/><path d="M12-2Q20-2 18 4Q16 8 10 5" fill="none" stroke="#b07a45" stroke-width="3"/>'
               '<ellipse cy="10" rx="16" ry="3" class="p-cream"/><path d="M-4-12Q-2-16-4-20M3-12Q5-16 3-20" fill="none" stroke="#fff" stroke-width="2" opacity=".8"/>'),
    'teapot': ('<ellipse cy="0" rx="18" ry="14" class="p-mint"/><path d="M16-2Q28-6 30-14" fill="none" stroke="#2c7a5a" stroke-width="5"/>'
               '<path d="M-18-4Q-28-4-26 6Q-24 10-16 6" fill="none" stroke="#2c7a5a" stroke-width="4"/><path d="M-8-14Q0-20 8-14Z" class="p-mint"/><circle cy="-18" r="3" class="p-mint"/>'),
    'jar': ('<path d="M-14-14H14Q18 0 14 16H-14Q-18 0-14-14Z" class="p-glass" fill-opacity=".8"/><path d="M-13 -2H13Q16 6 13 16H-13Q-16 6-13-2Z" class="gold"/>'
            '<rect x="-16" y="-20" width="32" height="8" rx="3" class="p-red"/><path d="M-12-20L-8-26H8L12-20" class="p-cream" stroke-width="2"/>'),
    'clover': ''.join(f'<use href="#p-heart" class="go" transform="rotate({a}) translate(0 -8) scale(.5) rotate(180)"/>' for a in (0, 90, 180, 270)) +
              '<path d="M0 0Q4 10 2 16" fill="none" stroke="#2c7a35" stroke-width="2.5"/>',
    'hat': ('<path d="M-18 4Q-18-20 0-20Q18-20 18 4Z" class="p-red"/><path d="M-20 0H20V8H-20Z" fill="#fff" stroke="#9a2a2a" stroke-width="2.5"/>'
            '<circle cy="-22" r="6" fill="#fff" stroke="#9a2a2a" stroke-width="2.5"/><path d="M-10-12H10M-14-4H14" stroke="#ffc93c" stroke-width="2.5"/>'),
    'rainbow': ''.join(f'<path d="M-60 0A60 60 0 0 1 60 0" transform="scale({1 - k * 0.1})" fill="none" stroke="{c}" stroke-width="7"/>'
                       for k, c in enumerate(['#ff7a7a', '#ffb84a', '#ffe66a', '#7ad67a', '#6ab4ff', '#b08aff'])),
    'pillow': ('<path d="M-24-8Q-26-16-16-14H16Q26-16 24-8V6Q26 14 16 12H-16Q-26 14-24 6Z" fill="#fff" stroke="#8a93b8"/>'
               '<path d="M-12-2Q0 4 12-2" fill="none" stroke="#c0c8e0" stroke-width="2"/>'),
    'peanut': ('<path d="M-10-14Q0-18 10-14Q14-6 8 0Q14 6 10 14Q0 18-10 14Q-14 6-8 0Q-14-6-10-14Z" class="wood" style="fill:#e0b07a"/>'
               '<path d="M-4-8L-2-6M4-4L6-2M-4 6L-2 8M4 8L6 10" stroke="#8a5a34" stroke-width="2"/>'),
    'shell': ('<path d="M0 0m-14 6Q-18-12 0-16Q16-14 14 0Q12 10 2 8Q-6 6-4-2Q-2-8 4-6Q8-4 6 0" class="p-cream" style="fill:url(#p-pink)"/>'),
    'gem': ('<path d="M-10-8H10L16 0L0 18L-16 0Z" class="blue" style="fill:url(#p-water)"/><path d="M-16 0H16M-10-8L-4 0L0 18L4 0L10-8" fill="none" stroke="#1c5c9c" stroke-width="1.5"/>'),
    'heartgem': ('<use href="#p-heart" class="p-pink" transform="scale(1.6)"/><path d="M-8-10Q-12-6-10 0" fill="none" stroke="#fff" stroke-width="3"/>'
                 '<use href="#spark" transform="translate(14 -14) scale(.6)"/>'),
    'window': ('<rect x="-40" y="-50" width="80" height="64" rx="6" class="wood"/><rect x="-33" y="-43" width="66" height="50" rx="3" fill="#bfe6ff" stroke="#5f3820" stroke-width="2"/>'
               '<path d="M0-43V7M-33-18H33" stroke="#5f3820" stroke-width="4"/><rect x="-48" y="12" width="96" height="10" rx="4" class="wood"/>'),
    'rug': ('<path d="M-34-10H34L46 10H-46Z" class="p-red"/><path d="M-17-10L-23 10M0-10V10M17-10L23 10M-40 0H40" stroke="#ffc93c" stroke-width="3"/>'
            '<path d="M-46 10l-3 4M-30 10l-2 4M-15 10l-1 4M0 10v4M15 10l1 4M30 10l2 4M46 10l3 4" stroke="#ffc93c" stroke-width="2"/>'),
    'roofs': ('<path d="M-100 40V-6L-70-30L-40-6V40Z" fill="#3a3a6a" stroke="#1a1a3a" stroke-width="3"/>'
              '<path d="M-108-2L-70-34L-32-2" fill="none" stroke="#8c2f3c" stroke-width="9"/><path d="M-108-2L-70-34L-32-2" fill="none" stroke="#d05a5a" stroke-width="5"/>'
              '<rect x="-78" y="6" width="14" height="14" fill="#ffe08a" stroke="#1a1a3a" stroke-width="2"/>'
              '<path d="M-36 40V-20L4-48L44-20V40Z" fill="#44447a" stroke="#1a1a3a" stroke-width="3"/>'
              '<path d="M-46-14L4-54L54-14" fill="none" stroke="#8c2f3c" stroke-width="9"/><path d="M-46-14L4-54L54-14" fill="none" stroke="#d05a5a" stroke-width="5"/>'
              '<rect x="22" y="-52" width="12" height="22" fill="#8c2f3c" stroke="#1a1a3a" stroke-width="2"/>'
              '<rect x="-14" y="-6" width="14" height="16" fill="#ffe08a" stroke="#1a1a3a" stroke-width="2"/><rect x="14" y="-6" width="14" height="16" fill="#3a3060" stroke="#1a1a3a" stroke-width="2"/>'
              '<path d="M40 40V0L70-22L100 0V40Z" fill="#3a3a6a" stroke="#1a1a3a" stroke-width="3"/>'
              '<path d="M32 6L70-28L108 6" fill="none" stroke="#8c2f3c" stroke-width="9"/><path d="M32 6L70-28L108 6" fill="none" stroke="#d05a5a" stroke-width="5"/>'),
    'sill': '<rect x="-70" y="0" width="140" height="12" rx="5" class="wood"/>',
    'rope': ('<path d="M-90-10Q0 20 90-10" fill="none" stroke="#8a5a34" stroke-width="3"/>'
             '<path d="M-90 2Q0 32 90 2" fill="none" stroke="#8a5a34" stroke-width="3"/>' +
             ''.join(f'<rect x="{x - 4}" y="{-4 + 20 * (1 - (x / 90) ** 2) - 8:g}" width="8" height="16" rx="2" class="wood" stroke-width="2"/>' for x in range(-72, 73, 18))),
    'mask': ('<path d="M-20-4Q-20-12 0-10Q20-12 20-4Q20 6 8 4Q0 0-8 4Q-20 6-20-4Z" fill="#3a2e40" stroke="#1a1420"/>'
             '<ellipse cx="-9" cy="-3" rx="4" ry="3" fill="#fff"/><ellipse cx="9" cy="-3" rx="4" ry="3" fill="#fff"/>'),
    'roof': '<path d="M-90 0L-40-30L10 0ZM0 0L40-22L90 0Z" class="roof"/><rect x="20" y="-40" width="10" height="18" class="roof" stroke-width="2"/>',
    'trumpet': ('<path d="M-16-3H6L18-10V10L6 3H-16Z" class="gold"/>'),
    'forget': '<use href="#flower" transform="scale(1.2)" style="fill:#6ab4ff"/>',
    'swirl': '<path d="M0 0Q10-10 20 0T40 0" fill="none" stroke="#fff" stroke-width="3" opacity=".8"/>',
    'egg': '<ellipse cy="-2" rx="11" ry="14" class="p-cream" style="fill:url(#p-flame)"/><ellipse cx="-4" cy="-7" rx="3" ry="4" class="shine"/>',
    'bun': ('<ellipse cy="0" rx="14" ry="10" class="gold" style="fill:url(#p-flame)"/><path d="M-8-4Q0-8 8-4" fill="none" stroke="#fff6c0" stroke-width="2.5"/>'),
    'stick': '<path d="M0 0L30-30" stroke="#5f3820" stroke-width="4"/>',
    'icicle': '<path d="M-30 0H30L22 8L16 0L10 12L4 0L-4 10L-10 0L-16 14L-22 0Z" class="p-snow"/>',
}


def prop(kind, x, y, s=1.0, r=0.0):
    return _at(x, y, s, r, DRAW[kind])
