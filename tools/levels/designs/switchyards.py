"""Machines with a choice of ways: a ramp sends things one way while it is there, and another once it has gone."""

from machine import Machine
from shapes import *

m = Machine("teapot", vase("60,90 190,230~90 190,470~40 88,570~30 88,760~60"), drain("-150,350 -315,295", 135),
            partitions=["190,440 305,440~65 305,275~65 190,275"],
            a="0,600>", m="-190,335>190,335", v="-190,320>-190,480", r="-205,335_>190,400", n="0,60<",
            A=(0, 680), M=(-20, 430), N=(0, 170))
m.level("Leave the Lid On", "A:c M:g", "a m", omit="rn")
m.level("Tea for Two", "A:c M:bomb N:g", "v r a n", omit="m", mirror=True)

m = Machine("jar", vase("65,590 170,670~70 170,820~60"), tube("0,300 0,640", 130), vase("60,80 150,165~70 150,300~40 65,350"),
            drain("60,375 -270,250"),
            a="0,615>", b="0,485<", r="-160,290_>65,385", n="0,45>", A=(0, 730), B=(0, 545), N=(0, 140))
m.level("Side Door", "A:c30 B:bomb", "b r a", omit="n")
m.level("Close It First", "A:c B:bomb N:g14", "r b r a n", ajar="r", mirror=True)

m = Machine("mug", poly("-60,0 -60,80 -190,190~80 -190,810~60 -40,810~60 -40,640~30 235,555~150 235,200~130 60,90 60,0"),
            island(poly("-45,470~22 90,425~60 90,260~50 -45,260~40")),
            a="-115,670<", r="-40,465_>-190,535", m="-120,310<", h="160,310>", n="0,50<",
            A=(-115, 740), M=(-120, 380), H=(160, 390), N=(0, 150), S=(95, 515))
m.level("Scenic Route", "A:c M:bomb H:g", "a h", omit="n")
m.level("Straight Down", "A:c M:g H:bomb N:g12", "r a m n", mirror=True)
m.level("Coffee Grinder", "A:big M:g H:g S:spike", "a h m n")

m = Machine("ring", vase("60,90 235,250~110 235,510~90 95,630~40 95,825~70"),
            island(vase("0,215~30 92,290 92,420~50 0,500~22")),
            u="0,715>", p="-12,500_>95,625", q="12,500_>-95,625", l="-160,310<", r="160,310>", n="0,50<",
            U=(0, 770), T=(0, 640), L=(-163, 390), R=(163, 390), N=(0, 130), S=(-135, 500))
m.level("Heads or Tails", "T:c L:g R:bomb", "q l", omit="un")
m.level("Turnstile", "U:c T:bomb L:g R:bomb", "p u r l n")
m.level("Roundabout", "U:c T:bomb L:bomb R:g", "q q p u r", shut="pq", omit="n")

m = Machine("towers", box(-190, 400, -55, 825, 66), pit(-122, 350, 135),
            slide("-180,495 85,385", 145), tube("135,100 135,690"), truck=135,
            a="-120,705<", b="-120,590<", r="-55,440_>-190,495", c="135,590>", m="135,260>", n="135,70>",
            A=(-122, 765), B=(-122, 645), C=(135, 670), M=(135, 330), N=(135, 150))
m.level("Sky Bridge", "A:bomb B:c M:g", "b m", omit="cn")
m.level("Drawbridge", "A:c B:bomb C:g N:g", "r b r a c n", shut="r", omit="m", mirror=True)
m.level("Special Delivery", "A:c B:bomb M:bomb C:g N:g", "b a c m n")

m = Machine("whale", poly("-240,615~45 -90,570~18 -90,320~90 -60,220 -60,0 60,0 60,220 150,320~90 150,580~60 -30,730~170 -240,770~70"),
            drain("140,425 320,370"),
            a="-105,650^", b="150,400>150,570", t="165,415_>-90,490", m="0,270<", n="0,70>",
            A=(-175, 680), B=(70, 530), M=(20, 340), N=(0, 150))
m.level("Blowhole", "A:c B:bomb M:g", "b t a m", omit="n")
m.level("Baleen", "A:bomb B:c M:g N:g", "t m n", mirror=True)

