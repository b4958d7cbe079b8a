"""Screenshots put side by side."""

from PIL import Image, ImageDraw

INK = "#27324D"
GAP = 10
CAPTION = 18


def scaled(path, height):
    picture = Image.open(path).convert("RGB")
    return picture.resize((round(picture.width * height / picture.height), height), Image.LANCZOS)


def contact_sheet(paths, columns, height):
    pictures = [scaled(path, height) for path in paths]
    cell = (max(picture.width for picture in pictures) + GAP, height + CAPTION)
    rows = -(-len(pictures) // columns)
    sheet = Image.new("RGB", (cell[0] * min(columns, len(pictures)) + GAP, cell[1] * rows + GAP), INK)
    for i, (path, picture) in enumerate(zip(paths, pictures)):
        x, y = GAP + cell[0] * (i % columns), CAPTION + cell[1] * (i // columns)
        sheet.paste(picture, (x, y))
        ImageDraw.Draw(sheet).text((x, y - 14), path.stem, fill="white")
    return sheet
