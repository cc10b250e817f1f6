"""What each card shows. A card is (name, place, things); a thing is a creature or object of the island
C(sprite, x, y, height), drawn from its pivot, or a small prop P(kind, x, y, scale, turn). The ground line is at y 30
on a card (the centre is 0 0, the card reaches to 90 and 120), at 36 on a cover (to 180 and 100)."""


def C(name, x, y, h, flip=False, rot=0):
    return ('c', name, x, y, h, flip, rot)


def P(kind, x, y, s=1.0, r=0.0):
    return ('p', kind, x, y, s, r)


def G(x, y, scale, parts):
    return ('group', x, y, scale, parts)


# The angel of the missions, as its template puts it together: parts behind first.
ANGEL = [('Angel_Glow', 0, 110), ('Angel_WingL', -10, 110), ('Angel_WingR', 10, 110), ('Angel_Robe', 0, 0),
         ('Angel_Head', 0, 128), ('Angel_Halo', 0, 204), ('Angel_ArmL', -22, 116), ('Angel_ArmR', 22, 116),
         ('Angel_Orb', 0, 84)]


def R(svg):
    return ('raw', svg)


def row(kind, xs, y, s=1.0, r=0.0):
    return [P(kind, x, y, s, r) for x in xs]


SETS = [
    {  # 1
        'title': 'Dragon Days', 'edge': '#a83a1a',
        'cards': [
            ('Warm Egg', 'ember', [P('nest', 0, 52, 2.0), C('CinderwingEgg_1', 0, 48, 78), P('spark', -40, -40, .8), P('spark', 44, -20, .6)]),
            ('First Spark', 'dusk', [C('Cinderwing_1', -8, 56, 84), P('flame', 40, 4, .9), P('spark', 34, -20, .7), P('spark', 54, -6, .5)]),
            ('Toasted Bun', 'meadow', [C('Cinderwing_2', -20, 58, 96), P('stick', 8, 10, 1.2), P('bun', 46, -24, 1.1), P('flame', 46, -2, .6)]),
            ('Smoke Rings', 'dusk', [C('Cinderwing_3', 0, 60, 110), P('smokering', -30, -50, .9), P('smokering', -44, -80, .7), P('smokering', -56, -102, .5)]),
            ('Wing Practice', 'clouds', [C('Cinderwing_4', 0, 20, 120, False, -10), P('cloud', -50, 60, 1.2), P('cloud', 56, -80, .8)]),
            ('Tiny Hoard', 'ember', [C('Coin_6', -40, 70, 60), C('Coin_4', 44, 72, 44), C('Cinderwing_3', 0, 62, 112), P('gem', 58, 40, .9)]),
            ('Hiccup', 'warm', [C('Cinderwing_5', -10, 62, 118), P('flame', 54, -40, 1.4, 30), P('smokering', 40, -80, .7), P('spark', 70, -60, .7)]),
            ('Night Flight', 'night', [P('moon', 40, -70, 1.6), C('Cinderwing_6', -6, 30, 120, False, -8), P('cloud', 50, 70, .9)]),
            ("Cinderwing's Crown", 'ember', [C('Cinderwing_8', 0, 76, 140), P('crown', -34, -70, 1.0, -14), P('flame', -62, 20, .8), P('flame', 62, 20, .8)]),
        ],
        'cover': ('ember', [C('Coin_7', -130, 70, 70), C('Coin_5', 140, 72, 56), P('flame', -70, 40, 1.0), P('flame', 90, 46, .8),
                            C('CinderwingEgg_2', 110, 60, 60), P('smokering', -120, -50, .9)]),
    },
    {  # 2
        'title': "Pip's Diary", 'edge': '#c8672e',
        'cards': [
            ('A Snug Shell', 'warm', [P('nest', 0, 56, 2.0), C('EmberkitEgg_1', 0, 50, 80), P('heart', 44, -50, .8)]),
            ('Hello World', 'meadow', [C('Eggshell_1', 30, 62, 30), C('Emberkit_1', -10, 60, 78), P('spark', 30, -30, .7), P('sun', 50, -80, 1.0)]),
            ('First Sprout', 'meadow', [C('Emberkit_2', -26, 60, 88), C('Flower_1', 40, 62, 50), P('drop', 40, -30, .8)]),
            ('Fetch!', 'meadow', [C('Emberkit_3', 10, 62, 100), P('stick', -64, -30, .9, -10), P('ball', -50, 50, 1.0)]),
            ('Tail Chase', 'warm', [P('swirl', -50, 56, 1.0), P('swirl', -10, -56, 1.0, 180), C('Emberkit_4', 0, 60, 110, True, 12), P('spark', 60, -40, .6)]),
            ('Spare Socks', 'room', [C('Emberkit_4', -14, 66, 110), P('sock', 48, 40, 1.2, 12), P('sock', 60, -40, 1.0, -20), P('sock', -56, -50, .9, 30)]),
            ('Nap Time', 'night', [P('pillow', 0, 58, 2.2), C('Emberkit_5', 0, 60, 100, False, 0), P('moon', 50, -76, 1.2), P('wstar', -50, -70, .8)]),
            ('Bright Idea', 'room', [C('Emberkit_6', -10, 66, 120), P('bulb', 40, -70, 1.3), P('spark', 64, -90, .6), P('spark', 16, -96, .5)]),
            ('Best Friends', 'dusk', [C('Biscuit_4', 36, 70, 90, True), C('Emberkit_7', -30, 66, 100), P('heart', 0, -80, 1.0), P('heart', 24, -98, .6)]),
        ],
        'cover': ('warm', [P('nest', -120, 70, 1.6), C('EmberkitEgg_2', -120, 64, 60), P('ball', 110, 60, 1.2), P('sock', 150, 20, 1.0, 14),
                           P('bulb', 130, -50, 1.0), C('Flower_2', -60, 70, 44)]),
    },
    {  # 3
        'title': 'Honey Time', 'edge': '#c07a10',
        'cards': [
            ('Busy Bee', 'honey', [C('Flower_3', -40, 66, 60), C('Flower_2', 48, 70, 44), C('Pompom_1', 0, -10, 70), P('spark', 40, -60, .6)]),
            ('Clover Field', 'meadow', [P('clover', -54, 52, 1.3), P('clover', 56, 60, 1.1), P('clover', 30, 80, .9), C('Honeypaw_1', 0, 60, 84)]),
            ('Wild Comb', 'forest', [C('Hive_3', -6, 64, 130), C('Pompom_1', 52, -60, 44), P('comb', -52, 70, .8)]),
            ('Sticky Paws', 'honey', [C('Honey_2', 44, 64, 50), C('Honeypaw_2', -16, 62, 100), P('drop', -40, -40, .9), P('drop', 10, -60, .7)]),
            ('Tea for Two', 'warm', [C('Honeypaw_3', -36, 62, 100), C('Pompom_2', 50, 30, 56), P('teapot', 10, 70, 1.0), P('teacup', 56, 80, .8)]),
            ('The Big Jar', 'room', [P('jar', 30, 30, 2.4), C('Honeypaw_4', -34, 70, 110)]),
            ('Bee Dance', 'honey', [C('Pompom_3', -20, 30, 80, False, -12), C('Pompom_2', 44, -30, 56, True, 10), P('note', -50, -70, .9), P('note', 60, 40, .8)]),
            ('Full Tummy', 'dusk', [C('Honeypaw_6', -6, 66, 126), P('jar', 56, 66, .9, 80), C('Honey_1', -56, 74, 26)]),
            ("The Queen's Visit", 'honey', [C('Hive_6', -40, 66, 140), C('Pompom_8', 30, 40, 120), P('crown', 30, -90, 1.0)]),
        ],
        'cover': ('honey', [C('Hive_5', -130, 74, 120), C('Honey_4', 130, 74, 64), P('clover', 70, 70, 1.1), C('Flower_3', -70, 74, 50),
                            P('comb', 150, -40, .9)]),
    },
    {  # 4
        'title': 'Cat Naps', 'edge': '#6a4a9a',
        'cards': [
            ('Sunny Sill', 'room', [P('window', 0, -10, 1.6), R('<rect x="-50" y="-100" width="100" height="80" fill="#fff6c0" opacity=".35"/>'), C('Mittens_1', 0, 22, 70)]),
            ('Loose Thread', 'room', [C('Event_Yarn_2', 40, 70, 44), R('<path d="M40 60Q0 90-40 50T-70 0" fill="none" stroke="#e0463a" stroke-width="2.5"/>'), C('Mittens_2', -20, 66, 86)]),
            ('A Good Box', 'room', [C('Mittens_3', 0, 44, 96), P('box', 0, 86, 2.1)]),
            ('Milk Moustache', 'room', [P('bowl', 40, 70, 1.3), C('Mittens_3', -20, 68, 100), P('drop', 10, -20, .5)]),
            ('Pounce', 'meadow', [C('Mittens_4', 0, 50, 104, False, -10), P('leaf', 50, -70, 1.0, 40), P('spark', 30, -90, .6)]),
            ('Up a Tree', 'meadow', [C('Goldleaf_5', 0, 80, 200), C('Mittens_2', 18, -50, 60)]),
            ('Down Again', 'autumn', [C('Goldleaf_3', -48, 70, 160), C('Mittens_5', 30, 66, 108), P('autumnleaf', 60, -60, .8, 30)]),
            ('Big Stretch', 'warm', [P('sun', 50, -70, 1.3), C('Mittens_6', 0, 66, 128)]),
            ('The Best Cushion', 'room', [P('cushion', 0, 64, 2.3), C('Mittens_8', 0, 44, 130), P('crown', 0, -96, .9)]),
        ],
        'cover': ('room', [P('window', -110, -10, 1.2), P('box', 120, 70, 1.5), C('Event_Yarn_3', 60, 76, 40), P('cushion', -120, 76, 1.4),
                           P('bowl', 160, 80, 1.0)]),
    },
    {  # 5
        'title': 'Under the Lilies', 'edge': '#1f6a7a',
        'cards': [
            ('Ripples', 'pond', [P('lilypad', -50, 60, 1.4), P('lilypad', 50, 90, 1.1), C('Frill_1', 0, 66, 60), R('<ellipse cx="0" cy="66" rx="40" ry="8" fill="none" stroke="#fff" stroke-width="2.5" opacity=".8"/>')]),
            ('Tadpole Race', 'underwater', [R(''.join(f'<g transform="translate({x} {y})"><circle r="7" class="ink" opacity=".8"/><path d="M6 0Q16-4 22 2" fill="none" stroke="#43261f" stroke-width="3" opacity=".8"/></g>' for x, y in ((-40, -30), (-10, -10), (24, -44)))), C('Frill_2', 10, 66, 80)]),
            ('Reed Flute', 'pond', [P('reed', -60, 70, 1.4), P('reed', 64, 66, 1.2), C('Lilyhop_2', 0, 64, 90), P('note', 44, -50, .9)]),
            ('Bubble Beard', 'underwater', [C('Frill_3', 0, 68, 100), P('bubble', -20, -20, 1.0), P('bubble', 0, -10, 1.3), P('bubble', 20, -24, .9), P('bubble', 10, -60, .7)]),
            ('Pebble House', 'underwater', [P('pebble', -40, 70, 2.0), P('pebble', -44, 48, 1.6), P('pebble', -38, 30, 1.2), C('Frill_4', 30, 70, 100)]),
            ('Shy Clam', 'underwater', [P('clam', -30, 66, 1.8), P('pearl', -30, 58, 1.0), C('Frill_4', 40, 70, 90, True)]),
            ('Rainy Day', 'pond', [C('RainCloud_1', 0, -40, 60), P('drop', -30, 0, .6), P('drop', 20, 10, .6), P('lilypad', 0, 72, 1.8), C('Lilyhop_5', 0, 66, 96)]),
            ('Pearl Diver', 'underwater', [C('Frill_6', -10, 40, 116, False, -20), C('Pearl_3', 50, 70, 40)]),
            ('Moonlit Pond', 'night', [R('<rect x="-94" y="40" width="188" height="90" fill="#2a5a7a" stroke="#123030" stroke-width="4"/>'), P('moon', 44, -70, 1.5),
                                       P('lilypad', -46, 80, 1.3), C('Frill_8', 0, 74, 128)]),
        ],
        'cover': ('pond', [P('lilypad', -120, 70, 1.8), P('lilypad', 130, 80, 1.5), P('reed', -160, 60, 1.4), P('reed', 160, 56, 1.2),
                           P('bubble', 90, -40, 1.0), C('Lilyhop_1', 130, 70, 40)]),
    },
    {  # 6
        'title': 'Bamboo Grove', 'edge': '#1f6a4a',
        'cards': [
            ('New Shoots', 'bamboo', [R('<g transform="translate(-50 70) scale(.5)">' + ''.join(f'<rect x="-6" y="{-22 * (k + 1)}" width="12" height="22" rx="3" class="go"/>' for k in range(3)) + '</g>'),
                                      R('<g transform="translate(54 74) scale(.4)">' + ''.join(f'<rect x="-6" y="{-22 * (k + 1)}" width="12" height="22" rx="3" class="go"/>' for k in range(2)) + '</g>'),
                                      C('Bamboo_1', 0, 66, 80)]),
            ('Morning Mist', 'bamboo', [P('sun', 40, -70, 1.0), C('Bamboo_2', 0, 60, 94), P('cloud', -40, 70, 1.4), P('cloud', 50, 84, 1.2)]),
            ('Roly-Poly', 'bamboo', [C('Bamboo_3', -44, 30, 96, False, 80), P('swirl', -70, 84, .8)]),
            ('Second Lunch', 'bamboo', [C('Bamboo_4', -10, 66, 110), P('bamboo', 50, 80, .8, 20), P('bun', 56, 0, .9)]),
            ('Wind Chimes', 'bamboo', [C('Chime_3', 40, 70, 140), C('Bamboo_4', -30, 70, 100)]),
            ('Paper Kite', 'meadow', [P('kite', 40, -76, 1.2), R('<path d="M40-56Q10 0-20 30" fill="none" stroke="#5f3820" stroke-width="1.5"/>'), C('Bamboo_5', -20, 66, 110)]),
            ('Stepping Stones', 'pond', [P('pebble', -50, 90, 1.6), P('pebble', 40, 100, 1.5), P('pebble', -4, 70, 2.2), C('Bamboo_5', 0, 66, 100)]),
            ('Tea Master', 'warm', [P('teapot', 40, 70, 1.2), P('teacup', -52, 80, .9), C('Bamboo_7', -10, 64, 130)]),
            ('Lantern Path', 'night', [C('Lantern_3', -60, 60, 70), C('Lantern_3', 60, 70, 60), C('Lantern_4', 0, -40, 60), C('Bamboo_8', 0, 72, 130)]),
        ],
        'cover': ('bamboo', [C('Chime_2', -130, 76, 110), P('teapot', 130, 76, 1.1), P('teacup', 170, 80, .8), P('bamboo', -60, 90, .9, 10),
                             C('Lantern_2', 100, -20, 50)]),
    },
    {  # 7
        'title': 'Fine Feathers', 'edge': '#1c5c9c',
        'cards': [
            ('Lost Feather', 'meadow', [P('feather', -10, -10, 2.4, 20), C('Sunplume_1', 48, 86, 52, True), P('spark', 40, -60, .6)]),
            ('Bird Bath', 'meadow', [P('birdbath', 10, 70, 2.0), C('Sunplume_1', 14, 4, 50)]),
            ('Dawn Chorus', 'dusk', [P('sun', -40, 20, 1.4), C('Sunplume_2', 10, 64, 94), P('note', 50, -40, 1.0), P('note', 30, -80, .8)]),
            ('Nest Builder', 'forest', [P('nest', 0, 74, 2.4), C('Sunplume_3', 0, 56, 100), P('twig', 50, -40, 1.0, 30)]),
            ('Looking Glass', 'room', [P('mirror', 44, 36, 1.8), C('Sunplume_4', -30, 70, 116)]),
            ('Parade', 'warm', [P('bunting', 0, -92, 1.2), C('Sunplume_5', 0, 68, 130)]),
            ('Rain Dance', 'meadow', [C('RainCloud_1', 30, -50, 60), P('drop', 0, -10, .6), P('drop', 50, -4, .6), C('Sunplume_6', -10, 70, 130, True)]),
            ('Golden Plume', 'warm', [C('Sunplume_7', 0, 70, 140), P('goldfeather', 60, -60, 1.2, 20)]),
            ('The Grand Fan', 'temple', [C('Sunplume_8', 0, 72, 160)]),
        ],
        'cover': ('meadow', [P('birdbath', -130, 76, 1.6), P('nest', 130, 74, 1.6), P('feather', 80, -30, 1.2, 30), P('goldfeather', -70, -40, 1.0, -20),
                             P('bunting', 0, -90, 2.2)]),
    },
    {  # 8
        'title': 'Midnight Mischief', 'edge': '#2e2430',
        'cards': [
            ('Paw Prints', 'night', [P('paw', -40, 90, 1.0, -20), P('paw', -10, 70, .9, -10), P('paw', 20, 54, .8, 0), P('paw', 44, 40, .7, 10), P('moon', 40, -70, 1.2)]),
            ('The Mask', 'night', [P('mask', 0, -40, 2.4), C('Bandit_1', 0, 70, 70)]),
            ('Tiptoe', 'night', [P('moon', -40, -70, 1.4), C('Bandit_2', 10, 64, 96)]),
            ('Missing Pie', 'room', [P('window', 0, -40, 1.3), P('piecrumbs', 40, 80, 1.2), C('Bandit_3', -20, 70, 100)]),
            ('Firefly Lamp', 'night', [C('FireflyBox_1', 40, 70, 70), C('Bandit_4', -20, 70, 110), P('firefly', -50, -40, 1.0), P('firefly', 30, -60, .8)]),
            ('Rooftops', 'night', [P('fullmoon', -30, -66, 2.0), P('roofs', 0, 80, .9), C('Bandit_5', 8, 34, 96)]),
            ('Secret Den', 'deep', [C('Chest_3', 36, 72, 70), C('Coin_3', -60, 76, 34), C('Bandit_5', -20, 70, 110), P('firefly', 40, -40, 1.0)]),
            ('Caught!', 'night', [P('beam', -90, -60, 1.6, 20), C('Bandit_6', 0, 70, 126), P('pie', 50, 0, 1.0)]),
            ('Sorry Note', 'dusk', [C('Bandit_8', -10, 70, 140), P('note-paper', 50, 40, 1.3), P('pie', -50, 80, .9)]),
        ],
        'cover': ('night', [P('fullmoon', 120, -50, 1.8), P('roofs', -90, 70, .8), P('mask', -130, -40, 1.4), C('FireflyBox_1', 150, 80, 60),
                            P('paw', 60, 80, 1.0, -10), P('paw', 30, 70, 1.0, -10)]),
    },
    {  # 9
        'title': 'Autumn Walk', 'edge': '#8a4a1a',
        'cards': [
            ('First Leaf', 'autumn', [P('bigleaf', -6, -20, 3.4, 20), C('Hazeltail_1', 50, 90, 54, True), P('spark', 44, -70, .6)]),
            ('Acorn Cap', 'autumn', [P('acorn', -50, 70, 1.3), P('acorn', 56, 80, 1.1), C('Hazeltail_1', 0, 66, 90), P('acorn', 6, -40, 1.4, 15)]),
            ('Berry Picking', 'forest', [C('Berry_3', 40, 70, 100), C('Bramble_2', -30, 68, 86)]),
            ('Leaf Pile', 'autumn', [C('PileOfLeaves_3', 0, 80, 80), C('Bramble_3', 10, 44, 74), P('autumnleaf', -40, -40, 1.0, 40)]),
            ('Mushroom Ring', 'forest', [C('Mushroom_2', -60, 62, 44), C('Mushroom_3', 60, 64, 50), C('Mushroom_2', -30, 92, 40), C('Mushroom_1', 40, 96, 36), C('Bramble_4', 0, 70, 96)]),
            ('Muddy Boots', 'autumn', [R('<ellipse cx="0" cy="84" rx="70" ry="14" fill="#8a5a34" stroke="#5f3820" stroke-width="3"/>'), C('Bramble_5', 0, 80, 110), P('drop', 50, 40, .6)]),
            ('Apple Thief', 'autumn', [C('Goldleaf_4', -40, 70, 170), P('apple', -60, -40, 1.0), P('apple', 60, 70, 1.0), C('Hazeltail_5', 30, 70, 110)]),
            ('Bonfire', 'dusk', [P('twig', 0, 80, 1.6), P('flame', 0, 58, 2.2), C('Bramble_6', -46, 84, 76), C('Hazeltail_4', 48, 84, 78, True)]),
            ('Winter Bed', 'snow', [C('PileOfLeaves_4', 0, 76, 80), C('Bramble_8', 0, 60, 100), P('moon', 46, -70, 1.0)]),
        ],
        'cover': ('autumn', [C('Goldleaf_3', -140, 80, 150), C('PileOfLeaves_2', 120, 80, 60), C('Mushroom_3', 70, 76, 40), P('acorn', -70, 76, 1.2),
                             P('apple', 160, 60, 1.0)]),
    },
    {  # 10
        'title': 'Moon Songs', 'edge': '#1f2a5c',
        'cards': [
            ('Dusk', 'dusk', [C('Moonhowl_1', 0, 66, 80)]),
            ('Evening Star', 'dusk', [P('star', 40, -70, 1.8), C('Moonhowl_2', -10, 66, 90)]),
            ('Silver Trail', 'night', [R(''.join(f'<circle cx="{x}" cy="{y}" r="2.4" fill="#fff"/>' for x, y in ((-60, 90), (-40, 70), (-20, 56), (0, 40), (20, 20), (40, 0), (56, -24), (64, -50)))), C('Moonhowl_3', -20, 80, 100)]),
            ('Little Howl', 'night', [P('moon', 44, -76, 1.5), C('Moonhowl_3', -10, 70, 110), P('note', 20, -60, .9), P('note', -20, -90, .7)]),
            ('Pine Shadows', 'night', [C('Pine_6', -50, 70, 170), C('Pine_3', 60, 60, 110), C('Moonhowl_4', 10, 80, 100)]),
            ('The Pack', 'night', [C('Moonhowl_2', -56, 64, 70), C('Moonhowl_1', 60, 70, 60, True), C('Moonhowl_5', 0, 80, 120)]),
            ('Moon Gate', 'deep', [P('fullmoon', 0, -40, 2.6), P('door', 0, 60, 2.4), C('Moonhowl_6', 0, 86, 100)]),
            ('Aurora', 'deep', [C('Moonhowl_7', 0, 80, 140)]),
            ('Full Moon', 'night', [P('fullmoon', 0, -50, 3.2), C('Moonhowl_8', 0, 84, 150)]),
        ],
        'cover': ('night', [P('fullmoon', 110, -40, 2.0), C('Pine_5', -140, 80, 140), C('Pine_3', 150, 80, 100), P('note', -70, -40, 1.0),
                            P('star', -40, -70, 1.0)]),
    },
    {  # 11
        'title': 'Cloud Meadow', 'edge': '#5b7fb5',
        'cards': [
            ('Fluff', 'clouds', [C('Woolpuff_1', 0, 60, 80), P('cloud', -50, -60, .8)]),
            ('Daisy Chain', 'meadow', [R(''.join(f'<use href="#flower" transform="translate({x} {y}) scale(.8)"/>' for x, y in ((-60, 90), (-40, 96), (-20, 99), (0, 100), (20, 99), (40, 96), (60, 90)))), C('Woolpuff_2', 0, 70, 90), R('<use href="#flower" transform="translate(-14 -30)"/>')]),
            ('Counting Sheep', 'night', [C('Woolpuff_1', -50, 10, 50), C('Woolpuff_1', 0, -30, 50), C('Woolpuff_1', 50, 20, 50), P('moon', 50, -80, 1.0),
                                         R('<path d="M-40 90V60H40V90M-40 70H40" fill="none" stroke="#8a5a34" stroke-width="5"/>')]),
            ('Haircut', 'meadow', [C('Woolpuff_3', -10, 70, 100), P('cloud', 50, 60, .5), P('cloud', -60, 80, .4), P('cloud', 60, -50, .4)]),
            ('Woolly Hat', 'snow', [C('Woolpuff_4', 0, 70, 110), P('hat', 0, -70, 1.4)]),
            ('Cloud Hopping', 'clouds', [P('cloud', -50, 10, 1.4), P('cloud', 50, -60, 1.0), C('Woolpuff_5', 0, 20, 100, False, -12)]),
            ('Drizzle', 'meadow', [C('RainCloud_1', 0, -50, 70), P('drop', -20, -10, .5), P('drop', 20, 0, .5), C('Woolpuff_5', 0, 70, 110)]),
            ("Rainbow's End", 'clouds', [P('rainbow', 0, 40, 1.4), C('Woolpuff_6', 0, 72, 120)]),
            ('Sweet Dreams', 'deep', [P('moon', 44, -76, 1.3), P('pillow', 0, 74, 2.6), C('Woolpuff_8', 0, 74, 140)]),
        ],
        'cover': ('clouds', [P('rainbow', -90, 60, 1.6), P('cloud', 120, -40, 1.2), P('cloud', -150, -50, .8), P('hat', 140, 50, 1.0),
                             C('Woolpuff_1', 160, 70, 40)]),
    },
    {  # 12
        'title': 'Mountain Fair', 'edge': '#6a5aa8',
        'cards': [
            ('Steep Path', 'mountain', [R('<path d="M-80 110Q-20 80 0 50Q20 20 50-40" fill="none" stroke="#e8c888" stroke-width="10"/>'), P('flag', 50, -40, .9), C('Pompom_1', -20, 60, 60)]),
            ('Tassels', 'warm', [P('tassel', -40, -40, 2.0), P('tassel', 0, -30, 2.4), P('tassel', 40, -40, 2.0), C('Event_Rosette_2', 0, 80, 60)]),
            ('Market Day', 'mountain', [C('Event_Stall_2', 0, 70, 140), C('Pompom_2', 56, 40, 56)]),
            ('Pan Pipes', 'mountain', [P('pipes', 40, 40, 1.6, -12), C('Pompom_3', -20, 30, 90), P('note', 40, -50, 1.0), P('note', 60, -80, .7)]),
            ('Warm Blanket', 'snow', [P('rug', 0, 74, 1.8), C('Pompom_4', 0, 60, 100), P('snowflake', -50, -60, 1.0), P('snowflake', 50, -80, .8)]),
            ('Snow Picnic', 'snow', [P('rug', 0, 82, 1.7), P('teacup', 44, 76, 1.0), C('Snow_2', -62, 80, 44), C('Pompom_5', -10, 20, 96)]),
            ('Rope Bridge', 'mountain', [P('rope', 0, 30, 1.0), C('Pompom_5', 0, 20, 90)]),
            ('Prize Fleece', 'warm', [C('Woolpuff_6', -10, 70, 120), C('Event_Rosette_5', 50, 0, 60)]),
            ('The Summit', 'mountain', [P('peak', 0, 80, 1.4), P('flag', 0, -20, 1.3), C('Pompom_8', 0, 10, 120)]),
        ],
        'cover': ('mountain', [C('Event_Stall_2', -130, 80, 110), P('bunting', 0, -84, 2.4), P('tassel', 140, -20, 1.6), P('blanket', 130, 80, 1.4),
                               P('pipes', -60, 60, 1.0, -10)]),
    },
    {  # 13
        'title': 'Gentle Giants', 'edge': '#1c5c9c',
        'cards': [
            ('Big Ears', 'meadow', [C('Tuskle_1', 0, 66, 90)]),
            ('Shower Time', 'meadow', [R(''.join(f'<use href="#p-drop" class="p-water" transform="translate({x} {y}) scale(.5)"/>' for x, y in ((-40, -70), (-20, -86), (0, -92), (20, -84), (40, -66), (-30, -50), (30, -46)))), C('Tuskle_2', 0, 66, 100)]),
            ('Peanut', 'warm', [P('peanut', 0, -20, 3.0, 20), C('Tuskle_2', 40, 76, 70, True)]),
            ('Follow the Leader', 'dusk', [C('Tuskle_1', 60, 70, 60, True), C('Tuskle_2', 10, 70, 80, True), C('Tuskle_4', -40, 74, 110, True)]),
            ('Mud Bath', 'warm', [R('<ellipse cx="0" cy="84" rx="80" ry="18" fill="#a8683a" stroke="#5f3820" stroke-width="3"/>'), C('Tuskle_4', 0, 82, 110), P('bubble', 50, 40, .8)]),
            ('Heavy Lifting', 'forest', [C('Timber_4', 40, 76, 60), C('Tuskle_5', -20, 76, 130)]),
            ('Trumpet Solo', 'dusk', [C('Tuskle_6', -10, 74, 136), P('note', 50, -50, 1.2), P('note', 30, -90, .9), P('note', 64, -10, .7)]),
            ('Never Forget', 'meadow', [P('forget', -50, 70, 1.2), P('forget', 56, 80, 1.0), P('forget', 30, 60, .8), C('Tuskle_7', 0, 76, 140), P('heart', 40, -80, .9)]),
            ('Royal Procession', 'temple', [P('bunting', 0, -90, 1.2), C('Tuskle_8', 0, 80, 160), P('crown', 0, -60, 1.0)]),
        ],
        'cover': ('meadow', [C('Timber_3', -140, 80, 50), P('peanut', 130, 60, 1.6), P('forget', 80, 76, 1.2), P('forget', -80, 80, 1.0),
                             P('note', -110, -40, 1.0)]),
    },
    {  # 14
        'title': 'The Sky Sea', 'edge': '#1c4c8c',
        'cards': [
            ('Sea Spray', 'sea', [C('Tidefin_1', 0, 60, 70), P('drop', -20, -40, .6), P('drop', 10, -54, .7), P('drop', 30, -36, .5)]),
            ('Spiral Shell', 'underwater', [P('shell', 0, 20, 3.4), C('Pearl_2', 50, 80, 30)]),
            ('Message in a Bottle', 'sea', [P('bottle', 0, 40, 2.6, -30), P('cloud', 50, -70, .8)]),
            ('Flying Fish', 'clouds', [P('bluefish', -40, -50, 1.4, -20), P('bluefish', 40, -20, 1.2, -30), C('Tidefin_3', 0, 60, 90)]),
            ('Coral Steps', 'underwater', [P('coral', -50, 90, 1.6), P('coral', 56, 94, 1.3), C('Tidefin_3', 0, 50, 100)]),
            ('Lighthouse', 'sea', [P('beam', 20, -76, 1.0, -10), P('lighthouse', 20, 50, 2.0), C('Tidefin_4', -50, 10, 60)]),
            ('Sunken Chest', 'underwater', [C('Chest_4', 0, 80, 100), P('bubble', -20, -20, .8), P('bubble', 10, -50, .6), C('Pearl_4', 56, 84, 34)]),
            ('Whale Song', 'clouds', [C('Tidefin_6', 0, 40, 130), P('note', -50, -70, 1.0), P('note', 50, -80, .8)]),
            ("Tidefin's Palace", 'clouds', [C('Aquarium_3', 0, 60, 130), C('Tidefin_8', 0, -20, 120)]),
        ],
        'cover': ('sea', [P('lighthouse', -140, 70, 1.6), P('bottle', 120, 70, 1.4, -30), P('bluefish', 70, -30, 1.2, -20), P('shell', -70, 80, 1.0),
                          P('cloud', 150, -60, 1.0)]),
    },
    {  # 15
        'title': 'Legends', 'edge': '#a8621a',
        'cards': [
            ('The Hush', 'night', [C('Pine_4', -56, 70, 140), C('Starhart_2', 20, 74, 100), P('wstar', 50, -80, .8)]),
            ('Old Map', 'warm', [P('map', 0, -10, 3.0, -8), C('Inkwing_1', 46, 96, 56), P('spark', 44, -40, .6)]),
            ('Forgotten Statue', 'temple', [C('ForgottenStatue_2', 0, 80, 170)]),
            ('Temple Door', 'temple', [P('door', 0, 80, 3.4)]),
            ('Spring Angel', 'meadow', [G(0, 96, .78, ANGEL), C('Flower_4', -62, 100, 44), C('Flower_5', 62, 100, 44), P('spark', -50, -70, .7)]),
            ('Golden Quill', 'warm', [C('GoldenQuill_1', -20, 76, 160), C('Inkwing_3', 50, 92, 70, True)]),
            ('Rainbow Mane', 'clouds', [P('rainbow', 0, 40, 1.4), C('Prism_6', 0, 74, 130)]),
            ('The Keeper', 'temple', [C('Lotusback_7', 0, 80, 140)]),
            ('Heart of Quillmara', 'dusk', [C('TreeOfLife_9', 0, 96, 210)]),
        ],
        'cover': ('temple', [C('ForgottenStatue_1', -110, 80, 110), C('GoldenQuill_1', 140, 80, 110), P('map', 80, -50, 1.0, -8),
                             P('heartgem', -70, -50, .8)]),
    },
]
