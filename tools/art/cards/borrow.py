"""Copies sprites of other sheets into a new sheet, so that a generated sheet can draw the island's own creatures and
things. A sheet sees only its own ids and the shared ones, so the copied sprite comes with its sheet's styles and
definitions, every id and class renamed with a prefix of its own, and is kept in `<defs>` to be drawn with `<use>`."""

import re
from pathlib import Path


def _matching_group(text, start):
    """The end of the `<g ...>` element that opens at `start`."""
    depth = 0
    for m in re.finditer(r'<g[\s>]|</g>', text[start:]):
        depth += -1 if m.group(0) == '</g>' else 1
        if depth == 0:
            return start + m.end()
    raise ValueError('unclosed group')


class Source:
    """One sheet of the art folder, read once."""

    def __init__(self, path, prefix):
        self.path = Path(path)
        self.prefix = prefix
        self.text = self.path.read_text()
        style = re.findall(r'<style>(.*?)</style>', self.text, re.S)
        self.style = '\n'.join(style)
        outside = re.sub(r'\{[^}]*\}', ' ', self.style)
        self.classes = set(re.findall(r'\.([A-Za-z_][\w-]*)', outside))
        self.ids = set(re.findall(r'\bid="([^"]+)"', self.text))
        self.sprites = {}
        for m in re.finditer(r'<g class="sprite" id="([^"]+)"', self.text):
            self.sprites[m.group(1)] = (m.start(), _matching_group(self.text, m.start()))
        defs = re.findall(r'<defs>(.*?)</defs>', self.text, re.S)
        self.defs = '\n'.join(defs)
        m = re.search(r'svg\s*\{[^}]*stroke-width:\s*([\d.]+)', self.style)
        self.stroke = m.group(1) if m else None

    def rename(self, text):
        p = self.prefix

        def ref(m):
            name = m.group(2)
            return m.group(1) + (p + name if name in self.ids else name) + m.group(3)

        text = re.sub(r'(url\(#)([^)]+)(\))', ref, text)
        text = re.sub(r'(href="#)([^"]+)(")', ref, text)
        text = re.sub(r'(\bid=")([^"]+)(")', ref, text)

        def cls(m):
            names = [p + c if c in self.classes else c for c in m.group(1).split()]
            return 'class="' + ' '.join(names) + '"'

        return re.sub(r'class="([^"]*)"', cls, text)

    def rename_style(self):
        text = re.sub(r'svg\s*\{[^}]*\}', '', self.style)
        text = re.sub(r'(url\(#)([^)]+)(\))',
                      lambda m: m.group(1) + (self.prefix + m.group(2) if m.group(2) in self.ids else m.group(2)) +
                      m.group(3), text)
        body = re.split(r'(\{[^}]*\})', text)
        out = []
        for part in body:
            if part.startswith('{'):
                out.append(part)
            else:
                out.append(re.sub(r'\.([A-Za-z_][\w-]*)',
                                  lambda m: '.' + (self.prefix + m.group(1) if m.group(1) in self.classes else m.group(1)),
                                  part))
        return ''.join(out).strip()

    def sprite(self, name):
        """The sprite as a plain group with its own name, its layout translate dropped."""
        start, end = self.sprites[name]
        block = self.text[start:end]
        head_end = block.index('>') + 1
        head = block[:head_end]
        head = re.sub(r'\s*class="sprite"', '', head)
        head = re.sub(r'\s*transform="translate\([^)]*\)"', '', head, count=1)
        head = re.sub(r'\s*data-[\w-]+="[^"]*"', '', head)
        if self.stroke:
            head = head[:-1] + f' stroke-width="{self.stroke}">'
        return self.rename(head + block[head_end:])

    def used_sprites(self, name):
        start, end = self.sprites[name]
        return [r for r in re.findall(r'href="#([^"]+)"', self.text[start:end]) if r in self.sprites]


class Library:
    """Every sheet that a generated sheet borrows from, and which of their sprites it takes."""

    def __init__(self, art_folder):
        self.art = Path(art_folder)
        self.where = {}
        for path in sorted(self.art.rglob('*.svg')):
            if 'shared' in path.parts or 'cards' in path.parts:
                continue
            for m in re.finditer(r'<g class="sprite" id="([^"]+)"', path.read_text()):
                self.where[m.group(1)] = path
        self.sources = {}

    def source(self, path):
        if path not in self.sources:
            self.sources[path] = Source(path, f'b{len(self.sources)}-')
        return self.sources[path]

    def borrow(self, names):
        """Styles and definitions that draw the named sprites as `#` + `ref(name)`."""
        sources, wanted = [], {}
        queue = list(names)
        while queue:
            name = queue.pop()
            src = self.source(self.where[name])
            if name in wanted.setdefault(src.path, []):
                continue
            wanted[src.path].append(name)
            if src not in sources:
                sources.append(src)
            queue.extend(src.used_sprites(name))
        styles, defs = [], []
        for src in sources:
            styles.append(src.rename_style())
            defs.append(src.rename(src.defs))
            defs.extend(src.sprite(n) for n in sorted(wanted[src.path]))
        return '\n'.join(s for s in styles if s), '\n'.join(defs)

    def ref(self, name):
        return self.source(self.where[name]).prefix + name
