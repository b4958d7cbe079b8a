"""Bonus levels: a picture to look at, and a shower of balls that cannot go wrong."""

from machine import SHOWER, Machine
from shapes import *

WIDE = 128


def shower(title, name, cast, *hollows, **parts):
    """Won by pulling the pins in the order that they are given."""
    pins = " ".join(part for part in parts if len(part) == 1 and part.islower())
    Machine(name, *hollows, bore=WIDE, **parts).level(title, cast, pins, radii=SHOWER)


shower("Balloon Ride", "balloon", "A:c55 B:c55 C:c55", vase("64,190~60 290,500~230 190,815~230"),
       a="0,450>", n="0,130<",
       A=(-110, 580), B=(110, 580), C=(0, 690))

shower("Shooting Star", "star", "B:c16 C:c16 D:c45 E:c90",
       vase("64,130~30 165,190~30 150,330~30 335,500~28 115,560~25 0,830~28"),
       a="-165,300>165,300", l="-175,360>-175,545", r="175,360>175,545", n="0,90<",
       E=(0, 480), B=(-235, 480), C=(235, 480), D=(0, 190))

shower("Big Heart", "valentine", "A:c45 B:c45 C:c45 D:c45",
       vase("64,110~100 320,420~190 225,790~140 70,770~110 0,660~18"), partitions=["0,665 0,405"],
       l="-120,420<", r="120,420>", n="0,70<",
       A=(-150, 500), B=(150, 500), C=(-130, 630), D=(130, 630))

PEGS = [(x, y) for y in (470, 280) for x in (-130, 0, 130)] + [(x, 370) for x in (-165, -65, 65, 165)]
shower("Pinball", "pachinko", "A:c60 B:c60 C:c60 " + " ".join(f"S{i}:spike" for i in range(len(PEGS))),
       vase("64,70 240,190~60 240,800~90"),
       a="0,545>", n="0,50<",
       A=(-140, 660), B=(0, 660), C=(140, 660), **{f"S{i}": place for i, place in enumerate(PEGS)})

shower("Rough Diamond", "gem", "A:c55 B:c55 C:c70 D:c20", vase("64,130~30 310,500~25 170,720~25"),
       l="-75,600^", r="75,600^", a="0,390>", n="0,80<",
       A=(-170, 520), B=(170, 520), C=(0, 540), D=(0, 220))

shower("Gumballs", "gumball machine", "A:c65 B:c65 C:c65", disc(0, 580, 232),
       vase("64,60 170,130~40 150,330~40 110,400"),
       a="0,385>", b="-160,190>150,270", n="0,40<",
       A=(-100, 560), B=(100, 560), C=(0, 690))

shower("Cloudburst", "cloud", "A:c60 B:c60 C:c90 D:c25", *pair(disc(215, 500, 105)), disc(-75, 630, 150),
       disc(115, 600, 115), vase("64,200~70 70,350~40 225,396~1 225,560"),
       a="0,330>", n="0,110<",
       A=(-160, 520), B=(160, 520), C=(-20, 600), D=(0, 200))

shower("Helter-skelter", "helter-skelter", "A:c55 B:c55 C:c55", vase("64,60 235,150~60 235,810~80"),
       partitions=["-235,520 90,440", "235,350 -90,270"],
       a="0,545>", n="0,45<",
       A=(-130, 660), B=(0, 660), C=(130, 660))

shower("Party Popper", "pinata", "A:big3 B:big3 C:c40 D:c60 W:spike X:spike Y:spike Z:spike",
       vase("64,90 250,290~120 250,520~60 200,800~110"),
       a="0,500>", n="0,60<",
       A=(-110, 620), B=(110, 620), C=(0, 700), D=(0, 180), W=(-150, 410), X=(-50, 410), Y=(50, 410), Z=(150, 410))

shower("Triplets", "three jars", "A:c65 B:c80 C:c65", vase("64,90 245,300~90 245,500"), box(-245, 400, -82, 790, 35),
       box(-82, 400, 82, 790, 35), box(82, 400, 245, 790, 35), partitions=["-82,770 -82,385", "82,770 82,385"],
       l="-160,400<", r="-82,400>245,400", n="0,60<",
       A=(-163, 540), B=(0, 580), C=(163, 540))

shower("Buried Treasure", "amphora", "A:c60 B:c60 C:c40 D:c40", disc(0, 560, 190),
       vase("64,110 235,220~50 235,300~50 90,400"), tube("0,100 0,500", WIDE), vase("60,700 130,820~20"),
       a="0,400>", n="0,70<",
       A=(-80, 540), B=(80, 540), C=(-110, 260), D=(110, 260))

shower("Jackpot", "treasure pot", "A:c60 B:c60 C:c60 D:c60",
       vase("64,100~60 300,260~170 270,500~130 150,610~50 225,720~30 225,790~30"),
       p="-215,230>235,500", q="215,230>-235,500", n="0,60<",
       A=(0, 540), B=(0, 700), C=(-190, 360), D=(190, 360))
