"""The places behind the cards: each draws a rectangle of half-width `hw` and half-height `hh` around the origin,
the ground line a little below the middle, where the subject stands."""

import random

SCENE_DEFS = '\n'.join([
    '<linearGradient id="s-day" x2="0" y2="1"><stop stop-color="#8fd3ff"/><stop offset="1" stop-color="#e4f6ff"/></linearGradient>',
    '<linearGradient id="s-dusk" x2="0" y2="1"><stop stop-color="#f79a8a"/><stop offset="1" stop-color="#ffe0a8"/></linearGradient>',
    '<linearGradient id="s-night" x2="0" y2="1"><stop stop-color="#1f2a5c"/><stop offset="1" stop-color="#4a5aa0"/></linearGradient>',
    '<linearGradient id="s-deep" x2="0" y2="1"><stop stop-color="#141a40"/><stop offset="1" stop-color="#3a3478"/></linearGradient>',
    '<linearGradient id="s-ember" x2="0" y2="1"><stop stop-color="#6a2a3a"/><stop offset="1" stop-color="#f08a4a"/></linearGradient>',
    '<linearGradient id="s-warm" x2="0" y2="1"><stop stop-color="#ffe8c0"/><stop offset="1" stop-color="#ffd08a"/></linearGradient>',
    '<linearGradient id="s-room" x2="0" y2="1"><stop stop-color="#f6dcc8"/><stop offset="1" stop-color="#eec4a8"/></linearGradient>',
    '<linearGradient id="s-honey" x2="0" y2="1"><stop stop-color="#ffe9a0"/><stop offset="1" stop-color="#ffc04a"/></linearGradient>',
    '<linearGradient id="s-mint" x2="0" y2="1"><stop stop-color="#d8f6e4"/><stop offset="1" stop-color="#a8e4c4"/></linearGradient>',
    '<linearGradient id="s-autumn" x2="0" y2="1"><stop stop-color="#ffd08a"/><stop offset="1" stop-color="#ffeccc"/></linearGradient>',
    '<linearGradient id="s-snow" x2="0" y2="1"><stop stop-color="#bcd8f6"/><stop offset="1" stop-color="#eef6ff"/></linearGradient>',
    '<linearGradient id="s-lilac" x2="0" y2="1"><stop stop-color="#c8b0f0"/><stop offset="1" stop-color="#f6e8ff"/></linearGradient>',
    '<linearGradient id="s-water" x2="0" y2="1"><stop stop-color="#5ac0e0"/><stop offset="1" stop-color="#1f6aa8"/></linearGradient>',
    '<linearGradient id="s-pondwater" x2="0" y2="1"><stop stop-color="#7ad0c0"/><stop offset="1" stop-color="#2a8a8a"/></linearGradient>',
    '<linearGradient id="s-sea" x2="0" y2="1"><stop stop-color="#4ab0e0"/><stop offset="1" stop-color="#2a6ab8"/></linearGradient>',
    '<linearGradient id="s-grass" x2="0" y2="1"><stop stop-color="#9be36a"/><stop offset="1" stop-color="#4fb04a"/></linearGradient>',
    '<linearGradient id="s-nightgrass" x2="0" y2="1"><stop stop-color="#3a7a6a"/><stop offset="1" stop-color="#1f4a4a"/></linearGradient>',
    '<linearGradient id="s-duskgrass" x2="0" y2="1"><stop stop-color="#b07ac0"/><stop offset="1" stop-color="#6a4a8a"/></linearGradient>',
    '<linearGradient id="s-floor" x2="0" y2="1"><stop stop-color="#d89a5a"/><stop offset="1" stop-color="#a8683a"/></linearGradient>',
    '<linearGradient id="s-sand" x2="0" y2="1"><stop stop-color="#fff0c0"/><stop offset="1" stop-color="#e8c888"/></linearGradient>',
    '<linearGradient id="s-fallhill" x2="0" y2="1"><stop stop-color="#f0a04a"/><stop offset="1" stop-color="#c0682a"/></linearGradient>',
    '<linearGradient id="s-snowhill" x2="0" y2="1"><stop stop-color="#ffffff"/><stop offset="1" stop-color="#d4e4f8"/></linearGradient>',
    '<linearGradient id="s-stone" x2="0" y2="1"><stop stop-color="#e8d8c0"/><stop offset="1" stop-color="#c0a888"/></linearGradient>',
    '<linearGradient id="s-bamboohill" x2="0" y2="1"><stop stop-color="#7ad09a"/><stop offset="1" stop-color="#3a9a6a"/></linearGradient>',
    '<linearGradient id="s-aurora" x2="1" y2="0"><stop stop-color="#6affc0" stop-opacity="0"/><stop offset=".5" stop-color="#6affc0" stop-opacity=".55"/><stop offset="1" stop-color="#b08aff" stop-opacity="0"/></linearGradient>',
    '<radialGradient id="s-glow"><stop stop-color="#fff" stop-opacity=".85"/><stop offset="1" stop-color="#fff" stop-opacity="0"/></radialGradient>',
    '<radialGradient id="s-warmglow"><stop stop-color="#ffe9a0" stop-opacity=".9"/><stop offset="1" stop-color="#ffe9a0" stop-opacity="0"/></radialGradient>',
])


