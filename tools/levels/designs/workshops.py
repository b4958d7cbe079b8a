"""Machines that each bring a trick of their own: sharing out the paint, falling upwards, a press pin for a cue."""

from machine import Bar, Machine
from shapes import *

m = Machine("sailboat",
            poly("-60,20~1 -60,100 -235,180~80 -320,370~22 -255,370~18 0,790~22 "
                 "255,370~18 320,370~22 235,180~80 60,100 60,20~1"),
            partitions=["0,370 0,215"],
            v="0,385>0,765", l="0,385>-205,445", r="0,385>205,445", j="-120,230<", k="120,230>", n="0,50<",
            L=(-85, 510), R=(85, 510), J=(-130, 300), K=(130, 300), S=(75, 300))
m.level("Plain Sailing", "L:g30 R:c30 J:bomb K:g", "v r k", omit="n")
m.level("Man Overboard", "L:big R:bomb J:g S:spike", "r v k j n", mirror=True)

m = Machine("mailbox",
            poly("-60,20~1 -60,80 -180,170~80 -180,815~35 0,815~35 0,545~25 235,500~110 235,185~90 60,80 60,20~1"),
            partitions=["0,365 0,190"],
            a="-90,682<", b="-90,568<", r="0,365_>-180,450", l="-90,205<", k="110,205>",
            A=(-90, 750), B=(-90, 630), L=(-90, 270), K=(120, 270), S=(120, 350), Z=(185, 385))
m.level("Fair Shares", "A:c20 B:c20 L:g28 K:g", "b r a l k")
m.level("Parcel Post", "A:biggrey B:c20 L:g22 K:c24 S:spike Z:spike", "r b r a l k", shut="r", steps=6, mirror=True)

m = Machine("sorting office",
            poly("-60,20~1 -60,80 -180,180~70 -180,1270~35 0,1270~35 0,725~25 245,650~90 245,210~90 60,80 60,20~1"),
            partitions=["-40,400 -40,225", "105,535 105,225"], top=1270,
            a="-90,1135<", b="-90,1025>", c="-90,745<", p="105,535_>-180,655", q="-40,400_>-180,480", f="175,370>",
            l="-110,240<", k="-40,240>245,240",
            A=(-90, 1200), B=(-90, 1080), C=(-90, 795), F=(175, 430), M=(32, 300), L=(-110, 300), S=(32, 295),
            Z=(175, 440))
m.level("Sorting Office", "A:c18 B:c18 C:bomb M:g16 L:g16", "c p b q a l k")
m.level("Special Delivery", "A:big B:c18 C:bomb M:g16 L:g16 Z:spike", "p c p b p a f k l", ajar="pq")
m.level("Dead Letter", "A:c18 B:bomb C:c18 F:g12 L:g14 S:spike", "c p b q a l f k", mirror=True)

m = Machine("big top", vase("60,90 235,290~110 235,580~40 0,700~30"), partitions=["-65,520 -65,415", "65,520 65,415"],
            l="-150,430<", r="150,430>", m=Bar(0, 730, "v", 470),
            L=(-150, 490), R=(150, 490), S=(-135, 590))
m.level("Meet at the Top", "L:c20 R:g20", "m m l r", red="m")
m.level("Trapeze", "L:biggrey R:c16 S:spike", "m m l r", red="m", steps=4, mirror=True)

m = Machine("marquee", vase("60,80 235,260~110 235,585~40 0,668~30"), partitions=["-65,505 -65,380", "65,505 65,380"],
            p="-65,503>-235,503", q="65,503>235,503", l="-150,395<", r="-65,395>235,395", n="0,50<",
            m=Bar(0, 698, "v", 470),
            L=(-150, 450), C=(0, 440), R=(150, 450), S=(0, 625))
m.level("Fire Eater", "L:c16 C:bomb R:g16 S:spike", "m p q m l r", omit="n", red="m", steps=6)

