"""Machines with magnets. A field is four times as strong as gravity for a ball, twice for a bomb, and never off."""

from machine import Bar, Machine
from shapes import *

m = Machine("bell", vase("60,70 215,180~70 215,300~60 128,370~60 128,530~50 70,570~30 70,680~60 150,818~25"),
            partitions=["0,345 0,200"],
            u="0,700>", t="0,585<", l="-110,215<", r="110,215>", n="0,40<", m=Bar(165, 462, "<", 215),
            U=(0, 760), T=(0, 640), L=(-110, 280), R=(110, 280))
m.level("Opposites Attract", "T:c26 L:g R:bomb", "m t l", omit="un", blue="m")
m.level("Ding Dong", "U:c T:bomb L:g R:bomb", "m t m u l r", omit="n", red="m", mirror=True)
m.level("Peal of Bells", "U:c T:c14 L:g R:g", "t m u l r", omit="n", blue="m", steps=5)
m.level("Change Ringing", "U:c T:bomb L:g R:g", "r r t m u l n", shut="r", blue="m")

m = Machine("alcove",
            poly("-10,20~1 110,20~1 110,560 180,640~70 180,815~60 -80,815~60 -80,640~70 "
                 "-10,560 -10,490~18 -175,490~50 -175,270~35 -10,270~18"),
            truck=50,
            a="50,685<", b="50,535>", n="50,70>", m=Bar(-205, 380, ">", 230),
            A=(50, 750), B=(50, 600), P=(-110, 340), N=(50, 140))
m.level("Lay-by", "A:c P:g", "a m n", omit="b", blue="m")

m = Machine("hammer", poly("40,20~1 160,20~1 160,530~40 -110,530~1 -110,380~1 40,380~18"),
            drain("-100,380 -260,320", 150), box(-105, 480, 25, 700), hopper(-40, 680, half_bore=65),
            truck=100,
            u="-40,690>", t="-40,565>", n="100,100>", m=Bar(192, 455, "<", 160),
            U=(-40, 750), T=(-40, 625), N=(100, 180))
m.level("Conveyor", "T:c26 N:g", "m t n", omit="u", red="m")
m.level("Quality Control", "U:c T:bomb N:g", "m t m u n", blue="m", mirror=True)

m = Machine("crane", poly("-150,20~1 -30,20~1 -30,90 175,210~80 175,690~50 -185,690~50 -185,200~80 -150,90"),
            drain("120,355 300,295"), partitions=["0,690 0,515"], truck=-90,
            f="-185,530>175,530", r="185,330_>-185,445", n="-90,50<", m=Bar(-92, 722, "v", 165),
            A=(-92, 600), B=(88, 600), N=(-80, 160))
m.level("Hold Tight", "A:c B:bomb", "m f r m", omit="n", red="m")
m.level("Sky Hook", "A:bomb B:c N:g", "m r f n", red="m", mirror=True)

m = Machine("saxophone",
            poly("-235,800~30 -235,285~90 60,190~1 60,20~1 190,20~1 190,545~95 "
                 "-60,365~30 -110,385~25 -110,620~60 -10,800~25"),
            partitions=["60,190 60,312"], truck=125, bore=130,
            a="-175,660>", b="-175,490<", n="125,60>", m=Bar(-4, 160, "^", 102),
            A=(-172, 730), B=(-172, 560), P=(0, 260), N=(125, 130))
m.level("Uphill", "A:c14 P:g10 N:g12", "a m n", omit="b", blue="m")
m.level("Blow Your Horn", "A:c B:bomb N:bomb", "b m a n", blue="m", mirror=True)

m = Machine("geyser",
            poly("-130,290~60 110,170~40 110,20~1 230,20~1 230,280~80 30,370~18 30,560 "
                 "110,640~60 110,815~55 -190,815~55 -190,640~60 -130,560"),
            partitions=["-40,815 -40,665"], truck=170,
            a="-115,680<", b="35,680>", n="170,60>", m=Bar(-50, 178, "^", 160),
            A=(-115, 750), B=(35, 750), P=(-50, 510), N=(170, 130))
m.level("Thin Air", "A:g B:c", "m a b m", omit="n", blue="m", mirror=True)
m.level("Old Faithful", "A:c B:bomb P:g N:g", "a m n", red="m", mirror=True)

m = Machine("snail", poly("-60,20~1 -60,70 -215,220~150 -215,745~40 275,490~170 275,230~170 60,70 60,20~1"),
            partitions=["145,555 145,422~65 5,422~65 5,500", "5,470 5,265"],
            l="-110,280<", r="210,350>", n="0,45<", m=Bar(-35, 730, "v", 360),
            C=(75, 490), L=(-110, 330), R=(208, 420), N=(0, 140))
m.level("Out of Its Shell", "C:c14 L:g14", "m m l", omit="rn", red="m")

m = Machine("crank", tube("0,100 0,640"), hopper(0, 675), box(-205, 335, 0, 525, 35), box(0, 110, 205, 295, 35),
            a="0,695>", b="0,575<", n="0,40<", m=Bar(-237, 428, ">", 196), k=Bar(237, 204, "<", 184),
            A=(0, 755), B=(0, 635), P=(-140, 400), Q=(140, 175), N=(0, 90))
m.level("Pass the Parcel", "A:c16 P:g14 Q:g14", "a m k n", omit="b", blue="mk")
m.level("Crankshaft", "A:c B:bomb Q:bomb", "m b k a", omit="n", blue="mk", steps=4, mirror=True)

m = Machine("spiral", disc(0, 400, 250), tube("0,100 0,250"),
            partitions=["-70,640 115,625~160 115,365~105 -45,365~90 -105,465"],
            r="180,380>", n="0,60<", m=Bar(-282, 452, ">", 160),
            C=(30, 450), R=(178, 440), N=(0, 140))
m.level("Whirlpool", "C:c18 R:g10 N:g", "m r n", red="m")

m = Machine("trigger", poly("60,20~1 180,20~1 180,815~60 -180,815~60 -180,380~90 60,265~40"),
            box(-255, 55, -10, 185, 30), partitions=["0,815 0,455"], truck=120,
            a="-90,660<", b="90,660>", f="-90,470<", n="120,65>", m=Bar(-287, 120, ">", 120),
            A=(-90, 730), B=(110, 730), F=(-90, 540), N=(120, 130), C=(-190, 120), S=(-55, 120))
m.level("Hair Trigger", "A:c B:g N:bomb C:bomb S:spike", "m a b n", omit="f", blue="m")
m.level("One Shot", "A:c B:bomb F:g C:bomb S:spike", "b m a f n", blue="m", steps=5, mirror=True)

m = Machine("shelter", vase("60,80 130,150~60 130,230~60 62,300 62,675~60 145,818~25", 65),
            box(-170, 335, 60, 520, 35), truck=65,
            a="65,695>", b="65,570>", v="-50,400^", n="65,45>", m=Bar(-202, 425, ">", 190),
            A=(65, 755), B=(65, 630), P=(-115, 400), N=(65, 120), S=(65, 225))
m.level("Under Lock and Key", "A:c P:bomb N:g", "v m a n", omit="b", ajar="v", blue="m")
m.level("Take Cover", "A:c B:bomb P:g14 S:spike", "v m b a v n", ajar="v", blue="m", mirror=True)