m = Machine("cabinet", vase("60,80 190,190~80 190,815~50"), partitions=["-30,815 -30,660", "-30,495 -30,245"],
            a="-110,675<", b="80,675>", r="190,470>-190,580", l="-110,260<", k="80,260>", n="0,50<",
            A=(-110, 745), B=(80, 745), C=(120, 560), L=(-110, 330), R=(125, 330), N=(0, 150), S=(120, 385))
m.level("Bank Shot", "A:c L:bomb R:g", "a r k", omit="bn")
m.level("Sleight of Hand", "A:c B:bomb L:g R:bomb", "r a l", omit="n", mirror=True)
m.level("Trick Drawer", "A:bomb B:c L:g R:bomb", "a r b k l n")

m = Machine("trophy", vase("60,80 240,230~100 240,520~80 78,640~40 78,828~60"), partitions=["-88,465 -88,255", "88,465 88,255"],
            u="0,718>", p="-88,465_>78,615", q="88,465_>-78,615", l="-160,270<", r="160,270>", n="0,50<",
            U=(0, 772), T=(0, 640), L=(-163, 350), R=(163, 350), N=(0, 140), S=(0, 380))
m.level("Runner-up", "U:c T:bomb L:bomb R:g", "q p u r n")
m.level("Grand Slam", "U:c T:g L:g R:bomb", "u q l", omit="n")

m = Machine("stairs", poly("-240,640~40 -95,598~18 -95,420 20,420 80,470~18 80,0 200,0 200,300 240,400~80 240,660~70 -240,800~50"),
            drain("60,400 -250,290", 100), truck=140,
            a="-108,680^", b="80,480>80,705", t="80,470_>-95,530", c="140,400>", n="140,90>",
            A=(-175, 700), B=(0, 580), C=(160, 480), N=(140, 190))
m.level("Mind the Step", "A:c B:g C:g", "a b c", omit="n")
m.level("Trapdoor", "A:c B:bomb C:g", "t t a b c", shut="t", omit="n", mirror=True)

m = Machine("rocket", vase("60,100 135,170~70 135,330~60 68,400 68,470 110,540~80 110,700~160 0,830~25"),
            *pair(drain("-40,375 265,255", 135)),
            a="0,660>", b="0,500<", p="-145,295_>68,400", n="0,50<",
            A=(0, 725), B=(0, 580), N=(0, 140))
m.level("Jettison", "A:c B:bomb N:g", "b p a n")

m = Machine("honeycomb", vase("0,545~20 115,612~30 115,750~30 0,817~30"), poly("0,560 0,400 -115,335~30 -230,400~30 -230,545~30 -115,612"),
            poly("0,560 0,400 115,335~30 230,400~30 230,545~30 115,612"), vase("60,90 175,170~30 175,400~30"),
            partitions=["0,545 0,315"],
            p="0,545_>115,618", q="0,545_>-115,618", l="0,330>-190,375", r="0,330>190,375", n="0,50<",
            T=(0, 690), L=(-110, 440), R=(110, 440), N=(0, 170), S=(110, 480))
m.level("Busy Bee", "T:c L:bomb R:g N:g", "p r n")
m.level("Queen Bee", "T:big L:g R:g S:spike", "p r l n")

m = Machine("ladder", vase("60,80 200,180~60 200,560~60 150,640 150,815~55"),
            partitions=["70,455 70,240"],
            a="0,690>", p="70,455_>-200,545", q="-200,270>70,350", r="135,255>", n="0,50<",
            A=(-40, 750), B=(-120, 380), R=(135, 330), N=(0, 150))
m.level("Snakes and Ladders", "A:c B:bomb R:g N:bomb", "q a r n")

m = Machine("lightning", tube("130,760 130,640 -140,500 -140,420 130,290 130,230 0,140 0,100", 130), tube("130,640 130,300", 130),
            a="130,700>", r="55,530_>195,600", l="-140,455<", m="130,405>", n="0,45<",
            A=(130, 760), L=(-120, 520), M=(130, 460), N=(20, 140))
m.level("Forked Lightning", "A:c L:g M:bomb", "a l", omit="n")
m.level("Never Twice", "A:c L:bomb M:bomb N:g", "l", omit="")
