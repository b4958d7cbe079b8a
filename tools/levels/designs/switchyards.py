"""Machines with a choice of ways: a ramp sends things one way while it is there, and another once it has gone."""

from machine import Machine
from shapes import *

m = Machine("teapot", vase("60,90 190,230~90 190,470~40 88,570~30 88,760~60"), drain("-150,350 -295,302", 135),
            partitions=["190,440 305,440~65 305,275~65 190,275"],
            a="0,600>", m="-190,335>190,335", v="-190,320>-190,480", r="-205,335_>190,400", n="0,60<",
            A=(0, 680), M=(-20, 430), N=(0, 170))
m.level("Leave the Lid On", "A:c M:g", "a m", omit="rn")
m.level("Tea for Two", "A:c M:bomb N:g", "v r a n", omit="m", mirror=True)

m = Machine("jar", vase("65,590 170,670~70 170,815~60"), tube("0,300 0,640", 130),
            vase("60,80 150,165~70 150,260~50 65,320"), drain("60,375 -270,250"),
            a="0,600>", b="0,475>", r="-160,290_>65,378", n="0,45>",
            A=(0, 730), B=(0, 535), N=(0, 140))
m.level("Side Door", "A:c30 B:bomb", "b r a", omit="n")
m.level("Close It First", "A:c B:bomb N:g14", "r b r a n", ajar="r", mirror=True)

m = Machine("mug",
            poly("-60,20~1 -60,80 -172,190~80 -172,810~60 -30,810~60 -30,640~30 235,555~150 235,200~130 60,90 60,20~1"),
            island(poly("-35,470~22 90,428~60 90,260~50 -35,260~40")),
            a="-100,670<", r="-40,465_>-172,528", m="-120,310<", h="160,310>", n="0,50<",
            A=(-100, 740), M=(-103, 380), H=(160, 390), N=(0, 150), S=(95, 515))
m.level("Scenic Route", "A:c M:bomb H:g", "a h", omit="n")
m.level("Straight Down", "A:c M:g H:bomb N:g12", "r a m n", mirror=True)
m.level("Coffee Grinder", "A:big M:g H:g S:spike", "a h m n")

m = Machine("ring", vase("60,90 235,250~110 235,490~90 95,610~40 95,690~60 165,818~25"),
            island(vase("0,215~30 92,290 92,400~50 0,480~22")),
            u="0,686>", p="-12,480_>95,575", q="12,480_>-95,575", l="-160,310<", r="160,310>", n="0,50<",
            U=(0, 770), T=(0, 640), L=(-163, 390), R=(163, 390), S=(-140, 470), Z=(0, 490))
m.level("Heads or Tails", "T:c L:g R:bomb", "q l", omit="un")
m.level("Nutcracker", "T:big L:g16 R:bomb S:spike", "q l", omit="un", mirror=True)
m.level("Watershed", "U:c L:g28 R:g28 Z:spike", "p q u l r", omit="n")
m.level("Roundabout", "U:c T:bomb L:bomb R:g", "q q p u r", shut="pq", omit="n")

m = Machine("towers", box(-190, 400, -55, 818, 30), pit(-122, 350, 135), slide("-180,485 85,390", 145),
            box(75, 100, 195, 750, 30), truck=135,
            a="-120,700<", b="-120,585<", r="-55,440_>-190,485", c="135,570>", m="135,260>", n="135,70>",
            A=(-122, 765), B=(-122, 645), C=(135, 670), M=(135, 330), N=(135, 150))
m.level("Sky Bridge", "A:bomb B:c M:g", "b m", omit="cn")
m.level("Drawbridge", "A:c B:bomb C:g N:g", "r b r a c n", shut="r", omit="m", steps=6, mirror=True)

m = Machine("whale",
            poly("-240,615~45 -90,570~18 -90,320~90 -60,220 -60,20~1 60,20~1 60,220 150,320~90 "
                 "150,580~60 -30,730~170 -240,770~70"),
            drain("140,410 295,362", 135),
            a="-105,650^", b="150,385>150,570", t="165,400_>-90,480", m="0,270<", n="0,70>",
            A=(-175, 680), B=(70, 530), M=(20, 340))
m.level("Blowhole", "A:c B:bomb M:g18", "b t a m", omit="n")

m = Machine("cabinet", vase("60,80 172,190~80 172,815~50"), partitions=["-25,815 -25,660", "-25,478 -25,245"],
            a="-110,675<", b="80,675>", r="172,410>-172,570", l="-110,260<", k="80,260>", n="0,50<",
            A=(-110, 745), B=(80, 745), L=(-110, 330), R=(125, 330), S=(95, 520))
m.level("Bank Shot", "A:c14 L:bomb R:g", "a r k", omit="bn")
m.level("Sleight of Hand", "A:c B:bomb L:g R:bomb", "r a l", omit="n", mirror=True)
m.level("Trick Drawer", "A:big B:bomb L:g R:g S:spike", "b a r k l n")

m = Machine("trophy", vase("60,80 240,230~100 240,490~80 78,610~40 78,680~60 160,818~25"),
            partitions=["-88,445 -88,235", "88,445 88,235"],
            u="0,705>", p="-88,445_>80,572", q="88,445_>-80,572", l="-160,250<", r="160,250>", n="0,50<",
            U=(0, 772), T=(0, 640), L=(-163, 350), R=(163, 350))
