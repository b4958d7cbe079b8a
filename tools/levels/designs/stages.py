"""Small machines for the further stages of a level: two or three moves each."""

from machine import Bar, Machine
from shapes import *

m = Machine("cask", vase("60,130~60 235,270~150 160,520~200 135,740~30"),
            a="0,530>", b="0,330<", n="0,70>",
            A=(0, 630), B=(0, 410), N=(0, 200), S=(0, 440))
m.level("Windfall", "A:c B:g", "a b", omit="n")
m.level("Peeler", "A:big N:g S:spike", "a n", omit="b")

m = Machine("bow tie", vase("60,90 130,170~50 130,250~40 60,320~30 60,490"),
            *pair(poly("0,350~1 240,430~22 240,740~22 0,490~1")),
            l="-100,470^", r="100,470^", n="0,55<",
            L=(-170, 530), R=(170, 530), N=(0, 160))
m.level("Black Tie", "L:c R:bomb N:g", "l n")
m.level("Dress Code", "L:bomb R:c N:bomb", "l r n")

m = Machine("egg", vase("60,150~70 250,280~190 170,760~170"),
            p="-170,270>215,380", q="205,480>-185,580", n="0,80<",
            A=(60, 630), B=(-110, 400), N=(0, 190))
m.level("Soft-boiled", "A:c B:g", "q p", omit="n")
m.level("Bad Egg", "A:c B:bomb N:bomb", "p q n", mirror=True)

m = Machine("tulip", vase("60,200~60 200,310~120 215,690~25 105,590~20 0,710~25"),
            partitions=["-70,620 -70,400", "70,620 70,400"],
            l="-140,415<", r="-70,415>205,415", n="0,110<",
            L=(-140, 500), C=(0, 520), R=(140, 500), N=(0, 230))
m.level("Petals", "L:bomb C:c R:g N:g", "r n")
m.level("Late Bloomer", "L:c C:bomb R:bomb", "r l n", mirror=True)

m = Machine("boot",
            poly("-10,20~1 110,20~1 110,240 190,300~60 190,720~25 -10,720~25 -10,540~30 "
                 "-250,520~30 -250,370~30 -10,290~25"),
            truck=50,
            a="110,570>", t="-110,430^", n="50,110>",
            A=(110, 650), T=(-180, 440), N=(50, 190))
m.level("Pebble", "A:g T:c", "n a t n", ajar="n")
m.level("Stubbed Toe", "A:c T:bomb N:g", "a n", steps=2, mirror=True)

m = Machine("goblet", vase("60,110 130,160~40 60,230~50 60,320~50 205,430~130 180,730~30"),
            a="0,560>", b="0,280<", n="0,60>",
            A=(0, 650), B=(0, 350), S=(0, 470), N=(0, 140))
m.level("On the Rocks", "A:big B:g S:spike", "a b", omit="n")
m.level("Last Orders", "A:big N:g S:spike", "a b n", shut="b", steps=3)

m = Machine("acorn", vase("60,130~70 190,260~130 190,470~30 100,560~40 100,590~40 180,740~25"),
            partitions=["0,470 0,255"],
            p="-5,470_>100,570", q="5,470_>-100,570", f="-180,270>180,270", l="-95,270<", r="95,270>",
            T=(0, 640), L=(-95, 340), R=(95, 340))
m.level("Squirrel", "T:c22 L:bomb R:g22", "p r", omit="f")
m.level("Oak", "T:bomb L:c R:bomb", "p f", omit="lr")

m = Machine("briar", box(-70, 330, 70, 660), hopper(0, 625, 770, 70),
            vase("60,100 140,180~70 140,330~40 70,380"), drain("65,420 -260,300"),
            a="0,620>", r="-150,340_>70,428", v="-150,325>-150,480", n="0,50>",
            A=(0, 690), B=(-20, 460), N=(0, 160))
m.level("Smoke Out", "A:c B:bomb", "v r a", omit="n")
m.level("Pipe Down", "A:c N:g", "r a n", omit="v", mirror=True)

m = Machine("raindrop", vase("60,150~60 260,280~190 150,560~300 0,750~25"),
            v="0,330>0,735", f="0,330>", l="0,330>-235,330", r="0,330>235,330", n="0,80<",
            L=(-95, 420), R=(95, 420), N=(0, 190))
m.level("Drizzle", "L:g R:c N:g", "f n", omit="lr")
m.level("Downpour", "L:g R:c", "v l r", omit="fn", steps=3)

m = Machine("wishbone", vase("60,80 200,190~70 200,290~60 125,360~60 125,520~50 80,560~30 80,600~40 165,740~25"),
            partitions=["0,335 0,200"],
            t="0,580<", l="-100,215<", r="100,215>", m=Bar(160, 452, "<", 210),
            T=(0, 660), L=(-100, 275), R=(100, 275))
m.level("Make a Wish", "T:c22 L:bomb R:g22", "m t r", red="m")
m.level("Lucky Break", "T:c L:g R:c", "m t l r", blue="m", mirror=True)

m = Machine("sock",
            poly("0,20~1 120,20~1 120,570~60 205,730~25 -85,730~25 0,570~60 "
                 "0,470~18 -165,470~50 -165,260~35 0,260~18"),
            truck=60,
            a="60,560>", n="60,70>", m=Bar(-197, 365, ">", 220),
            A=(60, 650), P=(-100, 330), N=(60, 140))
m.level("Odd Sock", "A:c P:g", "a m n", blue="m", mirror=True)
m.level("Darning", "A:c P:bomb N:bomb", "m a n", blue="m")

m = Machine("ivy", vase("60,190~40 150,250~20 290,410~45 150,520~20 0,750~45"),
            p="-150,255>135,540", q="150,255>-135,540", n="0,110<",
            T=(0, 590), L=(-160, 410), R=(160, 410), N=(0, 200))
m.level("Evergreen", "T:c L:g R:c", "q p", omit="n")
m.level("Beginner's Luck", "T:c L:bomb R:g N:bomb", "p q n")