def _rect(hw, hh, fill):
    return f'<rect x="{-hw}" y="{-hh}" width="{2 * hw}" height="{2 * hh}" fill="{fill}" stroke="none"/>'


def _hill(hw, hh, y, fill, stroke, bump=14, stroke_width=4):
    """Ground from height `y` down to the bottom edge, with a gentle rise in the middle."""
    return (f'<path d="M{-hw - 10} {y + bump}Q{-hw / 2} {y - bump} 0 {y}T{hw + 10} {y - bump / 2}V{hh + 10}H{-hw - 10}Z" '
            f'fill="{fill}" stroke="{stroke}" stroke-width="{stroke_width}"/>')


def _back_hill(hw, hh, y, fill, opacity=.6):
    return (f'<path d="M{-hw - 10} {y}Q{-hw / 3} {y - 34} {hw / 4} {y - 10}T{hw + 10} {y - 16}V{hh + 10}H{-hw - 10}Z" '
            f'fill="{fill}" opacity="{opacity}" stroke="none"/>')


def _stars(hw, hh, rnd, n, top, bottom):
    out = []
    for _ in range(n):
        x, y = rnd.uniform(-hw + 8, hw - 8), rnd.uniform(top, bottom)
        r = rnd.uniform(1, 2.4)
        out.append(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{r:.1f}" fill="#fff" opacity="{rnd.uniform(.5, 1):.2f}"/>')
    return ''.join(out)


def _tufts(hw, y, rnd, n, colour):
    out = []
    for _ in range(n):
        x = rnd.uniform(-hw + 10, hw - 10)
        yy = y + rnd.uniform(8, 40)
        out.append(f'<path d="M{x:.1f} {yy:.1f}l-3-7M{x:.1f} {yy:.1f}l3-8M{x:.1f} {yy:.1f}l0-9" fill="none" stroke="{colour}" stroke-width="2"/>')
    return ''.join(out)


def _blooms(hw, y, rnd, n, colour):
    out = []
    for _ in range(n):
        x = rnd.uniform(-hw + 12, hw - 12)
        yy = y + rnd.uniform(14, 44)
        out.append(f'<use href="#flower" transform="translate({x:.1f} {yy:.1f}) scale(.55)" style="fill:{colour}"/>')
    return ''.join(out)


def _puffs(hw, y, rnd, n, fill='#fff', opacity=1.0):
    out = []
    for k in range(n):
        x = -hw + (k + .5) * 2 * hw / n + rnd.uniform(-8, 8)
        r = rnd.uniform(18, 28)
        out.append(f'<circle cx="{x:.1f}" cy="{y + rnd.uniform(-6, 6):.1f}" r="{r:.1f}" fill="{fill}" opacity="{opacity}"/>')
    return ''.join(out)


def _sky_clouds(hw, y, rnd, n):
    """Soft clouds high in a day sky."""
    out = []
    for k in range(n):
        x = -hw + (k + .5) * 2 * hw / n + rnd.uniform(-14, 14)
        out.append(f'<use href="#p-puff" transform="translate({x:.1f} {y + rnd.uniform(-10, 14):.1f}) scale({rnd.uniform(.7, 1.0):.2f})" '
                   f'fill="#fff" opacity=".8" stroke="none"/>')
    return ''.join(out)


def scene(kind, hw, hh, seed, ground=30):
    """The background of one card or cover; `ground` is the height of the ground line below the centre."""
    rnd = random.Random(seed)
    g = ground
    if kind == 'meadow':
        return (_rect(hw, hh, 'url(#s-day)') + _sky_clouds(hw, -hh + 34, rnd, 2) +
                _back_hill(hw, hh, g - 4, '#bfeaa0') + _hill(hw, hh, g, 'url(#s-grass)', '#2c7a35') +
                _tufts(hw, g, rnd, 8, '#2c7a35') + _blooms(hw, g, rnd, 4, '#fff'))
    if kind == 'dusk':
        return (_rect(hw, hh, 'url(#s-dusk)') + f'<circle cx="{hw * .45:.0f}" cy="{g - 26}" r="26" fill="#fff3c0" opacity=".85"/>' +
                _back_hill(hw, hh, g - 4, '#d08aa8') + _hill(hw, hh, g, 'url(#s-duskgrass)', '#4a3070') +
                _tufts(hw, g, rnd, 6, '#4a3070'))
    if kind == 'night':
        return (_rect(hw, hh, 'url(#s-night)') + _stars(hw, hh, rnd, 22, -hh, g - 10) +
                _back_hill(hw, hh, g - 4, '#2a4a6a') + _hill(hw, hh, g, 'url(#s-nightgrass)', '#123030') +
                _tufts(hw, g, rnd, 6, '#123030'))
    if kind == 'deep':
        return (_rect(hw, hh, 'url(#s-deep)') + _stars(hw, hh, rnd, 34, -hh, g) +
                f'<path d="M{-hw} {-hh * .35:.0f}Q0 {-hh * .75:.0f} {hw} {-hh * .3:.0f}L{hw} {-hh * .1:.0f}Q0 {-hh * .5:.0f} {-hw} {-hh * .12:.0f}Z" fill="url(#s-aurora)"/>' +
                _hill(hw, hh, g, '#24305a', '#10183a'))
    if kind == 'ember':
        embers = ''.join(f'<circle cx="{rnd.uniform(-hw, hw):.1f}" cy="{rnd.uniform(-hh, g):.1f}" r="{rnd.uniform(1.2, 3):.1f}" fill="#ffd070" opacity="{rnd.uniform(.4, .9):.2f}"/>' for _ in range(16))
        return (_rect(hw, hh, 'url(#s-ember)') + embers + _back_hill(hw, hh, g - 4, '#8a3a3a') +
                _hill(hw, hh, g, '#5a2a34', '#2a1018'))
    if kind == 'room':
        stripes = ''.join(f'<rect x="{x}" y="{-hh}" width="9" height="{hh + g}" fill="#fff" opacity=".25"/>' for x in range(-hw, hw, 26))
        return (_rect(hw, hh, 'url(#s-room)') + stripes +
                f'<rect x="{-hw - 4}" y="{g - 4}" width="{2 * hw + 8}" height="{hh - g + 12}" fill="url(#s-floor)" stroke="#5f3820" stroke-width="4"/>' +
                ''.join(f'<path d="M{x} {g}V{hh}" stroke="#8a5030" stroke-width="2" opacity=".5"/>' for x in range(-hw + 30, hw, 40)))
    if kind == 'honey':
        hexes = ''.join(f'<path d="M{x} {y}l10-6 10 6v12l-10 6-10-6Z" fill="#fff" opacity=".18" stroke="none"/>'
                        for y in range(-hh, g, 24) for x in range(-hw + (12 if (y // 24) % 2 else 0), hw, 24))
        return (_rect(hw, hh, 'url(#s-honey)') + hexes + _back_hill(hw, hh, g - 4, '#a8d870') +
                _hill(hw, hh, g, 'url(#s-grass)', '#2c7a35') + _blooms(hw, g, rnd, 5, '#ffe066'))
    if kind == 'pond':
        ripples = ''.join(f'<ellipse cx="{rnd.uniform(-hw, hw):.1f}" cy="{rnd.uniform(g + 8, hh - 6):.1f}" rx="{rnd.uniform(8, 16):.1f}" ry="3" fill="none" stroke="#fff" stroke-width="2" opacity=".5"/>' for _ in range(6))
        return (_rect(hw, hh, 'url(#s-day)') + _back_hill(hw, hh, g - 8, '#8fd47a', 1) +
                f'<rect x="{-hw - 4}" y="{g - 6}" width="{2 * hw + 8}" height="{hh - g + 12}" fill="url(#s-pondwater)" stroke="#1f5a5a" stroke-width="4"/>' +
                ripples)
    if kind == 'underwater':
        bubbles = ''.join(f'<circle cx="{rnd.uniform(-hw, hw):.1f}" cy="{rnd.uniform(-hh, g):.1f}" r="{rnd.uniform(2, 6):.1f}" fill="#fff" fill-opacity=".2" stroke="#fff" stroke-width="1.5" opacity=".7"/>' for _ in range(10))
        rays = ''.join(f'<path d="M{x} {-hh}l-30 {2 * hh}h18l30 {-2 * hh}Z" fill="#fff" opacity=".08"/>' for x in range(-hw + 20, hw + 40, 50))
        return (_rect(hw, hh, 'url(#s-water)') + rays + bubbles +
                _hill(hw, hh, g + 6, 'url(#s-sand)', '#a8844a', 8))
    if kind == 'forest':
        pines = ''.join(f'<path d="M{x} {g + 4}l-16 0 16-{h} 16 {h}Z" fill="{c}" stroke="none"/>'
                        for x, h, c in [(-hw + 14, 90, '#4a9a6a'), (-hw + 44, 120, '#3a8a5a'), (hw - 50, 110, '#3a8a5a'), (hw - 16, 84, '#4a9a6a'), (0, 70, '#5aaa7a')])
        return (_rect(hw, hh, 'url(#s-mint)') + pines + _hill(hw, hh, g, 'url(#s-grass)', '#2c7a35') + _tufts(hw, g, rnd, 6, '#2c7a35'))
    if kind == 'bamboo':
        stalks = ''.join(f'<g opacity="{o}"><rect x="{x}" y="{-hh}" width="10" height="{hh + g}" fill="#5cb878" stroke="none"/>' +
                         ''.join(f'<rect x="{x - 1}" y="{y}" width="12" height="3" fill="#3a8a5a" stroke="none"/>' for y in range(-hh + 14, g, 34)) + '</g>'
                         for x, o in [(-hw + 10, .7), (-hw + 34, .45), (hw - 24, .7), (hw - 52, .4)])
        return (_rect(hw, hh, 'url(#s-mint)') + stalks + _hill(hw, hh, g, 'url(#s-bamboohill)', '#1f6a4a'))
    if kind == 'autumn':
        leaves = ''.join(f'<use href="#p-leaf" transform="translate({rnd.uniform(-hw, hw):.1f} {rnd.uniform(-hh, g):.1f}) rotate({rnd.uniform(0, 360):.0f}) scale(.45)" fill="{rnd.choice(["#f08a2a", "#e0463a", "#ffc04a"])}" stroke="none" opacity=".8"/>' for _ in range(8))
        return (_rect(hw, hh, 'url(#s-autumn)') + leaves + _back_hill(hw, hh, g - 4, '#f0b86a') +
                _hill(hw, hh, g, 'url(#s-fallhill)', '#8a4a1a') + _tufts(hw, g, rnd, 5, '#8a4a1a'))
    if kind == 'snow':
        flakes = ''.join(f'<circle cx="{rnd.uniform(-hw, hw):.1f}" cy="{rnd.uniform(-hh, g):.1f}" r="{rnd.uniform(1.5, 3.2):.1f}" fill="#fff"/>' for _ in range(22))
        return (_rect(hw, hh, 'url(#s-snow)') + _back_hill(hw, hh, g - 6, '#e4f0ff', 1) + flakes +
                _hill(hw, hh, g, 'url(#s-snowhill)', '#7a9ac8'))
    if kind == 'clouds':
        return (_rect(hw, hh, 'url(#s-day)') + _sky_clouds(hw, -hh + 30, rnd, 2) +
                _puffs(hw, g + 24, rnd, 5, '#f0f6ff') + _puffs(hw, g + 40, rnd, 4, '#fff') +
                f'<rect x="{-hw}" y="{g + 44}" width="{2 * hw}" height="{hh}" fill="#fff" stroke="none"/>')
    if kind == 'sea':
        waves = ''.join(f'<path d="M{x} {y}q8-6 16 0t16 0" fill="none" stroke="#fff" stroke-width="2.5" opacity=".7"/>'
                        for x, y in [(rnd.uniform(-hw, hw - 30), rnd.uniform(g + 8, hh - 8)) for _ in range(6)])
        return (_rect(hw, hh, 'url(#s-day)') + _sky_clouds(hw, -hh + 40, rnd, 2) +
                f'<rect x="{-hw - 4}" y="{g - 8}" width="{2 * hw + 8}" height="{hh - g + 14}" fill="url(#s-sea)" stroke="#1c4c8c" stroke-width="4"/>' + waves)
    if kind == 'mountain':
        return (_rect(hw, hh, 'url(#s-day)') +
                f'<path d="M{-hw - 10} {g}L{-hw * .45:.0f} {g - 110}L{-hw * .1:.0f} {g - 60}L{hw * .35:.0f} {g - 130}L{hw + 10} {g - 20}V{hh}H{-hw - 10}Z" fill="#b0a4e0" stroke="#6a5aa8" stroke-width="3"/>'
                f'<path d="M{hw * .35 - 22:.0f} {g - 104}L{hw * .35:.0f} {g - 130}L{hw * .35 + 24:.0f} {g - 100}L{hw * .35 + 8:.0f} {g - 108}L{hw * .35 - 4:.0f} {g - 98}Z" fill="#fff" stroke="none"/>'
                + _hill(hw, hh, g, 'url(#s-grass)', '#2c7a35') + _tufts(hw, g, rnd, 6, '#2c7a35'))
    if kind == 'temple':
        cols = ''.join(f'<rect x="{x}" y="{-hh + 20}" width="18" height="{hh + g - 20}" fill="#f6ecd8" stroke="#b09070" stroke-width="3"/>'
                       f'<rect x="{x - 4}" y="{-hh + 14}" width="26" height="10" rx="2" fill="#f6ecd8" stroke="#b09070" stroke-width="3"/>'
                       for x in (-hw + 10, hw - 28))
        return (_rect(hw, hh, 'url(#s-lilac)') + f'<circle cy="{g - 40}" r="{hw * .8:.0f}" fill="url(#s-warmglow)"/>' + cols +
                f'<rect x="{-hw - 4}" y="{g - 4}" width="{2 * hw + 8}" height="{hh - g + 12}" fill="url(#s-stone)" stroke="#8a6a4a" stroke-width="4"/>' +
                ''.join(f'<path d="M{x} {g}V{hh}" stroke="#a08060" stroke-width="2" opacity=".5"/>' for x in range(-hw + 36, hw, 44)))
    if kind == 'warm':
        return (_rect(hw, hh, 'url(#s-warm)') + f'<circle cy="{g - 40}" r="{hw * .9:.0f}" fill="url(#s-glow)"/>' +
                _back_hill(hw, hh, g - 4, '#f0c890') + _hill(hw, hh, g, 'url(#s-grass)', '#2c7a35') + _blooms(hw, g, rnd, 5, '#fff'))
    raise KeyError(kind)