m.level("Runner-up", "U:c T:c L:g R:g", "q q p u l r", shut="pq", omit="n", steps=6)
m.level("Photo Finish", "U:c T:bomb L:g R:bomb", "p p q u l n", shut="pq", steps=6)
m.level("Grand Slam", "U:c T:g L:g R:bomb", "u q l", omit="n")

m = Machine("stairs",
            poly("-240,640~40 -95,598~18 -95,420 80,420 80,20~1 200,20~1 200,280 240,370~90 240,630~70 -240,790~50"),
            drain("80,385 -250,275"), partitions=["80,478 80,380"], truck=140,
            a="-108,680^", b="80,480>80,685", t="80,470_>-95,530", c="140,400>", n="140,90>",
            A=(-175, 700), B=(0, 580), C=(160, 480))
m.level("Mind the Step", "A:c B:g C:g", "a b c", omit="n")
m.level("Trapdoor", "A:c B:bomb C:g", "t t a b c", shut="t", omit="n", steps=5, mirror=True)

m = Machine("honeycomb", vase("0,545~20 115,612~30 115,750~30 0,817~30"),
            poly("0,560 0,400 -115,335~30 -230,400~30 -230,545~30 -115,612"),
            poly("0,560 0,400 115,335~30 230,400~30 230,545~30 115,612"), vase("60,90 140,160~40 140,400~30"),
            partitions=["0,545 0,330"],
            p="0,545_>115,618", q="0,545_>-115,618", l="0,345>-230,415", r="0,345>230,415", n="0,50<",
            T=(0, 690), L=(-110, 450), R=(110, 450), N=(0, 170), S=(150, 490))
m.level("Busy Bee", "T:c L:bomb R:g N:g", "p r n")
m.level("Queen Bee", "T:big L:g28 R:g24 S:spike", "p r l n")

m = Machine("ladder", vase("60,80 200,180~60 200,560~60 150,640 150,815~55"), partitions=["70,455 70,240"],
            a="0,690>", p="70,455_>-200,545", q="70,290>-200,350", r="135,255>", n="0,50<",
            A=(-40, 750), B=(-120, 380), R=(135, 330), N=(0, 150))
m.level("Snakes and Ladders", "A:c B:bomb R:g N:bomb", "q a r n")

m = Machine("harp",
            poly("-60,20~1 -60,130~90 -250,470~95 55,680~40 55,818~30 190,818~30 190,240~130 60,130~70 60,20~1"),
            island(poly("-95,440~22 60,525~22 60,280~22 5,265~22")),
            a="122,700>", r="50,520_>190,590", l="-130,375<", m="125,340>", n="0,60<",
            A=(122, 760), L=(-160, 450), M=(125, 410), N=(0, 140))
m.level("Plucked", "A:c L:g M:bomb N:bomb", "m a l n")
m.level("Glissando", "A:c L:bomb M:g", "r a m", omit="n", steps=3, mirror=True)

m = Machine("lyre", vase("60,90 185,210~90 185,560~70 85,670~40 85,700~40 155,818~25"), partitions=["0,555 0,205"],
            p="-5,555_>88,665", q="5,555_>-88,665", a="-95,450<", b="-95,335<", c="-95,220<", d="95,400>", e="95,220>",
            T=(0, 720), C=(-95, 275), E=(95, 300))
m.level("Short Cut", "T:c", "p d e", steps=3)
m.level("Long Way Round", "T:c C:g E:bomb", "q a b c", steps=4, mirror=True)

m = Machine("railway",
            poly("-60,20~1 -60,70 -225,190~70 -225,520~110 -65,640~40 -65,1130~60 -140,1270~25 140,1270~25 65,1130~60 "
                 "65,760 130,700 130,150~60 60,70 60,20~1"),
            drain("-60,745 202,639", 135), partitions=["-70,410 -70,225"], top=1270,
            a="0,1130>", b="0,1010<", r="135,665_>-65,755", s="-70,410_>130,480", l="-145,240<", k="30,240>", n="0,40<",
            A=(0, 1200), B=(0, 1070), L=(-147, 310), K=(15, 300))
m.level("Points", "A:c B:bomb L:g16", "b r a l", omit="kn")
m.level("Signal Box", "A:c B:bomb L:g16 K:bomb", "b s a l k", ajar="rs", omit="n", steps=5)
m.level("Shunting Yard", "A:c B:bomb L:g K:g", "r b r a k l n", ajar="rs", mirror=True)

m = Machine("piste", poly("-250,570~50 -10,490~18 -10,330 130,330 130,20~1 250,20~1 250,520~90 0,700~200 -250,770~70"),
            drain("130,285 -230,160", 150), partitions=["130,390 130,280"], truck=190,
            a="-135,620^", b="-20,580^", t="130,390_>-10,430", c="190,230>", n="190,70>",
            A=(-190, 640), B=(-78, 570), C=(190, 290), N=(190, 130))
m.level("Black Run", "A:c B:bomb C:g10", "b t a c", ajar="t", omit="n", mirror=True)