m = Machine("refinery",
            vase("60,70 200,170~70 200,470~60 128,530~50 128,695~40 72,730~30 72,775~40 125,835~40 125,1270~30"),
            partitions=["0,505 0,190"], top=1270,
            a="0,1135<", b="0,1025>", c="0,745<", j="-100,350<", k="100,350>", l="-100,205<", r="100,205>",
            m=Bar(162, 622, "<", 215),
            A=(0, 1200), B=(0, 1080), C=(0, 795), J=(-100, 410), K=(100, 410), L=(-100, 270), R=(100, 270),
            S=(110, 405))
m.level("Distillery", "A:c26 B:bomb C:c20 L:g32 R:g32 S:spike", "m c m b a k j l r", blue="m")
m.level("Cracking Tower", "A:big B:c24 C:bomb J:g16 L:g16 R:g22 S:spike", "m c m b m a k j l r", red="m", steps=10,
        mirror=True)

m = Machine("leaf", vase("60,90 255,270~200 195,590~260 0,770~25"),
            v="0,190>0,750", a="0,540>-200,515", b="0,540>200,515", c="0,355>-228,400", d="0,355>228,400",
            e="0,190>-205,255", f="0,190>205,255",
            A=(-85, 595), B=(85, 595), C=(-100, 450), D=(100, 450), E=(-100, 290), F=(100, 290), S=(-60, 270))
m.level("Green Fingers", "A:g18 B:bomb C:g22 E:c22 F:g22", "a c v e", mirror=True)
m.level("Autumn Leaf", "A:c18 B:bomb C:g22 D:g22 E:g22 F:g22", "a v c e", steps=4)
m.level("Deadly Nightshade", "A:g16 B:c16 C:bomb D:g20 F:g20 S:spike", "c a b v e", steps=5)

m = Machine("vice", vase("60,80 195,215~90 195,545~40 90,575~20 90,660~40 165,818~25"),
            u="0,688>", t="0,590<", s="0,255>", n="0,45<", m=Bar(227, 435, "<", 240),
            U=(0, 755), T=(0, 640), N=(0, 150), X=(-155, 350), Y=(-155, 420), Z=(-155, 490))
m.level("Bed of Nails", "U:big N:g X:spike Y:spike Z:spike", "m u n", omit="ts", blue="m")
m.level("Iron Maiden", "U:big T:bomb N:g X:spike Y:spike Z:spike", "s m t u s n", ajar="s", blue="m", mirror=True)

m = Machine("rain barrel",
            opened(vase("60,80 205,200~80 205,490~1"), "-260,325 260,455 260,500 -260,500"),
            *pair(disc(100, 715, 78)), disc(0, 725, 93), vase("65,600~1 130,650~1 130,720"), pit(0, 530, 130),
            a="0,695>", b="0,545<", r="-205,340_>205,447", n="0,45>",
            A=(0, 755), B=(0, 600), N=(0, 150))
m.level("Rain Check", "A:c36 B:bomb N:g", "b r a n")

m = Machine("gatehouse",
            vase("60,70 103,130~60 103,265~1 250,265~1 250,700~30 90,700~30 90,400~40 0,360~20"),
            *pair(pit(197, 150, 106)), partitions=["0,370 0,240"],
            u="250,535>-250,535", f="-250,420>250,420", p="-123,265_>-250,335", q="123,265_>250,335", n="0,40<",
            A=(-170, 620), B=(198, 590), L=(-198, 470), R=(170, 480), N=(0, 130))
m.level("Tablecloth", "L:bomb R:c38 N:g22", "p f n", omit="u")
m.level("Musical Chairs", "A:g24 B:bomb L:bomb R:c18", "p f p q u n", shut="pq")

m = Machine("billiards",
            vase("60,80 170,170~70 170,290~40 105,335~20 105,520~40 62,560~30 62,600~30 175,690~50 175,815~35"),
            drain("-90,370 -275,300", 150),
            a="0,590<", c="-105,406>105,406", f="-136,360>105,360", n="0,45<",
            A=(0, 730), B=(0, 425), N=(0, 160))
m.level("Pot Black", "A:c48 B:bomb N:g", "c c f a n", ajar="c")
