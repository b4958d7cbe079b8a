"""The index of a bitmap font."""


def describe(page, placements, advances, spacing, density):
    """`placements` is character -> Placement in the picture `page`. The index counts in texels."""
    height = max(placement.source_size[1] for placement in placements.values())
    lines = [f"common lineHeight={height} base={height} pages=1", f'page id=0 file="{page}"',
             f"chars count={len(placements)}"]
    for character, placement in placements.items():
        x, y, w, h = placement.rect
        advance = advances[character] * density if character in advances else placement.source_size[0]
        lines.append(f"char id={ord(character)} x={x} y={y} width={w} height={h} xoffset={placement.trim[0]} "
                     f"yoffset={placement.trim[1]} xadvance={round(advance + spacing * density)} page=0")
    return "\n".join(lines) + "\n"
