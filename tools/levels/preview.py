"""Contact sheets: many levels side by side, drawn from their sources."""

import math
import random

import numpy as np
from PIL import Image, ImageDraw, ImageFont

from walls import basis

INK, SLATE, GOLD, GREY, SKY, RED, BLUE = "#27324D", "#6C84C8", "#F5B31B", "#A7AFBF", "#EAF5FF", "#FF5D73", "#38A9FF"
COLOURS = (RED, "#FFB02E", "#3DD68C", BLUE, "#A974FF")
FIELDS = {True: "#FFE0E5", False: "#CFE8FF"}
CROP = 130  # The road below the truck.


class Canvas:
    def __init__(self, size):
        self.height = size[1]
        self.image = Image.new("RGB", (size[0], size[1] - CROP), SKY)
        self.draw = ImageDraw.Draw(self.image)

    def flip(self, points):
        return [(float(x), self.height - float(y)) for x, y in points]

    def disc(self, centre, radius, colour):
        ((x, y),) = self.flip([centre])
        self.draw.ellipse([x - radius, y - radius, x + radius, y + radius], colour)

    def stroke(self, points, width, colour):
        self.draw.line(self.flip(points), colour, width)
        for point in points:
            self.disc(point, width / 2, colour)

    def shape(self, points, colour):
        self.draw.polygon(self.flip(points), colour)

    def text(self, centre, text, size):
        self.draw.text(self.flip([centre])[0], text, INK, ImageFont.truetype("NotoSans-Bold.ttf", size), "mm")


def heap(group):
    """(place, radius, coloured) of a group's balls, in a sunflower about its place."""
    radius = (group["min"] + group["max"]) / 2
    for i in range(group["n"]):
        yield np.add(
            group["p"], radius * 1.1 * math.sqrt(i) * np.array([math.cos(2.4 * i), math.sin(2.4 * i)])
        ), radius, group["color"]


def draw_level(label, source, balls=None):
    """`balls` are drawn in place of the level's own: those where a play left them, say."""
    canvas = Canvas(source["sz"])
    for magnet in source.get("mag", []):
        head, tail = np.array(magnet["p"]["h"]), np.array(magnet["p"]["t"])
        reach = np.array([head[1] - tail[1], tail[0] - head[0]]) / np.linalg.norm(tail - head) * 300
        canvas.shape([head, tail, tail + reach, head + reach], FIELDS[magnet["r"]])
        canvas.stroke([head, tail], 24, RED if magnet["r"] else BLUE)
    for pin in source.get("p", []):
        head, tail = np.array(pin["h"]), np.array(pin["t"])
        ring = head + (tail - head) / np.linalg.norm(tail - head) * 24
        canvas.stroke([ring, tail], 15, GOLD)
        canvas.disc(ring, 24, GOLD)
        canvas.disc(ring, 12, SKY)
    for pin in source.get("prsp", []):
        canvas.stroke([pin["p"]["h"], pin["p"]["t"]], 15 if pin["o"] else 4, "#8E5BE8")
        canvas.disc(pin["p"]["h"], 26, "#8E5BE8")
    for curve in source["c"]:
        points = np.array(curve["pts"])
        for start in range(0, len(points) - 3, 3):
            canvas.stroke(basis(np.linspace(0, 1, 20)) @ points[start : start + 4], 24, SLATE)
    for x, y in source.get("stab", []):
        canvas.shape([(x, y - 27), (x + 14, y - 10), (x, y + 27), (x - 14, y - 10)], INK)
    for bomb in source.get("bomb", []):
        canvas.disc(bomb, 36, INK)
    chance = random.Random(label)
    for place, radius, coloured in balls or (ball for group in source["b"] for ball in heap(group)):
        canvas.disc(place, radius, chance.choice(COLOURS) if coloured else GREY)

    x, y = source["bp"]
    canvas.stroke([(x - 90, y + 95), (x - 90, y - 30), (x + 180, y - 30)], 20, RED)
    canvas.shape([(x + 85, y - 30), (x + 85, y + 70), (x + 150, y + 70), (x + 190, y + 10), (x + 190, y - 30)], RED)
    steps = f" ({source['stp']})" if "stp" in source else ""
    canvas.text((375, source["sz"][1] - 90), f"{label} {source['name']}{steps}", 50)
    return canvas.image


def save_sheet(file, pictures, columns, width):
    cell = (width, width * (1334 - CROP) // 750)
    sheet = Image.new("RGB", (columns * (width + 2), -(-len(pictures) // columns) * (cell[1] + 2)), INK)
    for i, picture in enumerate(pictures):
        picture.thumbnail(cell, Image.LANCZOS)
        left, top = i % columns * (width + 2) + 1, i // columns * (cell[1] + 2) + 1
        sheet.paste(SKY, (left, top, left + cell[0], top + cell[1]))
        sheet.paste(picture, (left + (width - picture.width) // 2, top))
    sheet.quantize(128).save(file, optimize=True)
