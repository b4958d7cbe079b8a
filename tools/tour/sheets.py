"""Screenshots put side by side."""

from PIL import Image, ImageDraw, ImageFont

INK = "#27324D"
SLATE = "#4A5F96"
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


def rounded_mask(size, radius):
    smoothing = 4
    mask = Image.new("L", (size[0] * smoothing, size[1] * smoothing))
    ImageDraw.Draw(mask).rounded_rectangle((0, 0, mask.width - 1, mask.height - 1), radius * smoothing, 255)
    return mask.resize(size, Image.LANCZOS)


def store_strip(paths, font_file):
    """Screens with rounded corners in a row, each under its name."""
    height, margin, header = 712, 24, 84
    font = ImageFont.truetype(str(font_file), 38)
    pictures = [scaled(path, height) for path in paths]
    pitch = pictures[0].width + margin
    strip = Image.new("RGB", (pitch * len(pictures) + margin, header + height + margin), SLATE)
    for i, (path, picture) in enumerate(zip(paths, pictures)):
        x = margin + pitch * i
        strip.paste(picture, (x, header), rounded_mask(picture.size, 26))
        ImageDraw.Draw(strip).text((x + picture.width / 2, header / 2 + 2), path.stem, "white", font, anchor="mm")
    return strip
